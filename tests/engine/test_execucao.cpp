// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/execucao.h"
#include "engine/lote.h"
#include "tests/support/construtor.h"

namespace vren {
namespace {

using teste::Construtor;
using Linhas = std::vector<std::string>;

using teste::LeAceitaVazioRejeita;

// start -> assignment of `simbolo` -> accept.
std::function<void(Construtor&)> AtribuiEAceita(std::string simbolo) {
  // The symbol is captured by value because the table below keeps the returned function long after
  // this call's parameter is gone.
  return [simbolo](Construtor& c) {
    auto* at = c.Atribui(simbolo);
    c.Simples(c.Partida(), at);
    c.Simples(at, c.Aceita());
  };
}

// start -> read; read `simbolo` -> accept.
std::function<void(Construtor&)> LeEAceita(std::string simbolo) {
  return [simbolo](Construtor& c) {
    auto* l = c.PartidaLer();
    c.Le(l, simbolo, c.Aceita());
  };
}

// One row of the table: a function that builds a program, the word given to it, and the ending and
// trace it must produce. Both parameterized tests below read the same rows.
struct Caso {
  const char* nome;
  std::function<void(Construtor&)> monta;
  std::string palavra;
  TResultado resultado;
  // A run of n labels gives n + 1 lines, so the number of steps is checked from the size of this
  // list. An empty list means that trace, step count and final X are not compared.
  Linhas traco;  // X before the run, then after each executed label
  // Used by the run alone; the stepping test builds its execution with the default options.
  TOpcoesExecucao opcoes = {};
  // Stepping ends the same way (a step reports no undefinedness for a read
  // label that has no transition at all: it simply stays there).
  bool passoIgual = true;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name for the
// parameter instead of its raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Rows that differ from a neighbour in one detail pin one rule each. The start label writes no
// line when the run begins with it: in AcceptsOnA, "a" is X before the run, the first "" follows
// the read that removed it, and the second "" follows the halt, so two steps give three lines. An
// undefined read is executed and traced too, but leaves X as it was.
const Caso kCasos[] = {
    {"AcceptsOnA", LeAceitaVazioRejeita, "a", TResultado::Aceita, {"a", "", ""}},
    {"EmptyWordTakesTheEmptyWordSymbol", LeAceitaVazioRejeita, "", TResultado::Rejeita, {"", "", ""}},
    {"NoMatchIsUndefined", LeAceitaVazioRejeita, "b", TResultado::Indefinicao, {"b", "b"}},
    {"StartLeavesByItsLastTransition",
     [](Construtor& c) {
       // The order of the Simples calls is what is tested, since it is the order in the program's
       // transition list. The accepting transition is added last and wins.
       auto* s = c.Partida();
       auto* a = c.Aceita();
       auto* r = c.Rejeita();
       c.Simples(s, r);
       c.Simples(s, a);
     },
     "",
     TResultado::Aceita,
     {"", ""}},
    {"OtherLabelsLeaveByTheirFirstTransition",
     [](Construtor& c) {
       // The same order of halts as the start label had in the previous row, rejecting first, but
       // here they hang from an assignment and the first one is taken, so the word is rejected.
       auto* s = c.Partida();
       auto* at = c.Atribui("a");
       auto* a = c.Aceita();
       auto* r = c.Rejeita();
       c.Simples(s, at);
       c.Simples(at, r);
       c.Simples(at, a);
     },
     "",
     TResultado::Rejeita,
     {"", "a", "a"}},
    {"StartReachedAgainExecutesNothingAndLeavesByItsFirst",
     [](Construtor& c) {
       // The walk is assignment, start, halt. The assignment makes X "a", the start label adds a
       // line with X unchanged, and the halt adds another. Coming back to the start therefore
       // counts as a step, unlike beginning there.
       auto* s = c.Partida();
       auto* r = c.Rejeita();
       auto* at = c.Atribui("a");
       c.Simples(s, r);   // first: taken when the walk comes back
       c.Simples(s, at);  // last: taken at the beginning
       c.Simples(at, s);
     },
     "",
     TResultado::Rejeita,
     {"", "a", "a", "a"}},
    {"EarlierOfTwoReadsOnTheSameSymbolWins",
     [](Construtor& c) {
       auto* l = c.PartidaLer();
       c.Le(l, "a", c.Rejeita());
       c.Le(l, "a", c.Aceita());
     },
     "a",
     TResultado::Rejeita,
     {"a", "", ""}},
    {"OnlyTheCaptionAceitaAccepts",
     [](Construtor& c) { c.Simples(c.Partida(), c.Parada("aceita")); },
     "",
     TResultado::Rejeita,
     {"", ""}},
    {"EmptyHaltCaptionRejects",
     [](Construtor& c) { c.Simples(c.Partida(), c.Parada("")); },
     "x",
     TResultado::Rejeita,
     {"x", "x"}},
    {"AssignmentAppendsTheAuxiliarySymbol",
     AtribuiEAceita("#"),
     "ab",
     TResultado::Aceita,
     {"ab", "ab#", "ab#"}},
    {"AssignmentAppendsOnlyTheNinthCharacter", AtribuiEAceita("xy"), "", TResultado::Aceita, {"", "x", "x"}},
    {"AssignmentWithoutANinthCharacterAppendsNothing",
     AtribuiEAceita(""),
     "q",
     TResultado::Aceita,
     {"q", "q", "q"}},
    {"ReadRemovesTheLeftmostSymbol",
     [](Construtor& c) {
       // X goes from "abc" to "bc" to "c". The halt does not need an empty X, so the unread c
       // stays there at acceptance.
       auto* s = c.Partida();
       auto* l = c.Ler();
       auto* l2 = c.Ler();
       c.Simples(s, l);
       c.Le(l, "a", l2);
       c.Le(l2, "b", c.Aceita());
     },
     "abc",
     TResultado::Aceita,
     {"abc", "bc", "c", "c"}},
    {"BothTestsAreMadeOnEachTransitionInOrder",
     [](Construtor& c) {  // on an empty X the empty-word transition listed first wins
       // Both transitions fit an empty X: one by the program's empty-word symbol, the other by
       // having an empty symbol. Checking one kind on all transitions before the other could pick
       // the second and reject.
       auto* l = c.PartidaLer();
       c.Le(l, "e", c.Aceita());
       c.Le(l, "", c.Rejeita());
     },
     "",
     TResultado::Aceita,
     {"", "", ""}},
    {"AnEmptySymbolMatchesOnlyAnEmptyX", LeEAceita(""), "a", TResultado::Indefinicao, {"a", "a"}},
    {"AnEmptySymbolTakesAnEmptyX", LeEAceita(""), "", TResultado::Aceita, {"", "", ""}},
    {"TheEmptyWordSymbolIsTheProgramsOwn",
     [](Construtor& c) {
       LeAceitaVazioRejeita(c);
       // The read label still has its transition on "e", but "e" no longer stands for the empty
       // word, so an empty X finds no match. The symbol must be changed before the program is
       // compiled.
       c.p.SimboloVazio = std::string(1, 'v');  // (a literal here trips a false -Wrestrict in g++ 12)
     },
     "",
     TResultado::Indefinicao,
     {"", ""}},
    {"TheEmptyWordSymbolIsAnOrdinarySymbolOnANonEmptyX",
     LeEAceita("e"),
     "e",
     TResultado::Aceita,
     {"e", "", ""}},
    {"SymbolsAreCaseSensitiveAndWhole",
     [](Construtor& c) {
       // On "ab", "A" fails by case and "ab" is not matched against two symbols at once. The third
       // transition takes the a alone and leaves "b".
       auto* l = c.PartidaLer();
       c.Le(l, "A", c.Rejeita());
       c.Le(l, "ab", c.Rejeita());
       c.Le(l, "a", c.Aceita());
     },
     "ab",
     TResultado::Aceita,
     {"ab", "b", "b"}},
    {"ReadLabelWithoutAnyTransitionHasNoWayOut",
     [](Construtor& c) {
       auto* s = c.Partida();
       c.Simples(s, c.Ler());
       c.Aceita();
     },
     "a",
     TResultado::SemSaida,
     {"a", "a"}},
    {"AssignmentWithoutExitEndsTheRun",
     [](Construtor& c) { c.Simples(c.Partida(), c.Atribui("z")); },
     "",
     TResultado::SemSaida,
     {"", "z"}},
    {"StartWithoutExitRunsNothing",
     [](Construtor& c) { c.Simples(c.Aceita(), c.Partida()); },
     "ab",
     TResultado::SemPartida,
     {"ab"}},
    {"NoStartLabelRunsNothing", [](Construtor& c) { c.Aceita(); }, "", TResultado::SemPartida, {""}},
    {"StepBoundEndsTheRun",
     [](Construtor& c) {
       // The assignment leads back to itself, so X is longer at each step and no state repeats. A
       // bound of 3 stops it at "aaa".
       auto* at = c.Atribui("a");
       c.Simples(c.Partida(), at);
       c.Simples(at, at);
     },
     "",
     TResultado::Limite,
     {"", "a", "aa", "aaa"},
     {.LimitePassos = 3}},
    {"AHaltOnTheLastAllowedStepStillCounts",
     LeAceitaVazioRejeita,
     "a",
     TResultado::Aceita,
     {"a", "", ""},
     {.LimitePassos = 2}},
    {"RotationIsAProvenLoop", [](Construtor& c) { teste::Rotacao(c, "ab"); }, "ab", TResultado::Laco, {}},
    {"WithoutLoopDetectionTheBoundEndsARotation",
     [](Construtor& c) { teste::Rotacao(c, "ab"); },
     "ab",
     TResultado::Limite,
     {"ab", "b", "ba", "a", "ab"},
     {.LimitePassos = 4, .DetectaLaco = false}},
    // The only way out of the read label goes back to the start label, which
    // must not pass for "no transition at all": a symbol it does not read is
    // undefined.
    {"AReadWhoseOnlyExitIsTheStartIsUndefinedOnAnotherSymbol",
     [](Construtor& c) {
       // The steps are: read a and leave "b", pass through the start label, then meet b at the
       // read label with no match. The last two leave X as it is, hence "b" three times.
       auto* s = c.Partida();
       auto* l = c.Ler();
       c.Simples(s, l);
       c.Le(l, "a", s);
       c.Aceita();
     },
     "ab",
     TResultado::Indefinicao,
     {"ab", "b", "b", "b"}},
};

// The fixture carries nothing but the parameter. The plain TEST cases named Execucao further down
// do not use it; the parameterized ones are registered as Regras/Execucao.
class Execucao : public ::testing::TestWithParam<Caso> {};

TEST_P(Execucao, RunGivesResultAndTrace) {
  const Caso& caso = GetParam();
  Construtor c;
  caso.monta(c);
  TProgramaCompilado compilado(c.p);
  TVariavelX x(caso.palavra);
  TTraco traco;
  // The run itself writes the first line of the trace, so none is added here beforehand.
  TExecucao e(compilado, x, &traco, caso.opcoes);
  EXPECT_EQ(e.Executa(), caso.resultado);
  if (!caso.traco.empty()) {
    EXPECT_EQ(traco.Linhas(), caso.traco);
    EXPECT_EQ(e.Passos(), caso.traco.size() - 1);
    EXPECT_EQ(x.Conteudo(), caso.traco.back());
  }
}

// Stepping to the end gives what the run gives, for the cases that halt.
TEST_P(Execucao, StepsReachTheSameEnd) {
  const Caso& caso = GetParam();
  // Rows that end by the bound, a loop, a missing exit or a missing start are left out: they
  // return here and count as passed.
  if (!caso.passoIgual || (caso.resultado != TResultado::Aceita && caso.resultado != TResultado::Rejeita &&
                           caso.resultado != TResultado::Indefinicao))
    return;
  Construtor c;
  caso.monta(c);
  TProgramaCompilado compilado(c.p);
  TVariavelX x(caso.palavra);
  TTraco traco;
  // Neither Prepara nor Passo records X as it stood before the first step, so the test adds that
  // line to match the trace of a run.
  traco.AdicionaPalavra(x.Conteudo());
  TExecucao e(compilado, x, &traco);
  e.Prepara();
  TResultado r = TResultado::Continua;
  // The cap of 100 keeps a program that does not end from hanging the test; r would then still be
  // Continua and the comparison below would fail.
  for (int i = 0; i < 100 && r == TResultado::Continua; ++i) r = e.Passo().Resultado;
  EXPECT_EQ(r, caso.resultado);
  EXPECT_EQ(traco.Linhas(), caso.traco);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Regras, Execucao, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Every byte, NUL included, read and appended: single steps leave X and the
// trace exactly as the run of the word does, with and without macro steps.
TEST(Passo, EveryByteValueStepsAsTheRunGoes) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  Construtor c;
  teste::Rotacao(c, todos);
  TProgramaCompilado compilado(c.p);
  const std::string palavra = todos + todos.substr(0, 7);  // a NUL at both ends of a rotation
  // 773 steps, an odd number, over a word of 263 symbols: 387 reads and 386 appends. The reads go
  // past the original word into symbols appended on the way, and the bound falls between a read
  // and its append. Loop detection is off so that the bound is what ends the run.
  const TOpcoesExecucao opcoes{.LimitePassos = 3 * 256 + 5, .DetectaLaco = false};

  TVariavelX xRun(palavra);
  TTraco tracoRun;
  TExecucao run(compilado, xRun, &tracoRun, opcoes);
  EXPECT_EQ(run.Executa(), TResultado::Limite);

  TVariavelX xPasso(palavra);
  TTraco tracoPasso;
  tracoPasso.AdicionaX(xPasso);
  TExecucao passo(compilado, xPasso, &tracoPasso, opcoes);
  passo.Prepara();
  for (std::uint64_t i = 0; i < opcoes.LimitePassos; ++i) {
    // The bound ends Executa but not Passo: even the 773rd step still returns Continua, while the
    // run above returned Limite.
    ASSERT_EQ(passo.Passo().Resultado, TResultado::Continua) << "step " << i;
    // Even steps are reads and leave 262 symbols; the append that follows brings X back to 263.
    if (i % 2 == 0) {
      EXPECT_EQ(xPasso.TamanhoPalavra(), palavra.size() - 1) << "step " << i;
    }
  }
  EXPECT_EQ(tracoPasso.Linhas(), tracoRun.Linhas());
  EXPECT_EQ(xPasso.Conteudo(), xRun.Conteudo());

  // Without a trace, both settings must stop at exactly 773 labels, so a macro step may not run
  // past a bound that falls inside it.
  for (bool macro : {false, true}) {
    TVariavelX x(palavra);
    TOpcoesExecucao o = opcoes;
    o.Macro = macro;
    TExecucao e(compilado, x, nullptr, o);
    EXPECT_EQ(e.Executa(), TResultado::Limite);
    EXPECT_EQ(e.Passos(), opcoes.LimitePassos);
    EXPECT_EQ(x.Conteudo(), xRun.Conteudo());
  }
}

// Executa goes back to the start label but leaves X alone. The first run turns "b" into "ba"; the
// second starts from "ba" and ends with "baa".
TEST(Execucao, ASecondRunStartsFromWhatTheFirstLeft) {
  Construtor c;
  auto* s = c.Partida();
  auto* at = c.Atribui("a");
  c.Simples(s, at);
  c.Simples(at, c.Aceita());
  TProgramaCompilado compilado(c.p);
  TVariavelX x("b");
  TTraco traco;
  TExecucao e(compilado, x, &traco);
  EXPECT_EQ(e.Executa(), TResultado::Aceita);
  EXPECT_EQ(e.Executa(), TResultado::Aceita);
  EXPECT_EQ(traco.Linhas(), (Linhas{"ba", "baa", "baa"}));  // cleared at the start of each run
}

TEST(Execucao, ARepeatedLabelAndLengthIsNotALoopWhenXDiffers) {
  // Turns every a into b, then every b into c, then accepts on c: the read
  // label meets the same length of X again and again, never the same X.
  Construtor c;
  auto* s = c.Partida();
  auto* l = c.Ler();
  auto* ab = c.Atribui("b");
  auto* bc = c.Atribui("c");
  c.Simples(s, l);
  c.Le(l, "a", ab);
  c.Simples(ab, l);
  c.Le(l, "b", bc);
  c.Simples(bc, l);
  c.Le(l, "c", c.Aceita());
  TProgramaCompilado compilado(c.p);
  TVariavelX x(std::string(300, 'a'));
  TExecucao e(compilado, x);
  EXPECT_EQ(e.Executa(), TResultado::Aceita);
  // Each of the 300 a's costs a read and an append, and so does each of the 300 b's: 1200 steps.
  // Reading the first c and halting add 2, and that read leaves 299 c's.
  EXPECT_EQ(e.Passos(), 4u * 300 + 2);
  EXPECT_EQ(x.Conteudo(), std::string(299, 'c'));
}

TEST(Execucao, LoopDetectionEndsLongRotationsAndLeavesTheStateItSaw) {
  for (std::size_t n : {1u, 7u, 1000u, 70000u}) {
    Construtor c;
    teste::Rotacao(c, "abc");
    TProgramaCompilado compilado(c.p);
    std::string palavra;
    // The lengths used are all one more than a multiple of 3, so the word begins and ends with a
    // and only a full turn brings it back: 2n steps, or 14 for n = 7. The limit of 16n + 16 below
    // allows about eight turns before the loop is noticed.
    for (std::size_t i = 0; i < n; ++i) palavra += "abc"[i % 3];
    TVariavelX x(palavra);
    TExecucao e(compilado, x);
    EXPECT_EQ(e.Executa(), TResultado::Laco) << n;
    EXPECT_GE(x.TamanhoPalavra() + 1, n);  // a rotation never changes |X| by more than one
    EXPECT_LE(x.TamanhoPalavra(), n);
    EXPECT_LT(e.Passos(), 16 * n + 16) << n;
  }
}

TEST(Execucao, AGrowingXIsNeverALoop) {
  Construtor c;
  teste::Crescimento(c);
  TProgramaCompilado compilado(c.p);
  TVariavelX x("a");
  TExecucao e(compilado, x, nullptr, {.LimitePassos = 300000});
  EXPECT_EQ(e.Executa(), TResultado::Limite);
  EXPECT_EQ(e.Passos(), 300000u);
  // X gains 100000 symbols in 300000 steps, a net one for every three.
  EXPECT_EQ(x.TamanhoPalavra(), 1u + 100000u);
}

TEST(Execucao, SlicesOfARunEndAsOneRun) {
  Construtor c;
  teste::Rotacao(c, "ab");
  TProgramaCompilado compilado(c.p);
  TVariavelX x1("abba"), x2("abba");
  // With detection on, the rotation of "abba" would be reported as a loop, since X is back after 8
  // steps. Each execution has its own X because running changes it.
  TExecucao inteira(compilado, x1, nullptr, {.LimitePassos = 1001, .DetectaLaco = false});
  TExecucao fatias(compilado, x2, nullptr, {.LimitePassos = 1001, .DetectaLaco = false});
  EXPECT_EQ(inteira.Executa(), TResultado::Limite);
  // Inicia is called once, before the first slice; the step count then adds up over the calls to
  // Continua.
  ASSERT_EQ(fatias.Inicia(), TResultado::Continua);
  // Counts the slices that returned Continua. There are 143 slices, and the one that meets the
  // bound ends the loop uncounted, so n is 142.
  int n = 0;
  while (fatias.Continua(7) == TResultado::Continua) ++n;
  EXPECT_EQ(n, 1001 / 7 - 1);                         // 1001 = 7 x 143: the last slice meets the bound
  EXPECT_EQ(fatias.Continua(7), TResultado::Limite);  // a finished run stays finished
  EXPECT_EQ(x1.Conteudo(), x2.Conteudo());
  EXPECT_EQ(fatias.Passos(), 1001u);
}

// --- Step mode ------------------------------------------------------------

TEST(Passo, MovesAlongAndRemembersThePreviousLabel) {
  Construtor c;
  auto* s = c.Partida();
  auto* l = c.Ler();
  auto* a = c.Aceita();
  c.Simples(s, l);
  c.Le(l, "a", a);
  TProgramaCompilado compilado(c.p);
  TVariavelX x("a");
  TTraco traco;
  TExecucao e(compilado, x, &traco);
  e.Prepara();
  // Prepara has already left the start label: the current label is the one the start leads to, and
  // nothing counts as previous yet. The execution hands back the program's own label pointers, so
  // the Construtor must outlive it.
  EXPECT_EQ(e.RotuloAtual(), l);
  EXPECT_EQ(e.RotuloAnterior(), nullptr);

  auto p1 = e.Passo();
  EXPECT_EQ(p1.Executado, l);
  EXPECT_EQ(p1.Resultado, TResultado::Continua);
  EXPECT_EQ(e.RotuloAtual(), a);
  EXPECT_EQ(e.RotuloAnterior(), l);

  // A halt stays current: the next step executes it again.
  for (int i = 0; i < 2; ++i) {
    auto p = e.Passo();
    EXPECT_EQ(p.Executado, a);
    EXPECT_EQ(p.Resultado, TResultado::Aceita);
    EXPECT_EQ(e.RotuloAtual(), a);
    EXPECT_EQ(e.RotuloAnterior(), l);
  }
  // One line for the read and one for each halt step. X before the first step is missing because
  // this test did not add it.
  EXPECT_EQ(traco.Linhas(), (Linhas{"", "", ""}));  // steps append, never clear
}

TEST(Passo, UndefinednessKeepsTheReadLabelForTheNextStep) {
  Construtor c;
  LeAceitaVazioRejeita(c);
  TProgramaCompilado compilado(c.p);
  TVariavelX x("b");
  TExecucao e(compilado, x);
  e.Prepara();
  const TRotulo* ler = e.RotuloAtual();
  for (int i = 0; i < 2; ++i) {
    auto p = e.Passo();
    EXPECT_EQ(p.Resultado, TResultado::Indefinicao);
    EXPECT_EQ(p.Executado, ler);
    EXPECT_EQ(e.RotuloAtual(), ler);
    // An undefined read becomes its own previous label, although the walk has not moved. A halt,
    // by contrast, leaves the previous label as it was.
    EXPECT_EQ(e.RotuloAnterior(), ler);
  }
  // The execution works on the caller's x, so the new word is seen without another Prepara.
  x.DefinePalavra("a");  // new word: the same read label now goes on
  EXPECT_EQ(e.Passo().Resultado, TResultado::Continua);
  EXPECT_EQ(e.Passo().Resultado, TResultado::Aceita);
}

TEST(Passo, ALabelWithoutExitChangesNothing) {
  Construtor c;
  auto* s = c.Partida();
  auto* at = c.Atribui("z");
  c.Simples(s, at);
  TProgramaCompilado compilado(c.p);
  TVariavelX x;
  TExecucao e(compilado, x);
  e.Prepara();
  // The assignment runs before the missing exit is found, so repeating the step appends again:
  // "z", then "zz". Current and previous labels do not change.
  for (int i = 1; i <= 2; ++i) {
    auto p = e.Passo();
    EXPECT_EQ(p.Resultado, TResultado::SemSaida);
    EXPECT_EQ(e.RotuloAtual(), at);
    EXPECT_EQ(e.RotuloAnterior(), nullptr);
    EXPECT_EQ(x.TamanhoPalavra(), static_cast<std::size_t>(i));  // executed each time
  }
}

TEST(Passo, StartWithoutExitHasNothingToStep) {
  Construtor c;
  c.Partida();
  TProgramaCompilado compilado(c.p);
  TVariavelX x;
  TExecucao e(compilado, x);
  e.Prepara();
  // With no transition out of the start there is no label to stand on, and Passo must report that
  // rather than use the null label.
  EXPECT_EQ(e.RotuloAtual(), nullptr);
  EXPECT_EQ(e.Passo().Resultado, TResultado::SemPartida);
}

TEST(Passo, StepsAfterARunContinueItsTrace) {
  Construtor c;
  auto* s = c.Partida();
  auto* at = c.Atribui("a");
  c.Simples(s, at);
  c.Simples(at, c.Aceita());
  TProgramaCompilado compilado(c.p);
  TVariavelX x;
  TTraco traco;
  TExecucao e(compilado, x, &traco);
  EXPECT_EQ(e.Executa(), TResultado::Aceita);
  // Prepara returns to the first label but keeps both X and the trace. X is still "a" from the
  // run, so the single step adds "aa" as a fourth line.
  e.Prepara();
  e.Passo();
  EXPECT_EQ(traco.Linhas(), (Linhas{"", "a", "a", "aa"}));
}

TEST(Mensagens, TextsAndCodes) {
  EXPECT_EQ(Mensagem(TResultado::Aceita), "Palavra Aceita");
  EXPECT_EQ(Mensagem(TResultado::Rejeita), "Palavra Rejeitada");
  EXPECT_EQ(Mensagem(TResultado::Indefinicao), "Palavra Rejeitada por Indefinição");
  const std::pair<TResultado, const char*> codigos[] = {
      {TResultado::Aceita, "ACEITA"},
      {TResultado::Rejeita, "REJEITADA"},
      {TResultado::Indefinicao, "INDEFINICAO"},
      {TResultado::Limite, "LIMITE"},
      {TResultado::Laco, "LACO"},
      {TResultado::SemSaida, "SEM_SAIDA"},
      {TResultado::SemPartida, "SEM_SAIDA"},
  };
  // SemSaida and SemPartida share the code SEM_SAIDA, so a code does not always lead back to a
  // single ending.
  for (auto [r, codigo] : codigos) {
    EXPECT_EQ(Codigo(r), codigo);
    EXPECT_FALSE(Mensagem(r).empty());
  }
}

// The codes a grading file may name are the endings' own, each once: every
// ending but Continua has one of them, and every one of them names an ending.
TEST(Mensagens, GradingCodesAreTheEndings) {
  std::set<std::string_view> dosFins;
  for (const TResultado r :
       {TResultado::Aceita, TResultado::Rejeita, TResultado::Indefinicao, TResultado::SemSaida,
        TResultado::SemPartida, TResultado::Limite, TResultado::Laco, TResultado::Memoria}) {
    ASSERT_FALSE(Codigo(r).empty());
    dosFins.insert(Codigo(r));
  }
  // Continua means that execution goes on, so it has no code to be graded by.
  EXPECT_TRUE(Codigo(TResultado::Continua).empty());
  const std::set<std::string_view> doArquivo(std::begin(CodigosResultado), std::end(CodigosResultado));
  // A repeated entry in CodigosResultado would vanish in the set and make it smaller than the
  // array. The next check then compares both ways, catching a code missing from the list as well
  // as one that no ending gives.
  EXPECT_EQ(doArquivo.size(), std::size(CodigosResultado));
  EXPECT_EQ(doArquivo, dosFins);
}

}  // namespace
}  // namespace vren
