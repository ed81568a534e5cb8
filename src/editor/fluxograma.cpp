#include "editor/fluxograma.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>

#include "editor/editor.h"
#include "editor/texto.h"

namespace vren {

namespace {
QLabel* Rotulo(const QString& texto, const char* nome, int x, int y, QWidget* pai) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromLatin1(nome));
  l->move(x, y);
  l->adjustSize();
  return l;
}

QLineEdit* Campo(const char* nome, int x, int y, int w, int h, QWidget* pai) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setGeometry(x, y, w, h);
  return e;
}
}  // namespace

TFormFluxograma::TFormFluxograma(TEditor& editor, QWidget* pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      editor_(editor) {
  editor_.Fluxograma = this;
  setObjectName(QStringLiteral("FormFluxograma"));
  setWindowTitle(QStringLiteral("Criar Programa"));
  setModal(false);
  setFixedSize(325, 284);
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
  move(221, 143);

  Label1 = Rotulo(QStringLiteral("Alfabeto de Entrada"), "Label1", 32, 24, this);
  Edit3 = Campo("Edit3", 144, 24, 65, 21, this);
  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(QStringLiteral("Inserir"));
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
  QFont dez = StringGrid1->font();
  dez.setPointSize(10);
  StringGrid1->setFont(dez);

  Label2 = Rotulo(QStringLiteral("Símbolo Auxiliar"), "Label2", 16, 128, this);
  Edit1 = Campo("Edit1", 16, 144, 41, 24, this);
  Edit1->setReadOnly(true);
  Edit1->setFont(dez);
  Label3 = Rotulo(QStringLiteral("Símbolo para a Palavra Vazia"), "Label3", 16, 176, this);
  // Shown as typed, bold: Linux has no Symbol font to turn e into epsilon.
  Edit2 = Campo("Edit2", 16, 192, 41, 24, this);
  QFont negrito = dez;
  negrito.setBold(true);
  Edit2->setFont(negrito);
  Label4 = Rotulo(QStringLiteral("Nome do programa:"), "Label4", 16, 224, this);
  Edit4 = Campo("Edit4", 16, 240, 297, 21, this);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(200, 152, 75, 25);
  BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(200, 184, 75, 25);
  BitBtn1->setAutoDefault(false);
  BitBtn2->setAutoDefault(false);

  // Typed text is Windows-1252 or refused; what is accepted goes straight
  // into the model.
  new TGuardaCp1252(Edit3, editor_.Dialogos);
  auto* guardaVazio = new TGuardaCp1252(Edit2, editor_.Dialogos);
  connect(guardaVazio, &TGuardaCp1252::aceito, this, [this](const QString& texto) {
    editor_.Programa.SimboloVazio = ParaModelo(texto).value_or(editor_.Programa.SimboloVazio);
  });
  auto* guardaNome = new TGuardaCp1252(Edit4, editor_.Dialogos);
  connect(guardaNome, &TGuardaCp1252::aceito, this, [this](const QString& texto) {
    editor_.Programa.Nome = ParaModelo(texto).value_or(editor_.Programa.Nome);
  });

  connect(SpeedButton1, &QToolButton::clicked, this, &TFormFluxograma::SpeedButton1Click);
  StringGrid1->viewport()->installEventFilter(this);
  connect(BitBtn1, &QPushButton::clicked, this, &TFormFluxograma::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormFluxograma::BitBtn2Click);

  MostraPrograma();
}

int TFormFluxograma::NumSimbolos() const { return editor_.Programa.NumSimbolos(); }

void TFormFluxograma::MostraPrograma() {
  const TPrograma& programa = editor_.Programa;
  const int n = programa.NumSimbolos();
  const int atual = StringGrid1->currentColumn();
  StringGrid1->clearContents();
  StringGrid1->setColumnCount(std::max(n, 1));
  for (int i = 0; i < n; ++i) {
    auto* celula = new QTableWidgetItem(ParaTela(programa.Alfabeto[static_cast<std::size_t>(i)]));
    celula->setTextAlignment(Qt::AlignCenter);
    StringGrid1->setItem(0, i, celula);
  }
  if (atual >= 0) StringGrid1->setCurrentCell(0, std::min(atual, StringGrid1->columnCount() - 1));
  Edit1->setText(ParaTela(programa.SimboloAuxiliar));
  if (Edit2->text() != ParaTela(programa.SimboloVazio)) Edit2->setText(ParaTela(programa.SimboloVazio));
  if (Edit4->text() != ParaTela(programa.Nome)) Edit4->setText(ParaTela(programa.Nome));
}

void TFormFluxograma::SpeedButton1Click() {
  if (Edit3->text().isEmpty()) return;
  const std::optional<std::string> simbolo = ParaModelo(Edit3->text());
  if (!simbolo) return;  // cannot happen: the field refuses such text as it is typed
  editor_.Programa.Alfabeto.push_back(*simbolo);
  Edit3->clear();
  MostraPrograma();
  StringGrid1->scrollToItem(StringGrid1->item(0, NumSimbolos() - 1));
}

void TFormFluxograma::StringGrid1DblClick() {
  if (StringGrid1->columnCount() == 1) return;
  std::vector<std::string>& alfabeto = editor_.Programa.Alfabeto;
  const int c = std::max(0, StringGrid1->currentColumn());  // column 0 until a cell is clicked
  if (c >= static_cast<int>(alfabeto.size())) return;
  alfabeto.erase(alfabeto.begin() + c);
  MostraPrograma();
}

bool TFormFluxograma::eventFilter(QObject* objeto, QEvent* e) {
  // A double-click anywhere on the grid deletes the current symbol (the one
  // its first click made current).
  if (objeto == StringGrid1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex celula = StringGrid1->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    if (celula.isValid()) StringGrid1->setCurrentCell(0, celula.column());
    StringGrid1DblClick();
    return true;
  }
  return QDialog::eventFilter(objeto, e);
}

void TFormFluxograma::BitBtn1Click() {
  const TPrograma& programa = editor_.Programa;
  if (programa.Alfabeto.empty() || programa.Alfabeto.front().empty()) {
    editor_.Dialogos.Mensagem(QStringLiteral("Insira o alfabeto de entrada"));
    return;
  }
  hide();
  editor_.AtualizaTela();
  editor_.DefinePrograma();
}

void TFormFluxograma::BitBtn2Click() {
  hide();
  editor_.AtualizaTela();
}

void TFormFluxograma::reject() { BitBtn2Click(); }

void TFormFluxograma::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) MostraPrograma();
}

void TFormFluxograma::closeEvent(QCloseEvent* e) {
  e->accept();  // the close box only hides the dialog
}

}  // namespace vren
