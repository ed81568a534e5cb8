// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one pointer move on the canvas while a transition is being drawn,
// as the flowchart window handles it: the full redraw into the canvas image,
// the rubber band, and showing the result in the window. Also a move while a
// label is dragged (labels only, and the outline follows the pointer), one
// undo or redo with the redraw it causes, the memory a history of 1,000
// edits holds, and where the keyboard's placement cursor starts on a full
// canvas.
//
//   build/bench/bench_editor
//
// Each must stay well under the time between two mouse moves (8 ms) on a
// flowchart of 1,000 labels and 2,000 transitions; an undo under a frame
// (16 ms).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <random>
#include <string>

#include "editor/documento.h"
#include "editor/opcoes.h"
#include "editor/teclado.h"
#include "editor/trabalho.h"
#include "model/programa.h"
#include "model/variavel_x.h"
#include "tests/support/sem_dialogos.h"
#include "ui/dialogos.h"

namespace vren {
namespace {

// 1,000 labels on a 25 x 40 grid of a 3000 x 2000 canvas, every kind; two
// transitions leave each label, one to its neighbour and one about a row down,
// with some read loops.
void Monta(TPrograma& p) {
  p.Largura = 3000;
  p.Altura = 2000;
  const std::string simbolos = "abcd#";
  constexpr int colunas = 25;
  for (int i = 0; i < 1000; ++i) {
    const int x = (i % colunas) * 120 + 60, y = (i / colunas) * 50 + 20;
    const std::uint8_t tipo = i == 0 ? trPartida : i % 9 == 0 ? trParada : i % 2 ? trLer : trAtribuicao;
    p.AdicionaRotulo(p.CriaRotulo(tipo, x, y, std::string(1, simbolos[i % 5]), i % 4 == 0));
  }
  std::mt19937 aleatorio(12345);
  const int n = static_cast<int>(p.ListaRotulos.size());
  for (int i = 0; i < n; ++i) {
    TRotulo* o = p.ListaRotulos[static_cast<std::size_t>(i)];
    for (int k = 0; k < 2; ++k) {
      int j = k == 0 ? (i + 1) % n : (i + colunas + static_cast<int>(aleatorio() % 5) - 2 + n) % n;
      if (i % 10 == 3 && k == 1) j = i;
      p.AdicionaTransicao(p.CriaTransicao(o, p.ListaRotulos[static_cast<std::size_t>(j)],
                                          o->Tipo == trLer ? 1 : 0,
                                          std::string(1, simbolos[static_cast<std::size_t>(i + k) % 5])));
    }
  }
}

// The flowchart window and the palette over a document holding the program.
struct TJanela {
  TDocumento documento;
  const TPrograma& programa = documento.Programa();
  teste::TSemDialogos dialogos;
  TFormOpcoes opcoes{documento};
  TFormTrabalho trabalho{documento, dialogos};
  TJanela() {
    TPrograma p;
    Monta(p);
    documento.Assume(std::move(p), {});
    trabalho.DefineFerramentas(&opcoes, nullptr, nullptr);
    QObject::connect(&trabalho, &TFormTrabalho::FerramentaUsada, &opcoes, &TFormOpcoes::Desarma);
    trabalho.show();
    trabalho.HabilitaCanvas(true);
    trabalho.AtualizaTela();
    QApplication::processEvents();
  }
  // A press at the centre of label i: with no tool armed it starts a drag.
  void Pressiona(std::size_t i) {
    const TRotulo* r = programa.ListaRotulos[i];
    trabalho.PaintBox1MouseDown(Qt::LeftButton, r->PosX + 30, r->PosY + 20);
  }
};

// Moves between points near the source, so that both segments are short, or
// across the canvas, so that they are long.
void BM_MovimentoElastico(benchmark::State& state) {
  TJanela j;
  const bool mostra = state.range(0) != 0;
  j.opcoes.BotaoTransClick();
  j.Pressiona(260);
  if (!j.trabalho.Estado().CriandoTransicao()) state.SkipWithError("no rubber band");
  int passo = 0;
  for (auto _ : state) {
    const int x = 40 + (passo * 37) % 500, y = 40 + (passo * 23) % 320;
    ++passo;
    j.trabalho.PaintBox1MouseMove(x, y);
    if (mostra) j.trabalho.PaintBox1->repaint();  // what the window shows
  }
  j.trabalho.PaintBox1MouseUp(2990, 1990);  // on no label: nothing is created
  state.counters["rotulos"] = static_cast<double>(j.programa.ListaRotulos.size());
  state.counters["transicoes"] = static_cast<double>(j.programa.ListaTransicoes.size());
}
BENCHMARK(BM_MovimentoElastico)->ArgName("mostra")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MovimentoArrasto(benchmark::State& state) {
  TJanela j;
  j.Pressiona(260);
  if (!j.trabalho.Estado().ArrastandoRotulo()) state.SkipWithError("no drag");
  int passo = 0;
  for (auto _ : state) {
    const int x = 40 + (passo * 37) % 500, y = 40 + (passo * 23) % 320;
    ++passo;
    j.trabalho.PaintBox1MouseMove(x, y);
    j.trabalho.PaintBox1->repaint();
  }
  j.trabalho.PaintBox1MouseUp(400, 300);
}
BENCHMARK(BM_MovimentoArrasto)->Unit(benchmark::kMillisecond);

// One undo or redo of a deletion (the label with its transitions back at
// their places), with the full redraw the window makes and shows.
void BM_DesfazRefaz(benchmark::State& state) {
  TJanela j;
  j.documento.ExcluiRotulo(260);
  bool desfaz = true;
  for (auto _ : state) {
    if (desfaz) {
      j.documento.Desfaz();
    } else {
      j.documento.Refaz();
    }
    desfaz = !desfaz;
    j.trabalho.PaintBox1->repaint();
  }
}
BENCHMARK(BM_DesfazRefaz)->Unit(benchmark::kMillisecond);

// The memory a history of 1,000 edits holds: labels placed, moved and deleted
// and transitions drawn, in turn.
void BM_Historico(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto j = std::make_unique<TJanela>();
    malloc_trim(0);
    const std::size_t antes = mallinfo2().uordblks;
    state.ResumeTiming();
    for (int i = 0; i < 1000; ++i) {
      const std::size_t n = j->programa.ListaRotulos.size();
      switch (i % 4) {
        case 0:
          j->documento.ColocaRotulo(trLer, 50 + i, 1900, {}, false);
          break;
        case 1:
          j->documento.MoveRotulo(j->programa.ListaRotulos[static_cast<std::size_t>(i) % n], i, i);
          break;
        case 2:
          j->documento.CriaTransicao(j->programa.ListaRotulos[n - 1], j->programa.ListaRotulos[n - 2], 1,
                                     "a");
          break;
        case 3:
          j->documento.ExcluiRotulo(static_cast<std::size_t>(i) % n);
          break;
      }
    }
    state.PauseTiming();
    state.counters["historico_MB"] = static_cast<double>(mallinfo2().uordblks - antes) / (1024.0 * 1024.0);
    state.counters["passos"] = static_cast<double>(j->documento.Pilha().Quantos());
    j.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Historico)->Iterations(3)->Unit(benchmark::kMillisecond);

// Arming a label tool from the keyboard on that flowchart, whose labels
// leave no free spot for a new one: the placement cursor looks through every
// spot of the canvas before it keeps the one below the focused label.
void BM_CursorNoCanvasCheio(benchmark::State& state) {
  TJanela j;
  TTeclado teclado(j.trabalho, j.documento, &j.opcoes);
  teclado.DefineFoco(j.programa.ListaRotulos[260]);
  for (auto _ : state) {
    j.opcoes.BotaoLerClick();  // the cursor starts again
    teclado.MoveCursor(TTeclado::Abaixo);
    benchmark::DoNotOptimize(teclado.Cursor());
    j.opcoes.Desarma(TFerramenta::Ler);
  }
}
BENCHMARK(BM_CursorNoCanvasCheio)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vren
