// SPDX-License-Identifier: GPL-3.0-or-later
// The application from the keyboard: every command's key unique, the menus
// that carry the toolbar's and the palette's commands, the windows that open
// taking the keyboard, and what a screen reader is told.

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QtTest>

#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/trabalho.h"
#include "files/vrn.h"
#include "run/controle.h"
#include "run/formexecucao.h"
#include "run/verifica.h"
#include "shell/aplicacao.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "shell/programa_texto.h"
#include "shell/teclas.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/percurso_tab.h"

using namespace vren;

class TTesteTeclas : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  std::unique_ptr<TAplicacao> app;

  TTeclas* Teclas() { return app->findChild<TTeclas*>(); }
  // The program of the guide, opened.
  void AbreExemplo() {
    QVERIFY(app->AbreFluxograma(QStringLiteral(VREN_TEST_DATA "/../../docs/exemplos/par-de-as.vrn")));
  }
  void Atalho(QKeySequence tecla) {
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : app->Principal();
    QTest::keySequence(alvo, tecla);
  }

 private slots:
  void init() {
    roteiro = TDialogosRoteiro();
    app = std::make_unique<TAplicacao>(vren::teste::OpcoesDeTeste(roteiro));
    app->Mostra();
    QVERIFY(QTest::qWaitForWindowActive(app->Principal()));
  }
  void cleanup() { app.reset(); }

  void TeclasSemConflito() {
    // Every key of every action of the application's windows does one thing.
    QMap<QKeySequence, QString> donos;
    QList<QAction*> acoes = app->Principal()->findChildren<QAction*>();
    acoes += app->Execucao()->findChildren<QAction*>();
    acoes += app->Trabalho()->findChildren<QAction*>();
    for (QAction* a : acoes)
      for (const QKeySequence& k : a->shortcuts()) {
        const QString nome = a->text().remove(QLatin1Char('&'));
        QVERIFY2(!donos.contains(k) || donos[k] == nome,
                 qPrintable(QStringLiteral("%1: %2 e %3").arg(k.toString(), donos[k], nome)));
        donos[k] = nome;
      }
    for (const char* k : {"F5", "F7", "F10", "F11", "Shift+F5", "Ctrl+L", "F6", "Ctrl+1", "Ctrl+6"})
      QVERIFY2(donos.contains(QKeySequence(QString::fromLatin1(k))), k);
  }

  void ComandosDaBarraNosMenus() {
    // Each toolbar button's hint names a menu item, or the item has the
    // command's name in the menus.
    QStringList itens;
    for (QAction* m : app->Principal()->menuBar()->actions())
      if (m->menu())
        for (QAction* a : m->menu()->actions()) itens << a->text().remove(QLatin1Char('&'));
    for (const char* nome :
         {"Novo...", "Abrir", "Salvar Como...", "Imprimir Fluxograma",
          "Copia Figura Para Área de Transferência", "Salva Figura...", "Programa", "Variável X",
          "Verifica Programa", "Realiza Computação", "Realiza Computação Passo a Passo", "Pára a Computação",
          "Voltar", "Rótulo Partida", "Rótulo Ler", "Inclui Transação", "Ligar Rótulo...",
          "Programa em Texto", "Teclado"})
      QVERIFY2(itens.contains(QString::fromUtf8(nome)), nome);
    for (QToolButton* b : app->Principal()->CoolBar1->findChildren<QToolButton*>())
      QCOMPARE(b->focusPolicy(), Qt::TabFocus);
  }

  void VerificaEExecutaPelasTeclas() {
    AbreExemplo();
    app->X().DefinePalavra("abab");
    Atalho(QKeySequence(Qt::Key_F7));
    TFormVerifica* v = app->Verifica();
    QVERIFY(v->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(v));
    QTRY_COMPARE(QApplication::focusWidget(), v->BitBtn1);
    QTest::keyClick(v->BitBtn1, Qt::Key_Return);  // "OK!" is the default
    TFormExecucao* e = app->Execucao();
    QVERIFY(e->isVisible());
    QTRY_VERIFY(QApplication::activeWindow() == e);
    Atalho(QKeySequence(Qt::Key_F5));
    QTRY_VERIFY(roteiro.Mensagens().contains(QStringLiteral("Palavra Aceita")));
    // Esc goes back to editing.
    QTRY_VERIFY(e->BotaoVoltar->isEnabled());
    QTest::keyClick(e, Qt::Key_Escape);
    QVERIFY(!e->isVisible());
    // Again, by steps.
    app->X().DefinePalavra("abab");
    Atalho(QKeySequence(Qt::Key_F7));
    QTRY_COMPARE(QApplication::focusWidget(), v->BitBtn1);
    QTest::keyClick(v->BitBtn1, Qt::Key_Enter);
    QTRY_VERIFY(QApplication::activeWindow() == e);
    Atalho(QKeySequence(Qt::Key_F10));  // one step
    QTRY_VERIFY(e->Contador->accessibleName().startsWith(QStringLiteral("Contador: ")));
    QVERIFY(e->Contador->accessibleName().contains(QStringLiteral("1")));
    // The label the step executed and X after it.
    const QString x = QString::fromStdString(app->X().Conteudo());
    QVERIFY(x.size() < 4);
    QVERIFY(e->Contador->accessibleDescription().startsWith(QStringLiteral("Executado: ")));
    QVERIFY(e->Contador->accessibleDescription().endsWith(QStringLiteral(". X = ") + x));

    // The text panel marks the label the step executed; leaving the run (Esc,
    // as "Voltar") takes every mark of it away, the panel's too.
    TProgramaTexto* painel = Teclas()->Painel();
    QVERIFY(!painel->Execucao->isHidden());
    QVERIFY(painel->Texto().size() > 0);
    auto marcadas = [painel] {
      int n = 0;
      for (int i = 0; i < painel->Lista->count(); ++i)
        n += painel->Lista->item(i)->text().contains(QStringLiteral("em execução")) ? 1 : 0;
      return n;
    };
    QCOMPARE(marcadas(), 1);
    QTest::keyClick(e, Qt::Key_Escape);
    QVERIFY(!e->isVisible());
    QVERIFY(painel->Execucao->isHidden());
    QCOMPARE(marcadas(), 0);
  }

  // A window opened from the keyboard shows where its focus is (as after
  // Tab); one opened with the mouse does not.
  void FocoVisivelQuandoAbertaPeloTeclado_data() {
    QTest::addColumn<bool>("teclado");
    QTest::newRow("teclado") << true;
    QTest::newRow("mouse") << false;
  }
  void FocoVisivelQuandoAbertaPeloTeclado() {
    QFETCH(bool, teclado);
    AbreExemplo();
    app->X().DefinePalavra("abab");
    TFormVerifica* v = app->Verifica();
    if (teclado) {
      Atalho(QKeySequence(Qt::Key_F7));
    } else {
      QTest::mouseClick(app->Principal()->BotaoMonta, Qt::LeftButton);
    }
    QTRY_COMPARE(QApplication::focusWidget(), v->BitBtn1);
    QCOMPARE(v->testAttribute(Qt::WA_KeyboardFocusChange), teclado);
    if (teclado) {
      QTest::keyClick(v->BitBtn1, Qt::Key_Return);
    } else {
      QTest::mouseClick(v->BitBtn1, Qt::LeftButton);
    }
    TFormExecucao* e = app->Execucao();
    QTRY_COMPARE(QApplication::focusWidget(), e->BotaoExec);
    QCOMPARE(e->testAttribute(Qt::WA_KeyboardFocusChange), teclado);
  }

  // Verified and in the execution window, X = "abab", no step taken.
  void ProntoParaPassos() {
    AbreExemplo();
    app->X().DefinePalavra("abab");
    Atalho(QKeySequence(Qt::Key_F7));
    TFormVerifica* v = app->Verifica();
    QTRY_COMPARE(QApplication::focusWidget(), v->BitBtn1);
    QTest::keyClick(v->BitBtn1, Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeWindow() == app->Execucao());
  }

  void PassoDitoNoFoco() {
    // The example: 1 start, 2 even a's (a to 3, b to 2, e to Aceita), 3 odd
    // a's (a to 2, b to 3, e to Rejeita), 4 Aceita, 5 Rejeita.
    ProntoParaPassos();
    if (QTest::currentTestFailed()) return;
    TFormExecucao* e = app->Execucao();
    const QString ler2 = QStringLiteral("Executado: 2. Ler: X <--- ler(X). X = ");
    const QString ler3 = QStringLiteral("Executado: 3. Ler: X <--- ler(X). X = ");
    QToolButton* passo = e->BotaoPasso;
    const QString dePasso = passo->accessibleDescription();
    passo->setFocus();
    QTest::keyClick(passo, Qt::Key_Space);
    // The focus stays on "Passo", which tells the step.
    QCOMPARE(QApplication::focusWidget(), passo);
    QCOMPARE(passo->accessibleDescription(), ler2 + QStringLiteral("bab"));
    Atalho(QKeySequence(Qt::Key_F10));
    QCOMPARE(QApplication::focusWidget(), passo);
    QCOMPARE(passo->accessibleDescription(), ler3 + QStringLiteral("ab"));
    QCOMPARE(e->Contador->accessibleDescription(), passo->accessibleDescription());

    // Off "Passo", its own description is back; a step back is told on
    // "Voltar um Passo", whose own description comes back after it.
    QTest::keyClick(passo, Qt::Key_Tab);
    QToolButton* volta = e->BotaoVoltaPasso;
    QCOMPARE(QApplication::focusWidget(), volta);
    QCOMPARE(passo->accessibleDescription(), dePasso);
    const QString deVolta = volta->accessibleDescription();
    QVERIFY(!deVolta.isEmpty());
    Atalho(QKeySequence(Qt::SHIFT | Qt::Key_F11));
    QCOMPARE(volta->accessibleDescription(), ler2 + QStringLiteral("bab"));

    // On the canvas.
    QWidget* canvas = app->Trabalho()->PaintBox1;
    Atalho(QKeySequence(Qt::Key_F6));
    QTRY_COMPARE(QApplication::focusWidget(), canvas);
    // The canvas's own description names the label the keys are on.
    const QString doCanvas = canvas->accessibleDescription();
    QVERIFY2(doCanvas.startsWith(QStringLiteral("Rótulo em foco: ")), qPrintable(doCanvas));
    QCOMPARE(volta->accessibleDescription(), deVolta);
    Atalho(QKeySequence(Qt::Key_F10));
    QCOMPARE(canvas->accessibleDescription(), ler3 + QStringLiteral("ab"));
    QTest::keyClick(canvas, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != canvas);
    QCOMPARE(canvas->accessibleDescription(), doCanvas);

    // On X's grid the new X is what is heard, in its own description.
    QWidget* grade = app->Principal()->Palavra;
    grade->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), grade);
    Atalho(QKeySequence(Qt::Key_F10));
    QCOMPARE(grade->accessibleDescription(), QStringLiteral("Variável X: b"));
  }

  void CorridaNaoDizCadaQuadro_data() {
    QTest::addColumn<bool>("anima");
    QTest::addColumn<int>("repeticoes");  // X is "aab" so many times
    QTest::newRow("Animar Computação") << true << 2;
    QTest::newRow("Realiza Computação") << false << 3'000'000;
  }
  void CorridaNaoDizCadaQuadro() {
    QFETCH(bool, anima);
    QFETCH(int, repeticoes);
    ProntoParaPassos();
    if (QTest::currentTestFailed()) return;
    TFormExecucao* e = app->Execucao();
    std::string palavra;
    for (int i = 0; i < repeticoes; ++i) palavra += "aab";
    app->X().DefinePalavra(palavra);
    e->Velocidade->setValue(50);
    // A refresh of the screen after every slice of a millisecond.
    app->Controle().DefineFatia(1);
    app->Controle().DefineIntervaloTela(0);
    // What the focused widget says at each frame of the run (after the
    // application has seen the frame).
    int quadros = 0;
    QStringList ditos;
    connect(&app->Controle(), &TControleExecucao::Destaque, this, [&] {
      if (!app->Controle().Rodando()) return;
      ++quadros;
      if (QWidget* f = QApplication::focusWidget()) ditos << f->accessibleDescription();
    });
    Atalho(anima ? QKeySequence(Qt::CTRL | Qt::Key_F5) : QKeySequence(Qt::Key_F5));
    QTRY_VERIFY_WITH_TIMEOUT(roteiro.Mensagens().contains(QStringLiteral("Palavra Aceita")), 20000);
    disconnect(&app->Controle(), &TControleExecucao::Destaque, this, nullptr);
    QVERIFY2(quadros >= 5, qPrintable(QString::number(quadros)));
    QCOMPARE(ditos.size(), quadros);
    for (const QString& d : ditos) QVERIFY2(!d.startsWith(QStringLiteral("Executado")), qPrintable(d));
  }

  void OrdemTabDaAplicacao_data() {
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QStringList>("ordem");
    // From the canvas out to the toolbar, X's grid and back; the panel, when
    // shown, comes between the canvas and the toolbar.
    const QStringList barra{
        QStringLiteral("BotaoNovo"),  QStringLiteral("BotaoAbrir"), QStringLiteral("BotaoSalvar"),
        QStringLiteral("BotaoPrint"), QStringLiteral("BotaoCopia"), QStringLiteral("BotaoSalvaFig"),
        QStringLiteral("BotaoProg"),  QStringLiteral("BotaoVarX"),  QStringLiteral("BotaoMonta"),
        QStringLiteral("Palavra"),    QStringLiteral("PaintBox1")};
    QTest::newRow("Simulador Máquina de VREN")
        << QStringLiteral("principal") << barra + QStringList{barra[0]};
    const QStringList painel{QStringLiteral("Resumo"), QStringLiteral("ListaRotulosTexto"),
                             QStringLiteral("BotaoCopiarTexto")};
    QTest::newRow("com Programa em Texto")
        << QStringLiteral("painel") << painel + barra + QStringList{painel[0]};
    QTest::newRow("Inserir Palavra") << QStringLiteral("palavra")
                                     << QStringList{QStringLiteral("BitBtn1"), QStringLiteral("Edit1"),
                                                    QStringLiteral("BitBtn1")};
  }
  void OrdemTabDaAplicacao() {
    QFETCH(QString, janela);
    QFETCH(QStringList, ordem);
    AbreExemplo();
    QWidget* w = app->Principal();
    if (janela == QStringLiteral("palavra")) {
      Atalho(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
      w = app->InserePalavra();
      QTRY_COMPARE(QApplication::focusWidget(), app->InserePalavra()->Edit1);
    } else {
      if (janela == QStringLiteral("painel")) Atalho(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
      Atalho(QKeySequence(Qt::Key_F6));
      QTRY_COMPARE(QApplication::focusWidget(), app->Trabalho()->PaintBox1);
    }
    const QString erro = vren::teste::ConfereVoltaTab(w, ordem);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
  }

  void FerramentaArmadaEstaPressionada() {
    AbreExemplo();
    QToolButton* b = app->Janelas().Opcoes->BotaoLer;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(b);
    QVERIFY(i);
    QVERIFY(!i->state().checked);
    QVERIFY(!i->state().disabled);
    b->click();
    QVERIFY(app->Janelas().Opcoes->Armado(TFerramenta::Ler));
    QVERIFY(i->state().checked);
    QVERIFY(i->state().pressed);
    QVERIFY(!i->state().disabled);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Rótulo Ler"));
  }

  void XComoTexto() {
    // X's grid is one text of bounded length, not a cell per symbol.
    AbreExemplo();
    app->X().DefinePalavra(std::string(100000, 'a'));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(app->Principal()->Palavra);
    QVERIFY(i);
    QCOMPARE(i->childCount(), 0);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Palavra"));
    const QString valor = i->text(QAccessible::Value);
    QVERIFY(valor.startsWith(QStringLiteral("aaaa")));
    QVERIFY(valor.endsWith(QStringLiteral("... (100000 símbolos)")));
    QVERIFY(valor.size() < 300);
  }

  void NomeDaJanelaDizNaoSalvo() {
    AbreExemplo();
    TFormTrabalho* t = app->Trabalho();
    QTRY_COMPARE(t->accessibleName(), QStringLiteral("Fluxograma - par-de-as"));
    app->Documento().MoveRotulo(app->Documento().Programa().ListaRotulos[0], 10, 10);
    QTRY_COMPARE(t->accessibleName(), QStringLiteral("Fluxograma - par-de-as (não salvo)"));
    QCOMPARE(t->parentWidget()->accessibleName(), t->accessibleName());
    t->DefineZoom(150);
    QCOMPARE(t->IndicadorZoom->accessibleName(), QStringLiteral("Zoom: 150 %"));
  }

  void PainelEPaginaTeclado() {
    AbreExemplo();
    TProgramaTexto* painel = Teclas()->Painel();
    QVERIFY(!painel->isVisible());
    const QKeySequence tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    Atalho(tecla);
    QVERIFY(painel->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), painel->Lista);
    QVERIFY(Teclas()->ProgramaTexto1->isChecked());
    // Pressed to reach the shown panel from elsewhere, the key keeps it and
    // takes the keyboard there; pressed again from inside, it hides it.
    app->Principal()->activateWindow();
    app->Principal()->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() != painel->Lista);
    Atalho(tecla);
    QVERIFY(painel->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), painel->Lista);
    Atalho(tecla);
    QVERIFY(!painel->isVisible());
    QVERIFY(!Teclas()->ProgramaTexto1->isChecked());
    // The menu's item shows and hides it, whatever has the keyboard.
    Teclas()->ProgramaTexto1->trigger();
    QVERIFY(painel->isVisible());
    app->Principal()->setFocus();
    Teclas()->ProgramaTexto1->trigger();
    QVERIFY(!painel->isVisible());
    Teclas()->ProgramaTexto1->trigger();
    QVERIFY(painel->isVisible());
    QCOMPARE(painel->Lista->count(), 5);
    QVERIFY(painel->Resumo->text().contains(QStringLiteral("{a, b}")));
    Teclas()->Teclado1->trigger();
    QWidget* pagina = app->Principal()->findChild<QWidget*>(QStringLiteral("PaginaTeclado"));
    QVERIFY(pagina && pagina->isVisible());
    QCOMPARE(pagina->windowTitle(), QStringLiteral("Teclado"));
    QVERIFY(TTeclas::TextoTeclado().contains(QStringLiteral("Ctrl+L")));
  }
};

QTEST_MAIN(TTesteTeclas)
#include "test_teclas.moc"
