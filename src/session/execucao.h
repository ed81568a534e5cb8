// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run session: what the execution window shows and does, for the desktop
// and the page alike. It owns the compiled program, the trace, the
// interpreter's state and the remembered steps; it runs, steps, steps back,
// animates, stops before breakpoints and counts, and tells its views what to
// draw through its signals.
//
// It keeps no timer. A run goes in slices of a few milliseconds and an
// animation label by label at its pace: the session says through PedeAvanco
// when it wants to be called back, and the face calls Avanca then (the
// desktop from a QTimer, the page from its own loop, which may also poll
// Agenda). Time comes from a clock given at construction, so that tests
// drive slices and animation frames as they please. A step is one
// synchronous call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/execucao.h"
#include "engine/historico.h"
#include "engine/traco.h"
#include "figure/geometria.h"
#include "model/programa.h"
#include "model/variavel_x.h"
#include "session/sinal.h"

namespace vren::sessao {

class TDonoX;
class TPontosParada;

class TSessaoExecucao {
 public:
  // Nanoseconds of a steady clock.
  using TRelogio = std::function<std::int64_t()>;

  // `programa` and `x` outlive the session; X's owner announces what a run
  // did to it, at screen rate, and a new content given to X from outside
  // forgets the remembered steps. Without `relogio`, the system's steady
  // clock.
  TSessaoExecucao(const TPrograma& programa, TDonoX& x, TRelogio relogio = {});
  ~TSessaoExecucao();
  TSessaoExecucao(const TSessaoExecucao&) = delete;
  TSessaoExecucao& operator=(const TSessaoExecucao&) = delete;

  // Preparation, each time the execution window is shown: compiles the
  // program (editing is closed while the window is open), empties
  // RotuloAnterior and sets RotuloAtual to the target of the last transition
  // leaving the start label. Leaves X and the trace alone. Draws the whole
  // flowchart and the start label in yellow.
  void Prepara();
  // Leaving the run ("Voltar"): ends any run or animation at once, without an
  // end of its own (what ran stays in the trace, which is kept), forgets the
  // compiled program, the position, the remembered steps, the counter and
  // the result, and announces Saiu: the views clear every mark of the run.
  void Sai();

  // Starts a run and returns; the run goes on in slices (Avanca) and ends
  // with Terminada. Does nothing while a run is going.
  void Executa();
  // Ends a running run now: the trace holds what ran, and Terminada reports
  // TResultado::Continua (the computation did not finish). What goes label by
  // label (an animation, a run with breakpoints) is suspended instead, in
  // step mode. Does nothing when no run is going.
  void Para();
  // One step, synchronous. Highlights as it goes and appends X to the trace.
  // Remembered, so that it can be taken back. Nothing while a run goes.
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
  // label by label; the label it stopped before is executed first. Not
  // suspended: a run.
  void Prossegue();
  // A computation stopped before its end (Stop during an animation or a run
  // with breakpoints, or a breakpoint reached): the window is in step mode
  // there, and Prossegue or Anima can go on with it.
  bool Suspensa() const { return suspensa_; }
  // Steps were taken and the computation has not ended: an animation goes on
  // from the step position.
  bool EmPassos() const { return emPassos_; }
  bool Animando() const { return rodando_ && modo_ == TModo::Animacao; }
  // Labels per second of the animation, 1 to 50. Label k of an animation is
  // due k intervals after its start (or after the last change of speed): a
  // late frame does not delay the next ones.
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
  // Empty before Prepara and after Sai.
  const TRotulo* RotuloAtual() const;
  const TRotulo* RotuloAnterior() const;
  // The label the run executes next (or the one that ended it).
  const TRotulo* RotuloCorrente() const;
  // Labels executed by the current or last run.
  std::uint64_t Passos() const;
  // How the last run ended; Continua also while one goes, after a stop and
  // after Sai.
  TResultado Resultado() const { return resultado_; }

  // The message for an ending, UTF-8. Continua is a stop: "Computação
  // interrompida", in Portuguese (a face translates it in its context
  // "controle"); the others are the interpreter's messages.
  static std::string_view MensagemFim(TResultado resultado);

  // --- Being called back --------------------------------------------------
  // Does what is due: a slice of a run, or the animation's next label when
  // its time has come (before it, only asks again for the time left). Does
  // nothing when no run goes.
  void Avanca();
  // Milliseconds until the session wants Avanca (0: as soon as the event loop
  // is free), -1 when it wants nothing.
  int Agenda() const;

  // Duration of one slice of a run, in milliseconds (10 by default); steps go
  // to the interpreter in batches adapted to about a millisecond each.
  void DefineFatia(int ms) { fatiaMs_ = ms; }
  // The least interval between two screen refreshes while a run goes (16 ms
  // by default).
  void DefineIntervaloTela(int ms) { telaMs_ = ms; }
  // Bytes a run may hold for X and the copies loop detection keeps (see
  // MemoriaParaCrescer); the next preparation takes it. 0: no bound. By
  // default LimiteMemoriaPadrao, or a quarter of the machine's memory when
  // that is less: X then holds up to 32 Mi symbols, and no single copy or
  // growth of X keeps the windows waiting for more than a few tens of
  // milliseconds; a run that would pass it ends with "Computação
  // interrompida: limite de memória atingido".
  static constexpr std::uint64_t LimiteMemoriaPadrao = std::uint64_t{128} << 20;
  void DefineLimiteMemoria(std::uint64_t bytes) { limiteMemoria_ = bytes; }
  std::uint64_t LimiteMemoria() const { return limiteMemoria_; }
  // Whether a run without breakpoints shortens the middle of its trace with
  // macro steps (on by default). Its trace, counter and ending are those of
  // single steps either way: single steps write the first lines, macro steps
  // run the lines the trace leaves out, and the run goes back to a state it
  // saved to write its last lines with single steps again. A run that proves
  // a loop runs again from its start with single steps throughout, since
  // macro steps prove loops later.
  void DefineMacro(bool macro) { macro_ = macro; }
  bool Macro() const { return macro_; }

  // --- Signals -------------------------------------------------------------
  // Draw one label in a colour on the canvas.
  TSinal<const TRotulo*, figura::TCor> PintaRotulo;
  // Redraw the whole flowchart.
  TSinal<> AtualizaTela;
  // The label being executed (yellow) and the one highlighted before it, at
  // screen rate during a run and after every step.
  TSinal<const TRotulo*, const TRotulo*> Destaque;
  // The trace was emptied (a run starts, a step was taken back).
  TSinal<> TracoLimpo;
  // The trace changed; the argument is its line count.
  TSinal<std::uint64_t> TracoAlterado;
  // A run started.
  TSinal<> Iniciada;
  // A run ended (after its last highlight); MensagemFim is for the window.
  TSinal<TResultado> Terminada;
  // A computation stopped before the label without ending (a breakpoint, or
  // Stop during an animation or a run with breakpoints); the flag tells a
  // breakpoint.
  TSinal<const TRotulo*, bool> Suspendida;
  // The counter of executed labels and the length of X changed.
  TSinal<std::uint64_t, std::uint64_t> Contador;
  // Call Avanca in this many milliseconds (0: as soon as the event loop is
  // free); -1: forget what was asked before. Each request replaces the last,
  // and a call of Avanca uses it up (a single-shot timer).
  TSinal<int> PedeAvanco;
  // The run was left (Sai).
  TSinal<> Saiu;

 private:
  enum class TModo { Corrida, PorRotulo, Animacao };

  std::int64_t Agora() const { return relogio_(); }
  // Avanca wanted at `quando` (on the clock), or no more.
  void PedeEm(std::int64_t quando);
  void CancelaPedido();

  // The parts of a run without breakpoints, with macro steps: single steps
  // while the trace keeps its first lines, macro steps with the trace off,
  // then (the ending known) back to a saved state, macro steps to the last
  // lines and single steps over them.
  enum class TFase { Cabeca, Meio, Refaz, Cauda };
  void Fatia();
  // What follows a call of the interpreter in a run: the next part, or the
  // ending (Continua: the run goes on).
  TResultado ProximaFase(TResultado r);
  void GuardaEstado(std::int64_t agora);
  // Brings a run of the middle part to step `passo` with the trace single
  // steps would have written there; a result other than Continua when the
  // run ends before.
  TResultado AlcancaComTraco(std::uint64_t passo);
  // Stop or leaving during a run without breakpoints: its state and trace
  // brought to those of single steps at the step reached (or, its ending
  // known, to the end); returns how it ends (Continua: a stop).
  TResultado Conclui();
  void FatiaPorRotulo();
  void QuadroAnimacao();
  void ProgramaQuadro();
  void ReiniciaRitmo();
  void Finaliza(TResultado resultado);
  // Starts a run that goes label by label through the step machine (an
  // animation, or a run with breakpoints); `doInicio` as a run does, else on
  // from the step position.
  void IniciaPorRotulo(TModo modo, bool doInicio);
  bool Marcado(const TRotulo* rotulo) const;
  void Suspende(bool ponto);
  void TerminaPorRotulo(TResultado resultado, const TRotulo* executado);
  // Ends whatever goes without a word: no more slices or frames.
  void Desliga();
  // A step with its highlights, remembered.
  TExecucao::TPasso PassoVisivel();
  void EmiteContador();
  // The trace was emptied: a new generation, and the views told.
  void LimpaTraco();
  void AtualizaDestaqueDaCorrida(bool forcado);
  void Restaura(const TRotulo* rotulo);
  // What the screen shows of a run at screen rate: X, the trace, the counter.
  void MostraAndamento();

  const TPrograma& programa_;
  TDonoX& dono_;
  TVariavelX& x_;  // the owner's X, which the interpreter changes
  TRelogio relogio_;
  TLigacao aoMudarX_;
  TTraco traco_;
  std::unique_ptr<TProgramaCompilado> compilado_;
  std::unique_ptr<TExecucao> execucao_;

  bool rodando_ = false;
  TResultado resultado_ = TResultado::Continua;
  std::uint64_t geracao_ = 0;
  std::uint64_t lote_ = 4096;  // steps per call to Continua, adapted to ~1 ms
  int fatiaMs_ = 10;
  std::uint64_t limiteMemoria_ = 0;
  int telaMs_ = 16;
  std::int64_t ultimaTela_ = 0;         // when the screen was last refreshed during a run
  std::int64_t pedido_ = -1;            // when Avanca is wanted; -1: not
  const TRotulo* destacado_ = nullptr;  // the label now drawn yellow

  std::unique_ptr<THistorico> historico_;
  const TPontosParada* pontos_ = nullptr;
  TModo modo_ = TModo::Corrida;
  std::int64_t inicioRitmo_ = 0;  // the animation's pace counts from here
  std::uint64_t quadros_ = 0;     // animation frames since inicioRitmo_
  int velocidade_ = 5;
  bool suspensa_ = false;
  bool emPassos_ = false;
  bool saltaPonto_ = false;  // the next label runs even if marked (going on from it)
  // In a run with breakpoints: the label a step would have left yellow (the
  // screen shows it at its own rate).
  const TRotulo* sombra_ = nullptr;
  std::uint64_t executados_ = 0;

  bool macro_ = true;
  TFase fase_ = TFase::Cabeca;
  std::int64_t inicioMeio_ = 0, ultimoEstado_ = 0;  // when the middle began, and a state was saved
  std::uint64_t passosUltimoEstado_ = 0;
  unsigned semMacro_ = 0;  // states saved with macro steps off
  std::uint64_t alcancado_ = 0;  // the furthest step the run reached (and the counter shows)
  std::uint64_t alvo_ = 0;       // Refaz: the step the last lines begin after
  TVariavelX inicial_;           // X as the run started
  bool desdeCabeca_ = false;     // Cauda: single steps since the first lines (a loop, a short run)
};

}  // namespace vren::sessao
