#include "editor/transler.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/editor.h"
#include "editor/opcoes.h"
#include "editor/texto.h"
#include "editor/trabalho.h"

namespace vren {

TFormTransLer::TFormTransLer(TEditor& editor, QWidget* pai) : TDialogoEditor(editor, {}, pai) {
  editor_.TransLer = this;
  setObjectName(QStringLiteral("FormTransLer"));
  setWindowTitle(QStringLiteral("Símbolo da Transição"));
  move(258, 200);

  Label1 = new QLabel(QStringLiteral("Símbolo a ser inserido na transição:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(16, 16);
  Label1->adjustSize();

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(128, 48, 75, 25);
  BitBtn1->setEnabled(false);

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(32, 64, 65, 21);
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);

  BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(128, 80, 75, 25);

  AjustaLargura(224, 132);

  new TGuardaCp1252(ComboBox1->lineEdit(), editor_.Dialogos);

  connect(ComboBox1, &QComboBox::editTextChanged, this, &TFormTransLer::ComboBox1Change);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormTransLer::ComboBox1Change);
  connect(BitBtn1, &QPushButton::clicked, this, &TFormTransLer::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormTransLer::BitBtn2Click);
}

void TFormTransLer::CriarTransicaoLer(TRotulo* origem, TRotulo* destino, std::uint8_t tipo) {
  OrigemPendente = origem;
  DestinoPendente = destino;
  TipoPendente = tipo;
}

void TFormTransLer::FormShow() {
  // The OK button keeps its state: once enabled, it stays so.
  PreencheSimbolos(ComboBox1, editor_.Programa, true);
}

void TFormTransLer::ComboBox1Change() { BitBtn1->setEnabled(true); }

void TFormTransLer::BitBtn1Click() {
  if (!BitBtn1->isEnabled()) return;
  TPrograma& programa = editor_.Programa;
  programa.SimboloTransicao = ParaModelo(ComboBox1->currentText()).value_or(std::string());
  hide();
  // The dialog is modeless: either end may have been deleted meanwhile, and a
  // transition must never name a label that is no longer in the flowchart.
  TRotulo* origem = OrigemPendente;
  TRotulo* destino = DestinoPendente;
  OrigemPendente = nullptr;
  DestinoPendente = nullptr;
  if (origem && destino && programa.ContemRotulo(origem) && programa.ContemRotulo(destino)) {
    TTransicao* t = editor_.Trabalho ? editor_.Trabalho->CriaTransicao(origem, destino, TipoPendente)
                                     : programa.CriaTransicao(origem, destino, TipoPendente);
    programa.AdicionaTransicao(t);
  }
  editor_.AtualizaTela();
}

void TFormTransLer::BitBtn2Click() {
  hide();
  if (editor_.Opcoes) editor_.Opcoes->Desarma(TFerramenta::Trans);
  OrigemPendente = nullptr;
  DestinoPendente = nullptr;
  editor_.AtualizaTela();
}

}  // namespace vren
