// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole application as the tests start it: no splash and no wait, every
// box and dialog through the given (scripted) service, the offscreen
// platform's warnings about raising windows left out.

#include "shell/aplicacao.h"
#include "tests/support/teste_qt.h"
#include "ui/dialogos.h"

namespace vren::teste {

inline TAplicacao::TOpcoes OpcoesDeTeste(TServicoDialogos& dialogos) {
  IgnoraAvisoDeRaise();
  TAplicacao::TOpcoes opcoes;
  opcoes.SegundosAbertura = 0;
  opcoes.Dialogos = &dialogos;
  return opcoes;
}

}  // namespace vren::teste
