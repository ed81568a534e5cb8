#pragma once
// The program definition dialog "Criar Programa": input alphabet, auxiliary
// and empty-word symbols, program name. The program model is the truth: every
// edit is written into it at once, and the dialog shows the model whenever it
// is shown or told that the model changed (MostraPrograma).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace vren {

class TEditor;

class TFormFluxograma : public QDialog {
  Q_OBJECT

 public:
  explicit TFormFluxograma(TEditor& editor, QWidget* pai = nullptr);

  QLabel* Label1;
  QLineEdit* Edit3;           // the next symbol
  QToolButton* SpeedButton1;  // "Inserir"
  QTableWidget* StringGrid1;  // the alphabet, one symbol per column
  QLabel* Label2;
  QLineEdit* Edit1;  // auxiliary symbol, read-only
  QLabel* Label3;
  QLineEdit* Edit2;  // empty-word symbol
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
  TEditor& editor_;
};

}  // namespace vren
