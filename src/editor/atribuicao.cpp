// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/atribuicao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/documento.h"
#include "ui/texto.h"

namespace vren {

// Dialog for choosing the symbol of an assignment. The constructor builds and wires the controls,
// and FormShow clears `Confirmado` and refills the list. Confirming sets that flag, hides the
// dialog and asks for the cross cursor; cancelling, or losing activation unconfirmed, asks for the
// tool to be disarmed.
TFormAtribuicao::TFormAtribuicao(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai)
    : TDialogoEditor(documento, dialogos, {}, pai) {
  setObjectName(QStringLiteral("FormAtribuicao"));
  setWindowTitle(QCoreApplication::translate("atribuicao", "Atribuição"));
  move(275, 192);

  const TControlesSimbolo c = ConstroiDialogoSimbolo(
      QCoreApplication::translate("atribuicao", "Símbolo a ser concatenado na Variável X:"),
      QRect(24, 64, 81, 21));
  Label1 = c.Label1;
  BitBtn1 = c.BitBtn1;
  ComboBox1 = c.ComboBox1;
  BitBtn2 = c.BitBtn2;
  BitBtn1->setDefault(true);

  AjustaLargura(224, 126);

  auto* guarda = new TGuardaCp1252(ComboBox1->lineEdit(), dialogos_);
  // The pair brackets the guard's message, so that activation passing to it does not count as
  // leaving the dialog and disarm the tool.
  guarda->antesDaMensagem = [this] { SuspendeDesativacao(true); };
  guarda->depoisDaMensagem = [this] { SuspendeDesativacao(false); };

  connect(BitBtn1, &QPushButton::clicked, this, &TFormAtribuicao::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormAtribuicao::BitBtn2Click);
}

std::string TFormAtribuicao::Simbolo() const {
  // Text that does not fit Windows-1252 gives an empty symbol, the same as an empty box.
  return ParaModelo(ComboBox1->currentText()).value_or(std::string());
}

void TFormAtribuicao::FormShow() {
  Confirmado = false;
  PreencheSimbolos(ComboBox1, documento_.Programa(), false);
  // What the user types goes into the symbol, and Enter confirms it.
  ComboBox1->setFocus(Qt::OtherFocusReason);
}

void TFormAtribuicao::BitBtn1Click() {
  Confirmado = true;  // before hiding, so the deactivation finds it set
  hide();
  emit CursorPedido(crCross);
  documento_.PedeRedesenho();
}

void TFormAtribuicao::BitBtn2Click() {
  // `Confirmado` is still false here, so a deactivation caused by hiding makes the same request as
  // the next line.
  hide();
  emit DesarmaPedido(TFerramenta::Atrib);
  documento_.PedeRedesenho();
}

void TFormAtribuicao::FormDeactivate() {
  if (!Confirmado) emit DesarmaPedido(TFerramenta::Atrib);
}

}  // namespace vren
