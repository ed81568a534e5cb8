// Cost per executed label of the interpreter.
//
//   build/bench/bench_execucao
//
// items_per_second is executed labels per second.

#include <benchmark/benchmark.h>

#include "engine/execucao.h"
#include "tests/support/construtor.h"

namespace vren {
namespace {

using teste::Construtor;

constexpr std::uint64_t kPassos = 10'000'000;

std::string Palavra(std::size_t n, const std::string& alfabeto) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += alfabeto[(i * 7 + i / 3) % alfabeto.size()];
  return s;
}

void Roda(benchmark::State& state, const TPrograma& p, const std::string& palavra, TOpcoesExecucao opcoes,
          TResultado esperado) {
  TProgramaCompilado compilado(p);
  std::uint64_t passos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TVariavelX x(palavra);
    state.ResumeTiming();
    TExecucao e(compilado, x, nullptr, opcoes);
    if (e.Executa() != esperado) state.SkipWithError("unexpected result");
    passos += e.Passos();
    benchmark::DoNotOptimize(x.TamanhoPalavra());
  }
  state.counters["passos_por_execucao"] =
      static_cast<double>(passos) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<std::int64_t>(passos));
}

// Read a symbol, append it again: |X| stays as it is, forever.
void BM_Rotacao(benchmark::State& state) {
  Construtor c;
  teste::Rotacao(c, "abc");
  Roda(state, c.p, Palavra(static_cast<std::size_t>(state.range(0)), "abc"),
       {.LimitePassos = kPassos, .DetectaLaco = state.range(1) != 0},
       state.range(1) != 0 ? TResultado::Laco : TResultado::Limite);
}
BENCHMARK(BM_Rotacao)
    ->ArgNames({"X", "laco"})
    ->Args({10, 0})
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({10, 1})
    ->Args({1000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// Read a, append a twice: X grows without end and no state ever comes back,
// so loop detection checks at every step and never stops the run.
void BM_Crescimento(benchmark::State& state) {
  Construtor c;
  teste::Crescimento(c);
  Roda(state, c.p, "a", {.LimitePassos = kPassos, .DetectaLaco = state.range(0) != 0}, TResultado::Limite);
}
BENCHMARK(BM_Crescimento)->ArgNames({"laco"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1,000 labels and 5,000 transitions: 200 read labels in a ring, each with
// four transitions to its own assignment labels (which append the symbol and
// go on to the next read label) and 17 transitions on symbols X never holds.
// The run walks the whole ring, over X of 1,000 symbols.
void BM_FluxogramaGrande(benchmark::State& state) {
  Construtor c;
  auto* s = c.Partida();
  auto* h = c.Aceita();
  std::vector<TRotulo*> leituras;
  for (int i = 0; i < 200; ++i) leituras.push_back(c.Ler());
  c.Simples(s, leituras[0]);
  for (int i = 0; i < 200; ++i) {
    for (char a : std::string("abcd")) {
      auto* at = c.Atribui(std::string(1, a));
      c.Le(leituras[static_cast<std::size_t>(i)], std::string(1, a), at);
      c.Simples(at, leituras[static_cast<std::size_t>((i + 1) % 200)]);
    }
    for (char a = 'e'; a < 'e' + 17; ++a) c.Le(leituras[static_cast<std::size_t>(i)], std::string(1, a), h);
  }
  state.counters["rotulos"] = static_cast<double>(c.p.ListaRotulos.size());
  state.counters["transicoes"] = static_cast<double>(c.p.ListaTransicoes.size());
  Roda(state, c.p, Palavra(1000, "abcd"), {.LimitePassos = kPassos, .DetectaLaco = state.range(0) != 0},
       TResultado::Limite);
}
BENCHMARK(BM_FluxogramaGrande)->ArgNames({"laco"})->Arg(0)->Unit(benchmark::kMillisecond);

// The rotation with the trace kept (its last lines as a change log).
void BM_RotacaoComTraco(benchmark::State& state) {
  Construtor c;
  teste::Rotacao(c, "abc");
  TProgramaCompilado compilado(c.p);
  const std::string palavra = Palavra(static_cast<std::size_t>(state.range(0)), "abc");
  std::uint64_t passos = 0;
  for (auto _ : state) {
    TVariavelX x(palavra);
    TTraco traco;
    TExecucao e(compilado, x, &traco, {.LimitePassos = kPassos, .DetectaLaco = false});
    e.Executa();
    passos += e.Passos();
    benchmark::DoNotOptimize(traco.TotalLinhas());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(passos));
}
BENCHMARK(BM_RotacaoComTraco)->ArgNames({"X"})->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vren

namespace vren {
namespace {

// 10^8 steps over X of 10^5 symbols with the trace kept: memory stays bounded
// (run under /usr/bin/time -v to read the peak).
void BM_TracoLongo(benchmark::State& state) {
  Construtor c;
  teste::Rotacao(c, "abc");
  TProgramaCompilado compilado(c.p);
  const std::string palavra = Palavra(100000, "abc");
  for (auto _ : state) {
    TVariavelX x(palavra);
    TTraco traco;
    TExecucao e(compilado, x, &traco, {.LimitePassos = 100'000'000, .DetectaLaco = false});
    e.Executa();
    state.counters["linhas"] = static_cast<double>(traco.TotalLinhas());
    state.counters["guardadas"] = static_cast<double>(traco.Inicio().size() + traco.Fim().size());
    state.SetItemsProcessed(static_cast<std::int64_t>(e.Passos()));
  }
}
BENCHMARK(BM_TracoLongo)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vren
