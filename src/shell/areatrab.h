// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work area dialog "Definições da Área de Trabalho": the height and width
// of the canvas, as the program file stores them.

#include <QDialog>

#include "display/desenho.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vren {

class TDocumento;
class TServicoDialogos;

class TFormAreaTrab : public QDialog {
  Q_OBJECT

 public:
  TFormAreaTrab(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai = nullptr);

  QLabel* Label2;    // "Altura da Área de Trabalho:"
  QLineEdit* Edit1;  // the height
  QLabel* Label1;    // "Largura da Área de Trabalho:"
  QLineEdit* Edit2;  // the width
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn2;  // "Cancelar"

  void FormShow();
  void BitBtn1Click();
  void BitBtn2Click();

  void reject() override { BitBtn2Click(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  TDocumento& documento_;
  TServicoDialogos& dialogos_;
};

}  // namespace vren
