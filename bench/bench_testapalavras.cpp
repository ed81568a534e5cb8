// SPDX-License-Identifier: GPL-3.0-or-later
// The test window over 100,000 short words: the time from "Testar" to the
// last row in the table, and how long the event loop was kept from a 5 ms
// timer meanwhile (the window's responsiveness); the same words in the core
// alone; and the generated words up to length 10 over three symbols.
//
//   build/bench/bench_testapalavras
//   /usr/bin/time -v build/bench/bench_testapalavras --benchmark_filter=Janela

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <random>
#include <string>
#include <vector>

#include "engine/lote.h"
#include "model/variavel_x.h"
#include "run/dono_x.h"
#include "run/testapalavras.h"
#include "tests/support/construtor.h"
#include "tests/support/sem_dialogos.h"
#include "ui/dialogos.h"

namespace vren {
namespace {

// 100,000 words of 0 to 8 symbols, every other one with an expected result.
std::vector<std::string> Palavras() {
  std::mt19937 g(7);
  std::vector<std::string> l;
  for (int i = 0; i < 100'000; ++i) {
    std::string w(g() % 9, 'a');
    for (char& ch : w) ch = "abc"[g() % 3];
    l.push_back(w);
  }
  return l;
}

QString Texto(const std::vector<std::string>& palavras) {
  QString s;
  for (std::size_t i = 0; i < palavras.size(); ++i) {
    s += QString::fromLatin1(palavras[i].data(), static_cast<qsizetype>(palavras[i].size()));
    if (i % 2 == 0) {
      s += QStringLiteral("\tACEITA");
    } else if (palavras[i].empty()) {
      s += QLatin1Char('\t');  // the empty word
    }
    s += QLatin1Char('\n');
  }
  return s;
}

double g_clique = 0;  // the longest click handler, ms

// Runs the window's batch to its end; returns the worst gap, in ms, between
// two ticks of a 5 ms timer meanwhile.
double RodaJanela(TFormTestaPalavras& janela, void (TFormTestaPalavras::*botao)()) {
  QEventLoop laco;
  QObject::connect(&janela, &TFormTestaPalavras::LoteTerminado, &laco, &QEventLoop::quit);
  QTimer pulso;
  pulso.setInterval(5);
  QElapsedTimer desde;
  double pior = 0;
  QObject::connect(&pulso, &QTimer::timeout, [&] {
    pior = std::max(pior, static_cast<double>(desde.nsecsElapsed()) / 1e6);
    desde.restart();
  });
  desde.start();
  pulso.start();
  QElapsedTimer clique;
  clique.start();
  (janela.*botao)();
  g_clique = std::max(g_clique, static_cast<double>(clique.nsecsElapsed()) / 1e6);
  laco.exec();
  pulso.stop();
  return pior;
}

void BM_Janela100k(benchmark::State& state) {
  teste::Construtor c;
  teste::ParidadeAbc(c);
  TDonoX x;
  teste::TSemDialogos dialogos;
  TFormTestaPalavras janela(c.p, x, dialogos);
  janela.show();
  janela.Palavras->setPlainText(Texto(Palavras()));
  double pior = 0;
  for (auto _ : state) pior = std::max(pior, RodaJanela(janela, &TFormTestaPalavras::BotaoTestarClick));
  state.counters["palavras/s"] = benchmark::Counter(100'000.0, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pior_intervalo_ms"] = pior;
  state.counters["clique_ms"] = g_clique;
  state.counters["linhas"] = janela.Modelo->rowCount();
}
BENCHMARK(BM_Janela100k)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void BM_Nucleo100k(benchmark::State& state) {
  teste::Construtor c;
  teste::ParidadeAbc(c);
  const TProgramaCompilado p(c.p);
  const std::vector<std::string> palavras = Palavras();
  TOpcoesLote o;
  o.Threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    std::uint64_t n = 0;
    ExecutaLote(p, TPalavrasLote{&palavras, nullptr}, o,
                [&](std::uint64_t, std::vector<TRegistroPalavra>&& b) { n += b.size(); });
    benchmark::DoNotOptimize(n);
  }
  state.counters["palavras/s"] = benchmark::Counter(100'000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Nucleo100k)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JanelaGeradas10(benchmark::State& state) {
  teste::Construtor c;
  teste::ParidadeAbc(c);
  TDonoX x;
  teste::TSemDialogos dialogos;
  TFormTestaPalavras janela(c.p, x, dialogos);
  janela.show();
  janela.Comprimento->setValue(10);
  double pior = 0;
  for (auto _ : state) pior = std::max(pior, RodaJanela(janela, &TFormTestaPalavras::BotaoGerarClick));
  state.counters["palavras/s"] = benchmark::Counter(static_cast<double>(janela.Modelo->rowCount()),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pior_intervalo_ms"] = pior;
}
BENCHMARK(BM_JanelaGeradas10)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

}  // namespace
}  // namespace vren
