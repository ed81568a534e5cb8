// SPDX-License-Identifier: GPL-3.0-or-later
// Taking steps back: 10^6 steps over a word of 10^5 symbols, remembered and
// taken back one by one. Run with a step count to measure memory under
// /usr/bin/time -v: bench_historico --passos=1000000 (no benchmark then).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/execucao.h"
#include "engine/historico.h"
#include "tests/support/construtor.h"

using namespace vren;

namespace {

std::string Palavra(std::size_t n) {
  std::string p;
  for (std::size_t i = 0; i < n; ++i) p += (i * 7919 % 3 == 0) ? 'a' : 'b';
  return p;
}

// Rotation over a b: every read takes a symbol, every assignment appends one.
// Arguments: the steps, and whether there is a trace (each of its lines is a
// copy of X, 10^5 bytes, in both directions; the history copies nothing).
void IdaEVolta(benchmark::State& estado) {
  teste::Construtor c;
  teste::Rotacao(c, "ab");
  TProgramaCompilado compilado(c.p);
  const std::string palavra = Palavra(100'000);
  const auto passos = static_cast<std::size_t>(estado.range(0));
  const bool comTraco = estado.range(1) != 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    TVariavelX x(palavra);
    TTraco t;
    TTraco* traco = comTraco ? &t : nullptr;
    TExecucao e(compilado, x, traco);
    e.Prepara();
    THistorico h(compilado);
    for (std::size_t i = 0; i < passos; ++i) h.Passo(e, x, traco);
    estado.ResumeTiming();
    std::size_t voltas = 0;
    while (h.Volta(e, x, traco)) ++voltas;
    benchmark::DoNotOptimize(voltas);
    if (x.Conteudo() != palavra || !t.Vazio()) estado.SkipWithError("X or the trace did not come back");
  }
  estado.SetItemsProcessed(static_cast<std::int64_t>(estado.iterations() * passos));
}
BENCHMARK(IdaEVolta)->Args({1'000'000, 0})->Args({10'000, 1})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Memory mode: forward and back once, then print what was held.
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--passos=", 9) == 0) {
      const auto passos = std::strtoull(argv[i] + 9, nullptr, 10);
      teste::Construtor c;
      teste::Rotacao(c, "ab");
      TProgramaCompilado compilado(c.p);
      const std::string palavra = Palavra(100'000);
      TVariavelX x(palavra);
      TExecucao e(compilado, x);
      e.Prepara();
      THistorico h(compilado);
      for (unsigned long long k = 0; k < passos; ++k) h.Passo(e, x, nullptr);
      std::size_t voltas = 0;
      while (h.Volta(e, x, nullptr)) ++voltas;
      std::printf("%zu steps back, X %s\n", voltas, x.Conteudo() == palavra ? "restored" : "WRONG");
      return x.Conteudo() == palavra ? 0 : 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
