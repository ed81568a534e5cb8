// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The execution window: six buttons that run, step, stop, show the trace and
// return to editing. It shows what the controller signals and forwards the
// clicks; the end messages go through the dialog service.

#include <QWidget>
#include <deque>

#include "engine/execucao.h"

class QAction;
class QFrame;
class QLabel;
class QSpinBox;
class QToolButton;

namespace vren {

class TControleExecucao;
class TFormVerifica;
class TServicoDialogos;

class TFormExecucao : public QWidget {
  Q_OBJECT

 public:
  // The verification window, when given, opens this one with its "OK!" and is
  // hidden when this one is shown.
  TFormExecucao(TControleExecucao& controle, TServicoDialogos& dialogos, TFormVerifica* verifica = nullptr,
                QWidget* pai = nullptr);

  QFrame* Panel1;
  QToolButton* BotaoPara;
  QToolButton* BotaoExec;
  QToolButton* BotaoPasso;
  QToolButton* BotaoVoltaPasso;  // "Voltar um Passo"
  QToolButton* BotaoAnima;       // "Animar Computação"
  QToolButton* BotaoLista;
  QToolButton* BotaoSnp;
  QToolButton* BotaoVoltar;
  // The window's context menu (and Ctrl+T): the test window over many words.
  QAction* TestaPalavras1;
  // The animation's speed in labels per second (1 to 50), kept between
  // sessions.
  QSpinBox* Velocidade;
  // Labels executed and the length of X.
  QLabel* Contador;
  // Under the counter, shown when "Realiza Computação" was asked for while
  // steps keep it disabled: why, and what goes on instead.
  QLabel* Aviso;

  // F5: "Realiza Computação" when it can be pressed; while steps keep it
  // disabled, the status line says why.
  void PedeExecucao();
  // Why "Realiza Computação" is disabled now, as its tooltip says; empty
  // while it is enabled or a run goes.
  QString MotivoExecDesabilitada() const;

  void BotaoParaClick();
  void BotaoExecClick();
  void BotaoPassoClick();
  void BotaoVoltaPassoClick();
  void BotaoAnimaClick();
  void BotaoListaClick();
  void BotaoSnpClick();
  void BotaoVoltarClick();

  // Arranges the flowchart; there is nothing to arrange yet.
  void OrdenaFluxograma() {}

 signals:
  // The flowchart canvas takes mouse input, or not.
  void CanvasHabilitado(bool habilitado);
  // Show or hide the instruction palette.
  void PaletaVisivel(bool visivel);
  // Enable or disable the main window's "Verifica Programa".
  void BotaoMontaHabilitado(bool habilitado);
  // The document's "editing is closed" flag: set while this window is open.
  void EdicaoFechada(bool fechada);
  // Redraw the whole flowchart.
  void AtualizaTela();
  // "Lista": show the trace window.
  void ListaPedida();
  // "Testar Palavras...": show the test window.
  void TestaPalavrasPedido();
  // A step was taken, or taken back, from this window (after the end message
  // the step may have shown).
  void PassoDado();
  // "Realiza Computação" was asked for and could not run: the status line's
  // text, for a screen reader to tell.
  void ExecucaoRecusada(const QString& texto);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormShow();
  void AoTerminar(TResultado resultado);
  void AoSuspender();
  void HabilitaFim();
  // The buttons that follow others: "Animar" goes with "Realiza Computação"
  // and with steps that can go on, "Voltar um Passo" with what there is to
  // take back.
  void AtualizaBotoes();
  void Corre();

  TControleExecucao& controle_;
  TServicoDialogos& dialogos_;
  TFormVerifica* verifica_;
  // Whether "Realiza Computação" and "Lista" were enabled before each of the
  // newest steps taken here (bits 1 and 2), so that a step back gives them
  // back their state.
  std::deque<unsigned char> execAntes_;
  // "Realiza Computação" is held disabled by steps (until a halt): an
  // animation that goes on from them, paused, leaves it so.
  bool execTravado_ = false;
};

}  // namespace vren
