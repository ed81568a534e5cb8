// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/execucao.h"
#include "files/vrn.h"
#include "fuzz/propriedades_macro.h"
#include "tests/support/construtor.h"

namespace vren {
namespace {

using propriedades::Referencia;
using teste::Construtor;

struct TFim {
  TResultado resultado;
  std::uint64_t passos;
  std::string x;
  std::uint64_t macro;  // macro steps taken
};

TFim Roda(const TPrograma& p, std::string_view palavra, TOpcoesExecucao o) {
  TProgramaCompilado compilado(p);
  TVariavelX x(palavra);
  TExecucao e(compilado, x, nullptr, o);
  const TResultado r = e.Executa();
  return {r, e.Passos(), x.Conteudo(), e.PassosMacro()};
}

// Thousands of random flowcharts and words: macro steps, single steps and the
// plain interpreter agree on result, step count, X, loops, slices and trace.
TEST(Macro, RandomProgramsAgreeWithSingleSteps) {
  std::mt19937 gen(2026);
  int comMacro = 0;
  const int casos = 6000;
  for (int i = 0; i < casos; ++i) {
    std::string bytes(40 + gen() % 80, '\0');
    for (char& b : bytes) b = static_cast<char>(gen());
    ASSERT_EQ(propriedades::VerificaMacro(bytes), "") << "caso " << i;
    propriedades::TCasoMacro caso;
    propriedades::Monta(bytes, caso);
    comMacro += Roda(caso.c.p, caso.palavra, {.LimitePassos = caso.limite, .DetectaLaco = false}).macro > 0;
  }
  // The cases exercise the macro path, not only the fallback.
  EXPECT_GT(comMacro, casos / 5);
}

// The seeds and the findings of the fuzz target, kept as a regression corpus.
TEST(Macro, FuzzCorpusAgrees) {
  int arquivos = 0;
  for (const auto& e : std::filesystem::directory_iterator(VREN_TEST_DATA "/macro")) {
    std::ifstream f(e.path(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    EXPECT_EQ(propriedades::VerificaMacro(s.str()), "") << e.path();
    ++arquivos;
  }
  EXPECT_GT(arquivos, 0);
}

// start -> read; on `simbolo` the read label runs `depois` (assignments of
// one symbol each, "" appends nothing) and comes back; on the mark # accepts.
std::function<void(Construtor&)> Ciclo(std::string simbolo, std::vector<std::string> depois) {
  return [simbolo, depois](Construtor& c) {
    TRotulo* l = c.PartidaLer();
    TRotulo* anterior = l;
    for (const std::string& s : depois) {
      TRotulo* a = c.Atribui(s);
      if (anterior == l) {
        c.Le(l, simbolo, a);
      } else {
        c.Simples(anterior, a);
      }
      anterior = a;
    }
    if (anterior == l) {
      c.Le(l, simbolo, l);
    } else {
      c.Simples(anterior, l);
    }
    c.Le(l, "#", c.Aceita());
  };
}

struct CasoMacro {
  const char* nome;
  std::function<void(Construtor&)> monta;
  std::string palavra;
  TOpcoesExecucao opcoes;
  bool acelera;  // at least one macro step is expected
};

void PrintTo(const CasoMacro& c, std::ostream* os) { *os << c.nome; }

const std::string kMil(1000, 'a');

const CasoMacro kCasos[] = {
    {"RotationOfARunThenTheMark", Ciclo("a", {"a"}), kMil + "#", {}, true},
    {"MarkingARun", Ciclo("a", {"x"}), kMil + "#", {}, true},
    {"ConsumingARun", Ciclo("a", {}), kMil + "#b", {}, true},
    {"AppendingTwoSymbolsPerTurn", Ciclo("a", {"b", "c"}), kMil + "#", {}, true},
    {"AChainOfAssignmentsThatAppendsNothing", Ciclo("a", {"", "", "a"}), kMil + "#", {}, true},
    {"TheBoundFallsInsideAMacroStep", Ciclo("a", {"a", "b"}), kMil + "#", {.LimitePassos = 1777}, true},
    {"TheBoundFallsInsideATurn", Ciclo("a", {"a", "b"}), kMil + "#", {.LimitePassos = 1778}, true},
    {"TheBoundOnTheTurnsLastLabel", Ciclo("a", {"a", "b"}), kMil + "#", {.LimitePassos = 1779}, true},
    {"TheRunIsAllOfX", Ciclo("a", {"a"}), kMil, {.LimitePassos = 5000, .DetectaLaco = false}, true},
    {"TheRunIsAllOfXAndGrows",
     Ciclo("a", {"a", "a"}),
     kMil,
     {.LimitePassos = 100000, .DetectaLaco = false},
     true},
    {"ARunOfABytePast127", Ciclo("\xE7", {"\xFF"}), std::string(700, '\xE7') + "#", {}, true},
    {"RewritingBytesPast127", Ciclo("\xE7", {"\xE7", "\x80"}), std::string(700, '\xE7') + "#", {}, true},
    {"TheEmptyWordSymbolIsAnOrdinarySymbolInARun", Ciclo("e", {"e"}), std::string(500, 'e') + "#", {}, true},
    {"TheEndOfXIsMetOneLabelAtATime", Ciclo("a", {}), kMil, {}, true},
    {"AShortRunRunsOneLabelAtATime", Ciclo("a", {"a"}), "aab#", {}, false},
    {"ARunOfAnotherSymbolIsUndefined", Ciclo("a", {"a"}), kMil + "b", {}, true},
    {"AnAssignmentWithoutExitInTheChain",
     [](Construtor& c) {
       TRotulo* l = c.PartidaLer();
       c.Le(l, "a", c.Atribui("a"));  // leads nowhere
     },
     kMil,
     {},
     false},
    {"ACycleThroughTheStartLabel",
     [](Construtor& c) {
       TRotulo* s = c.Partida();
       TRotulo* l = c.Ler();
       TRotulo* a = c.Atribui("b");
       c.Simples(s, l);  // the start label's first transition: taken when the walk comes back
       c.Le(l, "a", a);
       c.Simples(a, s);
       c.Le(l, "b", c.Aceita());
     },
     kMil + "b",
     {},
     true},
};

class Macros : public ::testing::TestWithParam<CasoMacro> {};

TEST_P(Macros, EndAsSingleStepsAndThePlainInterpreter) {
  const CasoMacro& caso = GetParam();
  Construtor c;
  caso.monta(c);
  TOpcoesExecucao simples = caso.opcoes;
  simples.Macro = false;
  TOpcoesExecucao macro = caso.opcoes;
  macro.Macro = true;
  const TFim a = Roda(c.p, caso.palavra, simples);
  const TFim b = Roda(c.p, caso.palavra, macro);
  EXPECT_EQ(b.resultado, a.resultado);
  EXPECT_EQ(b.passos, a.passos);
  EXPECT_EQ(b.x, a.x);
  EXPECT_EQ(b.macro > 0, caso.acelera);
  EXPECT_EQ(a.macro, 0u);
  if (a.resultado != TResultado::Laco) {
    const propriedades::TFimSimples r = Referencia(c.p, caso.palavra, caso.opcoes.LimitePassos);
    EXPECT_EQ(r.Resultado, a.resultado);
    EXPECT_EQ(r.Passos, a.passos);
    EXPECT_EQ(r.X, a.x);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, Macros, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// A rotation that only macro steps could make endless in appearance: a^n
// rotated comes back to the same X after one macro step. Loop detection still
// proves it, about as soon as with single steps.
TEST(Macro, ALongRotationIsStillAProvenLoop) {
  for (std::uint64_t n : {5u, 1000u, 100000u}) {
    Construtor c;
    teste::Rotacao(c, "ab");
    const std::string palavra(n, 'a');
    const TFim a = Roda(c.p, palavra, {.LimitePassos = 10'000'000, .Macro = false});
    const TFim b = Roda(c.p, palavra, {.LimitePassos = 10'000'000, .Macro = true});
    EXPECT_EQ(a.resultado, TResultado::Laco) << n;
    EXPECT_EQ(b.resultado, TResultado::Laco) << n;
    EXPECT_LE(b.passos, 8 * n + 16) << n;
  }
}

// Loops are compared at the ends of macro steps: a loop single steps prove
// just before the bound may need a few steps more (here the next macro step).
TEST(Macro, ALoopMayBeProvenSomeStepsLater) {
  Construtor c;
  teste::Rotacao(c, "a");
  const TFim a = Roda(c.p, "aaaa", {.LimitePassos = 12, .Macro = false});
  const TFim b = Roda(c.p, "aaaa", {.LimitePassos = 12, .Macro = true});
  const TFim depois = Roda(c.p, "aaaa", {.LimitePassos = 20, .Macro = true});
  EXPECT_EQ(a.resultado, TResultado::Laco);
  EXPECT_EQ(a.passos, 9u);
  EXPECT_EQ(b.resultado, TResultado::Limite);  // 4 turns, 4 turns, then 2 more to the bound
  EXPECT_EQ(b.passos, 12u);
  EXPECT_EQ(b.x, "aaaa");
  EXPECT_EQ(depois.resultado, TResultado::Laco);
  EXPECT_EQ(depois.passos, 16u);
}

// With macro steps X may grow far past memory: a doubling run reaches the
// step bound with the exact count and length.
TEST(Macro, AGrowingRunReachesAHugeBoundExactly) {
  Construtor c;
  teste::Crescimento(c);  // read a, append a twice: one more a per 3 labels
  TProgramaCompilado compilado(c.p);
  TVariavelX x("a");
  const std::uint64_t limite = 3'000'000'000'000'001;
  TExecucao e(compilado, x, nullptr, {.LimitePassos = limite});
  EXPECT_EQ(e.Executa(), TResultado::Limite);
  EXPECT_EQ(e.Passos(), limite);
  // 10^15 turns of 3 labels, each one a more, then one read.
  EXPECT_EQ(x.Corridas(), (std::vector<TVariavelX::TCorrida>{{'a', 1'000'000'000'000'000}}));
  EXPECT_LT(e.PassosMacro(), 200u);
}

// A bound on X stops macro steps where X would pass it; single steps go on.
TEST(Macro, TheBoundOnXStopsMacroSteps) {
  Construtor c;
  teste::Crescimento(c);
  const TFim a = Roda(c.p, "a", {.LimitePassos = 30000, .Macro = false});
  TProgramaCompilado compilado(c.p);
  TVariavelX x("a");
  TExecucao e(compilado, x, nullptr, {.LimitePassos = 30000, .MaximoX = 5000});
  ASSERT_EQ(e.Inicia(), TResultado::Continua);
  std::uint64_t maior = 0;
  TResultado r = TResultado::Continua;
  while (r == TResultado::Continua) {
    const std::uint64_t antes = e.Passos();
    r = e.Continua(1);
    if (e.Passos() > antes + 1) maior = std::max<std::uint64_t>(maior, x.TamanhoPalavra());
  }
  EXPECT_GT(e.PassosMacro(), 0u);
  EXPECT_LE(maior, 5000u);
  EXPECT_EQ(r, a.resultado);
  EXPECT_EQ(e.Passos(), a.passos);
  EXPECT_EQ(x.Conteudo(), a.x);
}

// The memory bound ends a run with macro steps exactly where single steps end
// it: the same result, step count and X, for programs that grow X by one, by
// two or not at all per symbol read, over words of runs, under bounds from
// "not even the first buffer" to far more than the run needs, with and
// without a step bound.
TEST(Macro, TheMemoryBoundEndsTheRunWhereSingleStepsEndIt) {
  using TMonta = std::function<void(Construtor&)>;
  const struct {
    const char* nome;
    TMonta monta;
    bool cresce;  // X grows without end: no state comes back, no loop to prove
  } programas[] = {
      {"aa por a", teste::Crescimento, true},
      {"aaa por a", Ciclo("a", {"a", "a", "a"}), true},
      {"ab por a, b por b", Ciclo("a", {"a", "b"}), true},
      {"rotação", [](Construtor& c) { teste::Rotacao(c, "ab"); }, false},
      {"a vira b", teste::LeAnexa, false},
  };
  const std::string palavras[] = {
      "",
      "a",
      std::string(100, 'a'),
      std::string(300, 'a') + "b" + std::string(70, 'a'),
      [] {
        std::string s;
        for (int i = 0; i < 5; ++i) s += std::string(100, 'a') + "b";
        return s;
      }(),
  };
  const std::uint64_t memorias[] = {47, 48, 100, 1000, 4096, 65536, 1 << 20};
  int comMacro = 0, memoria = 0;
  for (const auto& prog : programas) {
    Construtor c;
    prog.monta(c);
    for (const std::string& palavra : palavras) {
      for (const std::uint64_t m : memorias) {
        for (const bool laco : {false, true}) {
          if (laco && !prog.cresce) continue;  // macro steps may prove a loop later
          for (const std::uint64_t passos : {std::uint64_t{100'000}, std::uint64_t{0}}) {
            if (passos == 0 && !prog.cresce) continue;  // would run forever
            const TOpcoesExecucao o{.LimitePassos = passos, .DetectaLaco = laco, .LimiteMemoria = m};
            TOpcoesExecucao simples = o;
            simples.Macro = false;
            const TFim a = Roda(c.p, palavra, simples);
            const TFim b = Roda(c.p, palavra, o);
            const std::string caso = std::string(prog.nome) + ", |palavra| " +
                                     std::to_string(palavra.size()) + ", memória " + std::to_string(m) +
                                     (laco ? ", laço" : "") + ", passos " + std::to_string(passos);
            EXPECT_EQ(Codigo(b.resultado), Codigo(a.resultado)) << caso;
            EXPECT_EQ(b.passos, a.passos) << caso;
            EXPECT_TRUE(b.x == a.x) << caso << ": |X| " << b.x.size() << " / " << a.x.size();
            comMacro += b.macro > 0;
            memoria += a.resultado == TResultado::Memoria;
          }
        }
      }
    }
  }
  // The table takes macro steps, and most growing runs meet the bound.
  EXPECT_GT(comMacro, 50);
  EXPECT_GT(memoria, 50);
}

// A run of a^100 doubling under 64K ends as single steps do, with X of the
// length the bound allows, not 50 times more.
TEST(Macro, AGrowingRunStopsAtTheMemoryBound) {
  Construtor c;
  teste::Crescimento(c);
  const std::string palavra(100, 'a');
  const TFim a = Roda(c.p, palavra, {.LimitePassos = 0, .LimiteMemoria = 65536, .Macro = false});
  const TFim b = Roda(c.p, palavra, {.LimitePassos = 0, .LimiteMemoria = 65536});
  EXPECT_EQ(a.resultado, TResultado::Memoria);
  EXPECT_EQ(b.resultado, TResultado::Memoria);
  EXPECT_EQ(b.passos, a.passos);
  // Growing from 16384 would count 3 x 32768 > 65536 bytes (from 8192,
  // 3 x 16384 fit): X stops at 16384 symbols.
  EXPECT_EQ(b.x.size(), 16384u);
  EXPECT_EQ(b.x, a.x);
  EXPECT_GT(b.macro, 0u);
  EXPECT_LT(b.macro, 50u);
}

// The GUI's slices: each may pass its bound by one macro step, never the
// step bound, and X can be read between them.
TEST(Macro, SlicesPassTheirBoundByOneMacroStepAtMost) {
  Construtor c;
  Ciclo("a", {"a"})(c);
  TProgramaCompilado compilado(c.p);
  TVariavelX x(std::string(10000, 'a') + "#");
  TExecucao e(compilado, x, nullptr, {.LimitePassos = 15001});
  ASSERT_EQ(e.Inicia(), TResultado::Continua);
  EXPECT_EQ(e.Continua(10), TResultado::Continua);
  // One macro step of as many turns (2 labels each) as fit under the bound.
  EXPECT_EQ(e.Passos(), 2u * 7500);
  EXPECT_EQ(e.PassosMacro(), 1u);
  EXPECT_EQ(x.TamanhoPalavra(), 10001u);
  EXPECT_EQ(x.Celula(0), "a");
  EXPECT_EQ(x.Celula(10000 - 7500), "#");
  EXPECT_EQ(e.Continua(10), TResultado::Limite);  // one read more
  EXPECT_EQ(e.Passos(), 15001u);
  EXPECT_EQ(x.TamanhoPalavra(), 10000u);
}

// Stepping after a run with macro steps: X holds runs, and each step goes on
// from it as it would from the same word held byte by byte.
TEST(Macro, SteppingGoesOnFromAnXHeldAsRuns) {
  Construtor c;
  Ciclo("a", {"b"})(c);
  c.Le(c.p.ListaRotulos[1], "b", c.p.ListaRotulos[1]);  // the read label also consumes b
  TProgramaCompilado compilado(c.p);
  const std::string palavra = std::string(3000, 'a') + "#";
  TVariavelX x(palavra), y;
  TExecucao e(compilado, x, nullptr, {.LimitePassos = 4000});
  EXPECT_EQ(e.Executa(), TResultado::Limite);
  EXPECT_FALSE(x.Plana());
  TExecucao simples(compilado, y, nullptr, {.LimitePassos = 4000, .Macro = false});
  y.DefinePalavra(palavra);
  EXPECT_EQ(simples.Executa(), TResultado::Limite);
  ASSERT_EQ(x.Conteudo(), y.Conteudo());
  e.Prepara();
  simples.Prepara();
  for (int i = 0; i < 3000; ++i) {
    const TResultado a = e.Passo().Resultado, b = simples.Passo().Resultado;
    ASSERT_EQ(a, b) << i;
    ASSERT_EQ(x.TamanhoPalavra(), y.TamanhoPalavra()) << i;
    ASSERT_EQ(x.Celula(0), y.Celula(0)) << i;
    if (a != TResultado::Continua) break;
  }
  EXPECT_EQ(x.Conteudo(), y.Conteudo());
}

// Programs with many symbols get compact read tables: lists where a label
// has few transitions, tables over the symbols read where it has many.
TEST(Macro, LargeProgramsWithManySymbolsRunAsThePlainInterpreter) {
  std::mt19937 gen(5);
  Construtor c;
  std::vector<TRotulo*> leituras;
  TRotulo* s = c.Partida();
  for (int i = 0; i < 2000; ++i) leituras.push_back(c.Ler());
  std::vector<TRotulo*> atribuicoes;
  for (int i = 0; i < 200; ++i) {
    atribuicoes.push_back(c.Atribui(std::string(1, static_cast<char>('0' + gen() % 60))));
    c.Simples(atribuicoes.back(), leituras[gen() % leituras.size()]);
  }
  TRotulo* aceita = c.Aceita();
  c.Simples(s, leituras[0]);
  for (std::size_t i = 0; i < leituras.size(); ++i) {
    const int n = i % 50 == 0 ? 60 : 1 + static_cast<int>(gen() % 3);  // a few labels read every symbol
    for (int k = 0; k < n; ++k) {
      const char b = static_cast<char>('0' + (n == 60 ? k : static_cast<int>(gen() % 60)));
      TRotulo* d = gen() % 2 ? atribuicoes[gen() % atribuicoes.size()] : leituras[gen() % leituras.size()];
      c.Le(leituras[i], std::string(1, b), gen() % 40 == 0 ? aceita : d);
    }
    if (gen() % 10 == 0) c.Le(leituras[i], "", aceita);
  }
  {
    TProgramaCompilado compilado(c.p);
    int lista = 0, classes = 0;
    for (const auto& no : compilado.Nos()) {
      lista += no.tipo == TProgramaCompilado::tnLerLista;
      classes += no.tipo == TProgramaCompilado::tnLer;
    }
    EXPECT_GT(lista, 0);
    EXPECT_GT(classes, 0);
  }
  for (int w = 0; w < 300; ++w) {
    std::string palavra;
    for (std::size_t k = gen() % 30; k > 0; --k) palavra += static_cast<char>('0' + gen() % 60);
    for (bool macro : {false, true}) {
      const TFim a = Roda(c.p, palavra, {.LimitePassos = 5000, .DetectaLaco = false, .Macro = macro});
      const propriedades::TFimSimples r = Referencia(c.p, palavra, 5000);
      ASSERT_EQ(a.resultado, r.Resultado) << palavra;
      ASSERT_EQ(a.passos, r.Passos) << palavra;
      ASSERT_EQ(a.x, r.X) << palavra;
    }
  }
}

// Labels reached by transitions but missing from the list (as during an
// edit) and a start label listed twice still get one node each.
TEST(Macro, LabelsOutsideTheListRunAsThePlainInterpreter) {
  Construtor c;
  TRotulo* l = c.PartidaLer();
  TRotulo* fora = c.p.CriaRotulo(trAtribuicao, 300, 300, "b");  // not in ListaRotulos
  TRotulo* ler2 = c.p.CriaRotulo(trLer, 300, 400);
  c.Le(l, "a", fora);
  c.Simples(fora, ler2);
  c.Le(ler2, "a", l);
  c.Le(ler2, "b", fora);
  c.Le(l, "b", c.Aceita());
  c.p.AdicionaRotulo(c.p.RotuloPartida);
  for (const std::string& w : std::vector<std::string>{"a", "aa", "aab", std::string(500, 'a') + "b", "ab"}) {
    for (bool macro : {false, true}) {
      const TFim a = Roda(c.p, w, {.LimitePassos = 10000, .DetectaLaco = false, .Macro = macro});
      const propriedades::TFimSimples r = Referencia(c.p, w, 10000);
      EXPECT_EQ(a.resultado, r.Resultado) << w;
      EXPECT_EQ(a.passos, r.Passos) << w;
      EXPECT_EQ(a.x, r.X) << w;
    }
  }
}

// Every landed program fixture, over every word of up to 5 symbols of its
// alphabet and some long runs: both ways and the plain interpreter agree.
TEST(Macro, FixturesAgree) {
  int programas = 0;
  for (const auto& e : std::filesystem::directory_iterator(VREN_TEST_DATA "/vrn")) {
    if (e.path().extension() != ".vrn") continue;
    TLeitura l = LeArquivoFluxograma(e.path().string());
    if (!l.Ok()) continue;
    const TPrograma& p = *l.Programa;
    std::string alfabeto;
    for (const std::string& a : p.Alfabeto) alfabeto += a.substr(0, 1);
    std::vector<std::string> palavras{""};
    for (std::size_t i = 0; i < palavras.size() && palavras[i].size() < 5; ++i) {
      for (char c : alfabeto) palavras.push_back(palavras[i] + c);
    }
    for (char c : alfabeto) {
      palavras.push_back(std::string(300, c));
      palavras.push_back(std::string(200, c) + std::string(100, alfabeto[0]) + std::string(200, c));
    }
    for (const std::string& w : palavras) {
      const propriedades::TFimSimples r = Referencia(p, w, 100000);
      for (bool macro : {false, true}) {
        const TFim a = Roda(p, w, {.LimitePassos = 100000, .DetectaLaco = false, .Macro = macro});
        ASSERT_EQ(a.resultado, r.Resultado) << e.path() << " " << w;
        ASSERT_EQ(a.passos, r.Passos) << e.path() << " " << w;
        ASSERT_EQ(a.x, r.X) << e.path() << " " << w;
      }
    }
    ++programas;
  }
  EXPECT_GE(programas, 5);
}

// --- The a^n b^n fixture ----------------------------------------------------

TPrograma Anbn() {
  TLeitura l = LeArquivoFluxograma(VREN_TEST_DATA "/vrn/anbn.vrn");
  EXPECT_TRUE(l.Ok()) << l.Erro;
  return std::move(*l.Programa);
}

TEST(Anbn, SmallWordsEndAlikeEveryWay) {
  const TPrograma p = Anbn();
  std::vector<std::string> palavras;
  for (int n = 0; n <= 70; n += 7) palavras.push_back(std::string(n, 'a') + std::string(n, 'b'));
  for (std::string w : {"a", "b", "ba", "aab", "abb", "abab", "aabba"}) palavras.push_back(w);
  palavras.push_back(std::string(70, 'a') + std::string(69, 'b'));
  palavras.push_back(std::string(69, 'a') + std::string(70, 'b'));
  for (const std::string& w : palavras) {
    const TFim a = Roda(p, w, {.Macro = false});
    const TFim b = Roda(p, w, {.Macro = true});
    const propriedades::TFimSimples r = Referencia(p, w, 0);
    EXPECT_EQ(a.resultado, r.Resultado) << w;
    EXPECT_EQ(a.passos, r.Passos) << w;
    EXPECT_EQ(a.x, r.X) << w;
    EXPECT_EQ(b.resultado, a.resultado) << w;
    EXPECT_EQ(b.passos, a.passos) << w;
    EXPECT_EQ(b.x, a.x) << w;
  }
}

// 4n^2 + 5n + 3 labels (the single-step count above), in macro steps.
TEST(Anbn, ALongWordTakesTheExactCount) {
  const TPrograma p = Anbn();
  for (std::uint64_t n : {10u, 300u, 100000u}) {
    const std::string w = std::string(n, 'a') + std::string(n, 'b');
    const TFim b = Roda(p, w, {.Macro = true});
    EXPECT_EQ(b.resultado, TResultado::Aceita) << n;
    EXPECT_EQ(b.passos, 4 * n * n + 5 * n + 3) << n;
    EXPECT_EQ(b.x, std::string(n, 'x')) << n;
    if (n <= 300) {
      EXPECT_EQ(Roda(p, w, {.Macro = false}).passos, b.passos) << n;
    }
  }
}

}  // namespace
}  // namespace vren
