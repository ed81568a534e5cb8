// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: captions, toolbar, the X row, status bar, menus with their
// shortcuts, the commands it hands on, and the word entry it shows.
#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QtTest>
#include <memory>

#include "model/variavel_x.h"
#include "run/dono_x.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;

namespace {

// Drives the main window through its real buttons, menu actions and keys, then reads back
// geometry, texts and emitted signals. TAmbiente builds the setup that nearly all the slots start
// from: one X shared by the main window and the word entry, which LigaInserePalavra joins before
// the window is shown. Members are destroyed in reverse order, so both windows go before the x and
// roteiro they were built on; keep that declaration order. The constructor waits for activation
// because Qt matches a window's shortcuts only while it is active, yet a timeout merely warns and
// the test goes on.
struct TAmbiente {
  TDonoX x;
  TDialogosRoteiro roteiro;
  std::unique_ptr<TFormPrincipal> principal{new TFormPrincipal(x)};
  std::unique_ptr<TFormInserePalavra> insere{new TFormInserePalavra(x, roteiro)};
  TAmbiente() {
    principal->LigaInserePalavra(insere.get());
    principal->resize(1000, 700);
    principal->show();
    if (!QTest::qWaitForWindowActive(principal.get())) qWarning("main window not active");
  }
};

// A control's left edge on the toolbar band, as the drawing board counts it.
int EsquerdaNaBarra(const TFormPrincipal& p, const QWidget* w) {
  // Both points are mapped to the main window before subtracting, so the result holds however
  // deeply the control is nested in the band. mapTo needs p to be an ancestor of w.
  return w->mapTo(&p, QPoint(0, 0)).x() - p.CoolBar1->mapTo(&p, QPoint(0, 0)).x();
}
// The same subtraction on the vertical axis; a 27 pixel button at 4 ends at 31, inside the band's
// 40.
int TopoNaBarra(const TFormPrincipal& p, const QWidget* w) {
  return w->mapTo(&p, QPoint(0, 0)).y() - p.CoolBar1->mapTo(&p, QPoint(0, 0)).y();
}

// Literal lists, in UTF-8.
QStringList Lista(std::initializer_list<const char*> textos) {
  QStringList l;
  // The narrow literals hold UTF-8 bytes, so accented captions such as "Opções" must be decoded as
  // UTF-8 before they can equal an action's text.
  for (const char* t : textos) l << QString::fromUtf8(t);
  return l;
}

// Texts come back raw, with the mnemonic's & kept. A separator is an action too and would add an
// entry, so the expected lists in Menus_data also state that these menus have none.
QStringList Textos(const QMenu* menu) {
  QStringList t;
  for (const QAction* a : menu->actions()) t << a->text();
  return t;
}

}  // namespace

// QtTest runs a slot once for each row of its _data twin. Each run builds its own window and X, so
// what one row types, enables or closes can't reach the next.
class TTestePrincipal : public QObject {
  Q_OBJECT

 private slots:
  // The status text is read once before it is set, to pin that the window opens with an empty one.
  void Legendas() {
    TAmbiente a;
    QCOMPARE(a.principal->windowTitle(), QStringLiteral("Simulador Máquina de VREN"));
    QVERIFY(!a.principal->windowIcon().isNull());
    QCOMPARE(a.principal->font().pointSize(), 8);
    QCOMPARE(a.principal->CoolBar1->height(), 40);
    QVERIFY(!a.principal->CoolBar1->isMovable());
    QCOMPARE(a.principal->StatusBar1->height(), 19);
    QCOMPARE(a.principal->TextoStatus(), QString());
    a.principal->DefineTextoStatus(QStringLiteral("Imprimindo..."));
    QCOMPARE(a.principal->TextoStatus(), QStringLiteral("Imprimindo..."));
  }

  // Builds its own window instead of using TAmbiente, which would already have resized and shown
  // it at 1000 by 700 before it could be opened maximized.
  void AbreMaximizada() {
    TDonoX x;
    TFormPrincipal principal(x);
    principal.MostraMaximizada();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    QVERIFY(principal.windowState().testFlag(Qt::WindowMaximized));
  }

  // The nine buttons, left to right, at their places, with their hints as
  // tooltips and accessible names.
  void BotoesDaBarra_data() {
    // An empty letra marks a button with an icon face; otherwise it is the text drawn instead of
    // an icon. The test branches on this column.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("dica");
    QTest::addColumn<int>("esquerda");
    QTest::addColumn<QString>("letra");
    // Left edges step by the 27 pixel width inside a group: 8, 35, 62, 89, 116, 143. The first
    // group ends at 143 + 27 = 170, which leaves room for the separator at 177 before the next
    // group starts at 186.
    QTest::newRow("BotaoNovo") << "BotaoNovo"
                               << "Novo Programa" << 8 << "";
    QTest::newRow("BotaoAbrir") << "BotaoAbrir"
                                << "Abre Arquivo" << 35 << "";
    QTest::newRow("BotaoSalvar") << "BotaoSalvar"
                                 << "Salva Arquivo" << 62 << "";
    QTest::newRow("BotaoPrint") << "BotaoPrint"
                                << "Imprime Fluxograma" << 89 << "";
    QTest::newRow("BotaoCopia") << "BotaoCopia"
                                << "Copia Figura Para Área de Transferência" << 116 << "";
    QTest::newRow("BotaoSalvaFig") << "BotaoSalvaFig"
                                   << "Salva Figura" << 143 << "";
    QTest::newRow("BotaoProg") << "BotaoProg"
                               << "Cria Programa" << 186 << "D";
    QTest::newRow("BotaoVarX") << "BotaoVarX"
                               << "Edita Variável X" << 213 << "X";
    // Starts at 256, past the second separator, which takes 248 to 250.
    QTest::newRow("BotaoMonta") << "BotaoMonta"
                                << "Verifica Programa" << 256 << "";
  }
  void BotoesDaBarra() {
    QFETCH(QString, nome);
    QFETCH(QString, dica);
    QFETCH(int, esquerda);
    QFETCH(QString, letra);
    TAmbiente a;
    // The search starts at the band, so a button moved to another parent is not found. The check
    // that follows stops the row before the pointer is used.
    auto* b = a.principal->CoolBar1->findChild<QToolButton*>(nome);
    QVERIFY2(b, qPrintable(nome));
    QCOMPARE(b->toolTip(), dica);
    QCOMPARE(b->accessibleName(), dica);
    // What a screen reader (and the AT-SPI bridge) reads: a push button named
    // by its hint, with the hint as its description.
    QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(b);
    // queryAccessibleInterface can return null, so this must come before the role and the name are
    // read.
    QVERIFY(acessivel);
    QCOMPARE(acessivel->role(), QAccessible::Button);
    QCOMPARE(acessivel->text(QAccessible::Name), dica);
    QCOMPARE(b->size(), QSize(27, 27));
    QCOMPARE(EsquerdaNaBarra(*a.principal, b), esquerda);
    QCOMPARE(TopoNaBarra(*a.principal, b), 4);
    QVERIFY(b->isVisible());
    // Only the verify button starts disabled; the window waits for HabilitaBotaoMonta to turn it
    // on.
    QCOMPARE(b->isEnabled(), nome != QLatin1String("BotaoMonta"));
    if (letra.isEmpty()) {
      QVERIFY(!b->icon().isNull());
      // An icon can be non-null and still give no pixmap, for instance when its image fails to
      // load, so a rendering at 24 by 24 is asked for as well.
      QVERIFY(!b->icon().pixmap(24, 24).isNull());
      QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
    } else {
      QCOMPARE(b->text(), letra);
      QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }
  }

  // The letter faces: D red, 19 pixels; X blue, bold, 16 pixels.
  void FacesDeLetra() {
    TAmbiente a;
    const QToolButton* d = a.principal->BotaoProg;
    const QToolButton* x = a.principal->BotaoVarX;
    QCOMPARE(d->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    QCOMPARE(d->font().pixelSize(), 19);
    QCOMPARE(x->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    QCOMPARE(x->font().pixelSize(), 16);
    QVERIFY(x->font().bold());
    // The letters are drawn in their colours.
    auto temCor = [](const QImage& img, QRgb cor) {
      // One exact match is enough: smoothed glyph edges blend with the face, but the inside of a
      // stroke keeps the pure colour. The colours passed in have no alpha byte, so the value
      // compared must have none either; QImage::pixel would give 0xffff0000 for an opaque red.
      for (int y = 0; y < img.height(); ++y)
        for (int i = 0; i < img.width(); ++i)
          if (teste::Pixel(img, i, y) == cor) return true;
      return false;
    };
    QVERIFY(temCor(a.principal->BotaoProg->grab().toImage(), 0xff0000));
    QVERIFY(temCor(a.principal->BotaoVarX->grab().toImage(), 0x0000ff));
  }

  void Separadores() {
    TAmbiente a;
    const QList<QFrame*> separadores{a.principal->Separador1, a.principal->Separador2};
    const QList<int> esquerdas{177, 248};
    // The two separators stand in the gaps between groups: the first covers 177 to 179, between
    // buttons ending at 170 and starting at 186.
    for (int i = 0; i < 2; ++i) {
      QCOMPARE(separadores[i]->frameShape(), QFrame::VLine);
      QCOMPARE(separadores[i]->width(), 3);
      QCOMPARE(EsquerdaNaBarra(*a.principal, separadores[i]), esquerdas[i]);
    }
    // Nothing on the band overlaps anything else.
    QList<QWidget*> controles;
    // QToolBar keeps an extension button of its own, also a QToolButton, so the class alone is not
    // enough and the name prefix picks the window's buttons.
    for (QWidget* w : a.principal->CoolBar1->findChildren<QWidget*>())
      if (qobject_cast<QToolButton*>(w) && w->objectName().startsWith(QLatin1String("Botao"))) controles << w;
    controles << a.principal->Separador1 << a.principal->Separador2;
    // Nine buttons and two separators. The count keeps the pair loop from passing on a list that
    // lost some controls.
    QCOMPARE(controles.size(), 11);
    // Each pair is compared once, since j starts after i. Touching edges are allowed: a button at
    // 8 covers columns 8 to 34 and its neighbour starts at 35. geometry() is relative to the
    // parent, so the comparison needs all controls to share one.
    for (int i = 0; i < controles.size(); ++i)
      for (int j = i + 1; j < controles.size(); ++j)
        QVERIFY2(!controles[i]->geometry().intersects(controles[j]->geometry()),
                 qPrintable(controles[i]->objectName() + QLatin1Char('/') + controles[j]->objectName()));
  }

  void LinhaDeX() {
    TAmbiente a;
    TFormPrincipal& p = *a.principal;
    QCOMPARE(p.Panel1->height(), 51);
    QCOMPARE(p.Panel1->width(), p.centralWidget()->width());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: the X row must start
    // right under the toolbar, with no gap and no overlap.
    QCOMPARE(p.Panel1->mapTo(&p, QPoint(0, 0)).y(), p.CoolBar1->geometry().bottom() + 1);
    QVERIFY(!p.Panel1->accessibleName().isEmpty());
    QAccessibleInterface* grade = QAccessible::queryAccessibleInterface(p.Palavra);
    QVERIFY(grade);
    QCOMPARE(grade->role(), QAccessible::Table);
    QCOMPARE(grade->text(QAccessible::Name), QStringLiteral("Palavra"));
    QCOMPARE(p.Label1->text(), QStringLiteral("Variável"));
    QVERIFY(p.Label1->font().bold());
    QCOMPARE(p.Label1->pos(), QPoint(8, 8));
    QCOMPARE(p.Label2->text(), QStringLiteral("X"));
    QVERIFY(p.Label2->font().bold());
    QCOMPARE(p.Label2->font().pointSize(), 10);
    QCOMPARE(p.Label2->pos(), QPoint(26, 25));
    // The grid starts at 64 and ends before 793, and it fills the panel's 51 pixels of height; the
    // labels must fit in the 64 columns to its left.
    QCOMPARE(p.Palavra->geometry(), QRect(64, 0, 729, 51));
    QCOMPARE(p.Palavra->objectName(), QStringLiteral("Palavra"));
    // The labels are not cut and stay clear of the grid.
    for (const QLabel* l : {p.Label1, p.Label2}) {
      // A label narrower than its size hint would clip its text, which can happen when the font
      // grows while the geometry stays fixed.
      QVERIFY(l->width() >= l->sizeHint().width());
      QVERIFY(l->geometry().right() < p.Palavra->x());
      QVERIFY(l->geometry().bottom() < p.Panel1->height());
    }
  }

  // The menus, their items in order, shortcuts and the disabled items.
  void Menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("itens");
    QTest::addColumn<QStringList>("atalhos");
    QTest::addColumn<QList<bool>>("habilitados");
    // The three lists run in parallel: entry i of each describes item i of the menu, and an empty
    // shortcut means that the item has none. "Sair" is the sixth item, so its Alt+F4 is the sixth
    // shortcut.
    QTest::newRow("Arquivo") << "&Arquivo"
                             << Lista({"&Novo...", "A&brir", "&Salvar...", "Salvar &Como...",
                                       "&Imprimir Fluxograma", "Sai&r"})
                             << Lista({"", "F2", "", "", "", "Alt+F4"})
                             << QList<bool>{true, true, true, true, true, true};
    QTest::newRow("Editar") << "&Editar" << Lista({"Programa", "Variável X"}) << Lista({"", ""})
                            << QList<bool>{true, true};
    QTest::newRow("Opções") << "&Opções" << Lista({"Área de Trabalho...", "Cores..."}) << Lista({"", ""})
                            << QList<bool>{true, false};
    // Help keeps F1 as its shortcut but is disabled; Atalhos relies on that pair.
    QTest::newRow("?") << "&?" << Lista({"&Help", "&Guia do Aluno...", "&Sobre..."}) << Lista({"F1", "", ""})
                       << QList<bool>{false, true, true};
  }
  void Menus() {
    QFETCH(QString, menu);
    QFETCH(QStringList, itens);
    QFETCH(QStringList, atalhos);
    QFETCH(QList<bool>, habilitados);
    TAmbiente a;
    const QMenu* m = nullptr;
    QStringList titulos;
    for (const QAction* acao : a.principal->menuBar()->actions()) {
      titulos << acao->text();
      if (acao->text() == menu) m = acao->menu();
    }
    // The whole bar is compared, not just this row's menu, so an added, renamed or moved menu
    // fails every row.
    QCOMPARE(titulos, Lista({"&Arquivo", "&Editar", "&Opções", "&?"}));
    QVERIFY(m);
    // Must come before the loop: a failed QCOMPARE leaves the slot, so at(i) is reached only when
    // the menu has as many items as the list.
    QCOMPARE(Textos(m), itens);
    for (int i = 0; i < itens.size(); ++i) {
      const QAction* acao = m->actions().at(i);
      // PortableText gives the same spelling under any locale, and an empty string for an action
      // without a shortcut.
      QCOMPARE(acao->shortcut().toString(QKeySequence::PortableText), atalhos[i]);
      QCOMPARE(acao->isEnabled(), habilitados[i]);
    }
  }

  // Every command a button or menu item gives reaches the application as
  // one signal; the button "Salva Arquivo" is Save As, like "Salvar Como".
  void Comandos_data() {
    // The first column is an object name, of a button or of an action. The X controls, "Sair" and
    // Help are tried in slots of their own.
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QByteArray>("sinal");
    QTest::newRow("BotaoNovo") << "BotaoNovo" << QByteArray("NovoPedido()");
    QTest::newRow("Novo1") << "Novo1" << QByteArray("NovoPedido()");
    QTest::newRow("BotaoAbrir") << "BotaoAbrir" << QByteArray("AbrirPedido()");
    QTest::newRow("Abrir1") << "Abrir1" << QByteArray("AbrirPedido()");
    QTest::newRow("BotaoSalvar") << "BotaoSalvar" << QByteArray("SalvarComoPedido()");
    QTest::newRow("SalvarComo1") << "SalvarComo1" << QByteArray("SalvarComoPedido()");
    QTest::newRow("Salvar1") << "Salvar1" << QByteArray("SalvarPedido()");
    QTest::newRow("BotaoPrint") << "BotaoPrint" << QByteArray("ImprimirPedido()");
    QTest::newRow("ImprimirFluxograma1") << "ImprimirFluxograma1" << QByteArray("ImprimirPedido()");
    QTest::newRow("BotaoCopia") << "BotaoCopia" << QByteArray("CopiarFiguraPedido()");
    QTest::newRow("BotaoSalvaFig") << "BotaoSalvaFig" << QByteArray("SalvarFiguraPedido()");
    QTest::newRow("BotaoProg") << "BotaoProg" << QByteArray("ProgramaPedido()");
    QTest::newRow("Programa1") << "Programa1" << QByteArray("ProgramaPedido()");
    QTest::newRow("BotaoMonta") << "BotaoMonta" << QByteArray("VerificacaoPedida()");
    QTest::newRow("AreaTrabalho1") << "AreaTrabalho1" << QByteArray("AreaTrabalhoPedida()");
    QTest::newRow("Sobre1") << "Sobre1" << QByteArray("SobrePedido()");
  }
  void Comandos() {
    QFETCH(QString, controle);
    QFETCH(QByteArray, sinal);
    TAmbiente a;
    // X gets a known content first, so that the comparison at the end can notice a command that
    // changes it.
    a.x.DefinePalavra("abc");
    // A disabled button ignores clicks, so BotaoMonta would emit nothing without this.
    a.principal->HabilitaBotaoMonta(true);
    // The final loop looks only at the signals listed here, so a new command needs its signature
    // in this list as well as in its row.
    const QList<QByteArray> todos{"NovoPedido()",         "AbrirPedido()",    "SalvarPedido()",
                                  "SalvarComoPedido()",   "ImprimirPedido()", "CopiarFiguraPedido()",
                                  "SalvarFiguraPedido()", "ProgramaPedido()", "VerificacaoPedida()",
                                  "AreaTrabalhoPedida()", "SobrePedido()"};
    // A QSignalSpy can't be copied or moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> espioes;
    // The "2" is the prefix that Qt's SIGNAL() macro puts before a signature; QSignalSpy expects
    // it when given a string.
    for (const QByteArray& s : todos)
      espioes.push_back(std::make_unique<QSignalSpy>(a.principal.get(), ("2" + s).constData()));
    // Buttons are clicked and menu items triggered. The names don't clash, so a failed button
    // search means that the row names an action.
    if (auto* b = a.principal->findChild<QToolButton*>(controle)) {
      QTest::mouseClick(b, Qt::LeftButton);
    } else {
      auto* acao = a.principal->findChild<QAction*>(controle);
      QVERIFY2(acao, qPrintable(controle));
      acao->trigger();
    }
    // All the spies are checked, not just the expected one. For BotaoSalvar, SalvarComoPedido()
    // must count 1 and SalvarPedido() 0, so a mix-up between Save and Save As fails.
    for (std::size_t i = 0; i < espioes.size(); ++i)
      QCOMPARE(espioes[i]->count(), todos[static_cast<int>(i)] == sinal ? 1 : 0);
    // No command of these touches X ("Programa" included).
    QCOMPARE(a.x.Conteudo(), std::string("abc"));
    QVERIFY(a.principal->isVisible());
    QVERIFY(a.roteiro.Chamadas.isEmpty());
  }

  // F2 is Open; F1 does nothing at all.
  void Atalhos() {
    TAmbiente a;
    QSignalSpy abrir(a.principal.get(), &TFormPrincipal::AbrirPedido);
    // Watches the action itself: being disabled, it must not fire even though F1 is its shortcut.
    QSignalSpy ajuda(a.principal->Help1, &QAction::triggered);
    QTest::keyClick(a.principal.get(), Qt::Key_F2);
    QCOMPARE(abrir.count(), 1);
    QTest::keyClick(a.principal.get(), Qt::Key_F1);
    // F1 is sent to the grid as well, since a focused child sees a key before its window does.
    QTest::keyClick(a.principal->Palavra, Qt::Key_F1);
    QCOMPARE(ajuda.count(), 0);
    QCOMPARE(abrir.count(), 1);
    QVERIFY(a.principal->isVisible());
    // Counts visible top-level windows: the main window alone, as the word entry exists but is
    // hidden. A help window opened by F1 would make it two.
    const QWidgetList janelas = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(janelas.begin(), janelas.end(), [](QWidget* w) { return w->isVisible(); }), 1);
  }

  // "Sair" and Alt+F4 close the main window.
  void Sair_data() {
    QTest::addColumn<bool>("teclado");
    QTest::newRow("Sair") << false;
    QTest::newRow("Alt+F4") << true;
  }
  void Sair() {
    QFETCH(bool, teclado);
    TAmbiente a;
    if (teclado)
      QTest::keyClick(a.principal.get(), Qt::Key_F4, Qt::AltModifier);
    else
      a.principal->Sair1->trigger();
    // The window is read after it closes, so closing must only hide it. TAmbiente's unique_ptr
    // still owns it, and deleting on close would free it twice.
    QVERIFY(!a.principal->isVisible());
    QVERIFY(a.roteiro.Chamadas.isEmpty());
  }

  // The X button and "Variável X" show the word entry, emptied; its OK
  // shows the new X in the grid, and asks for a redraw of the flowchart only
  // while a program is being edited.
  void EntradaDaPalavra_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("programaDefinido");
    QTest::newRow("botão X") << "BotaoVarX" << false;
    QTest::newRow("botão X, programa definido") << "BotaoVarX" << true;
    QTest::newRow("Variável X") << "VarivelX1" << false;
    QTest::newRow("Variável X, programa definido") << "VarivelX1" << true;
  }
  void EntradaDaPalavra() {
    QFETCH(QString, controle);
    QFETCH(bool, programaDefinido);
    TAmbiente a;
    // No program is created here: the state of the verify button stands for one, and the redraw
    // count below must follow it.
    a.principal->HabilitaBotaoMonta(programaDefinido);
    QSignalSpy redesenho(a.insere.get(), &TFormInserePalavra::RedesenhaFluxograma);
    // The second round finds the field empty after a word was typed, and the grid shrinking: 121
    // symbols give 121 columns, then "ba" brings it back to the minimum of 100.
    for (int vez = 0; vez < 2; ++vez) {
      if (auto* b = a.principal->findChild<QToolButton*>(controle))
        QTest::mouseClick(b, Qt::LeftButton);
      else
        a.principal->findChild<QAction*>(controle)->trigger();
      QVERIFY(a.insere->isVisible());
      QCOMPARE(a.insere->Edit1->text(), QString());
      const QString palavra =
          vez == 0 ? QString(120, QLatin1Char('a')) + QStringLiteral("b") : QStringLiteral("ba");
      QTest::keyClicks(a.insere->Edit1, palavra);
      QTest::mouseClick(a.insere->BitBtn1, Qt::LeftButton);
      QVERIFY(!a.insere->isVisible());
      QCOMPARE(a.principal->Palavra->model()->columnCount(), std::max(100, static_cast<int>(palavra.size())));
      QCOMPARE(a.principal->Palavra->Texto(), palavra);
      // The spy keeps counting over both rounds, so with a program defined it reads 1 and then 2,
      // and without one it stays at 0.
      QCOMPARE(redesenho.count(), programaDefinido ? vez + 1 : 0);
    }
  }

  // The flowchart window lives in the frame, at its own size, clear of the
  // palette at the left edge.
  void HospedaOFluxograma() {
    TAmbiente a;
    // Allocated bare because the sub-window becomes its parent and deletes it with the main
    // window.
    auto* trabalho = new QWidget;
    trabalho->setWindowTitle(QStringLiteral("Fluxograma"));
    trabalho->resize(544, 375);
    QMdiSubWindow* sub = a.principal->AdicionaTrabalho(trabalho);
    QVERIFY(sub);
    QCOMPARE(sub->widget(), trabalho);
    QCOMPARE(a.principal->AreaMdi->subWindowList(), QList<QMdiSubWindow*>{sub});
    QVERIFY(sub->isVisible());
    // The 544 by 375 is the size of the content; the sub-window is larger by its frame and title
    // bar.
    QCOMPARE(trabalho->size(), QSize(544, 375));
    QCOMPARE(sub->y(), 0);
    // Right of the palette's strip, also maximized.
    const int faixa =
        a.principal->FaixaPaleta->mapTo(a.principal.get(), QPoint(a.principal->FaixaPaleta->width(), 0)).x();
    // The strip and the MDI area have different origins, so both positions are brought to main
    // window coordinates before they are compared.
    QVERIFY(a.principal->AreaMdi->mapTo(a.principal.get(), sub->pos()).x() >= faixa);
    // A maximized sub-window fills the MDI area, so the next check holds only while the area
    // itself starts right of the strip.
    sub->showMaximized();
    QVERIFY(a.principal->AreaMdi->mapTo(a.principal.get(), sub->pos()).x() >= faixa);
    QVERIFY(a.principal->FaixaPaleta->width() >= 112);  // the palette's width
    QVERIFY(!sub->windowIcon().isNull());
    QCOMPARE(sub->windowTitle(), QStringLiteral("Fluxograma"));
  }

  // A flowchart window destroyed and created again (New after the save
  // prompt) takes the place of the old one: one sub-window, no empty frame.
  void RecriaOFluxograma() {
    TAmbiente a;
    auto* primeiro = new QWidget;
    primeiro->resize(544, 375);
    a.principal->AdicionaTrabalho(primeiro);
    // Deletes only the content, not its sub-window; the frame around it must be gone by the time
    // the list is read below.
    delete primeiro;
    auto* segundo = new QWidget;
    segundo->resize(544, 375);
    QMdiSubWindow* sub = a.principal->AdicionaTrabalho(segundo);
    QCOMPARE(a.principal->AreaMdi->subWindowList(), QList<QMdiSubWindow*>{sub});
    QCOMPARE(sub->widget(), segundo);
    QCOMPARE(segundo->size(), QSize(544, 375));
  }

  // The frame's background is a calm light grey.
  void FundoCalmo() {
    TAmbiente a;
    const QColor fundo = a.principal->AreaMdi->background().color();
    // Bounds instead of one colour, so the shade may change. Both values run from 0 to 255:
    // QColor(212, 208, 200) has lightness (212 + 200) / 2 = 206 and saturation of about 14, and
    // passes.
    QVERIFY(fundo.lightness() > 180);
    QVERIFY(fundo.saturation() < 40);
  }

  // The application appends its undo and redo to "Editar".
  void EditarAceitaItens() {
    TAmbiente a;
    // The menu owns the new action. It must come last, after the two items that Menus_data lists
    // for "Editar", so nothing may be pinned to the menu's end.
    QAction* desfazer = a.principal->MenuEditar->addAction(QStringLiteral("Desfazer"));
    QCOMPARE(a.principal->MenuEditar->actions().last(), desfazer);
  }
};

VREN_QTEST_MAIN(TTestePrincipal)
#include "test_principal.moc"
