// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/fluxograma.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QToolButton>

#include "editor/documento.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

namespace {
// Builds and runs the dialog where a program's alphabet, empty-word symbol and name are typed,
// with a line edit that paints Latin letters as Greek ones. Accepted text is converted by
// ParaModelo and sent to the document, whose Alterado signal brings it back through
// MostraPrograma, so the controls follow undo and redo as well. Edits run inside a TEtapa carrying
// sessao_, which showEvent renews, so the edits of one showing can share an undo step. OK hides
// the dialog and defines the program; Cancel just hides it.
QLabel* Rotulo(const QString& texto, const char* nome, int x, int y, QWidget* pai) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromLatin1(nome));
  l->move(x, y);
  l->adjustSize();
  return l;
}

// A caller that needs a subclass passes it in e, already built with its parent, because pai is
// used only for a field created here.
QLineEdit* Campo(const char* nome, int x, int y, int w, int h, QWidget* pai, QLineEdit* e = nullptr) {
  if (!e) e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setGeometry(x, y, w, h);
  return e;
}

// The letter the Symbol face draws for a Latin letter (e is epsilon, l is
// lambda), as the empty-word symbol has always been shown.
QChar LetraSymbol(QChar c) {
  // Indexed by distance from the first letter: 'e' is 4 places after 'a' and gives ε, 'l' is 11
  // places after and gives λ. Both strings need 26 entries in this order, since the range tests
  // below are the only bounds check. Other characters, such as digits and accented letters, come
  // back unchanged.
  static const char16_t minusculas[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
  static const char16_t maiusculas[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
  if (c >= u'a' && c <= u'z') return QChar(minusculas[c.unicode() - u'a']);
  if (c >= u'A' && c <= u'Z') return QChar(maiusculas[c.unicode() - u'A']);
  return c;
}
}  // namespace

// Replaces one character by one character, so the length stays the same. TCampoSymbol relies on
// that when it uses cursor and selection positions of the typed text in the converted text.
QString TextoSymbol(const QString& texto) {
  QString r = texto;
  for (QChar& c : r) c = LetraSymbol(c);
  return r;
}

TCampoSymbol::TCampoSymbol(QWidget* pai) : QLineEdit(pai) {}

void TCampoSymbol::paintEvent(QPaintEvent* e) {
  // The field edits the text as typed; only its picture shows the letters
  // as the Symbol face draws them.
  QLineEdit::paintEvent(e);
  QPainter p(this);
  QStyleOptionFrame opcao;
  initStyleOption(&opcao);
  // The inset keeps the repainting inside the frame drawn by the base class: a contents rectangle
  // of 37 by 20 becomes 33 by 18.
  const QRect area =
      style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this).adjusted(2, 1, -2, -1);
  // Covers the Latin text, selection and cursor that the base class has just painted; without it
  // both versions would show on top of each other.
  p.fillRect(area, palette().brush(isEnabled() ? QPalette::Base : QPalette::Window));
  const QString mostrado = TextoSymbol(text());
  const QFontMetrics m(font());
  // Centres one line of text. With an area 18 high and a font 15 high the offset is (18 - 15 + 1)
  // / 2 = 2.
  const int y = area.y() + (area.height() - m.height() + 1) / 2;
  if (hasSelectedText()) {
    // Widths are measured on the converted text, whose letters differ in width from the typed
    // ones. selectionEnd() is one past the last selected character, so selecting characters 1 and
    // 2 spans from the width of left(1) to the width of left(3).
    const int x1 = area.x() + m.horizontalAdvance(mostrado.left(selectionStart()));
    const int x2 = area.x() + m.horizontalAdvance(mostrado.left(selectionEnd()));
    p.fillRect(QRect(x1, y, x2 - x1, m.height()), palette().highlight());
  }
  p.setPen(palette().color(QPalette::Text));
  p.drawText(QRect(area.x(), y, area.width(), m.height()), Qt::AlignLeft | Qt::AlignVCenter, mostrado);
  if (hasFocus()) {
    // The base class's cursor was painted over and stood at the Latin text's width, so it is drawn
    // again here.
    const int x = area.x() + m.horizontalAdvance(mostrado.left(cursorPosition()));
    p.drawLine(x, y, x, y + m.height() - 1);
  }
}

TFormFluxograma::TFormFluxograma(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      documento_(documento),
      dialogos_(dialogos) {
  setObjectName(QStringLiteral("FormFluxograma"));
  setWindowTitle(QCoreApplication::translate("fluxograma", "Criar Programa"));
  setModal(false);
  // The controls below are placed by fixed coordinates, with no layout to move them if the window
  // changed size.
  setFixedSize(325, 284);
  QFont oito = font();
  oito.setPointSize(8);
  // Set before the children exist, so that they inherit it and Rotulo's adjustSize() measures with
  // the right font.
  setFont(oito);
  move(221, 143);

  Label1 = Rotulo(QCoreApplication::translate("fluxograma", "Alfabeto de Entrada"), "Label1", 32, 24, this);
  Edit3 = Campo("Edit3", 144, 24, 65, 21, this);
  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(QCoreApplication::translate("fluxograma", "Inserir"));
  SpeedButton1->setGeometry(232, 24, 57, 22);

  StringGrid1 = new QTableWidget(1, 1, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(16, 56, 167, 49);
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->horizontalHeader()->setMinimumSectionSize(10);
  StringGrid1->horizontalHeader()->setDefaultSectionSize(40);
  StringGrid1->verticalHeader()->setDefaultSectionSize(30);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setAccessibleName(QCoreApplication::translate("fluxograma", "Alfabeto"));
  QFont dez = StringGrid1->font();
  dez.setPointSize(10);
  StringGrid1->setFont(dez);

  Label2 = Rotulo(QCoreApplication::translate("fluxograma", "Símbolo Auxiliar"), "Label2", 16, 128, this);
  Edit1 = Campo("Edit1", 16, 144, 41, 24, this);
  Edit1->setReadOnly(true);
  Edit1->setFont(dez);
  Label3 = Rotulo(QCoreApplication::translate("fluxograma", "Símbolo para a Palavra Vazia"), "Label3", 16,
                  176, this);
  // Campo gets a ready TCampoSymbol here, so the field paints Greek letters while text() still
  // returns what was typed.
  Edit2 = Campo("Edit2", 16, 192, 41, 24, this, new TCampoSymbol(this));
  QFont negrito = dez;
  negrito.setBold(true);
  Edit2->setFont(negrito);
  Label4 = Rotulo(QCoreApplication::translate("fluxograma", "Nome do programa:"), "Label4", 16, 224, this);
  Edit4 = Campo("Edit4", 16, 240, 297, 21, this);

  // The captions name their fields for a screen reader.
  Label1->setBuddy(Edit3);
  Edit3->setAccessibleName(QCoreApplication::translate("fluxograma", "Alfabeto de Entrada"));
  Label2->setBuddy(Edit1);
  Edit1->setAccessibleName(QCoreApplication::translate("fluxograma", "Símbolo Auxiliar"));
  Label3->setBuddy(Edit2);
  Edit2->setAccessibleName(QCoreApplication::translate("fluxograma", "Símbolo para a Palavra Vazia"));
  Label4->setBuddy(Edit4);
  Edit4->setAccessibleName(QCoreApplication::translate("fluxograma", "Nome do programa:"));

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(200, 152, 75, 25);
  BitBtn2 = new QPushButton(QCoreApplication::translate("fluxograma", "Cancelar"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(200, 184, 75, 25);
  // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus would then
  // take Enter from OK.
  BitBtn1->setAutoDefault(false);
  BitBtn2->setAutoDefault(false);
  // Enter in any field but a non-empty symbol entry answers OK.
  BitBtn1->setDefault(true);

  // The keyboard: Tab walks every field and button in reading order (the
  // grid's own Tab would walk its cells and never leave it), and Alt with
  // the underlined letter reaches each field.
  StringGrid1->setTabKeyNavigation(false);
  Label1->setText(QCoreApplication::translate("fluxograma", "&Alfabeto de Entrada"));
  Label2->setText(QCoreApplication::translate("fluxograma", "Símbolo A&uxiliar"));
  Label3->setText(QCoreApplication::translate("fluxograma", "Símbolo para a Palavra &Vazia"));
  Label4->setText(QCoreApplication::translate("fluxograma", "&Nome do programa:"));
  SpeedButton1->setText(QCoreApplication::translate("fluxograma", "&Inserir"));
  SpeedButton1->setAccessibleName(QCoreApplication::translate("fluxograma", "Inserir"));
  SpeedButton1->setFocusPolicy(Qt::StrongFocus);
  // The captions were sized for their earlier text, so they are measured again after the change.
  for (QLabel* l : {Label1, Label2, Label3, Label4}) l->adjustSize();
  QWidget::setTabOrder(Edit3, SpeedButton1);
  QWidget::setTabOrder(SpeedButton1, StringGrid1);
  QWidget::setTabOrder(StringGrid1, Edit1);
  QWidget::setTabOrder(Edit1, Edit2);
  QWidget::setTabOrder(Edit2, Edit4);
  QWidget::setTabOrder(Edit4, BitBtn1);
  QWidget::setTabOrder(BitBtn1, BitBtn2);

  // Typed text is Windows-1252 or refused; what is accepted goes to the
  // document at once.
  new TGuardaCp1252(Edit3, dialogos_);
  auto* guardaVazio = new TGuardaCp1252(Edit2, dialogos_);
  connect(guardaVazio, &TGuardaCp1252::aceito, this, [this](const QString& texto) {
    // The TEtapa must be a named local: it lives to the end of the lambda and so covers the edit.
    // An unnamed temporary would end at once and the edit would become a separate step.
    const TDocumento::TEtapa etapa(documento_, sessao_, NomeEtapa());
    if (const auto s = ParaModelo(texto)) documento_.DefineSimboloVazio(*s);
  });
  auto* guardaNome = new TGuardaCp1252(Edit4, dialogos_);
  connect(guardaNome, &TGuardaCp1252::aceito, this, [this](const QString& texto) {
    const TDocumento::TEtapa etapa(documento_, sessao_, NomeEtapa());
    if (const auto s = ParaModelo(texto)) documento_.DefineNome(*s);
  });

  connect(SpeedButton1, &QToolButton::clicked, this, &TFormFluxograma::SpeedButton1Click);
  // Enter in the symbol field inserts the symbol, as the button does.
  // (Empty, Enter goes on to OK.)
  Edit3->installEventFilter(this);
  // Mouse events of a table arrive at its viewport, so a filter on the table itself would miss the
  // double-click.
  StringGrid1->viewport()->installEventFilter(this);
  connect(BitBtn1, &QPushButton::clicked, this, &TFormFluxograma::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormFluxograma::BitBtn2Click);
  connect(&documento_, &TDocumento::Alterado, this, [this](unsigned partes) {
    // Changes to the flowchart or the canvas size alone do not concern these controls and are
    // skipped.
    if (partes & TDocumento::Definicao) MostraPrograma();
  });

  MostraPrograma();
}

int TFormFluxograma::NumSimbolos() const { return documento_.Programa().NumSimbolos(); }

// Rebuilds the grid and refreshes the fields from the document. It also runs in the middle of
// typing, because an edit made here comes back as Alterado.
void TFormFluxograma::MostraPrograma() {
  const TPrograma& programa = documento_.Programa();
  const int n = programa.NumSimbolos();
  const int atual = StringGrid1->currentColumn();
  StringGrid1->clearContents();
  // An empty alphabet still shows one blank column, so a column count of 1 can mean one symbol or
  // none.
  StringGrid1->setColumnCount(std::max(n, 1));
  for (int i = 0; i < n; ++i) {
    auto* celula = new QTableWidgetItem(ParaTela(programa.Alfabeto[static_cast<std::size_t>(i)]));
    celula->setTextAlignment(Qt::AlignCenter);
    StringGrid1->setItem(0, i, celula);
  }
  // Restores the current column, kept within the grid: with column 3 current of four, deleting a
  // symbol leaves min(3, 2) = 2.
  if (atual >= 0) StringGrid1->setCurrentCell(0, std::min(atual, StringGrid1->columnCount() - 1));
  Edit1->setText(ParaTela(programa.SimboloAuxiliar));
  // setText() would move the cursor to the end, so typing in the middle of the field would jump.
  // The text is replaced only when it differs, for example after an undo.
  if (Edit2->text() != ParaTela(programa.SimboloVazio)) Edit2->setText(ParaTela(programa.SimboloVazio));
  if (Edit4->text() != ParaTela(programa.Nome)) Edit4->setText(ParaTela(programa.Nome));
}

void TFormFluxograma::SpeedButton1Click() {
  if (Edit3->text().isEmpty()) return;
  const std::optional<std::string> simbolo = ParaModelo(Edit3->text());
  if (!simbolo) return;  // cannot happen: the field refuses such text as it is typed
  Edit3->clear();
  // Opened after the early returns, so it covers just the edit and the scroll that follows.
  const TDocumento::TEtapa etapa(documento_, sessao_, NomeEtapa());
  documento_.AdicionaSimbolo(*simbolo);
  // The document's signal has already rebuilt the grid at this point, so the item looked up
  // belongs to the new contents; with three symbols it is the one in column 2.
  StringGrid1->scrollToItem(StringGrid1->item(0, NumSimbolos() - 1));
}

void TFormFluxograma::StringGrid1DblClick() {
  // A single column is either the blank one or the last symbol, so a double-click cannot empty the
  // alphabet.
  if (StringGrid1->columnCount() == 1) return;
  const int c = std::max(0, StringGrid1->currentColumn());  // column 0 until a cell is clicked
  // Keeps a column without a symbol behind it from reaching the document.
  if (c >= NumSimbolos()) return;
  const TDocumento::TEtapa etapa(documento_, sessao_, NomeEtapa());
  documento_.ExcluiSimbolo(static_cast<std::size_t>(c));
}

// Returning true consumes the event, so the field or grid does not handle it as well; what is not
// matched goes on to QDialog.
bool TFormFluxograma::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == Edit3 && e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    // Key_Enter is the keypad's key. With the field empty the test fails and the key travels on to
    // the default button.
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !Edit3->text().isEmpty()) {
      SpeedButton1Click();
      return true;
    }
  }
  // A double-click anywhere on the grid deletes the current symbol (the one
  // its first click made current).
  if (objeto == StringGrid1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex celula = StringGrid1->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    // Off the cells the index is invalid and the current column stays, so the double-click acts on
    // the symbol that was already current.
    if (celula.isValid()) StringGrid1->setCurrentCell(0, celula.column());
    StringGrid1DblClick();
    return true;
  }
  return QDialog::eventFilter(objeto, e);
}

void TFormFluxograma::BitBtn1Click() {
  const TPrograma& programa = documento_.Programa();
  // An alphabet whose first symbol is an empty string counts as missing too. The dialog stays open
  // so that a symbol can be entered.
  if (programa.Alfabeto.empty() || programa.Alfabeto.front().empty()) {
    dialogos_.Mensagem(QCoreApplication::translate("fluxograma", "Insira o alfabeto de entrada"));
    return;
  }
  // Hidden before the signals go out, so whatever reacts to the redraw request or to Define() runs
  // with the dialog already off the screen.
  hide();
  documento_.PedeRedesenho();
  documento_.Define();
}

// Takes nothing back: edits went to the document as they were made, and undo is the way to reverse
// them.
void TFormFluxograma::BitBtn2Click() {
  hide();
  documento_.PedeRedesenho();
}

// Escape in a QDialog ends up here. The base reject() is not called, so Escape does the same as
// the Cancel button.
void TFormFluxograma::reject() { BitBtn2Click(); }

void TFormFluxograma::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, such as restoring a minimised window.
  // Starting a session then would split the edits of one showing into two undo steps.
  if (!e->spontaneous()) {
    sessao_ = documento_.NovaSessao();
    MostraPrograma();
    // Typing goes into the next symbol.
    Edit3->setFocus(Qt::OtherFocusReason);
  }
}

void TFormFluxograma::closeEvent(QCloseEvent* e) {
  // QDialog's own closeEvent would go through reject(); accepting the event here lets the window
  // close directly.
  e->accept();  // the close box only hides the dialog
}

}  // namespace vren
