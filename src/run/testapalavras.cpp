// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/testapalavras.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "display/tela.h"
#include "engine/verificacao.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"
#include "model/programa.h"
#include "model/variavel_x.h"
#include "run/comprimento.h"
#include "run/graficopassos.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

namespace {

// Builds the window that tests words against a program and turns its buttons into batches run by
// controle_. Each batch command returns at once while a batch is running; otherwise it checks its
// input, compiles the program and hands the result to the controller, and a failed check ends in a
// dialog instead. From then on the controller's Iniciado, Andamento and Terminado signals refresh
// the progress bar, the summary, the plot and the buttons. Loading and saving share forma_, so
// that a list can go back in the form it was read in.
QStringList FiltrosPalavras() {
  return {QCoreApplication::translate("testapalavras", "Palavras e resultados (*.tsv *.txt)"),
          QCoreApplication::translate("testapalavras", "Todos os Arquivos (*)")};
}
QStringList FiltrosPrograma() {
  return {QCoreApplication::translate("testapalavras", "Fluxogramas VREN (*.vrn)"),
          QCoreApplication::translate("testapalavras", "Todos os Arquivos (*)")};
}

// The largest words file read.
constexpr qint64 MaiorArquivo = qint64{64} << 20;

}  // namespace

// ---------------------------------------------------------------------------
// The window

TFormTestaPalavras::TFormTestaPalavras(const TPrograma& programa, TDonoX& x, TServicoDialogos& dialogos,
                                       QWidget* pai)
    : QWidget(pai, Qt::Window), programa_(programa), x_(x), dialogos_(dialogos) {
  MarcaComoJanela(*this);
  setWindowTitle(QCoreApplication::translate("testapalavras", "Testar Palavras"));
  setObjectName(QStringLiteral("FormTestaPalavras"));
  setAccessibleName(windowTitle());
  resize(960, 600);
  // Starts from the controller's own setting; the batch commands copy it back before they start,
  // so a change made here counts from the next batch.
  Threads = controle_.Threads;

  auto botao = [this](const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    // The mnemonic mark is dropped from the accessible name: "&Testar" is announced as "Testar".
    b->setAccessibleName(QString(texto).remove(QLatin1Char('&')));
    return b;
  };

  // Left: the words and the commands.
  auto* esquerda = new QWidget(this);
  auto* colEsq = new QVBoxLayout(esquerda);
  colEsq->setContentsMargins(0, 0, 0, 0);
  auto* rotuloPalavras =
      new QLabel(QCoreApplication::translate(
                     "testapalavras", "&Palavras, uma por linha (TAB e o resultado esperado, se quiser):"),
                 esquerda);
  rotuloPalavras->setWordWrap(true);
  Palavras = new QPlainTextEdit(esquerda);
  Palavras->setObjectName(QStringLiteral("Palavras"));
  Palavras->setAccessibleName(QCoreApplication::translate("testapalavras", "Palavras"));
  Palavras->setAccessibleDescription(
      QCoreApplication::translate("testapalavras",
                                  "Uma palavra por linha; depois de um TAB, o resultado esperado: %1. A "
                                  "palavra vazia é uma linha que começa pelo TAB.")
          .arg(QString::fromStdString(ListaDeCodigos())) +
      QLatin1Char(' ') + QCoreApplication::translate("testapalavras", "Ctrl+Tab passa ao controle seguinte."));
  Palavras->setToolTip(Palavras->accessibleDescription());
  Palavras->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab has to type a character here, because it separates a word from its expected result. The
  // event filter installed below gives Ctrl+Tab the job of leaving the field.
  Palavras->setTabChangesFocus(false);
  Palavras->installEventFilter(this);
  // A stop every twelve spaces lines up the expected results that follow short words.
  Palavras->setTabStopDistance(Palavras->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 12);
  // The buddy makes the label's mnemonic move the focus to the words.
  rotuloPalavras->setBuddy(Palavras);
  colEsq->addWidget(rotuloPalavras);
  colEsq->addWidget(Palavras, 1);

  auto* arquivo = new QHBoxLayout;
  BotaoCarregar = botao("BotaoCarregar", QCoreApplication::translate("testapalavras", "Carregar..."));
  BotaoSalvar = botao("BotaoSalvar", QCoreApplication::translate("testapalavras", "Salvar..."));
  arquivo->addWidget(BotaoCarregar);
  arquivo->addWidget(BotaoSalvar);
  colEsq->addLayout(arquivo);
  BotaoTestar = botao("BotaoTestar", QCoreApplication::translate("testapalavras", "&Testar"));
  BotaoTestar->setDefault(true);
  colEsq->addWidget(BotaoTestar);

  auto* gera = new QGridLayout;
  const TCampoComprimento campo =
      CriaCampoComprimento(esquerda, QCoreApplication::translate("testapalavras", "Comprimento &máximo:"), 6);
  QLabel* rotuloComprimento = campo.Rotulo;
  // One limit serves both BotaoGerarClick and BotaoCompararClick.
  Comprimento = campo.Caixa;
  gera->addWidget(rotuloComprimento, 0, 0);
  gera->addWidget(Comprimento, 0, 1);
  BotaoGerar = botao("BotaoGerar", QCoreApplication::translate("testapalavras", "&Gerar e Testar"));
  BotaoGerar->setToolTip(QCoreApplication::translate(
      "testapalavras", "Testa todas as palavras sobre o alfabeto de entrada até o comprimento máximo"));
  gera->addWidget(BotaoGerar, 1, 0, 1, 2);
  BotaoComparar = botao("BotaoComparar", QCoreApplication::translate("testapalavras", "&Comparar com..."));
  BotaoComparar->setToolTip(QCoreApplication::translate(
      "testapalavras",
      "Compara o programa com um fluxograma de referência em todas as palavras do alfabeto da "
      "referência até o "
      "comprimento máximo e lista as menores palavras em que diferem"));
  gera->addWidget(BotaoComparar, 2, 0, 1, 2);
  colEsq->addLayout(gera);

  // Right: the results and the plot.
  Abas = new QTabWidget(this);
  Abas->setObjectName(QStringLiteral("Abas"));
  auto* paginaTabela = new QWidget(Abas);
  auto* colTabela = new QVBoxLayout(paginaTabela);
  Modelo = controle_.Modelo;
  Tabela = new QTableView(paginaTabela);
  Tabela->setObjectName(QStringLiteral("Tabela"));
  Tabela->setAccessibleName(QCoreApplication::translate("testapalavras", "Resultados"));
  Tabela->setModel(Modelo);
  Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
  Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the next control, not to the next cell.
  Tabela->setTabKeyNavigation(false);
  Tabela->setAlternatingRowColors(true);
  Tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Tabela->verticalHeader()->setDefaultSectionSize(Tabela->fontMetrics().height() + 6);
  Tabela->verticalHeader()->hide();
  Tabela->horizontalHeader()->setStretchLastSection(true);
  // Wide enough for each title; a longer word or X shows whole in its tooltip.
  for (int coluna = 0; coluna < TModeloTeste::NumColunas; ++coluna) {
    const QString titulo = Modelo->headerData(coluna, Qt::Horizontal).toString();
    // A title 100 pixels wide gives a column of 128; one of 40 would give 68 and is raised to 90.
    Tabela->horizontalHeader()->resizeSection(
        coluna, std::max(90, Tabela->fontMetrics().horizontalAdvance(titulo) + 28));
  }
  // This has to come before setSortingEnabled, which sorts at once by the column the header
  // indicates. With -1 that first sort asks for the batch's order.
  Tabela->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  Tabela->setSortingEnabled(true);
  Tabela->setToolTip(
      QCoreApplication::translate("testapalavras", "Clique duas vezes numa linha para pôr a palavra em X"));
  Resumo = new QLabel(paginaTabela);
  Resumo->setObjectName(QStringLiteral("Resumo"));
  Resumo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Resumo->setWordWrap(true);
  auto* dica = new QLabel(
      QCoreApplication::translate(
          "testapalavras", "Clique duas vezes numa linha para pôr a palavra em X e seguir passo a passo."),
      paginaTabela);
  // Disabled just to look dimmed; the hint takes no input.
  dica->setEnabled(false);
  colTabela->addWidget(Tabela, 1);
  colTabela->addWidget(Resumo);
  colTabela->addWidget(dica);
  Abas->addTab(paginaTabela, QCoreApplication::translate("testapalavras", "Resultados"));
  Grafico = new TGraficoPassos(Abas);
  Abas->addTab(Grafico, QCoreApplication::translate("testapalavras", "Passos por Comprimento"));

  auto* divisor = new QSplitter(Qt::Horizontal, this);
  divisor->addWidget(esquerda);
  divisor->addWidget(Abas);
  // Extra width goes to the tabs; the words keep theirs when the window grows.
  divisor->setStretchFactor(0, 0);
  divisor->setStretchFactor(1, 1);
  divisor->setSizes({300, 660});

  auto* rodape = new QHBoxLayout;
  Progresso = new QProgressBar(this);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  Progresso->setAccessibleName(QCoreApplication::translate("testapalavras", "Progresso"));
  // The controller's Progresso() is used as the bar's value with no conversion, so it has to be on
  // this scale of 0 to 1000.
  Progresso->setRange(0, 1000);
  Progresso->setValue(0);
  // An empty format hides the percentage until Iniciado sets one for the first batch.
  Progresso->setFormat(QString());
  BotaoCancelar = botao("BotaoCancelar", QCoreApplication::translate("testapalavras", "Cancelar"));
  rodape->addWidget(Progresso, 1);
  rodape->addWidget(BotaoCancelar);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(divisor, 1);
  principal->addLayout(rodape);

  // Outside a QDialog, buttons are not auto-default by themselves. With it set, Enter presses the
  // button that has the focus; otherwise the key would reach keyPressEvent, which presses Testar
  // instead.
  for (QPushButton* b : {BotaoCarregar, BotaoSalvar, BotaoTestar, BotaoGerar, BotaoComparar, BotaoCancelar})
    b->setAutoDefault(true);

  connect(BotaoTestar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoTestarClick);
  connect(BotaoGerar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoGerarClick);
  connect(BotaoComparar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoCompararClick);
  connect(BotaoCarregar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoCarregarClick);
  connect(BotaoSalvar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoSalvarClick);
  connect(BotaoCancelar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoCancelarClick);
  connect(Tabela, &QTableView::doubleClicked, this, &TFormTestaPalavras::TabelaDoubleClick);
  connect(&controle_, &TControleLote::Iniciado, this, &TFormTestaPalavras::Iniciado);
  connect(&controle_, &TControleLote::Andamento, this, &TFormTestaPalavras::Andamento);
  connect(&controle_, &TControleLote::Terminado, this, &TFormTestaPalavras::Terminado);
  // No batch is running yet, so this leaves the commands enabled and Cancelar disabled.
  Habilita();
  AtualizaResumo();
}

TFormTestaPalavras::~TFormTestaPalavras() = default;

void TFormTestaPalavras::closeEvent(QCloseEvent* e) {
  // A batch nobody can see is not left running.
  if (Ocupado()) BotaoCancelarClick();
  e->accept();
}

void TFormTestaPalavras::keyPressEvent(QKeyEvent* e) {
  // Enter on the numeric keypad carries this modifier and should count as a plain Enter.
  const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
  if (m == Qt::NoModifier && e->key() == Qt::Key_Escape) {
    // During a batch Esc does nothing, so a stray key neither closes the window nor cancels the
    // work.
    if (!Ocupado()) close();
  } else if (m == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    QWidget* foco = focusWidget();
    // Enter starts the test from elsewhere in the window, but not from the table or the words,
    // where it belongs to the control itself. While a batch runs the button is disabled and the
    // key has no effect.
    if (foco != Tabela && foco != Palavras && BotaoTestar->isEnabled()) BotaoTestar->click();
  } else {
    QWidget::keyPressEvent(e);
  }
}

bool TFormTestaPalavras::eventFilter(QObject* o, QEvent* e) {
  if (o == Palavras && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Shift+Tab usually arrives as Key_Backtab rather than as Tab with Shift, so both forms are
    // accepted and both move backwards.
    if ((k->modifiers() & Qt::ControlModifier) && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) {
      const bool volta = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
      focusNextPrevChild(!volta);
      // Returning true keeps the key from the editor, which would otherwise handle it as well.
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

// Either the five commands are enabled or Cancelar is, never both. It has to be called again
// whenever Ocupado() changes, as Iniciado and Terminado do.
void TFormTestaPalavras::Habilita() {
  const bool livre = !Ocupado();
  for (QPushButton* b : {BotaoTestar, BotaoGerar, BotaoComparar, BotaoCarregar, BotaoSalvar})
    b->setEnabled(livre);
  BotaoCancelar->setEnabled(!livre);
}

// Returns null when verification fails, after showing the lines it reported, so a caller just
// returns without a message of its own. `nome` opens the sentence: "O programa não passou na
// verificação...".
std::unique_ptr<TProgramaCompilado> TFormTestaPalavras::Compila(const TPrograma& programa,
                                                                const QString& nome) {
  const TVerificacao v = Verifica(programa);
  if (!v.Ok) {
    QStringList linhas;
    for (const std::string& l : v.Linhas) linhas << Utf8(l);
    dialogos_.Erro(nome +
                   QCoreApplication::translate(
                       "testapalavras", " não passou na verificação; corrija-o antes de testar palavras:\n") +
                   linhas.join(QLatin1Char('\n')));
    return nullptr;
  }
  return std::make_unique<TProgramaCompilado>(programa);
}

// `simbolos` is written only on success. On failure the error has already been shown under `nome`,
// and the caller just returns.
bool TFormTestaPalavras::Alfabeto(const TPrograma& programa, const QString& nome, std::string& simbolos) {
  std::string erro;
  int coluna = 0;
  const auto s = AlfabetoEntrada(programa, erro, coluna);
  if (!s) {
    dialogos_.Erro(nome + QStringLiteral(": ") + Utf8(erro));
    return false;
  }
  simbolos = *s;
  return true;
}

void TFormTestaPalavras::Iniciado() {
  // The plot is emptied when a test starts and filled when it ends. A comparison does neither, so
  // the plot of the last test stays.
  if (controle_.Tipo() != TTipoLote::Comparacao) Grafico->DefineTabela({});
  Progresso->setValue(0);
  Progresso->setFormat(QStringLiteral("%p%"));
  Habilita();
  AtualizaResumo();
}

void TFormTestaPalavras::Andamento() {
  Progresso->setValue(controle_.Progresso());
  AtualizaResumo();
}

void TFormTestaPalavras::Terminado() {
  if (controle_.Tipo() != TTipoLote::Comparacao) Grafico->DefineTabela(controle_.Passos());
  Progresso->setValue(controle_.Progresso());
  // Buttons and summary are brought up to date before a message appears, so the window behind it
  // already shows the finished batch.
  Habilita();
  AtualizaResumo();
  // An error takes precedence over a notice, so at most one of the two dialogs is shown.
  if (!controle_.Erro().isEmpty()) {
    dialogos_.Erro(controle_.Erro());
    // Zero means that the error belongs to no line of the words.
    if (controle_.LinhaErrada() != 0) MostraLinhaErrada(controle_.LinhaErrada());
  } else if (!controle_.Aviso().isEmpty()) {
    dialogos_.Mensagem(controle_.Aviso());
  }
  // Emitted last, after the dialogs, when the window has finished reacting to the end of the
  // batch.
  emit LoteTerminado();
}

void TFormTestaPalavras::AtualizaResumo() {
  const QString texto = controle_.Resumo();
  Resumo->setText(texto);
  // The accessible name follows the text, so that a screen reader gets the current summary.
  Resumo->setAccessibleName(texto);
}

void TFormTestaPalavras::MostraLinhaErrada(std::uint64_t linha) {
  const QTextBlock bloco = Palavras->document()->findBlockByNumber(static_cast<int>(linha) - 1);
  if (!bloco.isValid()) return;
  QTextCursor cursor(bloco);
  // Moving to the end with the anchor kept selects the whole line, which makes it stand out in the
  // editor.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Palavras->setTextCursor(cursor);
  Palavras->setFocus();
}

// ---------------------------------------------------------------------------
// The commands

void TFormTestaPalavras::BotaoTestarClick() {
  if (Ocupado()) return;
  auto compilado = Compila(programa_, QCoreApplication::translate("testapalavras", "O programa"));
  if (!compilado) return;
  controle_.Threads = Threads;
  // The words go over as typed, not parsed here. A line the controller reports as wrong comes back
  // through Terminado, which selects it in the editor.
  controle_.TestaLista(std::move(compilado), Palavras->toPlainText().toUtf8());
}

void TFormTestaPalavras::BotaoGerarClick() {
  if (Ocupado()) return;
  std::string simbolos;
  if (!Alfabeto(programa_, QCoreApplication::translate("testapalavras", "Alfabeto de entrada"), simbolos))
    return;
  const unsigned maximo = static_cast<unsigned>(Comprimento->value());
  auto enumeracao = std::make_shared<TEnumeracao>(simbolos, maximo);
  // The size is checked before anything is compiled, because it grows fast: over 2 symbols there
  // are 64 words of length 6 and 1,048,576 of length 20. Cabe() is asked first, and Total() is
  // compared with the window's limit only when the enumeration fits.
  if (!enumeracao->Cabe() || enumeracao->Total() > MaxPalavras) {
    dialogos_.Erro(QCoreApplication::translate(
                       "testapalavras",
                       "Há palavras demais até o comprimento %1 sobre %2 símbolos (esta janela testa até %3 "
                       "de uma vez); escolha um comprimento menor, ou use vren-run --steps-by-length.")
                       .arg(maximo)
                       .arg(simbolos.size())
                       .arg(Inteiro(MaxPalavras)));
    return;
  }
  auto compilado = Compila(programa_, QCoreApplication::translate("testapalavras", "O programa"));
  if (!compilado) return;
  controle_.Threads = Threads;
  controle_.TestaGeradas(std::move(compilado), std::move(enumeracao));
}

void TFormTestaPalavras::BotaoCompararClick() {
  if (Ocupado()) return;
  const QString nome = dialogos_.AbreArquivo(QCoreApplication::translate("testapalavras", "Comparar com..."),
                                             FiltrosPrograma());
  if (nome.isEmpty()) return;
  const QString curto = QFileInfo(nome).fileName();
  // The path is converted to the encoding the file system uses, since the reader takes plain bytes
  // and not a QString.
  TLeitura leitura = LeArquivoFluxograma(QFile::encodeName(nome).toStdString());
  if (!leitura.Ok()) {
    dialogos_.Erro(curto + QStringLiteral(": ") + Utf8(leitura.Erro));
    return;
  }
  // Shared ownership lets the reference outlive this click: it is handed to the controller
  // together with its compiled form.
  auto referencia = std::make_shared<TPrograma>(std::move(*leitura.Programa));
  std::string erro;
  int coluna = 0;
  const auto simbolos = AlfabetoEntrada(*referencia, erro, coluna);
  if (!simbolos) {
    // The alphabet entries follow the name, the canvas size and their count.
    dialogos_.Erro(curto + QCoreApplication::translate("testapalavras", ": Linha %1: ").arg(coluna + 4) +
                   Utf8(erro));
    return;
  }
  // The reference is checked first and under its file name, so the user can tell which of the two
  // programs failed.
  auto compiladoRef = Compila(*referencia, curto);
  if (!compiladoRef) return;
  auto compilado = Compila(programa_, QCoreApplication::translate("testapalavras", "O programa"));
  if (!compilado) return;
  const unsigned maximo = static_cast<unsigned>(Comprimento->value());
  auto enumeracao = std::make_shared<TEnumeracao>(*simbolos, maximo);
  // Unlike BotaoGerarClick, this does not apply MaxPalavras; the enumeration's own limit is the
  // one that counts.
  if (!enumeracao->Cabe()) {
    dialogos_.Erro(
        QCoreApplication::translate("testapalavras",
                                    "Há palavras demais até o comprimento %1; escolha um comprimento menor.")
            .arg(maximo));
    return;
  }
  controle_.Threads = Threads;
  controle_.Compara(std::move(referencia), std::move(compiladoRef), std::move(compilado),
                    std::move(enumeracao), curto);
}

void TFormTestaPalavras::BotaoCancelarClick() {
  if (!Ocupado()) return;
  controle_.Cancela();
  // Disabled at once, so that a second click cannot repeat the request while the batch winds down.
  // Terminado sets the buttons again through Habilita.
  BotaoCancelar->setEnabled(false);
}

void TFormTestaPalavras::TabelaDoubleClick(const QModelIndex& indice) {
  if (!indice.isValid()) return;
  // XOcupado is an optional callback; when none is set, X is taken to be free. While a computation
  // is using X, the word is not replaced.
  if (XOcupado && XOcupado()) {
    dialogos_.Mensagem(
        QCoreApplication::translate("testapalavras", "Pare a computação antes de pôr outra palavra em X."));
    return;
  }
  // The word is looked up by view row, so the right one is taken when the table is sorted. It
  // comes from the row itself and not from the cell's text, which for an empty word reads
  // "(vazia)".
  x_.DefinePalavra(Modelo->Linha(indice.row()).Palavra);
  emit XAlterado();
}

void TFormTestaPalavras::BotaoCarregarClick() {
  if (Ocupado()) return;
  const QString nome = dialogos_.AbreArquivo(
      QCoreApplication::translate("testapalavras", "Carregar Palavras..."), FiltrosPalavras());
  if (nome.isEmpty()) return;
  const QString curto = QFileInfo(nome).fileName();
  QFile f(nome);
  if (!f.open(QIODevice::ReadOnly)) {
    dialogos_.Erro(curto +
                   QCoreApplication::translate("testapalavras", ": não foi possível abrir o arquivo: ") +
                   f.errorString());
    return;
  }
  // Checked before reading, so that an oversized file is not brought into memory. A file of
  // exactly 64 MiB (67,108,864 bytes) is still accepted.
  if (f.size() > MaiorArquivo) {
    dialogos_.Erro(curto + QCoreApplication::translate("testapalavras", ": o arquivo passa de 64 MiB"));
    return;
  }
  const QByteArray dados = f.readAll();
  // UTF-8, or Windows-1252 as the programs are; saving writes it back so.
  TFormaTexto forma;
  const std::string texto =
      DecodificaTexto(std::string_view(dados.constData(), static_cast<std::size_t>(dados.size())), forma);
  // The whole file is read before the words typed are replaced.
  const TListaPalavras lista = LeListaPalavras(texto);
  // With an empty editor and no bad lines there is nothing to lose, and the list is loaded without
  // a question.
  const bool digitadas = !Palavras->document()->isEmpty();
  const QString desfazer =
      QCoreApplication::translate("testapalavras", " (Desfazer, Ctrl+Z, traz as digitadas de volta.)");
  // Bad lines do not rule out the rest: the user sees them and may load the good ones, and is
  // asked even when nothing was typed. If no good line remains, the error is final and the editor
  // keeps its text.
  if (!lista.Ok()) {
    const QString ruins =
        curto + QStringLiteral(": ") +
        Conta(lista.Ruins.size(), QCoreApplication::translate("testapalavras", "linha com problema"),
              QCoreApplication::translate("testapalavras", "linhas com problema")) +
        QStringLiteral(":\n") + ListaRuins(lista);
    if (lista.Palavras.empty()) {
      dialogos_.Erro(ruins + QCoreApplication::translate("testapalavras",
                                                         "\n\nNenhuma linha do arquivo pôde ser carregada."));
      return;
    }
    // The arg call applies to the translated sentence alone, so a "%1" inside the file name or a
    // bad line is left as it is.
    const QString pergunta =
        ruins +
        QCoreApplication::translate(
            "testapalavras",
            "\n\nCarregar %1 das outras linhas%2, sem as linhas com problema? O arquivo não "
            "muda.")
            .arg(Conta(lista.Palavras.size(), QCoreApplication::translate("testapalavras", "palavra"),
                       QCoreApplication::translate("testapalavras", "palavras")),
                 digitadas ? QCoreApplication::translate("testapalavras", " no lugar das digitadas")
                           : QString()) +
        (digitadas ? desfazer : QString());
    if (!dialogos_.ConfirmaOkCancela(pergunta)) return;
  } else if (digitadas &&
             !dialogos_.ConfirmaOkCancela(
                 QCoreApplication::translate("testapalavras", "Substituir as palavras digitadas pelas de %1?")
                     .arg(curto) +
                 desfazer)) {
    return;
  }
  // Adopted only now that the load goes ahead. After an error or a refusal, saving goes on using
  // the form that belongs to the words still in the editor.
  forma_ = forma;
  QStringList linhas;
  for (const TExpectativa& e : lista.Palavras) {
    QString l = Utf8(e.Palavra);
    // An empty word keeps its TAB even without an expected result, since a blank line would not
    // stand for it. The word "ab" with no result gives just "ab"; the empty word gives a lone TAB.
    if (!e.Codigo.empty() || e.Palavra.empty()) l += QLatin1Char('\t') + Utf8(e.Codigo);
    linhas << l;
  }
  // Through the cursor, so that undo brings back what was typed.
  QTextCursor cursor(Palavras->document());
  cursor.select(QTextCursor::Document);
  // Inserting over the selection replaces the whole text as a single undo step.
  cursor.insertText(linhas.join(QLatin1Char('\n')));
}

void TFormTestaPalavras::BotaoSalvarClick() {
  if (Ocupado()) return;
  // With results in the table: each word with its expected result, or else
  // the one the program gave, as a grading file. Otherwise the words typed.
  QString texto;
  // Results win over the editor: once the table has rows, they are what is saved, even if the
  // typed words have changed since.
  if (Modelo->rowCount() > 0) {
    QStringList linhas;
    for (int i = 0; i < Modelo->rowCount(); ++i) {
      // Goes by view row, so the file follows the order on screen, including a sort by column.
      const TLinhaTeste& l = Modelo->Linha(i);
      // In a comparison the expected column holds the reference's result.
      const std::string codigo = l.Esperado.empty() ? std::string(Codigo(l.Resultado)) : l.Esperado;
      linhas << ParaTela(l.Palavra) + QLatin1Char('\t') + Utf8(codigo);
    }
    texto = linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
  } else {
    texto = Palavras->toPlainText();
    // Ends the last line, as the table's branch does; an empty text stays empty.
    if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n'))) texto += QLatin1Char('\n');
  }
  const QString nome = dialogos_.SalvaArquivo(
      QCoreApplication::translate("testapalavras", "Salvar Palavras..."), FiltrosPalavras(),
      QCoreApplication::translate("testapalavras", "palavras"), QStringLiteral("tsv"));
  if (nome.isEmpty()) return;
  // In the encoding and with the line ends of the file the words came from.
  std::string erroTexto;
  // Kept in a variable because the string_view below points into its buffer and would dangle after
  // a temporary.
  const QByteArray utf8 = texto.toUtf8();
  // Encoding comes before the file is opened, so text that cannot be represented leaves an
  // existing file as it was.
  const std::optional<std::string> bytes = CodificaTexto(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), forma_, erroTexto);
  if (!bytes) {
    dialogos_.Erro(QFileInfo(nome).fileName() +
                   QCoreApplication::translate("testapalavras", ": nada foi salvo: ") + Utf8(erroTexto) +
                   QCoreApplication::translate("testapalavras",
                                               " (as palavras foram lidas de um arquivo em Windows-1252)"));
    return;
  }
  // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed save
  // does not leave a half-written list.
  QSaveFile f(nome);
  const QByteArray dados = QByteArray::fromStdString(*bytes);
  // The steps run in order and stop at the first failure. A short write counts as one, and
  // commit() is reached only when all the bytes were accepted.
  if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit()) {
    // Read before cancelWriting, so that the message is that of the step that failed.
    const QString erro = f.errorString();
    f.cancelWriting();
    dialogos_.Erro(QFileInfo(nome).fileName() +
                   QCoreApplication::translate("testapalavras", ": não foi possível salvar: ") + erro);
  }
}

}  // namespace vren
