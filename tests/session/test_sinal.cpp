// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/sinal.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using vren::sessao::TLigacao;
using vren::sessao::TSinal;

// Checks that a signal calls its listeners in the order they connected, and that a connection
// lasts only as long as its handle. Leaving scope or calling Desliga ends it, while moving the
// handle carries it along. Changes made by a listener during an emission are covered too.
TEST(Sinal, TellsInOrderAndEndsWithItsHandle) {
  TSinal<int> s;
  std::vector<std::pair<char, int>> ouvido;
  TLigacao a = s.Liga([&](int v) { ouvido.emplace_back('a', v); });
  {
    TLigacao b = s.Liga([&](int v) { ouvido.emplace_back('b', v); });
    s(1);
  }
  s(2);
  a.Desliga();
  s(3);
  EXPECT_EQ(ouvido, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}, {'a', 2}}));
  EXPECT_TRUE(s.Vazio());
}

TEST(Sinal, ACallbackMayConnectAndDisconnectDuringTheEmission) {
  TSinal<> s;
  int primeiro = 0, segundo = 0, novo = 0;
  TLigacao b, c;
  TLigacao a = s.Liga([&] {
    ++primeiro;
    b.Desliga();  // not told in this emission
    // Without the guard, the second emission would replace the connection with a new one, not told
    // until a third, and novo would stay 0.
    if (!c.Ligada()) c = s.Liga([&] { ++novo; });
  });
  b = s.Liga([&] { ++segundo; });
  s();
  EXPECT_EQ(primeiro, 1);
  EXPECT_EQ(segundo, 0);
  EXPECT_EQ(novo, 0);  // connected during the emission: told from the next
  s();
  EXPECT_EQ(novo, 1);
}

TEST(Sinal, AHandleOutlivingItsSignalIsHarmless) {
  TLigacao l;
  {
    TSinal<> s;
    l = s.Liga([] {});
  }
  l.Desliga();
  EXPECT_FALSE(l.Ligada());
}

TEST(Sinal, AConnectionSurvivesItsHandleBeingMovedAround) {
  TSinal<> s;
  int vezes = 0;
  vren::sessao::TLigacoes todas;
  for (int i = 0; i < 20; ++i) todas += s.Liga([&] { ++vezes; });  // the list grows and moves them
  TLigacao a = s.Liga([&] { ++vezes; });
  TLigacao b = std::move(a);
  TLigacao c;
  c = std::move(b);
  s();
  // Twenty in the list plus one moved twice, each told once.
  EXPECT_EQ(vezes, 21);
  todas.Desliga();
  c.Desliga();
  s();
  EXPECT_EQ(vezes, 21);
}
