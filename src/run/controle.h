// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The execution controller: owns the compiled program, the trace and the
// interpreter's state, and drives a run in slices from a zero-delay timer on
// the GUI thread, so that the windows stay live and "Pára a Computação" takes
// effect at once. A step is one synchronous call. The windows only show what
// it signals and forward clicks to it.

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "engine/execucao.h"
#include "engine/historico.h"
#include "engine/traco.h"
#include "model/programa.h"
#include "model/variavel_x.h"
#include "run/dono_x.h"

namespace vren {

class TPontosParada;

class TControleExecucao : public QObject {
  Q_OBJECT

 public:
  // `programa` and `x` belong to the application and outlive the controller;
  // the owner of X announces what a run did to it, at screen rate.
  TControleExecucao(const TPrograma& programa, TDonoX& x, QObject* pai = nullptr);
  ~TControleExecucao() override;

  // Preparation, each time the execution window is shown: compiles the
  // program (editing is closed while the window is open), empties
  // RotuloAnterior and sets RotuloAtual to the target of the last transition
  // leaving the start label. Leaves X and the trace alone. Draws the whole
  // flowchart and the start label in yellow.
  void Prepara();

  // Starts a run and returns; the run goes on in slices and ends with
  // Terminada. Does nothing while a run is going.
  void Executa();
  // Ends a running run now: the trace holds what ran, and Terminada reports
  // TResultado::Continua (the computation did not finish). Does nothing when
  // no run is going.
  void Para();
  // One step, synchronous. Highlights as it goes and appends X to the trace.
  // Remembered, so that it can be taken back.
  TExecucao::TPasso Passo();
  // Takes the newest remembered step back: X, RotuloAtual, RotuloAnterior, the
  // highlight and the trace's last line are as before it. False when there
  // is none (or a computation goes).
  bool VoltaPasso();
  bool PodeVoltar() const { return !rodando_ && historico_ && !historico_->Vazio(); }
  // Steps remembered now.
  std::size_t PassosLembrados() const { return historico_ ? historico_->Tamanho() : 0; }
  // X was changed from outside (the word entry, New, Open): the remembered
  // steps no longer lead back to it and are forgotten; the counter shows the
  // new length.
  void EsqueceHistorico();

  // The animated run: label by label at Velocidade() labels per second,
  // highlighting each, with the run's trace and ending. From a pause (or a
  // breakpoint), or after steps, it goes on from there; otherwise it starts
  // like a run.
  void Anima();
  // A run goes on from the pause or breakpoint it stopped at, at full speed,
  // label by label; the label it stopped before is executed first.
  void Prossegue();
  // A computation stopped before its end (Stop during an animation or a run
  // with breakpoints, or a breakpoint reached): the window is in step mode
  // there, and Prossegue or Anima can go on with it.
  bool Suspensa() const { return suspensa_; }
  // Steps were taken and the computation has not ended: an animation goes on
  // from the step position.
  bool EmPassos() const { return emPassos_; }
  bool Animando() const { return rodando_ && modo_ == TModo::Animacao; }
  // Labels per second of the animation, 1 to 50.
  int Velocidade() const { return velocidade_; }
  void DefineVelocidade(int rotulosPorSegundo);
  // The labels a run or animation stops before; may be null (none).
  void DefinePontos(const TPontosParada* pontos) { pontos_ = pontos; }
  // Labels executed since the window was shown or the last run began, less
  // the steps taken back.
  std::uint64_t Executados() const;
  // After the end message of a run or step was closed: a halt label redraws
  // the whole flowchart and the start label in yellow.
  void AposMensagem(TResultado resultado);

  bool Rodando() const { return rodando_; }
  const TTraco& Traco() const { return traco_; }
  // Bumped when the trace is emptied, so that a view knows its lines are gone.
  std::uint64_t GeracaoTraco() const { return geracao_; }
  const TRotulo* RotuloAtual() const;
  const TRotulo* RotuloAnterior() const;
  // The label the run executes next (or the one that ended it).
  const TRotulo* RotuloCorrente() const;
  // Labels executed by the current or last run.
  std::uint64_t Passos() const;
  // How the last run ended; Continua also while one goes or after a stop.
  TResultado Resultado() const { return resultado_; }

  // The message for an ending (UTF-8 texts of the core; Continua is a stop).
  static QString MensagemFim(TResultado resultado);

  // Duration of one slice of a run, in milliseconds (10 by default), and the
  // least interval between two screen refreshes while it goes.
  void DefineFatia(int ms) { fatiaMs_ = ms; }
  // Bytes a run may hold for X and the copies loop detection keeps (see
  // MemoriaParaCrescer); the next preparation takes it. 0: no bound. By
  // default LimiteMemoriaPadrao, or a quarter of the machine's memory when
  // that is less: X then holds up to 32 Mi symbols, and no single copy or
  // growth of X keeps the windows waiting for more than a few tens of
  // milliseconds; a run that
  // would pass it ends with "Computação interrompida: limite de memória
  // atingido".
  static constexpr std::uint64_t LimiteMemoriaPadrao = std::uint64_t{128} << 20;
  void DefineLimiteMemoria(std::uint64_t bytes) { limiteMemoria_ = bytes; }
  std::uint64_t LimiteMemoria() const { return limiteMemoria_; }
  void DefineIntervaloTela(int ms) { telaMs_ = ms; }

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

 private:
  enum class TModo { Corrida, PorRotulo, Animacao };

  void Fatia();
  void FatiaPorRotulo();
  void QuadroAnimacao();
  void ProgramaQuadro();
  void Finaliza(TResultado resultado);
  // Starts a run that goes label by label through the step machine (an
  // animation, or a run with breakpoints); `doInicio` as a run does, else on
  // from the step position.
  void IniciaPorRotulo(TModo modo, bool doInicio);
  bool Marcado(const TRotulo* rotulo) const;
  void Suspende(bool ponto);
  void TerminaPorRotulo(TResultado resultado, const TRotulo* executado);
  // A step with its highlights, remembered.
  TExecucao::TPasso PassoVisivel();
  void EmiteContador();
  void AtualizaDestaqueDaCorrida(bool forcado);
  void Restaura(const TRotulo* rotulo);

  const TPrograma& programa_;
  TDonoX& dono_;
  TVariavelX& x_;  // the owner's X, which the interpreter changes
  TTraco traco_;
  std::unique_ptr<TProgramaCompilado> compilado_;
  std::unique_ptr<TExecucao> execucao_;

  QTimer timer_;
  QElapsedTimer desdeTela_;
  bool rodando_ = false;
  TResultado resultado_ = TResultado::Continua;
  std::uint64_t geracao_ = 0;
  std::uint64_t lote_ = 4096;  // steps per call to Continua, adapted to ~1 ms
  int fatiaMs_ = 10;
  std::uint64_t limiteMemoria_ = 0;
  int telaMs_ = 16;
  const TRotulo* destacado_ = nullptr;  // the label now drawn yellow

  std::unique_ptr<THistorico> historico_;
  const TPontosParada* pontos_ = nullptr;
  TModo modo_ = TModo::Corrida;
  QTimer animacao_;
  QElapsedTimer relogioAnimacao_;
  std::uint64_t quadros_ = 0;  // animation frames since relogioAnimacao_ started
  int velocidade_ = 5;
  bool suspensa_ = false;
  bool emPassos_ = false;
  bool saltaPonto_ = false;  // the next label runs even if marked (going on from it)
  // In a run with breakpoints: the label a step would have left yellow (the
  // screen shows it at its own rate).
  const TRotulo* sombra_ = nullptr;
  std::uint64_t executados_ = 0;
};

}  // namespace vren
