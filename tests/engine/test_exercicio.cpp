// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises: made from a model, written and read back, refused when damaged,
// and checked: the shortest differing word against Compara's, a score worked
// out by hand, the agreement criteria, the words a model does not halt on, and
// every bundled model scoring 100 on its own exercise.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/exercicio.h"
#include "engine/lote.h"
#include "files/vrn.h"
#include "tests/support/construtor.h"

namespace {

using namespace vren;
using vren::teste::Construtor;

// Even number of a's over {a, b}.
void ParDeAs(Construtor& c) {
  c.p.Alfabeto = {"a", "b"};
  TRotulo* par = c.PartidaLer();
  TRotulo* impar = c.Ler();
  c.Le(par, "a", impar);
  c.Le(par, "b", par);
  c.Le(impar, "a", par);
  c.Le(impar, "b", impar);
  c.Le(par, "e", c.Aceita());
  c.Le(impar, "e", c.Rejeita());
}

// Accepts every word over {a, b}: it reads the word to the end.
void AceitaTudo(Construtor& c) {
  c.p.Alfabeto = {"a", "b"};
  TRotulo* l = c.PartidaLer();
  c.Le(l, "a", l);
  c.Le(l, "b", l);
  c.Le(l, "e", c.Aceita());
}

TExercicio Cria(const TPrograma& modelo, unsigned comprimento, TCriterio criterio,
                const std::vector<std::string>& extras = {}, std::uint64_t limite = 0) {
  TOpcoesCriacao o;
  o.Comprimento = comprimento;
  o.Criterio = criterio;
  if (limite) {
    o.Execucao.LimitePassos = limite;
    o.LimiteDado = true;
  }
  TCriacao c = CriaExercicio(modelo, "Título\nO enunciado.", extras, o);
  EXPECT_TRUE(c.Exercicio) << c.Erro;
  return c.Exercicio ? std::move(*c.Exercicio) : TExercicio{};
}

TConferencia Confere(const TExercicio& e, const TPrograma& p, unsigned threads = 4) {
  TOpcoesConferencia o;
  o.Threads = threads;
  return ConfereExercicio(e, TProgramaCompilado(p), o);
}

TEST(Exercicio, NotaCalculadaAMao) {
  Construtor modelo, aluno;
  ParDeAs(modelo);
  AceitaTudo(aluno);
  // Up to length 3 the program is right exactly on the words with an even
  // number of a's: 1 of 1, 1 of 2, 2 of 4, 4 of 8. The extras, of length 5:
  // aabbb (even, right), ababa and aaaaa (odd, wrong): 1 of 3.
  const TExercicio e = Cria(modelo.p, 3, TCriterio::Aceitacao, {"ababa", "aabbb", "aaaaa", "ab"});
  ASSERT_EQ(e.Extras.size(), 3u);  // "ab" is among the words up to length 3
  const TConferencia c = Confere(e, aluno.p);
  EXPECT_EQ(c.Palavras, 15u + 3u);
  EXPECT_EQ(c.Concordam, 1u + 1u + 2u + 4u + 1u);
  ASSERT_EQ(c.PorComprimento.size(), 5u);
  const std::vector<std::pair<unsigned, std::pair<std::uint64_t, std::uint64_t>>> tabela{
      {0, {1, 1}}, {1, {2, 1}}, {2, {4, 2}}, {3, {8, 4}}, {5, {3, 1}}};
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    EXPECT_EQ(c.PorComprimento[i].Comprimento, tabela[i].first);
    EXPECT_EQ(c.PorComprimento[i].Palavras, tabela[i].second.first);
    EXPECT_EQ(c.PorComprimento[i].Concordam, tabela[i].second.second);
  }
  // The mean of the shares per length, not the share of all words (9/18).
  const double esperada = 100.0 * (1.0 + 0.5 + 0.5 + 0.5 + 1.0 / 3.0) / 5.0;
  EXPECT_NEAR(c.Nota(), esperada, 1e-9);
  EXPECT_EQ(NotaTexto(c.Nota()), "56.6");  // 56.666...: rounded down
  ASSERT_TRUE(c.Primeira);
  EXPECT_EQ(c.Primeira->Palavra, "a");
  EXPECT_EQ(c.Primeira->Indice, 1u);
  EXPECT_EQ(CodigoEsperado(c.Primeira->Esperado), "REJEITADA");
  EXPECT_EQ(c.Primeira->Obtido.Resultado, TResultado::Aceita);
  ASSERT_TRUE(c.Primeira->Obtido.RotuloFinal);
  EXPECT_EQ(c.Primeira->Obtido.RotuloFinal->Texto, "Aceita");
  EXPECT_FALSE(c.Correto());
}

TEST(Exercicio, OModeloTiraCemEmCadaCriterio) {
  Construtor modelo;
  ParDeAs(modelo);
  for (TCriterio k : {TCriterio::Aceitacao, TCriterio::Resultado, TCriterio::XFinal}) {
    const TExercicio e = Cria(modelo.p, 8, k, {"aaaaaaaaab"});
    const TConferencia c = Confere(e, modelo.p);
    EXPECT_TRUE(c.Correto());
    EXPECT_EQ(c.Palavras, 511u + 1u);
    EXPECT_EQ(NotaTexto(c.Nota()), "100.0");
    EXPECT_FALSE(c.Primeira);
  }
}

// A random machine over {a, b, c} (Aleatorio), with that alphabet.
void AleatorioAbc(Construtor& c, std::uint32_t semente, int mutacao) {
  vren::teste::Aleatorio(c, semente, mutacao);
  c.p.Alfabeto = {"a", "b", "c"};
}

TEST(Exercicio, AMenorPalavraDiferenteEADeCompara) {
  constexpr std::uint64_t kLimite = 2000;
  int comparados = 0, diferentes = 0;
  for (std::uint32_t semente = 1; semente <= 60; ++semente) {
    Construtor ref, prog;
    AleatorioAbc(ref, semente, -1);
    AleatorioAbc(prog, semente, static_cast<int>(semente % 13));
    const TExercicio e = Cria(ref.p, 6, TCriterio::Resultado, {}, kLimite);
    // Compara counts two runs that both hit the bound as agreeing; the
    // exercise leaves such words out. Only references that always halt.
    if (e.Fora() != 0) continue;
    ++comparados;
    const TProgramaCompilado a(ref.p), b(prog.p);
    const TEnumeracao palavras("abc", 6);
    TOpcoesLote lote;
    lote.Execucao = {kLimite, true, 0};
    lote.Threads = 3;
    const TComparacao cmp = Compara(a, b, palavras, lote, false);
    for (unsigned threads : {1u, 8u}) {
      const TConferencia c = Confere(e, prog.p, threads);
      ASSERT_EQ(c.Primeira.has_value(), cmp.Primeira.has_value()) << semente;
      if (!cmp.Primeira) continue;
      EXPECT_EQ(c.Primeira->Palavra, cmp.Primeira->Palavra) << semente << " threads " << threads;
      EXPECT_EQ(c.Primeira->Indice, cmp.Primeira->Indice);
      EXPECT_EQ(CodigoEsperado(c.Primeira->Esperado), Codigo(cmp.Primeira->Referencia));
      EXPECT_EQ(c.Primeira->Obtido.Resultado, cmp.Primeira->Programa);
    }
    if (cmp.Primeira) ++diferentes;
    // The score does not depend on the number of threads either.
    EXPECT_EQ(Confere(e, prog.p, 1).Concordam, Confere(e, prog.p, 8).Concordam);
  }
  EXPECT_GT(comparados, 20);
  EXPECT_GT(diferentes, 10);
}

TEST(Exercicio, Criterios) {
  const TEsperado aceita = EsperadoDe(TResultado::Aceita);
  const TEsperado rejeita = EsperadoDe(TResultado::Rejeita);
  const TEsperado indef = EsperadoDe(TResultado::Indefinicao);
  struct TCaso {
    TCriterio Criterio;
    TEsperado Esperado;
    std::string XEsperado;
    TResultado Obtido;
    std::string XObtido;
    bool Concorda;
  };
  const TCaso casos[] = {
      {TCriterio::Aceitacao, aceita, "", TResultado::Aceita, "zz", true},
      {TCriterio::Aceitacao, rejeita, "", TResultado::Indefinicao, "", true},
      {TCriterio::Aceitacao, indef, "", TResultado::Rejeita, "", true},
      {TCriterio::Aceitacao, rejeita, "", TResultado::SemSaida, "", true},
      {TCriterio::Aceitacao, rejeita, "", TResultado::Limite, "", false},
      {TCriterio::Aceitacao, rejeita, "", TResultado::Laco, "", false},
      {TCriterio::Aceitacao, rejeita, "", TResultado::Memoria, "", false},
      {TCriterio::Aceitacao, aceita, "", TResultado::Rejeita, "", false},
      {TCriterio::Resultado, rejeita, "", TResultado::Indefinicao, "", false},
      {TCriterio::Resultado, indef, "", TResultado::Indefinicao, "x", true},
      {TCriterio::XFinal, aceita, "ab", TResultado::Aceita, "ab", true},
      {TCriterio::XFinal, aceita, "ab", TResultado::Aceita, "abb", false},
      {TCriterio::XFinal, aceita, "ab", TResultado::Rejeita, "ab", false},
  };
  for (const TCaso& c : casos) {
    EXPECT_EQ(Concorda(c.Criterio, c.Esperado, c.XEsperado, c.Obtido, c.XObtido, c.XObtido.size()),
              c.Concorda)
        << NomeCriterio(c.Criterio) << " " << CodigoEsperado(c.Esperado) << " " << Codigo(c.Obtido) << " "
        << c.XObtido;
  }
  // A final X longer than the symbols kept does not agree on its prefix.
  EXPECT_FALSE(Concorda(TCriterio::XFinal, aceita, "ab", TResultado::Aceita, "ab", 3));
}

TEST(Exercicio, XFinalDifereNoConteudoDeX) {
  // The model leaves X empty; the program appends a b before accepting.
  Construtor modelo, aluno;
  AceitaTudo(modelo);
  aluno.p.Alfabeto = {"a", "b"};
  TRotulo* l = aluno.PartidaLer();
  aluno.Le(l, "a", l);
  aluno.Le(l, "b", l);
  TRotulo* b = aluno.Atribui("b");
  aluno.Le(l, "e", b);
  aluno.Simples(b, aluno.Aceita());
  EXPECT_TRUE(Confere(Cria(modelo.p, 4, TCriterio::Resultado), aluno.p).Correto());
  const TConferencia c = Confere(Cria(modelo.p, 4, TCriterio::XFinal), aluno.p);
  EXPECT_EQ(c.Concordam, 0u);
  ASSERT_TRUE(c.Primeira);
  EXPECT_EQ(c.Primeira->Palavra, "");
  EXPECT_EQ(c.Primeira->XEsperado, "");
  EXPECT_EQ(c.Primeira->Obtido.X, "b");
  EXPECT_EQ(NotaTexto(c.Nota()), "0.0");
}

TEST(Exercicio, PalavrasEmQueOModeloNaoParaFicamDeFora) {
  // Grows X forever on a word that starts with a; accepts the empty word and
  // rejects one that starts with b.
  const TLeitura l = LeArquivoFluxograma(std::string(VREN_TEST_DATA) + "/vrn/cresce_com_a.vrn");
  ASSERT_TRUE(l.Ok()) << l.Erro;
  TOpcoesCriacao o;
  o.Comprimento = 4;
  o.Execucao.LimitePassos = 500;
  o.LimiteDado = true;
  const TCriacao c = CriaExercicio(*l.Programa, "x", {"aaaaa", "bbbbb"}, o);
  ASSERT_TRUE(c.Exercicio) << c.Erro;
  // Words up to 4 symbols starting with a: 1 + 2 + 4 + 8; and "aaaaa".
  EXPECT_EQ(c.ForaLimite, 15u + 1u);
  EXPECT_EQ(c.Exercicio->Fora(), 15u);
  EXPECT_EQ(c.Exercicio->Palavras(), 31u - 15u + 1u);
  ASSERT_EQ(c.Exercicio->Extras.size(), 1u);
  EXPECT_EQ(c.Exercicio->Extras[0].Palavra, "bbbbb");
  EXPECT_EQ(c.Exercicio->LimitePassos, 500u);
  // The model itself agrees on every word left in.
  EXPECT_TRUE(Confere(*c.Exercicio, *l.Programa).Correto());
}

TEST(Exercicio, LimiteDePassosSemLimiteDado) {
  Construtor modelo;
  ParDeAs(modelo);
  TOpcoesCriacao o;
  o.Comprimento = 6;
  const TCriacao c = CriaExercicio(modelo.p, "x", {}, o);
  ASSERT_TRUE(c.Exercicio);
  EXPECT_EQ(c.MaisPassos, 6u + 2u);  // each symbol once, the empty-X read, the halt
  EXPECT_EQ(c.Exercicio->LimitePassos, 10000u);
}

TEST(Exercicio, ExtrasForaDoAlfabetoSaoRecusadas) {
  Construtor modelo;
  ParDeAs(modelo);
  TOpcoesCriacao o;
  o.Comprimento = 2;
  const TCriacao c = CriaExercicio(modelo.p, "x", {"aaa", "abca"}, o);
  EXPECT_FALSE(c.Exercicio);
  EXPECT_NE(c.Erro.find("palavra extra 2"), std::string::npos) << c.Erro;
  EXPECT_NE(c.Erro.find("\"c\""), std::string::npos) << c.Erro;
}

TExercicio Exemplo() {
  Construtor modelo;
  ParDeAs(modelo);
  TOpcoesCriacao o;
  o.Comprimento = 5;
  o.Criterio = TCriterio::XFinal;
  TCriacao c = CriaExercicio(modelo.p, "Par de a\nÉ ação: aⁿbⁿ", {"abababab", "aaaaaaa"}, o);
  return std::move(*c.Exercicio);
}

TEST(ArquivoExercicio, IdaEVolta) {
  TExercicio e = Exemplo();
  e.XEsperados[3] = "xyz";  // something to carry
  e.Extras[1].X = "q";
  const std::string bytes = GravaExercicio(e);
  const TLeituraExercicio l = LeExercicio(bytes);
  ASSERT_TRUE(l.Ok()) << l.Erro;
  const TExercicio& f = *l.Exercicio;
  EXPECT_EQ(f.Enunciado, e.Enunciado);
  EXPECT_EQ(f.Titulo(), "Par de a");
  EXPECT_EQ(f.Alfabeto, "ab");
  EXPECT_EQ(f.Comprimento, 5u);
  EXPECT_EQ(f.LimitePassos, e.LimitePassos);
  EXPECT_EQ(f.Criterio, TCriterio::XFinal);
  EXPECT_EQ(f.Esperados, e.Esperados);
  EXPECT_EQ(f.XEsperados, e.XEsperados);
  ASSERT_EQ(f.Extras.size(), 2u);
  EXPECT_EQ(f.Extras[0].Palavra, "aaaaaaa");  // shortlex: the shorter first
  EXPECT_EQ(f.Extras[1].Palavra, "abababab");
  EXPECT_EQ(f.Extras[1].X, "q");
  EXPECT_EQ(f.Extras[0].Esperado, e.Extras[0].Esperado);
  EXPECT_EQ(GravaExercicio(f), bytes);
  // An odd number of words: the last nibble alone in its byte.
  TExercicio g = e;
  g.Criterio = TCriterio::Aceitacao;
  g.Comprimento = 0;
  g.Esperados = {EsperadoDe(TResultado::Aceita)};
  g.XEsperados.clear();
  for (TPalavraExtra& x : g.Extras) x.X.clear();
  const TLeituraExercicio lg = LeExercicio(GravaExercicio(g));
  ASSERT_TRUE(lg.Ok()) << lg.Erro;
  EXPECT_EQ(lg.Exercicio->Esperados, g.Esperados);
}

TEST(ArquivoExercicio, ArquivoDanificadoERecusadoComOMotivoEOnde) {
  const std::string bom = GravaExercicio(Exemplo());
  struct TCaso {
    const char* Nome;
    std::string Bytes;
    std::string Trecho;  // a piece of the message
  };
  std::string virado = bom;
  virado[bom.size() / 2] = static_cast<char>(virado[bom.size() / 2] ^ 0x10);
  std::string versao = bom;
  versao[4] = 2;
  std::string crc = bom;
  crc[11] = static_cast<char>(crc[11] ^ 1);
  std::string bomba = bom.substr(0, 14);
  bomba[9] = 0x10;  // 256 MiB of content claimed by a stream of a few bytes
  bomba += "x";
  const TCaso casos[] = {
      {"vazio", "", "byte 0: o arquivo não começa com \"VRNX\""},
      {"tamanho impossível", bomba, "byte 6: o conteúdo diz ter 268435"},
      {"programa", "par\r\n534\r\n", "byte 0: o arquivo não começa com \"VRNX\""},
      {"cabeçalho cortado", bom.substr(0, 9), "byte 9: o arquivo acaba no cabeçalho"},
      {"versão", versao, "byte 4: o arquivo é da versão 2"},
      {"cortado", bom.substr(0, bom.size() - 7), "o arquivo está cortado"},
      {"sobra", bom + "x", "bytes depois do fim do conteúdo"},
      {"soma", crc, "byte 10: a soma de verificação"},
      {"byte virado", virado, "byte "},
  };
  for (const TCaso& c : casos) {
    const TLeituraExercicio l = LeExercicio(c.Bytes);
    EXPECT_FALSE(l.Ok()) << c.Nome;
    EXPECT_NE(l.Erro.find(c.Trecho), std::string::npos) << c.Nome << ": " << l.Erro;
  }
}

TEST(ArquivoExercicio, ConteudoIncoerenteERecusado) {
  // Content whose checksum is right but whose fields are not: written here
  // through the writer, from exercises it does not check.
  TExercicio e = Exemplo();
  e.Criterio = TCriterio::Resultado;
  e.XEsperados.clear();
  for (TPalavraExtra& x : e.Extras) x.X.clear();
  struct TCaso {
    const char* Nome;
    std::function<void(TExercicio&)> Estraga;
    std::string Trecho;
  };
  const TCaso casos[] = {
      {"palavras a menos", [](TExercicio& x) { x.Esperados.pop_back(); }, "o número de palavras (62)"},
      {"resultado desconhecido", [](TExercicio& x) { x.Esperados[5] = 9; },
       "resultado desconhecido (9) da palavra 6"},
      {"extra curta", [](TExercicio& x) { x.Extras[0].Palavra = "ab"; },
       "a palavra extra 1 não é mais longa"},
      {"extra fora do alfabeto", [](TExercicio& x) { x.Extras[0].Palavra = "abcabca"; }, "fora do alfabeto"},
      {"extras fora de ordem", [](TExercicio& x) { std::swap(x.Extras[0], x.Extras[1]); }, "fora da ordem"},
      {"extra sem resultado", [](TExercicio& x) { x.Extras[1].Esperado = EsperadoFora; },
       "resultado desconhecido (0)"},
      {"alfabeto repetido", [](TExercicio& x) { x.Alfabeto = "aa"; }, "repete um símbolo"},
      {"enunciado", [](TExercicio& x) { x.Enunciado.assign(1, '\xC3'); }, "o enunciado não é texto UTF-8"},
  };
  for (const TCaso& c : casos) {
    TExercicio x = e;
    c.Estraga(x);
    const TLeituraExercicio l = LeExercicio(GravaExercicio(x));
    EXPECT_FALSE(l.Ok()) << c.Nome;
    EXPECT_NE(l.Erro.find("do conteúdo descomprimido: "), std::string::npos) << c.Nome << ": " << l.Erro;
    EXPECT_NE(l.Erro.find(c.Trecho), std::string::npos) << c.Nome << ": " << l.Erro;
  }
}

TEST(ExerciciosEmbutidos, CadaModeloTiraCemNoSeuExercicio) {
  const std::filesystem::path modelos = std::filesystem::path(VREN_DADOS) / "exercicios" / "modelos";
  int n = 0;
  for (const auto& f : std::filesystem::directory_iterator(modelos)) {
    if (f.path().extension() != ".vrn") continue;
    ++n;
    const std::string nome = f.path().stem().string();
    const TLeitura m = LeArquivoFluxograma(f.path().string());
    ASSERT_TRUE(m.Ok()) << nome << ": " << m.Erro;
    const TLeituraExercicio e =
        LeArquivoExercicio((std::filesystem::path(VREN_EXERCICIOS) / (nome + ".vrnx")).string());
    ASSERT_TRUE(e.Ok()) << nome << ": " << e.Erro;
    EXPECT_FALSE(e.Exercicio->Titulo().empty()) << nome;
    EXPECT_EQ(e.Exercicio->Fora(), 0u) << nome;
    const TConferencia c = Confere(*e.Exercicio, *m.Programa, 8);
    EXPECT_TRUE(c.Correto()) << nome;
    EXPECT_GE(c.Palavras, 8191u) << nome;
  }
  EXPECT_EQ(n, 12);
}

}  // namespace
