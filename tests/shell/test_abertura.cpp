// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up wait with an injected clock (no sleeping), and the splash.
#include <QtTest/QtTest>
#include <cstdint>

#include "shell/abertura.h"
#include "tests/support/teste_qt.h"

using namespace vren;

class TTesteAbertura : public QObject {
  Q_OBJECT

 private slots:
  void TerminaQuatroSegundosInteirosDepois_data() {
    QTest::addColumn<std::int64_t>("inicio");
    QTest::addColumn<std::int64_t>("agora");
    QTest::addColumn<bool>("terminou");
    QTest::newRow("no mesmo segundo") << std::int64_t{100} << std::int64_t{100} << false;
    QTest::newRow("um segundo depois") << std::int64_t{100} << std::int64_t{101} << false;
    QTest::newRow("três segundos depois") << std::int64_t{100} << std::int64_t{103} << false;
    QTest::newRow("quatro segundos depois") << std::int64_t{100} << std::int64_t{104} << true;
    QTest::newRow("bem depois") << std::int64_t{100} << std::int64_t{5000} << true;
    QTest::newRow("relógio perto de 2^32 ms") << std::int64_t{4294966} << std::int64_t{4294969} << false;
    QTest::newRow("passando de 2^32 ms") << std::int64_t{4294966} << std::int64_t{4294970} << true;
    QTest::newRow("relógio que voltou") << std::int64_t{100} << std::int64_t{99} << true;
  }
  void TerminaQuatroSegundosInteirosDepois() {
    QFETCH(std::int64_t, inicio);
    QFETCH(std::int64_t, agora);
    QFETCH(bool, terminou);
    std::int64_t relogio = inicio;
    TEsperaAbertura espera(TEsperaAbertura::SegundosPadrao, [&relogio] { return relogio; });
    espera.Inicia();
    relogio = agora;
    QCOMPARE(espera.TerminouEm(agora), terminou);
    QCOMPARE(espera.Terminou(), terminou);
  }

  // The wait reads the clock until it shows the start plus four, and stops
  // there: with a clock that ticks a second per reading, the start reading and
  // four more.
  void EsperaAteOQuartoSegundo() {
    std::int64_t segundo = 7;
    int leituras = 0;
    TEsperaAbertura espera(TEsperaAbertura::SegundosPadrao, [&] {
      ++leituras;
      return leituras == 1 ? segundo : ++segundo;
    });
    espera.Espera(0);
    QCOMPARE(segundo, std::int64_t{11});
    QCOMPARE(leituras, 5);
    QCOMPARE(espera.Leituras(), 4);
  }

  // A clock standing in one second keeps the wait going, and the event loop
  // runs meanwhile (a timer fires); it ends as soon as the second comes.
  void DeixaOLacoDeEventosCorrer() {
    std::int64_t segundo = 50;
    TEsperaAbertura espera(TEsperaAbertura::SegundosPadrao, [&segundo] { return segundo; });
    int disparos = 0;
    QTimer tique;
    tique.setInterval(0);
    connect(&tique, &QTimer::timeout, this, [&] {
      if (++disparos == 20) segundo = 54;
    });
    tique.start();
    espera.Espera(0);
    QVERIFY(disparos >= 20);
    QCOMPARE(segundo, std::int64_t{54});
  }

  void EsperaZeroNaoLeORelogio() {
    int leituras = 0;
    TEsperaAbertura espera(0, [&leituras] {
      ++leituras;
      return std::int64_t{0};
    });
    espera.Espera();
    QVERIFY(espera.Terminou());
    QCOMPARE(leituras, 0);
  }

  void RelogioDoSistemaAvanca() {
    const std::int64_t agora = SegundosDesdeBoot();
    QVERIFY(agora >= 0);
    QVERIFY(SegundosDesdeBoot() >= agora);
  }

  void JanelaDeAbertura() {
    TFormAbertura abertura;
    abertura.Mostra();
    QVERIFY(QTest::qWaitForWindowExposed(&abertura));
    QCOMPARE(abertura.size(), QSize(320, 239));
    QVERIFY(abertura.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(abertura.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(abertura.testAttribute(Qt::WA_TransparentForMouseEvents));
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    QVERIFY((abertura.frameGeometry().center() - tela.center()).manhattanLength() <= 1);
    // The picture is drawn: the raised frame's light top edge, and more than
    // one colour inside.
    const QImage imagem = abertura.grab().toImage();
    QSet<QRgb> cores;
    for (int x = 10; x < 310; x += 3) cores.insert(teste::Pixel(imagem, x, 60));
    QVERIFY2(cores.size() > 3, "the splash shows no picture");
  }
};

VREN_QTEST_MAIN(TTesteAbertura)
#include "test_abertura.moc"
