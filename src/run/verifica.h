// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verification window: runs the three integrity checks each time it is
// shown, lists their results, and offers one button that either opens the
// execution window or highlights the label that failed.

#include <QColor>
#include <QIcon>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace vren {

class TPrograma;
struct TRotulo;

class TFormVerifica : public QWidget {
  Q_OBJECT

 public:
  explicit TFormVerifica(const TPrograma& programa, QWidget* pai = nullptr);

  QPlainTextEdit* Memo1;  // the checks' report, one line each
  QPushButton* BitBtn1;   // "OK!", enabled once the checks are done

  // The label the last verification found without a transition, or none.
  const TRotulo* RotuloComErro = nullptr;

  void BitBtn1Click();

  // The button's picture for a verification that passed (a tick) or failed
  // (a cross).
  static QIcon Icone(bool ok);

 signals:
  // The checks passed and the user goes on: the execution window opens.
  void ExecucaoPedida();
  // Show or hide the instruction palette.
  void PaletaVisivel(bool visivel);
  // Enable or disable the main window's "Verifica Programa".
  void BotaoMontaHabilitado(bool habilitado);
  // Redraw the whole flowchart.
  void AtualizaTela();
  // Draw one label in a colour on the canvas.
  void PintaRotulo(const vren::TRotulo* rotulo, QColor cor);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormShow();

  const TPrograma& programa_;
};

}  // namespace vren
