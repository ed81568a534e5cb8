// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/parada.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "editor/documento.h"

namespace vren {

// Neither radio button is checked here, so until the user picks one ItemIndex() is -1 and Aceita()
// is false, even if OK is pressed.
TFormParada::TFormParada(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai)
    : TDialogoEditor(documento, dialogos, Qt::WindowMinimizeButtonHint, pai) {
  setObjectName(QStringLiteral("FormParada"));
  setWindowTitle(QCoreApplication::translate("parada", "Condição de Parada"));
  move(264, 222);

  Label1 =
      new QLabel(QCoreApplication::translate("parada", "Que tipo de condição de parada você deseja?"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(16, 16);
  Label1->adjustSize();

  RadioGroup1 = new QGroupBox(QCoreApplication::translate("parada", "Parada"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(24, 40, 201, 57);
  ItemAceita = new QRadioButton(QCoreApplication::translate("parada", "Aceita"), RadioGroup1);
  ItemAceita->setObjectName(QStringLiteral("ItemAceita"));
  // Below the group's title, clear of its frame.
  ItemAceita->setGeometry(8, 19, 185, 17);
  ItemRejeita = new QRadioButton(QCoreApplication::translate("parada", "Rejeita"), RadioGroup1);
  ItemRejeita->setObjectName(QStringLiteral("ItemRejeita"));
  ItemRejeita->setGeometry(8, 37, 185, 17);
  // The ids given here are the values ItemIndex() returns, and Aceita() tests for 0, so they must
  // change together.
  grupo_ = new QButtonGroup(this);
  grupo_->addButton(ItemAceita, 0);
  grupo_->addButton(ItemRejeita, 1);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(48, 112, 75, 25);
  BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(136, 112, 75, 25);

  AjustaLargura(254, 146);
  // Enter answers OK, also from the radio group.
  BitBtn1->setDefault(true);

  // The arrow keys move within the radio group only: on a button they would
  // move the focus from OK to Cancel, and Enter would then cancel.
  BitBtn1->installEventFilter(this);
  BitBtn2->installEventFilter(this);

  connect(BitBtn1, &QPushButton::clicked, this, &TFormParada::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormParada::BitBtn2Click);
}

// Returning true swallows the arrow key before the button sees it. Other keys, such as Tab, Space
// and Enter, go on to the base class, as do events of other objects.
bool TFormParada::eventFilter(QObject* objeto, QEvent* e) {
  if ((objeto == BitBtn1 || objeto == BitBtn2) && e->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(e)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
        return true;
      default:
        break;
    }
  }
  return TDialogoEditor::eventFilter(objeto, e);
}

int TFormParada::ItemIndex() const { return grupo_->checkedId(); }

void TFormParada::FormShow() {
  // Clears the OK of an earlier showing; left true, it would make FormDeactivate return early and
  // keep the tool armed after the dialog is abandoned.
  Confirmado = false;  // the radio group keeps the previous choice
}

void TFormParada::BitBtn1Click() {
  // Set before hide(): if hiding deactivates the dialog, FormDeactivate must already see the
  // confirmation, or it would ask for the tool to be disarmed.
  Confirmado = true;
  hide();
  documento_.PedeRedesenho();
}

// Leaves Confirmado false, so a deactivation that follows may emit the disarm request again;
// TFormOpcoes::Desarma does nothing for a tool that is no longer armed.
void TFormParada::BitBtn2Click() {
  hide();
  emit DesarmaPedido(TFerramenta::Parada);
  documento_.PedeRedesenho();
}

// Leaving the dialog without OK counts as giving up the tool: it is disarmed and the default
// cursor requested. After OK the tool stays armed, ready to place the label.
void TFormParada::FormDeactivate() {
  if (Confirmado) return;
  emit DesarmaPedido(TFerramenta::Parada);
  emit CursorPedido(crDefault);
}

}  // namespace vren
