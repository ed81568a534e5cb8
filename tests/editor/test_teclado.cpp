// SPDX-License-Identifier: GPL-3.0-or-later
// The flowchart from the keyboard: the Tab order of the editor's dialogs, the
// keyboard focus on the canvas and every edit the keys make, with its undo.

#include <QGroupBox>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QtTest/QtTest>

#include "editor/teclado.h"
#include "shell/programa_texto.h"
#include "tests/editor/ambiente.h"
#include "tests/support/percurso_tab.h"

using namespace vren;
using namespace vren::teste;

class TTesteTeclado : public QObject {
  Q_OBJECT

  std::unique_ptr<TAmbienteEditor> a;
  TTeclado* teclado = nullptr;

  QWidget* Canvas() { return a->trabalho->PaintBox1; }
  void Tecla(int tecla, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(Canvas(), Qt::Key(tecla), m);
  }

  // A small program: start (100, 20), read (100, 120), accept (240, 120).
  void Programa() {
    a->Define();
    a->Coloca(trPartida, 130, 40);
    a->Coloca(trLer, 130, 140);
    a->Coloca(trParada, 270, 140, {}, true);
    QCOMPARE(a->programa.ListaRotulos.size(), std::size_t{3});
  }
  TRotulo* R(std::size_t i) { return a->programa.ListaRotulos[i]; }

 private slots:
  void init() {
    a = std::make_unique<TAmbienteEditor>();
    teclado = new TTeclado(*a->trabalho, a->documento, a->opcoes.get());
    QObject::connect(teclado, &TTeclado::TransicaoLerPedida, a->transLer.get(), &TFormTransLer::Pede);
    a->trabalho->activateWindow();
    Canvas()->setFocus();
  }
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("EscolheRotulo")) delete w;
    a.reset();
  }

  void OrdemTab_data() {
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QStringList>("ordem");
    QTest::newRow("Criar Programa") << QStringLiteral("fluxograma")
                                    << QStringList{
                                           QStringLiteral("SpeedButton1"), QStringLiteral("StringGrid1"),
                                           QStringLiteral("Edit1"),        QStringLiteral("Edit2"),
                                           QStringLiteral("Edit4"),        QStringLiteral("BitBtn1"),
                                           QStringLiteral("BitBtn2"),      QStringLiteral("Edit3"),
                                           QStringLiteral("SpeedButton1")};
    QTest::newRow("Atribuição") << QStringLiteral("atribuicao")
                                << QStringList{QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2"),
                                               QStringLiteral("ComboBox1"), QStringLiteral("BitBtn1")};
    QTest::newRow("Condição de Parada")
        << QStringLiteral("parada")
        << QStringList{QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2"), QStringLiteral("RadioGroup1"),
                       QStringLiteral("BitBtn1")};
    QTest::newRow("Símbolo da Transição")
        << QStringLiteral("transLer")
        << QStringList{QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2"), QStringLiteral("ComboBox1"),
                       QStringLiteral("BitBtn1")};
    QTest::newRow("Ligar Rótulo") << QStringLiteral("ligar")
                                  << QStringList{QStringLiteral("BotaoOK"), QStringLiteral("BotaoCancelar"),
                                                 QStringLiteral("ListaDestinos"), QStringLiteral("BotaoOK")};
  }
  void OrdemTab() {
    QFETCH(QString, janela);
    QFETCH(QStringList, ordem);
    a->Define();
    QWidget* w = nullptr;
    if (janela == QStringLiteral("fluxograma")) {
      w = a->fluxograma.get();
      w->show();
    } else if (janela == QStringLiteral("atribuicao")) {
      a->Clica(a->opcoes->BotaoAtrib);
      w = a->atribuicao.get();
    } else if (janela == QStringLiteral("parada")) {
      a->Clica(a->opcoes->BotaoParada);
      w = a->parada.get();
      // No item chosen yet: the group is the stop.
      a->parada->RadioGroup1->setFocus();
    } else if (janela == QStringLiteral("transLer")) {
      a->Coloca(trLer, 100, 100);
      a->transLer->Pede(R(0), R(0));
      w = a->transLer.get();
      QTest::keyClicks(a->transLer->ComboBox1->lineEdit(), QStringLiteral("a"));  // OK enabled
    } else {
      Programa();
      Tecla(Qt::Key_Home);
      teclado->PedeLigacao();
      for (QWidget* j : QApplication::topLevelWidgets())
        if (j->objectName() == QStringLiteral("EscolheRotulo") && j->isVisible()) w = j;
      QVERIFY(w);
    }
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == w);
    // Round and round again: Shift+Tab walks back the same way.
    const QString erro = ConfereVoltaTab(w, ordem);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
  }

  void CriarProgramaPeloTeclado() {
    // Alt+letter reaches the fields; Enter inserts a symbol, and on an empty
    // entry answers OK.
    TFormFluxograma* f = a->fluxograma.get();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    QCOMPARE(QApplication::focusWidget(), f->Edit3);
    QTest::keyClicks(f->Edit3, QStringLiteral("a"));
    QTest::keyClick(f->Edit3, Qt::Key_Return);
    QTest::keyClicks(f->Edit3, QStringLiteral("b"));
    QTest::keyClick(f->Edit3, Qt::Key_Return);
    QCOMPARE(a->programa.NumSimbolos(), 2);
    QVERIFY(f->isVisible());
    QTest::keyClick(f, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), f->Edit4);
    QTest::keyClicks(f->Edit4, QStringLiteral("par"));
    QTest::keyClick(f->Edit4, Qt::Key_Return);
    QVERIFY(!f->isVisible());
    QVERIFY(a->documento.Definido());
    QCOMPARE(a->programa.Nome, std::string("par"));
  }

  void NavegaPelasSetas() {
    Programa();
    Canvas()->setFocus();
    QVERIFY(!teclado->Foco());
    QVERIFY(!teclado->Marca()->isVisible());
    Tecla(Qt::Key_Down);  // the first key lands on the start label
    QCOMPARE(teclado->Foco(), R(0));
    Tecla(Qt::Key_Down);
    QCOMPARE(teclado->Foco(), R(1));
    Tecla(Qt::Key_Right);
    QCOMPARE(teclado->Foco(), R(2));
    Tecla(Qt::Key_Right);  // nothing further right
    QCOMPARE(teclado->Foco(), R(2));
    Tecla(Qt::Key_Left);
    QCOMPARE(teclado->Foco(), R(1));
    Tecla(Qt::Key_Up);
    QCOMPARE(teclado->Foco(), R(0));
    Tecla(Qt::Key_Right);
    QCOMPARE(teclado->Foco(), R(2));  // outside the cone when nothing is inside it
    Tecla(Qt::Key_Home);
    QCOMPARE(teclado->Foco(), R(0));
    QVERIFY(teclado->Marca()->isVisible());
    // A press of the mouse takes the keyboard focus off.
    a->Clique(400, 300);
    QVERIFY(!teclado->Foco());
    QVERIFY(!teclado->Marca()->isVisible());
  }

  void MarcaNaoMudaAImagem() {
    Programa();
    const QImage antes = a->Imagem().copy();
    Tecla(Qt::Key_Home);
    QVERIFY(teclado->Marca()->isVisible());
    QCOMPARE(a->Imagem(), antes);
    // The mark frames the label's box, outside it.
    const QRect marca = teclado->Marca()->geometry();
    const QRect caixa(R(0)->PosX + 1, R(0)->PosY + 1, LarguraRotulo, AlturaRotulo);
    QVERIFY(marca.contains(caixa));
  }

  void ColocaComOCursor() {
    a->Define();
    Canvas()->setFocus();
    a->Clica(a->opcoes->BotaoLer);
    Canvas()->setFocus();
    QVERIFY(teclado->Colocando());
    Tecla(Qt::Key_Right);
    const QPoint inicio = teclado->Cursor() - QPoint(TTeclado::Passo, 0);
    Tecla(Qt::Key_Right);
    Tecla(Qt::Key_Down);
    QCOMPARE(teclado->Cursor(), inicio + QPoint(2 * TTeclado::Passo, TTeclado::Passo));
    Tecla(Qt::Key_Return);
    QCOMPARE(a->programa.ListaRotulos.size(), std::size_t{1});
    const TRotulo* r = R(0);
    QCOMPARE(r->Tipo, std::uint8_t{trLer});
    QCOMPARE(QPoint(r->PosX + LarguraRotulo / 2, r->PosY + AlturaRotulo / 2),
             inicio + QPoint(2 * TTeclado::Passo, TTeclado::Passo));
    QVERIFY(!a->opcoes->Armado(TFerramenta::Ler));  // the tool is spent, as by a click
    QCOMPARE(teclado->Foco(), r);
    a->documento.Desfaz();
    QVERIFY(a->programa.ListaRotulos.empty());
    QVERIFY(!teclado->Foco());
    // Esc puts an armed tool down without placing anything.
    a->Clica(a->opcoes->BotaoLer);
    Canvas()->setFocus();
    Tecla(Qt::Key_Escape);
    QVERIFY(!a->opcoes->Armado(TFerramenta::Ler));
    QVERIFY(!teclado->Colocando());
    Tecla(Qt::Key_Return);
    QVERIFY(a->programa.ListaRotulos.empty());
  }

  void CursorComecaNumLugarLivre_data() {
    // Label centres and the expected centre of the new label. On the
    // 3000 x 3000 canvas the points are taken from the spot the cursor takes
    // on an empty canvas, the middle of the view, S; on the small canvas they
    // are canvas pixels. A new label overlaps one whose centre is within 60
    // pixels across and 40 down: the nearest free spots are 3 grid steps
    // (60 px) above or below one, or 4 (80 px) beside it.
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<QList<QPoint>>("rotulos");
    QTest::addColumn<int>("foco");
    QTest::addColumn<QPoint>("esperado");
    QTest::addColumn<bool>("livre");
    const QSize grande(3000, 3000);
    QTest::newRow("sem foco, um rótulo no meio da vista")
        << grande << QList<QPoint>{{0, 0}} << -1 << QPoint(0, 60) << true;
    QTest::newRow("sem foco, o mais perto é acima")
        << grande << QList<QPoint>{{0, 20}} << -1 << QPoint(0, -40) << true;
    // The focused label 80 px above S puts today's spot at S; below it the
    // column is taken twice over, so the spot is beside the first of them.
    QTest::newRow("foco com rótulos abaixo")
        << grande << QList<QPoint>{{0, -80}, {0, 0}, {0, 60}} << 0 << QPoint(80, 0) << true;
    // 260 x 180 pixels: centres may lie in [30, 229] x [20, 159], on the
    // grid [40, 220] x [20, 140]; labels 80 apart across and 60 down cover it
    // all. The focus on the top left puts today's spot at (40, 100); one
    // label fewer leaves a gap at the bottom right, the nearest spot of which
    // is (180, 140).
    const QList<QPoint> cheio{{30, 20},  {110, 20}, {190, 20},  {30, 80},  {110, 80},
                              {190, 80}, {30, 140}, {110, 140}, {190, 140}};
    QTest::newRow("canvas cheio com uma vaga")
        << QSize(260, 180) << cheio.mid(0, 8) << 0 << QPoint(180, 140) << true;
    QTest::newRow("canvas cheio: o lugar de sempre")
        << QSize(260, 180) << cheio << 0 << QPoint(40, 100) << false;
  }

  // Held at the canvas's edges, the placement cursor stays on the grid, so
  // that it goes on in whole steps: on 260 x 180 pixels its centre stops at
  // the grid lines 40 and 220 across, 20 and 140 down.
  void CursorNaGradeNasBordas() {
    a->Define();
    a->trabalho->resize(130, 90);
    a->documento.DefineTamanho(260, 180);
    a->Clica(a->opcoes->BotaoLer);
    Canvas()->setFocus();
    QVERIFY(teclado->Colocando());
    for (int i = 0; i < 20; ++i) {
      Tecla(Qt::Key_Left);
      Tecla(Qt::Key_Up);
    }
    QCOMPARE(teclado->Cursor(), QPoint(40, 20));
    for (int i = 0; i < 20; ++i) {
      Tecla(Qt::Key_Right);
      Tecla(Qt::Key_Down);
    }
    QCOMPARE(teclado->Cursor(), QPoint(220, 140));
    Tecla(Qt::Key_Left);
    QCOMPARE(teclado->Cursor(), QPoint(200, 140));
  }
  // What a screen reader hears of the canvas as the keys work on it: the
  // placement cursor's spot (the new label's corner) and whether it is free,
  // then the focused label; with neither, the labels' count again.
  void CursorDitoAoLeitorDeTela() {
    Programa();
    a->Clica(a->opcoes->BotaoLer);
    Canvas()->setFocus();
    QVERIFY(teclado->Colocando());
    auto canto = [&] {
      return QStringLiteral("x = %1, y = %2")
          .arg(teclado->Cursor().x() - LarguraRotulo / 2)
          .arg(teclado->Cursor().y() - AlturaRotulo / 2);
    };
    Tecla(Qt::Key_Down);
    QCOMPARE(Canvas()->accessibleDescription(),
             QStringLiteral("Cursor de colocação em ") + canto() + QStringLiteral(", lugar livre"));
    // Onto the read label at (100, 120): its centre is (130, 140).
    const QPoint alvo(140, 140);
    while (teclado->Cursor().x() > alvo.x()) Tecla(Qt::Key_Left);
    while (teclado->Cursor().x() < alvo.x()) Tecla(Qt::Key_Right);
    while (teclado->Cursor().y() > alvo.y()) Tecla(Qt::Key_Up);
    while (teclado->Cursor().y() < alvo.y()) Tecla(Qt::Key_Down);
    const QString sobre = QStringLiteral(", sobre o rótulo ") + TTeclado::NomeRotulo(a->programa, R(1));
    QCOMPARE(Canvas()->accessibleDescription(), QStringLiteral("Cursor de colocação em ") + canto() + sobre);
    Tecla(Qt::Key_Return);
    QCOMPARE(a->programa.ListaRotulos.size(), std::size_t{3});
    QVERIFY(Canvas()->accessibleDescription().contains(TTeclado::NomeRotulo(a->programa, R(1))));
    Tecla(Qt::Key_Escape);
    teclado->DefineFoco(R(2));
    QCOMPARE(Canvas()->accessibleDescription(),
             QStringLiteral("Rótulo em foco: ") + TTeclado::NomeRotulo(a->programa, R(2)));
    teclado->DefineFoco(nullptr);
    QVERIFY2(Canvas()->accessibleDescription().startsWith(QStringLiteral("3 rótulos")),
             qPrintable(Canvas()->accessibleDescription()));
  }

  void CursorComecaNumLugarLivre() {
    QFETCH(QSize, tamanho);
    QFETCH(QList<QPoint>, rotulos);
    QFETCH(int, foco);
    QFETCH(QPoint, esperado);
    QFETCH(bool, livre);
    a->Define();
    // The canvas is at least what the window shows: a small one in a
    // smaller window.
    if (tamanho.width() < 400) a->trabalho->resize(tamanho / 2);
    a->documento.DefineTamanho(tamanho.width(), tamanho.height());
    QCOMPARE(a->Imagem().size(), tamanho);
    QPoint origem;
    if (tamanho == QSize(3000, 3000)) {
      // S: where the cursor starts on the empty canvas (one step left of
      // where the first arrow takes it).
      a->Clica(a->opcoes->BotaoLer);
      Canvas()->setFocus();
      QVERIFY(teclado->Colocando());
      Tecla(Qt::Key_Right);
      origem = teclado->Cursor() - QPoint(TTeclado::Passo, 0);
      QCOMPARE(QPoint(origem.x() % TTeclado::Passo, origem.y() % TTeclado::Passo), QPoint(0, 0));
      Tecla(Qt::Key_Escape);
    }
    for (const QPoint& c : rotulos)
      a->documento.ColocaRotulo(trLer, origem.x() + c.x(), origem.y() + c.y(), {}, false);
    const std::vector<TRotulo*> antes = a->programa.ListaRotulos;
    std::vector<QPoint> lugares;
    for (const TRotulo* r : antes) lugares.emplace_back(r->PosX, r->PosY);
    if (foco >= 0) teclado->DefineFoco(R(static_cast<std::size_t>(foco)));
    a->Clica(a->opcoes->BotaoLer);
    Canvas()->setFocus();
    QSignalSpy avisos(teclado, &TTeclado::Aviso);
    Tecla(Qt::Key_Return);
    if (!livre) {
      // No free spot: Enter refuses to drop the label over another, says
      // which, and leaves the tool armed and the cursor where it was.
      QCOMPARE(teclado->Cursor(), origem + esperado);
      QCOMPARE(a->programa.ListaRotulos, antes);
      QCOMPARE(avisos.size(), 1);
      const QString aviso = avisos.at(0).at(0).toString();
      QVERIFY2(aviso.startsWith(QStringLiteral("O rótulo não foi colocado: ele cobriria o rótulo ")), qPrintable(aviso));
      QCOMPARE(Canvas()->accessibleDescription(), aviso);
      QVERIFY(teclado->Colocando());
      return;
    }
    QVERIFY(avisos.isEmpty());
    QCOMPARE(a->programa.ListaRotulos.size(), antes.size() + 1);
    const TRotulo* novo = a->programa.ListaRotulos.back();
    QCOMPARE(QPoint(novo->PosX + LarguraRotulo / 2, novo->PosY + AlturaRotulo / 2), origem + esperado);
    const QRect caixa(novo->PosX, novo->PosY, LarguraRotulo + 1, AlturaRotulo + 1);
    for (const TRotulo* r : antes)
      QVERIFY(!caixa.intersects(QRect(r->PosX, r->PosY, LarguraRotulo + 1, AlturaRotulo + 1)));
    QVERIFY(QRect(QPoint(0, 0), tamanho).contains(caixa));
    a->documento.Desfaz();
    QCOMPARE(a->programa.ListaRotulos, antes);
    for (std::size_t i = 0; i < antes.size(); ++i) QCOMPARE(QPoint(R(i)->PosX, R(i)->PosY), lugares[i]);
  }

  void ColocaAtribuicaoDepoisDoDialogo() {
    a->Define();
    a->Clica(a->opcoes->BotaoAtrib);
    QTest::keyClicks(a->atribuicao->ComboBox1->lineEdit(), QStringLiteral("b"));
    QTest::keyClick(a->atribuicao->ComboBox1->lineEdit(), Qt::Key_Return);
    QVERIFY(!a->atribuicao->isVisible());
    a->trabalho->activateWindow();
    Canvas()->setFocus();
    QVERIFY(teclado->Colocando());
    Tecla(Qt::Key_Enter);
    QCOMPARE(a->programa.ListaRotulos.size(), std::size_t{1});
    QCOMPARE(R(0)->Texto, std::string("X <--- Xb"));
  }

  void MoveComShift() {
    Programa();
    Tecla(Qt::Key_Home);
    const int x = R(0)->PosX, y = R(0)->PosY;
    Tecla(Qt::Key_Right, Qt::ShiftModifier);
    Tecla(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(R(0)->PosX, x + TTeclado::Passo);
    QCOMPARE(R(0)->PosY, y + TTeclado::Passo);
    QCOMPARE(teclado->Foco(), R(0));
    a->documento.Desfaz();
    a->documento.Desfaz();
    QCOMPARE(R(0)->PosX, x);
    QCOMPARE(R(0)->PosY, y);
  }

  void ExcluiComDelete() {
    Programa();
    a->Liga(R(0), R(1));
    a->Liga(R(1), R(2), QStringLiteral("a"));
    QCOMPARE(a->programa.ListaTransicoes.size(), std::size_t{2});
    Tecla(Qt::Key_Home);
    Tecla(Qt::Key_Down);
    QCOMPARE(teclado->Foco(), R(1));
    TRotulo* ler = R(1);
    Tecla(Qt::Key_Delete);
    QCOMPARE(a->programa.ListaRotulos.size(), std::size_t{2});
    QVERIFY(a->programa.ListaTransicoes.empty());
    QVERIFY(teclado->Foco() && teclado->Foco() != ler);
    a->documento.Desfaz();
    QCOMPARE(a->programa.ListaRotulos.size(), std::size_t{3});
    QCOMPARE(a->programa.ListaTransicoes.size(), std::size_t{2});
  }

  void LigaPeloNome() {
    Programa();
    Tecla(Qt::Key_Home);
    teclado->PedeLigacao();
    QListWidget* lista = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("EscolheRotulo") && w->isVisible())
        lista = w->findChild<QListWidget*>(QStringLiteral("ListaDestinos"));
    QVERIFY(lista);
    QCOMPARE(lista->count(), 3);
    QCOMPARE(lista->item(1)->text(), QStringLiteral("2. Ler: X <--- ler(X)"));
    lista->setCurrentRow(1);
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(a->programa.ListaTransicoes.size(), std::size_t{1});
    QCOMPARE(a->programa.ListaTransicoes[0]->Origem, R(0));
    QCOMPARE(a->programa.ListaTransicoes[0]->Destino, R(1));
    a->documento.Desfaz();
    QVERIFY(a->programa.ListaTransicoes.empty());
  }

  void LigaDeUmRotuloLerPedeOSimbolo() {
    Programa();
    Tecla(Qt::Key_Home);
    Tecla(Qt::Key_Down);
    teclado->Liga(R(2));
    QVERIFY(a->transLer->isVisible());
    QVERIFY(a->programa.ListaTransicoes.empty());  // not before the symbol
    QTest::keyClicks(a->transLer->ComboBox1->lineEdit(), QStringLiteral("e"));
    QTest::keyClick(a->transLer->ComboBox1->lineEdit(), Qt::Key_Return);
    QCOMPARE(a->programa.ListaTransicoes.size(), std::size_t{1});
    QCOMPARE(a->programa.ListaTransicoes[0]->Simbolo, std::string("e"));
    QCOMPARE(a->programa.ListaTransicoes[0]->Destino, R(2));
    a->documento.Desfaz();
    QVERIFY(a->programa.ListaTransicoes.empty());
  }

  void TeclaDeMenu() {
    Programa();
    Tecla(Qt::Key_Home);
    Tecla(Qt::Key_Menu);
    QVERIFY(a->trabalho->PopupMenu1->isVisible());
    QCOMPARE(a->Estado().PontoMenuX, R(0)->PosX + LarguraRotulo / 2);
    a->trabalho->PopupMenu1->hide();
    Tecla(Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(a->trabalho->PopupMenu1->isVisible());
    a->trabalho->PopupMenu1->hide();
  }

  void RolaParaOFoco() {
    a->Define();
    a->documento.DefineTamanho(3000, 3000);
    a->Coloca(trPartida, 60, 40);
    a->trabalho->Rolagem->verticalScrollBar()->setValue(0);
    // A label far down, placed from the program, out of view.
    a->documento.ColocaRotulo(trLer, 100, 2600, {}, false);
    QCOMPARE(a->trabalho->Rolagem->verticalScrollBar()->value(), 0);
    Tecla(Qt::Key_Home);
    Tecla(Qt::Key_Down);
    QCOMPARE(teclado->Foco(), R(1));
    const QRect vista(QPoint(a->trabalho->Rolagem->horizontalScrollBar()->value(),
                             a->trabalho->Rolagem->verticalScrollBar()->value()),
                      a->trabalho->Rolagem->viewport()->size());
    QVERIFY(vista.contains(teclado->Marca()->geometry()));
    // The scroll area is no stop of its own: Page Up and Down on the canvas
    // scroll the view.
    const int embaixo = a->trabalho->Rolagem->verticalScrollBar()->value();
    Tecla(Qt::Key_PageUp);
    QVERIFY(a->trabalho->Rolagem->verticalScrollBar()->value() < embaixo);
    QCOMPARE(teclado->Foco(), R(1));
  }

  void PainelSegueOFoco() {
    TProgramaTexto painel(a->documento, nullptr);
    painel.LigaTeclado(teclado);
    Programa();
    a->Liga(R(1), R(2), QStringLiteral("a"));
    QCOMPARE(painel.Lista->count(), 3);
    QCOMPARE(painel.Lista->item(1)->text(),
             QStringLiteral("2. Ler: X <--- ler(X), em (%1, %2); com a vai para 3. Parada: Aceita")
                 .arg(R(1)->PosX)
                 .arg(R(1)->PosY));
    QVERIFY(painel.Lista->item(0)->text().contains(QStringLiteral("rótulo de partida")));
    Tecla(Qt::Key_Home);
    QCOMPARE(painel.Lista->currentRow(), 0);
    painel.Lista->setCurrentRow(2);
    QCOMPARE(teclado->Foco(), R(2));
    painel.DefineAtual(R(1), QStringLiteral("ab"));
    QVERIFY(painel.Lista->item(1)->text().contains(QStringLiteral("em execução")));
    QCOMPARE(painel.Execucao->accessibleName(), QStringLiteral("Executado: 2. Ler: X <--- ler(X). X = ab"));
    const QString texto = painel.Texto();
    QVERIFY(texto.contains(QStringLiteral("\n    com a vai para 3. Parada: Aceita\n")));
    painel.CopiarComoTexto();
    QCOMPARE(QApplication::clipboard()->text(), texto);
  }
};

QTEST_MAIN(TTesteTeclado)
#include "test_teclado.moc"
