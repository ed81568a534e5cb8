// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/transler.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/documento.h"
#include "ui/texto.h"

namespace vren {

TFormTransLer::TFormTransLer(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai)
    : TDialogoEditor(documento, dialogos, {}, pai) {
  setObjectName(QStringLiteral("FormTransLer"));
  setWindowTitle(QCoreApplication::translate("transler", "Símbolo da Transição"));
  move(258, 200);

  const TControlesSimbolo c = ConstroiDialogoSimbolo(
      QCoreApplication::translate("transler", "Símbolo a ser inserido na transição:"), QRect(32, 64, 65, 21));
  Label1 = c.Label1;
  BitBtn1 = c.BitBtn1;
  ComboBox1 = c.ComboBox1;
  BitBtn2 = c.BitBtn2;
  BitBtn1->setEnabled(false);
  BitBtn1->setDefault(true);

  AjustaLargura(224, 132);

  // ε, the empty word, is typed as it is shown.
  (new TGuardaCp1252(ComboBox1->lineEdit(), dialogos_))->Aceitos = {TextoVazio()};

  connect(ComboBox1, &QComboBox::editTextChanged, this, &TFormTransLer::ComboBox1Change);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormTransLer::ComboBox1Change);
  connect(BitBtn1, &QPushButton::clicked, this, &TFormTransLer::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormTransLer::BitBtn2Click);
}

void TFormTransLer::Pede(TRotulo* origem, TRotulo* destino) {
  Mostra();
  CriarTransicaoLer(origem, destino, 1);
}

void TFormTransLer::CriarTransicaoLer(TRotulo* origem, TRotulo* destino, std::uint8_t tipo) {
  OrigemPendente = origem;
  DestinoPendente = destino;
  TipoPendente = tipo;
}

void TFormTransLer::FormShow() {
  PreencheSimbolos(ComboBox1, documento_.Programa(), true);
  ComboBox1Change();
  // What the user types goes into the symbol, and Enter confirms it.
  ComboBox1->setFocus(Qt::OtherFocusReason);
}

// OK is available while there is a symbol: a transition read on nothing would
// lose the symbol the user meant to type.
void TFormTransLer::ComboBox1Change() { BitBtn1->setEnabled(!ComboBox1->currentText().isEmpty()); }

void TFormTransLer::BitBtn1Click() {
  if (!BitBtn1->isEnabled()) return;
  const QString texto = ComboBox1->currentText();
  const std::string simbolo = texto == TextoVazio() ? documento_.Programa().SimboloVazio
                                                    : ParaModelo(texto).value_or(std::string());
  hide();
  // The dialog is modeless: either end may have been deleted meanwhile, and
  // the document refuses a transition that names a label no longer in the
  // flowchart.
  TRotulo* origem = OrigemPendente;
  TRotulo* destino = DestinoPendente;
  OrigemPendente = nullptr;
  DestinoPendente = nullptr;
  if (origem && destino) documento_.CriaTransicao(origem, destino, TipoPendente, simbolo);
  documento_.PedeRedesenho();
}

void TFormTransLer::BitBtn2Click() {
  hide();
  emit DesarmaPedido(TFerramenta::Trans);
  OrigemPendente = nullptr;
  DestinoPendente = nullptr;
  documento_.PedeRedesenho();
}

}  // namespace vren
