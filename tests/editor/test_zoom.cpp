// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas zoomed in: the same editing by the pointer at every zoom, the
// keys and the wheel, and the picture kept at its real size.

#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest/QtTest>

#include "ambiente.h"
#include "display/desenho.h"
#include "files/vrn.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using vren::teste::TAmbienteEditor;

namespace {

// A canvas point as the widget takes it at the zoom: its centre's pixel.
QPoint NaTela(const TAmbienteEditor& a, int x, int y) {
  const double z = a.trabalho->Zoom() / 100.0;
  return {static_cast<int>((x + 0.5) * z), static_cast<int>((y + 0.5) * z)};
}

void Pressiona(TAmbienteEditor& a, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mousePress(a.Canvas(), b, {}, NaTela(a, x, y));
}
void Move(TAmbienteEditor& a, int x, int y) { QTest::mouseMove(a.Canvas(), NaTela(a, x, y)); }
void Solta(TAmbienteEditor& a, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseRelease(a.Canvas(), b, {}, NaTela(a, x, y));
}

// Arms a tool as TAmbienteEditor::Coloca does, then clicks at the canvas
// point through the zoom.
TRotulo* Coloca(TAmbienteEditor& a, std::uint8_t tipo, int x, int y,
                const QString& simbolo = QStringLiteral("a")) {
  switch (tipo) {
    case trPartida:
      TAmbienteEditor::Clica(a.opcoes->BotaoPartida);
      break;
    case trLer:
      TAmbienteEditor::Clica(a.opcoes->BotaoLer);
      break;
    case trAtribuicao:
      TAmbienteEditor::Clica(a.opcoes->BotaoAtrib);
      QTest::keyClicks(a.atribuicao->ComboBox1->lineEdit(), simbolo);
      TAmbienteEditor::Clica(a.atribuicao->BitBtn1);
      break;
    case trParada:
      TAmbienteEditor::Clica(a.opcoes->BotaoParada);
      TAmbienteEditor::EscolheItem(a.parada->ItemAceita);
      TAmbienteEditor::Clica(a.parada->BitBtn1);
      break;
  }
  Pressiona(a, x, y);
  Solta(a, x, y);
  return a.programa.ListaRotulos.back();
}

void Liga(TAmbienteEditor& a, const TRotulo* o, const TRotulo* d, const QString& simbolo = {}) {
  TAmbienteEditor::Clica(a.opcoes->BotaoTrans);
  Pressiona(a, o->PosX + 30, o->PosY + 20);
  Move(a, d->PosX + 25, d->PosY + 15);
  Solta(a, d->PosX + 30, d->PosY + 20);
  if (o->Tipo == trLer) {
    QTest::keyClicks(a.transLer->ComboBox1->lineEdit(), simbolo);
    TAmbienteEditor::Clica(a.transLer->BitBtn1);
  }
}

// A small program built by the pointer at the zoom, then a drag and the
// label menu; the bytes of its file, and the menu's point.
QByteArray Edita(int zoom, QPoint& pontoMenu) {
  TAmbienteEditor a;
  a.trabalho->DefineZoom(zoom);
  a.Define();
  TRotulo* partida = Coloca(a, trPartida, 101, 53);
  TRotulo* ler = Coloca(a, trLer, 203, 157);
  TRotulo* xa = Coloca(a, trAtribuicao, 97, 263);
  TRotulo* aceita = Coloca(a, trParada, 331, 281);
  Liga(a, partida, ler);
  Liga(a, ler, xa, QStringLiteral("a"));
  Liga(a, ler, ler, QStringLiteral("b"));
  Liga(a, ler, aceita, QStringLiteral("e"));
  Liga(a, xa, ler);
  // Drag the halt label 37 pixels right and 11 up.
  Pressiona(a, aceita->PosX + 30, aceita->PosY + 20);
  Move(a, aceita->PosX + 50, aceita->PosY + 15);
  Solta(a, aceita->PosX + 67, aceita->PosY + 9);
  Pressiona(a, xa->PosX + 10, xa->PosY + 10, Qt::RightButton);
  a.trabalho->PopupMenu1->hide();
  Solta(a, xa->PosX + 10, xa->PosY + 10, Qt::RightButton);
  pontoMenu = QPoint(a.Estado().PontoMenuX, a.Estado().PontoMenuY);
  if (a.programa.ListaRotulos.size() != 4 || a.programa.ListaTransicoes.size() != 5) return {};
  QTemporaryDir pasta;
  const std::string arquivo = pasta.filePath(QStringLiteral("z.vrn")).toStdString();
  std::string erro;
  if (!GravaArquivoFluxograma(arquivo, a.programa, erro)) return {};
  QFile f(QString::fromStdString(arquivo));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

void TeclaZoom(TAmbienteEditor& a, Qt::Key tecla) {
  QTest::keyClick(a.trabalho.get(), tecla, Qt::ControlModifier);
}

void Roda(TAmbienteEditor& a, int delta, Qt::KeyboardModifiers mod) {
  const QPointF p(40, 40);
  QWheelEvent e(p, a.Canvas()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mod,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(a.Canvas(), &e);
}

// Where the view shows a canvas point.
QPoint NaVista(const TAmbienteEditor& a, QPointF p) {
  return a.Canvas()->mapTo(a.trabalho->Rolagem->viewport(), a.trabalho->PaintBox1->DeCanvas(p.x(), p.y()));
}

bool Visivel(const TAmbienteEditor& a, const TRotulo* r) {
  const QRect vista = a.trabalho->Rolagem->viewport()->rect();
  return vista.contains(NaVista(a, {double(r->PosX), double(r->PosY)})) &&
         vista.contains(NaVista(a, {r->PosX + 59.0, r->PosY + 39.0}));
}

}  // namespace

class TTesteZoom : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    // A failed check between a press and its release leaves the button held.
    if (QWidget* w = QApplication::activeWindow()) QTest::mouseRelease(w, Qt::LeftButton);
  }

  // Placing, drawing transitions, dragging and the menu's point give the same
  // program at every zoom as at 100 %.
  void mesmaEdicaoEmQualquerZoom_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
    QTest::newRow("400 %") << 400;
  }
  void mesmaEdicaoEmQualquerZoom() {
    QFETCH(int, zoom);
    QPoint menu100, menu;
    const QByteArray real = Edita(100, menu100);
    QVERIFY(real.contains("X <--- ler(X)") && real.contains("Aceita") && real.contains("X <--- Xa"));
    QCOMPARE(Edita(zoom, menu), real);
    QCOMPARE(menu, menu100);
  }

  void teclasERodaDoMouse() {
    TAmbienteEditor a;
    a.trabalho->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(a.trabalho.get()));
    a.trabalho->AtualizaTela();  // the canvas as large as the window shows, now that it is laid out
    const QSize real = a.Imagem().size();
    QCOMPARE(a.Canvas()->size(), real);
    QVERIFY(!a.trabalho->IndicadorZoom->isVisible());

    TeclaZoom(a, Qt::Key_Plus);
    QCOMPARE(a.trabalho->Zoom(), 125);
    TeclaZoom(a, Qt::Key_Plus);
    QCOMPARE(a.trabalho->Zoom(), 150);
    QVERIFY(a.trabalho->IndicadorZoom->isVisible());
    QCOMPARE(a.trabalho->IndicadorZoom->text(), QStringLiteral("150 %"));
    QCOMPARE(a.Imagem().size(), real);  // the picture keeps its real size
    QCOMPARE(a.Canvas()->size(), QSize((real.width() * 3 + 1) / 2, (real.height() * 3 + 1) / 2));
    TeclaZoom(a, Qt::Key_Minus);
    QCOMPARE(a.trabalho->Zoom(), 125);
    for (int i = 0; i < 10; ++i) TeclaZoom(a, Qt::Key_Plus);
    QCOMPARE(a.trabalho->Zoom(), 400);
    TeclaZoom(a, Qt::Key_0);
    QCOMPARE(a.trabalho->Zoom(), 100);
    QVERIFY(!a.trabalho->IndicadorZoom->isVisible());
    TeclaZoom(a, Qt::Key_Minus);
    QCOMPARE(a.trabalho->Zoom(), 100);

    Roda(a, 120, Qt::NoModifier);  // scrolls, no zoom
    QCOMPARE(a.trabalho->Zoom(), 100);
    Roda(a, 120, Qt::ControlModifier);
    QCOMPARE(a.trabalho->Zoom(), 125);
    Roda(a, -120, Qt::ControlModifier);
    QCOMPARE(a.trabalho->Zoom(), 100);
    QCOMPARE(a.Canvas()->size(), real);
  }

  // Ctrl++ zooms about the label being executed or the one last picked, and
  // otherwise keeps the drawing's top-left corner where it was: a flowchart
  // in the window's top-left corner stays in view through every level.
  void teclasFixamORotuloOuOCanto_data() {
    QTest::addColumn<QString>("fixo");
    QTest::newRow("nothing picked: the corner") << QStringLiteral("canto");
    QTest::newRow("the label last pressed on") << QStringLiteral("escolhido");
    QTest::newRow("the label in yellow") << QStringLiteral("amarelo");
  }
  void teclasFixamORotuloOuOCanto() {
    QFETCH(QString, fixo);
    TAmbienteEditor a;
    a.trabalho->resize(544, 375);
    a.Define();
    TRotulo* partida = a.Coloca(trPartida, 70, 40);
    TRotulo* ler = a.Coloca(trLer, 70, 130);
    TRotulo* aceita = a.Coloca(trParada, 300, 260);
    a.Liga(partida, ler);
    a.Liga(ler, aceita, QStringLiteral("a"));
    const TRotulo* alvo = partida;
    a.Clique(500, 30);  // on no label: none is picked
    if (fixo == QLatin1String("escolhido")) {
      alvo = aceita;
      a.Clique(aceita->PosX + 30, aceita->PosY + 20);  // a press and release that moves nothing
    } else if (fixo == QLatin1String("amarelo")) {
      alvo = ler;
      a.Clique(aceita->PosX + 30, aceita->PosY + 20);  // the highlight has the last word
      a.trabalho->PintaRotulo(ler, display::CorAmarelo);
    }
    const QPointF centro(alvo->PosX + 30, alvo->PosY + 20);
    const QPoint antes = NaVista(a, centro);
    for (int vezes = 0; vezes < 3; ++vezes) {
      TeclaZoom(a, Qt::Key_Plus);
      if (fixo != QLatin1String("canto"))
        QVERIFY2((NaVista(a, centro) - antes).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("at %1 %").arg(a.trabalho->Zoom())));
      QVERIFY(Visivel(a, alvo));
    }
    QCOMPARE(a.trabalho->Zoom(), 200);
    if (fixo == QLatin1String("canto")) {
      // The drawing's corner (the start label's top, left of it as far as
      // loops and routed lines go, here the canvas's edge) did not move.
      QCOMPARE(a.trabalho->Rolagem->horizontalScrollBar()->value(), 0);
      QCOMPARE(a.trabalho->Rolagem->verticalScrollBar()->value(), partida->PosY);
    }
    // Back out: the label is where it was at 100 %.
    for (int vezes = 0; vezes < 3; ++vezes) TeclaZoom(a, Qt::Key_Minus);
    QCOMPARE(a.trabalho->Zoom(), 100);
    QVERIFY((NaVista(a, centro) - antes).manhattanLength() <= 4);
  }

  // Scrolled to the middle of a large drawing, the keys keep the top-left
  // corner of what the view shows of it.
  void teclasComADesenhoRolado() {
    TAmbienteEditor a;
    a.trabalho->resize(544, 375);
    a.Define();
    a.Edita().Largura = 1600;
    a.Edita().Altura = 1200;
    a.trabalho->AtualizaTela();
    TRotulo* longe = a.Coloca(trLer, 40, 40);
    TRotulo* meio = a.Coloca(trLer, 800, 600);
    a.Liga(longe, meio, QStringLiteral("a"));
    a.trabalho->Rolagem->horizontalScrollBar()->setValue(700);
    a.trabalho->Rolagem->verticalScrollBar()->setValue(500);
    a.Clique(5, 5);  // nowhere near a label: no label is picked
    a.trabalho->Rolagem->horizontalScrollBar()->setValue(700);
    a.trabalho->Rolagem->verticalScrollBar()->setValue(500);
    const QPointF canto(meio->PosX - 50, meio->PosY);
    const QPoint antes = NaVista(a, canto);
    TeclaZoom(a, Qt::Key_Plus);
    TeclaZoom(a, Qt::Key_Plus);
    QVERIFY((NaVista(a, canto) - antes).manhattanLength() <= 4);
    QVERIFY(Visivel(a, meio));
  }

  // Zoomed in, the canvas shows the same figure, highlight included, twice as
  // large; back at 100 % it is the exact picture again.
  void ampliadoMostraOMesmoFluxograma() {
    TAmbienteEditor a;
    a.Define();
    TRotulo* partida = Coloca(a, trPartida, 100, 50);
    TRotulo* ler = Coloca(a, trLer, 100, 150);  // straight below
    Liga(a, partida, ler);
    const QImage real = a.Imagem();
    a.trabalho->DefineZoom(200);
    a.trabalho->PintaRotulo(ler, display::CorAmarelo);
    const QImage dobro = a.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(dobro.size(), real.size() * 2);
    // The yellow fill, left of the caption, four times as many pixels.
    auto conta = [](const QImage& img, QRect r, QRgb cor) {
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += teste::Pixel(img, x, y) == cor;
      return n;
    };
    const QRect fundo(ler->PosX + 1, ler->PosY + 6, 3, 28);
    QCOMPARE(conta(dobro, QRect(fundo.topLeft() * 2, fundo.size() * 2), 0xFFFF00u),
             fundo.width() * fundo.height() * 4);
    // The straight line from the start label, at twice its place.
    for (int y = partida->PosY + 41; y < ler->PosY - 1; y += 7) {
      const int x = 2 * (partida->PosX + 30) + 1;
      QVERIFY2(teste::Pixel(dobro, x, 2 * y + 1) == 0x000000u, qPrintable(QStringLiteral("y %1").arg(y)));
    }
    // The highlight is on the picture too, as at 100 %.
    QCOMPARE(teste::Pixel(a.Imagem(), ler->PosX + 2, ler->PosY + 10), 0xFFFF00u);
    a.trabalho->AtualizaTela();
    a.trabalho->DefineZoom(100);
    QCOMPARE(a.Imagem(), real);
    QCOMPARE(a.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32), real);
  }
};

VREN_QTEST_MAIN(TTesteZoom)
#include "test_zoom.moc"
