// SPDX-License-Identifier: GPL-3.0-or-later
// The figure in every target against the canvas's exact raster: the recorded
// figure replayed, PNG and bitmap files, SVG rendered back, and the PDF.

#include <QBuffer>
#include <QColor>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "comparacao.h"
#include "display/desenho.h"
#include "display/exporta.h"
#include "exemplo.h"
#include "figure/geometria.h"
#include "tests/support/teste_qt.h"
#include "trinta.h"

using namespace vren;

namespace {

// A figure, and the canvas picture the editor would show for it.
struct TCaso {
  // Monta fills all three, and canvas and figura must have the same size and the same drawing
  // steps, because the tests compare them pixel by pixel.
  TPrograma programa;
  figura::TFigura figura;
  QImage canvas;
};

// `qual`: "exemplo", "trinta", or "destaque" (the example with its read label
// highlighted after the full redraw and a rubber band drawn, as the canvas
// shows during a run or a gesture).
void Monta(TCaso& c, const QString& qual) {
  int largura = teste::LarguraExemplo, altura = teste::AlturaExemplo;
  if (qual == QLatin1String("trinta")) {
    teste::MontaTrinta(c.programa);
    largura = teste::LarguraTrinta;
    altura = teste::AlturaTrinta;
  } else {
    teste::MontaExemplo(c.programa);
  }
  c.canvas = QImage(largura, altura, QImage::Format_RGB32);
  // The program must already be built here, since both the canvas and the figure are made from it.
  display::AtualizaTela(c.canvas, c.programa);
  c.figura = figura::FiguraDoPrograma(c.programa, largura, altura);
  if (qual == QLatin1String("destaque")) {
    // Each step from here on is done twice, once as pixels on the canvas and once as an item in
    // the figure, with the same coordinates and in the same order. Changing one side alone makes
    // the comparisons fail. Index 1 needs a program with at least two labels.
    const TRotulo* ler = c.programa.ListaRotulos[1];
    display::PintaRotulo(c.canvas, ler->Texto, ler->Tipo, ler->PosX, ler->PosY, display::CorAmarelo);
    c.figura.Rotulo({ler->PosX, ler->PosY}, ler->Tipo, figura::Amarelo, ler->Texto);
    display::Linha(c.canvas, 70, 50, 300, 200, display::CorPreto, true);
    const figura::TPonto elastico[] = {{70, 50}, {300, 200}};
    c.figura.Linha(elastico, 2, figura::Preto, true);
  }
}

// Data that cannot be decoded gives a null image, which then differs from the canvas in the
// caller's QCOMPARE. The conversion matters because QImage equality also compares the pixel
// format.
QImage Decodifica(const QByteArray& dados) {
  QImage img;
  img.loadFromData(dados);
  return img.convertToFormat(QImage::Format_RGB32);
}

// Shared by the three tests that take a figure. Monta knows "trinta" and "destaque" by name and
// builds the plain example for any other value, so a misspelt row would quietly repeat the first
// case.
void Casos() {
  QTest::addColumn<QString>("qual");
  QTest::newRow("every drawing") << QStringLiteral("exemplo");
  QTest::newRow("30 labels") << QStringLiteral("trinta");
  QTest::newRow("highlight and rubber band") << QStringLiteral("destaque");
}

}  // namespace

class TTesteFigura : public QObject {
  Q_OBJECT

 private slots:
  void rasterDaFiguraIgualAoCanvas_data() { Casos(); }
  void rasterDaFiguraIgualAoCanvas() {
    QFETCH(QString, qual);
    TCaso c;
    Monta(c, qual);
    // A new QImage has uninitialised pixels and nothing fills this one, so the comparison holds
    // only if Desenha writes every pixel, background included.
    QImage replay(c.canvas.size(), QImage::Format_RGB32);
    display::Desenha(replay, c.figura);
    QCOMPARE(replay, c.canvas);
    QString erro;
    for (const auto formato : {display::TFormatoFigura::Png, display::TFormatoFigura::Bitmap}) {
      QByteArray dados;
      QVERIFY(display::DadosFigura(formato, c.canvas, c.figura, {}, dados, erro));
      QCOMPARE(Decodifica(dados), c.canvas);
    }
  }

  void svgConfereComORaster_data() { Casos(); }
  void svgConfereComORaster() {
    QFETCH(QString, qual);
    TCaso c;
    Monta(c, qual);
    QByteArray svg;
    QString erro;
    QVERIFY(display::DadosFigura(display::TFormatoFigura::Svg, c.canvas, c.figura, {}, svg, erro));
    QSvgRenderer renderizador(svg);
    QVERIFY(renderizador.isValid());
    QCOMPARE(renderizador.defaultSize(), c.canvas.size());
    QImage desenho(c.canvas.size(), QImage::Format_RGB32);
    // The renderer paints over what is already there, so the image needs a defined background
    // first.
    desenho.fill(Qt::white);
    QPainter p(&desenho);
    renderizador.render(&p);
    p.end();
    const QStringList diferencas = teste::Diferencas(c.canvas, desenho, c.figura);
    if (!diferencas.isEmpty()) QFAIL(qPrintable(diferencas.join(QStringLiteral("; "))));
  }

  void pdfDeUmaPaginaConfereComORaster_data() { Casos(); }
  void pdfDeUmaPaginaConfereComORaster() {
    QFETCH(QString, qual);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // findExecutable returns an empty string for a program it does not find; the test is then
    // skipped, not failed.
    if (pdftoppm.isEmpty() || pdfinfo.isEmpty())
      QSKIP("poppler-utils missing (scripts/install-deps.sh --tests installs it)");
    TCaso c;
    Monta(c, qual);
    // The directory is deleted with everything in it when this object goes out of scope, so the
    // PDF and the page image last only as long as the test.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("figura.pdf"));
    QString erro;
    QVERIFY2(display::SalvaFigura(arquivo, c.canvas, c.figura, {}, erro), qPrintable(erro));

    QProcess info;
    info.start(pdfinfo, {arquivo});
    QVERIFY(info.waitForFinished(30000));
    const QString texto = QString::fromUtf8(info.readAllStandardOutput());
    // The newline right after the 1 keeps counts such as 10 or 12 from matching.
    QVERIFY2(texto.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(texto));

    QProcess ppm;
    // At 96 dpi one pixel is 0.75 point, so a page 240 points wide comes back 320 pixels wide.
    // With -singlefile the output name gets no page number, which is why pagina.png can be opened
    // below.
    ppm.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), arquivo, pasta.filePath(QStringLiteral("pagina"))});
    QVERIFY(ppm.waitForFinished(30000));
    QCOMPARE(ppm.exitCode(), 0);
    QImage pagina(pasta.filePath(QStringLiteral("pagina.png")));
    QVERIFY(!pagina.isNull());
    // The page is the canvas size, rounded up to whole points.
    QVERIFY(pagina.width() - c.canvas.width() <= 1 && pagina.height() - c.canvas.height() <= 1);
    pagina = pagina.convertToFormat(QImage::Format_RGB32);
    const QStringList diferencas = teste::Diferencas(c.canvas, pagina, c.figura);
    if (!diferencas.isEmpty()) QFAIL(qPrintable(diferencas.join(QStringLiteral("; "))));
  }

  // Drawing only a view (the zoomed canvas draws what the window shows) gives
  // the same pixels in that view as drawing everything, also for lines that
  // reach far outside it.
  void vistaDesenhaOMesmoQueOTodo() {
    TCaso c;
    Monta(c, QStringLiteral("trinta"));
    const figura::TPonto longa[] = {{-5000, -3000}, {5000, 4000}};
    c.figura.Linha(longa, 2, figura::Preto, false);
    // The vertical run at x = 290 crosses the first view, x 150 to 350 and y 100 to 250, with no
    // end point inside it. The corner at (290, 30) falls inside the second view.
    const figura::TPonto rota[] = {{330, 460}, {290, 460}, {290, 30}, {900, 30}};
    c.figura.Linha(rota, 4, figura::Preto, false);
    auto desenha = [&](const QRectF& vista) {
      QImage img(c.canvas.size() * 2, QImage::Format_RGB32);
      // The same grey under both drawings makes pixels that neither one paints compare equal.
      img.fill(Qt::gray);
      QPainter p(&img);
      p.scale(2, 2);
      display::DesenhaVetorial(p, c.figura, vista);
      return img;
    };
    const QImage todo = desenha(QRectF());
    for (const QRectF vista :
         {QRectF(150, 100, 200, 150), QRectF(250, 0, 100, 80), QRectF(600, 300, 50, 50)}) {
      const QImage parte = desenha(vista);
      // The painter scales by 2, so the view at (150, 100) of 200 by 150 becomes the pixels at
      // (300, 200) of 400 by 300. Only that part is compared, since a partial drawing may leave
      // out what lies outside it.
      const QRect dentro = QRect((vista.topLeft() * 2).toPoint(), (vista.size() * 2).toSize());
      QCOMPARE(parte.copy(dentro), todo.copy(dentro));
    }
  }

  // The format comes from the extension; anything else is the bitmap.
  void formatoPelaExtensao_data() {
    QTest::addColumn<QString>("nome");
    // The format travels as an int, a type Qt Test can store and print without registering the
    // enum.
    QTest::addColumn<int>("formato");
    QTest::newRow("bmp") << QStringLiteral("a.bmp") << int(display::TFormatoFigura::Bitmap);
    QTest::newRow("wmf") << QStringLiteral("a.wmf") << int(display::TFormatoFigura::Bitmap);
    QTest::newRow("none") << QStringLiteral("semnome") << int(display::TFormatoFigura::Bitmap);
    QTest::newRow("PNG, upper case") << QStringLiteral("/x/a.PNG") << int(display::TFormatoFigura::Png);
    // With two dots in the name, only the last extension counts.
    QTest::newRow("svg") << QStringLiteral("a.b.svg") << int(display::TFormatoFigura::Svg);
    QTest::newRow("pdf") << QStringLiteral("a.pdf") << int(display::TFormatoFigura::Pdf);
    QTest::newRow("tex") << QStringLiteral("a.tex") << int(display::TFormatoFigura::Tikz);
  }
  void formatoPelaExtensao() {
    QFETCH(QString, nome);
    QFETCH(int, formato);
    QCOMPARE(int(display::FormatoDoNome(nome)), formato);
  }
};

VREN_QTEST_MAIN(TTesteFigura)
#include "test_figura.moc"
