// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises over every word up to length 12 over three symbols (797,161
// words): making one from a model (and its file's size), checking a program
// against it in the core with one thread and with all, and "Conferir" in the
// exercise panel: the time from the click to the answer and how long the
// event loop was kept from a 5 ms timer meanwhile.
//
//   build/bench/bench_exercicio

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include "editor/documento.h"
#include "engine/exercicio.h"
#include "model/variavel_x.h"
#include "run/dono_x.h"
#include "run/formexercicio.h"
#include "tests/support/construtor.h"
#include "tests/support/sem_dialogos.h"

namespace vren {
namespace {

TExercicio Exercicio() {
  teste::Construtor modelo;
  teste::ParidadeAbc(modelo);
  TOpcoesCriacao o;
  o.Comprimento = 12;
  return std::move(*CriaExercicio(modelo.p, "Par de a\n", {}, o).Exercicio);
}

void BM_Cria797k(benchmark::State& state) {
  teste::Construtor modelo;
  teste::ParidadeAbc(modelo);
  TOpcoesCriacao o;
  o.Comprimento = 12;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const TCriacao c = CriaExercicio(modelo.p, "Par de a\n", {}, o);
    bytes = GravaExercicio(*c.Exercicio).size();
  }
  state.counters["bytes_do_arquivo"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Cria797k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Confere797k(benchmark::State& state) {
  const TExercicio e = Exercicio();
  teste::Construtor aluno;
  teste::ParidadeAbc(aluno, true);
  const TProgramaCompilado p(aluno.p);
  TOpcoesConferencia o;
  o.Threads = static_cast<unsigned>(state.range(0));
  double nota = 0;
  for (auto _ : state) nota = ConfereExercicio(e, p, o).Nota();
  state.counters["palavras/s"] =
      benchmark::Counter(static_cast<double>(e.Palavras()), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["nota"] = nota;
}
BENCHMARK(BM_Confere797k)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PainelConferir797k(benchmark::State& state) {
  teste::Construtor aluno;
  teste::ParidadeAbc(aluno, true);
  TDonoX x;
  teste::TSemDialogos dialogos;
  TDocumento documento;
  documento.Assume(std::move(aluno.p), QString());
  TFormExercicio painel(documento, x, dialogos);
  painel.Threads = ThreadsDoLote(0);
  painel.DefineExercicio(Exercicio(), QStringLiteral("par"));
  painel.show();
  double pior = 0;
  for (auto _ : state) {
    QEventLoop laco;
    QObject::connect(&painel, &TFormExercicio::ConferenciaTerminada, &laco, &QEventLoop::quit);
    QTimer pulso;
    pulso.setInterval(5);
    QElapsedTimer desde;
    QObject::connect(&pulso, &QTimer::timeout, [&] {
      pior = std::max(pior, static_cast<double>(desde.nsecsElapsed()) / 1e6);
      desde.restart();
    });
    desde.start();
    pulso.start();
    painel.BotaoConferir->click();
    laco.exec();
  }
  state.counters["pior_intervalo_ms"] = pior;
}
BENCHMARK(BM_PainelConferir797k)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

}  // namespace
}  // namespace vren
