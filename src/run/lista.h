// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace window: the successive contents of X, one row each, with OK,
// "Salvar" and "Imprimir". The rows are a view of the controller's trace as
// it keeps it (the first lines, one row counting the omitted ones, the last
// lines; a long line shortened to its ends with a note), read in place and
// never copied, so the window holds no more than the trace does: at most
// 20 001 rows of about a thousand characters. A row that stands for a line
// of X can be edited; what is saved and printed is what the rows show.

#include <QAbstractListModel>
#include <QHash>
#include <QWidget>
#include <cstdint>

class QLabel;
class QListView;
class QPushButton;

namespace vren {

class TControleExecucao;
class TFormExecucao;
class TServicoDialogos;

// The trace as rows. The model follows the trace when Atualiza is called
// (the window does it as the controller signals), telling the view exactly
// which rows came and went.
class TModeloTraco : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit TModeloTraco(const TControleExecucao& controle, QObject* pai = nullptr);

  int rowCount(const QModelIndex& pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

  // Brings the rows up to the trace.
  void Atualiza();
  // True while the rows are behind the trace.
  bool Pendente() const;

  // Every row's text, the user's edits included.
  QStringList Linhas() const;
  // Rows that show a shortened line (and were not edited).
  int Encurtadas() const;
  // Row `linha` fitted into `caracteres` characters: as it is when it fits,
  // else its first and last symbols around a note of what is left out and
  // how many symbols the line has (the same note a shortened line carries).
  QString Ajustada(int linha, int caracteres) const;
  // Whether `linha` is the row counting the omitted lines.
  bool EhMarca(int linha) const { return marca_ && linha == static_cast<int>(inicio_); }
  // Characters of the longest row shown since the trace was last emptied.
  int MaisLonga() const { return static_cast<int>(maisLonga_); }
  // The size every row takes (all rows are one line of one fixed font).
  void DefineTamanhoLinha(int larguraCaractere, int altura);

 private:
  // The trace line behind a row that stands for one (null for the marker row
  // or a row the trace no longer has), and its index among all the trace's
  // lines.
  const std::string* Linha(int linha, std::uint64_t& absoluta) const;
  void Reinicia();
  void Mede(std::size_t caracteres);

  const TControleExecucao& controle_;
  // What the rows show: the trace's generation, its first lines, the marker
  // row (with the count it shows), and a run of its last lines (the index of
  // the first among all lines, and how many).
  std::uint64_t geracao_ = 0;
  std::size_t inicio_ = 0;
  bool marca_ = false;
  std::uint64_t omitidas_ = 0;
  std::uint64_t fimPrimeira_ = 0;
  std::size_t fimQuantas_ = 0;
  // The user's text for the lines they edited, by index among all lines.
  QHash<quint64, QString> editadas_;
  std::size_t maisLonga_ = 0;
  int larguraCaractere_ = 8;
  int altura_ = 16;
};

class TFormLista : public QWidget {
  Q_OBJECT

 public:
  // The execution window, when given, opens this one with its "Lista".
  TFormLista(TControleExecucao& controle, TServicoDialogos& dialogos, TFormExecucao* execucao = nullptr,
             QWidget* pai = nullptr);

  QListView* Memo1;
  TModeloTraco* Modelo;
  // Under the rows, when the trace left something out: how many lines are
  // shortened and how many omitted.
  QLabel* Aviso;
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn3;  // Salvar
  QPushButton* BitBtn2;  // Imprimir

  void BitBtn1Click();
  void BitBtn3Click();
  void BitBtn2Click();

  // Brings the rows up to the trace now.
  void Sincroniza();
  // True while the rows are behind the trace.
  bool Pendente() const;
  // The rows as they are saved and printed.
  QStringList Linhas() const;

  // Margin kept on each side of a printed page, in millimetres, when the
  // printer's own is smaller.
  static constexpr double MargemMinimaMm = 20.0;

 signals:
  // Redraw the whole flowchart.
  void AtualizaTela();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // Esc closes the window (nothing is lost: the trace and the edited rows
  // stay), Enter presses OK.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void AoMudarTraco();
  void AtualizaAviso();

  TControleExecucao& controle_;
  TServicoDialogos& dialogos_;
};

// The title last given to the printer the application shares: empty until
// the trace is printed, "Arquivo VREN" from then on. A print job that sets no
// title of its own carries it.
QString TituloDaImpressora();

}  // namespace vren
