// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of refreshing the grid Palavra after X changed, as a run does at
// screen rate, and of showing a long word at once: the grid is a view over X,
// so a refresh must not cost per symbol.
//
//   build/bench/bench_palavra
//
// Each refresh (with the repaint) must stay well under a frame (16 ms) for
// an X of a million symbols.
//
//   /usr/bin/time -v build/bench/bench_palavra --memoria 100000000
//
// shows the grid over an X of that many symbols once and ends: its peak memory
// is X's plus a bounded amount for the grid.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "model/variavel_x.h"
#include "shell/palavra.h"

namespace vren {
namespace {

struct TGrade {
  TVariavelX x;
  TGradePalavra grade{x};
  explicit TGrade(std::size_t tamanho) : x(std::string(tamanho, 'a')) {
    grade.resize(729, 51);
    grade.show();
    grade.AtualizaPalavra();
    QApplication::processEvents();
  }
};

// X keeps its length (a read and an assignment per step).
void BM_AtualizaMesmoTamanho(benchmark::State& state) {
  TGrade g(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    g.x.InsereSimbolo(g.x.RetiraSimbolo());
    g.grade.AtualizaPalavra();
    g.grade.repaint();
  }
}
BENCHMARK(BM_AtualizaMesmoTamanho)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// X grows by one symbol between refreshes: the grid gains a column.
void BM_AtualizaCresce(benchmark::State& state) {
  TGrade g(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    g.x.InsereSimbolo('b');
    g.grade.AtualizaPalavra();
    g.grade.repaint();
  }
}
BENCHMARK(BM_AtualizaCresce)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// A word of a million symbols entered at once, and emptied again.
void BM_MostraUmMilhao(benchmark::State& state) {
  TGrade g(0);
  const std::string palavra(1'000'000, 'c');
  for (auto _ : state) {
    g.x.DefinePalavra(palavra);
    g.grade.AtualizaPalavra();
    g.grade.scrollTo(g.grade.model()->index(0, 999'999));
    g.grade.repaint();
    g.x.Limpa();
    g.grade.AtualizaPalavra();
    g.grade.repaint();
  }
}
BENCHMARK(BM_MostraUmMilhao)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vren

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--memoria") {
    vren::TVariavelX x;
    vren::TGradePalavra grade(x);
    grade.resize(729, 51);
    grade.show();
    x.DefinePalavra(std::string(std::stoull(argv[2]), 'a'));
    grade.AtualizaPalavra();
    grade.scrollTo(grade.model()->index(0, grade.model()->columnCount() - 1));
    grade.repaint();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
