// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The halt dialog "Condição de Parada": whether the next halt label accepts
// or rejects.

#include "editor/dialogo_editor.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vren {

class TFormParada : public TDialogoEditor {
  Q_OBJECT

 public:
  TFormParada(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai = nullptr);

  QLabel* Label1;
  QGroupBox* RadioGroup1;  // "Parada": items "Aceita" and "Rejeita"
  QRadioButton* ItemAceita;
  QRadioButton* ItemRejeita;
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn2;  // "Cancel"

  bool Confirmado = false;

  // The chosen item of RadioGroup1: 0 "Aceita", 1 "Rejeita", -1 none.
  int ItemIndex() const;
  // The next halt label accepts: the first item is chosen.
  bool Aceita() const { return ItemIndex() == 0; }

  void BitBtn1Click();
  void BitBtn2Click() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void FormShow() override;
  void FormDeactivate() override;

 private:
  void MostraEscolha();

  QButtonGroup* grupo_;
};

}  // namespace vren
