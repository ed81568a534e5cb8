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
#include "engine/traco.h"
#include "model/programa.h"
#include "model/variavel_x.h"

namespace vren {

class TControleExecucao : public QObject {
  Q_OBJECT

 public:
  // `programa` and `x` belong to the application and outlive the controller.
  TControleExecucao(const TPrograma& programa, TVariavelX& x, QObject* pai = nullptr);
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
  TExecucao::TPasso Passo();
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
  void DefineIntervaloTela(int ms) { telaMs_ = ms; }

 signals:
  // Draw one label in a colour on the canvas.
  void PintaRotulo(const vren::TRotulo* rotulo, QColor cor);
  // Redraw the whole flowchart.
  void AtualizaTela();
  // The label being executed (yellow) and the one highlighted before it, at
  // screen rate during a run and after every step.
  void Destaque(const vren::TRotulo* atual, const vren::TRotulo* anterior);
  // X changed (screen rate during a run).
  void XAlterado();
  // The trace was emptied (a run starts).
  void TracoLimpo();
  // The trace changed; `versao` is its line count.
  void TracoAlterado(quint64 versao);
  // A run started.
  void Iniciada();
  // A run ended (after its last highlight); the end message is for the window.
  void Terminada(vren::TResultado resultado);

 private:
  void Fatia();
  void Finaliza(TResultado resultado);
  void AtualizaDestaqueDaCorrida(bool forcado);
  void Restaura(const TRotulo* rotulo);

  const TPrograma& programa_;
  TVariavelX& x_;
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
  int telaMs_ = 16;
  const TRotulo* destacado_ = nullptr;  // the label the run last drew yellow
};

}  // namespace vren
