// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of drawing a large flowchart: the full redraw, and one pointer move of
// the rubber band (a full redraw, the white segment that erases the previous
// one and the dotted segment to the pointer); a window of the zoomed canvas
// drawn as vectors, and the whole figure as SVG.
//
//   build/bench/bench_desenho
//
// Both have to stay well under the time between two mouse moves (8 ms).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <random>
#include <string>

#include "display/desenho.h"
#include "display/exporta.h"
#include "display/vetor.h"
#include "model/programa.h"

namespace vren {
namespace {

constexpr int Largura = 3000;
constexpr int Altura = 2000;
constexpr int Colunas = 25;  // 120 pixels apart
constexpr int Linhas = 40;   // 50 pixels apart

// 1,000 labels on a grid, every kind, assignments over several symbols; two
// transitions leave each label. `local` keeps targets near their source, as in
// a flowchart someone draws; otherwise every second target is anywhere on the
// canvas, which makes long diagonal lines.
void Monta(TPrograma& p, bool local) {
  const std::string simbolos = "abcd#";
  for (int i = 0; i < Colunas * Linhas; ++i) {
    const int x = (i % Colunas) * 120 + 30 + 30, y = (i / Colunas) * 50 + 20;
    std::uint8_t tipo = i == 0 ? trPartida : i % 9 == 0 ? trParada : i % 2 ? trLer : trAtribuicao;
    TRotulo* r = p.CriaRotulo(tipo, x, y, std::string(1, simbolos[i % simbolos.size()]), i % 4 == 0);
    p.AdicionaRotulo(r);
  }
  std::mt19937 aleatorio(12345);
  const int n = static_cast<int>(p.ListaRotulos.size());
  for (int i = 0; i < n; ++i) {
    TRotulo* o = p.ListaRotulos[i];
    for (int k = 0; k < 2; ++k) {
      int j;
      if (k == 0)
        j = (i + 1) % n;  // next to it, or back up at a row's end
      else if (local)
        j = (i + Colunas + static_cast<int>(aleatorio() % 5) - 2 + n) % n;  // about one row down
      else
        j = static_cast<int>(aleatorio() % n);
      if (i % 10 == 3 && k == 1) j = i;  // some read loops
      const bool ler = o->Tipo == trLer;
      p.AdicionaTransicao(p.CriaTransicao(o, p.ListaRotulos[j], ler ? 1 : 0,
                                          std::string(1, simbolos[(i + k) % simbolos.size()])));
    }
  }
}

void BM_AtualizaTela(benchmark::State& state) {
  TPrograma p;
  Monta(p, state.range(0) != 0);
  QImage tela(Largura, Altura, QImage::Format_RGB32);
  for (auto _ : state) {
    display::AtualizaTela(tela, p);
    benchmark::DoNotOptimize(tela.constBits());
  }
  state.counters["rotulos"] = static_cast<double>(p.ListaRotulos.size());
  state.counters["transicoes"] = static_cast<double>(p.ListaTransicoes.size());
}
BENCHMARK(BM_AtualizaTela)->ArgName("local")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_AtualizaTela2(benchmark::State& state) {
  TPrograma p;
  Monta(p, true);
  QImage tela(Largura, Altura, QImage::Format_RGB32);
  for (auto _ : state) {
    display::AtualizaTela2(tela, p);
    benchmark::DoNotOptimize(tela.constBits());
  }
}
BENCHMARK(BM_AtualizaTela2)->Unit(benchmark::kMillisecond);

// One move of the pointer while a transition is drawn from a label near the
// middle: the pointer sweeps across the canvas.
void BM_MovimentoElastico(benchmark::State& state) {
  TPrograma p;
  Monta(p, state.range(0) != 0);
  QImage tela(Largura, Altura, QImage::Format_RGB32);
  const TRotulo* s = p.ListaRotulos[Colunas * Linhas / 2 + Colunas / 2];
  const int ax = s->SaidaX(), ay = s->SaidaY();
  int ultimoX = ax, ultimoY = ay, passo = 0;
  for (auto _ : state) {
    const int x = (passo * 37) % Largura, y = (passo * 23) % Altura;
    ++passo;
    display::AtualizaTela(tela, p);
    display::Linha(tela, ax, ay, ultimoX, ultimoY, display::CorBranco);
    display::Linha(tela, ax, ay, x, y, display::CorPreto, true);
    ultimoX = x;
    ultimoY = y;
    benchmark::DoNotOptimize(tela.constBits());
  }
}
BENCHMARK(BM_MovimentoElastico)->ArgName("local")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The zoomed canvas: one window's worth (1200 x 700 screen pixels) of the
// figure drawn as vectors at 200 %, from the middle of the canvas.
void BM_ZoomVetorial(benchmark::State& state) {
  TPrograma p;
  Monta(p, state.range(0) != 0);
  const figura::TFigura f = figura::FiguraDoPrograma(p, Largura, Altura);
  QImage janela(1200, 700, QImage::Format_RGB32);
  const QPointF origem(Largura / 2.0, Altura / 2.0);
  for (auto _ : state) {
    QPainter painter(&janela);
    painter.scale(2, 2);
    painter.translate(-origem);
    display::DesenhaVetorial(painter, f, QRectF(origem, QSizeF(600, 350)));
    painter.end();
    benchmark::DoNotOptimize(janela.constBits());
  }
}
BENCHMARK(BM_ZoomVetorial)->ArgName("local")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The whole figure as an SVG document.
void BM_Svg(benchmark::State& state) {
  TPrograma p;
  Monta(p, true);
  const figura::TFigura f = figura::FiguraDoPrograma(p, Largura, Altura);
  for (auto _ : state) benchmark::DoNotOptimize(display::SvgDaFigura(f).size());
}
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vren

int main(int argc, char** argv) {
  // Fonts need a GUI application; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
