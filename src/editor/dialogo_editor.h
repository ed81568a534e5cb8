// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the palette's three modeless dialogs share: they are tool windows that
// hide instead of closing, Esc means their Cancel, and they learn when they
// lose the activation (hidden while active, or another window activated).
// They edit through the document and ask for the rest by signals: disarm a
// palette tool, set the canvas's cursor.

#include <QDialog>
#include <cstdint>

#include "editor/ferramentas.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vren {

class TDocumento;
class TPrograma;
class TServicoDialogos;

class TDialogoEditor : public QDialog {
  Q_OBJECT

 public:
  TDialogoEditor(TDocumento& documento, TServicoDialogos& dialogos, Qt::WindowFlags extras, QWidget* pai);

  // Shows the dialog (modeless) and gives it the activation.
  void Mostra();

  // The activation went elsewhere: runs FormDeactivate once if the dialog was
  // active. A press on the canvas calls this, since in a desktop session the
  // press first activates the canvas's window.
  void PerdeAtivacao();

  // The controls sit where the layout puts them, in an 8-point face; a face
  // wider than the one the layout was made for may need a wider window, so
  // that no caption (nor the title) is cut.
  void AjustaLargura(int larguraMinima, int altura);

  // Cancel (BitBtn2Click) is also what Esc does.
  void reject() override;

 signals:
  void DesarmaPedido(TFerramenta f);
  void CursorPedido(std::int16_t cursor);

 protected:
  // The layout of a symbol dialog: the caption `Label1` at (16, 16), OK
  // `BitBtn1` at (128, 48), the editable combo box `ComboBox1` at `combo`
  // (named after the caption, its buddy), "Cancelar" `BitBtn2` at (128, 80).
  struct TControlesSimbolo {
    QLabel* Label1;
    QPushButton* BitBtn1;
    QComboBox* ComboBox1;
    QPushButton* BitBtn2;
  };
  TControlesSimbolo ConstroiDialogoSimbolo(const QString& legenda, const QRect& combo);

  virtual void FormShow() {}
  virtual void FormDeactivate() {}
  virtual void BitBtn2Click() = 0;

  // A message box about to be shown over the dialog takes the activation for
  // a moment; that is not the user leaving the dialog.
  void SuspendeDesativacao(bool suspensa) { suspensa_ = suspensa; }

  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

  TDocumento& documento_;
  TServicoDialogos& dialogos_;

 private:
  bool ativo_ = false;
  bool suspensa_ = false;
};

// Fills a symbol combo box: cleared (no items, empty text, nothing selected),
// then the alphabet in column order, the auxiliary symbol and, when asked, the
// empty-word symbol. Emits no change signal.
void PreencheSimbolos(QComboBox* combo, const TPrograma& programa, bool comVazio);
// The empty word as the dialogs show it and take it typed: ε.
QString TextoVazio();

}  // namespace vren
