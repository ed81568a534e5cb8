#include <gtest/gtest.h>

#include "engine/execucao.h"
#include "engine/traco.h"
#include "tests/support/construtor.h"

namespace vren {
namespace {

using teste::Construtor;
using Linhas = std::vector<std::string>;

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
  EXPECT_EQ(l[TTraco::MaxLinhasInicio + 1], std::to_string(TTraco::MaxLinhasInicio + 5));
  EXPECT_EQ(l.back(), std::to_string(total - 1));
  t.Limpa();
  EXPECT_TRUE(t.Vazio());
  EXPECT_TRUE(t.Linhas().empty());
}

TEST(Traco, ByteBudgetsBoundLongLines) {
  TTraco t;
  const std::string grande(TTraco::MaxBytesInicio / 3 + 1, 'x');
  for (int i = 0; i < 20; ++i) t.AdicionaPalavra(grande);
  EXPECT_EQ(t.Inicio().size(), 2u);
  EXPECT_EQ(t.Fim().size(), 2u);
  EXPECT_EQ(t.Omitidas(), 16u);
  const std::string enorme(TTraco::MaxBytesFim + 10, 'y');  // the newest line is always kept
  t.AdicionaPalavra(enorme);
  EXPECT_EQ(t.Fim().size(), 1u);
  EXPECT_EQ(t.Fim().back(), enorme);
  EXPECT_EQ(t.Linhas()[2], "[... 18 linhas omitidas ...]");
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
  for (std::size_t passos : {std::size_t{50}, TTraco::MaxLinhasInicio + 3, 3 * TTraco::MaxLinhasFim}) {
    const Linhas completo = Referencia(compilado, "abb", passos);
    TVariavelX x("abb");
    TTraco traco;
    TExecucao e(compilado, x, &traco, {.LimitePassos = passos, .DetectaLaco = false});
    ASSERT_EQ(e.Inicia(), TResultado::Continua);
    std::size_t fatia = 1;
    while (e.Continua(fatia) == TResultado::Continua) {
      e.SincronizaTraco();
      fatia = fatia * 3 + 1;
    }
    EXPECT_EQ(traco.Linhas(), Esperado(completo)) << passos;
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
  TExecucao e(compilado, x, &traco, {.LimitePassos = passos});
  EXPECT_EQ(e.Executa(), TResultado::Limite);
  EXPECT_EQ(traco.TotalLinhas(), passos + 1);
  std::size_t bytes = 0;
  for (const auto& l : traco.Fim()) bytes += l.size();
  EXPECT_LE(bytes, TTraco::MaxBytesFim);
  EXPECT_EQ(traco.Fim().back(), std::string(passos, 'a'));
  EXPECT_EQ(traco.Inicio()[7], std::string(7, 'a'));
  // Consecutive last lines grow by one symbol each.
  for (std::size_t i = 1; i < traco.Fim().size(); ++i)
    EXPECT_EQ(traco.Fim()[i].size(), traco.Fim()[i - 1].size() + 1);
}

}  // namespace
}  // namespace vren
