// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole application as the tests start it: no splash and no wait, every
// box and dialog through the given (scripted) service, the offscreen
// platform's warnings about raising windows left out.

#include <QTemporaryDir>

#include "shell/aplicacao.h"
#include "tests/support/teste_qt.h"
#include "ui/dialogos.h"

namespace vren::teste {

inline TAplicacao::TOpcoes OpcoesDeTeste(TServicoDialogos& dialogos) {
  IgnoraAvisoDeRaise();
  TAplicacao::TOpcoes opcoes;
  opcoes.SegundosAbertura = 0;
  opcoes.Dialogos = &dialogos;
  // The autosave in a folder of the test program's own, never the user's.
  static QTemporaryDir pasta;
  opcoes.PastaSalvaguardas = pasta.path();
  return opcoes;
}

}  // namespace vren::teste
