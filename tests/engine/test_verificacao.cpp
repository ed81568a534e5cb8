// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/verificacao.h"
#include "tests/support/construtor.h"

namespace vren {
namespace {

using teste::Construtor;
using Linhas = std::vector<std::string>;

Linhas Esperadas(bool ok1, bool ok2, bool ok3) {
  auto l = [](bool ok) { return std::string(ok ? "  OK!" : "  Erro!"); };
  return {"Verificando Rótulo Inicial...",        l(ok1), "Verificando Rótulos Finais...", l(ok2),
          "Verificando Rótulos sem Transição...", l(ok3)};
}

TEST(Verifica, NoLabels) {
  TPrograma p;
  const auto v = Verifica(p);
  EXPECT_EQ(v.Linhas, Linhas{"Sem Rótulos"});
  EXPECT_FALSE(v.Ok);
  EXPECT_EQ(v.RotuloComErro, nullptr);
}

TEST(Verifica, AWellFormedProgramPassesAllThree) {
  Construtor c;
  teste::LeAceitaVazioRejeita(c);
  const auto v = Verifica(c.p);
  EXPECT_EQ(v.Linhas, Esperadas(true, true, true));
  EXPECT_TRUE(v.Ok);
  EXPECT_EQ(v.RotuloComErro, nullptr);
}

TEST(Verifica, EachCheckFailsOnItsOwn) {
  {  // two start labels
    Construtor c;
    auto* s1 = c.Partida();
    auto* s2 = c.Partida();
    auto* h = c.Aceita();
    c.Simples(s1, h);
    c.Simples(s2, h);
    const auto v = Verifica(c.p);
    EXPECT_EQ(v.Linhas, Esperadas(false, true, true));
    EXPECT_FALSE(v.Ok);
    EXPECT_EQ(v.RotuloComErro, nullptr);
  }
  {  // no start label, no halt label
    Construtor c;
    auto* l = c.Ler();
    c.Le(l, "a", l);
    EXPECT_EQ(Verifica(c.p).Linhas, Esperadas(false, false, true));
  }
  {  // labels but no transitions: the last one is the culprit
    Construtor c;
    c.Partida();
    c.Ler();
    auto* h = c.Aceita();
    const auto v = Verifica(c.p);
    EXPECT_EQ(v.Linhas, Esperadas(true, true, false));
    EXPECT_EQ(v.RotuloComErro, h);
  }
}

TEST(Verifica, ALabelNeedsOnlyOneTransitionEnteringOrLeaving) {
  Construtor c;
  auto* isolado = c.Ler();  // first in the list, the only one without a transition
  auto* s = c.Partida();
  auto* h = c.Aceita();
  c.Simples(s, h);  // h only receives, s only sends
  auto v = Verifica(c.p);
  EXPECT_EQ(v.Linhas[5], "  Erro!");
  EXPECT_EQ(v.RotuloComErro, isolado);

  c.Le(isolado, "a", isolado);  // a self-loop counts
  v = Verifica(c.p);
  EXPECT_TRUE(v.Ok);

  c.p.RetiraTransicao(c.p.ListaTransicoes.size() - 1);  // deleting it again fails the check again
  EXPECT_EQ(Verifica(c.p).Linhas[5], "  Erro!");
}

}  // namespace
}  // namespace vren
