// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/dono_x.h"

namespace vren {

TDonoX::TDonoX(QObject* pai)
    : QObject(pai), proprio_(std::make_unique<sessao::TDonoX>()), nucleo_(*proprio_) {
  Liga();
}

TDonoX::TDonoX(std::string_view palavra, QObject* pai)
    : QObject(pai), proprio_(std::make_unique<sessao::TDonoX>(palavra)), nucleo_(*proprio_) {
  Liga();
}

TDonoX::TDonoX(sessao::TDonoX& nucleo, QObject* pai) : QObject(pai), nucleo_(nucleo) { Liga(); }

void TDonoX::Liga() {
  ligacao_ = nucleo_.Alterado.Liga([this](bool substituida) { emit Alterado(substituida); });
}

}  // namespace vren
