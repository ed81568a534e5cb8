// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/dono_x.h"

namespace vren {

// Both constructors go through Liga, which turns the core's announcement of a change in X into the
// Qt signal.
TDonoX::TDonoX(QObject* pai) : QObject(pai) { Liga(); }

TDonoX::TDonoX(std::string_view palavra, QObject* pai) : QObject(pai), nucleo_(palavra) { Liga(); }

void TDonoX::Liga() {
  ligacao_ = nucleo_.Alterado.Liga([this](bool substituida) { emit Alterado(substituida); });
}

}  // namespace vren
