// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog service: the real Qt boxes and dialogs (driven from inside their
// own event loop), and the scripted service the other widget tests use.

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QtTest>
#include <functional>

#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"
#include "tests/support/textos_inteiros.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

using namespace vren;
using Resposta = TServicoDialogos::Resposta;
using Tipo = TDialogosRoteiro::Tipo;

namespace {

// Runs `acao` on the modal window that opens next, from inside its event loop.
// Should the action leave it open, it is rejected a little later, so that a
// failing test fails instead of hanging.
void AoAbrir(std::function<void(QWidget*)> acao) {
  // The timer lives on the heap because this function returns before any box exists. The caller
  // must arm it first and then make the blocking dialog call, whose own event loop delivers the
  // timeouts.
  auto* espera = new QTimer;
  espera->setInterval(5);
  // The action is captured by value, since the parameter is gone when the timer fires. What the
  // action itself captures by reference are locals of the test, alive because the test is still
  // inside the dialog call.
  QObject::connect(espera, &QTimer::timeout, [espera, acao] {
    QWidget* janela = QApplication::activeModalWidget();
    // No modal window yet, or one not yet on screen: the timer stays on and looks again 5 ms
    // later.
    if (!janela || !janela->isVisible()) return;
    // Stopped before the action runs, because the action may let events through and a second
    // timeout would run it again on the same box. The deletion is deferred since this code runs
    // inside the timer's own signal.
    espera->stop();
    espera->deleteLater();
    acao(janela);
    QTimer::singleShot(3000, [] {
      // The modal window is looked up afresh, because the one seen earlier may be destroyed by
      // now. With none open the cast gives null and nothing happens.
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
  });
  espera->start();
}

// What a test does to the open box. Nada makes Faz leave the box open, but VeEResponde turns it
// into Enter, so there it means that the answer does not matter.
enum class Gesto { Enter, Esc, FechaPelaBarra, ClicaNao, Nada };

// A failed QVERIFY here records the failure and leaves just this function. The box then stays open
// until the delayed reject of AoAbrir ends the dialog call.
void Faz(QWidget* janela, Gesto gesto) {
  auto* caixa = qobject_cast<QMessageBox*>(janela);
  QVERIFY(caixa);
  switch (gesto) {
    case Gesto::Enter:
      QTest::keyClick(caixa, Qt::Key_Return);
      break;
    case Gesto::Esc:
      QTest::keyClick(caixa, Qt::Key_Escape);
      break;
    case Gesto::FechaPelaBarra:
      caixa->close();  // what the title bar's close button asks for
      break;
    case Gesto::ClicaNao:
      // Needs a box with a No button, as button() gives null for one it lacks; the data rows use
      // this gesture with the two questions that have it.
      caixa->button(QMessageBox::No)->click();
      break;
    case Gesto::Nada:
      break;
  }
}

// A copy of what the box showed, taken while it was open, because the checks run after the dialog
// call has returned. `dono` is kept for comparing addresses. The starting values are what a test
// sees if no box was noted.
struct TCaixaVista {
  QString titulo, texto;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  QMessageBox::StandardButtons botoes;
  QMessageBox::StandardButton padrao = QMessageBox::NoButton;
  QWidget* dono = nullptr;
  QStringList cortados;  // texts shown cut
  int largura = 0, larguraTitulo = 0, alturaRotulo = 0, alturaLinha = 0;
};

// Notes what the box showed, then answers with `gesto`.
void VeEResponde(TCaixaVista& vista, Gesto gesto) {
  // Returns at once with `vista` still empty; it is filled during the dialog call that follows. So
  // `vista` must outlive that call, and each arming serves one box.
  AoAbrir([&vista, gesto](QWidget* janela) {
    auto* caixa = qobject_cast<QMessageBox*>(janela);
    QVERIFY(caixa);
    vista.titulo = caixa->windowTitle();
    vista.texto = caixa->text();
    vista.icone = caixa->icon();
    vista.botoes = caixa->standardButtons();
    vista.padrao = caixa->standardButton(caixa->defaultButton());
    vista.dono = caixa->parentWidget();
    // The cut texts and the sizes below are measured here, after the box is shown, since its final
    // layout is not settled before that.
    vista.cortados = teste::TextosCortados(caixa);
    vista.largura = caixa->width();
    vista.larguraTitulo = LarguraDoTitulo(*caixa);
    // The object name Qt gives the label that holds a message box's text; its height tells whether
    // the text was wrapped.
    auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(rotulo);
    vista.alturaRotulo = rotulo->height();
    vista.alturaLinha = rotulo->fontMetrics().height();
    // Everything is noted before the gesture, which closes the box. Nada becomes Enter so that the
    // dialog call returns at once instead of waiting for the delayed reject.
    Faz(caixa, gesto == Gesto::Nada ? Gesto::Enter : gesto);
  });
}

}  // namespace

// Lets the enums be used as test data columns and read back with QFETCH. It stands at global
// scope, outside the unnamed namespace, because the macro specialises a Qt template there.
Q_DECLARE_METATYPE(Gesto)
Q_DECLARE_METATYPE(Resposta)

class TTesteDialogos : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs these slots in the order declared, and a slot ending in _data supplies the rows
  // for the one of the same name.
  void caixasDeMensagem_data();
  void caixasDeMensagem();
  void confirmacaoOkCancela_data();
  void confirmacaoOkCancela();
  void perguntaSimNao_data();
  void perguntaSimNao();
  void perguntaSimNaoCancela_data();
  void perguntaSimNaoCancela();
  void perguntaRecupera_data();
  void perguntaRecupera();
  void caixaMostraOTextoInteiro_data();
  void caixaMostraOTextoInteiro();
  void caixaPertenceAJanelaQueAAbriu();
  void caminhoLongoEncurtadoNoMeio();
  void verificaDeTextosCortados();
  void salvaArquivoAcrescentaAExtensao();
  void abreArquivoCanceladoDevolveVazio();
  void impressaoCancelada();

  // From here on the scripted service is called directly. No window opens, so these tests need no
  // AoAbrir.
  void roteiroRegistraTudoEmOrdem();
  void roteiroRespondeDasFilasEDepoisComOPadrao();
  void roteiroSalvaAcrescentaAExtensao();
  void roteiroImpressaoEmPdf();
};

void TTesteDialogos::caixasDeMensagem_data() {
  QTest::addColumn<int>("qual");
  QTest::addColumn<int>("icone");
  QTest::newRow("Mensagem") << 0 << int(QMessageBox::NoIcon);
  QTest::newRow("Informacao") << 1 << int(QMessageBox::Information);
  QTest::newRow("Erro") << 2 << int(QMessageBox::Critical);
}

// Each row makes one of the three calls, matching the one armed action. Enter closes the box
// through its single OK button.
void TTesteDialogos::caixasDeMensagem() {
  QFETCH(int, qual);
  QFETCH(int, icone);
  TDialogosQt dialogos;
  TCaixaVista vista;
  VeEResponde(vista, Gesto::Enter);
  const QString texto = QStringLiteral("Não existe Rótulo");
  if (qual == 0) dialogos.Mensagem(texto);
  if (qual == 1) dialogos.Informacao(texto);
  if (qual == 2) dialogos.Erro(texto);
  QCOMPARE(vista.titulo, QStringLiteral("VREN!!!"));
  QCOMPARE(vista.texto, texto);
  QCOMPARE(int(vista.icone), icone);
  QCOMPARE(vista.botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TTesteDialogos::confirmacaoOkCancela_data() {
  QTest::addColumn<Gesto>("gesto");
  QTest::addColumn<bool>("esperado");
  // Enter takes the default button, OK. Esc and the title bar both fall to Cancel, so a box closed
  // without a choice does not confirm.
  QTest::newRow("Enter") << Gesto::Enter << true;
  QTest::newRow("Esc") << Gesto::Esc << false;
  QTest::newRow("title bar") << Gesto::FechaPelaBarra << false;
}

void TTesteDialogos::confirmacaoOkCancela() {
  QFETCH(Gesto, gesto);
  QFETCH(bool, esperado);
  TDialogosQt dialogos;
  TCaixaVista vista;
  VeEResponde(vista, gesto);
  const QString texto = QStringLiteral("Deseja excluir a transição 1?");
  // The call inside the comparison is what opens the box, so the checks on `vista` have to come
  // after it.
  QCOMPARE(dialogos.ConfirmaOkCancela(texto), esperado);
  QCOMPARE(vista.titulo, QStringLiteral("VREN!!!"));
  QCOMPARE(vista.texto, texto);
  QCOMPARE(vista.botoes, QMessageBox::Ok | QMessageBox::Cancel);
  QCOMPARE(vista.padrao, QMessageBox::Ok);
}

void TTesteDialogos::perguntaSimNao_data() {
  QTest::addColumn<Gesto>("gesto");
  QTest::addColumn<Resposta>("esperada");
  QTest::newRow("Enter") << Gesto::Enter << Resposta::Sim;
  // Esc counts as No, while the title bar gives Fechou: callers can tell a refusal from a box
  // closed without an answer. QMessageBox alone would report No for both.
  QTest::newRow("Esc") << Gesto::Esc << Resposta::Nao;
  QTest::newRow("No") << Gesto::ClicaNao << Resposta::Nao;
  QTest::newRow("title bar") << Gesto::FechaPelaBarra << Resposta::Fechou;
}

void TTesteDialogos::perguntaSimNao() {
  QFETCH(Gesto, gesto);
  QFETCH(Resposta, esperada);
  TDialogosQt dialogos;
  TCaixaVista vista;
  VeEResponde(vista, gesto);
  const QString texto = QStringLiteral("Deseja Salvar o Fluxograma VREN?");
  QCOMPARE(dialogos.PerguntaSimNao(texto), esperada);
  QCOMPARE(vista.titulo, QStringLiteral("VREN!!!"));
  QCOMPARE(vista.texto, texto);
  QCOMPARE(vista.botoes, QMessageBox::Yes | QMessageBox::No);
}

void TTesteDialogos::perguntaSimNaoCancela_data() {
  QTest::addColumn<Gesto>("gesto");
  QTest::addColumn<Resposta>("esperada");
  QTest::newRow("Enter") << Gesto::Enter << Resposta::Sim;
  // With a Cancel button present, Esc and the title bar mean the same, Cancela. This differs from
  // PerguntaSimNao, where the title bar gives Fechou.
  QTest::newRow("Esc") << Gesto::Esc << Resposta::Cancela;
  QTest::newRow("No") << Gesto::ClicaNao << Resposta::Nao;
  QTest::newRow("title bar") << Gesto::FechaPelaBarra << Resposta::Cancela;
}

void TTesteDialogos::perguntaSimNaoCancela() {
  QFETCH(Gesto, gesto);
  QFETCH(Resposta, esperada);
  TDialogosQt dialogos;
  TCaixaVista vista;
  VeEResponde(vista, gesto);
  const QString texto = QStringLiteral("Deseja Salvar o Fluxograma VREN?");
  QCOMPARE(dialogos.PerguntaSimNaoCancela(texto), esperada);
  QCOMPARE(vista.titulo, QStringLiteral("VREN!!!"));
  QCOMPARE(vista.texto, texto);
  QCOMPARE(vista.botoes, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QCOMPARE(vista.padrao, QMessageBox::Yes);
}

// Short or long, a box shows its whole text and its whole title: no text
// cut, at least as wide as its title in a window manager's face, a long text
// wrapped on more lines.
// The question about work an ended session left: "Recuperar" (Enter) and
// "Descartar"; Esc and the title bar decide nothing.
void TTesteDialogos::perguntaRecupera_data() {
  // The gesture is text here, not a Gesto, because two rows click a button by its caption.
  // "Enter", "Esc" and "barra" are handled by name; any other value is looked for among the
  // captions.
  QTest::addColumn<QString>("gesto");
  QTest::addColumn<Resposta>("esperada");
  QTest::newRow("Enter") << QStringLiteral("Enter") << Resposta::Sim;
  QTest::newRow("Recuperar") << QStringLiteral("Recuperar") << Resposta::Sim;
  QTest::newRow("Descartar") << QStringLiteral("Descartar") << Resposta::Nao;
  QTest::newRow("Esc") << QStringLiteral("Esc") << Resposta::Fechou;
  QTest::newRow("title bar") << QStringLiteral("barra") << Resposta::Fechou;
}

void TTesteDialogos::perguntaRecupera() {
  QFETCH(QString, gesto);
  QFETCH(Resposta, esperada);
  TDialogosQt dialogos;
  QString titulo, texto, padrao;
  QStringList botoes;
  // Written out instead of using VeEResponde, since the captions of the buttons have to be read
  // and clicked, not their standard codes.
  AoAbrir([&](QWidget* janela) {
    auto* caixa = qobject_cast<QMessageBox*>(janela);
    QVERIFY(caixa);
    titulo = caixa->windowTitle();
    texto = caixa->text();
    for (QAbstractButton* b : caixa->buttons()) botoes.append(b->text());
    // Without a default button `padrao` stays empty and the comparison with "Recuperar" below
    // fails, instead of a null pointer being followed.
    if (caixa->defaultButton()) padrao = caixa->defaultButton()->text();
    if (gesto == QLatin1String("Enter")) {
      QTest::keyClick(caixa, Qt::Key_Return);
    } else if (gesto == QLatin1String("Esc")) {
      QTest::keyClick(caixa, Qt::Key_Escape);
    } else if (gesto == QLatin1String("barra")) {
      caixa->close();
    } else {
      // The captions differ, so one button at most is clicked. If none matched, the box would stay
      // until the delayed reject and the answer would be wrong for the row.
      for (QAbstractButton* b : caixa->buttons())
        if (b->text() == gesto) b->click();
    }
  });
  const QString pergunta = QStringLiteral("Há um programa não salvo: \"par\".");
  QCOMPARE(dialogos.PerguntaRecupera(pergunta), esperada);
  QCOMPARE(titulo, QStringLiteral("VREN!!!"));
  QCOMPARE(texto, pergunta);
  // Sorted so that the check is on which buttons exist, not on the order in which the box lists
  // them.
  botoes.sort();
  QCOMPARE(botoes, (QStringList{QStringLiteral("Descartar"), QStringLiteral("Recuperar")}));
  QCOMPARE(padrao, QStringLiteral("Recuperar"));
  // The box must be gone once the answer is returned, whichever way it was given.
  QVERIFY(!QApplication::activeModalWidget());
}

void TTesteDialogos::caixaMostraOTextoInteiro_data() {
  QTest::addColumn<QString>("texto");
  // True asks for at least two lines of text. False asks for nothing about wrapping; the other
  // checks apply to both.
  QTest::addColumn<bool>("longo");
  QTest::newRow("short") << QStringLiteral("OK") << false;
  QTest::newRow("question") << QStringLiteral("Deseja Salvar o Fluxograma VREN?") << false;
  QTest::newRow("undefined")
      << QStringLiteral(
             "Palavra Rejeitada por Indefinição: o rótulo de leitura 3 não tem transição "
             "para o símbolo \"b\" nem para a palavra vazia.")
      << true;
  QTest::newRow("loop")
      << QStringLiteral(
             "Laço infinito: a máquina voltou ao mesmo rótulo com o mesmo conteúdo de X depois "
             "de 12 passos, e continuaria assim para sempre.")
      << true;
  // The path is shortened before it goes into the message, and the message has a line break of its
  // own after the path.
  QTest::newRow("failed open")
      << (CaminhoCurto(QStringLiteral("/home/aluno/Documentos/disciplinas/teoria-da-computacao/2026/listas/"
                                      "lista-03/exercicio-07-versao-final-corrigida.vrn")) +
          QStringLiteral(
              ":\nLinha 12: \"x\" não é um número inteiro válido; esperava-se o número de rótulos"))
      << true;
}

void TTesteDialogos::caixaMostraOTextoInteiro() {
  QFETCH(QString, texto);
  QFETCH(bool, longo);
  // The same text goes through a plain box, an error box and a three-button question, as icon and
  // buttons change the room left for it. Each round needs a new arming and a fresh `vista`.
  for (int qual = 0; qual < 3; ++qual) {
    TDialogosQt dialogos;
    TCaixaVista vista;
    VeEResponde(vista, Gesto::Nada);
    if (qual == 0) dialogos.Mensagem(texto);
    if (qual == 1) dialogos.Erro(texto);
    if (qual == 2) dialogos.PerguntaSimNaoCancela(texto);
    QVERIFY2(vista.cortados.isEmpty(), qPrintable(vista.cortados.join(QLatin1Char('\n'))));
    QVERIFY2(vista.largura >= vista.larguraTitulo,
             qPrintable(QStringLiteral("%1 < %2").arg(vista.largura).arg(vista.larguraTitulo)));
    if (longo) QVERIFY(vista.alturaRotulo >= 2 * vista.alturaLinha);
    // An upper bound, so that a long text cannot pass by stretching the box across the screen
    // instead of wrapping.
    QVERIFY(vista.largura <= 1000);
  }
}

// A box opened from a tool window belongs to it, and gives it back the
// activation once answered.
void TTesteDialogos::caixaPertenceAJanelaQueAAbriu() {
  QWidget principal;
  principal.setWindowTitle(QStringLiteral("principal"));
  principal.show();
  QWidget ferramenta(&principal, Qt::Tool);
  ferramenta.setWindowTitle(QStringLiteral("ferramenta"));
  ferramenta.show();
  ferramenta.activateWindow();
  // Activation arrives through the event loop. Asking for the owner before it has arrived could
  // find another window active.
  QVERIFY(QTest::qWaitForWindowActive(&ferramenta));
  TDialogosQt dialogos(&principal);
  // The service was built with `principal`, yet the active tool window takes precedence as the
  // owner.
  QCOMPARE(dialogos.Dono(), &ferramenta);
  TCaixaVista vista;
  // Esc works on a box with just OK, because QMessageBox takes a single button as its escape
  // button too.
  VeEResponde(vista, Gesto::Esc);
  dialogos.Mensagem(QStringLiteral("Palavra Aceita"));
  QCOMPARE(vista.dono, &ferramenta);
  // Retried for a while, since the activation returns through later events and not at the moment
  // the call ends.
  QTRY_COMPARE(QApplication::activeWindow(), &ferramenta);
  // A cancelled file dialog too.
  QWidget* donoDoDialogo = nullptr;
  // A file dialog is not a QMessageBox, so VeEResponde would fail on it; the owner is noted by
  // hand here.
  AoAbrir([&](QWidget* janela) {
    donoDoDialogo = janela->parentWidget();
    qobject_cast<QDialog*>(janela)->reject();
  });
  QCOMPARE(dialogos.AbreArquivo(QStringLiteral("Abrir"), {QStringLiteral("*.vrn")}), QString());
  QCOMPARE(donoDoDialogo, &ferramenta);
  QTRY_COMPARE(QApplication::activeWindow(), &ferramenta);
  // With no window of the application shown, the given one.
  ferramenta.hide();
  // With both windows hidden, the owner falls back to the window given to the constructor, though
  // it is hidden as well.
  principal.hide();
  QCOMPARE(dialogos.Dono(), &principal);
}

void TTesteDialogos::caminhoLongoEncurtadoNoMeio() {
  const QString curto = QStringLiteral("/tmp/par.vrn");
  // A path of 12 characters is short enough to come back unchanged.
  QCOMPARE(CaminhoCurto(curto), curto);
  // 12 characters, then 12 times 18, then 13: a path of 241 characters, well beyond what should be
  // shown whole.
  const QString longo = QStringLiteral("/home/aluno/") + QStringLiteral("pasta-de-trabalho/").repeated(12) +
                        QStringLiteral("exercicio.vrn");
  const QString encurtado = CaminhoCurto(longo);
  QVERIFY(encurtado.size() < longo.size());
  QVERIFY(encurtado.startsWith(QStringLiteral("/home/")));
  QVERIFY(encurtado.endsWith(QStringLiteral("exercicio.vrn")));
  // The ellipsis character marks the part left out. The start of the path and the file name are
  // kept, as they tell the user which file is meant; the exact length is not tested.
  QVERIFY(encurtado.contains(QChar(0x2026)));
}

// The check the widget tests run over every window they show: each way a
// text is cut is found, and a window laid out whole gives nothing. (Never
// shown, so the watch over the test's own windows leaves it alone.)
void TTesteDialogos::verificaDeTextosCortados() {
  // The four widgets are placed by hand, with no layout that could enlarge them, so each keeps the
  // fault it is given.
  QWidget janela;
  janela.setWindowTitle(QStringLiteral("Cortes"));
  janela.resize(400, 300);
  auto* estreito = new QLabel(QStringLiteral("Altura da Área de Trabalho:"), &janela);
  estreito->setGeometry(10, 10, 60, 20);
  auto* baixo =
      new QLabel(QStringLiteral("Palavra Rejeitada por Indefinição: o rótulo não tem transição"), &janela);
  // A wrapped label is cut by height, not width: 16 pixels do not hold the several lines this text
  // needs at a width of 120.
  baixo->setWordWrap(true);
  baixo->setGeometry(10, 40, 120, 16);
  auto* botao = new QPushButton(QStringLiteral("Comparar com..."), &janela);
  botao->setGeometry(10, 80, 40, 25);
  auto* coberto = new QLabel(QStringLiteral("Arquivo de saída:"), &janela);
  // This label gets its full size, so it is not cut by itself; what hides its end is the field
  // placed over it next.
  coberto->setGeometry(10, 120, coberto->sizeHint().width(), coberto->sizeHint().height());
  auto* campo = new QLineEdit(&janela);
  // The label ends at 10 plus its width and the field starts at that width less 8, so they overlap
  // by 18 pixels. The field is created later and therefore lies on top.
  campo->setGeometry(coberto->sizeHint().width() - 8, 118, 100, 22);
  const QStringList achados = teste::TextosCortados(&janela);
  // One finding for each widget at fault, in the order they were created, which the indexes below
  // rely on.
  QCOMPARE(achados.size(), 4);
  QVERIFY(achados[0].contains(QStringLiteral("Altura da Área")));
  QVERIFY(achados[1].contains(QStringLiteral("Palavra Rejeitada")));
  QVERIFY(achados[2].contains(QStringLiteral("Comparar com")));
  QVERIFY(achados[3].contains(QStringLiteral("coberto por QLineEdit")));

  QWidget inteira;
  auto* coluna = new QVBoxLayout(&inteira);
  // The list type is spelled out because the widgets are of different classes. The layout hands
  // them to `inteira`, which deletes them.
  for (QWidget* w : std::initializer_list<QWidget*>{
           new QLabel(QStringLiteral("Altura da Área de Trabalho:")),
           new QPushButton(QStringLiteral("Cancelar")),
           new QCheckBox(QStringLiteral("Parar nos pontos de parada")), new QLineEdit})
    coluna->addWidget(w);
  inteira.adjustSize();
  QVERIFY2(teste::TextosCortados(&inteira).isEmpty(),
           qPrintable(teste::TextosCortados(&inteira).join(QLatin1Char('\n'))));
}

void TTesteDialogos::salvaArquivoAcrescentaAExtensao() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  TDialogosQt dialogos;
  QString titulo, sufixo;
  QStringList filtros;
  AoAbrir([&](QWidget* janela) {
    auto* d = qobject_cast<QFileDialog*>(janela);
    QVERIFY(d);
    titulo = d->windowTitle();
    filtros = d->nameFilters();
    sufixo = d->defaultSuffix();
    // The folder, then the name typed into the name field, as a user does
    // (selectFile leaves the field alone once it has the focus, which the
    // dialog gives it as it shows).
    d->setDirectory(dir.path());
    // The name of the field in Qt's own file dialog. A native dialog of the platform would not
    // have it, so the test depends on the service using Qt's.
    auto* campo = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(campo);
    campo->clear();
    QTest::keyClicks(campo, QStringLiteral("programa"));
    // Called by name through the meta-object because accept() is protected in QFileDialog.
    QMetaObject::invokeMethod(d, "accept");  // as the Save button does
  });
  const QStringList pedidos{QStringLiteral("Fluxogramas VREN (*.vrn)")};
  const QString nome =
      dialogos.SalvaArquivo(QStringLiteral("Salvar Como"), pedidos, QString(), QStringLiteral("vrn"));
  QCOMPARE(titulo, QStringLiteral("Salvar Como"));
  QCOMPARE(filtros, pedidos);
  QCOMPARE(sufixo, QStringLiteral("vrn"));
  // Just "programa" was typed; the suffix must have been added. The file itself is not created,
  // since the dialog merely chooses a name.
  QCOMPARE(nome, dir.filePath(QStringLiteral("programa.vrn")));
}

void TTesteDialogos::abreArquivoCanceladoDevolveVazio() {
  TDialogosQt dialogos;
  // Proves that an open dialog was really seen. Without it, a service that showed nothing and
  // returned an empty name would pass.
  bool viu = false;
  AoAbrir([&](QWidget* janela) {
    auto* d = qobject_cast<QFileDialog*>(janela);
    QVERIFY(d);
    viu = d->acceptMode() == QFileDialog::AcceptOpen;
    d->reject();
  });
  QCOMPARE(dialogos.AbreArquivo(QStringLiteral("Abrir"), {QStringLiteral("Fluxogramas VREN (*.vrn)")}),
           QString());
  QVERIFY(viu);
}

void TTesteDialogos::impressaoCancelada() {
  TDialogosQt dialogos;
  QPrinter impressora;
  bool viu = false;
  AoAbrir([&](QWidget* janela) {
    auto* d = qobject_cast<QPrintDialog*>(janela);
    QVERIFY(d);
    // Compares addresses: the dialog must work on the caller's own printer, so that the settings
    // chosen reach it.
    viu = d->printer() == &impressora;
    d->reject();
  });
  QVERIFY(!dialogos.Imprime(impressora));
  QVERIFY(viu);
}

void TTesteDialogos::roteiroRegistraTudoEmOrdem() {
  TDialogosRoteiro r;
  QPrinter impressora;
  r.Mensagem(QStringLiteral("Palavra Aceita"));
  r.Informacao(QStringLiteral("Não existe Rótulo"));
  r.ConfirmaOkCancela(QStringLiteral("Deseja excluir a transição 2?"));
  r.Erro(QStringLiteral("falhou"));
  r.PerguntaSimNao(QStringLiteral("Deseja Salvar o Fluxograma VREN?"));
  r.AbreArquivo(QStringLiteral("Abrir"), {QStringLiteral("*.vrn")});
  r.SalvaArquivo(QStringLiteral("Salvar"), {QStringLiteral("*.txt")}, QStringLiteral("traco"),
                 QStringLiteral("txt"));
  r.Imprime(impressora);

  const QList<Tipo> tipos{Tipo::Mensagem,       Tipo::Informacao,  Tipo::ConfirmaOkCancela, Tipo::Erro,
                          Tipo::PerguntaSimNao, Tipo::AbreArquivo, Tipo::SalvaArquivo,      Tipo::Imprime};
  // Checked first, as a failure leaves the test before the indexes below could run past the end of
  // the list.
  QCOMPARE(r.Chamadas.size(), tipos.size());
  for (int i = 0; i < tipos.size(); ++i) QCOMPARE(r.Chamadas[i].tipo, tipos[i]);
  QCOMPARE(r.Chamadas[2].texto, QStringLiteral("Deseja excluir a transição 2?"));
  QCOMPARE(r.Chamadas[5].filtros, QStringList{QStringLiteral("*.vrn")});
  QCOMPARE(r.Chamadas[6].nomeInicial, QStringLiteral("traco"));
  QCOMPARE(r.Chamadas[6].extensao, QStringLiteral("txt"));
  // Mensagens() gathers the texts of Mensagem, Informacao and Erro, in order; the questions and
  // the titles of file dialogs are left out.
  QCOMPARE(r.Mensagens(), (QStringList{QStringLiteral("Palavra Aceita"), QStringLiteral("Não existe Rótulo"),
                                       QStringLiteral("falhou")}));
  // For a file dialog the text recorded is its title.
  QCOMPARE(r.Textos(Tipo::SalvaArquivo), QStringList{QStringLiteral("Salvar")});
  r.Limpa();
  QVERIFY(r.Chamadas.isEmpty());
}

void TTesteDialogos::roteiroRespondeDasFilasEDepoisComOPadrao() {
  TDialogosRoteiro r;
  QPrinter impressora;
  // Defaults: what Enter would answer, and cancelled file and print dialogs.
  QCOMPARE(r.ConfirmaOkCancela(QString()), true);
  QCOMPARE(r.PerguntaSimNao(QString()), Resposta::Sim);
  QCOMPARE(r.AbreArquivo(QString(), {}), QString());
  QCOMPARE(r.Imprime(impressora), false);

  // One queue for each kind of answer, used from the front. AbreArquivo and SalvaArquivo share
  // Arquivos, so their answers must be queued in the order of the calls.
  r.Confirmacoes << false << true;
  r.Respostas << Resposta::Fechou << Resposta::Nao;
  r.Arquivos << QStringLiteral("/tmp/a.vrn") << QStringLiteral("/tmp/b.vrn");
  r.Impressoes << true;
  // Set after the answers are queued, yet it does not replace them: the three questions below give
  // Fechou and Nao from the queue, then Nao from here.
  r.RespostaPadrao = Resposta::Nao;
  QCOMPARE(r.ConfirmaOkCancela(QString()), false);
  QCOMPARE(r.ConfirmaOkCancela(QString()), true);
  QCOMPARE(r.PerguntaSimNao(QString()), Resposta::Fechou);
  QCOMPARE(r.PerguntaSimNao(QString()), Resposta::Nao);
  QCOMPARE(r.PerguntaSimNao(QString()), Resposta::Nao);  // the changed default
  QCOMPARE(r.AbreArquivo(QString(), {}), QStringLiteral("/tmp/a.vrn"));
  // The second name in the shared queue; it already ends in .vrn, so nothing is added.
  QCOMPARE(r.SalvaArquivo(QString(), {}, QString(), QStringLiteral("vrn")), QStringLiteral("/tmp/b.vrn"));
  QCOMPARE(r.AbreArquivo(QString(), {}), QString());
  QCOMPARE(r.Imprime(impressora), true);
  QCOMPARE(r.Imprime(impressora), false);
}

void TTesteDialogos::roteiroSalvaAcrescentaAExtensao() {
  TDialogosRoteiro r;
  // Three cases: a dot in a folder's name is not an extension, so .vrn is added; a name with
  // another extension keeps it; and with no extension asked for, the name comes back as it is.
  r.Arquivos << QStringLiteral("/tmp/dir.x/programa") << QStringLiteral("/tmp/figura.bmp")
             << QStringLiteral("/tmp/t");
  QCOMPARE(r.SalvaArquivo(QString(), {}, QString(), QStringLiteral("vrn")),
           QStringLiteral("/tmp/dir.x/programa.vrn"));
  QCOMPARE(r.SalvaArquivo(QString(), {}, QString(), QStringLiteral("vrn")),
           QStringLiteral("/tmp/figura.bmp"));
  QCOMPARE(r.SalvaArquivo(QString(), {}, QString(), QString()), QStringLiteral("/tmp/t"));
}

void TTesteDialogos::roteiroImpressaoEmPdf() {
  QTemporaryDir dir;
  TDialogosRoteiro r;
  r.ArquivoPdf = dir.filePath(QStringLiteral("saida.pdf"));
  QPrinter recusada;
  // The first print is refused and the second accepted.
  r.Impressoes << false << true;
  QVERIFY(!r.Imprime(recusada));
  // A refused print must leave the printer's output file alone; the PDF settings are applied on
  // acceptance.
  QVERIFY(recusada.outputFileName() != r.ArquivoPdf);
  QPrinter aceita;
  QVERIFY(r.Imprime(aceita));
  QCOMPARE(aceita.outputFormat(), QPrinter::PdfFormat);
  QCOMPARE(aceita.outputFileName(), r.ArquivoPdf);
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included after it, as the last line does.
VREN_QTEST_MAIN(TTesteDialogos)
#include "test_dialogos.moc"
