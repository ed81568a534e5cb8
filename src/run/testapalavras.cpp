#include "run/testapalavras.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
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
#include "run/graficopassos.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

namespace {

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

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString Inteiro(std::uint64_t n) {
  return (Idioma() == TIdioma::Ingles ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                      : QLocale(QLocale::Portuguese, QLocale::Brazil))
      .toString(qulonglong(n));
}

// Shortlex on bytes: the shorter first.
bool MenorShortlex(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

// "1 palavra", "2 palavras".
QString Conta(std::uint64_t n, const QString& singular, const QString& plural) {
  return Inteiro(n) + QLatin1Char(' ') + (n == 1 ? singular : plural);
}

// The bad lines of a list, one per line, the first MaxRuinsListadas of them.
constexpr std::size_t MaxRuinsListadas = 15;
QString ListaRuins(const TListaPalavras& lista) {
  QStringList linhas;
  for (std::size_t i = 0; i < lista.Ruins.size() && i < MaxRuinsListadas; ++i)
    linhas << Utf8(lista.Ruins[i].Erro);
  if (lista.Ruins.size() > MaxRuinsListadas)
    linhas << QCoreApplication::translate("testapalavras", "... e mais %1")
                  .arg(Conta(lista.Ruins.size() - MaxRuinsListadas,
                             QCoreApplication::translate("testapalavras", "linha com problema"),
                             QCoreApplication::translate("testapalavras", "linhas com problema")));
  return linhas.join(QLatin1Char('\n'));
}

}  // namespace

// ---------------------------------------------------------------------------
// The table

int TModeloTeste::rowCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(ordem_.size());
}

int TModeloTeste::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : NumColunas; }

const TLinhaTeste& TModeloTeste::Linha(int linha) const {
  return linhas_[ordem_[static_cast<std::size_t>(linha)]];
}

TModeloTeste::TConfere TModeloTeste::Confere(const TLinhaTeste& l) {
  if (l.Esperado.empty()) return TConfere::SemEsperado;
  return Codigo(l.Resultado) == l.Esperado ? TConfere::Sim : TConfere::Nao;
}

QVariant TModeloTeste::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  const TLinhaTeste& l = Linha(indice.row());
  const int c = indice.column();
  if (papel == Qt::DisplayRole) {
    switch (c) {
      case cPalavra:
        return l.Palavra.empty() ? QCoreApplication::translate("testapalavras", "(vazia)")
                                 : ParaTela(l.Palavra);
      case cResultado:
        return Utf8(Codigo(l.Resultado));
      case cPassos:
        return QVariant::fromValue(qulonglong(l.Passos));
      case cX:
        if (l.TamanhoX > l.X.size())
          return ParaTela(l.X) +
                 QCoreApplication::translate("testapalavras", "… (%1 símbolos)").arg(Inteiro(l.TamanhoX));
        return ParaTela(l.X);
      case cEsperado:
        return Utf8(l.Esperado);
      case cConfere:
        switch (Confere(l)) {
          case TConfere::Sim:
            return QCoreApplication::translate("testapalavras", "Sim");
          case TConfere::Nao:
            return QCoreApplication::translate("testapalavras", "NÃO");
          case TConfere::SemEsperado:
            return QString();
        }
    }
    return {};
  }
  if (papel == Qt::ToolTipRole) {
    if (c == cResultado) return Utf8(Mensagem(l.Resultado));
    if (c == cPalavra && l.Palavra.empty())
      return QCoreApplication::translate("testapalavras", "A palavra vazia");
    if (c == cPalavra || c == cX) return data(indice, Qt::DisplayRole);
    return {};
  }
  if (papel == Qt::FontRole && c == cPalavra && l.Palavra.empty()) {
    QFont f;
    f.setItalic(true);
    return f;
  }
  if (papel == Qt::TextAlignmentRole && c == cPassos) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (papel == Qt::BackgroundRole && c == cConfere) {
    switch (Confere(l)) {
      case TConfere::Sim:
        return QColor(220, 245, 220);
      case TConfere::Nao:
        return QColor(250, 215, 215);
      case TConfere::SemEsperado:
        break;
    }
  }
  return {};
}

QVariant TModeloTeste::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
    return QAbstractTableModel::headerData(secao, orientacao, papel);
  switch (secao) {
    case cPalavra:
      return QCoreApplication::translate("testapalavras", "Palavra");
    case cResultado:
      return QCoreApplication::translate("testapalavras", "Resultado");
    case cPassos:
      return QCoreApplication::translate("testapalavras", "Rótulos executados");
    case cX:
      return QCoreApplication::translate("testapalavras", "X final");
    case cEsperado:
      return comparacao_ ? QCoreApplication::translate("testapalavras", "Referência")
                         : QCoreApplication::translate("testapalavras", "Esperado");
    case cConfere:
      return QCoreApplication::translate("testapalavras", "Confere");
  }
  return {};
}

void TModeloTeste::sort(int coluna, Qt::SortOrder ordem) {
  colunaOrdem_ = coluna;
  sentido_ = ordem;
  Reordena();
}

void TModeloTeste::Reordena() {
  if (colunaOrdem_ < 0 && ordemNatural_) return;
  beginResetModel();
  ordemNatural_ = colunaOrdem_ < 0;
  for (std::size_t i = 0; i < ordem_.size(); ++i) ordem_[i] = static_cast<std::uint32_t>(i);
  if (colunaOrdem_ >= 0) {
    auto menor = [this](std::uint32_t ia, std::uint32_t ib) {
      const TLinhaTeste& a = linhas_[ia];
      const TLinhaTeste& b = linhas_[ib];
      switch (colunaOrdem_) {
        case cPalavra:
          return MenorShortlex(a.Palavra, b.Palavra);
        case cResultado:
          return Codigo(a.Resultado) < Codigo(b.Resultado);
        case cPassos:
          return a.Passos < b.Passos;
        case cX:
          return a.X < b.X;
        case cEsperado:
          return a.Esperado < b.Esperado;
        case cConfere:
          return static_cast<int>(Confere(a)) < static_cast<int>(Confere(b));
      }
      return false;
    };
    if (sentido_ == Qt::AscendingOrder) {
      std::stable_sort(ordem_.begin(), ordem_.end(), menor);
    } else {
      std::stable_sort(ordem_.begin(), ordem_.end(),
                       [&](std::uint32_t a, std::uint32_t b) { return menor(b, a); });
    }
  }
  endResetModel();
}

void TModeloTeste::Limpa(bool comparacao) {
  beginResetModel();
  linhas_.clear();
  ordem_.clear();
  ordemNatural_ = true;
  aprovadas_ = reprovadas_ = semEsperado_ = 0;
  comparacao_ = comparacao;
  endResetModel();
  emit headerDataChanged(Qt::Horizontal, cEsperado, cEsperado);
}

void TModeloTeste::Acrescenta(std::vector<TLinhaTeste>&& linhas) {
  if (linhas.empty()) return;
  const int primeira = rowCount();
  beginInsertRows({}, primeira, primeira + static_cast<int>(linhas.size()) - 1);
  for (TLinhaTeste& l : linhas) {
    switch (Confere(l)) {
      case TConfere::Sim:
        ++aprovadas_;
        break;
      case TConfere::Nao:
        ++reprovadas_;
        break;
      case TConfere::SemEsperado:
        ++semEsperado_;
        break;
    }
    ordem_.push_back(static_cast<std::uint32_t>(linhas_.size()));
    linhas_.push_back(std::move(l));
  }
  endInsertRows();
}

// ---------------------------------------------------------------------------
// The window

// What the worker thread and the window share: rows that arrived and are not
// yet in the table, the count of words done, and the flags.
struct TFormTestaPalavras::TCompartilhado {
  std::mutex Mutex;
  std::vector<TLinhaTeste> Chegadas;
  std::atomic<bool> Cancelar{false};
  std::atomic<bool> Terminou{false};
  std::atomic<std::uint64_t> Feitas{0};
  // The words in the batch, once the worker knows them.
  std::atomic<std::uint64_t> Total{0};
  // Set by the worker before Terminou: a comparison's outcome; why a list
  // could not run (and its line), or a note that it was empty.
  TComparacao Comparacao;
  bool Interrompido = false;
  QString Erro, Aviso;
  std::uint64_t LinhaErrada = 0;
};

TFormTestaPalavras::TFormTestaPalavras(const TPrograma& programa, TDonoX& x, TServicoDialogos& dialogos,
                                       QWidget* pai)
    : QWidget(pai, Qt::Window), programa_(programa), x_(x), dialogos_(dialogos) {
  MarcaComoJanela(*this);
  setWindowTitle(QCoreApplication::translate("testapalavras", "Testar Palavras"));
  setObjectName(QStringLiteral("FormTestaPalavras"));
  setAccessibleName(windowTitle());
  resize(960, 600);
  Threads = std::max(1u, ThreadsDoLote(0) - 1);

  auto botao = [this](const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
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
  Palavras->setAccessibleDescription(QCoreApplication::translate(
      "testapalavras",
      "Uma palavra por linha; depois de um TAB, o resultado esperado: ACEITA, REJEITADA, "
      "INDEFINICAO, LIMITE, "
      "LACO, SEM_SAIDA ou MEMORIA. A palavra vazia é uma linha que começa pelo TAB."));
  Palavras->setToolTip(Palavras->accessibleDescription());
  Palavras->setLineWrapMode(QPlainTextEdit::NoWrap);
  Palavras->setTabChangesFocus(false);
  Palavras->setTabStopDistance(Palavras->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 12);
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
  auto* rotuloComprimento =
      new QLabel(QCoreApplication::translate("testapalavras", "Comprimento &máximo:"), esquerda);
  Comprimento = new QSpinBox(esquerda);
  Comprimento->setObjectName(QStringLiteral("Comprimento"));
  Comprimento->setAccessibleName(QCoreApplication::translate("testapalavras", "Comprimento máximo"));
  Comprimento->setRange(0, 64);
  Comprimento->setValue(6);
  rotuloComprimento->setBuddy(Comprimento);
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
  Modelo = new TModeloTeste(this);
  Tabela = new QTableView(paginaTabela);
  Tabela->setObjectName(QStringLiteral("Tabela"));
  Tabela->setAccessibleName(QCoreApplication::translate("testapalavras", "Resultados"));
  Tabela->setModel(Modelo);
  Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
  Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabela->setAlternatingRowColors(true);
  Tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Tabela->verticalHeader()->setDefaultSectionSize(Tabela->fontMetrics().height() + 6);
  Tabela->verticalHeader()->hide();
  Tabela->horizontalHeader()->setStretchLastSection(true);
  // Wide enough for each title; a longer word or X shows whole in its tooltip.
  for (int coluna = 0; coluna < TModeloTeste::NumColunas; ++coluna) {
    const QString titulo = Modelo->headerData(coluna, Qt::Horizontal).toString();
    Tabela->horizontalHeader()->resizeSection(
        coluna, std::max(90, Tabela->fontMetrics().horizontalAdvance(titulo) + 28));
  }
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
  divisor->setStretchFactor(0, 0);
  divisor->setStretchFactor(1, 1);
  divisor->setSizes({300, 660});

  auto* rodape = new QHBoxLayout;
  Progresso = new QProgressBar(this);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  Progresso->setAccessibleName(QCoreApplication::translate("testapalavras", "Progresso"));
  Progresso->setRange(0, 1000);
  Progresso->setValue(0);
  Progresso->setFormat(QString());
  BotaoCancelar = botao("BotaoCancelar", QCoreApplication::translate("testapalavras", "Cancelar"));
  rodape->addWidget(Progresso, 1);
  rodape->addWidget(BotaoCancelar);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(divisor, 1);
  principal->addLayout(rodape);

  connect(BotaoTestar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoTestarClick);
  connect(BotaoGerar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoGerarClick);
  connect(BotaoComparar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoCompararClick);
  connect(BotaoCarregar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoCarregarClick);
  connect(BotaoSalvar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoSalvarClick);
  connect(BotaoCancelar, &QPushButton::clicked, this, &TFormTestaPalavras::BotaoCancelarClick);
  connect(Tabela, &QTableView::doubleClicked, this, &TFormTestaPalavras::TabelaDoubleClick);
  timer_.setInterval(16);
  connect(&timer_, &QTimer::timeout, this, &TFormTestaPalavras::Consome);
  Habilita();
  AtualizaResumo();
}

TFormTestaPalavras::~TFormTestaPalavras() {
  if (compartilhado_) compartilhado_->Cancelar = true;
  if (thread_.joinable()) thread_.join();
}

void TFormTestaPalavras::closeEvent(QCloseEvent* e) {
  // A batch nobody can see is not left running.
  if (Ocupado()) BotaoCancelarClick();
  e->accept();
}

void TFormTestaPalavras::Habilita() {
  const bool livre = !Ocupado();
  for (QPushButton* b : {BotaoTestar, BotaoGerar, BotaoComparar, BotaoCarregar, BotaoSalvar})
    b->setEnabled(livre);
  BotaoCancelar->setEnabled(!livre);
}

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

TOpcoesLote TFormTestaPalavras::Opcoes() {
  // The same bounds as vren-run's, the memory bound shared by the threads.
  TOpcoesLote o;
  o.Threads = Threads;
  o.Execucao = {10'000'000, true, std::max<std::uint64_t>(1, MemoriaPadrao() / Threads)};
  auto c = compartilhado_;
  o.Parar = [c] { return c->Cancelar.load(); };
  o.Progresso = [c](std::uint64_t feitas) { c->Feitas = feitas; };
  return o;
}

void TFormTestaPalavras::Inicia(TTipo tipo, std::uint64_t total,
                                std::function<void(TCompartilhado&)> trabalho) {
  tipo_ = tipo;
  total_ = total;
  cancelado_ = false;
  passos_.clear();
  Modelo->Limpa(tipo == TTipo::Comparacao);
  if (tipo != TTipo::Comparacao) Grafico->DefineTabela({});
  Progresso->setValue(0);
  Progresso->setFormat(QStringLiteral("%p%"));
  auto c = compartilhado_;
  c->Total = total;
  thread_ = std::thread([c, trabalho = std::move(trabalho)] {
    try {
      trabalho(*c);
    } catch (const std::bad_alloc&) {
      c->Erro = QCoreApplication::translate(
          "testapalavras", "Memória insuficiente: o teste parou; as palavras já testadas estão na tabela.");
    }
    c->Terminou = true;
  });
  Habilita();
  AtualizaResumo();
  timer_.start();
}

void TFormTestaPalavras::Consome() {
  if (!compartilhado_) return;

  TCompartilhado& c = *compartilhado_;
  // Read before taking the rows: once it is set, every row is in Chegadas.
  const bool terminou = c.Terminou.load();
  if (filaPos_ == fila_.size()) {
    fila_.clear();
    filaPos_ = 0;
    std::lock_guard<std::mutex> trava(c.Mutex);
    fila_.swap(c.Chegadas);
  }
  // Rows go into the table a share at a time for at most OrcamentoMs per
  // tick, so that the window keeps answering however fast the workers are.
  QElapsedTimer relogio;
  relogio.start();
  while (filaPos_ < fila_.size() && relogio.elapsed() < OrcamentoMs) {
    const std::size_t fim = std::min(fila_.size(), filaPos_ + LinhasPorVez);
    std::vector<TLinhaTeste> novas(
        std::make_move_iterator(fila_.begin() + static_cast<std::ptrdiff_t>(filaPos_)),
        std::make_move_iterator(fila_.begin() + static_cast<std::ptrdiff_t>(fim)));
    filaPos_ = fim;
    if (tipo_ != TTipo::Comparacao) {
      for (const TLinhaTeste& l : novas) {
        TRegistroPalavra r;
        r.Resultado = l.Resultado;
        r.Passos = l.Passos;
        AcumulaPassos(passos_, l.Palavra.size(), r);
      }
    }
    Modelo->Acrescenta(std::move(novas));
  }
  total_ = c.Total.load();
  const std::uint64_t feitas = std::min<std::uint64_t>(c.Feitas.load(), Modelo->rowCount());
  const std::uint64_t base = tipo_ == TTipo::Comparacao ? c.Feitas.load() : feitas;
  Progresso->setValue(total_ == 0 ? 1000
                                  : static_cast<int>(std::min<std::uint64_t>(1000, base * 1000 / total_)));
  bool vazia = filaPos_ == fila_.size();
  if (terminou && vazia) {
    std::lock_guard<std::mutex> trava(c.Mutex);
    vazia = c.Chegadas.empty();
  }
  if (terminou && vazia) {
    Finaliza();
  } else {
    AtualizaResumo();
  }
}

void TFormTestaPalavras::Finaliza() {
  timer_.stop();
  if (thread_.joinable()) thread_.join();
  fila_ = {};  // its room too
  filaPos_ = 0;
  TCompartilhado& c = *compartilhado_;
  total_ = c.Total.load();
  cancelado_ = c.Cancelar.load() || c.Interrompido;
  if (tipo_ != TTipo::Comparacao) Grafico->DefineTabela(passos_);
  Modelo->Reordena();
  Progresso->setValue(cancelado_ || !c.Erro.isEmpty() ? Progresso->value() : 1000);
  Habilita();
  AtualizaResumo();
  if (!c.Erro.isEmpty()) {
    dialogos_.Erro(c.Erro);
    if (c.LinhaErrada != 0) MostraLinhaErrada(c.LinhaErrada);
  } else if (!c.Aviso.isEmpty()) {
    dialogos_.Mensagem(c.Aviso);
  }
  emit LoteTerminado();
}

void TFormTestaPalavras::AtualizaResumo() {
  auto aprovadas = [](std::uint64_t sim, std::uint64_t nao) {
    return Conta(sim, QCoreApplication::translate("testapalavras", "aprovada"),
                 QCoreApplication::translate("testapalavras", "aprovadas")) +
           QStringLiteral(", ") +
           Conta(nao, QCoreApplication::translate("testapalavras", "reprovada"),
                 QCoreApplication::translate("testapalavras", "reprovadas"));
  };
  QString texto;
  if (tipo_ == TTipo::Comparacao && compartilhado_) {
    const TComparacao& c = compartilhado_->Comparacao;
    if (Ocupado()) {
      texto = QCoreApplication::translate("testapalavras", "Comparando com %1: %2 de %3...")
                  .arg(referencia_, Inteiro(compartilhado_->Feitas.load()),
                       Conta(total_, QCoreApplication::translate("testapalavras", "palavra"),
                             QCoreApplication::translate("testapalavras", "palavras")));
    } else {
      // The table lists the words that differ: the failed ones.
      const std::uint64_t iguais = c.Examinadas - c.Diferentes;
      texto = QCoreApplication::translate("testapalavras", "%1 até o comprimento %2 %3 com %4: %5")
                  .arg(Conta(c.Examinadas, QCoreApplication::translate("testapalavras", "palavra"),
                             QCoreApplication::translate("testapalavras", "palavras")))
                  .arg(comprimentoComparacao_)
                  .arg(c.Examinadas == 1 ? QCoreApplication::translate("testapalavras", "comparada")
                                         : QCoreApplication::translate("testapalavras", "comparadas"),
                       referencia_, aprovadas(iguais, c.Diferentes));
      if (c.Diferentes == 0) {
        texto += QCoreApplication::translate("testapalavras", ": os programas concordam");
      } else if (c.Diferentes > MaxDiferencasListadas) {
        texto += QCoreApplication::translate("testapalavras", " (na tabela, as %1 menores reprovadas)")
                     .arg(Inteiro(MaxDiferencasListadas));
      } else {
        texto += c.Diferentes == 1
                     ? QCoreApplication::translate("testapalavras", " (a reprovada está na tabela)")
                     : QCoreApplication::translate("testapalavras", " (as reprovadas estão na tabela)");
      }
      if (c.AmbosNoLimite != 0)
        texto += QCoreApplication::translate("testapalavras",
                                             "; em %1 as duas execuções atingiram o limite de passos")
                     .arg(Conta(c.AmbosNoLimite, QCoreApplication::translate("testapalavras", "palavra"),
                                QCoreApplication::translate("testapalavras", "palavras")));
    }
  } else {
    texto = aprovadas(Modelo->Aprovadas(), Modelo->Reprovadas());
    if (Modelo->SemEsperado() != 0)
      texto += QCoreApplication::translate("testapalavras", ", %1 sem resultado esperado")
                   .arg(Inteiro(Modelo->SemEsperado()));
    texto += QCoreApplication::translate("testapalavras", " (%1 de %2)")
                 .arg(Inteiro(static_cast<std::uint64_t>(Modelo->rowCount())),
                      Conta(total_, QCoreApplication::translate("testapalavras", "palavra"),
                            QCoreApplication::translate("testapalavras", "palavras")));
  }
  if (cancelado_ && !Ocupado()) texto += QCoreApplication::translate("testapalavras", " — cancelado");
  Resumo->setText(texto);
  Resumo->setAccessibleName(texto);
}

void TFormTestaPalavras::Entrega(TCompartilhado& c, std::vector<TRegistroPalavra>&& bloco,
                                 const std::function<void(std::size_t, TLinhaTeste&)>& completa) {
  std::vector<TLinhaTeste> linhas(bloco.size());
  for (std::size_t j = 0; j < bloco.size(); ++j) {
    TLinhaTeste& l = linhas[j];
    completa(j, l);
    l.Resultado = bloco[j].Resultado;
    l.Passos = bloco[j].Passos;
    l.TamanhoX = bloco[j].TamanhoX;
    l.X = std::move(bloco[j].X);
  }
  std::lock_guard<std::mutex> trava(c.Mutex);
  for (TLinhaTeste& l : linhas) c.Chegadas.push_back(std::move(l));
}

void TFormTestaPalavras::MostraLinhaErrada(std::uint64_t linha) {
  const QTextBlock bloco = Palavras->document()->findBlockByNumber(static_cast<int>(linha) - 1);
  if (!bloco.isValid()) return;
  QTextCursor cursor(bloco);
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
  // The words are read on the worker too: a long list costs the window
  // nothing but taking its text.
  auto texto = std::make_shared<QByteArray>(Palavras->toPlainText().toUtf8());
  compartilhado_ = std::make_shared<TCompartilhado>();
  const TOpcoesLote opcoes = Opcoes();
  std::shared_ptr<const TProgramaCompilado> programa(std::move(compilado));
  Inicia(TTipo::Lista, 0, [programa, texto, opcoes](TCompartilhado& c) {
    TListaPalavras lista =
        LeListaPalavras(std::string_view(texto->constData(), static_cast<std::size_t>(texto->size())));
    if (!lista.Ok()) {
      c.LinhaErrada = lista.Ruins.front().Linha;
      c.Erro = lista.Ruins.size() == 1
                   ? QCoreApplication::translate("testapalavras", "Palavras, ") + ListaRuins(lista)
                   : QCoreApplication::translate(
                         "testapalavras", "Palavras: %1 linhas com problema; corrija-as e teste de novo:\n")
                             .arg(Inteiro(lista.Ruins.size())) +
                         ListaRuins(lista);
      return;
    }
    if (lista.Palavras.empty()) {
      c.Aviso = QCoreApplication::translate(
          "testapalavras", "Não há palavras para testar: escreva uma por linha, ou carregue um arquivo.");
      return;
    }
    if (lista.Palavras.size() > MaxPalavras) {
      c.Erro = QCoreApplication::translate("testapalavras",
                                           "São %1 palavras; esta janela testa até %2 de uma vez.")
                   .arg(Inteiro(lista.Palavras.size()), Inteiro(MaxPalavras));
      return;
    }
    std::vector<std::string> palavras, esperados;
    palavras.reserve(lista.Palavras.size());
    esperados.reserve(lista.Palavras.size());
    for (TExpectativa& e : lista.Palavras) {
      palavras.push_back(*cp1252::DeUtf8(e.Palavra));  // LeListaPalavras checked it
      esperados.push_back(std::move(e.Codigo));
    }
    c.Total = palavras.size();
    const bool ok = ExecutaLote(*programa, TPalavrasLote{&palavras, nullptr}, opcoes,
                                [&](std::uint64_t inicio, std::vector<TRegistroPalavra>&& bloco) {
                                  Entrega(c, std::move(bloco), [&](std::size_t j, TLinhaTeste& l) {
                                    l.Palavra = palavras[inicio + j];
                                    l.Esperado = esperados[inicio + j];
                                  });
                                });
    c.Interrompido = !ok;
  });
}

void TFormTestaPalavras::BotaoGerarClick() {
  if (Ocupado()) return;
  std::string simbolos;
  if (!Alfabeto(programa_, QCoreApplication::translate("testapalavras", "Alfabeto de entrada"), simbolos))
    return;
  const unsigned maximo = static_cast<unsigned>(Comprimento->value());
  auto enumeracao = std::make_shared<TEnumeracao>(simbolos, maximo);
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
  compartilhado_ = std::make_shared<TCompartilhado>();
  const TOpcoesLote opcoes = Opcoes();
  std::shared_ptr<const TProgramaCompilado> programa(std::move(compilado));
  Inicia(TTipo::Geradas, enumeracao->Total(), [programa, enumeracao, opcoes](TCompartilhado& c) {
    const bool ok = ExecutaLote(*programa, TPalavrasLote{nullptr, enumeracao.get()}, opcoes,
                                [&](std::uint64_t inicio, std::vector<TRegistroPalavra>&& bloco) {
                                  TEnumeracao::TCursor cursor(*enumeracao, inicio);
                                  Entrega(c, std::move(bloco), [&](std::size_t j, TLinhaTeste& l) {
                                    if (j) cursor.Proxima();
                                    l.Palavra = cursor.Palavra();
                                  });
                                });
    c.Interrompido = !ok;
  });
}

void TFormTestaPalavras::BotaoCompararClick() {
  if (Ocupado()) return;
  const QString nome = dialogos_.AbreArquivo(QCoreApplication::translate("testapalavras", "Comparar com..."),
                                             FiltrosPrograma());
  if (nome.isEmpty()) return;
  const QString curto = QFileInfo(nome).fileName();
  TLeitura leitura = LeArquivoFluxograma(QFile::encodeName(nome).toStdString());
  if (!leitura.Ok()) {
    dialogos_.Erro(curto + QStringLiteral(": ") + Utf8(leitura.Erro));
    return;
  }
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
  auto compiladoRef = Compila(*referencia, curto);
  if (!compiladoRef) return;
  auto compilado = Compila(programa_, QCoreApplication::translate("testapalavras", "O programa"));
  if (!compilado) return;
  const unsigned maximo = static_cast<unsigned>(Comprimento->value());
  auto enumeracao = std::make_shared<TEnumeracao>(*simbolos, maximo);
  if (!enumeracao->Cabe()) {
    dialogos_.Erro(
        QCoreApplication::translate("testapalavras",
                                    "Há palavras demais até o comprimento %1; escolha um comprimento menor.")
            .arg(maximo));
    return;
  }
  referencia_ = curto;
  comprimentoComparacao_ = maximo;
  compartilhado_ = std::make_shared<TCompartilhado>();
  const TOpcoesLote opcoes = Opcoes();
  std::shared_ptr<const TProgramaCompilado> ref(std::move(compiladoRef));
  std::shared_ptr<const TProgramaCompilado> programa(std::move(compilado));
  // The reference's labels stay alive as long as its compiled form.
  Inicia(TTipo::Comparacao, enumeracao->Total(),
         [referencia, ref, programa, enumeracao, opcoes](TCompartilhado& c) {
           std::size_t listadas = 0;
           TComparacao r = Compara(*ref, *programa, *enumeracao, opcoes, true, [&](const TDiferenca& d) {
             if (listadas >= MaxDiferencasListadas) return;
             ++listadas;
             TLinhaTeste l;
             l.Palavra = d.Palavra;
             l.Resultado = d.Programa;
             l.Passos = d.PassosPrograma;
             l.TamanhoX = d.TamanhoXPrograma;
             l.X = d.XPrograma;
             l.Esperado = std::string(Codigo(d.Referencia));
             std::lock_guard<std::mutex> trava(c.Mutex);
             c.Chegadas.push_back(std::move(l));
           });
           c.Interrompido = r.Interrompida;
           c.Comparacao = std::move(r);
         });
}

void TFormTestaPalavras::BotaoCancelarClick() {
  if (!compartilhado_ || !Ocupado()) return;
  compartilhado_->Cancelar = true;
  BotaoCancelar->setEnabled(false);
}

void TFormTestaPalavras::TabelaDoubleClick(const QModelIndex& indice) {
  if (!indice.isValid()) return;
  if (XOcupado && XOcupado()) {
    dialogos_.Mensagem(
        QCoreApplication::translate("testapalavras", "Pare a computação antes de pôr outra palavra em X."));
    return;
  }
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
  const bool digitadas = !Palavras->document()->isEmpty();
  const QString desfazer =
      QCoreApplication::translate("testapalavras", " (Desfazer, Ctrl+Z, traz as digitadas de volta.)");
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
  forma_ = forma;
  QStringList linhas;
  for (const TExpectativa& e : lista.Palavras) {
    QString l = Utf8(e.Palavra);
    if (!e.Codigo.empty() || e.Palavra.empty()) l += QLatin1Char('\t') + Utf8(e.Codigo);
    linhas << l;
  }
  // Through the cursor, so that undo brings back what was typed.
  QTextCursor cursor(Palavras->document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(linhas.join(QLatin1Char('\n')));
}

void TFormTestaPalavras::BotaoSalvarClick() {
  if (Ocupado()) return;
  // With results in the table: each word with its expected result, or else
  // the one the program gave, as a grading file. Otherwise the words typed.
  QString texto;
  if (Modelo->rowCount() > 0) {
    QStringList linhas;
    for (int i = 0; i < Modelo->rowCount(); ++i) {
      const TLinhaTeste& l = Modelo->Linha(i);
      // In a comparison the expected column holds the reference's result.
      const std::string codigo = l.Esperado.empty() ? std::string(Codigo(l.Resultado)) : l.Esperado;
      linhas << ParaTela(l.Palavra) + QLatin1Char('\t') + Utf8(codigo);
    }
    texto = linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
  } else {
    texto = Palavras->toPlainText();
    if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n'))) texto += QLatin1Char('\n');
  }
  const QString nome = dialogos_.SalvaArquivo(
      QCoreApplication::translate("testapalavras", "Salvar Palavras..."), FiltrosPalavras(),
      QCoreApplication::translate("testapalavras", "palavras"), QStringLiteral("tsv"));
  if (nome.isEmpty()) return;
  // In the encoding and with the line ends of the file the words came from.
  std::string erroTexto;
  const QByteArray utf8 = texto.toUtf8();
  const std::optional<std::string> bytes = CodificaTexto(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), forma_, erroTexto);
  if (!bytes) {
    dialogos_.Erro(QFileInfo(nome).fileName() +
                   QCoreApplication::translate("testapalavras", ": nada foi salvo: ") + Utf8(erroTexto) +
                   QCoreApplication::translate("testapalavras",
                                               " (as palavras foram lidas de um arquivo em Windows-1252)"));
    return;
  }
  QSaveFile f(nome);
  const QByteArray dados = QByteArray::fromStdString(*bytes);
  if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit()) {
    const QString erro = f.errorString();
    f.cancelWriting();
    dialogos_.Erro(QFileInfo(nome).fileName() +
                   QCoreApplication::translate("testapalavras", ": não foi possível salvar: ") + erro);
  }
}

}  // namespace vren
