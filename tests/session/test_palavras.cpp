// SPDX-License-Identifier: GPL-3.0-or-later
// The test-words session: a list run word by word, each row's agreement with
// its expected result, the counts and the summary line; a bad list refused
// with its lines.

#include <gtest/gtest.h>

#include <string>

#include "files/vrn.h"
#include "session/palavras.h"

using namespace vren;

namespace {

TProgramaCompilado ParDeAs(TPrograma& p) {
  TLeitura l = LeArquivoFluxograma(VREN_FONTE "/docs/exemplos/par-de-as.vrn");
  EXPECT_TRUE(l.Ok()) << l.Erro;
  p = std::move(*l.Programa);
  return TProgramaCompilado(p);
}

TEST(SessaoPalavras, AListRunsAndSaysHowManyAgree) {
  TPrograma p;
  const TProgramaCompilado c = ParDeAs(p);
  sessao::TSessaoPalavras s;
  // aa accepted (right), a rejected but said accepted (wrong), abab with no
  // expectation, the empty word accepted (right).
  EXPECT_EQ(s.TestaLista(c, "aa\tACEITA\na\tACEITA\nabab\n\tACEITA\n", {100000, true, 0}), "");
  ASSERT_EQ(s.Linhas().size(), 4u);
  EXPECT_EQ(s.Linhas()[1].Resultado, TResultado::Rejeita);
  EXPECT_EQ(sessao::Confere(s.Linhas()[1]), sessao::TConfere::Nao);
  EXPECT_EQ(sessao::Confere(s.Linhas()[2]), sessao::TConfere::SemEsperado);
  EXPECT_EQ(s.Linhas()[3].Palavra, "");
  EXPECT_EQ(s.Resumo(s.Total(), false), "2 aprovadas, 1 reprovada, 1 sem resultado esperado (4 de 4 palavras)");
  EXPECT_EQ(s.Resumo(10, true), "2 aprovadas, 1 reprovada, 1 sem resultado esperado (4 de 10 palavras) — cancelado");
}

TEST(SessaoPalavras, ABadListIsRefusedWithItsLinesAndRunsNothing) {
  TPrograma p;
  const TProgramaCompilado c = ParDeAs(p);
  sessao::TSessaoPalavras s;
  std::string lista;
  for (int i = 0; i < 17; ++i) lista += "a\tTALVEZ\n";
  const std::string erro = s.TestaLista(c, lista, {100000, true, 0});
  EXPECT_EQ(erro.rfind("linha 1: ", 0), 0u) << erro;
  EXPECT_NE(erro.find("... e mais 2 linhas com problema"), std::string::npos) << erro;
  EXPECT_TRUE(s.Linhas().empty());
}

}  // namespace
