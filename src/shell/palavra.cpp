// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/palavra.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <string>

#include "model/variavel_x.h"
#include "run/dono_x.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

// Shows the word in X as one row of cells and lets the user replace it. The model stores a column
// count but no symbols: it reads x_ whenever the view asks for data, so X must outlive it. After X
// changes, AtualizaPalavra on the grid has to run; it makes the model correct its count and then
// repaints. The dialog works in the other direction: OK converts the typed text, gives it to the
// owner of X and, while a program is being edited, asks for the flowchart to be redrawn.
TModeloPalavra::TModeloPalavra(const TVariavelX& x, QObject* pai)
    : QAbstractTableModel(pai), x_(x), colunas_(ColunasPara(x.TamanhoPalavra())) {}

int TModeloPalavra::ColunasPara(std::size_t tamanho) {
  // The clamp is done in std::size_t, before the cast, so a huge length cannot overflow int. An
  // empty X gives 100 columns, 150 symbols give 150, and 2,000,005 give 2,000,000.
  return static_cast<int>(std::clamp<std::size_t>(tamanho, ColunasMinimas, ColunasMaximas));
}

// Compares with the columns the view was last told of, not with the maximum. If X grows from 100
// to 101 symbols, this is true until Atualiza raises the count to 101.
bool TModeloPalavra::Cortada() const { return x_.TamanhoPalavra() > static_cast<std::size_t>(colunas_); }

int TModeloPalavra::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : 1; }

// A valid parent is a cell, and cells of a table have no children, hence 0.
int TModeloPalavra::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : colunas_; }

QVariant TModeloPalavra::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() != 0 || indice.column() < 0) return {};
  const auto coluna = static_cast<std::size_t>(indice.column());
  const bool ultima = indice.column() == colunas_ - 1;
  switch (papel) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      // X is read here, at paint time: between two refreshes it may be
      // shorter than the columns the view knows of.
      if (coluna >= x_.TamanhoPalavra()) return QString();
      if (ultima && Cortada()) return Reticencias;
      return ParaTela(std::string(1, x_.Simbolo(coluna)));
    case Qt::ToolTipRole:
      // The last cell holds the ellipsis instead of a symbol, so one less than the column count is
      // visible: with 2,000,001 symbols the tip says 1,999,999.
      if (ultima && Cortada())
        return QCoreApplication::translate("palavra", "X tem %1 símbolos; a grade mostra os primeiros %2.")
            .arg(x_.TamanhoPalavra())
            .arg(colunas_ - 1);
      return {};
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
      return {};
  }
}

Qt::ItemFlags TModeloPalavra::flags(const QModelIndex& indice) const {
  return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TModeloPalavra::Atualiza() {
  const int novas = ColunasPara(x_.TamanhoPalavra());
  // The count must change between the begin and end calls, or the header's sections and the model
  // disagree. Going from 100 to 103 columns inserts 100 to 102; going back removes the same three.
  // A change within the first 100 symbols moves no column.
  if (novas > colunas_) {
    beginInsertColumns({}, colunas_, novas - 1);
    colunas_ = novas;
    endInsertColumns();
  } else if (novas < colunas_) {
    beginRemoveColumns({}, novas, colunas_ - 1);
    colunas_ = novas;
    endRemoveColumns();
  }
  // The columns that stayed may hold other symbols now, so the whole row is announced as changed,
  // as one range.
  if (colunas_ > 0) emit dataChanged(index(0, 0), index(0, colunas_ - 1), {Qt::DisplayRole});
}

TGradePalavra::TGradePalavra(const TVariavelX& x, QWidget* pai)
    : QTableView(pai), modelo_(new TModeloPalavra(x, this)) {
  setObjectName(QStringLiteral("Palavra"));
  setAccessibleName(QCoreApplication::translate("palavra", "Palavra"));
  setAccessibleDescription(QCoreApplication::translate("palavra", "Variável X, um símbolo por célula"));
  setModel(modelo_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Lowered first, so that a minimum taken from the style or font does not widen the 14-pixel
  // cells.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(LarguraCelula);
  verticalHeader()->setDefaultSectionSize(AlturaCelula);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setShowGrid(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab leaves the grid instead of stepping through its cells.
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  QFont dez = font();
  dez.setPointSize(10);
  setFont(dez);
}

// Stops at the first empty cell, which marks the end of X: for "abc" it reads cells 0 to 2 and
// breaks at 3, though there are 100 columns. A word cut by the grid ends in the ellipsis if
// `maximo` reaches that far.
QString TGradePalavra::Texto(int maximo) const {
  QString texto;
  const int colunas = std::min(modelo_->columnCount(), maximo);
  for (int i = 0; i < colunas; ++i) {
    const QString celula = modelo_->index(0, i).data().toString();
    if (celula.isEmpty()) break;
    texto += celula;
  }
  return texto;
}

void TGradePalavra::AtualizaPalavra() {
  modelo_->Atualiza();
  viewport()->update();
}

TFormInserePalavra::TFormInserePalavra(TDonoX& x, TServicoDialogos& dialogos, QWidget* pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      x_(x),
      dialogos_(dialogos) {
  setObjectName(QStringLiteral("FormInserePalavra"));
  setWindowTitle(QCoreApplication::translate("palavra", "Inserir Palavra"));
  setModal(false);
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
  // The children have fixed coordinates and no layout, so the size is fixed too: the field ends at
  // 16 + 232 = 248, leaving the same 16 pixels on the right.
  setFixedSize(264, 142);

  Label1 = new QLabel(QCoreApplication::translate("palavra", "Digite a palavra a ser inserida:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(16, 16);
  Label1->adjustSize();

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setAccessibleName(Label1->text());
  Edit1->setGeometry(16, 40, 232, 24);
  // A word may be longer than a line edit's usual 32,767 characters; a pasted
  // word is never cut short.
  Edit1->setMaxLength(std::numeric_limits<int>::max());
  Label1->setBuddy(Edit1);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(94, 96, 75, 25);
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);

  new TGuardaCp1252(Edit1, dialogos_);

  connect(BitBtn1, &QPushButton::clicked, this, &TFormInserePalavra::BitBtn1Click);
}

void TFormInserePalavra::Mostra() {
  if (!posicionada_) {
    // First shown under the row of X, right of where the flowchart window
    // opens (so its first labels stay in view), within the screen;
    // afterwards where the user left it.
    posicionada_ = true;
    if (QScreen* tela = QGuiApplication::primaryScreen()) {
      const QRect area = tela->availableGeometry();
      // On a screen 800 pixels wide starting at 0, right() is 799 and x becomes 799 - 264 - 16 =
      // 519 instead of 680. The max below keeps the left edge visible on a still narrower one.
      const int x = std::min(area.left() + 680, area.right() - width() - 16);
      move(std::max(area.left(), x), area.top() + 150);
    }
  }
  show();
  raise();
  activateWindow();
  Edit1->setFocus(Qt::OtherFocusReason);
}

void TFormInserePalavra::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous event comes from the window system, as when the window is restored, and must not
  // erase a half-typed word. Calling Mostra while the dialog is open sends no show event, so the
  // text survives that too.
  if (!e->spontaneous()) FormShow();
}

void TFormInserePalavra::FormShow() { Edit1->clear(); }

void TFormInserePalavra::BitBtn1Click() {
  // The guard keeps the field in Windows-1252; should anything else reach it,
  // nothing changes and the user is told which character.
  const std::optional<std::string> palavra = ParaModelo(Edit1->text());
  if (!palavra) {
    dialogos_.Mensagem(MensagemCaractereInvalido(PrimeiroCaractereInvalido(Edit1->text())));
    return;
  }
  // Reached once the text is known to convert; after a bad character the dialog stays open with
  // the text to correct. It hides before X changes, so whatever the change sets off runs with the
  // dialog gone.
  hide();
  x_.DefinePalavra(*palavra);
  // The function may be unset, and calling an empty std::function throws. The signal follows
  // DefinePalavra so that the redraw finds the new word.
  if (ProgramaEmEdicao && ProgramaEmEdicao()) emit RedesenhaFluxograma();
}

void TFormInserePalavra::closeEvent(QCloseEvent* e) {
  // The close box only hides the dialog; X stays as it was.
  e->accept();
}

}  // namespace vren
