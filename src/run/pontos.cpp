// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/pontos.h"

namespace vren {

TPontosParada::TPontosParada(QObject* pai)
    : QObject(pai),
      proprio_(std::make_unique<sessao::TPontosParada>()),
      nucleo_(*proprio_),
      ligacao_(nucleo_.Alterados.Liga([this] { emit Alterados(); })) {}

TPontosParada::TPontosParada(sessao::TPontosParada& nucleo, QObject* pai)
    : QObject(pai), nucleo_(nucleo), ligacao_(nucleo_.Alterados.Liga([this] { emit Alterados(); })) {}

}  // namespace vren
