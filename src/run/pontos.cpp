// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/pontos.h"

namespace vren {

// Relays changes of the core's breakpoint set as a Qt signal.
TPontosParada::TPontosParada(QObject* pai)
    : QObject(pai), ligacao_(nucleo_.Alterados.Liga([this] { emit Alterados(); })) {}

}  // namespace vren
