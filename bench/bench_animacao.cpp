// The animation's actual rate against the chosen one: the controller animates
// a rotation that never ends, and the labels it executed in a measured time
// are timed. bench_animacao [seconds per speed] (offscreen).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "run/controle.h"
#include "tests/support/construtor.h"

using namespace vren;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const double segundos = argc > 1 ? std::atof(argv[1]) : 4.0;
  teste::Construtor c;
  teste::Rotacao(c, "ab");
  TVariavelX x("abba");
  TControleExecucao controle(c.p, x);
  controle.Prepara();
  std::printf("%-10s %-10s %-10s %s\n", "chosen/s", "labels", "seconds", "actual/s");
  for (int velocidade : {1, 5, 10, 20, 30, 50}) {
    x.DefinePalavra("abba");
    controle.Prepara();
    controle.DefineVelocidade(velocidade);
    // K labels take K intervals: the first one comes one interval after the start.
    const std::uint64_t k = static_cast<std::uint64_t>(std::max(5.0, segundos * velocidade));
    QElapsedTimer relogio;
    relogio.start();
    controle.Anima();
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, &app, [&] {
      if (controle.Executados() >= k || !controle.Rodando()) app.quit();
    });
    vigia.start();
    app.exec();
    const double s = relogio.nsecsElapsed() / 1e9;
    const std::uint64_t n = controle.Executados();
    controle.Para();
    std::printf("%-10d %-10llu %-10.3f %.3f\n", velocidade, static_cast<unsigned long long>(n), s, n / s);
  }
  return 0;
}
