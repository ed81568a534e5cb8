// SPDX-License-Identifier: GPL-3.0-or-later
// Cost per executed label of the interpreter.
//
//   build/bench/bench_execucao
//
// items_per_second is executed labels per second. BM_PassoSimples compares
// single steps, with and without loop detection, against the plain table
// loop; bench/compara_passos.sh runs it and checks the ratios.

#include <benchmark/benchmark.h>

#include <bit>
#include <memory>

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

// The plain loop the interpreter's single steps are measured against: the
// compiled read tables (by byte) and a ring of bytes, with no loop detection,
// no trace, no step history and no macro steps. Only for the small programs
// whose read labels index by byte.
std::uint64_t LacoSimples(const TProgramaCompilado& p, std::string_view palavra, std::uint64_t maximo) {
  const TProgramaCompilado::TNo* nos = p.Nos().data();
  const std::int32_t* tabela = p.Tabela().data();
  std::size_t cap = std::bit_ceil(palavra.size() + 16);
  auto buf = std::make_unique<char[]>(cap);
  std::size_t mascara = cap - 1, ini = 0, tam = palavra.size();
  std::copy(palavra.begin(), palavra.end(), buf.get());
  std::int32_t L = p.Inicio();
  std::uint64_t passos = 0;
  while (passos < maximo && L >= 0) {
    const TProgramaCompilado::TNo& no = nos[L];
    ++passos;
    if (no.tipo == TProgramaCompilado::tnLerByte) {
      if (tam == 0) {
        L = tabela[no.tabela + 256];
        continue;
      }
      L = tabela[no.tabela + static_cast<unsigned char>(buf[ini])];
      ini = (ini + 1) & mascara;
      --tam;
    } else if (no.tipo == TProgramaCompilado::tnAtribui) {
      if (tam == cap) {
        auto novo = std::make_unique<char[]>(2 * cap);
        for (std::size_t i = 0; i < tam; ++i) novo[i] = buf[(ini + i) & mascara];
        buf = std::move(novo);
        cap *= 2;
        mascara = cap - 1;
        ini = 0;
      }
      buf[(ini + tam) & mascara] = static_cast<char>(no.simbolo);
      ++tam;
      L = no.prox;
    } else if (no.tipo == TProgramaCompilado::tnPara) {
      break;
    } else {
      L = no.prox;
    }
  }
  benchmark::DoNotOptimize(tam);
  return passos;
}

// Single steps over a program macro steps find nothing in: each symbol moved
// to the end changed (a to b, b to c, c to a), over 10^6 symbols with no run
// of three, so that X comes back only after 6 * 10^6 labels and loop
// detection checks every one of the 10^7 labels without proving a loop.
// modo 0: the plain loop above; 1: the interpreter without loop detection;
// 2: with it. The default path (macro steps on) is measured as 3 and 4.
void BM_PassoSimples(benchmark::State& state) {
  Construtor c;
  TRotulo* l = c.PartidaLer();
  const std::string de = "abc", para = "bca";
  for (std::size_t i = 0; i < de.size(); ++i) {
    TRotulo* at = c.Atribui(std::string(1, para[i]));
    c.Le(l, std::string(1, de[i]), at);
    c.Simples(at, l);
  }
  const std::string palavra = Palavra(1'000'000, "abc");
  const auto modo = state.range(0);
  if (modo == 0) {
    TProgramaCompilado compilado(c.p);
    std::uint64_t passos = 0;
    for (auto _ : state) passos += LacoSimples(compilado, palavra, kPassos);
    state.SetItemsProcessed(static_cast<std::int64_t>(passos));
    return;
  }
  Roda(state, c.p, palavra, {.LimitePassos = kPassos, .DetectaLaco = modo % 2 == 0, .Macro = modo >= 3},
       TResultado::Limite);
}
BENCHMARK(BM_PassoSimples)->ArgNames({"modo"})->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Reading an X held as many runs, (a^100 b)^k: the whole of it in order (as
// printing X does) and cells at random places (as the grid does). Both grow
// with k as the length of X, and as log k per cell.
void BM_LeituraX(benchmark::State& state) {
  const auto k = static_cast<std::size_t>(state.range(0));
  TVariavelX x;
  for (std::size_t i = 0; i < k; ++i) {
    x.InsereCorrida('a', 100);
    x.InsereSimbolo('b');
  }
  std::string s;
  std::uint64_t semente = 1;
  for (auto _ : state) {
    s.clear();
    x.Copia(0, x.TamanhoPalavra(), s);
    benchmark::DoNotOptimize(s.data());
    for (int i = 0; i < 1000; ++i) {
      semente = semente * 6364136223846793005ull + 1442695040888963407ull;
      benchmark::DoNotOptimize(x.Simbolo((semente >> 11) % x.TamanhoPalavra()));
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * x.TamanhoPalavra()));
  state.counters["pecas"] = static_cast<double>(2 * k);
}
BENCHMARK(BM_LeituraX)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// Read a symbol, append it again: |X| stays as it is, forever. The word has
// no run of three equal symbols, so macro steps find nothing to do.
void BM_Rotacao(benchmark::State& state) {
  Construtor c;
  teste::Rotacao(c, "abc");
  Roda(state, c.p, Palavra(static_cast<std::size_t>(state.range(0)), "abc"),
       {.LimitePassos = kPassos, .DetectaLaco = state.range(1) != 0, .Macro = state.range(2) != 0},
       state.range(1) != 0 ? TResultado::Laco : TResultado::Limite);
}
BENCHMARK(BM_Rotacao)
    ->ArgNames({"X", "laco", "macro"})
    ->ArgsProduct({{10, 1000, 100000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A program that changes every symbol it moves (a to b, b to c, c to a), over
// a word with runs of one or two: the cost of looking for macro steps where
// none applies.
void BM_Troca(benchmark::State& state) {
  Construtor c;
  TRotulo* l = c.PartidaLer();
  const std::string de = "abc", para = "bca";
  for (std::size_t i = 0; i < de.size(); ++i) {
    TRotulo* at = c.Atribui(std::string(1, para[i]));
    c.Le(l, std::string(1, de[i]), at);
    c.Simples(at, l);
  }
  Roda(state, c.p, Palavra(static_cast<std::size_t>(state.range(0)), "abc"),
       {.LimitePassos = kPassos, .DetectaLaco = false, .Macro = state.range(1) != 0}, TResultado::Limite);
}
// Runs that macro steps cannot take: a rotation of a's through two read
// labels, at a read label whose own cycles are on b and c. Checks a fast loop
// that meets runs where no macro step applies.
void BM_RotacaoEmDois(benchmark::State& state) {
  Construtor c;
  TRotulo* l = c.PartidaLer();
  TRotulo* l2 = c.Ler();
  TRotulo* a1 = c.Atribui("a");
  TRotulo* a2 = c.Atribui("a");
  c.Le(l, "a", a1);
  c.Simples(a1, l2);
  c.Le(l2, "a", a2);
  c.Simples(a2, l);
  for (const char* s : {"b", "c"}) {
    TRotulo* at = c.Atribui(s);
    c.Le(l, s, at);
    c.Simples(at, l);
  }
  Roda(state, c.p, std::string(static_cast<std::size_t>(state.range(0)), 'a'),
       {.LimitePassos = kPassos, .DetectaLaco = false, .Macro = state.range(1) != 0}, TResultado::Limite);
}
BENCHMARK(BM_RotacaoEmDois)
    ->ArgNames({"X", "macro"})
    ->ArgsProduct({{1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A run the rotation takes in macro steps, then 100,000 symbols it cannot:
// the single steps over an X that holds a run.
void BM_RotacaoMista(benchmark::State& state) {
  Construtor c;
  teste::Rotacao(c, "abc");
  std::string palavra(1000, 'a');
  for (int i = 0; i < 100000; ++i) palavra += "bc"[i % 2];
  Roda(state, c.p, palavra, {.LimitePassos = kPassos, .DetectaLaco = false, .Macro = state.range(0) != 0},
       TResultado::Limite);
}
BENCHMARK(BM_RotacaoMista)->ArgNames({"macro"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Troca)
    ->ArgNames({"X", "macro"})
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Read a, append a twice: X grows without end and no state ever comes back,
// so loop detection checks at every step and never stops the run.
// With macro steps the run of a doubles at each turn: a few dozen steps.
void BM_Crescimento(benchmark::State& state) {
  Construtor c;
  teste::Crescimento(c);
  Roda(state, c.p, "a",
       {.LimitePassos = kPassos, .DetectaLaco = state.range(0) != 0, .Macro = state.range(1) != 0},
       TResultado::Limite);
}
BENCHMARK(BM_Crescimento)
    ->ArgNames({"laco", "macro"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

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
  Roda(state, c.p, Palavra(1000, "abcd"),
       {.LimitePassos = kPassos, .DetectaLaco = state.range(0) != 0, .Macro = state.range(1) != 0},
       TResultado::Limite);
}
BENCHMARK(BM_FluxogramaGrande)
    ->ArgNames({"laco", "macro"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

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
