// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box "Sobre o Simulador Vren...": a new one each time it is asked
// for, closed by its OK button or its close box.

#include <QDialog>

class QLabel;
class QPushButton;

namespace vren {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* pai = nullptr);

  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Comments;
  QPushButton* OKButton;

  void OKButtonClick() { close(); }
};

}  // namespace vren
