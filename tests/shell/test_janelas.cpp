// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows go on a lab screen (1366 x 768): the palette beside the
// canvas, never on it, and each tool window, as it shows, where it covers
// neither another window of the application nor the flowchart's labels.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>

#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/trabalho.h"
#include "editor/transicao.h"
#include "run/formexecucao.h"
#include "run/lista.h"
#include "run/verifica.h"
#include "shell/aplicacao.h"
#include "shell/areatrab.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "shell/programa_texto.h"
#include "run/testapalavras.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;

namespace {

QString Dados(const char* nome) { return QStringLiteral(VREN_TEST_DATA "/vrn/") + QString::fromLatin1(nome); }

// The labels of the flowchart on the screen.
QRect Rotulos(TAplicacao& app) {
  QRect area;
  TPaintBox* canvas = app.Trabalho()->PaintBox1;
  for (const TRotulo* r : app.Documento().Programa().ListaRotulos)
    area |= QRect(canvas->mapToGlobal(QPoint(r->PosX, r->PosY)), QSize(LarguraRotulo, AlturaRotulo));
  return area;
}

// A window with the frame a window manager gives it (title bar above,
// borders around), from its position, which is its frame's.
QRect ComMoldura(const QWidget* w) {
  return {w->pos(), w->frameGeometry().size().expandedTo(w->size() + QSize(8, 32))};
}

}  // namespace

class TTesteJanelas : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  std::unique_ptr<TAplicacao> app;

  static void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

 private slots:
  void init() {
    roteiro = TDialogosRoteiro();
    app = std::make_unique<TAplicacao>(vren::teste::OpcoesDeTeste(roteiro));
    app->Mostra();
    QVERIFY(QTest::qWaitForWindowExposed(app->Principal()));
  }
  void cleanup() { app.reset(); }

  void TelaDoLaboratorio() { QCOMPARE(app->Principal()->screen()->geometry(), QRect(0, 0, 1366, 768)); }

  // The palette sits in its strip: a maximized flowchart window starts right
  // of it.
  void PaletaAoLadoDoCanvas() {
    QTest::qWait(700);  // the second placing, once the window system is done
    QWidget* paleta = app->Janelas().Opcoes;
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(app->Trabalho()->parentWidget());
    sub->showMaximized();
    const QRect canvas(app->Trabalho()->Rolagem->viewport()->mapToGlobal(QPoint(0, 0)),
                       app->Trabalho()->Rolagem->viewport()->size());
    QVERIFY2(!paleta->geometry().intersects(canvas), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(paleta->x())
                                                                    .arg(paleta->y())
                                                                    .arg(paleta->width())
                                                                    .arg(paleta->height())));
    sub->showNormal();
  }

  // Opened one after another, the tool windows cover neither one another,
  // nor the palette, nor the labels.
  void FerramentasNaoSeCobrem() {
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    app->Transicao()->Transies1Click(app->Documento().Programa().ListaRotulos[1]->PosX + 30,
                                     app->Documento().Programa().ListaRotulos[1]->PosY + 20);
    app->BotaoProgClick();
    app->Principal()->AreaTrabalho1Click();
    app->Principal()->BotaoVarXClick();
    app->Lista()->show();
    QList<QWidget*> janelas{app->Janelas().Opcoes, app->Transicao(),     app->Janelas().Fluxograma,
                            app->AreaTrab(),       app->InserePalavra(), app->Lista()};
    const QRect rotulos = Rotulos(*app);
    for (QWidget* a : janelas) {
      QVERIFY2(a->isVisible(), qPrintable(a->windowTitle()));
      QVERIFY2(!ComMoldura(a).intersects(rotulos), qPrintable(a->windowTitle()));
      QVERIFY2(app->Principal()->screen()->availableGeometry().contains(a->geometry()),
               qPrintable(a->windowTitle()));
      for (QWidget* b : janelas)
        if (a != b)
          QVERIFY2(!ComMoldura(a).intersects(ComMoldura(b)),
                   qPrintable(a->windowTitle() + QStringLiteral(" / ") + b->windowTitle()));
    }
  }

  // A run as the guide shows it: verification, its OK!, the run, "Lista". The
  // execution window does not dodge the verification window it hides as it
  // shows, so the trace window finds a free place beside it.
  void JanelasDaExecucaoNaoSeCobrem() {
    QVERIFY(app->AbreFluxograma(QStringLiteral(VREN_TEST_DATA "/../../docs/exemplos/par-de-as.vrn")));
    app->X().DefinePalavra("abab");
    app->Principal()->AtualizaPalavra();
    Clica(app->Principal()->BotaoMonta);
    QTest::qWait(50);  // its second placing
    Clica(app->Verifica()->BitBtn1);
    QVERIFY(app->Execucao()->isVisible());
    QTest::qWait(50);
    Clica(app->Execucao()->BotaoExec);
    QTRY_VERIFY(app->Execucao()->BotaoLista->isEnabled());
    Clica(app->Execucao()->BotaoLista);
    QTRY_VERIFY(app->Lista()->isVisible());
    QTest::qWait(50);
    const QRect rotulos = Rotulos(*app);
    const QList<QWidget*> janelas{app->Execucao(), app->Lista()};
    for (QWidget* a : janelas) {
      QVERIFY2(!ComMoldura(a).intersects(rotulos), qPrintable(a->windowTitle()));
      QVERIFY2(app->Principal()->screen()->availableGeometry().contains(a->geometry()),
               qPrintable(a->windowTitle()));
    }
    QVERIFY2(!ComMoldura(app->Execucao()).intersects(ComMoldura(app->Lista())),
             qPrintable(QStringLiteral("%1,%2 / %3,%4")
                            .arg(app->Execucao()->y())
                            .arg(ComMoldura(app->Execucao()).bottom())
                            .arg(app->Lista()->y())
                            .arg(ComMoldura(app->Lista()).bottom())));
  }

  // With "Programa em Texto" docked at the main window's side, the run's
  // windows and "Testar Palavras" (larger than the room left of the panel:
  // it is made to fit) keep out of the panel and on the screen.
  void JanelasForaDoPainel() {
    QVERIFY(app->AbreFluxograma(QStringLiteral(VREN_TEST_DATA "/../../docs/exemplos/par-de-as.vrn")));
    auto* painel = app->Principal()->findChild<TProgramaTexto*>();
    QVERIFY(painel);
    painel->show();
    // A wide panel, as a student may drag it: less room than the test
    // window's 960 pixels is left beside it.
    app->Principal()->resizeDocks({painel}, {520}, Qt::Horizontal);
    QTest::qWait(50);
    const QRect doca(painel->mapToGlobal(QPoint(0, 0)), painel->size());
    QVERIFY(doca.width() > 100);
    Clica(app->Principal()->BotaoMonta);
    QTest::qWait(50);
    Clica(app->Verifica()->BitBtn1);
    QTRY_VERIFY(app->Execucao()->isVisible());
    Clica(app->Execucao()->BotaoExec);
    QTRY_VERIFY(app->Execucao()->BotaoLista->isEnabled());
    Clica(app->Execucao()->BotaoLista);
    QTRY_VERIFY(app->Lista()->isVisible());
    app->TestaPalavras1Click();
    QTRY_VERIFY(app->TestaPalavras()->isVisible());
    QTest::qWait(300);  // the placing again once shown
    const QRect tela = app->Principal()->screen()->availableGeometry();
    for (QWidget* a : QList<QWidget*>{app->Execucao(), app->Lista(), app->TestaPalavras()}) {
      const QString nome = a->windowTitle() + QStringLiteral(" %1,%2 %3x%4")
                                                  .arg(a->x())
                                                  .arg(a->y())
                                                  .arg(ComMoldura(a).width())
                                                  .arg(ComMoldura(a).height());
      QVERIFY2(!ComMoldura(a).intersects(doca), qPrintable(nome));
      QVERIFY2(tela.contains(ComMoldura(a)), qPrintable(nome));
    }
    QVERIFY2(app->TestaPalavras()->width() < 960, qPrintable(QString::number(doca.width())));
  }
};

VREN_QTEST_MAIN(TTesteJanelas)
#include "test_janelas.moc"
