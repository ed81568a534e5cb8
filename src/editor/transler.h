// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-symbol dialog "Símbolo da Transição": the symbol of the pending
// read transition, which its OK creates.

#include <cstdint>

#include "editor/dialogo_editor.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vren {

struct TRotulo;

class TFormTransLer : public TDialogoEditor {
  Q_OBJECT

 public:
  TFormTransLer(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai = nullptr);

  QLabel* Label1;
  QPushButton* BitBtn1;  // OK, enabled while the combo box holds a symbol
  QComboBox* ComboBox1;
  QPushButton* BitBtn2;  // "Cancelar"

  // The pending read transition; a later one replaces it.
  TRotulo* OrigemPendente = nullptr;
  TRotulo* DestinoPendente = nullptr;
  std::uint8_t TipoPendente = 1;

  // Shows the dialog for a read transition from `origem` to `destino`.
  void Pede(TRotulo* origem, TRotulo* destino);
  void CriarTransicaoLer(TRotulo* origem, TRotulo* destino, std::uint8_t tipo);

  void ComboBox1Change();
  void BitBtn1Click();
  void BitBtn2Click() override;

 protected:
  void FormShow() override;
};

}  // namespace vren
