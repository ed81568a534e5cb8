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
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QtTest>

#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "shell/programa_texto.h"
#include "editor/trabalho.h"
#include "files/vrn.h"
#include "run/formexecucao.h"
#include "run/verifica.h"
#include "shell/aplicacao.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "shell/teclas.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"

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
    Atalho(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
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
