// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "run/dono_x.h"
#include "run/pontos.h"
#include "tests/run/contador.h"
#include "tests/support/construtor.h"

using namespace vren;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const double segundos = argc > 1 ? std::atof(argv[1]) : 4.0;
  teste::Construtor c;
  teste::Rotacao(c, "ab");
  TDonoX x("abba");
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

  // A run with a breakpoint goes label by label through the step machine; the
  // cost of that against a plain run, for a short and a long X.
  std::printf("\n%-8s %-12s %-12s %s\n", "|X|", "mode", "labels", "labels/s");
  // A binary counter never repeats a state, so loop detection never ends it.
  teste::Construtor k;
  teste::Contador(k, false);
  TRotulo* nunca = k.Aceita();  // marked, never reached
  k.Simples(nunca, k.p.RotuloPartida);
  TDonoX xk;
  TControleExecucao corrida(k.p, xk);
  TPontosParada pontos;
  corrida.DefinePontos(&pontos);
  for (std::size_t tamanho : {std::size_t{4}, std::size_t{10'000}}) {
    for (bool comPonto : {false, true}) {
      xk.DefinePalavra(std::string(tamanho - 1, '0') + "#");
      pontos.Define(nunca, comPonto);
      corrida.Prepara();
      const std::uint64_t alvo = 2'000'000;
      QElapsedTimer relogio;
      relogio.start();
      corrida.Executa();
      QTimer vigia;
      vigia.setInterval(1);
      QObject::connect(&vigia, &QTimer::timeout, &app, [&] {
        if (corrida.Executados() >= alvo || !corrida.Rodando()) app.quit();
      });
      vigia.start();
      app.exec();
      const double s = relogio.nsecsElapsed() / 1e9;
      const std::uint64_t n = corrida.Executados();
      corrida.Para();
      std::printf("%-8zu %-12s %-12llu %.3g\n", tamanho, comPonto ? "breakpoint" : "plain",
                  static_cast<unsigned long long>(n), n / s);
    }
  }
  return 0;
}
