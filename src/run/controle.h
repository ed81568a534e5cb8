// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The execution controller: the run session of the core
// (sessao::TSessaoExecucao) for the windows. It owns the session, calls it
// back from a timer on the GUI thread when it asks (a run in slices, an
// animation frame by frame), so that the windows stay live and "Pára a
// Computação" takes effect at once, and gives every signal of the session as
// a Qt signal. A step is one synchronous call. The windows only show what it
// signals and forward clicks to it.

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "engine/execucao.h"
#include "engine/traco.h"
#include "model/programa.h"
#include "run/dono_x.h"
#include "session/execucao.h"

namespace vren {

class TPontosParada;

class TControleExecucao : public QObject {
  Q_OBJECT

 public:
  // `programa` and `x` belong to the application and outlive the controller.
  TControleExecucao(const TPrograma& programa, TDonoX& x, QObject* pai = nullptr);
  // The face of a run session that lives elsewhere (the application's).
  explicit TControleExecucao(sessao::TSessaoExecucao& sessao, QObject* pai = nullptr);
  ~TControleExecucao() override;

  // The core's session, for what is not here.
  sessao::TSessaoExecucao& Sessao() { return sessao_; }
  const sessao::TSessaoExecucao& Sessao() const { return sessao_; }

  // What each of these does: see sessao::TSessaoExecucao.
  void Prepara() { sessao_.Prepara(); }
  void Sai() { sessao_.Sai(); }
  void Executa() { sessao_.Executa(); }
  void Para() { sessao_.Para(); }
  TExecucao::TPasso Passo() { return sessao_.Passo(); }
  bool VoltaPasso() { return sessao_.VoltaPasso(); }
  bool PodeVoltar() const { return sessao_.PodeVoltar(); }
  std::size_t PassosLembrados() const { return sessao_.PassosLembrados(); }
  void EsqueceHistorico() { sessao_.EsqueceHistorico(); }

  void Anima() { sessao_.Anima(); }
  void Prossegue() { sessao_.Prossegue(); }
  bool Suspensa() const { return sessao_.Suspensa(); }
  bool EmPassos() const { return sessao_.EmPassos(); }
  bool Animando() const { return sessao_.Animando(); }
  int Velocidade() const { return sessao_.Velocidade(); }
  void DefineVelocidade(int rotulosPorSegundo) { sessao_.DefineVelocidade(rotulosPorSegundo); }
  // The labels a run or animation stops before; may be null (none). The set
  // outlives the controller, or is given again as null before it goes.
  void DefinePontos(const TPontosParada* pontos);
  std::uint64_t Executados() const { return sessao_.Executados(); }
  void AposMensagem(TResultado resultado) { sessao_.AposMensagem(resultado); }

  bool Rodando() const { return sessao_.Rodando(); }
  const TTraco& Traco() const { return sessao_.Traco(); }
  std::uint64_t GeracaoTraco() const { return sessao_.GeracaoTraco(); }
  const TRotulo* RotuloAtual() const { return sessao_.RotuloAtual(); }
  const TRotulo* RotuloAnterior() const { return sessao_.RotuloAnterior(); }
  const TRotulo* RotuloCorrente() const { return sessao_.RotuloCorrente(); }
  std::uint64_t Passos() const { return sessao_.Passos(); }
  TResultado Resultado() const { return sessao_.Resultado(); }

  // The message for an ending, in the application's language.
  static QString MensagemFim(TResultado resultado);

  void DefineFatia(int ms) { sessao_.DefineFatia(ms); }
  static constexpr std::uint64_t LimiteMemoriaPadrao = sessao::TSessaoExecucao::LimiteMemoriaPadrao;
  void DefineLimiteMemoria(std::uint64_t bytes) { sessao_.DefineLimiteMemoria(bytes); }
  // Macro steps in the middle of a run's trace (the session's DefineMacro).
  void DefineMacro(bool macro) { sessao_.DefineMacro(macro); }
  std::uint64_t LimiteMemoria() const { return sessao_.LimiteMemoria(); }
  void DefineIntervaloTela(int ms) { sessao_.DefineIntervaloTela(ms); }

 signals:
  // Draw one label in a colour on the canvas.
  void PintaRotulo(const vren::TRotulo* rotulo, QColor cor);
  // Redraw the whole flowchart.
  void AtualizaTela();
  // The label being executed (yellow) and the one highlighted before it, at
  // screen rate during a run and after every step.
  void Destaque(const vren::TRotulo* atual, const vren::TRotulo* anterior);
  // The trace was emptied (a run starts).
  void TracoLimpo();
  // The trace changed; `versao` is its line count.
  void TracoAlterado(quint64 versao);
  // A run started.
  void Iniciada();
  // A run ended (after its last highlight); the end message is for the window.
  void Terminada(vren::TResultado resultado);
  // A computation stopped before `rotulo` without ending (a breakpoint, or
  // Stop during an animation or a run with breakpoints); `ponto` tells a
  // breakpoint.
  void Suspendida(const vren::TRotulo* rotulo, bool ponto);
  // The counter of executed labels and the length of X changed.
  void Contador(quint64 executados, quint64 tamanhoX);
  // The run was left ("Voltar"): no label is current, no result stands.
  void Saiu();

 private:
  void Liga();
  std::unique_ptr<sessao::TSessaoExecucao> propria_;
  sessao::TSessaoExecucao& sessao_;
  QTimer timer_;  // calls the session back when it asks
  sessao::TLigacoes ligacoes_;
};

}  // namespace vren
