// SPDX-License-Identifier: GPL-3.0-or-later
// The look set at start-up: style, palette, face, Qt's Portuguese texts, and
// the icon set (every icon there, drawn, and still readable when greyed).
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QtTest/QtTest>

#include "shell/estilo.h"
#include "tests/support/teste_qt.h"

using namespace vren;

namespace {

// Pixels that are drawn (not transparent), and of those the dark ones.
struct TContagem {
  int desenhados = 0;
  int escuros = 0;
  int cinzaMinimo = 255;
  int cinzaMaximo = 0;
};
TContagem Conta(const QImage& imagem) {
  TContagem c;
  const QImage img = imagem.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      if (qAlpha(p) < 128) continue;
      ++c.desenhados;
      if (qGray(p) < 110) ++c.escuros;
      c.cinzaMinimo = std::min(c.cinzaMinimo, qGray(p));
      c.cinzaMaximo = std::max(c.cinzaMaximo, qGray(p));
    }
  return c;
}

}  // namespace

class TTesteEstilo : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    AplicaEstilo(*qApp);
    // No desktop theme: the standard actions show our own drawings.
    QIcon::setThemeName(QStringLiteral("vren-sem-tema"));
  }

  void EstiloEPaleta() {
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const QPalette p = QApplication::palette();
    QVERIFY(p.color(QPalette::Window).lightness() > 200);
    QVERIFY(p.color(QPalette::Base).lightness() > 240);
    QVERIFY(p.color(QPalette::WindowText).lightness() < 60);
    QVERIFY(p.color(QPalette::Disabled, QPalette::WindowText) != p.color(QPalette::WindowText));
    QCOMPARE(QApplication::font().family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(CorFundoMdi().lightness() > 180);
    QVERIFY(CorFundoMdi() != p.color(QPalette::Window));
  }

  // Qt's own buttons speak Portuguese.
  void TraducoesDoQt() {
    QVERIFY(CarregaTraducoes(*qApp));
    QDialogButtonBox caixa(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                           QDialogButtonBox::No);
    QCOMPARE(caixa.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    QCOMPARE(caixa.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sim"));
    QCOMPARE(caixa.button(QDialogButtonBox::No)->text(), QStringLiteral("&Não"));
    // What the file dialog lists, which Qt's catalogue leaves in English.
    QFileIconProvider icones;
    QCOMPARE(icones.type(QFileInfo(QDir::tempPath())), QStringLiteral("Pasta"));
    // Month names and dates.
    QCOMPARE(QLocale().monthName(3), QStringLiteral("março"));
    QCOMPARE(QLocale().toString(QDate(2026, 12, 25), QLocale::ShortFormat), QStringLiteral("25/12/2026"));
  }

  // The file dialog's dates follow the session's locale for dates: Brazilian
  // Portuguese unless the session is in Portuguese already or says LC_ALL.
  void LocalidadeDasDatas_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcTime");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("esperado");  // LC_TIME afterwards
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray("pt_BR.UTF-8");
    QTest::newRow("English") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8")
                             << QByteArray("pt_BR.UTF-8");
    QTest::newRow("Portugal") << QByteArray() << QByteArray() << QByteArray("pt_PT.UTF-8") << QByteArray();
    QTest::newRow("dates in Portuguese")
        << QByteArray() << QByteArray("pt_BR.UTF-8") << QByteArray("C") << QByteArray("pt_BR.UTF-8");
    QTest::newRow("LC_ALL wins") << QByteArray("C") << QByteArray() << QByteArray() << QByteArray();
  }
  void LocalidadeDasDatas() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcTime);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, esperado);
    const QByteArray nomes[] = {"LC_ALL", "LC_TIME", "LANG"};
    QByteArray antes[3];
    for (int i = 0; i < 3; ++i) antes[i] = qgetenv(nomes[i].constData());
    auto poe = [](const char* nome, const QByteArray& valor) {
      if (valor.isEmpty())
        qunsetenv(nome);
      else
        qputenv(nome, valor);
    };
    poe("LC_ALL", lcAll);
    poe("LC_TIME", lcTime);
    poe("LANG", lang);
    DefineLocalidade();
    const QByteArray depois = qgetenv("LC_TIME");
    for (int i = 0; i < 3; ++i) poe(nomes[i].constData(), antes[i]);
    QCOMPARE(depois, esperado);
  }

  // Every icon the windows ask for is there, drawn at any size, and keeps its
  // dark outline when greyed.
  void Icones_data() {
    QTest::addColumn<QString>("nome");
    for (const char* n : {"vren",
                          "document-new",
                          "document-open",
                          "document-save-as",
                          "document-print",
                          "edit-copy",
                          "image-x-generic",
                          "edit-undo",
                          "edit-redo",
                          "verifica",
                          "para",
                          "executa",
                          "passo",
                          "volta-passo",
                          "lista",
                          "snp",
                          "voltar",
                          "partida",
                          "ler",
                          "atribuicao",
                          "parada",
                          "exclui",
                          "transicao"})
      QTest::newRow(n) << QString::fromLatin1(n);
  }
  void Icones() {
    QFETCH(QString, nome);
    QVERIFY2(QFile::exists(QStringLiteral(":/icones/%1.svg").arg(nome)), qPrintable(nome));
    const QIcon icone = IconeProprio(nome);
    for (int lado : {24, 48}) {
      const QPixmap normal = icone.pixmap(lado, lado);
      QCOMPARE(normal.size(), QSize(lado, lado));
      const TContagem cor = Conta(normal.toImage());
      QVERIFY2(cor.desenhados > lado * lado / 10, "almost nothing drawn");
      QVERIFY2(cor.escuros > lado, "no outline");
      const TContagem cinza = Conta(icone.pixmap(QSize(lado, lado), QIcon::Disabled).toImage());
      QVERIFY2(cinza.desenhados > lado * lado / 10, "vanishes when greyed");
      // Its darkest part stands out from the window's light grey (239).
      QVERIFY2(cinza.cinzaMinimo <= 170,
               qPrintable(QStringLiteral("greyed too light: %1").arg(cinza.cinzaMinimo)));
      QVERIFY(icone.pixmap(QSize(lado, lado), QIcon::Disabled).toImage() != normal.toImage());
    }
  }

  // The standard actions fall back to our drawings when the desktop has none.
  void IconesPadraoTemReserva() {
    for (const QString& n : {QStringLiteral("document-new"), QStringLiteral("document-print")}) {
      const QImage padrao = IconePadrao(n).pixmap(24, 24).toImage();
      QVERIFY(!padrao.isNull());
      QCOMPARE(padrao, IconeProprio(n).pixmap(24, 24).toImage());
    }
  }

  // The palette's tools are told apart at a glance: no two look the same.
  void FerramentasDistintas() {
    const QStringList nomes{QStringLiteral("partida"), QStringLiteral("ler"),    QStringLiteral("atribuicao"),
                            QStringLiteral("parada"),  QStringLiteral("exclui"), QStringLiteral("transicao")};
    for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled})
      for (int i = 0; i < nomes.size(); ++i)
        for (int j = i + 1; j < nomes.size(); ++j)
          QVERIFY(IconeProprio(nomes[i]).pixmap(QSize(24, 24), modo).toImage() !=
                  IconeProprio(nomes[j]).pixmap(QSize(24, 24), modo).toImage());
  }
};

VREN_QTEST_MAIN(TTesteEstilo)
#include "test_estilo.moc"
