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
  // In the group they choose an item, as in any radio group, also while
  // none is chosen yet.
  RadioGroup1->installEventFilter(this);
  ItemAceita->installEventFilter(this);
  ItemRejeita->installEventFilter(this);

  connect(BitBtn1, &QPushButton::clicked, this, &TFormParada::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormParada::BitBtn2Click);
  connect(grupo_, &QButtonGroup::idToggled, this, [this] { MostraEscolha(); });
  MostraEscolha();
}

bool TFormParada::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(e);
    const bool seta = tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down ||
                      tecla->key() == Qt::Key_Left || tecla->key() == Qt::Key_Right;
    if (seta && (objeto == BitBtn1 || objeto == BitBtn2)) return true;
    if (seta && tecla->modifiers() == Qt::NoModifier &&
        (objeto == RadioGroup1 || objeto == ItemAceita || objeto == ItemRejeita)) {
      // Up and Left choose the first item, Down and Right the second.
      QRadioButton* item =
          tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Left ? ItemAceita : ItemRejeita;
      item->setChecked(true);
      item->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return TDialogoEditor::eventFilter(objeto, e);
}

int TFormParada::ItemIndex() const { return grupo_->checkedId(); }

// While no item is chosen the keyboard stops on the group as a whole (its
// focus frame is around the group's title, not beside an item) and the group
// says what OK then makes; once one is chosen, it stops on the chosen item.
void TFormParada::MostraEscolha() {
  const bool nenhum = ItemIndex() < 0;
  const bool focoNoGrupo = RadioGroup1->hasFocus() || ItemAceita->hasFocus() || ItemRejeita->hasFocus();
  RadioGroup1->setFocusPolicy(nenhum ? Qt::StrongFocus : Qt::NoFocus);
  ItemAceita->setFocusPolicy(nenhum ? Qt::NoFocus : Qt::StrongFocus);
  ItemRejeita->setFocusPolicy(nenhum ? Qt::NoFocus : Qt::StrongFocus);
  RadioGroup1->setAccessibleDescription(
      nenhum ? QCoreApplication::translate("parada", "Nenhum item escolhido: com OK, a parada será \"%1\".")
                   .arg(ItemRejeita->text())
             : QString());
  if (focoNoGrupo && !nenhum && !grupo_->checkedButton()->hasFocus())
    grupo_->checkedButton()->setFocus(Qt::TabFocusReason);
}

void TFormParada::FormShow() {
  Confirmado = false;  // the radio group keeps the previous choice
  MostraEscolha();
  // The keyboard starts on the group: on the chosen item, or on the group
  // while none is chosen.
  if (QAbstractButton* escolhido = grupo_->checkedButton())
    escolhido->setFocus(Qt::OtherFocusReason);
  else
    RadioGroup1->setFocus(Qt::OtherFocusReason);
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
