// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Variable X on the screen: the grid `Palavra` (one row, one symbol per cell,
// a view over a model that reads X itself, so a word of any length shows at
// once) and the word entry dialog "Inserir Palavra".

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vren {

class TServicoDialogos;
class TVariavelX;
class TDonoX;

// The cells of X: column i holds symbol i, or nothing past the end. There are
// at least 100 columns, and as many as X has symbols up to two million; a
// longer X (a run that appends without end) shows its first symbols and "…"
// in the last cell, so the view's per-column bookkeeping stays bounded.
class TModeloPalavra : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int ColunasMinimas = 100;
  static constexpr int ColunasMaximas = 2'000'000;
  static inline const QString Reticencias = QStringLiteral("\u2026");

  explicit TModeloPalavra(const TVariavelX& x, QObject* pai = nullptr);

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

  // X changed: the view learns the new column count and repaints what it
  // shows. Costs nothing per symbol.
  void Atualiza();

 private:
  static int ColunasPara(std::size_t tamanho);
  // X has more symbols than the grid has cells.
  bool Cortada() const;

  const TVariavelX& x_;
  int colunas_;
};

// The grid `Palavra`: cells 14 x 30 pixels, 10-point text, no grid lines, no
// headers, a horizontal scroll bar.
class TGradePalavra : public QTableView {
  Q_OBJECT

 public:
  static constexpr int LarguraCelula = 14;
  static constexpr int AlturaCelula = 30;

  explicit TGradePalavra(const TVariavelX& x, QWidget* pai = nullptr);

  TModeloPalavra* Modelo() const { return modelo_; }

  // The symbols of X as the grid shows them, from cell 0 (for tests and the
  // accessibility tools); `maximo` bounds the length.
  QString Texto(int maximo = 1000) const;

 public slots:
  void AtualizaPalavra();

 private:
  TModeloPalavra* modelo_;
};

// The word entry dialog "Inserir Palavra": OK makes X exactly the typed word,
// one character per cell; the close box (or Esc) leaves X as it was.
class TFormInserePalavra : public QDialog {
  Q_OBJECT

 public:
  TFormInserePalavra(TDonoX& x, TServicoDialogos& dialogos, QWidget* pai = nullptr);

  QLabel* Label1;     // "Digite a palavra a ser inserida:"
  QLineEdit* Edit1;   // the word
  QPushButton* BitBtn1;  // OK

  // Whether a program is being edited (the main window's "Verifica Programa"
  // is enabled); then OK asks for the flowchart to be redrawn.
  std::function<bool()> ProgramaEmEdicao;

  // Shows the dialog, modeless, and gives it the activation.
  void Mostra();

  void BitBtn1Click();

 signals:
  // After OK put the typed word in X (the owner of X announces that), when a
  // program is being edited.
  void RedesenhaFluxograma();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void FormShow();

 private:
  TDonoX& x_;
  TServicoDialogos& dialogos_;
  bool posicionada_ = false;
};

}  // namespace vren
