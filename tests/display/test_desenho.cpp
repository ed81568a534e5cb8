// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel tests of the flowchart drawing on small images.

#include <QImage>
#include <QRect>
#include <QtTest/QtTest>
#include <set>
#include <string>

#include "display/desenho.h"
#include "exemplo.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using namespace vren::display;
using vren::teste::Pixel;

namespace {

constexpr QRgb Preto = 0x000000u;
constexpr QRgb Branco = 0xFFFFFFu;
constexpr QRgb Cinza = 0x808080u;
constexpr QRgb Aqua = 0x00FFFFu;
constexpr QRgb Vermelho = 0xFF0000u;
constexpr QRgb Amarelo = 0xFFFF00u;

QImage Tela(int largura, int altura, QRgb fundo = Branco) {
  QImage tela(largura, altura, QImage::Format_RGB32);
  tela.fill(fundo | 0xFF000000u);
  return tela;
}

// Bounding box of the pixels of one colour inside `regiao` (null when none).
QRect Caixa(const QImage& imagem, QRgb cor, QRect regiao) {
  regiao &= imagem.rect();
  QRect caixa;
  for (int y = regiao.top(); y <= regiao.bottom(); ++y)
    for (int x = regiao.left(); x <= regiao.right(); ++x)
      if (Pixel(imagem, x, y) == cor) caixa |= QRect(x, y, 1, 1);
  return caixa;
}

int Conta(const QImage& imagem, QRgb cor, QRect regiao) {
  regiao &= imagem.rect();
  int n = 0;
  for (int y = regiao.top(); y <= regiao.bottom(); ++y)
    for (int x = regiao.left(); x <= regiao.right(); ++x) n += Pixel(imagem, x, y) == cor;
  return n;
}

// Labels placed by hand at exact box positions, appended in order.
struct TFluxograma {
  TPrograma p;
  TRotulo* Rotulo(std::uint8_t tipo, int x, int y, std::string texto = {}) {
    TRotulo* r = p.CriaRotulo(tipo, x + 30, y + 20);
    if (!texto.empty()) r->Texto = texto;
    p.AdicionaRotulo(r);
    return r;
  }
  TTransicao* Transicao(TRotulo* o, TRotulo* d, const std::string& simbolo) {
    TTransicao* t = p.CriaTransicao(o, d, simbolo.empty() ? 0 : 1, simbolo);
    p.AdicionaTransicao(t);
    return t;
  }
};

using Pontos = QList<QPoint>;

}  // namespace

Q_DECLARE_METATYPE(Pontos)

class TTesteDesenho : public QObject {
  Q_OBJECT

 private slots:
  // --- Lines -------------------------------------------------------------
  void linhaCobreOInicioEParaAntesDoFim_data();
  void linhaCobreOInicioEParaAntesDoFim();
  void linhaPontilhadaAlternaAPartirDoInicio();
  void linhaDeUmPontoASiMesmoNaoDesenha();

  // --- Labels ------------------------------------------------------------
  void formaDoRotuloPorTipo_data();
  void formaDoRotuloPorTipo();
  void rotuloSubstituiTodaACaixa();
  void legendaNaPosicaoDaContagemDeCaracteres_data();
  void legendaNaPosicaoDaContagemDeCaracteres();
  void legendaCortadaNaCaixa();
  void legendaEmWindows1252();
  void corNormalPorTipo();

  // --- Transitions -------------------------------------------------------
  void transicaoSimples_data();
  void transicaoSimples();
  void legendaDaTransicaoDeLeitura_data();
  void legendaDaTransicaoDeLeitura();
  void laco();

  // --- Redraws -----------------------------------------------------------
  void fluxogramaVazioFicaBranco();
  void atualizaTelaDesenhaTiposConhecidosComCorNormal();
  void atualizaTelaUsaLegendaNaLeituraESimboloNoLaco();
  void atualizaTela2NaoDesenhaTransicoes();
  void destaqueCobreSetasDentroDaCaixa();
  void semTonsIntermediarios();
};

// A segment covers A and every pixel up to B, but not B.
void TTesteDesenho::linhaCobreOInicioEParaAntesDoFim_data() {
  QTest::addColumn<QPoint>("a");
  QTest::addColumn<QPoint>("b");
  QTest::addColumn<int>("pixels");  // black pixels drawn
  QTest::newRow("right") << QPoint(2, 5) << QPoint(12, 5) << 10;
  QTest::newRow("left") << QPoint(12, 5) << QPoint(2, 5) << 10;
  QTest::newRow("down") << QPoint(4, 1) << QPoint(4, 9) << 8;
  QTest::newRow("up") << QPoint(4, 9) << QPoint(4, 1) << 8;
  QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(9, 5) << 8;
  QTest::newRow("steep, backwards") << QPoint(9, 12) << QPoint(6, 2) << 10;
}

void TTesteDesenho::linhaCobreOInicioEParaAntesDoFim() {
  QFETCH(QPoint, a);
  QFETCH(QPoint, b);
  QFETCH(int, pixels);
  QImage tela = Tela(16, 16);
  Linha(tela, a.x(), a.y(), b.x(), b.y(), CorPreto);
  QCOMPARE(Pixel(tela, a.x(), a.y()), Preto);
  QCOMPARE(Pixel(tela, b.x(), b.y()), Branco);
  QCOMPARE(Conta(tela, Preto, tela.rect()), pixels);
  // The last pixel drawn is a neighbour of B.
  const QRect vizinhos(b.x() - 1, b.y() - 1, 3, 3);
  QVERIFY(Conta(tela, Preto, vizinhos) >= 1);
}

void TTesteDesenho::linhaPontilhadaAlternaAPartirDoInicio() {
  QImage tela = Tela(16, 4, Cinza);
  Linha(tela, 1, 2, 11, 2, CorPreto, true);
  for (int x = 1; x < 11; ++x) QCOMPARE(Pixel(tela, x, 2), (x - 1) % 2 == 0 ? Preto : Cinza);
  QCOMPARE(Pixel(tela, 11, 2), Cinza);
  // The rubber band erases with white over the previous segment.
  Linha(tela, 1, 2, 11, 2, CorBranco);
  QCOMPARE(Conta(tela, Branco, QRect(1, 2, 10, 1)), 10);
}

void TTesteDesenho::linhaDeUmPontoASiMesmoNaoDesenha() {
  QImage tela = Tela(8, 8);
  Linha(tela, 3, 3, 3, 3, CorPreto);
  QCOMPARE(Conta(tela, Preto, tela.rect()), 0);
}

// Each kind's outline, stubs and fill, at box-relative points; the box is
// drawn at (10, 20) on a 80 x 80 canvas.
void TTesteDesenho::formaDoRotuloPorTipo_data() {
  QTest::addColumn<int>("tipo");
  QTest::addColumn<Pontos>("pretos");
  QTest::addColumn<Pontos>("brancos");
  QTest::addColumn<Pontos>("preenchidos");  // in the fill colour (grey here)
  // Start: rounded (0,0)-(60,30), stub (30,30)-(30,40).
  QTest::newRow("partida") << int(trPartida)
                           << Pontos{{0, 15}, {59, 15}, {30, 0}, {30, 29}, {30, 30}, {30, 39}}
                           << Pontos{{0, 0}, {59, 0}, {0, 29}, {60 - 1, 29 + 1}, {10, 35}, {31, 35}}
                           << Pontos{{5, 5}, {54, 24}, {30, 26}};
  // Middle: rectangle (0,5)-(60,35), stubs (30,0)-(30,5) and (30,35)-(30,40).
  QTest::newRow("ler") << int(trLer)
                       << Pontos{{0, 5}, {59, 5}, {0, 34}, {59, 34}, {30, 0}, {30, 4}, {30, 35}, {30, 39}}
                       << Pontos{{29, 0}, {31, 4}, {10, 35}, {10, 4}, {31, 39}}
                       << Pontos{{1, 6}, {58, 33}, {30, 31}};
  QTest::newRow("atribuicao") << int(trAtribuicao) << Pontos{{0, 5}, {59, 34}, {30, 0}, {30, 39}}
                              << Pontos{{10, 4}, {10, 35}} << Pontos{{1, 6}, {58, 33}};
  // Halt: stub (30,0)-(30,10), rounded (0,10)-(60,40).
  QTest::newRow("parada") << int(trParada) << Pontos{{30, 0}, {30, 9}, {30, 10}, {0, 25}, {59, 25}, {30, 39}}
                          << Pontos{{29, 5}, {31, 9}, {0, 10}, {59, 39}, {10, 5}}
                          << Pontos{{5, 15}, {54, 34}, {30, 14}};
  // Any other kind takes the middle shape.
  QTest::newRow("tipo 7") << 7 << Pontos{{0, 5}, {59, 34}, {30, 0}, {30, 39}} << Pontos{{10, 4}, {10, 35}}
                          << Pontos{{1, 6}, {58, 33}};
}

void TTesteDesenho::formaDoRotuloPorTipo() {
  QFETCH(int, tipo);
  QFETCH(Pontos, pretos);
  QFETCH(Pontos, brancos);
  QFETCH(Pontos, preenchidos);
  QImage tela = Tela(80, 80);
  PintaRotulo(tela, std::string(), static_cast<std::uint8_t>(tipo), 10, 20, QColor::fromRgb(Cinza));
  for (const QPoint& p : pretos)
    QVERIFY2(Pixel(tela, 10 + p.x(), 20 + p.y()) == Preto,
             qPrintable(QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y())));
  for (const QPoint& p : brancos)
    QVERIFY2(Pixel(tela, 10 + p.x(), 20 + p.y()) == Branco,
             qPrintable(QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y())));
  for (const QPoint& p : preenchidos)
    QVERIFY2(Pixel(tela, 10 + p.x(), 20 + p.y()) == Cinza,
             qPrintable(QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y())));
}

// The copy replaces all 60 x 40 pixels, lines drawn before included, and
// nothing outside.
void TTesteDesenho::rotuloSubstituiTodaACaixa() {
  QImage tela = Tela(100, 80, Cinza);
  Linha(tela, 0, 30, 100, 30, CorPreto);
  PintaRotulo(tela, "X <--- Xa", trAtribuicao, 20, 10, CorBranco);
  const QRect caixa(20, 10, 60, 40);
  QCOMPARE(Conta(tela, Cinza, caixa), 0);
  QCOMPARE(Pixel(tela, 5, 30), Preto);  // the line outside the box is kept
  QCOMPARE(Pixel(tela, 90, 30), Preto);
  QCOMPARE(Conta(tela, Cinza, tela.rect()), 100 * 80 - 60 * 40 - (100 - 60));
  // Where the box has no shape it is white, not the old line: at row 30 the
  // middle shape covers columns 0 to 59 with its fill, so look above it.
  QCOMPARE(Pixel(tela, 25, 12), Branco);
  // A box partly off the canvas is clipped, not shifted.
  QImage pequena = Tela(40, 30, Cinza);
  PintaRotulo(pequena, std::string(), trLer, -30, -5, CorVermelho);
  QCOMPARE(Pixel(pequena, 0, 0), Preto);     // box (30, 5): the top edge
  QCOMPARE(Pixel(pequena, 1, 1), Vermelho);  // box (31, 6): the fill
  QCOMPARE(Pixel(pequena, 29, 1), Preto);    // box (59, 6): the right edge
  QCOMPARE(Pixel(pequena, 1, 29), Preto);    // box (31, 34): the bottom edge
  QCOMPARE(Pixel(pequena, 30, 1), Cinza);    // outside the box
}

// The caption's cell starts at x = 25 - floor(5 n / 3) by character count, and at
// y = 10, 15 or 20 by kind, whatever the text's measured width.
void TTesteDesenho::legendaNaPosicaoDaContagemDeCaracteres_data() {
  QTest::addColumn<QByteArray>("texto");
  QTest::addColumn<int>("tipo");
  QTest::addColumn<int>("cx");
  QTest::addColumn<int>("cy");
  QTest::newRow("Partida") << QByteArray("Partida") << int(trPartida) << 14 << 10;
  QTest::newRow("ler") << QByteArray("X <--- ler(X)") << int(trLer) << 4 << 15;
  QTest::newRow("Aceita") << QByteArray("Aceita") << int(trParada) << 15 << 20;
  // Wide and narrow letters: centring by measured width would move these.
  QTest::newRow("WWWW") << QByteArray("WWWW") << int(trAtribuicao) << 19 << 15;
  QTest::newRow("15 x l") << QByteArray(15, 'l') << int(trAtribuicao) << 0 << 15;
}

void TTesteDesenho::legendaNaPosicaoDaContagemDeCaracteres() {
  QFETCH(QByteArray, texto);
  QFETCH(int, tipo);
  QFETCH(int, cx);
  QFETCH(int, cy);
  const std::string s = texto.toStdString();
  QCOMPARE(PosicaoLegenda(s, static_cast<std::uint8_t>(tipo)), QPoint(cx, cy));

  QImage tela = Tela(60, 40);
  PintaRotulo(tela, s, static_cast<std::uint8_t>(tipo), 0, 0, CorBranco);
  // Ink inside the shape, away from its outline and rounded corners.
  const QRect interior = tipo == trPartida  ? QRect(3, 3, 54, 24)
                         : tipo == trParada ? QRect(3, 13, 54, 24)
                                            : QRect(1, 6, 58, 28);
  const QRect tinta = Caixa(tela, Preto, interior);
  QVERIFY(!tinta.isNull());
  // A glyph's ink begins at most a couple of pixels inside its cell.
  QVERIFY2(tinta.left() >= cx && tinta.left() <= cx + 2, qPrintable(QString::number(tinta.left())));
  QVERIFY2(tinta.top() >= cy && tinta.top() <= cy + 3, qPrintable(QString::number(tinta.top())));
  QVERIFY(tinta.bottom() < cy + 10);
}

// A long caption is cut at the box edges, and one of 16 or more characters
// starts left of the box.
void TTesteDesenho::legendaCortadaNaCaixa() {
  QCOMPARE(PosicaoLegenda(std::string(16, 'W'), trAtribuicao).x(), -1);
  QCOMPARE(PosicaoLegenda(std::string(17, 'W'), trAtribuicao).x(), -3);  // 25 - floor(85 / 3) = 25 - 28
  QCOMPARE(PosicaoLegenda(std::string(30, 'W'), trAtribuicao).x(), -25);

  QImage tela = Tela(200, 80, Cinza);
  PintaRotulo(tela, std::string(20, 'W'), trAtribuicao, 70, 20, CorBranco);  // starts at x = -8
  // Nothing beyond the box on either side, in the caption's rows.
  QCOMPARE(Conta(tela, Cinza, QRect(0, 20, 70, 40)), 70 * 40);
  QCOMPARE(Conta(tela, Cinza, QRect(130, 20, 70, 40)), 70 * 40);
  // The caption's ink reaches both sides of the box.
  QVERIFY(Conta(tela, Preto, QRect(71, 35, 4, 10)) > 0);
  QVERIFY(Conta(tela, Preto, QRect(125, 35, 4, 10)) > 0);
}

// Captions are Windows-1252 bytes: one byte, one character.
void TTesteDesenho::legendaEmWindows1252() {
  const std::string ascii = "X <--- Xa";
  const std::string cedilha = "X <--- X\xE7";  // ç
  QCOMPARE(PosicaoLegenda(cedilha, trAtribuicao), PosicaoLegenda(ascii, trAtribuicao));
  QImage a = Tela(60, 40), c = Tela(60, 40);
  PintaRotulo(a, ascii, trAtribuicao, 0, 0, CorBranco);
  PintaRotulo(c, cedilha, trAtribuicao, 0, 0, CorBranco);
  // Same prefix, different last glyph; ç has ink below the baseline.
  const QRect ultimaA = Caixa(a, Preto, QRect(40, 10, 18, 20));
  const QRect ultimaC = Caixa(c, Preto, QRect(40, 10, 18, 20));
  QVERIFY(ultimaC.bottom() > ultimaA.bottom());
  QCOMPARE(a.copy(0, 0, 40, 40), c.copy(0, 0, 40, 40));
}

void TTesteDesenho::corNormalPorTipo() {
  QCOMPARE(CorNormal(trPartida), QColor(0, 255, 255));
  QCOMPARE(CorNormal(trLer), QColor(255, 0, 0));
  QCOMPARE(CorNormal(trAtribuicao), QColor(255, 255, 255));
  QCOMPARE(CorNormal(trParada), QColor(0, 255, 255));
  QCOMPARE(CorAmarelo, QColor(255, 255, 0));
}

// Plain transitions: straight without arrowhead only when y2 > y1; otherwise
// routed 40 pixels out on the side away from the target, with an arrowhead.
void TTesteDesenho::transicaoSimples_data() {
  QTest::addColumn<QPoint>("origem");
  QTest::addColumn<QPoint>("destino");
  QTest::addColumn<Pontos>("pretos");
  QTest::addColumn<Pontos>("brancos");
  QTest::addColumn<int>("pixels");  // black pixels in all, -1 to skip
  // Straight down: the column from y1 to y2 - 1 and nothing else.
  QTest::newRow("straight below") << QPoint(50, 20) << QPoint(50, 60) << Pontos{{50, 20}, {50, 59}}
                                  << Pontos{{50, 60}, {49, 59}, {51, 59}, {45, 58}, {55, 58}} << 40;
  QTest::newRow("straight, one row lower")
      << QPoint(50, 40) << QPoint(80, 41) << Pontos{{50, 40}} << Pontos{{80, 41}} << 30;
  // y2 = y1, target to the right: out to x1 - 40, back right, arrowhead right.
  QTest::newRow("level, right") << QPoint(50, 40) << QPoint(80, 40)
                                << Pontos{{50, 40}, {10, 40}, {79, 40}, {80, 40},
                                          {75, 42}, {75, 38}, {77, 41}}
                                << Pontos{{9, 40}, {81, 40}, {85, 42}, {74, 40 + 3}} << -1;
  // y2 = y1 and x2 = x1: routed on the right with a left-pointing arrowhead.
  QTest::newRow("level, same x") << QPoint(50, 40) << QPoint(50, 40)
                                 << Pontos{{50, 40}, {90, 40}, {55, 42}, {55, 38}, {53, 41}}
                                 << Pontos{{91, 40}, {45, 42}, {45, 38}, {49, 40}} << -1;
  // Target above and to the right: up the left side.
  QTest::newRow("above, right") << QPoint(50, 90) << QPoint(100, 30)
                                << Pontos{{50, 90}, {11, 90},  {10, 90}, {10, 60}, {10, 30},
                                          {99, 30}, {100, 30}, {95, 32}, {95, 28}}
                                << Pontos{{90, 60}, {10, 29}, {10, 91}, {51, 90}, {101, 30}} << -1;
  // Target exactly above: up the right side, arrowhead pointing left.
  QTest::newRow("above, same x") << QPoint(50, 90) << QPoint(50, 30)
                                 << Pontos{{50, 90}, {90, 90}, {90, 31}, {90, 30},
                                           {51, 30}, {50, 30}, {55, 32}, {55, 28}}
                                 << Pontos{{10, 60}, {91, 60}, {90, 29}, {50, 60}, {45, 32}, {45, 28}} << -1;
  // Target above and to the left: also on the right side.
  QTest::newRow("above, left") << QPoint(80, 90) << QPoint(30, 30)
                               << Pontos{{120, 90}, {120, 30}, {31, 30}, {30, 30}, {35, 32}, {35, 28}}
                               << Pontos{{40, 60}, {25, 32}, {121, 60}} << -1;
}

void TTesteDesenho::transicaoSimples() {
  QFETCH(QPoint, origem);
  QFETCH(QPoint, destino);
  QFETCH(Pontos, pretos);
  QFETCH(Pontos, brancos);
  QFETCH(int, pixels);
  QImage tela = Tela(140, 110);
  Paint1(tela, origem.x(), origem.y(), destino.x(), destino.y());
  for (const QPoint& p : pretos)
    QVERIFY2(Pixel(tela, p.x(), p.y()) == Preto,
             qPrintable(QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y())));
  for (const QPoint& p : brancos)
    QVERIFY2(Pixel(tela, p.x(), p.y()) == Branco,
             qPrintable(QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y())));
  if (pixels >= 0) QCOMPARE(Conta(tela, Preto, tela.rect()), pixels);
  // A read transition draws the same lines and arrowheads; its caption is an
  // opaque white cell, so on white it adds ink only.
  QImage leitura = Tela(140, 110);
  Paint2(leitura, origem.x(), origem.y(), destino.x(), destino.y(), std::string());
  QCOMPARE(leitura, tela);
}

// Read transition captions, found as the white cell they paint on a grey
// canvas.
void TTesteDesenho::legendaDaTransicaoDeLeitura_data() {
  QTest::addColumn<QPoint>("origem");
  QTest::addColumn<QPoint>("destino");
  QTest::addColumn<QPoint>("legenda");
  QTest::newRow("straight, target left") << QPoint(100, 20) << QPoint(60, 80) << QPoint(50, 70);
  QTest::newRow("straight, below") << QPoint(100, 20) << QPoint(100, 80) << QPoint(105, 70);
  QTest::newRow("straight, target right") << QPoint(100, 20) << QPoint(130, 80) << QPoint(135, 70);
  QTest::newRow("routed left") << QPoint(100, 80) << QPoint(130, 40) << QPoint(115, 25);
  QTest::newRow("routed right, same x") << QPoint(100, 80) << QPoint(100, 40) << QPoint(115, 25);
  QTest::newRow("routed right, level") << QPoint(100, 80) << QPoint(60, 80) << QPoint(75, 65);
}

void TTesteDesenho::legendaDaTransicaoDeLeitura() {
  QFETCH(QPoint, origem);
  QFETCH(QPoint, destino);
  QFETCH(QPoint, legenda);
  QImage tela = Tela(200, 120, Cinza);
  Paint2(tela, origem.x(), origem.y(), destino.x(), destino.y(), "b,a");
  const QRect celula = Caixa(tela, Branco, tela.rect());
  QCOMPARE(celula.topLeft(), legenda);
  const QFontMetrics fm(FonteTransicao());
  QCOMPARE(celula.size(), QSize(fm.horizontalAdvance(QStringLiteral("b,a")), fm.height()));
  // The text itself is inside its cell.
  QVERIFY(Conta(tela, Preto, celula.adjusted(1, 1, -1, -1)) > 10);
}

// The loop: left, up 40, right to the top centre; caption at (x - 50, y - 30);
// arrowhead tip at (x, y - 42) with its base from y - 44 to y - 38.
void TTesteDesenho::laco() {
  const int x = 100, y = 80;
  QImage tela = Tela(160, 100, Cinza);
  Paint3(tela, x, y, "a");
  for (const QPoint& p : Pontos{{x, y},
                                {x - 1, y},
                                {x - 40, y},
                                {x - 40, y - 20},
                                {x - 40, y - 40},
                                {x - 20, y - 40},
                                {x - 1, y - 40},
                                {x, y - 42},
                                {x - 5, y - 38},
                                {x - 5, y - 44},
                                {x - 3, y - 41}})
    QVERIFY2(Pixel(tela, p.x(), p.y()) == Preto,
             qPrintable(QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y())));
  for (const QPoint& p : Pontos{{x, y - 40},
                                {x, y - 41},
                                {x + 1, y - 42},
                                {x - 41, y - 20},
                                {x + 1, y},
                                {x - 40, y - 41},
                                {x - 5, y - 45},
                                {x - 5, y - 37},
                                {x - 6, y - 41}})
    QVERIFY2(Pixel(tela, p.x(), p.y()) == Cinza,
             qPrintable(QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y())));
  QCOMPARE(Caixa(tela, Branco, tela.rect()).topLeft(), QPoint(x - 50, y - 30));
}

void TTesteDesenho::fluxogramaVazioFicaBranco() {
  TPrograma vazio;
  QImage tela = Tela(50, 40, Cinza);
  Linha(tela, 0, 0, 50, 40, CorPreto);
  AtualizaTela(tela, vazio);
  QCOMPARE(Conta(tela, Branco, tela.rect()), 50 * 40);
  tela.fill(Qt::gray);
  AtualizaTela2(tela, vazio);
  QCOMPARE(Conta(tela, Branco, tela.rect()), 50 * 40);
}

// Every known kind in its normal colour; a label of another kind is skipped.
void TTesteDesenho::atualizaTelaDesenhaTiposConhecidosComCorNormal() {
  TFluxograma f;
  f.Rotulo(trPartida, 0, 0);
  f.Rotulo(trLer, 70, 0);
  f.Rotulo(trAtribuicao, 140, 0, "X <--- Xa");
  f.Rotulo(trParada, 210, 0, "Aceita");
  f.Rotulo(5, 0, 50, "X <--- ler(X)");
  QImage tela = Tela(280, 100, Cinza);
  AtualizaTela(tela, f.p);
  QCOMPARE(Pixel(tela, 3, 20), Aqua);
  QCOMPARE(Pixel(tela, 73, 30), Vermelho);
  QCOMPARE(Pixel(tela, 143, 30), Branco);
  QCOMPARE(Pixel(tela, 143, 4), Branco);
  QCOMPARE(Pixel(tela, 143, 5), Preto);
  QCOMPARE(Pixel(tela, 213, 35), Aqua);
  QCOMPARE(Conta(tela, Branco, QRect(0, 50, 60, 40)), 60 * 40);  // kind 5: nothing
  QImage soRotulos = Tela(280, 100, Cinza);
  AtualizaTela2(soRotulos, f.p);
  QCOMPARE(soRotulos, tela);
}

// ttLer draws its Legenda (the merged symbols), ttLaco its own Simbolo, each
// between its labels' anchors, exactly as the transition routines draw them.
void TTesteDesenho::atualizaTelaUsaLegendaNaLeituraESimboloNoLaco() {
  TFluxograma f;
  TRotulo* ler = f.Rotulo(trLer, 100, 60);
  TRotulo* xa = f.Rotulo(trAtribuicao, 20, 160, "X <--- Xa");
  f.Transicao(ler, xa, "a");
  f.Transicao(ler, xa, "b");
  TTransicao* laco = f.Transicao(ler, ler, "c");
  laco->Legenda = "zzz";  // not drawn
  QCOMPARE(f.p.ListaTransicoes[1]->Legenda, std::string("b,a"));

  QImage tela = Tela(260, 220);
  AtualizaTela(tela, f.p);

  QImage esperada = Tela(260, 220);
  PintaRotulo(esperada, ler->Texto, trLer, 100, 60, CorVermelho);
  PintaRotulo(esperada, xa->Texto, trAtribuicao, 20, 160, CorBranco);
  Paint2(esperada, 130, 100, 50, 160, "b,a");
  Paint2(esperada, 130, 100, 50, 160, "b,a");
  Paint3(esperada, 130, 100, "c");
  QCOMPARE(tela, esperada);
}

void TTesteDesenho::atualizaTela2NaoDesenhaTransicoes() {
  TFluxograma f;
  TRotulo* a = f.Rotulo(trPartida, 10, 10);
  TRotulo* b = f.Rotulo(trParada, 10, 100, "Aceita");
  f.Transicao(a, b, {});
  f.Transicao(b, a, {});
  QImage tela = Tela(120, 160);
  AtualizaTela(tela, f.p);
  QCOMPARE(Pixel(tela, 40, 70), Preto);   // straight line between the boxes
  QCOMPARE(Pixel(tela, 80, 120), Preto);  // routed back up on the right
  AtualizaTela2(tela, f.p);
  QCOMPARE(Conta(tela, Preto, QRect(0, 50, 120, 50)), 0);
  QCOMPARE(Conta(tela, Preto, QRect(75, 0, 45, 160)), 0);
  QCOMPARE(Pixel(tela, 13, 20), Aqua);
}

// Yellow on a label after a full redraw covers whatever arrows lie inside its
// box: the lower half of an incoming arrowhead and the loop's top segment.
void TTesteDesenho::destaqueCobreSetasDentroDaCaixa() {
  TFluxograma f;
  TRotulo* ler = f.Rotulo(trLer, 60, 60);
  TRotulo* xa = f.Rotulo(trAtribuicao, 60, 160, "X <--- Xa");
  f.Transicao(ler, ler, "a");
  f.Transicao(xa, ler, {});  // routed on the right, arrowhead pointing left at (90, 60)
  QImage tela = Tela(200, 220);
  AtualizaTela(tela, f.p);
  const QPoint cimaDaPonta(93, 59), baixoDaPonta(93, 61), topoDoLaco(75, 60);
  QCOMPARE(Pixel(tela, cimaDaPonta.x(), cimaDaPonta.y()), Preto);
  QCOMPARE(Pixel(tela, baixoDaPonta.x(), baixoDaPonta.y()), Preto);
  QCOMPARE(Pixel(tela, topoDoLaco.x(), topoDoLaco.y()), Preto);

  PintaRotulo(tela, ler->Texto, ler->Tipo, ler->PosX, ler->PosY, CorAmarelo);
  QCOMPARE(Pixel(tela, cimaDaPonta.x(), cimaDaPonta.y()), Preto);  // above the box: kept
  QCOMPARE(Pixel(tela, baixoDaPonta.x(), baixoDaPonta.y()), Branco);
  QCOMPARE(Pixel(tela, topoDoLaco.x(), topoDoLaco.y()), Branco);
  QCOMPARE(Pixel(tela, 65, 70), Amarelo);

  AtualizaTela(tela, f.p);
  QCOMPARE(Pixel(tela, baixoDaPonta.x(), baixoDaPonta.y()), Preto);
  QCOMPARE(Pixel(tela, topoDoLaco.x(), topoDoLaco.y()), Preto);
  QCOMPARE(Pixel(tela, 65, 70), Vermelho);
}

// No antialiasing anywhere: only the fill colours, white and pure black.
void TTesteDesenho::semTonsIntermediarios() {
  TPrograma p;
  teste::MontaExemplo(p);
  QImage tela = Tela(teste::LarguraExemplo, teste::AlturaExemplo);
  AtualizaTela(tela, p);
  PintaRotulo(tela, p.ListaRotulos[2]->Texto, trAtribuicao, p.ListaRotulos[2]->PosX, p.ListaRotulos[2]->PosY,
              CorAmarelo);
  std::set<QRgb> cores;
  for (int y = 0; y < tela.height(); ++y)
    for (int x = 0; x < tela.width(); ++x) cores.insert(Pixel(tela, x, y));
  QCOMPARE(cores, (std::set<QRgb>{Preto, Vermelho, Amarelo, Aqua, Branco}));
}

VREN_QTEST_MAIN(TTesteDesenho)
#include "test_desenho.moc"
