#include "editor/atribuicao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/editor.h"
#include "editor/opcoes.h"
#include "editor/texto.h"
#include "editor/trabalho.h"

namespace vren {

TFormAtribuicao::TFormAtribuicao(TEditor& editor, QWidget* pai) : TDialogoEditor(editor, {}, pai) {
  editor_.Atribuicao = this;
  setObjectName(QStringLiteral("FormAtribuicao"));
  setWindowTitle(QStringLiteral("Atribuição"));
  move(275, 192);

  Label1 = new QLabel(QStringLiteral("Símbolo a ser concatenado na Variável X:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(16, 16);
  Label1->adjustSize();

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(128, 48, 75, 25);
  BitBtn1->setDefault(true);

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(24, 64, 81, 21);
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);

  BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(128, 80, 75, 25);

  AjustaLargura(224, 126);

  auto* guarda = new TGuardaCp1252(ComboBox1->lineEdit(), editor_.Dialogos);
  guarda->antesDaMensagem = [this] { SuspendeDesativacao(true); };
  guarda->depoisDaMensagem = [this] { SuspendeDesativacao(false); };

  connect(BitBtn1, &QPushButton::clicked, this, &TFormAtribuicao::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormAtribuicao::BitBtn2Click);
}

std::string TFormAtribuicao::Simbolo() const {
  return ParaModelo(ComboBox1->currentText()).value_or(std::string());
}

void TFormAtribuicao::FormShow() {
  Confirmado = false;
  PreencheSimbolos(ComboBox1, editor_.Programa, false);
}

void TFormAtribuicao::BitBtn1Click() {
  Confirmado = true;  // before hiding, so the deactivation finds it set
  hide();
  if (editor_.Trabalho) editor_.Trabalho->CursorTrabalho = crCross;
  editor_.AtualizaTela();
}

void TFormAtribuicao::BitBtn2Click() {
  hide();
  if (editor_.Opcoes) editor_.Opcoes->Desarma(TFerramenta::Atrib);
  editor_.AtualizaTela();
}

void TFormAtribuicao::FormDeactivate() {
  if (!Confirmado && editor_.Opcoes) editor_.Opcoes->Desarma(TFerramenta::Atrib);
}

}  // namespace vren
