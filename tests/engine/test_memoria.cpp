// SPDX-License-Identifier: GPL-3.0-or-later
// The memory bound of a run, allocation failure, and the rule for a label
// with no way out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "engine/execucao.h"
#include "tests/support/construtor.h"

// While g_maiorAlocacao is set, any allocation larger than it fails as an
// exhausted system would make it fail.
namespace {
std::size_t g_maiorAlocacao = 0;

void* Aloca(std::size_t n) {
  if (g_maiorAlocacao != 0 && n > g_maiorAlocacao) throw std::bad_alloc();
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Aloca(n); }
void* operator new[](std::size_t n) { return Aloca(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace vren {
namespace {

using teste::Construtor;

// Refuses allocations above `maior` bytes for its lifetime.
struct TAlocadorRecusa {
  explicit TAlocadorRecusa(std::size_t maior) { g_maiorAlocacao = maior; }
  ~TAlocadorRecusa() { g_maiorAlocacao = 0; }
};

// start -> append a -> itself: one more symbol per step, never a halt, never
// the same X twice.
TRotulo* CresceSemFim(Construtor& c) {
  TRotulo* at = c.Atribui("a");
  c.Simples(c.Partida(), at);
  c.Simples(at, at);
  return at;
}

// X starts empty and its buffer doubles from 16 bytes. Growing from C to 2C
// counts 3 x 2C bytes with loop detection (the buffer, the saved copy and the
// copy compared with it) and C + 2C without (both buffers while the symbols
// move). A run over an empty word executes one assignment per symbol, so the
// step count is the longest X the bound allows.
TEST(Memoria, TheBoundStopsTheRunBeforeTheAssignmentThatWouldPassIt) {
  const struct {
    std::uint64_t limite;
    bool laco, traco;
    std::uint64_t passos;
  } casos[] = {
      {1 << 20, true, false, 262144},   // 3 x 512K > 1M >= 3 x 256K
      {1 << 20, false, false, 524288},  // 512K + 1M > 1M >= 256K + 512K
      {1 << 20, true, true, 262144},    // the trace changes nothing
      {47, true, false, 0},             // not even the first 16 bytes
      {48, true, false, 16},
      {(std::uint64_t{3} << 20) + 1, true, false, 1 << 20},
  };
  for (const auto& c : casos) {
    Construtor b;
    TRotulo* at = CresceSemFim(b);
    TProgramaCompilado compilado(b.p);
    TVariavelX x;
    TTraco traco;
    TExecucao e(compilado, x, c.traco ? &traco : nullptr, {.DetectaLaco = c.laco, .LimiteMemoria = c.limite});
    const std::string caso = std::to_string(c.limite) + (c.laco ? " laco" : "") + (c.traco ? " traco" : "");
    EXPECT_EQ(e.Executa(), TResultado::Memoria) << caso;
    EXPECT_EQ(e.Passos(), c.passos) << caso;
    EXPECT_TRUE(x.Conteudo() == std::string(c.passos, 'a')) << caso;
    EXPECT_EQ(e.RotuloCorrente(), at) << caso << ": the refused assignment is where the run stopped";
    EXPECT_GT(MemoriaParaCrescer(c.passos, c.laco), c.limite) << caso << ": the refused growth";
    if (c.traco) {
      EXPECT_EQ(traco.TotalLinhas(), c.passos + 1) << caso;
      EXPECT_TRUE(traco.Linhas().back() == TTraco::Curta(x.Conteudo())) << caso;
    }
  }
}

TEST(Memoria, NoBoundLetsXGrowToTheStepBound) {
  Construtor b;
  CresceSemFim(b);
  TProgramaCompilado compilado(b.p);
  TVariavelX x;
  TExecucao e(compilado, x, nullptr, {.LimitePassos = 100'000, .LimiteMemoria = 0});
  EXPECT_EQ(e.Executa(), TResultado::Limite);
  EXPECT_EQ(x.TamanhoPalavra(), 100'000u);
}

TEST(Memoria, MessageAndCode) {
  EXPECT_EQ(Codigo(TResultado::Memoria), "MEMORIA");
  EXPECT_EQ(Mensagem(TResultado::Memoria), "Computação interrompida: limite de memória atingido");
}

// A step refuses the same assignment as the run, and changes nothing when it
// does: 0 + 16, 16 + 32 and 32 + 64 fit in 100 bytes, 64 + 128 does not.
TEST(Memoria, AStepStopsWhereTheRunStops) {
  Construtor b;
  TRotulo* at = CresceSemFim(b);
  TProgramaCompilado compilado(b.p);

  TVariavelX xr;
  TExecucao run(compilado, xr, nullptr, {.DetectaLaco = false, .LimiteMemoria = 100});
  EXPECT_EQ(run.Executa(), TResultado::Memoria);
  EXPECT_EQ(run.Passos(), 64u);

  TVariavelX x;
  TTraco traco;
  TExecucao e(compilado, x, &traco, {.LimiteMemoria = 100});
  e.Prepara();
  std::uint64_t passos = 0;
  TExecucao::TPasso p;
  while ((p = e.Passo()).Resultado == TResultado::Continua && passos < 1000) ++passos;
  EXPECT_EQ(p.Resultado, TResultado::Memoria);
  EXPECT_EQ(passos, run.Passos());
  EXPECT_EQ(x.Conteudo(), xr.Conteudo());
  EXPECT_EQ(traco.TotalLinhas(), passos);
  // Stepping again refuses again, still changing nothing.
  EXPECT_EQ(e.Passo().Resultado, TResultado::Memoria);
  EXPECT_EQ(e.RotuloAtual(), at);
  EXPECT_EQ(x.TamanhoPalavra(), 64u);
  EXPECT_EQ(traco.TotalLinhas(), passos);
}

// Without a bound, an allocation refused anywhere ends the run the same way,
// with X holding one symbol per executed label. Without a trace the refusal is
// X's growth from 64 KiB to 128 KiB; with one, the trace's own storage fails
// first.
TEST(Memoria, AllocationFailureOnGrowthIsTheSameResult) {
  for (const bool laco : {true, false}) {
    for (const bool comTraco : {true, false}) {
      Construtor b;
      CresceSemFim(b);
      TProgramaCompilado compilado(b.p);
      TVariavelX x;
      TTraco traco;
      TExecucao e(compilado, x, comTraco ? &traco : nullptr, {.DetectaLaco = laco});
      TResultado r;
      {
        TAlocadorRecusa recusa(64 << 10);
        r = e.Executa();
      }
      EXPECT_EQ(r, TResultado::Memoria) << laco << comTraco;
      EXPECT_GT(e.Passos(), 0u) << laco << comTraco;
      if (!comTraco) {
        EXPECT_EQ(e.Passos(), 65536u) << laco;
      }
      EXPECT_TRUE(x.Conteudo() == std::string(e.Passos(), 'a')) << laco << comTraco;
    }
  }

  Construtor b;
  CresceSemFim(b);
  TProgramaCompilado compilado(b.p);
  TVariavelX x(std::string(65536, 'a'));
  TExecucao e(compilado, x);
  e.Prepara();
  TExecucao::TPasso p;
  {
    TAlocadorRecusa recusa(64 << 10);
    p = e.Passo();
  }
  EXPECT_EQ(p.Resultado, TResultado::Memoria);
  EXPECT_EQ(x.TamanhoPalavra(), 65536u);
}

// A copy of X that loop detection cannot make ends the run with Memoria
// after an exact count: X is what a run bounded to that many steps leaves.
TEST(Memoria, AllocationFailureElsewhereKeepsTheStepCountExact) {
  Construtor b;
  teste::Rotacao(b, "ab");
  TProgramaCompilado compilado(b.p);
  std::string palavra;
  for (int i = 0; i < 100'000; ++i) palavra += "abbab"[i % 5];
  TVariavelX x(palavra);
  TExecucao e(compilado, x);
  TResultado r;
  {
    TAlocadorRecusa recusa(64 << 10);  // X itself (128 KiB) is already there
    r = e.Executa();
  }
  ASSERT_EQ(r, TResultado::Memoria);
  ASSERT_GT(e.Passos(), 0u);

  TVariavelX referencia(palavra);
  TExecucao limitada(compilado, referencia, nullptr, {.LimitePassos = e.Passos()});
  EXPECT_EQ(limitada.Executa(), TResultado::Limite);
  EXPECT_TRUE(x.Conteudo() == referencia.Conteudo());
  EXPECT_EQ(e.RotuloCorrente(), limitada.RotuloCorrente());
}

// A label with no way out: any label but a halt label that has no outgoing
// transition at all ends the run with SemSaida, a read label too; a read label
// whose transitions exist but none matches is undefined. Run and step agree.
TEST(SemSaida, ALabelWithNoWayOutEndsRunAndStepAlike) {
  const struct {
    const char* caso;
    void (*monta)(Construtor&);
    const char* palavra;
    TResultado resultado;
    std::uint64_t passos;
  } casos[] = {
      {"read label without transitions, X not empty",
       [](Construtor& c) {
         c.PartidaLer();
         c.Aceita();
       },
       "a", TResultado::SemSaida, 1},
      {"read label without transitions, X empty",
       [](Construtor& c) {
         c.PartidaLer();
         c.Aceita();
       },
       "", TResultado::SemSaida, 1},
      {"read label that only receives",
       [](Construtor& c) {
         TRotulo* l = c.PartidaLer();
         TRotulo* at = c.Atribui("b");
         c.Simples(at, l);
         c.Aceita();
       },
       "ab", TResultado::SemSaida, 1},
      {"assignment without exit",
       [](Construtor& c) {
         TRotulo* at = c.Atribui("z");
         c.Simples(c.Partida(), at);
         c.Aceita();
       },
       "", TResultado::SemSaida, 1},
      {"read label whose transitions do not match",
       [](Construtor& c) {
         TRotulo* l = c.PartidaLer();
         c.Le(l, "a", c.Aceita());
       },
       "b", TResultado::Indefinicao, 1},
      {"read label with no transition for the empty X",
       [](Construtor& c) {
         TRotulo* l = c.PartidaLer();
         c.Le(l, "a", l);
         c.Aceita();
       },
       "aa", TResultado::Indefinicao, 3},
  };
  for (const auto& c : casos) {
    Construtor b;
    c.monta(b);
    TProgramaCompilado compilado(b.p);
    TVariavelX xr(c.palavra), xp(c.palavra);
    TExecucao run(compilado, xr);
    EXPECT_EQ(run.Executa(), c.resultado) << c.caso;
    EXPECT_EQ(run.Passos(), c.passos) << c.caso;

    TExecucao passo(compilado, xp);
    passo.Prepara();
    TResultado r = TResultado::Continua;
    std::uint64_t n = 0;
    while (r == TResultado::Continua && n < 100) {
      r = passo.Passo().Resultado;
      ++n;
    }
    EXPECT_EQ(r, c.resultado) << c.caso;
    EXPECT_EQ(n, c.passos) << c.caso;
    EXPECT_EQ(xp.Conteudo(), xr.Conteudo()) << c.caso;
    EXPECT_EQ(passo.RotuloAtual(), run.RotuloCorrente()) << c.caso;
  }
}

}  // namespace
}  // namespace vren
