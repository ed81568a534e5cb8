// SPDX-License-Identifier: GPL-3.0-or-later
// A run without breakpoints shortens the middle of its trace with macro
// steps: its trace rows, counter, ending, X and last label must be those of
// the same run with single steps, whether it halts, meets the memory bound,
// proves a loop, is stopped or is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/execucao.h"
#include "files/vrn.h"
#include "fuzz/propriedades_macro.h"
#include "session/dono_x.h"
#include "session/execucao.h"
#include "session/pontos.h"

namespace vren::sessao {
namespace {

constexpr std::int64_t Ms = 1'000'000;

// What a window shows when a run is over.
struct TVisto {
  std::vector<std::string> linhas;
  std::uint64_t total = 0;
  std::uint64_t executados = 0;
  TResultado resultado = TResultado::Continua;
  std::string x;
  const TRotulo* corrente = nullptr;
  std::vector<TResultado> terminadas;  // what Terminada told

  bool operator==(const TVisto&) const = default;
};

std::string Descreve(const TVisto& v) {
  std::string d = std::string(Codigo(v.resultado)) + " em " + std::to_string(v.executados) + " passos, " +
                  std::to_string(v.total) + " linhas, |X| " + std::to_string(v.x.size()) + ", " +
                  std::to_string(v.terminadas.size()) + " fins";
  return d;
}

// A session driven as a face drives it, on a clock that moves `porLeitura`
// at each reading (slices end and states are saved as time goes).
struct TBancada {
  TDonoX x;
  std::int64_t agora = 0;
  std::int64_t porLeitura;
  int pedido = -1;
  TPontosParada pontos;
  TSessaoExecucao s;
  std::vector<TResultado> terminadas;
  TLigacoes ligacoes;

  TBancada(const TPrograma& p, std::string_view palavra, bool macro, std::uint64_t memoria,
           std::int64_t passoRelogio)
      : x(palavra), porLeitura(passoRelogio), s(p, x, [this] { return agora += porLeitura; }) {
    ligacoes += s.PedeAvanco.Liga([this](int ms) { pedido = ms; });
    ligacoes += s.Terminada.Liga([this](TResultado r) { terminadas.push_back(r); });
    s.DefinePontos(&pontos);
    s.DefineMacro(macro);
    if (memoria != 0) s.DefineLimiteMemoria(memoria);
    s.Prepara();
  }
  // Calls back until the run asks for nothing, or while `ate` holds.
  void Conduz(const std::function<bool()>& ate = {}) {
    while (pedido >= 0 && (!ate || ate())) {
      agora += std::int64_t{pedido} * Ms;
      pedido = -1;
      s.Avanca();
    }
  }
  TVisto Visto() const {
    return {s.Traco().Linhas(), s.Traco().TotalLinhas(), s.Executados(), s.Resultado(), x.Conteudo(),
            s.RotuloCorrente(),  terminadas};
  }
};

TVisto Corre(const TPrograma& p, std::string_view palavra, bool macro, std::uint64_t memoria,
             std::int64_t porLeitura, const TRotulo* ponto = nullptr) {
  TBancada b(p, palavra, macro, memoria, porLeitura);
  if (ponto) b.pontos.Define(ponto, true);
  b.s.Executa();
  b.Conduz();
  return b.Visto();
}

// The trace, X and count single steps leave when they stop at step `passo`:
// the interpreter bounded there, with the session's memory bound.
TVisto SimplesAte(const TPrograma& p, std::string_view palavra, std::uint64_t memoria, std::uint64_t passo) {
  const TProgramaCompilado compilado(p);
  TVariavelX x(palavra);
  TTraco traco;
  TExecucao e(compilado, x, &traco, {.LimitePassos = passo, .LimiteMemoria = memoria, .Macro = false});
  EXPECT_EQ(e.Executa(), TResultado::Limite);
  return {traco.Linhas(), traco.TotalLinhas(), e.Passos(), TResultado::Continua, x.Conteudo(),
          e.RotuloCorrente(), {TResultado::Continua}};
}

TLeitura Anbn() {
  TLeitura l = LeArquivoFluxograma(VREN_TEST_DATA "/vrn/anbn.vrn");
  EXPECT_TRUE(l.Ok()) << l.Erro;
  return l;
}

std::string Palavra(int n) { return std::string(static_cast<std::size_t>(n), 'a') + std::string(n, 'b'); }

// Random flowcharts and words (the macro steps' property generator), on
// memory bounds from a few bytes up: a window run with macro steps ends as
// the same run with single steps, trace row for row. Some halt long after
// their first lines, some prove a loop, some meet the memory bound, some stop
// before a breakpoint.
TEST(CorridaMacro, RandomRunsShowWhatSingleStepsShow) {
  std::mt19937 gen(32);
  int longas = 0, lacos = 0, memorias = 0, pontos = 0;
  for (int i = 0; i < 2000; ++i) {
    std::string bytes(40 + gen() % 80, '\0');
    for (char& b : bytes) b = static_cast<char>(gen());
    propriedades::TCasoMacro caso;
    propriedades::Monta(bytes, caso);
    const TPrograma& p = caso.c.p;
    // Words repeated, so that rotations and loops outlast the trace's first
    // and last lines.
    const std::string palavra = caso.palavra;
    for (unsigned k = gen() % 24; k > 0; --k) caso.palavra += palavra;
    const std::uint64_t memoria = caso.memoria != 0 ? caso.memoria : 65536;
    // Runs that single steps would not end soon are left out.
    TResultado fim;
    {
      const TProgramaCompilado compilado(p);
      TVariavelX x(caso.palavra);
      TExecucao e(compilado, x, nullptr,
                  {.LimitePassos = 400'000, .LimiteMemoria = memoria, .Macro = false});
      fim = e.Executa();
      if (fim == TResultado::Limite) continue;
    }
    const std::int64_t porLeitura = Ms / static_cast<std::int64_t>(1 + gen() % 64);
    // A breakpoint on a read label now and then: label by label either way
    // (and without loop detection, so not on a loop).
    const TRotulo* ponto = gen() % 8 == 0 && fim != TResultado::Laco ? p.ListaRotulos.at(1) : nullptr;
    const TVisto simples = Corre(p, caso.palavra, false, memoria, porLeitura, ponto);
    const TVisto macro = Corre(p, caso.palavra, true, memoria, porLeitura, ponto);
    ASSERT_TRUE(macro == simples) << "caso " << i << ": " << Descreve(macro) << " / " << Descreve(simples);
    if (!ponto) {
      ASSERT_EQ(simples.terminadas.size(), 1u);
    }
    if (ponto && simples.terminadas.empty()) ++pontos;
    if (simples.executados > 2 * TTraco::MaxLinhasFim) {
      ++longas;
      lacos += simples.resultado == TResultado::Laco;
      memorias += simples.resultado == TResultado::Memoria;
    }
  }
  // The cases reach the middle of the trace, its loops and its memory bound.
  EXPECT_GT(longas, 40);
  EXPECT_GT(lacos, 10);
  EXPECT_GT(memorias, 10);
  EXPECT_GT(pontos, 10);
}

// a^n b^n, whose middle macro steps run in a few thousand steps: the rows,
// the counter, the ending, X and the label where it ended are single steps'.
TEST(CorridaMacro, AnbnEndsAsSingleSteps) {
  const TLeitura l = Anbn();
  for (const int n : {0, 3, 60, 700}) {
    SCOPED_TRACE(n);
    for (const std::int64_t porLeitura : {std::int64_t{0}, Ms / 50}) {
      const TVisto simples = Corre(*l.Programa, Palavra(n), false, 0, porLeitura);
      const TVisto macro = Corre(*l.Programa, Palavra(n), true, 0, porLeitura);
      EXPECT_EQ(macro.resultado, TResultado::Aceita);
      EXPECT_TRUE(macro == simples) << Descreve(macro) << " / " << Descreve(simples);
    }
  }
}

// Stop and leaving the run in its middle, during the first pass of macro
// steps: the session stands at the step it reached with the trace single
// steps write up to there, and the stop's message.
TEST(CorridaMacro, StopAndLeavingInTheMiddleShowSingleStepsThere) {
  const TLeitura l = Anbn();
  const std::string palavra = Palavra(3000);
  for (const bool sai : {false, true}) {
    SCOPED_TRACE(sai);
    TBancada b(*l.Programa, palavra, true, 0, 3 * Ms);  // a few labels a slice
    b.s.Executa();
    b.Conduz([&] { return b.s.Executados() < 3 * TTraco::MaxLinhasInicio; });
    ASSERT_TRUE(b.s.Rodando());
    const std::uint64_t alcancado = b.s.Executados();
    if (sai) {
      b.s.Sai();
      EXPECT_TRUE(b.terminadas.empty());
    } else {
      b.s.Para();
      EXPECT_EQ(b.s.Executados(), alcancado);
      EXPECT_EQ(b.s.RotuloCorrente(), SimplesAte(*l.Programa, palavra, b.s.LimiteMemoria(), alcancado).corrente);
    }
    EXPECT_FALSE(b.s.Rodando());
    EXPECT_EQ(b.pedido, -1);
    const TVisto esperado = SimplesAte(*l.Programa, palavra, b.s.LimiteMemoria(), alcancado);
    EXPECT_EQ(b.s.Traco().Linhas(), esperado.linhas);
    EXPECT_EQ(b.s.Traco().TotalLinhas(), alcancado + 1);
    EXPECT_EQ(b.x.Conteudo(), esperado.x);
  }
}

// The counter never goes back while the run returns to a saved state to
// write its last lines, and ends at the run's count.
TEST(CorridaMacro, TheCounterOnlyGoesForward) {
  const TLeitura l = Anbn();
  TBancada b(*l.Programa, Palavra(1500), true, 0, 3 * Ms);
  std::vector<std::uint64_t> contados;
  TLigacao c = b.s.Contador.Liga([&](std::uint64_t n, std::uint64_t) { contados.push_back(n); });
  b.s.Executa();
  b.Conduz();
  ASSERT_EQ(b.terminadas, std::vector<TResultado>{TResultado::Aceita});
  ASSERT_GT(contados.size(), 3u);
  EXPECT_TRUE(std::is_sorted(contados.begin(), contados.end()));
  const TVisto simples = Corre(*l.Programa, Palavra(1500), false, 0, 0);
  EXPECT_EQ(contados.back(), simples.executados);
}

}  // namespace
}  // namespace vren::sessao
