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
  explicit TFormTransLer(TEditor& editor, QWidget* pai = nullptr);

  QLabel* Label1;
  QPushButton* BitBtn1;  // OK, disabled until the combo box first changes
  QComboBox* ComboBox1;
  QPushButton* BitBtn2;  // "Cancelar"

  // The pending read transition; a later one replaces it.
  TRotulo* OrigemPendente = nullptr;
  TRotulo* DestinoPendente = nullptr;
  std::uint8_t TipoPendente = 1;

  void CriarTransicaoLer(TRotulo* origem, TRotulo* destino, std::uint8_t tipo);

  void ComboBox1Change();
  void BitBtn1Click();
  void BitBtn2Click() override;

 protected:
  void FormShow() override;
};

}  // namespace vren
