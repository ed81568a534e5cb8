// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program definition dialog "Criar Programa": input alphabet, auxiliary
// and empty-word symbols, program name. The document is the truth: every edit
// goes to it at once, and the dialog shows the program whenever it is shown or
// the document says the definition changed (MostraPrograma).

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace vren {

class TDocumento;
class TServicoDialogos;

// The text as the Symbol face shows it: Latin letters become the Greek ones
// that face puts in their place (e is epsilon, l is lambda).
QString TextoSymbol(const QString& texto);

// A line edit that shows its Latin letters as the Symbol face draws them; its
// text stays exactly as typed.
class TCampoSymbol : public QLineEdit {
  Q_OBJECT

 public:
  explicit TCampoSymbol(QWidget* pai);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TFormFluxograma : public QDialog {
  Q_OBJECT

 public:
  TFormFluxograma(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai = nullptr);

  QLabel* Label1;
  QLineEdit* Edit3;           // the next symbol
  QToolButton* SpeedButton1;  // "Inserir"
  QTableWidget* StringGrid1;  // the alphabet, one symbol per column
  QLabel* Label2;
  QLineEdit* Edit1;  // auxiliary symbol, read-only
  QLabel* Label3;
  QLineEdit* Edit2;  // empty-word symbol, shown in the Symbol face's letters
  QLabel* Label4;
  QLineEdit* Edit4;      // program name
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn2;  // "Cancelar"

  int NumSimbolos() const;

  // Shows the model's definition in the controls.
  void MostraPrograma();

  void SpeedButton1Click();
  void StringGrid1DblClick();
  void BitBtn1Click();
  void BitBtn2Click();

  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // What the dialog does between its showing and its OK is one undo step.
  static QString NomeEtapa() { return QCoreApplication::translate("fluxograma", "Criar Programa"); }
  TDocumento& documento_;
  TServicoDialogos& dialogos_;
  std::uint64_t sessao_ = 0;
};

}  // namespace vren
