// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/dialogo_editor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <initializer_list>

#include "editor/documento.h"
#include "ui/texto.h"

namespace vren {

TDialogoEditor::TDialogoEditor(TDocumento& documento, TServicoDialogos& dialogos, Qt::WindowFlags extras,
                               QWidget* pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | extras),
      documento_(documento),
      dialogos_(dialogos) {
  setModal(false);
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
}

void TDialogoEditor::AjustaLargura(int larguraMinima, int altura) {
  setFixedSize(std::max({larguraMinima, childrenRect().right() + 16, LarguraDoTitulo(*this)}), altura);
}

TDialogoEditor::TControlesSimbolo TDialogoEditor::ConstroiDialogoSimbolo(const QString& legenda,
                                                                         const QRect& combo) {
  TControlesSimbolo c;
  c.Label1 = new QLabel(legenda, this);
  c.Label1->setObjectName(QStringLiteral("Label1"));
  c.Label1->move(16, 16);
  c.Label1->adjustSize();

  c.BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  c.BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  c.BitBtn1->setGeometry(128, 48, 75, 25);

  c.ComboBox1 = new QComboBox(this);
  c.ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  c.ComboBox1->setGeometry(combo);
  c.ComboBox1->setEditable(true);
  c.ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  // No completion: a symbol is typed whole ("b" must not become "bc"), and
  // Enter then confirms it.
  c.ComboBox1->setCompleter(nullptr);
  c.ComboBox1->setAccessibleName(legenda);
  c.ComboBox1->lineEdit()->setAccessibleName(legenda);
  c.Label1->setBuddy(c.ComboBox1);

  c.BitBtn2 = new QPushButton(QCoreApplication::translate("dialogo_editor", "Cancelar"), this);
  c.BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  c.BitBtn2->setGeometry(128, 80, 75, 25);

  setTabOrder(c.ComboBox1, c.BitBtn1);
  setTabOrder(c.BitBtn1, c.BitBtn2);
  return c;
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

QString TextoVazio() { return QString(QChar(0x03b5)); }

void PreencheSimbolos(QComboBox* combo, const TPrograma& programa, bool comVazio) {
  const QSignalBlocker bloqueio(combo);
  combo->clear();
  for (const std::string& simbolo : programa.Alfabeto) combo->addItem(ParaTela(simbolo));
  combo->addItem(ParaTela(programa.SimboloAuxiliar));
  // The empty word as it is meant, ε; it stands for the program's symbol.
  if (comVazio) combo->addItem(TextoVazio());
  combo->setCurrentIndex(-1);
  combo->clearEditText();
}

}  // namespace vren
