// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/formexercicio.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/verificacao.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"
#include "model/programa.h"
#include "model/variavel_x.h"
#include "editor/documento.h"
#include "run/comprimento.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

namespace {

QStringList FiltrosPrograma() {
  return {QCoreApplication::translate("formexercicio", "Fluxogramas VREN (*.vrn)"),
          QCoreApplication::translate("formexercicio", "Todos os Arquivos (*)")};
}

// The length goes along with the pointer because a string_view need not end in a zero byte.
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Numbers follow the language chosen in the program, not the system's: 1234567 reads 1,234,567 in
// English and 1.234.567 in Portuguese.
QLocale Local() {
  return (Idioma() == TIdioma::Ingles ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                      : QLocale(QLocale::Portuguese, QLocale::Brazil));
}
QString Inteiro(std::uint64_t n) { return Local().toString(qulonglong(n)); }

// Marks and criteria are worded by the session, so the chart and the panel's texts use the same
// wording for them.
QString Nota(double nota) { return Utf8(sessao::TSessaoExercicio::Nota(nota)); }
QString NomeCriterioTela(TCriterio c) { return Utf8(sessao::TSessaoExercicio::NomeCriterio(c)); }

// Named here so that the catalogue keeps their translations.
[[maybe_unused]] constexpr const char* TextosEmbutidos[] = {
    QT_TRANSLATE_NOOP("embutidos", "Número par de letras a"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras com um número par de letras a (zero é par) e rejeite as demais."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: a palavra vazia, aa, baab e abab são aceitas; a, ab e baaab são rejeitadas."),
    QT_TRANSLATE_NOOP("embutidos", "Palavras que terminam em ab"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras cujos dois últimos símbolos são \"ab\"."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: ab, aab e bab são aceitas; a palavra vazia, b, aba e abb são rejeitadas."),
    QT_TRANSLATE_NOOP("embutidos", "Comprimento múltiplo de 3"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras cujo comprimento é múltiplo de 3 (a palavra vazia tem comprimento 0)."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: a palavra vazia, aba e ababab são aceitas; a, ab e abab são rejeitadas."),
    QT_TRANSLATE_NOOP("embutidos", "Sem dois a seguidos"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras em que não aparecem duas letras a seguidas."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: a palavra vazia, a, bab e abab são aceitas; aa e baab são rejeitadas."),
    QT_TRANSLATE_NOOP("embutidos", "A linguagem aⁿbⁿ"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras formadas por n letras a seguidas de n letras b, para n ≥ 0."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: a palavra vazia, ab, aabb e aaabbb são aceitas; aab, abb, ba e abab são rejeitadas."),
    QT_TRANSLATE_NOOP("embutidos", "Dica: X é uma fila. Ponha um marcador (#) no fim de X e, a cada volta, tire o primeiro a e o primeiro b, copiando o resto para o fim."),
    QT_TRANSLATE_NOOP("embutidos", "Tantos a quanto b"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras com o mesmo número de letras a e de letras b, em qualquer ordem."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: a palavra vazia, ab, ba, abba e baab são aceitas; aab e bbba são rejeitadas."),
    QT_TRANSLATE_NOOP("embutidos", "Palíndromos"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que aceite exatamente os palíndromos: as palavras que se leem igualmente da esquerda para a direita e da direita para a esquerda."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: a palavra vazia, a, aa, aba, abba e babab são aceitas; ab, aab e abab são rejeitadas."),
    QT_TRANSLATE_NOOP("embutidos", "Dica: para saber qual é o último símbolo de X, copie X para o fim guardando sempre o símbolo lido por último sem escrevê-lo ainda."),
    QT_TRANSLATE_NOOP("embutidos", "A linguagem aⁿbⁿcⁿ"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b, c} que aceite exatamente as palavras formadas por n letras a, seguidas de n letras b, seguidas de n letras c, para n ≥ 0."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: a palavra vazia, abc, aabbcc e aaabbbccc são aceitas; aabc, abbc, acb e abcabc são rejeitadas."),
    QT_TRANSLATE_NOOP("embutidos", "Dobrar cada símbolo"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que, para toda palavra w, termine em Aceita com cada símbolo de w escrito duas vezes em X, na mesma ordem."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: a vira aa; ab vira aabb; bba vira bbbbaa; a palavra vazia fica vazia."),
    QT_TRANSLATE_NOOP("embutidos", "Confere-se o resultado e o conteúdo final de X."),
    QT_TRANSLATE_NOOP("embutidos", "Apagar os b"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que, para toda palavra w, termine em Aceita com X igual a w sem as letras b."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: ab vira a; babba vira aa; b vira a palavra vazia."),
    QT_TRANSLATE_NOOP("embutidos", "Somar 1 a um número binário"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {0, 1} que leia em X um número em binário (o dígito mais significativo à esquerda; a palavra vazia vale 0) e termine em Aceita com X igual ao número mais 1, em binário, com o mesmo número de dígitos, ou com um dígito a mais quando for preciso."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: a palavra vazia vira 1; 0 vira 1; 1 vira 10; 011 vira 100; 1011 vira 1100; 111 vira 1000."),
    QT_TRANSLATE_NOOP("embutidos", "Inverter a palavra"),
    QT_TRANSLATE_NOOP("embutidos", "Escreva um programa sobre o alfabeto {a, b} que, para toda palavra w, termine em Aceita com X igual a w escrita de trás para a frente."),
    QT_TRANSLATE_NOOP("embutidos", "Exemplos: ab vira ba; aab vira baa; babb vira bbab; a palavra vazia fica vazia."),
    QT_TRANSLATE_NOOP("embutidos", "comeca-com-a"),
    QT_TRANSLATE_NOOP("embutidos", "gira-x"),
    QT_TRANSLATE_NOOP("embutidos", "troca-as-e-bs"),
};

}  // namespace

// ---------------------------------------------------------------------------
// The chart

TGraficoNota::TGraficoNota(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("GraficoNota"));
  setAccessibleName(QCoreApplication::translate("formexercicio", "Nota por comprimento"));
  setMinimumHeight(110);
}

// Takes the rows over and rebuilds the description at once: the bars are only painted, so the
// tooltip and the accessible description are what carries their numbers as text. A negative mark
// means that there is none, and Descricao() then leaves it out. update() only schedules the
// repaint.
void TGraficoNota::Define(std::vector<TNotaComprimento> linhas, double nota) {
  linhas_ = std::move(linhas);
  nota_ = nota;
  setAccessibleDescription(Descricao());
  setToolTip(Descricao());
  update();
}

// One entry per length, joined by semicolons. Parte() is a fraction, hence the factor 100: with 3
// of 4 words agreeing at length 2 and a part of 0.75, the entry in Portuguese is "comprimento 2: 3
// de 4 (75,0%)".
QString TGraficoNota::Descricao() const {
  QStringList l;
  for (const TNotaComprimento& n : linhas_)
    l << QCoreApplication::translate("formexercicio", "comprimento %1: %2 de %3 (%4%)")
             .arg(n.Comprimento)
             .arg(Inteiro(n.Concordam), Inteiro(n.Palavras))
             .arg(Local().toString(100.0 * n.Parte(), 'f', 1));
  if (nota_ >= 0) l << QCoreApplication::translate("formexercicio", "nota: %1").arg(Nota(nota_));
  return l.join(QStringLiteral("; "));
}

void TGraficoNota::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  // Without rows only the background is drawn; the layout below can then count on at least one
  // length.
  if (linhas_.empty()) return;
  // The chart of an answer about a program that has changed since: faded.
  if (!isEnabled()) p.setOpacity(0.3);
  const QFontMetrics fm = p.fontMetrics();
  // Pixel rows grow downwards: base is the 0% line, with a text line left under it for the
  // lengths, and topo is the 100% line, with a text line left above it for the title.
  const int base = height() - fm.height() - 4;
  const int topo = fm.height() + 4;
  // One slot more than there are lengths: the last one holds the bar of the mark.
  const int n = static_cast<int>(linhas_.size()) + 1;
  const int esquerda = fm.horizontalAdvance(QStringLiteral("100%")) + 8;
  // Kept fractional so that rounding does not add up from bar to bar. With a width of 300,
  // esquerda at 40 and three lengths, a slot is (300 - 40 - 6) / 4 = 63.5 pixels and its bar 44;
  // the minimum of 3 keeps bars visible when there are many lengths.
  const double passo = double(width() - esquerda - 6) / n;
  const int largura = std::max(3, static_cast<int>(passo * 0.7));
  p.setPen(palette().color(QPalette::Mid));
  for (int pc : {0, 50, 100}) {
    // With base at 100 and topo at 20, the 50% line falls on 100 - 80 * 50 / 100 = 60. The product
    // comes before the division, so the integer arithmetic keeps its precision.
    const int y = base - (base - topo) * pc / 100;
    p.drawLine(esquerda - 3, y, width() - 4, y);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRect(0, y - fm.height() / 2, esquerda - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1%").arg(pc));
    // The label above switched the pen to the text colour; the next grid line needs the grey one
    // again.
    p.setPen(palette().color(QPalette::Mid));
  }
  // Draws slot i, counted from 0, with parte as a fraction from 0 to 1. The bar is centred in its
  // slot and its height rounded to the nearest pixel: over 80 pixels, 0.75 gives 60. A part of 0
  // leaves just the legend, whose box is 10 pixels wider than the bar on both sides so that short
  // texts fit under thin bars.
  auto barra = [&](int i, double parte, const QColor& cor, const QString& legenda) {
    const int x = esquerda + static_cast<int>(passo * i + (passo - largura) / 2);
    const int h = static_cast<int>((base - topo) * parte + 0.5);
    p.fillRect(QRect(x, base - h, largura, h), cor);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRect(x - 10, base + 2, largura + 20, fm.height()), Qt::AlignHCenter | Qt::AlignTop, legenda);
  };
  for (int i = 0; i < n - 1; ++i) {
    const TNotaComprimento& l = linhas_[static_cast<std::size_t>(i)];
    // The colour compares the counts, not the fraction: green needs every word of that length to
    // agree, so 999 of 1000 is still orange.
    barra(i, l.Parte(), l.Concordam == l.Palavras ? QColor(60, 150, 60) : QColor(210, 120, 40),
          QString::number(l.Comprimento));
  }
  // The mark runs from 0 to 100, while barra takes a fraction.
  barra(n - 1, nota_ / 100.0, QColor(40, 90, 170), QCoreApplication::translate("formexercicio", "nota"));
  p.setPen(palette().color(QPalette::Text));
  p.drawText(
      QRect(esquerda, 0, width() - esquerda, fm.height()), Qt::AlignLeft,
      fm.elidedText(QCoreApplication::translate("formexercicio", "Palavras que conferem, por comprimento"),
                    Qt::ElideRight, width() - esquerda));
}

// ---------------------------------------------------------------------------
// The panel

struct TFormExercicio::TCompartilhado {
  // Set by the panel, by its cancel button or its destructor, and polled by the worker through the
  // Parar callbacks.
  std::atomic<bool> Cancelar{false};
  // The worker's last write. Exercicio, Conferencia and Erro are not atomic: the panel may read
  // them only after it has seen this flag true, which also makes the worker's earlier writes
  // visible to it.
  std::atomic<bool> Terminou{false};
  // Overwritten with the number of words done so far, not added to.
  std::atomic<std::uint64_t> Feitas{0};
  // Zero while the number of words is unknown, as when the exercise is still being made from a
  // model; the progress bar stands still until then.
  std::atomic<std::uint64_t> Total{0};
  // Set by the worker before Terminou.
  std::shared_ptr<const TExercicio> Exercicio;
  TConferencia Conferencia;
  QString Erro;
};

// The panel makes and owns a session here. sessao_ refers to *propria_, so propria_ has to be
// initialized before it.
TFormExercicio::TFormExercicio(TDocumento& documento, TDonoX& x, TServicoDialogos& dialogos, QWidget* pai)
    : QWidget(pai),
      programa_(documento.Programa()),
      x_(x),
      dialogos_(dialogos),
      propria_(std::make_unique<sessao::TSessaoExercicio>(documento.Sessao())),
      sessao_(*propria_) {
  Constroi();
}

// Works on a session owned by the caller, which has to outlive the panel; propria_ stays empty.
TFormExercicio::TFormExercicio(sessao::TSessaoExercicio& sessao, TDocumento& documento, TDonoX& x,
                               TServicoDialogos& dialogos, QWidget* pai)
    : QWidget(pai), programa_(documento.Programa()), x_(x), dialogos_(dialogos), sessao_(sessao) {
  Constroi();
}

void TFormExercicio::Constroi() {
  setObjectName(QStringLiteral("FormExercicio"));
  setAccessibleName(QCoreApplication::translate("formexercicio", "Exercício"));
  // One thread is left free for the window: 8 become 7, and 1 stays 1. It must not reach 0,
  // because Inicia divides the memory by it.
  Threads = std::max(1u, ThreadsDoLote(0) - 1);

  auto botao = [this](const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    // The ampersand only marks the shortcut letter; a screen reader gets "Pôr a Palavra em X"
    // without it.
    b->setAccessibleName(QString(texto).remove(QLatin1Char('&')));
    return b;
  };

  Titulo = new QLabel(QCoreApplication::translate("formexercicio", "Nenhum exercício aberto"), this);
  Titulo->setObjectName(QStringLiteral("Titulo"));
  QFont f = Titulo->font();
  f.setBold(true);
  // pointSizeF() is -1 for a font whose size was set in pixels; such a font is enlarged through
  // its pixel size instead, 12 becoming 13.
  if (f.pointSizeF() > 0) {
    f.setPointSizeF(f.pointSizeF() * 1.15);
  } else {
    f.setPixelSize(f.pixelSize() * 115 / 100);
  }
  Titulo->setFont(f);
  Titulo->setWordWrap(true);
  Enunciado = new QTextBrowser(this);
  Enunciado->setObjectName(QStringLiteral("Enunciado"));
  Enunciado->setAccessibleName(QCoreApplication::translate("formexercicio", "Enunciado"));
  Enunciado->setPlaceholderText(QCoreApplication::translate(
      "formexercicio", "Abra um exercício no menu Exercícios, ou compare o programa com um modelo."));
  Detalhes = new QLabel(this);
  Detalhes->setObjectName(QStringLiteral("Detalhes"));
  Detalhes->setWordWrap(true);

  BotaoConferir = botao("BotaoConferir", QCoreApplication::translate("formexercicio", "&Conferir"));
  BotaoConferir->setDefault(true);
  BotaoConferir->setToolTip(QCoreApplication::translate(
      "formexercicio", "Confere o programa com o exercício em todas as suas palavras"));
  BotaoCancelar = botao("BotaoCancelar", QCoreApplication::translate("formexercicio", "Cancelar"));
  auto* linhaBotoes = new QHBoxLayout;
  linhaBotoes->addWidget(BotaoConferir, 1);
  linhaBotoes->addWidget(BotaoCancelar);

  Progresso = new QProgressBar(this);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  Progresso->setAccessibleName(QCoreApplication::translate("formexercicio", "Progresso"));
  // The bar counts thousandths of the work, whatever the number of words; an empty format hides
  // its text while nothing runs.
  Progresso->setRange(0, 1000);
  Progresso->setValue(0);
  Progresso->setFormat(QString());

  Resposta = new QLabel(this);
  Resposta->setObjectName(QStringLiteral("Resposta"));
  Resposta->setWordWrap(true);
  Resposta->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Resposta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  BotaoPorEmX = botao("BotaoPorEmX", QCoreApplication::translate("formexercicio", "Pôr a Palavra em &X"));
  BotaoPorEmX->setToolTip(QCoreApplication::translate(
      "formexercicio", "Põe em X a menor palavra em que o programa difere, para executá-la passo a passo"));
  Grafico = new TGraficoNota(this);

  // Without an exercise file: against a model program.
  auto* titulo = new QLabel(
      QCoreApplication::translate("formexercicio", "Sem exercício, com um programa modelo:"), this);
  titulo->setEnabled(false);
  auto* modelo = new QGridLayout;
  const TCampoComprimento campo =
      CriaCampoComprimento(this, QCoreApplication::translate("formexercicio", "Comprimento má&ximo:"), 8);
  QLabel* rotuloComprimento = campo.Rotulo;
  Comprimento = campo.Caixa;
  auto* rotuloCriterio = new QLabel(QCoreApplication::translate("formexercicio", "C&ritério:"), this);
  Criterio = new QComboBox(this);
  Criterio->setObjectName(QStringLiteral("Criterio"));
  Criterio->setAccessibleName(QCoreApplication::translate("formexercicio", "Critério"));
  // Each entry carries its TCriterio as data, so what is read back depends neither on the order of
  // the entries nor on the language.
  Criterio->addItem(QCoreApplication::translate("formexercicio", "aceitação"), int(TCriterio::Aceitacao));
  Criterio->addItem(QCoreApplication::translate("formexercicio", "resultado"), int(TCriterio::Resultado));
  Criterio->addItem(QCoreApplication::translate("formexercicio", "X final"), int(TCriterio::XFinal));
  rotuloCriterio->setBuddy(Criterio);
  BotaoModelo = botao("BotaoModelo", QCoreApplication::translate("formexercicio", "Comparar com &Modelo..."));
  BotaoModelo->setToolTip(QCoreApplication::translate(
      "formexercicio",
      "Confere o programa com um fluxograma modelo em todas as palavras do alfabeto do modelo "
      "até o comprimento "
      "máximo, como um exercício feito dele"));
  modelo->addWidget(rotuloComprimento, 0, 0);
  modelo->addWidget(Comprimento, 0, 1);
  modelo->addWidget(rotuloCriterio, 1, 0);
  modelo->addWidget(Criterio, 1, 1);
  modelo->addWidget(BotaoModelo, 2, 0, 1, 2);

  auto* col = new QVBoxLayout(this);
  col->addWidget(Titulo);
  col->addWidget(Enunciado, 2);
  col->addWidget(Detalhes);
  col->addLayout(linhaBotoes);
  col->addWidget(Progresso);
  col->addWidget(Resposta, 1);
  col->addWidget(BotaoPorEmX);
  col->addWidget(Grafico, 1);
  col->addWidget(titulo);
  col->addLayout(modelo);

  connect(BotaoConferir, &QPushButton::clicked, this, &TFormExercicio::BotaoConferirClick);
  connect(BotaoCancelar, &QPushButton::clicked, this, &TFormExercicio::BotaoCancelarClick);
  connect(BotaoModelo, &QPushButton::clicked, this, &TFormExercicio::BotaoModeloClick);
  connect(BotaoPorEmX, &QPushButton::clicked, this, &TFormExercicio::BotaoPorEmXClick);
  // The worker does not touch the widgets, which belong to the window's thread; this timer looks
  // at the shared state every 30 ms instead.
  timer_.setInterval(30);
  connect(&timer_, &QTimer::timeout, this, &TFormExercicio::Acompanha);
  // Whatever changes the session, the panel redraws itself from it. The other methods therefore
  // change the session and do not call Mostra themselves.
  ligacao_ = sessao_.Alterada.Liga([this] {
    Mostra();
    Habilita();
  });
  Habilita();
}

// The flag goes first, so that join() waits for the worker to notice it and not for the whole
// check. The join cannot be left out: destroying a std::thread that is still joinable ends the
// program.
TFormExercicio::~TFormExercicio() {
  if (compartilhado_) compartilhado_->Cancelar = true;
  if (thread_.joinable()) thread_.join();
}

// Sets every button from the state of the run and of the session: "Cancelar" is enabled just while
// a run goes, the others just while none does, and two of them also need something from the
// session.
void TFormExercicio::Habilita() {
  const bool livre = !Ocupado();
  BotaoConferir->setEnabled(livre && sessao_.Exercicio().has_value());
  BotaoModelo->setEnabled(livre);
  BotaoCancelar->setEnabled(!livre);
  BotaoPorEmX->setEnabled(livre && sessao_.PodePorEmX());
}

void TFormExercicio::DefineExercicio(TExercicio exercicio, const QString& nome) {
  Progresso->setValue(0);
  Progresso->setFormat(QString());
  sessao_.DefineExercicio(std::move(exercicio), nome.toStdString());
}

// Returns true only once the session holds the new exercise. While a run goes it refuses without a
// message; a file that cannot be read is reported and leaves the current exercise in place. The
// exercise is named after the file without its last extension, so "a.b.c" gives "a.b".
bool TFormExercicio::AbreExercicio(const QString& caminho) {
  if (Ocupado()) return false;
  const QString curto = QFileInfo(caminho).fileName();
  TLeituraExercicio l = LeArquivoExercicio(QFile::encodeName(caminho).toStdString());
  if (!l.Ok()) {
    dialogos_.Erro(curto + QStringLiteral(": ") + Utf8(l.Erro));
    return false;
  }
  DefineExercicio(std::move(*l.Exercicio), QFileInfo(caminho).completeBaseName());
  return true;
}

// Verifies before compiling. On failure it shows all the verification's lines under the given name
// and returns null, so callers have only to stop.
std::unique_ptr<TProgramaCompilado> TFormExercicio::Compila(const TPrograma& p, const QString& nome) {
  const TVerificacao v = Verifica(p);
  if (!v.Ok) {
    QStringList linhas;
    for (const std::string& l : v.Linhas) linhas << Utf8(l);
    dialogos_.Erro(nome +
                   QCoreApplication::translate("formexercicio",
                                               " não passou na verificação; corrija-o antes de conferir:\n") +
                   linhas.join(QLatin1Char('\n')));
    return nullptr;
  }
  return std::make_unique<TProgramaCompilado>(p);
}

// The session is touched only after the program has compiled, so a program that fails verification
// leaves the earlier answer standing.
void TFormExercicio::BotaoConferirClick() {
  if (Ocupado() || !sessao_.Exercicio()) return;
  auto compilado = Compila(programa_, QCoreApplication::translate("formexercicio", "O programa"));
  if (!compilado) return;
  // The worker gets a copy of its own, which stays the same even if the session's exercise is
  // replaced.
  conferido_ = std::make_shared<const TExercicio>(*sessao_.Exercicio());
  Inicia(std::move(compilado), nullptr);
}

// Everything that can fail or be given up, from choosing the file to verifying both programs,
// comes before DefineComparacao: until then the session keeps what it had.
void TFormExercicio::BotaoModeloClick() {
  if (Ocupado()) return;
  const QString nome = dialogos_.AbreArquivo(
      QCoreApplication::translate("formexercicio", "Comparar com Modelo..."), FiltrosPrograma());
  if (nome.isEmpty()) return;
  const QString curto = QFileInfo(nome).fileName();
  TLeitura leitura = LeArquivoFluxograma(QFile::encodeName(nome).toStdString());
  if (!leitura.Ok()) {
    dialogos_.Erro(curto + QStringLiteral(": ") + Utf8(leitura.Erro));
    return;
  }
  auto modelo = std::make_shared<const TPrograma>(std::move(*leitura.Programa));
  std::string erro;
  int coluna = 0;
  if (!AlfabetoEntrada(*modelo, erro, coluna)) {
    dialogos_.Erro(curto + QCoreApplication::translate("formexercicio", ": Linha %1: ").arg(coluna + 4) +
                   Utf8(erro));
    return;
  }
  // Compiled just to have the model verified and its errors shown; the result is dropped, because
  // the worker makes the exercise from the TPrograma itself.
  if (!Compila(*modelo, curto)) return;
  auto compilado = Compila(programa_, QCoreApplication::translate("formexercicio", "O programa"));
  if (!compilado) return;
  // Inicia reads the same two fields again for the run, so they must not change in between, or the
  // text would describe another comparison.
  sessao_.DefineComparacao(
      QCoreApplication::translate("formexercicio", "Comparação com %1").arg(curto).toStdString(),
      (QCoreApplication::translate(
           "formexercicio", "Todas as palavras sobre o alfabeto do modelo até o comprimento %1. Critério: ")
           .arg(Comprimento->value()) +
       NomeCriterioTela(static_cast<TCriterio>(Criterio->currentData().toInt())) + QLatin1Char('.'))
          .toStdString());
  // With no exercise at hand, Inicia starts with a total of 0 and the worker makes one from the
  // model.
  conferido_.reset();
  Inicia(std::move(compilado), std::move(modelo));
}

// Starts the worker, either on conferido_ or, when a model is given, on an exercise made from it.
// No earlier thread may still be joinable, since assigning over one ends the program: both callers
// return while Ocupado(), and Acompanha joins each finished worker.
void TFormExercicio::Inicia(std::shared_ptr<const TProgramaCompilado> programa,
                            std::shared_ptr<const TPrograma> modelo) {
  sessao_.Inicia();
  Progresso->setValue(0);
  Progresso->setFormat(QStringLiteral("%p%"));
  // New for each run, so no cancel flag or count is carried over from the one before.
  auto c = std::make_shared<TCompartilhado>();
  compartilhado_ = c;
  c->Exercicio = conferido_;
  c->Total = conferido_ ? conferido_->Palavras() : 0;
  TOpcoesConferencia opcoes;
  opcoes.Threads = Threads;
  // The limit is a share for each thread: 4096 units over 8 threads give 512 each. It is kept from
  // falling to 0.
  opcoes.LimiteMemoria = std::max<std::uint64_t>(1, MemoriaPadrao() / Threads);
  // The callbacks hold the shared state and not the panel, since they are called during the
  // worker's run.
  opcoes.Parar = [c] { return c->Cancelar.load(); };
  opcoes.Progresso = [c](std::uint64_t feitas) { c->Feitas = feitas; };
  TOpcoesCriacao criacao;
  // The fields are read here, in the window's thread, and handed over as plain values.
  criacao.Comprimento = static_cast<unsigned>(Comprimento->value());
  criacao.Criterio = static_cast<TCriterio>(Criterio->currentData().toInt());
  criacao.Execucao.LimiteMemoria = opcoes.LimiteMemoria;
  criacao.Threads = Threads;
  criacao.Parar = opcoes.Parar;
  // Everything is captured by value: the shared pointers keep the program, the model and the state
  // alive for as long as the worker needs them.
  thread_ = std::thread([c, programa, modelo, opcoes, criacao] {
    // An exception that left the thread's function would end the whole program, so running out of
    // memory is turned into an error text for Acompanha to show.
    try {
      if (modelo) {
        TCriacao criada = CriaExercicio(*modelo, {}, {}, criacao);
        if (criada.Interrompida) {
          // Cancelled while the exercise was being made: marked like a cancelled check, so that
          // Acompanha handles both the same way. The early exits have to set Terminou too, or the
          // panel would wait forever.
          c->Conferencia.Interrompida = true;
          c->Terminou = true;
          return;
        }
        if (!criada.Exercicio) {
          c->Erro = Utf8(criada.Erro);
          c->Terminou = true;
          return;
        }
        c->Exercicio = std::make_shared<const TExercicio>(std::move(*criada.Exercicio));
        // The number of words is known only now; from here on the progress bar can move.
        c->Total = c->Exercicio->Palavras();
      }
      c->Conferencia = ConfereExercicio(*c->Exercicio, *programa, opcoes);
    } catch (const std::bad_alloc&) {
      c->Erro = QCoreApplication::translate("formexercicio", "Memória insuficiente: a conferência parou.");
    }
    // Has to stay last: once it is set, the panel reads the results.
    c->Terminou = true;
  });
  Habilita();
  timer_.start();
}

// Runs on each tick of the timer: moves the bar and, once the worker has finished, joins it and
// passes its outcome to the session as a failure or as a conclusion, which may be a cancelled one.
void TFormExercicio::Acompanha() {
  if (!compartilhado_) return;
  TCompartilhado& c = *compartilhado_;
  const std::uint64_t total = c.Total.load();
  // Skips the division while the total is unknown. 250 words done of 2000 give 125 thousandths.
  if (total != 0)
    Progresso->setValue(static_cast<int>(std::min<std::uint64_t>(1000, c.Feitas.load() * 1000 / total)));
  if (!c.Terminou.load()) return;
  // Stopped before any message is shown: a dialog that processes events would otherwise let
  // another tick in, which would join the same thread again.
  timer_.stop();
  thread_.join();
  if (!c.Erro.isEmpty()) {
    Progresso->setFormat(QString());
    sessao_.Falha();
    dialogos_.Erro(c.Erro);
    return;
  }
  // After a comparison with a model this is the exercise the worker made; otherwise it is the one
  // handed to it.
  conferido_ = c.Exercicio;
  // A complete check fills the bar even if the last count reported fell short; a cancelled one
  // leaves it where it stopped.
  if (!c.Conferencia.Interrompida) Progresso->setValue(1000);
  // Read now, because the next statement moves the result away.
  const bool cancelada = c.Conferencia.Interrompida;
  sessao_.Conclui(std::move(c.Conferencia), conferido_);
  if (cancelada) return;
  // Disabling a button takes the keyboard focus off it, so the run may have cost "Conferir" its
  // focus; with it back, the next check is one key away.
  BotaoConferir->setFocus();
  // Reached only by complete checks; errors and cancelled runs have returned above.
  emit ConferenciaTerminada();
}

// Translates line by line, because the catalogue's keys are single lines. A line is found only if,
// once trimmed, it equals one of TextosEmbutidos exactly; translate() returns any other as it was
// given, so texts from elsewhere are shown in their own words, without spaces at the ends of their
// lines. Blank lines are kept.
QString TextoEmbutido(const QString& texto) {
  QStringList linhas = texto.split(QLatin1Char('\n'));
  for (QString& linha : linhas) {
    const QString limpa = linha.trimmed();
    if (!limpa.isEmpty()) linha = QCoreApplication::translate("embutidos", limpa.toUtf8().constData());
  }
  return linhas.join(QLatin1Char('\n'));
}

// Redraws the panel from the session alone, so it can be called after any change.
void TFormExercicio::Mostra() {
  Titulo->setText(TextoEmbutido(Utf8(sessao_.Titulo())));
  const QString enunciado = TextoEmbutido(Utf8(sessao_.Enunciado()));
  // Setting the text again would send the scroll position back to the top and drop the selection,
  // so an unchanged statement is left alone.
  if (Enunciado->toPlainText() != enunciado) Enunciado->setPlainText(enunciado);
  Detalhes->setText(Utf8(sessao_.Detalhes()));
  const QString texto = Utf8(sessao_.Resposta());
  Resposta->setText(texto);
  Resposta->setAccessibleName(texto);
  // An answer about a program that has changed since is shown greyed.
  const bool atual = !sessao_.Desatualizada();
  Resposta->setEnabled(atual);
  Grafico->setEnabled(atual);
  const auto& c = sessao_.Conferencia();
  // The chart is drawn for a finished check, and also for an outdated one, which the disabled
  // widget paints faded. In other states, such as during a new run, it is emptied.
  if (c && (sessao_.Estado() == sessao::TSessaoExercicio::TEstado::Pronto || !atual)) {
    Grafico->Define(c->PorComprimento, c->Nota());
  } else {
    Grafico->Limpa();
  }
  const TRotulo* r = sessao_.RotuloDestacado();
  // Sent only when the label differs from the last one announced, compared by address; null means
  // that no label is highlighted.
  if (r != destacado_) {
    destacado_ = r;
    emit RotuloDestacado(r);
  }
}

// Only asks for the stop: the worker ends when it next polls the flag, and Acompanha then finishes
// the run. The button is disabled at once to show that the request was taken.
void TFormExercicio::BotaoCancelarClick() {
  if (!compartilhado_ || !Ocupado()) return;
  compartilhado_->Cancelar = true;
  BotaoCancelar->setEnabled(false);
}

void TFormExercicio::BotaoPorEmXClick() {
  if (!sessao_.PodePorEmX()) return;
  // XOcupado is optional; without it X counts as free. When it reports a computation in progress,
  // the word is refused, because replacing X would change the data under that computation.
  if (XOcupado && XOcupado()) {
    dialogos_.Mensagem(
        QCoreApplication::translate("formexercicio", "Pare a computação antes de pôr outra palavra em X."));
    return;
  }
  x_.DefinePalavra(sessao_.PalavraDiferente());
  // Sent after X has its new word, so that listeners read the new content.
  emit XAlterado();
}

}  // namespace vren
