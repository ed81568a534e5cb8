// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing large program files.

#include <benchmark/benchmark.h>

#include <string>

#include "files/vrn.h"

namespace {

using namespace vren;

// A chain of read labels, each with two parallel read transitions to the next
// and an assignment on the side: n labels, about 2n transitions.
std::string ArquivoGrande(int n) {
  TPrograma p;
  p.Nome = "grande";
  p.Alfabeto = {"a", "b"};
  TRotulo* anterior = p.CriaRotulo(trPartida, 0, 0);
  p.AdicionaRotulo(anterior);
  p.DefinePartida(anterior);
  for (int i = 1; i < n; ++i) {
    TRotulo* r = p.CriaRotulo(i % 3 == 0 ? trAtribuicao : trLer, i * 70, i * 50, "a");
    p.AdicionaRotulo(r);
    p.AdicionaTransicao(p.CriaTransicao(anterior, r, anterior->Tipo == trLer ? 1 : 0, i % 2 ? "a" : "b"));
    p.AdicionaTransicao(p.CriaTransicao(r, anterior, 0));
    anterior = r;
  }
  return GravaFluxograma(p);
}

void BM_LeFluxograma(benchmark::State& estado) {
  const std::string bytes = ArquivoGrande(static_cast<int>(estado.range(0)));
  for (auto _ : estado) {
    TLeitura l = LeFluxograma(bytes);
    if (!l.Ok()) estado.SkipWithError(l.Erro.c_str());
    benchmark::DoNotOptimize(l);
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes.size()));
}
BENCHMARK(BM_LeFluxograma)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_GravaFluxograma(benchmark::State& estado) {
  TLeitura l = LeFluxograma(ArquivoGrande(static_cast<int>(estado.range(0))));
  std::size_t total = 0;
  for (auto _ : estado) {
    const std::string s = GravaFluxograma(*l.Programa);
    total += s.size();
    benchmark::DoNotOptimize(s.data());
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(total));
}
BENCHMARK(BM_GravaFluxograma)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
