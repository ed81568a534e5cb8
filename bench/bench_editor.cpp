// Cost of one pointer move on the canvas while a transition is being drawn,
// as the flowchart window handles it: the full redraw into the canvas image,
// the rubber band, and showing the result in the window. Also a move while a
// label is dragged (labels only, and the outline follows the pointer).
//
//   build/bench/bench_editor
//
// Each must stay well under the time between two mouse moves (8 ms) on a
// flowchart of 1,000 labels and 2,000 transitions.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <random>
#include <string>

#include "editor/dialogos.h"
#include "editor/editor.h"
#include "editor/trabalho.h"
#include "model/programa.h"
#include "model/variavel_x.h"

namespace vren {
namespace {

// A dialog service that never shows anything: nothing here asks.
class TSemDialogos : public TServicoDialogos {
 public:
  void Mensagem(const QString&) override {}
  void Informacao(const QString&) override {}
  void Erro(const QString&) override {}
  bool ConfirmaOkCancela(const QString&) override { return false; }
  Resposta PerguntaSimNao(const QString&) override { return Resposta::Nao; }
  QString AbreArquivo(const QString&, const QStringList&) override { return {}; }
  QString SalvaArquivo(const QString&, const QStringList&, const QString&, const QString&) override {
    return {};
  }
  bool Imprime(QPrinter&) override { return false; }
};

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
      p.SimboloTransicao = std::string(1, simbolos[static_cast<std::size_t>(i + k) % 5]);
      p.AdicionaTransicao(
          p.CriaTransicao(o, p.ListaRotulos[static_cast<std::size_t>(j)], o->Tipo == trLer ? 1 : 0));
    }
  }
}

struct TJanela {
  TPrograma programa;
  TVariavelX x;
  TSemDialogos dialogos;
  TEditor editor{programa, x, dialogos};
  TFormTrabalho trabalho{editor};
  TJanela() {
    Monta(programa);
    trabalho.show();
    trabalho.HabilitaCanvas(true);
    trabalho.AtualizaTela();
    QApplication::processEvents();
  }
};

// Moves between points near the source, so that both segments are short, or
// across the canvas, so that they are long.
void BM_MovimentoElastico(benchmark::State& state) {
  TJanela j;
  const bool mostra = state.range(0) != 0;
  TRotulo* origem = j.programa.ListaRotulos[260];
  j.trabalho.RotuloSelecionado = origem;
  j.trabalho.IndiceSelecionado = 260;
  j.trabalho.UltimoX = origem->SaidaX();
  j.trabalho.UltimoY = origem->SaidaY();
  j.trabalho.CriandoTransicao = true;
  int passo = 0;
  for (auto _ : state) {
    const int x = 40 + (passo * 37) % 500, y = 40 + (passo * 23) % 320;
    ++passo;
    j.trabalho.PaintBox1MouseMove(x, y);
    if (mostra) j.trabalho.PaintBox1->repaint();  // what the window shows
  }
  j.trabalho.CriandoTransicao = false;
  state.counters["rotulos"] = static_cast<double>(j.programa.ListaRotulos.size());
  state.counters["transicoes"] = static_cast<double>(j.programa.ListaTransicoes.size());
}
BENCHMARK(BM_MovimentoElastico)->ArgName("mostra")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MovimentoArrasto(benchmark::State& state) {
  TJanela j;
  j.trabalho.RotuloSelecionado = j.programa.ListaRotulos[260];
  j.trabalho.IndiceSelecionado = 260;
  j.trabalho.ArrastandoRotulo = true;
  int passo = 0;
  for (auto _ : state) {
    const int x = 40 + (passo * 37) % 500, y = 40 + (passo * 23) % 320;
    ++passo;
    j.trabalho.PaintBox1MouseMove(x, y);
    j.trabalho.PaintBox1->repaint();
  }
  j.trabalho.ArrastandoRotulo = false;
}
BENCHMARK(BM_MovimentoArrasto)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vren

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
