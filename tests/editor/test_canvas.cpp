// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas controller through the real canvas: placing, dragging and
// deleting labels, drawing transitions, the pop-up menu and the cursor.

#include <QMenu>
#include <QSignalSpy>

#include "ambiente.h"
#include "display/desenho.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using vren::teste::Pixel;
using vren::teste::TAmbienteEditor;

Q_DECLARE_METATYPE(vren::TFerramenta)

namespace {
constexpr QRgb Branco = 0xFFFFFF;
constexpr QRgb Preto = 0x000000;
constexpr QRgb Vermelho = 0xFF0000;
constexpr QRgb Aqua = 0x00FFFF;

int PretosNaLinha(const QImage& img, int y, int x0, int x1) {
  int n = 0;
  for (int x = x0; x < x1; ++x) n += Pixel(img, x, y) == Preto;
  return n;
}
int PretosNaColuna(const QImage& img, int x, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y) n += Pixel(img, x, y) == Preto;
  return n;
}
}  // namespace

class TTesteCanvas : public QObject {
  Q_OBJECT

  std::unique_ptr<TAmbienteEditor> a;

 private slots:
  void init() {
    a = std::make_unique<TAmbienteEditor>();
    a->Define();
  }
  void cleanup() {
    if (QTest::currentTestFailed()) QTest::mouseRelease(a->Canvas(), Qt::LeftButton);
    a.reset();
  }

  void ColocaCadaTipoDeRotulo_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("simbolo");
    QTest::addColumn<bool>("aceita");
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QRgb>("cor");
    QTest::newRow("partida") << int(trPartida) << QString() << false << QByteArray("Partida") << Aqua;
    QTest::newRow("ler") << int(trLer) << QString() << false << QByteArray("X <--- ler(X)") << Vermelho;
    QTest::newRow("atribuicao") << int(trAtribuicao) << QStringLiteral("b") << false
                                << QByteArray("X <--- Xb") << Branco;
    QTest::newRow("atribuicao de dois caracteres")
        << int(trAtribuicao) << QStringLiteral("ab") << false << QByteArray("X <--- Xab") << Branco;
    QTest::newRow("parada aceita") << int(trParada) << QString() << true << QByteArray("Aceita") << Aqua;
    QTest::newRow("parada rejeita") << int(trParada) << QString() << false << QByteArray("Rejeita") << Aqua;
  }
  void ColocaCadaTipoDeRotulo() {
    QFETCH(int, tipo);
    QFETCH(QString, simbolo);
    QFETCH(bool, aceita);
    QFETCH(QByteArray, texto);
    QFETCH(QRgb, cor);
    TRotulo* r = a->Coloca(static_cast<std::uint8_t>(tipo), 150, 120, simbolo, aceita);
    QVERIFY(r);
    QCOMPARE(a->programa.ListaRotulos.size(), 1u);
    QCOMPARE(int(r->Tipo), tipo);
    QCOMPARE(QByteArray::fromStdString(r->Texto), texto);
    QCOMPARE(r->PosX, 120);  // centred on the press
    QCOMPARE(r->PosY, 100);
    // The full redraw shows it in its kind's colour (inside the outline).
    const int yMeio = tipo == trParada ? 130 : (tipo == trPartida ? 110 : 120);
    QCOMPARE(Pixel(a->Imagem(), 122, yMeio), cor);
    // Placing it disarmed its tool; the start label hides its button.
    for (TFerramenta f : {TFerramenta::Partida, TFerramenta::Ler, TFerramenta::Atrib, TFerramenta::Parada})
      QVERIFY(!a->opcoes->Armado(f));
    QCOMPARE(a->opcoes->BotaoPartida->isHidden(), tipo == trPartida);
    QCOMPARE(a->programa.RotuloPartida, tipo == trPartida ? r : nullptr);
    QCOMPARE(a->Estado().CursorTrabalho, std::int16_t(crArrow));
  }

  void RotuloParcialmenteForaESobreOutro() {
    TRotulo* r1 = a->Coloca(trLer, 100, 100);
    TRotulo* r2 = a->Coloca(trLer, 110, 105);
    // A label placed near the edge is kept whole on the canvas.
    TRotulo* r3 = a->Coloca(trLer, 5, 3);
    QVERIFY(r1 && r2 && r3);
    QCOMPARE(r3->PosX, 0);
    QCOMPARE(r3->PosY, 0);
    // The later one is on top: a press on the overlap drags r2.
    a->Pressiona(105, 100);
    QCOMPARE(a->Estado().RotuloSelecionado, r2);
    a->Solta(300, 200);
    QCOMPARE(r2->PosX, 270);
    QCOMPARE(r1->PosX, 70);
  }

  void PressaoSemFerramentaNoVazioNaoMudaNada() {
    a->Coloca(trLer, 100, 100);
    QImage& img = a->trabalho->PaintBox1->Imagem;
    img.setPixel(300, 300, qRgb(1, 2, 3));  // a full redraw would clear it
    a->Pressiona(300, 250);
    QCOMPARE(Pixel(img, 300, 300), qRgb(1, 2, 3) & 0xFFFFFF);
    QCOMPARE(a->Estado().Gesto, TGesto::Pressao);
    QVERIFY(a->trabalho->CanvasHabilitado());
    a->Solta(300, 250);
    QCOMPARE(a->programa.ListaRotulos.size(), 1u);
    QCOMPARE(Pixel(img, 300, 300), Branco);  // the release redraws
  }

  void CanvasDesabilitadoNaoRecebePressao() {
    a->Clica(a->opcoes->BotaoLer);
    a->trabalho->HabilitaCanvas(false);
    a->Clique(100, 100);
    QVERIFY(a->programa.ListaRotulos.empty());
    QVERIFY(a->opcoes->Armado(TFerramenta::Ler));
  }

  void ArrastaRotulo() {
    TRotulo* r = a->Coloca(trPartida, 100, 100);
    TRotulo* d = a->Coloca(trParada, 100, 250);
    a->Liga(r, d);
    QCOMPARE(a->programa.ListaTransicoes.size(), 1u);
    QCOMPARE(PretosNaColuna(a->Imagem(), 100, 125, 225), 100);  // straight line down

    a->Pressiona(100, 100);
    QVERIFY(a->Estado().ArrastandoRotulo());
    QVERIFY(!a->trabalho->AceitaEdicao());  // no other edit until the release
    QVERIFY(a->trabalho->Shape1->isVisible());
    QCOMPARE(a->trabalho->Shape1->pos(), QPoint(70, 80));  // the label's corner, in the panel
    QCOMPARE(a->trabalho->Shape1->size(), QSize(61, 41));
    QCOMPARE(a->Canvas()->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(PretosNaColuna(a->Imagem(), 100, 125, 225), 0);  // labels only while dragging

    // The disabled canvas still follows the gesture.
    a->Move(200, 150);
    QCOMPARE(a->trabalho->Shape1->pos(), QPoint(170, 130));
    QCOMPARE(a->Canvas()->cursor().shape(), Qt::ArrowCursor);  // CursorTrabalho again
    a->Solta(250, 60);
    QCOMPARE(r->PosX, 220);
    QCOMPARE(r->PosY, 40);
    QVERIFY(a->trabalho->Shape1->isHidden());
    QVERIFY(a->trabalho->AceitaEdicao());
    QCOMPARE(a->Estado().Gesto, TGesto::Nenhum);
    // The transition is back, from the new exit (250, 80) down to (100, 230).
    QCOMPARE(PretosNaColuna(a->Imagem(), 100, 125, 225), 0);
    QVERIFY(PretosNaLinha(a->Imagem(), 155, 172, 179) > 0);
  }

  void OutroBotaoDuranteOArrastoNaoOInterrompe() {
    TRotulo* r = a->Coloca(trLer, 100, 100);
    a->Pressiona(100, 100);
    QTest::mousePress(a->Canvas(), Qt::RightButton, {}, QPoint(120, 120));
    QVERIFY(!a->trabalho->PopupMenu1->isVisible());
    QVERIFY(a->Estado().ArrastandoRotulo());
    QTest::mouseRelease(a->Canvas(), Qt::RightButton, {}, QPoint(130, 130));
    QCOMPARE(r->PosX, 100);  // the release of the other button ended the drag
    QVERIFY(a->trabalho->CanvasHabilitado());
    QVERIFY(a->trabalho->Shape1->isHidden());
    a->Solta(150, 150);
  }

  // A gesture whose release went elsewhere (a grab taken by another window)
  // is dropped at the next move or press that comes with no button held: no
  // edit, the outline and the rubber band gone, the full picture back, and
  // the canvas takes the next gesture as usual.
  void GestoSemSolturaEAbandonado_data() {
    QTest::addColumn<bool>("ligacao");
    QTest::addColumn<bool>("porPressao");  // the next event is a press, not a move
    QTest::newRow("arrasto, movimento") << false << false;
    QTest::newRow("arrasto, pressao") << false << true;
    QTest::newRow("ligacao, movimento") << true << false;
    QTest::newRow("ligacao, pressao") << true << true;
  }
  void GestoSemSolturaEAbandonado() {
    QFETCH(bool, ligacao);
    QFETCH(bool, porPressao);
    TRotulo* p = a->Coloca(trPartida, 100, 60);
    TRotulo* q = a->Coloca(trParada, 300, 60);
    if (ligacao) a->Clica(a->opcoes->BotaoTrans);
    const int passos = static_cast<int>(a->documento.Pilha().Indice());
    a->Pressiona(100, 60);
    a->Move(200, 160);
    QCOMPARE(a->Estado().Gesto, ligacao ? TGesto::Ligacao : TGesto::Arrasto);
    QVERIFY(ligacao ? a->trabalho->Vista().Elastico().has_value() : a->trabalho->Shape1->isVisible());
    // The release never comes; the pointer is back over the other label.
    const QPoint sobreQ(300, 60);
    if (porPressao) {
      QMouseEvent e(QEvent::MouseButtonPress, sobreQ, a->Canvas()->mapToGlobal(sobreQ), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(a->Canvas(), &e);
      QVERIFY(a->Estado().ArrastandoRotulo());  // the new press drags q
      QCOMPARE(a->Estado().RotuloSelecionado, q);
      a->Solta(300, 60);
    } else {
      QMouseEvent e(QEvent::MouseMove, sobreQ, a->Canvas()->mapToGlobal(sobreQ), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(a->Canvas(), &e);
      QCOMPARE(a->Estado().Gesto, TGesto::Nenhum);
      a->Solta(300, 60);  // a late release edits nothing
    }
    QCOMPARE(a->Estado().Gesto, TGesto::Nenhum);
    QVERIFY(a->trabalho->Shape1->isHidden());
    QCOMPARE(static_cast<int>(a->documento.Pilha().Indice()), passos);
    QVERIFY(a->programa.ListaTransicoes.empty());
    QCOMPARE(p->PosX, 70);
    QCOMPARE(q->PosX, 270);
    QVERIFY(a->trabalho->Vista().Vazia());  // no band, no labels-only picture
    QVERIFY(a->trabalho->AceitaEdicao());
    // The next gesture works.
    a->Pressiona(100, 60);
    a->Move(100, 260);
    a->Solta(100, 260);
    QCOMPARE(p->PosY, 240);
  }

  // A label dropped beyond the canvas stays where it can be seen and reached:
  // against the edge it was dropped over.
  void SoltaForaDoCanvas() {
    TRotulo* r = a->Coloca(trLer, 100, 100);
    a->Pressiona(100, 100);
    a->Move(-20, 900);
    a->Solta(-40, 900);
    QCOMPARE(r->PosX, 0);
    QCOMPARE(r->PosY, a->Imagem().height() - 41);
    a->Pressiona(30, r->PosY + 20);
    QVERIFY(a->Estado().ArrastandoRotulo());
    a->Solta(5000, -300);
    QCOMPARE(r->PosX, a->Imagem().width() - 61);
    QCOMPARE(r->PosY, 0);
  }

  // The canvas covers what the window shows, also when the window is larger
  // than the program's canvas size: a click there places a label.
  void CanvasCresceComAJanela() {
    a->trabalho->resize(900, 700);
    QVERIFY(a->Imagem().width() > a->programa.Largura + 200);
    QVERIFY(a->Imagem().height() > a->programa.Altura + 200);
    TRotulo* r = a->Coloca(trLer, 800, 600);
    QVERIFY(r);
    QCOMPARE(r->PosX, 770);
    QCOMPARE(Pixel(a->Imagem(), 772, 600), Vermelho);
    QCOMPARE(a->programa.Largura, 534);  // the stored size is the minimum
  }

  // Labels 0 start, 1 read, 2 assignment, 3 halt; transitions
  // 0: 0->1, 1: 1->1 (a), 2: 1->2 (b), 3: 2->1, 4: 2->3, 5: 1->3 (e).
  void ExcluiRotulo_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<QList<int>>("restantes");
    QTest::newRow("ler: entrada, saida e laco") << 1 << QList<int>{4};
    QTest::newRow("atribuicao") << 2 << QList<int>{0, 1, 5};
    QTest::newRow("parada: so entradas") << 3 << QList<int>{0, 1, 2, 3};
    QTest::newRow("partida") << 0 << QList<int>{1, 2, 3, 4, 5};
  }
  void ExcluiRotulo() {
    QFETCH(int, indice);
    QFETCH(QList<int>, restantes);
    TRotulo* r[] = {a->Coloca(trPartida, 100, 60), a->Coloca(trLer, 100, 160),
                    a->Coloca(trAtribuicao, 250, 160), a->Coloca(trParada, 100, 300)};
    a->Liga(r[0], r[1]);
    a->Liga(r[1], r[1], QStringLiteral("a"));
    a->Liga(r[1], r[2], QStringLiteral("b"));
    a->Liga(r[2], r[1]);
    a->Liga(r[2], r[3]);
    a->Liga(r[1], r[3], QStringLiteral("e"));
    const TListaTransicoes todas = a->programa.ListaTransicoes;
    QCOMPARE(todas.size(), 6u);
    QCOMPARE(int(todas[1]->Tipo), int(ttLaco));

    a->Clica(a->opcoes->BotaoExRot);
    QVERIFY(a->opcoes->Armado(TFerramenta::ExRot));
    a->Clique(r[indice]->PosX + 30, r[indice]->PosY + 20);

    TListaRotulos rotulosEsperados(std::begin(r), std::end(r));
    rotulosEsperados.erase(rotulosEsperados.begin() + indice);
    QCOMPARE(a->programa.ListaRotulos, rotulosEsperados);
    TListaTransicoes esperadas;
    for (int i : restantes) esperadas.push_back(todas[static_cast<std::size_t>(i)]);
    QCOMPARE(a->programa.ListaTransicoes, esperadas);
    QVERIFY(!a->opcoes->Armado(TFerramenta::ExRot));
    QCOMPARE(a->Estado().IndiceSelecionado, indice);
    // Deleting the start label brings its button back; RotuloPartida stays.
    QCOMPARE(a->opcoes->BotaoPartida->isHidden(), indice != 0);
    QCOMPARE(a->programa.RotuloPartida, r[0]);
    QVERIFY(a->roteiro.Chamadas.isEmpty());
    // Gone from the picture too.
    QCOMPARE(Pixel(a->Imagem(), r[indice]->PosX + 2, r[indice]->PosY + 20), Branco);
  }

  void ExclusaoSemRotuloOuForaDeRotulo() {
    a->Clica(a->opcoes->BotaoExRot);
    a->Clique(100, 100);
    QCOMPARE(a->roteiro.Textos(TDialogosRoteiro::Tipo::Informacao),
             QStringList{QStringLiteral("Não existe Rótulo")});
    QVERIFY(!a->opcoes->Armado(TFerramenta::ExRot));

    a->roteiro.Limpa();
    a->Coloca(trLer, 100, 100);
    a->Clica(a->opcoes->BotaoExRot);
    a->Clique(300, 300);
    QVERIFY(a->roteiro.Chamadas.isEmpty());
    QVERIFY(!a->opcoes->Armado(TFerramenta::ExRot));
    QCOMPARE(a->programa.ListaRotulos.size(), 1u);
  }

  void TransicaoSimplesComElasticoPontilhado() {
    TRotulo* p = a->Coloca(trPartida, 100, 60);
    TRotulo* q = a->Coloca(trParada, 300, 60);
    a->Clica(a->opcoes->BotaoTrans);
    a->Pressiona(100, 60);
    QVERIFY(a->Estado().CriandoTransicao());
    QVERIFY(!a->opcoes->Armado(TFerramenta::Trans));  // disarmed at the press
    QCOMPARE(a->Estado().RotuloSelecionado, p);

    // The rubber band: a dotted black segment from the exit anchor (100, 80).
    a->Move(200, 80);
    const int pretos = PretosNaLinha(a->Imagem(), 80, 110, 190);
    QVERIFY2(pretos > 15 && pretos < 60, qPrintable(QString::number(pretos)));
    QCOMPARE(a->Estado().UltimoX, 200);
    QCOMPARE(a->Estado().UltimoY, 80);
    // The next move leaves only the new segment.
    a->Move(100, 200);
    QCOMPARE(PretosNaLinha(a->Imagem(), 80, 110, 190), 0);
    QVERIFY(PretosNaColuna(a->Imagem(), 100, 90, 190) > 15);

    a->Solta(300, 60);
    QCOMPARE(a->programa.ListaTransicoes.size(), 1u);
    const TTransicao* t = a->programa.ListaTransicoes[0];
    QCOMPARE(t->Origem, p);
    QCOMPARE(t->Destino, q);
    QCOMPARE(int(t->Tipo), int(ttSimples));
    QCOMPARE(a->Estado().Gesto, TGesto::Nenhum);
    QVERIFY(a->transLer->isHidden());
    QCOMPARE(PretosNaColuna(a->Imagem(), 100, 90, 190), 0);  // rubber band gone

    // An identical one is allowed.
    a->Liga(p, q);
    QCOMPARE(a->programa.ListaTransicoes.size(), 2u);
  }

  void TransicaoSemCriacao_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QPoint>("soltura");
    QTest::newRow("solta fora de rotulo") << int(trPartida) << QPoint(400, 300);
    QTest::newRow("solta no proprio rotulo de partida") << int(trPartida) << QPoint(105, 95);
    QTest::newRow("solta no proprio rotulo de atribuicao") << int(trAtribuicao) << QPoint(105, 95);
    QTest::newRow("ler solto fora de rotulo") << int(trLer) << QPoint(400, 300);
  }
  void TransicaoSemCriacao() {
    QFETCH(int, tipo);
    QFETCH(QPoint, soltura);
    a->Coloca(static_cast<std::uint8_t>(tipo), 100, 100);
    a->Clica(a->opcoes->BotaoTrans);
    a->Pressiona(100, 100);
    a->Move(soltura.x(), soltura.y());
    a->Solta(soltura.x(), soltura.y());
    QVERIFY(a->programa.ListaTransicoes.empty());
    QVERIFY(a->transLer->isHidden());
    QVERIFY(!a->opcoes->Armado(TFerramenta::Trans));
  }

  void TransicaoArmadaPressionadaForaDeRotulo() {
    a->Coloca(trLer, 100, 100);
    a->Clica(a->opcoes->BotaoTrans);
    a->Pressiona(300, 300);
    QCOMPARE(a->Estado().Gesto, TGesto::Pressao);
    QVERIFY(!a->opcoes->Armado(TFerramenta::Trans));
    a->Solta(100, 100);
    QVERIFY(a->programa.ListaTransicoes.empty());
  }

  void TransicaoDeLeituraComLegendaJuntada() {
    TRotulo* l = a->Coloca(trLer, 100, 60);
    TRotulo* d = a->Coloca(trAtribuicao, 100, 200);
    a->Liga(l, d, QStringLiteral("a"));
    a->Liga(l, d, QStringLiteral("b"));
    a->Liga(l, l, QStringLiteral("c"));
    const TListaTransicoes& ts = a->programa.ListaTransicoes;
    QCOMPARE(ts.size(), 3u);
    QCOMPARE(int(ts[0]->Tipo), int(ttLer));
    QCOMPARE(ts[0]->Simbolo, std::string("a"));
    QCOMPARE(ts[1]->Simbolo, std::string("b"));
    QCOMPARE(ts[0]->Legenda, std::string("b,a"));
    QCOMPARE(ts[1]->Legenda, std::string("b,a"));
    QCOMPARE(int(ts[2]->Tipo), int(ttLaco));
    QCOMPARE(ts[2]->Origem, l);
    QCOMPARE(ts[2]->Destino, l);
    QCOMPARE(ts[2]->Simbolo, std::string("c"));
    QCOMPARE(ts[2]->Legenda, std::string());
    QVERIFY(a->transLer->isHidden());
  }

  void MenuNoPontoPressionado_data() {
    QTest::addColumn<Qt::MouseButton>("botao");
    QTest::newRow("direito") << Qt::RightButton;
    QTest::newRow("meio") << Qt::MiddleButton;
  }
  void MenuNoPontoPressionado() {
    QFETCH(Qt::MouseButton, botao);
    a->Coloca(trLer, 100, 100);
    a->Clica(a->opcoes->BotaoExRot);  // whatever tool is armed
    QSignalSpy pedidos(a->trabalho.get(), &TFormTrabalho::TransicoesPedidas);

    a->Pressiona(300, 300, botao);  // off every label: no menu
    a->Solta(300, 300, botao);
    QVERIFY(!a->trabalho->PopupMenu1->isVisible());
    QCOMPARE(a->Estado().PontoMenuX, 0);

    a->Pressiona(110, 95, botao);
    QMenu* menu = a->trabalho->PopupMenu1;
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), a->Canvas()->mapToGlobal(QPoint(110, 95)));
    QCOMPARE(a->Estado().PontoMenuX, 110);
    QCOMPARE(a->Estado().PontoMenuY, 95);
    const QList<QAction*> itens = menu->actions();
    QCOMPARE(itens.size(), 2);
    QCOMPARE(itens[0]->text(), QStringLiteral("Transições..."));
    QCOMPARE(itens[1]->text(), QStringLiteral("Help"));
    itens[0]->trigger();
    QTest::mouseRelease(menu, botao, {}, QPoint(-5, -5));  // the menu takes the release
    menu->hide();
    QCOMPARE(pedidos.size(), 1);
    QCOMPARE(pedidos[0][0].toInt(), 110);
    QCOMPARE(pedidos[0][1].toInt(), 95);
    QCOMPARE(a->programa.ListaRotulos.size(), 1u);
    QVERIFY(a->opcoes->Armado(TFerramenta::ExRot));

    // That gesture is over: a disabled canvas takes the next press no more.
    a->trabalho->HabilitaCanvas(false);
    a->Clica(a->opcoes->BotaoLer);
    a->Clique(250, 250);
    QCOMPARE(a->programa.ListaRotulos.size(), 1u);
    QVERIFY(a->opcoes->Armado(TFerramenta::Ler));
  }

  void CursorTrabalhoNaPressaoENaSoltura() {
    a->Clica(a->opcoes->BotaoLer);
    QCOMPARE(a->Estado().CursorTrabalho, std::int16_t(crCross));
    a->Move(50, 50);  // a move without a button sets the canvas cursor
    QCOMPARE(a->Canvas()->cursor().shape(), Qt::CrossCursor);
    a->Pressiona(100, 100);
    QCOMPARE(a->Estado().CursorTrabalho, std::int16_t(crArrow));
    a->trabalho->DefineCursor(crCross);
    a->Solta(100, 100);
    QCOMPARE(a->Estado().CursorTrabalho, std::int16_t(crArrow));
    a->Move(60, 60);
    QCOMPARE(a->Canvas()->cursor().shape(), Qt::ArrowCursor);
  }

  // While no program is defined a tool is unavailable, not armed, and
  // a press places nothing even on an enabled canvas.
  void FerramentaIndisponivelNaoEstaArmada() {
    a->Novo();
    QVERIFY(a->trabalho->CanvasHabilitado());
    for (const TDadosFerramenta& d : TabelaFerramentas) {
      const TFerramenta f = d.Ferramenta;
      QVERIFY(!a->opcoes->Botao(f)->isEnabled());
      QVERIFY(!a->opcoes->Armado(f));
    }
    a->Clica(a->opcoes->BotaoLer);  // disabled: the click does nothing
    a->Clique(100, 100);
    QVERIFY(a->programa.ListaRotulos.empty());
    QVERIFY(a->roteiro.Chamadas.isEmpty());
  }

  // Arming a tool disarms the one armed before; the armed one shows
  // pressed (checked) while its button is disabled.
  void UmaFerramentaArmadaDeCadaVez() {
    a->Clica(a->opcoes->BotaoLer);
    QVERIFY(a->opcoes->Armado(TFerramenta::Ler));
    QVERIFY(!a->opcoes->BotaoLer->isEnabled());
    QVERIFY(a->opcoes->BotaoLer->isChecked());
    a->Clica(a->opcoes->BotaoPartida);
    QVERIFY(a->opcoes->Armado(TFerramenta::Partida));
    QVERIFY(!a->opcoes->Armado(TFerramenta::Ler));
    QVERIFY(a->opcoes->BotaoLer->isEnabled());
    QVERIFY(!a->opcoes->BotaoLer->isChecked());
    a->Clique(100, 100);
    QCOMPARE(a->programa.ListaRotulos.size(), 1u);
    QCOMPARE(int(a->programa.ListaRotulos[0]->Tipo), int(trPartida));
    QVERIFY(a->Estado().Gesto != TGesto::Ligacao);
  }

  // The picture lives in the image: a repaint of the widget shows it again.
  void CanvasMostraAImagem() {
    a->Coloca(trLer, 100, 100);
    const QImage tela = a->Canvas()->grab().toImage();
    QCOMPARE(Pixel(tela, 72, 100), Vermelho);
    QVERIFY(a->Imagem().width() >= a->programa.Largura && a->Imagem().height() >= a->programa.Altura);
  }

  void CanvasMaiorQueAJanelaRola() {
    a->Edita().Largura = 2000;
    a->Edita().Altura = 1500;
    a->trabalho->AtualizaTela();
    QCOMPARE(a->Canvas()->size(), QSize(2000, 1500));
    QVERIFY(a->trabalho->Rolagem->horizontalScrollBar()->maximum() > 0);
    QVERIFY(a->trabalho->Rolagem->verticalScrollBar()->maximum() > 0);
    TRotulo* r = a->Coloca(trLer, 1900, 1400);
    QVERIFY(r);
    QCOMPARE(Pixel(a->Imagem(), 1872, 1400), Vermelho);
  }
};

VREN_QTEST_MAIN(TTesteCanvas)
#include "test_canvas.moc"
