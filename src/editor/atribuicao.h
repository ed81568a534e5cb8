// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The assignment dialog "Atribuição": the symbol that the next assignment
// label appends to X.

#include <string>

#include "editor/dialogo_editor.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vren {

class TFormAtribuicao : public TDialogoEditor {
  Q_OBJECT

 public:
  TFormAtribuicao(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai = nullptr);

  QLabel* Label1;
  QPushButton* BitBtn1;  // OK
  QComboBox* ComboBox1;
  QPushButton* BitBtn2;  // "Cancelar"

  // OK was pressed since the dialog was last shown.
  bool Confirmado = false;

  // The combo box's text as the model holds it (Windows-1252).
  std::string Simbolo() const;

  void BitBtn1Click();
  void BitBtn2Click() override;

 protected:
  void FormShow() override;
  void FormDeactivate() override;
};

}  // namespace vren
