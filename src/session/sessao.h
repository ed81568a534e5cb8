// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user's whole session: the editing session, X, the breakpoints, the run
// and the exercise, wired to one another as the user sees them. What one of
// them does to what another shows is written here once:
//  - the run paints its labels into the view state (yellow, aqua, their own
//    colours) and a full redraw clears it; leaving the run clears every mark
//    of it, the program as text's "em execução" too;
//  - the breakpoints are marks of the view; New and Open forget them and
//    empty X;
//  - any change of the program makes the exercise's answer out of date; the
//    label where the run of its shortest differing word ended is shown in
//    orange while the answer holds.
// A face (the page) owns one and draws what its signals say.

#include "session/dono_x.h"
#include "session/edicao.h"
#include "session/execucao.h"
#include "session/exercicio.h"
#include "session/pontos.h"
#include "session/sinal.h"

namespace vren::sessao {

// The colour of the label where a checked word's run ended.
inline constexpr figura::TCor CorFimDaExecucao{255, 150, 40};

class TSessao {
 public:
  TSessao();
  ~TSessao();
  TSessao(const TSessao&) = delete;
  TSessao& operator=(const TSessao&) = delete;

  TSessaoEdicao Edicao;
  TDonoX X;
  TPontosParada Pontos;
  TSessaoExecucao Execucao;
  TSessaoExercicio Exercicio;

  // The run's window opens (after the verification passed): editing closes
  // and the run is prepared. "Voltar": the run is left and editing opens.
  void EntraExecucao();
  void SaiExecucao();
  bool EmExecucao() const { return emExecucao_; }
  // The verification's label with a problem, shown in yellow.
  void MarcaErro(const TRotulo* rotulo);

  // The label the program as text marks "em execução": the one the last step
  // (or the run's end) left highlighted; none outside a run.
  const TRotulo* RotuloEmExecucao() const { return emExecucao_ ? atual_ : nullptr; }

  // The view state changed: the figure is to be drawn again.
  TSinal<> VistaAlterada;

 private:
  void MostraExercicio();

  TLigacoes ligacoes_;
  bool emExecucao_ = false;
  const TRotulo* atual_ = nullptr;
  const TRotulo* laranja_ = nullptr;  // the exercise's label now shown
};

}  // namespace vren::sessao
