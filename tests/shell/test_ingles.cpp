// SPDX-License-Identifier: GPL-3.0-or-later
// The application in English: our catalogue and the toolkit's own texts,
// numbers and dates, the core's messages, and every window shown with its
// English texts whole (the watch over cut texts of every widget test sees
// each window this test shows).

#include <QAbstractButton>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "editor/atribuicao.h"
#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/transler.h"
#include "engine/execucao.h"
#include "model/idioma.h"
#include "run/controle.h"
#include "engine/exercicio.h"
#include "run/formexecucao.h"
#include "run/formexercicio.h"
#include "run/lista.h"
#include "run/testapalavras.h"
#include "run/verifica.h"
#include "shell/aplicacao.h"
#include "shell/areatrab.h"
#include "shell/estilo.h"
#include "shell/exercicios.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;

namespace {

// Path of a test flowchart under the data directory fixed at compile time. The name is read as
// Latin-1, so plain ASCII file names are the ones to pass.
QString Dados(const char* nome) { return QStringLiteral(VREN_TEST_DATA "/vrn/") + QString::fromLatin1(nome); }

// Texts in menu bar order with their "&" kept, so a comparison also checks each menu's mnemonic
// letter, as in "Flo&wchart".
QStringList TitulosDosMenus(const QMenuBar* barra) {
  QStringList t;
  for (const QAction* a : barra->actions()) t << a->text();
  return t;
}

}  // namespace

// The catalogue is loaded once, before the first window is built; each test then gets its own
// application, built by init() and destroyed by cleanup(), so no window state passes from one test
// to the next.
class TTesteIngles : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  // Declared after roteiro, so it is destroyed first: the application is built from options that
  // were given that object.
  std::unique_ptr<TAplicacao> app;

  void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

 private slots:
  // Must come before init() builds any window. If it fails, Qt Test runs none of the tests, rather
  // than reporting every text as wrong.
  void initTestCase() { QVERIFY(CarregaTraducoes(*qApp, TIdioma::Ingles)); }
  void init() {
    // Clears what the previous test recorded while keeping the same object; JanelasEmIngles counts
    // on its first message being entry 0.
    roteiro = TDialogosRoteiro();
    app = std::make_unique<TAplicacao>(vren::teste::OpcoesDeTeste(roteiro));
    app->Mostra();
  }
  void cleanup() { app.reset(); }
  void cleanupTestCase() { DefineIdioma(TIdioma::Portugues); }

  // The toolkit's texts, numbers and dates in English; the core's messages
  // too, their codes unchanged.
  void QtENucleo() {
    // These captions are the toolkit's, not the application's, so they show whether its own
    // translation is in force as well.
    QDialogButtonBox caixa(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(caixa.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(caixa.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Yes"));
    // A default QLocale follows the application's default locale, so this and the next line fail
    // if only the texts were switched: Portuguese would group the number as 1.234.567.
    QCOMPARE(QLocale().monthName(3), QStringLiteral("March"));
    QCOMPARE(QLocale().toString(1234567), QStringLiteral("1,234,567"));
    // The core hands out UTF-8 bytes, decoded here before the comparison.
    QCOMPARE(QString::fromUtf8(Mensagem(TResultado::Aceita)), QStringLiteral("Word accepted"));
    QCOMPARE(QString::fromUtf8(Mensagem(TResultado::Indefinicao)),
             QStringLiteral("Rejected: no transition for the symbol read"));
    QCOMPARE(QString::fromUtf8(Codigo(TResultado::Aceita)), QStringLiteral("ACEITA"));
    // A stop is the run session's own text, translated by the controller.
    QCOMPARE(TControleExecucao::MensagemFim(TResultado::Continua), QStringLiteral("Computation interrupted"));
    // An outcome the core has words for comes out of the controller with the same text as
    // Mensagem() gives above.
    QCOMPARE(TControleExecucao::MensagemFim(TResultado::Aceita), QStringLiteral("Word accepted"));
  }

  // The bundled exercises' titles and statements and the examples' names
  // in English, every line of them (a line left out of the catalogue would
  // show in Portuguese); the files stay as they are.
  void ExerciciosEExemplos() {
    // Replaces the application made by init() with one that has the bundled folders. The new one
    // is built before the assignment destroys the old, so both exist for a moment.
    TAplicacao::TOpcoes o = vren::teste::OpcoesDeTeste(roteiro);
    o.PastaExercicios = QStringLiteral(VREN_EXERCICIOS);
    o.PastaExemplos = QStringLiteral(VREN_EXEMPLOS);
    app = std::make_unique<TAplicacao>(o);
    app->Mostra();
    TExercicios* e = app->Exercicios();
    // The folder itself is the list to check, so a new exercise is covered without touching this
    // test; the check for an empty list keeps the loop below from passing without having looked at
    // anything.
    const QStringList arquivos =
        QDir(QStringLiteral(VREN_EXERCICIOS)).entryList({QStringLiteral("*.vrnx")}, QDir::Files, QDir::Name);
    QVERIFY(!arquivos.isEmpty());
    // Filled in the order of the menu's actions, so a title's index here is also the index of its
    // action, which is how an exercise is opened further down.
    QStringList menu;
    for (const QAction* a : e->MenuExercicios->actions()) menu << a->text();
    for (const QString& nome : arquivos) {
      // The reader takes a std::string, so the path is first put in the encoding the file system
      // uses.
      const TLeituraExercicio l =
          LeArquivoExercicio(QFile::encodeName(QStringLiteral(VREN_EXERCICIOS "/") + nome).toStdString());
      QVERIFY(l.Ok());
      const QString titulo = QString::fromStdString(l.Exercicio->Titulo());
      // A text that comes back unchanged counts as untranslated, so a title spelled the same in
      // both languages would fail here.
      const QString ingles = TextoEmbutido(titulo);
      QVERIFY2(ingles != titulo, qPrintable(titulo));
      QVERIFY2(menu.contains(ingles), qPrintable(ingles));
      // Lines are looked up one at a time: "x\n\ny" gives three pieces, of which the empty middle
      // one is skipped because it has nothing to translate.
      for (const QString& linha : QString::fromStdString(l.Exercicio->Enunciado).split(QLatin1Char('\n'))) {
        if (linha.trimmed().isEmpty()) continue;
        QVERIFY2(TextoEmbutido(linha) != linha, qPrintable(linha));
      }
    }
    QStringList exemplos;
    for (const QAction* a : e->MenuExemplos->actions()) exemplos << a->text();
    // Compared whole: adding, renaming or reordering a bundled example means changing this list.
    QCOMPARE(exemplos, (QStringList{QStringLiteral("starts-with-a"), QStringLiteral("rotate-x"),
                                    QStringLiteral("swap-as-and-bs")}));
    // Opened, the panel shows it in English.
    e->MenuExercicios->actions().at(menu.indexOf(QStringLiteral("Even number of a's")))->trigger();
    QCOMPARE(e->Form->Titulo->text(), QStringLiteral("Even number of a's"));
    QVERIFY(e->Form->Enunciado->toPlainText().startsWith(
        QStringLiteral("Write a program over the alphabet {a, b} that accepts exactly the words")));
  }

  void JanelaPrincipal() {
    TFormPrincipal* p = app->Principal();
    QCOMPARE(p->windowTitle(), QStringLiteral("VREN Machine Simulator"));
    QCOMPARE(TitulosDosMenus(p->menuBar()),
             (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("Flo&wchart"),
                          QStringLiteral("&Run"), QStringLiteral("&Options"), QStringLiteral("E&xercises"),
                          QStringLiteral("Exa&mples"), QStringLiteral("&?")}));
    QCOMPARE(p->SalvarComo1->text(), QStringLiteral("Save &As..."));
    QCOMPARE(p->BotaoMonta->toolTip(), QStringLiteral("Verify Program"));
    QCOMPARE(p->Label1->text(), QStringLiteral("Variable"));
    QCOMPARE(app->Janelas().Opcoes->windowTitle(), QStringLiteral("Instructions"));
    // The language's own menu, its two choices each in its own language.
    auto* idioma = p->MenuOpcoes->findChild<QMenu*>(QStringLiteral("Idioma1"));
    QVERIFY(idioma);
    QCOMPARE(idioma->title(), QStringLiteral("&Language"));
    QStringList escolhas;
    // The checked entry gets an asterisk, so one comparison covers the names, their order and
    // which language is marked as current.
    for (const QAction* a : idioma->actions())
      escolhas << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
    QCOMPARE(escolhas, (QStringList{QStringLiteral("Português"), QStringLiteral("English*")}));
  }

  // Every dialog and tool window of an editing session and a run.
  void JanelasEmIngles() {
    // Each window is shown, not merely asked for its title, so that its layout is really made; it
    // is hidden before the next one opens.
    app->Janelas().Fluxograma->show();
    QCOMPARE(app->Janelas().Fluxograma->windowTitle(), QStringLiteral("Create Program"));
    app->Janelas().Fluxograma->hide();
    app->Janelas().Parada->show();
    QCOMPARE(app->Janelas().Parada->windowTitle(), QStringLiteral("Halt Condition"));
    app->Janelas().Parada->hide();
    app->Janelas().TransLer->show();
    QCOMPARE(app->Janelas().TransLer->windowTitle(), QStringLiteral("Transition Symbol"));
    app->Janelas().TransLer->hide();
    app->Janelas().Atribuicao->show();
    QCOMPARE(app->Janelas().Atribuicao->windowTitle(), QStringLiteral("Assignment"));
    app->Janelas().Atribuicao->hide();
    app->AreaTrab()->show();
    QCOMPARE(app->AreaTrab()->windowTitle(), QStringLiteral("Work Area Settings"));
    app->AreaTrab()->hide();

    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    // The word is set directly instead of through a dialog, so the main window is updated by hand
    // before the click that starts the verification.
    app->X().DefinePalavra("aa");
    app->Principal()->AtualizaPalavra();
    Clica(app->Principal()->BotaoMonta);
    QCOMPARE(app->Verifica()->windowTitle(), QStringLiteral("Checking the Integrity of the Data..."));
    QCOMPARE(app->Verifica()->BitBtn1->text(), QStringLiteral("OK!"));
    // This OK alone must bring up the execution window; nothing else in the test shows it.
    Clica(app->Verifica()->BitBtn1);
    QVERIFY(app->Execucao()->isVisible());
    QCOMPARE(app->Execucao()->windowTitle(), QStringLiteral("Run Program"));
    Clica(app->Execucao()->BotaoExec);
    // The run goes on while events are processed; the return button becoming enabled marks its
    // end, and only then is the message read. value(0) gives an empty text if none was recorded,
    // so that case fails the comparison instead of reading out of range.
    QTRY_VERIFY(app->Execucao()->BotaoVoltar->isEnabled());
    QCOMPARE(roteiro.Mensagens().value(0), QStringLiteral("Word accepted"));
    Clica(app->Execucao()->BotaoLista);
    QVERIFY(app->Lista()->isVisible());
    QCOMPARE(app->Lista()->windowTitle(), QStringLiteral("Machine Run"));
    app->Lista()->hide();

    app->TestaPalavras1()->trigger();
    TFormTestaPalavras* t = app->TestaPalavras();
    QVERIFY(t->isVisible());
    QCOMPARE(t->windowTitle(), QStringLiteral("Test Words"));
    Clica(t->BotaoGerar);
    // The generated words also take time to run, so the wait is 10 seconds instead of Qt's usual
    // 5, and ends as soon as the summary has its count.
    QTRY_VERIFY_WITH_TIMEOUT(t->Resumo->text().contains(QStringLiteral("passed")), 10000);
    QVERIFY2(t->Resumo->text().contains(QStringLiteral("words")), qPrintable(t->Resumo->text()));
    // Checked again at this point because the summary was filled in after the window was shown,
    // and a longer text could now be cut.
    QVERIFY(vren::teste::TextosCortados(t).isEmpty());
  }
};

// The class has Q_OBJECT inside a .cpp, so its moc output is included below, where the full class
// is already known.
VREN_QTEST_MAIN(TTesteIngles)
#include "test_ingles.moc"
