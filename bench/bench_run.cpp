// SPDX-License-Identifier: GPL-3.0-or-later
// A run through the execution window against the same run in the core, the
// latency of "Pára a Computação" during a run that never ends, and long runs
// for peak memory.
//
//   build/bench/bench_run
//   /usr/bin/time -v build/bench/bench_run --benchmark_filter='Cem'
//
// BM_Nucleo and BM_Janela run the same program over the same word (a binary
// counter in X that halts after about 10^7 executed labels), the core with
// the trace and the loop detection as the window uses them; the window's run
// goes in timed slices from the event loop, drawing the highlight onto a
// canvas image at screen rate. BM_Para clicks Stop (a press and release
// posted from another thread, as input arrives) while a run goes and reports
// the time from the click to the end signal.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "display/desenho.h"
#include "engine/execucao.h"
#include "files/vrn.h"
#include "run/controle.h"
#include "run/dono_x.h"
#include "run/formexecucao.h"
#include "run/lista.h"
#include "tests/run/contador.h"
#include "tests/support/sem_dialogos.h"
#include "ui/dialogos.h"

namespace vren {
namespace {

using Relogio = std::chrono::steady_clock;

// Counter of `bits` bits from zero to its overflow.
std::string Zeros(int bits) { return std::string(static_cast<std::size_t>(bits), '0') + "#"; }

void Nucleo(benchmark::State& state, int bits) {
  teste::Construtor c;
  teste::Contador(c, true);
  TProgramaCompilado compilado(c.p);
  std::uint64_t passos = 0;
  for (auto _ : state) {
    TVariavelX x(Zeros(bits));
    TTraco traco;
    TExecucao e(compilado, x, &traco, TOpcoesExecucao{0, true});
    if (e.Executa() != TResultado::Aceita) state.SkipWithError("unexpected result");
    passos = e.Passos();
    benchmark::DoNotOptimize(traco.TotalLinhas());
  }
  state.counters["passos"] = static_cast<double>(passos);
  state.SetItemsProcessed(static_cast<std::int64_t>(passos) * state.iterations());
}

// The application's pieces that a run touches: the controller, the
// execution window, the trace window, and a canvas image the highlight is
// drawn on.
struct TJanelas {
  teste::Construtor c;
  TDonoX x;
  teste::TSemDialogos dialogos;
  QImage tela{600, 500, QImage::Format_RGB32};
  TControleExecucao controle{c.p, x};
  TFormExecucao execucao{controle, dialogos};
  TFormLista lista{controle, dialogos, &execucao};

  explicit TJanelas(bool ate) : TJanelas([ate](teste::Construtor& k) { teste::Contador(k, ate); }) {}
  template <typename Monta>
  explicit TJanelas(Monta monta) {
    monta(c);
    QObject::connect(&controle, &TControleExecucao::PintaRotulo, [this](const TRotulo* r, QColor cor) {
      display::PintaRotulo(tela, r->Texto, r->Tipo, r->PosX, r->PosY, cor);
    });
    QObject::connect(&controle, &TControleExecucao::AtualizaTela,
                     [this] { display::AtualizaTela(tela, c.p); });
    execucao.show();
  }

  // Clicks "Realiza Computação" and waits in the event loop for the end.
  void Roda() {
    QEventLoop laco;
    QObject::connect(&controle, &TControleExecucao::Terminada, &laco, &QEventLoop::quit);
    execucao.BotaoExec->click();
    if (controle.Rodando()) laco.exec();
  }
};

void Janela(benchmark::State& state, int bits, bool comLista, bool macro = true) {
  TJanelas j(true);
  j.controle.DefineMacro(macro);
  if (comLista) j.lista.show();
  for (auto _ : state) {
    j.x.DefinePalavra(Zeros(bits));
    j.Roda();
    if (j.controle.Resultado() != TResultado::Aceita) state.SkipWithError("unexpected result");
    if (comLista) {
      // The trace window catches up at screen rate; the run is over when
      // its memo is.
      QEventLoop espera;
      while (j.lista.Pendente()) espera.processEvents(QEventLoop::AllEvents, 5);
    }
  }
  state.counters["passos"] = static_cast<double>(j.controle.Passos());
  state.SetItemsProcessed(static_cast<std::int64_t>(j.controle.Passos()) * state.iterations());
}

void BM_Nucleo(benchmark::State& state) { Nucleo(state, 18); }
void BM_Janela(benchmark::State& state) { Janela(state, 18, false); }
void BM_JanelaComLista(benchmark::State& state) { Janela(state, 18, true); }
// Single steps throughout, the middle of the trace too (as before macro steps
// ran it).
void BM_JanelaSemMacro(benchmark::State& state) { Janela(state, 18, false, false); }
BENCHMARK(BM_JanelaSemMacro)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Nucleo)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Janela)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_JanelaComLista)->Unit(benchmark::kMillisecond)->MinTime(2);

// The core as `vren-run --no-macro` runs: no trace, loop detection, single
// steps; BM_Janela's per-label cost against it.
void BM_NucleoSemMacro(benchmark::State& state) {
  teste::Construtor c;
  teste::Contador(c, true);
  TProgramaCompilado compilado(c.p);
  std::uint64_t passos = 0;
  for (auto _ : state) {
    TVariavelX x(Zeros(18));
    TExecucao e(compilado, x, nullptr, TOpcoesExecucao{.DetectaLaco = true, .Macro = false});
    if (e.Executa() != TResultado::Aceita) state.SkipWithError("unexpected result");
    passos = e.Passos();
  }
  state.counters["passos"] = static_cast<double>(passos);
  state.SetItemsProcessed(static_cast<std::int64_t>(passos) * state.iterations());
}
BENCHMARK(BM_NucleoSemMacro)->Unit(benchmark::kMillisecond)->MinTime(2);

// "Realiza Computação" on a^n b^n (tests/data/vrn/anbn.vrn), n = range(0),
// from the click to the end signal (the end message), with macro steps in
// the middle of the trace (range(1) = 1) or single steps throughout.
//
//   build/bench/bench_run --benchmark_filter=JanelaAnbn
void BM_JanelaAnbn(benchmark::State& state) {
  TJanelas j([](teste::Construtor& c) {
    TLeitura l = LeArquivoFluxograma(VREN_TEST_DATA "/vrn/anbn.vrn");
    if (l.Ok()) c.p = std::move(*l.Programa);
  });
  j.controle.DefineMacro(state.range(1) != 0);
  const auto n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    j.x.DefinePalavra(std::string(n, 'a') + std::string(n, 'b'));
    state.ResumeTiming();
    j.Roda();
    if (j.controle.Resultado() != TResultado::Aceita) state.SkipWithError("unexpected result");
  }
  state.counters["passos"] = static_cast<double>(j.controle.Passos());
  state.counters["linhas"] = static_cast<double>(j.controle.Traco().TotalLinhas());
}
BENCHMARK(BM_JanelaAnbn)
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// About 10^8 labels, once, for /usr/bin/time -v.
void BM_NucleoCem(benchmark::State& state) { Nucleo(state, 22); }
void BM_JanelaCem(benchmark::State& state) { Janela(state, 22, true); }
BENCHMARK(BM_NucleoCem)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_JanelaCem)->Unit(benchmark::kMillisecond)->Iterations(1);

// From the click on Stop to the end of the run, while a never-ending run
// goes; the click arrives after `state.range(0)` ms of running.
void BM_Para(benchmark::State& state) {
  TJanelas j(false);
  double pior = 0;
  for (auto _ : state) {
    j.x.DefinePalavra("#");
    std::atomic<Relogio::rep> clique{0};
    Relogio::time_point fim;
    auto conexao =
        QObject::connect(&j.controle, &TControleExecucao::Terminada, [&] { fim = Relogio::now(); });
    QToolButton* para = j.execucao.BotaoPara;
    // The events are made here, in the widgets' thread (a mouse event takes
    // the pointing device, a QObject of this thread); the other thread only
    // posts them, as the window system's input arrives.
    const QPointF centro(para->width() / 2.0, para->height() / 2.0);
    auto* aperta = new QMouseEvent(QEvent::MouseButtonPress, centro, para->mapToGlobal(centro),
                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    auto* solta = new QMouseEvent(QEvent::MouseButtonRelease, centro, para->mapToGlobal(centro),
                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    std::thread usuario([&, aperta, solta] {
      std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
      clique = Relogio::now().time_since_epoch().count();
      QCoreApplication::postEvent(para, aperta);
      QCoreApplication::postEvent(para, solta);
    });
    j.Roda();
    usuario.join();
    QObject::disconnect(conexao);
    if (j.controle.Resultado() != TResultado::Continua) state.SkipWithError("the run was not stopped");
    const double s =
        std::chrono::duration<double>(fim - Relogio::time_point(Relogio::duration(clique.load()))).count();
    pior = std::max(pior, s);
    state.SetIterationTime(s);
  }
  state.counters["pior_ms"] = pior * 1000;
}
BENCHMARK(BM_Para)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// An input event that notes how long it waited for the event loop.
const QEvent::Type TipoSonda = static_cast<QEvent::Type>(QEvent::registerEventType());
struct TEventoSonda : QEvent {
  Relogio::time_point enviado = Relogio::now();
  TEventoSonda() : QEvent(TipoSonda) {}
};
struct TSonda : QObject {
  double pior = 0;
  bool event(QEvent* e) override {
    if (e->type() != TipoSonda) return QObject::event(e);
    pior = std::max(
        pior, std::chrono::duration<double>(Relogio::now() - static_cast<TEventoSonda*>(e)->enviado).count());
    return true;
  }
};

// A run that grows X for ever (start, then "X <--- Xa" looping on itself),
// as a student leaves it running: Stop after `range(0)` ms, then "Lista"
// with the window shown and painted; with `range(1)` the trace window is open
// during the run too. Reports the
// worst wait of an input event posted every 5 ms during the run and after it,
// Stop's delay, the time "Lista" takes, X's length and the rows shown.
// `range(2)` is the memory bound in MiB (128 is the application's; 0: none):
// with it the run ends by itself once X holds 32 Mi symbols, before a Stop
// that comes after 3 s.
//
//   /usr/bin/time -v build/bench/bench_run --benchmark_filter=Desenfreada
void BM_Desenfreada(benchmark::State& state) {
  TJanelas j([](teste::Construtor& c) {
    TRotulo* s = c.Partida();
    TRotulo* a = c.Atribui("a");
    c.Simples(s, a);
    c.Simples(a, a);
  });
  j.controle.DefineLimiteMemoria(std::uint64_t(state.range(2)) << 20);
  j.controle.Prepara();
  TSonda sonda;
  double piorPara = 0, piorLista = 0;
  for (auto _ : state) {
    j.x.Limpa();
    std::atomic<bool> parar{false};
    std::atomic<Relogio::rep> clique{0};
    Relogio::time_point fim;
    auto conexao =
        QObject::connect(&j.controle, &TControleExecucao::Terminada, [&] { fim = Relogio::now(); });
    QToolButton* para = j.execucao.BotaoPara;
    std::thread usuario([&] {
      const auto inicio = Relogio::now();
      bool clicou = false;
      while (!parar) {
        QCoreApplication::postEvent(&sonda, new TEventoSonda);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!clicou && Relogio::now() - inicio >= std::chrono::milliseconds(state.range(0))) {
          clicou = true;
          const QPointF centro(para->width() / 2.0, para->height() / 2.0);
          clique = Relogio::now().time_since_epoch().count();
          QCoreApplication::postEvent(
              para, new QMouseEvent(QEvent::MouseButtonPress, centro, para->mapToGlobal(centro),
                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
          QCoreApplication::postEvent(
              para, new QMouseEvent(QEvent::MouseButtonRelease, centro, para->mapToGlobal(centro),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
      }
    });
    j.lista.setVisible(state.range(1) != 0);
    j.Roda();
    QObject::disconnect(conexao);
    if (j.controle.Resultado() != TResultado::Continua && j.controle.Resultado() != TResultado::Memoria)
      state.SkipWithError("the run was not stopped");
    if (clique.load() == 0) clique = fim.time_since_epoch().count();
    piorPara = std::max(
        piorPara,
        std::chrono::duration<double>(fim - Relogio::time_point(Relogio::duration(clique.load()))).count());
    // "Lista": the window shown, its rows brought up to the trace and painted.
    const auto antes = Relogio::now();
    j.execucao.BotaoLista->click();
    j.lista.repaint();
    const double lista = std::chrono::duration<double>(Relogio::now() - antes).count();
    piorLista = std::max(piorLista, lista);
    state.SetIterationTime(lista);
    // A while with the window open after the run, the probe still posting.
    QEventLoop laco;
    const auto ate = Relogio::now() + std::chrono::milliseconds(200);
    while (Relogio::now() < ate) laco.processEvents(QEventLoop::AllEvents, 5);
    parar = true;
    usuario.join();
    QCoreApplication::sendPostedEvents(&sonda);
  }
  state.counters["pior_entrada_ms"] = sonda.pior * 1000;
  state.counters["pior_para_ms"] = piorPara * 1000;
  state.counters["lista_ms"] = piorLista * 1000;
  state.counters["X"] = static_cast<double>(j.x.TamanhoPalavra());
  state.counters["linhas"] = j.lista.Modelo->rowCount();
}
BENCHMARK(BM_Desenfreada)
    ->Args({300, 0, 128})
    ->Args({300, 1, 128})
    ->Args({3000, 1, 128})
    ->Args({3000, 1, 256})
    ->Args({3000, 1, 512})
    ->Args({3000, 1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace vren
