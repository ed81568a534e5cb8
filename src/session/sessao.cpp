// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/sessao.h"

namespace vren::sessao {

// Turns what the run, the breakpoints, the edits and the exercise report into marks on the view
// state and raises VistaAlterada once they change. The handles kept in ligacoes_ hold these
// callbacks, which capture this, connected until the destructor. EntraExecucao and SaiExecucao
// bracket a run.
TSessao::TSessao() : Execucao(Edicao.Programa(), X), Exercicio(Edicao) {
  Execucao.DefinePontos(&Pontos);
  figura::TVista& vista = Edicao.Vista();
  ligacoes_ += Execucao.PintaRotulo.Liga([this, &vista](const TRotulo* r, figura::TCor cor) {
    vista.Pinta(r, cor);
    VistaAlterada();
  });
  ligacoes_ += Execucao.AtualizaTela.Liga([this, &vista] {
    vista.Limpa();
    VistaAlterada();
  });
  ligacoes_ += Execucao.Destaque.Liga([this](const TRotulo* atual, const TRotulo*) {
    // A run tells its end, not every frame.
    if (Execucao.Rodando() && atual) return;
    atual_ = atual;
  });
  ligacoes_ += Execucao.Saiu.Liga([this, &vista] {
    atual_ = nullptr;
    vista.Limpa();
    VistaAlterada();
  });
  ligacoes_ += Pontos.Alterados.Liga([this, &vista] {
    vista.DefinePontos(Pontos.Rotulos());
    VistaAlterada();
  });
  auto recomeca = [this] {
    Pontos.Limpa();
    X.Limpa();
  };
  ligacoes_ += Edicao.Aberto.Liga(recomeca);
  ligacoes_ += Edicao.Reiniciado.Liga(recomeca);
  // An edit redraws the whole flowchart: the marks of the verification and
  // of the exercise go (the answer is out of date now).
  ligacoes_ += Edicao.Alterado.Liga([this, &vista](unsigned) {
    vista.Limpa();
    laranja_ = nullptr;
    VistaAlterada();
  });
  ligacoes_ += Exercicio.Alterada.Liga([this] { MostraExercicio(); });
}

// Disconnects before the members are destroyed, so a signal raised during their teardown calls
// nothing here.
TSessao::~TSessao() { ligacoes_.Desliga(); }

void TSessao::MostraExercicio() {
  const TRotulo* r = Exercicio.RotuloDestacado();
  if (r == laranja_) return;
  figura::TVista& vista = Edicao.Vista();
  if (!r) vista.Limpa();
  laranja_ = r;
  if (r) vista.Pinta(r, CorFimDaExecucao);
  VistaAlterada();
}

void TSessao::EntraExecucao() {
  emExecucao_ = true;
  // RotuloEmExecucao answers with atual_ once emExecucao_ is set, so an earlier run's label must
  // not linger.
  atual_ = nullptr;
  Edicao.FechaEdicao(true);
  Execucao.Prepara();
}

void TSessao::SaiExecucao() {
  if (!emExecucao_) return;
  Execucao.Sai();
  emExecucao_ = false;
  Edicao.FechaEdicao(false);
  // Leaving the run clears the orange mark too. Forgetting it makes MostraExercicio see a
  // difference and paint it again, if the exercise still has a label.
  laranja_ = nullptr;
  MostraExercicio();
}

void TSessao::MarcaErro(const TRotulo* rotulo) {
  if (!rotulo) return;
  Edicao.Vista().Pinta(rotulo, figura::Amarelo);
  VistaAlterada();
}

}  // namespace vren::sessao
