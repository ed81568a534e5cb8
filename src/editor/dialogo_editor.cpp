#include "editor/dialogo_editor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "editor/editor.h"
#include "editor/texto.h"

namespace vren {

TDialogoEditor::TDialogoEditor(TEditor& editor, Qt::WindowFlags extras, QWidget* pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | extras),
      editor_(editor) {
  setModal(false);
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
}

void TDialogoEditor::AjustaLargura(int larguraMinima, int altura) {
  setFixedSize(std::max(larguraMinima, childrenRect().right() + 16), altura);
}

void TDialogoEditor::Mostra() {
  show();
  activateWindow();
  // Taken as active from now on: the window system confirms it later (or,
  // without a window manager, never), and a Cancel pressed in between must
  // still pass through the deactivation.
  ativo_ = true;
}

void TDialogoEditor::PerdeAtivacao() {
  if (!ativo_ || suspensa_) return;
  ativo_ = false;
  FormDeactivate();
}

void TDialogoEditor::reject() { BitBtn2Click(); }

bool TDialogoEditor::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    ativo_ = true;
  } else if (e->type() == QEvent::WindowDeactivate) {
    PerdeAtivacao();
  }
  return QDialog::event(e);
}

void TDialogoEditor::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TDialogoEditor::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // Hidden while active: the deactivation happens now, not whenever the
  // window system gets round to telling.
  if (!e->spontaneous()) PerdeAtivacao();
}

void TDialogoEditor::closeEvent(QCloseEvent* e) {
  // The close box only hides the dialog.
  e->accept();
}

void PreencheSimbolos(QComboBox* combo, const TPrograma& programa, bool comVazio) {
  const QSignalBlocker bloqueio(combo);
  combo->clear();
  for (const std::string& simbolo : programa.Alfabeto) combo->addItem(ParaTela(simbolo));
  combo->addItem(ParaTela(programa.SimboloAuxiliar));
  if (comVazio) combo->addItem(ParaTela(programa.SimboloVazio));
  combo->setCurrentIndex(-1);
  combo->clearEditText();
}

}  // namespace vren
