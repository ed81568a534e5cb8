// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "model/variavel_x.h"

namespace vren {
namespace {

// Checks TVariavelX as a queue of bytes: symbols enter at the back, leave at the front, and
// positions count from the current front. Short tests fix the answers at the edges, and two random
// tests apply the same operations to a std::deque and compare. Bytes sit in a ring, while long
// repeats may be held as a symbol and a count; the reading methods must answer alike for both
// forms.
TEST(VariavelX, WordEntryFillsOneCellPerCharacter) {
  TVariavelX x;
  x.DefinePalavra("abc");
  EXPECT_EQ(x.TamanhoPalavra(), 3u);
  EXPECT_EQ(x.Celula(0), "a");
  EXPECT_EQ(x.Celula(2), "c");
  EXPECT_EQ(x.Celula(3), "");
  EXPECT_EQ(x.Conteudo(), "abc");
  x.DefinePalavra("");
  EXPECT_TRUE(x.Vazia());
  EXPECT_EQ(x.Conteudo(), "");
  EXPECT_EQ(x.Celula(0), "");
}

TEST(VariavelX, QueueOperations) {
  TVariavelX x("abc");
  EXPECT_EQ(x.RetiraSimbolo(), "a");
  EXPECT_EQ(x.Conteudo(), "bc");
  // Positions are renumbered after a removal: "bc" fills cells 0 and 1, so cell 2 reads as empty.
  EXPECT_EQ(x.Celula(2), "");

  TVariavelX y("ab");
  y.InsereSimbolo('c');
  y.InsereSimbolo(std::string_view("d"));
  EXPECT_EQ(y.RetiraSimbolo(), "a");
  EXPECT_EQ(y.Conteudo(), "bcd");
  EXPECT_EQ(y.TamanhoPalavra(), 3u);
  EXPECT_EQ(y.Celula(3), "");
}

TEST(VariavelX, RemovingFromAnEmptyXChangesNothing) {
  TVariavelX x;
  EXPECT_EQ(x.RetiraSimbolo(), "");
  EXPECT_EQ(x.TamanhoPalavra(), 0u);
  x.InsereSimbolo('z');  // goes to cell 0
  EXPECT_EQ(x.Celula(0), "z");
  EXPECT_EQ(x.RetiraSimbolo(), "z");
  EXPECT_EQ(x.RetiraSimbolo(), "");
  // An empty string adds no cell.
  x.InsereSimbolo(std::string_view(""));
  EXPECT_TRUE(x.Vazia());
}

TEST(VariavelX, NewWordReplacesEveryTraceOfALongerOne) {
  TVariavelX x(std::string(500, 'q'));
  x.DefinePalavra("ab");
  EXPECT_EQ(x.Conteudo(), "ab");
  EXPECT_EQ(x.Celula(2), "");
  EXPECT_EQ(x.Celula(499), "");
}

// Against a std::deque, through wrap-around and growth while wrapped, with all
// 256 byte values.
TEST(VariavelX, BehavesAsAQueueOfBytesOfAnyLength) {
  // A fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 gen(7);
  TVariavelX x;
  std::deque<char> ref;
  for (int i = 0; i < 200000; ++i) {
    const int op = static_cast<int>(gen() % 7);
    // Four of seven draws insert, so the queue grows by about one byte in seven steps while the
    // removals keep moving its front.
    if (op < 4 || ref.empty()) {
      const char c = static_cast<char>(gen() & 0xFF);
      x.InsereSimbolo(c);
      ref.push_back(c);
    } else {
      ASSERT_EQ(x.RetiraSimbolo(), std::string(1, ref.front()));
      ref.pop_front();
    }
    // Comparing the full content takes time in proportion to its length, so it is done at 21 of
    // the 200000 steps.
    if (i % 9973 == 0) {
      ASSERT_EQ(x.Conteudo(), std::string(ref.begin(), ref.end()));
    }
  }
  EXPECT_EQ(x.TamanhoPalavra(), ref.size());
  EXPECT_EQ(x.Conteudo(), std::string(ref.begin(), ref.end()));
  TVariavelX copia = x;
  EXPECT_TRUE(copia == x);
  copia.InsereSimbolo('!');
  EXPECT_FALSE(copia == x);
}

// Long runs held as counts, mixed with bytes in the ring: the same queue as a
// std::deque, whatever the mix of single symbols, runs and removals.
TEST(VariavelX, RunsBehaveAsTheSymbolsTheyStandFor) {
  std::mt19937 gen(11);
  TVariavelX x;
  std::deque<char> ref;
  bool houveCorrida = false;
  for (int i = 0; i < 20000; ++i) {
    const int op = static_cast<int>(gen() % 8);
    const char c = "ab#"[gen() % 3];
    if (op < 3) {
      x.InsereSimbolo(c);
      ref.push_back(c);
    } else if (op < 5) {
      // Half the draws give 0 to 3 symbols, the others CorridaMinima to CorridaMinima + 299, so
      // short and long runs meet. A length of 0 must add nothing.
      const std::uint64_t n = gen() % 2 ? gen() % 4 : TVariavelX::CorridaMinima + gen() % 300;
      x.InsereCorrida(c, n);
      ref.insert(ref.end(), n, c);
    } else if (op < 7) {
      // May ask for more than the queue holds; x must then end up empty, as the clamped erase
      // leaves ref.
      const std::uint64_t n = gen() % 3 ? 1 : gen() % 400;
      x.RetiraInicio(n);
      ref.erase(ref.begin(), ref.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, ref.size())));
    } else if (!ref.empty()) {
      ASSERT_EQ(x.RetiraSimbolo(), std::string(1, ref.front()));
      ref.pop_front();
    }
    houveCorrida |= !x.Plana();
    ASSERT_EQ(x.TamanhoPalavra(), ref.size());
    if (!ref.empty()) {
      const std::size_t p = gen() % ref.size();
      ASSERT_EQ(x.Simbolo(p), ref[p]) << i;
      // A stretch read in order, from anywhere, past the end too.
      const std::size_t n = gen() % 600;
      std::string lido;
      x.Copia(p, n, lido);
      ASSERT_EQ(lido, std::string(ref.begin() + static_cast<std::ptrdiff_t>(p),
                                  ref.begin() + static_cast<std::ptrdiff_t>(std::min(ref.size(), p + n))))
          << i;
      std::uint64_t k = 0;
      while (k < ref.size() && ref[k] == ref[0]) ++k;
      // k is the length of the run at the front and the argument is a cap: for "aaab", k is 3 and
      // a cap of 2 gives 2.
      ASSERT_EQ(x.CorridaInicial(UINT64_MAX), k);
      ASSERT_EQ(x.CorridaInicial(2), std::min<std::uint64_t>(k, 2));
    }
    if (i % 97 == 0) {
      const std::string s(ref.begin(), ref.end());
      ASSERT_EQ(x.Conteudo(), s);
      TVariavelX plana(s), copia = x;
      // The same symbols may be stored in different forms here; equality and Corridas must go by
      // the symbols alone.
      ASSERT_TRUE(plana == x);
      ASSERT_TRUE(copia == x);
      ASSERT_EQ(plana.Corridas(), x.Corridas());
      // Done on the copy, so that x keeps its counts for the steps that follow.
      copia.Achata();
      ASSERT_TRUE(copia.Plana());
      ASSERT_EQ(copia.Conteudo(), s);
    }
  }
  // Without this the test could pass with no run ever held as a count.
  EXPECT_TRUE(houveCorrida);
}

TEST(VariavelX, ARunMayBeFarLongerThanMemory) {
  TVariavelX x("ab");
  const std::uint64_t n = std::uint64_t{1} << 50;
  x.InsereCorrida('c', n);
  x.InsereSimbolo('c');  // lengthens the run
  x.InsereSimbolo('d');
  EXPECT_EQ(x.TamanhoPalavra(), n + 4);
  // a and b take cells 0 and 1, the run of c cells 2 to n + 2, and d cell n + 3.
  EXPECT_EQ(x.Celula(n), "c");
  EXPECT_EQ(x.Celula(n + 3), "d");
  EXPECT_EQ(x.Corridas(), (std::vector<TVariavelX::TCorrida>{{'a', 1}, {'b', 1}, {'c', n + 1}, {'d', 1}}));
  // Takes a, b and one c, leaving n of the n + 1.
  x.RetiraInicio(3);
  EXPECT_EQ(x.CorridaInicial(UINT64_MAX), n);
  x.RetiraInicio(n);
  EXPECT_TRUE(x.Plana());  // the last run has left: all in the ring again
  // Conteudo is asked for once the run is gone; before that it would have to build a string of
  // more than 2^50 characters.
  EXPECT_EQ(x.Conteudo(), "d");
}

}  // namespace
}  // namespace vren
