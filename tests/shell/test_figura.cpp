// SPDX-License-Identifier: GPL-3.0-or-later
// The figure of the flowchart (print, bitmap), the work area dialog and the
// About box, through their real widgets and files.

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "cli/licenca.h"
#include "display/exporta.h"
#include "editor/documento.h"
#include "shell/areatrab.h"
#include "shell/figura.h"
#include "shell/sobre.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"
#include "ui/texto.h"

using namespace vren;
using vren::teste::Pixel;

namespace {
// A canvas picture with every kind of pixel the figure must tell apart.
QImage Canvas() {
  QImage c(534, 346, QImage::Format_RGB32);
  c.fill(Qt::white);
  QPainter p(&c);
  p.fillRect(QRect(40, 20, 60, 40), QColor(255, 255, 0));  // a highlighted label
  p.fillRect(QRect(40, 120, 60, 40), QColor(0, 255, 255));
  p.setPen(Qt::black);
  p.drawRect(QRect(40, 20, 59, 39));
  p.drawLine(70, 60, 70, 120);
  p.setPen(QColor(1, 0, 0));  // nearly black: not black
  p.drawLine(200, 200, 300, 200);
  return c;
}
}  // namespace

class TTesteFigura : public QObject {
  Q_OBJECT

 private slots:
  void FiguraDeImpressao() {
    const QImage f = FiguraImpressao(Canvas(), QStringLiteral("par"));
    QCOMPARE(f.size(), QSize(534, 376));
    QCOMPARE(Pixel(f, 70, 90 + 30), 0x000000u);  // black kept, 30 rows down
    QCOMPARE(Pixel(f, 45, 25 + 30), 0xFFFFFFu);  // the yellow fill prints white
    QCOMPARE(Pixel(f, 45, 125 + 30), 0xFFFFFFu);
    QCOMPARE(Pixel(f, 250, 200 + 30), 0xFFFFFFu);
    int pretos = 0;  // the header is drawn in the band
    for (int y = 15; y < 30; ++y)
      for (int x = 5; x < 200; ++x) pretos += Pixel(f, x, y) == 0;
    QVERIFY(pretos > 50);
    QCOMPARE(CabecalhoImpressao(QString()), QStringLiteral("Máquina de VREN - "));
  }

  // The printer's whole dots per screen pixel, at least 1, and a figure
  // larger than the page scaled down to fit it.
  void AreaDeImpressao_data() {
    QTest::addColumn<QSize>("figura");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("pagina");
    QTest::addColumn<QRect>("area");
    QTest::newRow("600 dpi on a 96 ppi screen: factor 6")
        << QSize(534, 376) << 600 << QSize(5000, 7000) << QRect(0, 0, 3204, 2256);
    QTest::newRow("printer coarser than the screen: factor 1")
        << QSize(534, 376) << 72 << QSize(595, 842) << QRect(0, 0, 534, 376);
    QTest::newRow("larger than the page: scaled down")
        << QSize(2000, 1030) << 600 << QSize(4800, 6000) << QRect(0, 0, 4800, 2472);
  }
  void AreaDeImpressao() {
    QFETCH(QSize, figura);
    QFETCH(int, dpi);
    QFETCH(QSize, pagina);
    QFETCH(QRect, area);
    QCOMPARE(AreaImpressao(figura, dpi, dpi, 96, pagina), area);
  }

  void ImprimeNumaPaginaPdf() {
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("figura.pdf"));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf);
    QString erro;
    QVERIFY2(ImprimeFigura(impressora, FiguraImpressao(Canvas(), QStringLiteral("par")), 96, erro),
             qPrintable(erro));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
  }

  // A 24-bit bitmap whatever the name, read back pixel for pixel; a file
  // that cannot be written keeps the old one.
  void SalvaBitmapDe24Bits() {
    QTemporaryDir pasta;
    const QImage c = Canvas();
    for (const char* nome : {"figura.bmp", "figura.wmf"}) {
      const QString caminho = pasta.filePath(QString::fromLatin1(nome));
      QString erro;
      QVERIFY2(display::SalvaFigura(caminho, c, {}, {}, erro), qPrintable(erro));
      QFile f(caminho);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray bytes = f.readAll();
      QVERIFY(bytes.startsWith("BM"));
      QCOMPARE(int(static_cast<unsigned char>(bytes[28])), 24);  // bits per pixel
      const QImage lida = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
      QCOMPARE(lida.size(), c.size());
      QVERIFY(lida == c);
    }
    QString erro;
    QVERIFY(!display::SalvaFigura(pasta.filePath(QStringLiteral("nao/ha.bmp")), c, {}, {}, erro));
    QVERIFY(erro.contains(QStringLiteral("Não foi possível gravar")));
  }

  // Height over 300 and width over 500 are applied, the rest ignored; a value
  // that is no number is refused with the dialog still open.
  void AreaDeTrabalho_data() {
    QTest::addColumn<QString>("altura");
    QTest::addColumn<QString>("largura");
    QTest::addColumn<int>("alturaFinal");
    QTest::addColumn<int>("larguraFinal");
    QTest::addColumn<bool>("fecha");
    QTest::newRow("301 x 501 applied") << "301"
                                       << "501" << 301 << 501 << true;
    QTest::newRow("height only") << "700"
                                 << "534" << 700 << 534 << true;
    QTest::newRow("300 x 500 ignored") << "300"
                                       << "500" << 346 << 534 << true;
    QTest::newRow("negative and zero ignored") << "-400"
                                               << "0" << 346 << 534 << true;
    QTest::newRow("height applied, width not a number") << "400"
                                                        << "abc" << 400 << 534 << false;
    QTest::newRow("height not a number") << "x1"
                                         << "800" << 346 << 534 << false;
    QTest::newRow("too large") << "400000"
                               << "800" << 346 << 534 << false;
  }
  void AreaDeTrabalho() {
    QFETCH(QString, altura);
    QFETCH(QString, largura);
    QFETCH(int, alturaFinal);
    QFETCH(int, larguraFinal);
    QFETCH(bool, fecha);
    TDocumento documento;
    TDialogosRoteiro roteiro;
    TFormAreaTrab dialogo(documento, roteiro);
    dialogo.show();
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Definições da Área de Trabalho"));
    // The platform's Cancel in Portuguese; wide enough for the title in a
    // window manager's face.
    QCOMPARE(dialogo.BitBtn2->text(), QStringLiteral("Cancelar"));
    QVERIFY(dialogo.width() >= LarguraDoTitulo(dialogo));
    QCOMPARE(dialogo.Edit1->text(), QStringLiteral("346"));
    QCOMPARE(dialogo.Edit2->text(), QStringLiteral("534"));
    dialogo.Edit1->clear();
    QTest::keyClicks(dialogo.Edit1, altura);
    dialogo.Edit2->clear();
    QTest::keyClicks(dialogo.Edit2, largura);
    QTest::mouseClick(dialogo.BitBtn1, Qt::LeftButton);
    QCOMPARE(documento.Programa().Altura, alturaFinal);
    QCOMPARE(documento.Programa().Largura, larguraFinal);
    QCOMPARE(dialogo.isHidden(), fecha);
    QCOMPARE(roteiro.Textos(TDialogosRoteiro::Tipo::Erro).size(), fecha ? 0 : 1);
    // One OK is one step, and one undo takes the whole of it back.
    const bool mudou = alturaFinal != 346 || larguraFinal != 534;
    QCOMPARE(static_cast<int>(documento.Pilha().Quantos()), mudou ? 1 : 0);
    if (mudou) {
      QCOMPARE(documento.NomeDesfazer(), QStringLiteral("Alterar Área de Trabalho"));
      documento.Desfaz();
      QCOMPARE(documento.Programa().Altura, 346);
      QCOMPARE(documento.Programa().Largura, 534);
      documento.Refaz();
    }
    if (!fecha) {
      // The next showing offers the size as it stands; Cancel changes nothing.
      QTest::mouseClick(dialogo.BitBtn2, Qt::LeftButton);
      QVERIFY(dialogo.isHidden());
      dialogo.show();
      QCOMPARE(dialogo.Edit1->text(), QString::number(alturaFinal));
    }
  }

  void SobreUmaCaixaPorVez() {
    QWidget principal;
    auto* a = new TAboutBox(&principal);
    auto* b = new TAboutBox(&principal);
    QPointer<TAboutBox> pa(a), pb(b);
    a->show();
    b->show();
    QCOMPARE(a->windowTitle(), QStringLiteral("Sobre o Simulador Vren..."));
    QCOMPARE(a->ProductName->text(), QStringLiteral("Simulador de Máquina de VREN"));
    QVERIFY(a->ProductName->font().bold());
    // The licence, within the panel.
    QVERIFY(a->Comments->text().contains(QLatin1String(LicencaSpdx)));
    QVERIFY(a->Comments->heightForWidth(a->Comments->width()) <= a->Comments->height());
    QVERIFY(a->Comments->geometry().bottom() < a->findChild<QFrame*>(QStringLiteral("Panel1"))->height() - 8);
    QTest::mouseClick(a->OKButton, Qt::LeftButton);
    QTRY_VERIFY(pa.isNull());  // closed and gone
    QVERIFY(!pb.isNull() && pb->isVisible());
    pb->close();
  }
};

VREN_QTEST_MAIN(TTesteFigura)
#include "test_figura.moc"
