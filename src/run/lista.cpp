// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/lista.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>

#include "engine/traco.h"
#include "files/substitui.h"
#include "run/controle.h"
#include "run/formexecucao.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

namespace {

// Presents the trace of a run as a list of rows, and saves or prints what those rows show. The
// model copies no lines: it holds positions, counts and the user's edits, and fetches each text
// from the controller's trace when asked. The trace can move ahead of the rows, so the window has
// Sincroniza bring them level when the trace changes while it is visible, when it is emptied, when
// the window is shown, and before saving or printing. Lines are identified by their absolute
// number in the run, which stays the same while row numbers shift as old lines drop out.
QString TituloImpressora;

// The singular text is returned as it is, so it must already contain its number; the plural takes
// n in its %1, and zero counts as plural.
QString Plural(qsizetype n, const char* um, const char* varios) {
  return n == 1 ? QString::fromUtf8(um) : QString::fromUtf8(varios).arg(n);
}

}  // namespace

// Empty until a print dialog has been accepted once; afterwards it holds the title that
// BitBtn2Click gave to the latest job.
QString TituloDaImpressora() { return TituloImpressora; }

// ---------------------------------------------------------------------------
// The rows

TModeloTraco::TModeloTraco(const TControleExecucao& controle, QObject* pai)
    : QAbstractListModel(pai), controle_(controle) {}

// Rows come in three blocks: the first lines, one row for the omitted count if there is one, and
// the last lines. With 100 first, 5 omitted and 50 last that makes 151 rows. The counts are those
// last announced to the view, not the trace's current ones, because Qt needs rowCount to change
// only between begin and end calls.
int TModeloTraco::rowCount(const QModelIndex& pai) const {
  if (pai.isValid()) return 0;
  return static_cast<int>(inicio_ + (marca_ ? 1 : 0) + fimQuantas_);
}

const std::string* TModeloTraco::Linha(int linha, std::uint64_t& absoluta) const {
  const TTraco& t = controle_.Traco();
  if (linha < 0) return nullptr;
  const auto l = static_cast<std::size_t>(linha);
  if (l < inicio_) {
    absoluta = l;
    return l < t.Inicio().size() ? &t.Inicio()[l] : nullptr;
  }
  if (marca_ && l == inicio_) return nullptr;
  const std::size_t j = l - inicio_ - (marca_ ? 1 : 0);
  if (j >= fimQuantas_) return nullptr;
  absoluta = fimPrimeira_ + j;
  // Between a change of the trace and the next Atualiza the row may be gone.
  const std::uint64_t primeira = t.Inicio().size() + t.Omitidas();
  // The first comparison must stay first: the numbers are unsigned, and subtracting a larger
  // primeira would wrap around.
  if (absoluta < primeira || absoluta - primeira >= t.Fim().size()) return nullptr;
  return &t.Fim()[static_cast<std::size_t>(absoluta - primeira)];
}

QVariant TModeloTraco::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  // Each row reports the same size, wide enough for the longest text measured plus two characters.
  // The view's uniform item sizes depend on this.
  if (papel == Qt::SizeHintRole) return QSize(static_cast<int>(maisLonga_ + 2) * larguraCaractere_, altura_);
  if (papel != Qt::DisplayRole && papel != Qt::EditRole && papel != Qt::ToolTipRole &&
      papel != Qt::AccessibleDescriptionRole)
    return {};
  if (EhMarca(indice.row())) {
    if (papel == Qt::DisplayRole || papel == Qt::EditRole) return ParaTela(TTraco::MarcaOmissao(omitidas_));
    return QCoreApplication::translate(
        "lista", "O traço guarda as primeiras e as últimas linhas; as do meio são contadas aqui.");
  }
  std::uint64_t absoluta = 0;
  const std::string* linha = Linha(indice.row(), absoluta);
  if (papel == Qt::DisplayRole || papel == Qt::EditRole) {
    const auto editada = editadas_.constFind(absoluta);
    // An edit replaces the text only while its line is still in the trace; a row whose line is
    // gone reads as empty until the next Atualiza.
    if (linha && editada != editadas_.constEnd()) return *editada;
    return linha ? ParaTela(*linha) : QString();
  }
  if (!linha || !TTraco::Encurtada(*linha) || editadas_.contains(absoluta)) return {};
  return QCoreApplication::translate(
             "lista", "Linha encurtada: X tinha %1 símbolos; o traço guarda os %2 primeiros e os %2 últimos.")
      .arg(TTraco::Simbolos(*linha))
      .arg(TTraco::Ponta);
}

Qt::ItemFlags TModeloTraco::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  // A line of X can be edited; the count of omitted lines and a shortened
  // line, which stand for what the trace does not hold, cannot.
  std::uint64_t absoluta = 0;
  const std::string* linha = EhMarca(indice.row()) ? nullptr : Linha(indice.row(), absoluta);
  if (linha && !TTraco::Encurtada(*linha)) f |= Qt::ItemIsEditable;
  return f;
}

// Keeps the edit beside the trace, under the line's absolute number, so the trace itself is not
// altered and the edit follows its line when rows shift. Typing the stored text again removes the
// entry. Testing the flags here refuses the mark and shortened lines even when a caller bypasses
// the view.
bool TModeloTraco::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  if (papel != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable)) return false;
  std::uint64_t absoluta = 0;
  const std::string* linha = Linha(indice.row(), absoluta);
  if (!linha) return false;
  const QString texto = valor.toString();
  if (texto == ParaTela(*linha)) {
    editadas_.remove(absoluta);
  } else {
    editadas_.insert(absoluta, texto);
  }
  Mede(static_cast<std::size_t>(texto.size()));
  emit dataChanged(indice, indice);
  return true;
}

// Emits no signal, so the constructor calls it before the view receives the model. The lower bound
// of 1 keeps the size hint from collapsing to nothing.
void TModeloTraco::DefineTamanhoLinha(int larguraCaractere, int altura) {
  larguraCaractere_ = std::max(1, larguraCaractere);
  altura_ = std::max(1, altura);
}

// The maximum only grows between calls of Reinicia: removing or shortening the longest row leaves
// the scrollable width as it was.
void TModeloTraco::Mede(std::size_t caracteres) { maisLonga_ = std::max(maisLonga_, caracteres); }

// Compares the rows with the trace without changing either. A tail that loses one line and gains
// one keeps its size, but the omitted count has then risen, which reveals the move. With no tail
// rows, fimPrimeira_ carries no information and is not compared.
bool TModeloTraco::Pendente() const {
  const TTraco& t = controle_.Traco();
  if (geracao_ != controle_.GeracaoTraco()) return true;
  if (inicio_ != t.Inicio().size() || marca_ != (t.Omitidas() > 0) || omitidas_ != t.Omitidas()) return true;
  const std::uint64_t primeira = t.Inicio().size() + t.Omitidas();
  if (fimQuantas_ != t.Fim().size()) return true;
  return fimQuantas_ > 0 && fimPrimeira_ != primeira;
}

// Rebuilds the rows from nothing through a model reset, which also makes the view lose its
// selection and current row. Atualiza falls back on it when the differences cannot be told as
// additions at the end and removals at the front.
void TModeloTraco::Reinicia() {
  const TTraco& t = controle_.Traco();
  beginResetModel();
  geracao_ = controle_.GeracaoTraco();
  // Edits are keyed by absolute number, and another run counts its lines from zero again, so old
  // entries would appear on unrelated lines.
  editadas_.clear();
  inicio_ = t.Inicio().size();
  omitidas_ = t.Omitidas();
  marca_ = omitidas_ > 0;
  fimPrimeira_ = t.Inicio().size() + t.Omitidas();
  fimQuantas_ = t.Fim().size();
  maisLonga_ = 0;
  for (const std::string& l : t.Inicio()) Mede(l.size());
  for (const std::string& l : t.Fim()) Mede(l.size());
  if (marca_) Mede(TTraco::MarcaOmissao(omitidas_).size());
  endResetModel();
}

// Reports the difference between rows and trace as small insertions and removals, so that the view
// can keep its selection and scroll position. The order matters: first lines, mark, departed
// lines, new lines, since each step computes its row numbers from the counts left by the one
// before. Each count changes between its begin and end call.
void TModeloTraco::Atualiza() {
  const TTraco& t = controle_.Traco();
  const std::size_t inicio = t.Inicio().size();
  const std::uint64_t omitidas = t.Omitidas();
  // Absolute numbers: primeira is the first line of the kept tail and fim is one past its last
  // line.
  const std::uint64_t primeira = inicio + omitidas;
  const std::uint64_t fim = primeira + t.Fim().size();
  // Within one generation lines are only added: the first lines grow while
  // nothing follows them, the count of omitted lines grows, and the last
  // lines lose lines at their front as they gain at their end. Anything else
  // (a new run, a step taken back) builds the rows anew.
  if (geracao_ != controle_.GeracaoTraco() || inicio < inicio_ ||
      (inicio > inicio_ && (marca_ || fimQuantas_ > 0)) || omitidas < omitidas_ ||
      (fimQuantas_ > 0 && primeira < fimPrimeira_) || fim < fimPrimeira_ + fimQuantas_) {
    Reinicia();
    return;
  }
  if (inicio > inicio_) {
    beginInsertRows(QModelIndex(), static_cast<int>(inicio_), static_cast<int>(inicio) - 1);
    for (std::size_t i = inicio_; i < inicio; ++i) Mede(t.Inicio()[i].size());
    inicio_ = inicio;
    endInsertRows();
  }
  // The mark takes the row just after the first lines and pushes any tail rows down by one. Once
  // it exists, a larger count changes only its text, so dataChanged is enough.
  if (omitidas > 0 && !marca_) {
    beginInsertRows(QModelIndex(), static_cast<int>(inicio_), static_cast<int>(inicio_));
    marca_ = true;
    omitidas_ = omitidas;
    endInsertRows();
  } else if (omitidas != omitidas_) {
    omitidas_ = omitidas;
    const QModelIndex i = index(static_cast<int>(inicio_));
    emit dataChanged(i, i);
  }
  if (marca_) Mede(TTraco::MarcaOmissao(omitidas_).size());

  // The last lines: those that left the trace, then those that came.
  const int base = static_cast<int>(inicio_) + (marca_ ? 1 : 0);
  if (fimQuantas_ == 0) fimPrimeira_ = primeira;
  // Shown lines numbered below primeira have left the trace. If rows show 100 to 149 and the tail
  // now starts at 120, 20 rows go; if it starts at 400, the minimum limits the removal to the 50
  // that are shown. The subtraction cannot wrap when there are tail rows, because a smaller
  // primeira went to Reinicia above.
  const auto saem = static_cast<std::size_t>(std::min<std::uint64_t>(fimQuantas_, primeira - fimPrimeira_));
  if (saem > 0) {
    beginRemoveRows(QModelIndex(), base, base + static_cast<int>(saem) - 1);
    // The edit leaves with its line; otherwise the map would keep entries that no row can show.
    for (std::uint64_t a = fimPrimeira_; a < fimPrimeira_ + saem; ++a) editadas_.remove(a);
    fimPrimeira_ += saem;
    fimQuantas_ -= saem;
    endRemoveRows();
  }
  // When the whole tail was replaced, the lines between the old rows and the new tail were never
  // shown. Continuing from 150 with a tail that starts at 400 would make a - primeira wrap in the
  // loop below, so the numbering jumps to primeira.
  if (fimQuantas_ == 0) fimPrimeira_ = primeira;
  const std::uint64_t mostradoAte = fimPrimeira_ + fimQuantas_;
  if (fim > mostradoAte) {
    const auto novas = static_cast<int>(fim - mostradoAte);
    const int de = base + static_cast<int>(fimQuantas_);
    beginInsertRows(QModelIndex(), de, de + novas - 1);
    for (std::uint64_t a = mostradoAte; a < fim; ++a)
      Mede(t.Fim()[static_cast<std::size_t>(a - primeira)].size());
    fimQuantas_ += static_cast<std::size_t>(novas);
    endInsertRows();
  }
}

// Takes the display texts, so edits and the omitted-lines mark are included; saving writes exactly
// this list.
QStringList TModeloTraco::Linhas() const {
  QStringList linhas;
  const int n = rowCount();
  linhas.reserve(n);
  for (int i = 0; i < n; ++i) linhas.append(data(index(i), Qt::DisplayRole).toString());
  return linhas;
}

// Walks the rows rather than the trace, so a line that has already gone is not counted, nor is the
// mark.
int TModeloTraco::Encurtadas() const {
  int n = 0;
  for (int i = 0; i < rowCount(); ++i) {
    std::uint64_t absoluta = 0;
    const std::string* linha = EhMarca(i) ? nullptr : Linha(i, absoluta);
    if (linha && TTraco::Encurtada(*linha) && !editadas_.contains(absoluta)) ++n;
  }
  return n;
}

// Fits a row into the given number of characters by keeping equal ends around a note of what is
// left out. Texts that fit, and the mark, are returned whole. With 100 characters and a note of
// 20, the first try is 40 symbols per side; if the larger number lengthens the note to 21, that
// makes 101, so the loop settles on 39.
QString TModeloTraco::Ajustada(int linha, int caracteres) const {
  const QString texto = data(index(linha), Qt::DisplayRole).toString();
  if (texto.size() <= caracteres || EhMarca(linha)) return texto;
  // The symbols the row stands for, and where its kept ends are in its text.
  std::uint64_t absoluta = 0;
  const std::string* guardada = Linha(linha, absoluta);
  const bool encurtada = guardada && TTraco::Encurtada(*guardada) && !editadas_.contains(absoluta);
  // For a shortened line the note must count the symbols X really had, not the length of the
  // stored text.
  const std::uint64_t total =
      encurtada ? TTraco::Simbolos(*guardada) : static_cast<std::uint64_t>(texto.size());
  // A shortened line holds a note of its own in the middle. Limiting the ends to the stored ones
  // keeps pieces of that note out of the result.
  const qsizetype pontaGuardada = encurtada ? static_cast<qsizetype>(TTraco::Ponta) : texto.size();
  // The widest ends that fit with their note, whose numbers depend on them.
  auto marca = [total](qsizetype ponta) {
    return ParaTela(TTraco::MarcaEncurtada(total, static_cast<std::uint64_t>(ponta)));
  };
  qsizetype ponta = std::min<qsizetype>(pontaGuardada, (caracteres - marca(1).size()) / 2);
  while (ponta >= 1 && 2 * ponta + marca(ponta).size() > caracteres) --ponta;
  if (ponta >= 1) return texto.left(ponta) + marca(ponta) + texto.right(ponta);
  // Too narrow for the note with even one symbol on each side, so the row is simply cut at the
  // right.
  return texto.left(caracteres);
}

// ---------------------------------------------------------------------------
// The window

TFormLista::TFormLista(TControleExecucao& controle, TServicoDialogos& dialogos, TFormExecucao* execucao,
                       QWidget* pai)
    : QWidget(pai, Qt::Window), controle_(controle), dialogos_(dialogos) {
  setWindowTitle(QCoreApplication::translate("lista", "Execução da Máquina"));
  MarcaComoJanela(*this);
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
  move(203, 108);
  resize(406, 299);

  Modelo = new TModeloTraco(controle_, this);
  Memo1 = new QListView(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QCoreApplication::translate("lista", "Traço da execução"));
  // One fixed font: every symbol is as wide as any other, so a row's width
  // is known from its length, whatever the trace holds.
  QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixa.setPointSize(9);
  Memo1->setFont(fixa);
  const QFontMetrics medidas(fixa);
  // Must come before setModel, as the view asks for row sizes once it has the model.
  Modelo->DefineTamanhoLinha(medidas.horizontalAdvance(QLatin1Char('M')), medidas.height() + 2);
  // Lets the view measure one row and use that size for the rest, instead of asking for each row
  // of a long trace.
  Memo1->setUniformItemSizes(true);
  // Without eliding, a long row keeps its full text and is read by scrolling sideways.
  Memo1->setTextElideMode(Qt::ElideNone);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  Memo1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Memo1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  Memo1->setModel(Modelo);

  Aviso = new QLabel(this);
  Aviso->setObjectName(QStringLiteral("Aviso"));
  Aviso->setWordWrap(true);
  Aviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Aviso->hide();

  auto botao = [this](const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    b->setAccessibleName(texto);
    return b;
  };
  BitBtn1 = botao("BitBtn1", QStringLiteral("OK"));
  BitBtn3 = botao("BitBtn3", QCoreApplication::translate("lista", "Salvar"));
  BitBtn2 = botao("BitBtn2", QCoreApplication::translate("lista", "Imprimir"));
  BitBtn3->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
  BitBtn2->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));

  // Enter presses the focused button, or OK elsewhere.
  for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2}) b->setAutoDefault(true);
  // In a plain QWidget this does not make Enter work by itself, as it would in a QDialog;
  // keyPressEvent supplies that part.
  BitBtn1->setDefault(true);

  connect(BitBtn1, &QPushButton::clicked, this, &TFormLista::BitBtn1Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TFormLista::BitBtn3Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormLista::BitBtn2Click);

  // The controller signals at most at screen rate during a run; an emptied
  // trace is followed at once, hidden or not, so no row outlives its line.
  connect(&controle_, &TControleExecucao::TracoAlterado, this, &TFormLista::AoMudarTraco);
  connect(&controle_, &TControleExecucao::TracoLimpo, this, &TFormLista::Sincroniza);
  if (execucao)
    connect(execucao, &TFormExecucao::ListaPedida, this, [this] {
      show();
      raise();
      activateWindow();
    });
}

// Places everything by hand, as there is no layout. At 406 by 299 the list gets 265 by 209, the
// buttons start at x 304, and the notice fills the 60 pixels from y 236. The minimum of 60 keeps
// the list from vanishing or taking a negative size in a tiny window.
void TFormLista::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The rows take what the window gains; the buttons stay on their right.
  const int largura = std::max(60, width() - 24 - 117);
  const int altura = std::max(60, height() - 24 - 66);
  Memo1->setGeometry(24, 24, largura, altura);
  Aviso->setGeometry(24, 24 + altura + 3, width() - 48, height() - 24 - altura - 6);
  const int x = 24 + largura + 15;
  BitBtn1->setGeometry(x, 32, 75, 25);
  BitBtn3->setGeometry(x, 64, 75, 25);
  BitBtn2->setGeometry(x, 96, 75, 25);
}

void TFormLista::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Comes before the scrolling, so that lines added while the window was hidden already have rows
  // to scroll to.
  Sincroniza();
  // Shown, the window opens on the newest lines, where the run ended: now,
  // and again once the window system has given the window its size.
  Memo1->scrollToBottom();
  QMetaObject::invokeMethod(Memo1, &QListView::scrollToBottom, Qt::QueuedConnection);
}

// Mixes a count from the rows with one from the trace, so it belongs after Atualiza, when the two
// agree. With nothing shortened or omitted the label is hidden.
void TFormLista::AtualizaAviso() {
  const int encurtadas = Modelo->Encurtadas();
  const std::uint64_t omitidas = controle_.Traco().Omitidas();
  QStringList partes;
  if (encurtadas > 0)
    partes.append(
        Plural(encurtadas, "1 linha longa aparece encurtada", "%1 linhas longas aparecem encurtadas") +
        QCoreApplication::translate(
            "lista", ": os %1 primeiros e os %1 últimos símbolos, e no meio o que foi omitido.")
            .arg(TTraco::Ponta));
  if (omitidas > 0)
    partes.append(Plural(static_cast<qsizetype>(omitidas), "1 linha do meio foi omitida.",
                         "%1 linhas do meio foram omitidas."));
  Aviso->setText(partes.join(QLatin1Char(' ')));
  Aviso->setVisible(!partes.isEmpty());
}

void TFormLista::AoMudarTraco() {
  // A hidden window catches up when it is shown.
  if (isVisible()) Sincroniza();
}

// Brings the rows level with the trace and returns at once when they already are, so callers can
// use it freely.
void TFormLista::Sincroniza() {
  if (!Modelo->Pendente()) return;
  // At the end, the rows follow the end, as a log does.
  const QScrollBar* barra = Memo1->verticalScrollBar();
  // Has to be read before Atualiza, since new rows raise the maximum and the old value would no
  // longer equal it. A reader who has scrolled up stays where they are.
  const bool noFim = barra->value() == barra->maximum();
  Modelo->Atualiza();
  if (noFim && isVisible()) Memo1->scrollToBottom();
  AtualizaAviso();
}

bool TFormLista::Pendente() const { return Modelo->Pendente(); }

QStringList TFormLista::Linhas() const { return Modelo->Linhas(); }

void TFormLista::keyPressEvent(QKeyEvent* e) {
  // The Enter key of the numeric keypad arrives with KeypadModifier set; without removing it, that
  // key would fail the NoModifier test.
  const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
  if (m == Qt::NoModifier && e->key() == Qt::Key_Escape) {
    BitBtn1Click();
  } else if (m == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    BitBtn1->click();
  } else {
    QWidget::keyPressEvent(e);
  }
}

// The window is hidden, not destroyed, so the rows and their edits are still there when it is
// shown again.
void TFormLista::BitBtn1Click() {
  hide();
  emit AtualizaTela();
}

// Saves the rows as shown, edits included. The whole text is converted in memory before the file
// is touched, so a character that cannot be converted ends the save with the existing file
// unchanged.
void TFormLista::BitBtn3Click() {
  Sincroniza();
  const QString nome =
      dialogos_.SalvaArquivo(QCoreApplication::translate("lista", "Salvar"),
                             {QCoreApplication::translate("lista", "Arquivo Texto (*.txt)")},
                             QCoreApplication::translate("lista", "semnome"), QStringLiteral("txt"));
  // An empty name means that no file was chosen, which ends the save without a message.
  if (nome.isEmpty()) return;

  const QStringList linhas = Linhas();
  QByteArray bytes;
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    // An edit can bring in any Unicode character, so the conversion may fail; the message names
    // the line counting from 1 and the first character at fault.
    const std::optional<std::string> linha = ParaModelo(linhas[i]);
    if (!linha) {
      dialogos_.Erro(
          QCoreApplication::translate("lista",
                                      "O traço não foi gravado: a linha %1 tem o caractere \"%2\", que o "
                                      "Windows-1252 não tem. Apague-o ou troque-o e grave de novo.")
              .arg(i + 1)
              .arg(PrimeiroCaractereInvalido(linhas[i])));
      return;
    }
    bytes.append(linha->data(), static_cast<qsizetype>(linha->size()));
    // Every line gets a CR LF ending, the last one included.
    bytes.append("\r\n", 2);
  }

  // Replaced whole where the folder allows it, in place where it does not
  // (a read-only folder, a file with other links); never left half written
  // by a failure of ours.
  std::string motivo;
  if (!SubstituiArquivo(QFile::encodeName(nome).toStdString(),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        motivo)) {
    dialogos_.Erro(QStringLiteral("\"%1\": %2").arg(nome, QString::fromStdString(motivo)));
    return;
  }

  // The file holds what the trace keeps; say what that leaves out.
  const int encurtadas = Modelo->Encurtadas();
  const std::uint64_t omitidas = controle_.Traco().Omitidas();
  if (encurtadas == 0 && omitidas == 0) return;
  QStringList partes;
  if (encurtadas > 0)
    partes.append(
        Plural(encurtadas, "1 linha longa está encurtada", "%1 linhas longas estão encurtadas") +
        QCoreApplication::translate("lista",
                                    " (cada uma guarda os %1 primeiros e os %1 últimos símbolos de X e diz "
                                    "quantos símbolos tinha)")
            .arg(TTraco::Ponta));
  if (omitidas > 0)
    partes.append(Plural(static_cast<qsizetype>(omitidas), "1 linha do meio está omitida",
                         "%1 linhas do meio estão omitidas") +
                  QCoreApplication::translate("lista", " (uma linha as conta)"));
  dialogos_.Informacao(QCoreApplication::translate("lista", "O traço foi gravado como a janela o mostra: %1.")
                           .arg(partes.join(QCoreApplication::translate("lista", ", e "))));
}

// Prints the rows as shown, edits included, one printed line per row. Each failure, at the start,
// at a new page or at the end, gets its own message and ends the job.
void TFormLista::BitBtn2Click() {
  Sincroniza();
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setDocName(QCoreApplication::translate("lista", "Arquivo VREN"));
  if (!dialogos_.Imprime(impressora)) return;
  TituloImpressora = QCoreApplication::translate("lista", "Arquivo VREN");
  impressora.setDocName(TituloImpressora);
  // The printer's margins, and never less than a page needs to be read.
  const QMarginsF dada = impressora.pageLayout().margins(QPageLayout::Millimeter);
  // Each side takes the larger of the two margins. They are set before the painter begins, so the
  // viewport measured below already reflects them.
  const QMarginsF margens(std::max(dada.left(), MargemMinimaMm), std::max(dada.top(), MargemMinimaMm),
                          std::max(dada.right(), MargemMinimaMm), std::max(dada.bottom(), MargemMinimaMm));
  impressora.setPageMargins(margens, QPageLayout::Millimeter);

  QPainter pintor;
  if (!pintor.begin(&impressora)) {
    dialogos_.Erro(QCoreApplication::translate(
        "lista", "Não foi possível imprimir o traço: a impressora não aceitou o trabalho."));
    return;
  }
  QFont fonte = Memo1->font();
  fonte.setPointSize(12);
  pintor.setFont(fonte);
  // Taken from the painter, not built from the font, so the measures are in the printer's pixels;
  // screen metrics would be far too small at high resolution.
  const QFontMetrics medidas = pintor.fontMetrics();
  const int alturaPagina = pintor.viewport().height();
  // A line wider than the page prints its ends around the note of what it
  // leaves out, so that nothing is cut at the page's edge unsaid.
  const int porLinha =
      std::max(1, pintor.viewport().width() / std::max(1, medidas.horizontalAdvance(QLatin1Char('M'))));
  // drawText places text by its baseline, so the first line starts one ascent below the top edge.
  int y = medidas.ascent();
  for (int i = 0; i < Modelo->rowCount(); ++i) {
    const QString linha = Modelo->Ajustada(i, porLinha);
    // The break is made only when a line is waiting to be drawn, so no blank page follows the last
    // one. With ascent 80, descent 20, spacing 100 and a page of 1000, the tenth baseline is 980
    // and just fits; the eleventh, at 1080, starts a new page.
    if (y + medidas.descent() > alturaPagina) {
      if (!impressora.newPage()) {
        // Ends the painter before the message opens, so the print job is not held open while the
        // user reads it.
        pintor.end();
        dialogos_.Erro(QCoreApplication::translate(
            "lista", "Não foi possível imprimir o traço: a impressora não começou a página nova."));
        return;
      }
      y = medidas.ascent();
    }
    pintor.drawText(0, y, linha);
    y += medidas.lineSpacing();
  }
  // The end of the job can fail even after every line was drawn, so its result is reported too.
  if (!pintor.end())
    dialogos_.Erro(QCoreApplication::translate("lista", "Não foi possível terminar a impressão do traço."));
}

}  // namespace vren
