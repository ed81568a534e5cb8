// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/execucao.h"
#include "engine/traco.h"
#include "tests/support/construtor.h"

namespace vren {
namespace {

using teste::Construtor;
using Linhas = std::vector<std::string>;

// Checks that a TTraco keeps the first and last lines of a run's trace, counts what it drops
// between them and shortens lines that are too long. The early tests feed lines by hand. The later
// ones let TExecucao fill the trace while it runs a small program to a step limit, then compare it
// with Referencia, which records X after each single step, passed through Esperado. Run and
// reference each need their own TVariavelX, because running changes X.
TEST(Traco, KeepsTheFirstAndLastLinesAndCountsTheRest) {
  TTraco t;
  const std::size_t total = TTraco::MaxLinhasInicio + TTraco::MaxLinhasFim + 5;
  for (std::size_t i = 0; i < total; ++i) t.AdicionaPalavra(std::to_string(i));
  EXPECT_EQ(t.TotalLinhas(), total);
  EXPECT_EQ(t.Omitidas(), 5u);
  const Linhas l = t.Linhas();
  ASSERT_EQ(l.size(), TTraco::MaxLinhasInicio + 1 + TTraco::MaxLinhasFim);
  EXPECT_EQ(l[TTraco::MaxLinhasInicio - 1], std::to_string(TTraco::MaxLinhasInicio - 1));
  EXPECT_EQ(l[TTraco::MaxLinhasInicio], "[... 5 linhas omitidas ...]");
  // The first line of the closing window: total minus MaxLinhasFim is MaxLinhasInicio + 5, so
  // numbers MaxLinhasInicio to MaxLinhasInicio + 4 are the five left out.
  EXPECT_EQ(l[TTraco::MaxLinhasInicio + 1], std::to_string(TTraco::MaxLinhasInicio + 5));
  EXPECT_EQ(l.back(), std::to_string(total - 1));
  t.Limpa();
  EXPECT_TRUE(t.Vazio());
  EXPECT_TRUE(t.Linhas().empty());
}

// A trace that keeps lines longer than the windows' 1,000 symbols keeps a
// line of 1,500 whole, however it is written (a line, X, a run's first lines
// and its last ones rebuilt at its end); past its own limit it shortens.
TEST(Traco, ALineLimitAboveAThousandKeepsLongerLinesWhole) {
  const TTraco::TLimites limites{2000, TTraco::MaxBytesInicio, TTraco::MaxBytesFim};
  std::string linha;
  for (int i = 0; i < 1500; ++i) linha += static_cast<char>('a' + i % 3);
  TTraco t(limites);
  t.AdicionaPalavra(linha);
  t.AdicionaX(TVariavelX(linha));
  t.AdicionaGuardada(linha);
  EXPECT_EQ(t.Linhas(), (Linhas{linha, linha, linha}));
  EXPECT_EQ(TTraco::Curta(linha, limites), linha);
  EXPECT_EQ(t.LinhaDoX(TVariavelX(linha)), linha);
  const std::string longa(2500, 'z');
  t.AdicionaPalavra(longa);
  // The word is all z, so its first Ponta symbols also stand for its last ones.
  EXPECT_EQ(t.Linhas().back(), TTraco::Encurta(longa.substr(0, TTraco::Ponta), longa.substr(0, TTraco::Ponta), 2500));

  // A run that rotates X of 1,500 symbols past both ends of the trace.
  Construtor c;
  teste::Rotacao(c, "abc");
  TProgramaCompilado compilado(c.p);
  TVariavelX x(linha);
  TTraco traco(limites);
  // Twice what both windows hold, so lines must be dropped whichever bound, lines or bytes, is met
  // first.
  const std::uint64_t passos = 2 * (TTraco::MaxLinhasInicio + TTraco::MaxLinhasFim) + 1;
  // Rotating brings X back to earlier contents, so loop detection is off to let the run reach its
  // step limit.
  TExecucao e(compilado, x, &traco, {.LimitePassos = passos, .DetectaLaco = false});
  EXPECT_EQ(e.Executa(), TResultado::Limite);
  EXPECT_GT(traco.Omitidas(), 0u);
  // The byte budgets bound both ends (4 MiB of 1,500-symbol lines each).
  EXPECT_GT(traco.Inicio().size(), 2000u);
  EXPECT_GT(traco.Fim().size(), 2000u);
  // Both ends are copied into vectors of one type so that a single loop can check them.
  for (const auto& parte : {std::vector<std::string>(traco.Inicio()),
                            std::vector<std::string>(traco.Fim().begin(), traco.Fim().end())}) {
    for (const std::string& l : parte) {
      // A rotation takes a symbol off one end before writing it at the other, so X has 1,499
      // symbols in between.
      ASSERT_GE(l.size(), 1499u);
      // X holds only a, b and c, so a bracket could come only from the text that marks a shortened
      // line.
      ASSERT_EQ(l.find('['), std::string::npos);
    }
  }
  EXPECT_EQ(traco.Fim().back(), x.Conteudo());
}

TEST(Traco, ByteBudgetsBoundLongLines) {
  TTraco t;
  const std::string grande(TTraco::MaxSimbolosLinha, 'x');
  // How many lines of the greatest unshortened length fit in the opening byte budget; adding three
  // times as many overfills it and leaves lines to omit.
  const std::size_t porPonta = TTraco::MaxBytesInicio / grande.size();
  for (std::size_t i = 0; i < 3 * porPonta; ++i) t.AdicionaPalavra(grande);
  EXPECT_EQ(t.Inicio().size(), porPonta);
  EXPECT_EQ(t.Fim().size(), TTraco::MaxBytesFim / grande.size());
  EXPECT_EQ(t.Omitidas(), 3 * porPonta - t.Inicio().size() - t.Fim().size());
  EXPECT_EQ(t.Encurtadas(), 0u);
}

// A line longer than MaxSimbolosLinha keeps its ends and says what it left
// out; one of MaxSimbolosLinha symbols is kept whole.
TEST(Traco, LongLinesAreKeptShortened) {
  std::string longa;
  // The letters cycle so that the head and the tail of the word differ and cannot be swapped
  // unnoticed.
  for (std::size_t i = 0; i < 100'000; ++i) longa.push_back(static_cast<char>('a' + i % 26));
  TTraco t;
  t.AdicionaPalavra(std::string(TTraco::MaxSimbolosLinha, 'x'));
  t.AdicionaPalavra(longa);
  ASSERT_EQ(t.Inicio().size(), 2u);
  EXPECT_EQ(t.Inicio()[0], std::string(TTraco::MaxSimbolosLinha, 'x'));
  // Refers into t's own lines, so t must not be changed while curta is in use.
  const std::string& curta = t.Inicio()[1];
  // Positions count from 1: with 500 symbols kept at each end, 501 to 99500 are missing from
  // 100,000. The \xED is a single-byte í, not UTF-8.
  EXPECT_EQ(curta, longa.substr(0, TTraco::Ponta) +
                       "[... s\xEDmbolos 501 a 99500 omitidos; a linha tem 100000 s\xEDmbolos ...]" +
                       longa.substr(longa.size() - TTraco::Ponta));
  EXPECT_TRUE(TTraco::Encurtada(curta));
  EXPECT_FALSE(TTraco::Encurtada(t.Inicio()[0]));
  // The full length is recovered from the shortened line itself, not from the number of characters
  // kept.
  EXPECT_EQ(TTraco::Simbolos(curta), 100'000u);
  EXPECT_EQ(TTraco::Simbolos(t.Inicio()[0]), TTraco::MaxSimbolosLinha);
  EXPECT_EQ(t.Encurtadas(), 1u);
  // X itself gives the same line, reading only its ends.
  TTraco dex;
  dex.AdicionaX(TVariavelX(longa));
  EXPECT_EQ(dex.Inicio()[0], curta);
}

// The trace of a run is checked against X as seen after each single step.
Linhas Referencia(const TProgramaCompilado& compilado, const std::string& palavra, std::size_t passos) {
  TVariavelX x(palavra);
  TExecucao e(compilado, x);
  e.Prepara();
  Linhas l{x.Conteudo()};
  for (std::size_t i = 0; i < passos; ++i) {
    e.Passo();
    l.push_back(x.Conteudo());
  }
  return l;
}

// Puts every reference line through a trace with the default limits, so both sides of a comparison
// are cut and shortened by the same rules. It does not suit a trace built with other limits.
Linhas Esperado(const Linhas& completo) {
  TTraco t;
  for (const auto& linha : completo) t.AdicionaPalavra(linha);
  return t.Linhas();
}

TEST(Traco, ALongRunKeepsExactlyItsFirstAndLastLines) {
  Construtor c;
  teste::Rotacao(c, "abc");
  TProgramaCompilado compilado(c.p);
  const std::size_t passos = 3 * (TTraco::MaxLinhasInicio + TTraco::MaxLinhasFim) + 17;
  const Linhas completo = Referencia(compilado, "abcca", passos);

  TVariavelX x("abcca");
  TTraco traco;
  TExecucao e(compilado, x, &traco, {.LimitePassos = passos, .DetectaLaco = false});
  EXPECT_EQ(e.Executa(), TResultado::Limite);
  EXPECT_EQ(traco.TotalLinhas(), passos + 1);
  EXPECT_EQ(traco.Linhas(), Esperado(completo));
}

TEST(Traco, SyncingDuringARunGivesTheSameTrace) {
  Construtor c;
  teste::Rotacao(c, "ab");
  TProgramaCompilado compilado(c.p);
  // The second length ends just past the opening window, where lines start going to the closing
  // one.
  for (std::size_t passos : {std::size_t{50}, TTraco::MaxLinhasInicio + 3, 3 * TTraco::MaxLinhasFim}) {
    const Linhas completo = Referencia(compilado, "abb", passos);
    TVariavelX x("abb");
    TTraco traco;
    TExecucao e(compilado, x, &traco, {.LimitePassos = passos, .DetectaLaco = false});
    ASSERT_EQ(e.Inicia(), TResultado::Continua);
    std::size_t fatia = 1;
    // Ends when the step limit is met. No sync follows that last slice, so the trace must be
    // complete without one.
    while (e.Continua(fatia) == TResultado::Continua) {
      e.SincronizaTraco();
      // Slices of 1, 4, 13, 40 and so on make the syncs fall at uneven points of the run.
      fatia = fatia * 3 + 1;
    }
    EXPECT_EQ(traco.Linhas(), Esperado(completo)) << passos;
  }
}

// X grows past the line length, and a long word rotates: the last lines,
// rebuilt from the run's log at its end, are the shortened lines single
// steps give.
TEST(Traco, ALongXGivesShortenedLinesAtBothEnds) {
  {
    Construtor c;
    auto* s = c.Partida();
    auto* at = c.Atribui("a");
    c.Simples(s, at);
    // The label leads back to itself, so each step appends one more a and the program does not
    // halt.
    c.Simples(at, at);
    TProgramaCompilado compilado(c.p);
    const std::size_t passos = TTraco::MaxLinhasInicio + TTraco::MaxLinhasFim + 500;
    TVariavelX x("b");
    TTraco traco;
    TExecucao e(compilado, x, &traco, {.LimitePassos = passos, .DetectaLaco = false});
    EXPECT_EQ(e.Executa(), TResultado::Limite);
    EXPECT_EQ(traco.Linhas(), Esperado(Referencia(compilado, "b", passos)));
    EXPECT_GT(traco.Encurtadas(), 0u);
    // X starts as the single symbol b and gains one per step, hence passos + 1.
    EXPECT_EQ(TTraco::Simbolos(traco.Fim().back()), passos + 1);
  }
  {
    Construtor c;
    teste::Rotacao(c, "abc");
    TProgramaCompilado compilado(c.p);
    std::string palavra;
    // Gives abcab over and over: adding 5 to i adds 35 + 1 = 36, a multiple of 3, to the index.
    for (int i = 0; i < 1500; ++i) palavra.push_back("abc"[(i * 7 + i / 5) % 3]);
    const std::size_t passos = 3 * (TTraco::MaxLinhasInicio + TTraco::MaxLinhasFim) + 17;
    TVariavelX x(palavra);
    TTraco traco;
    TExecucao e(compilado, x, &traco, {.LimitePassos = passos, .DetectaLaco = false});
    EXPECT_EQ(e.Executa(), TResultado::Limite);
    const Linhas l = traco.Linhas();
    EXPECT_EQ(l, Esperado(Referencia(compilado, palavra, passos)));
    EXPECT_TRUE(TTraco::Encurtada(l.front()));
    EXPECT_TRUE(TTraco::Encurtada(l.back()));
  }
}

TEST(Traco, AGrowingXIsBoundedByBytes) {
  Construtor c;
  auto* s = c.Partida();
  auto* at = c.Atribui("a");
  c.Simples(s, at);
  c.Simples(at, at);
  TProgramaCompilado compilado(c.p);
  const std::size_t passos = 20000;
  TVariavelX x;
  TTraco traco;
  // Loop detection keeps its default here; X is longer after each step, so no earlier state comes
  // back.
  TExecucao e(compilado, x, &traco, {.LimitePassos = passos});
  EXPECT_EQ(e.Executa(), TResultado::Limite);
  EXPECT_EQ(traco.TotalLinhas(), passos + 1);
  std::size_t bytes = 0;
  // Sums the lines as stored, after shortening, since the budget bounds what the trace holds and
  // not the length of X.
  for (const auto& l : traco.Fim()) bytes += l.size();
  EXPECT_LE(bytes, TTraco::MaxBytesFim);
  EXPECT_EQ(traco.Fim().back(), TTraco::Curta(std::string(passos, 'a')));
  // Index 0 is the empty starting X, so index 7 is X after seven steps.
  EXPECT_EQ(traco.Inicio()[7], std::string(7, 'a'));
  // Consecutive last lines grow by one symbol each.
  for (std::size_t i = 1; i < traco.Fim().size(); ++i)
    EXPECT_EQ(TTraco::Simbolos(traco.Fim()[i]), TTraco::Simbolos(traco.Fim()[i - 1]) + 1);
}

}  // namespace
}  // namespace vren
