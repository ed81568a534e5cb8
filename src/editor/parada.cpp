#include "editor/parada.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "editor/editor.h"
#include "editor/opcoes.h"
#include "editor/trabalho.h"

namespace vren {

TFormParada::TFormParada(TEditor& editor, QWidget* pai)
    : TDialogoEditor(editor, Qt::WindowMinimizeButtonHint, pai) {
  editor_.Parada = this;
  setObjectName(QStringLiteral("FormParada"));
  setWindowTitle(QStringLiteral("Condição de Parada"));
  move(264, 222);

  Label1 = new QLabel(QStringLiteral("Que tipo de condição de parada você deseja?"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(16, 16);
  Label1->adjustSize();

  RadioGroup1 = new QGroupBox(QStringLiteral("Parada"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(24, 40, 201, 57);
  ItemAceita = new QRadioButton(QStringLiteral("Aceita"), RadioGroup1);
  ItemAceita->setObjectName(QStringLiteral("ItemAceita"));
  ItemAceita->setGeometry(8, 16, 185, 17);
  ItemRejeita = new QRadioButton(QStringLiteral("Rejeita"), RadioGroup1);
  ItemRejeita->setObjectName(QStringLiteral("ItemRejeita"));
  ItemRejeita->setGeometry(8, 34, 185, 17);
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

  connect(BitBtn1, &QPushButton::clicked, this, &TFormParada::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormParada::BitBtn2Click);
}

int TFormParada::ItemIndex() const { return grupo_->checkedId(); }

void TFormParada::FormShow() {
  Confirmado = false;  // the radio group keeps the previous choice
}

void TFormParada::BitBtn1Click() {
  Confirmado = true;
  hide();
  editor_.AtualizaTela();
}

void TFormParada::BitBtn2Click() {
  hide();
  if (editor_.Opcoes) editor_.Opcoes->Desarma(TFerramenta::Parada);
  editor_.AtualizaTela();
}

void TFormParada::FormDeactivate() {
  if (Confirmado) return;
  if (editor_.Opcoes) editor_.Opcoes->Desarma(TFerramenta::Parada);
  if (editor_.Trabalho) editor_.Trabalho->CursorTrabalho = crDefault;
}

}  // namespace vren
