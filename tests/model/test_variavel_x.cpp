#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "model/variavel_x.h"

namespace vren {
namespace {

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
  std::mt19937 gen(7);
  TVariavelX x;
  std::deque<char> ref;
  for (int i = 0; i < 200000; ++i) {
    const int op = static_cast<int>(gen() % 7);
    if (op < 4 || ref.empty()) {
      const char c = static_cast<char>(gen() & 0xFF);
      x.InsereSimbolo(c);
      ref.push_back(c);
    } else {
      ASSERT_EQ(x.RetiraSimbolo(), std::string(1, ref.front()));
      ref.pop_front();
    }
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

}  // namespace
}  // namespace vren
