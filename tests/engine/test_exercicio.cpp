// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises: made from a model, written and read back, refused when damaged
// or beyond their limits, and checked: the shortest differing word and the
// shortest of each kind against Compara's, a score worked out by hand, the
// agreement criteria, the words a model does not halt on, the model's sample
// of longer words (which a table of the exercise does not pass), what each
// feedback level lets a student see, and every bundled model scoring 100 on
// its own exercise and agreeing with its statement's examples.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/correcao.h"
#include "engine/exercicio.h"
#include "engine/lote.h"
#include "files/vrn.h"
#include "model/idioma.h"
#include "tests/support/construtor.h"
#include "tests/support/tabela.h"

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

// The exercise with the final X of word `i` replaced.
void TrocaX(TExercicio& e, std::size_t i, std::string_view x) {
  TExercicio f = e;
  f.XsEsperados.clear();
  f.FimXEsperado.clear();
  for (std::size_t k = 0; k < e.Esperados.size(); ++k) f.AnexaXEsperado(k == i ? x : e.XEsperado(k));
  e = std::move(f);
}

void SemX(TExercicio& e) {
  e.XsEsperados.clear();
  e.FimXEsperado.clear();
  for (TPalavraExtra& x : e.Extras) x.X.clear();
}

TEST(ArquivoExercicio, IdaEVolta) {
  TExercicio e = Exemplo();
  TrocaX(e, 3, "xyz");  // something to carry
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
  EXPECT_EQ(f.XsEsperados, e.XsEsperados);
  EXPECT_EQ(f.FimXEsperado, e.FimXEsperado);
  EXPECT_EQ(f.XEsperado(3), "xyz");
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
  SemX(g);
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
  versao[4] = 3;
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
      {"versão", versao, "byte 4: o arquivo é da versão 3"},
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
  SemX(e);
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

// ---------------------------------------------------------------------------
// The counterexamples

// The random machines over {a, b, c} with the alphabet in another order than
// the bytes': the counterexamples of each kind are the first of that kind in
// the order --compare walks the words.
TEST(Contraexemplos, OPrimeiroDeCadaTipoNaOrdemDeCompara) {
  constexpr std::uint64_t kLimite = 2000;
  int comparados = 0, comDois = 0;
  for (const char* ordem : {"cab", "bca"}) {
    for (std::uint32_t semente = 1; semente <= 40; ++semente) {
      Construtor ref, prog;
      AleatorioAbc(ref, semente, -1);
      AleatorioAbc(prog, semente, static_cast<int>(semente % 13));
      ref.p.Alfabeto =
          prog.p.Alfabeto = {std::string(1, ordem[0]), std::string(1, ordem[1]), std::string(1, ordem[2])};
      for (TCriterio k : {TCriterio::Aceitacao, TCriterio::Resultado}) {
        const TExercicio e = Cria(ref.p, 5, k, {}, kLimite);
        if (e.Fora() != 0) continue;
        ASSERT_EQ(e.Alfabeto, ordem);
        ++comparados;
        TOpcoesLote lote;
        lote.Execucao = {kLimite, true, 0};
        lote.Threads = 2;
        std::optional<TDiferenca> primeiras[NumTiposDiferenca];
        Compara(TProgramaCompilado(ref.p), TProgramaCompilado(prog.p), TEnumeracao(ordem, 5), lote, true,
                [&](const TDiferenca& d) {
                  const TEsperado esperado = EsperadoDe(d.Referencia);
                  if (Concorda(k, esperado, "", d.Programa, "", 0)) return;
                  auto& p = primeiras[static_cast<std::size_t>(TipoDiferenca(k, esperado, d.Programa))];
                  if (!p) p = d;
                });
        const TConferencia c = Confere(e, prog.p, 3);
        std::size_t tipos = 0;
        for (std::size_t t = 0; t < NumTiposDiferenca; ++t) {
          const TPrimeiraDiferenca* x = c.Contraexemplo(static_cast<TTipoDiferenca>(t));
          ASSERT_EQ(x != nullptr, primeiras[t].has_value()) << ordem << " " << semente << " kind " << t;
          if (!x) continue;
          ++tipos;
          EXPECT_EQ(x->Palavra, primeiras[t]->Palavra) << ordem << " " << semente << " kind " << t;
          EXPECT_EQ(x->Obtido.Resultado, primeiras[t]->Programa);
          EXPECT_EQ(CodigoEsperado(x->Esperado), Codigo(primeiras[t]->Referencia));
        }
        EXPECT_EQ(c.Contraexemplos.size(), tipos);
        if (k == TCriterio::Aceitacao && c.Contraexemplo(TTipoDiferenca::AceitaIndevidamente) &&
            c.Contraexemplo(TTipoDiferenca::RejeitaIndevidamente))
          ++comDois;
        // The shortest of all is the shortest of the counterexamples.
        if (c.Primeira) {
          for (const TPrimeiraDiferenca& x : c.Contraexemplos) EXPECT_LE(c.Primeira->Indice, x.Indice);
        }
      }
    }
  }
  EXPECT_GT(comparados, 40);
  EXPECT_GT(comDois, 3);
}

TEST(Contraexemplos, TiposDeDiferenca) {
  const TEsperado aceita = EsperadoDe(TResultado::Aceita);
  const TEsperado rejeita = EsperadoDe(TResultado::Rejeita);
  struct TCaso {
    TEsperado Esperado;
    TResultado Obtido;
    TTipoDiferenca Tipo;
  } const casos[] = {
      {rejeita, TResultado::Aceita, TTipoDiferenca::AceitaIndevidamente},
      {aceita, TResultado::Rejeita, TTipoDiferenca::RejeitaIndevidamente},
      {aceita, TResultado::Indefinicao, TTipoDiferenca::RejeitaIndevidamente},
      {aceita, TResultado::Laco, TTipoDiferenca::NaoPara},
      {rejeita, TResultado::Limite, TTipoDiferenca::NaoPara},
      {rejeita, TResultado::Indefinicao, TTipoDiferenca::OutroFim},
      {aceita, TResultado::Aceita, TTipoDiferenca::OutroX},
  };
  for (const TCaso& c : casos)
    EXPECT_EQ(TipoDiferenca(TCriterio::Resultado, c.Esperado, c.Obtido), c.Tipo)
        << CodigoEsperado(c.Esperado) << " " << Codigo(c.Obtido);
}

// ---------------------------------------------------------------------------
// The sample of longer words

TEST(Amostra, AMesmaSementeDaAMesmaAmostraEOutraDaOutra) {
  const auto a = GeraPalavrasAmostra("abc", 13, 24, 500, 7);
  EXPECT_EQ(a, GeraPalavrasAmostra("abc", 13, 24, 500, 7));
  EXPECT_EQ(a.size(), 500u);
  EXPECT_NE(a, GeraPalavrasAmostra("abc", 13, 24, 500, 8));
  std::set<std::string> unicas(a.begin(), a.end());
  EXPECT_EQ(unicas.size(), a.size());
  for (const std::string& p : a) {
    EXPECT_GE(p.size(), 13u);
    EXPECT_LE(p.size(), 24u);
    EXPECT_EQ(p.find_first_not_of("abc"), std::string::npos) << p;
  }
  // The shapes exercises are about are among them: aⁿbⁿcⁿ and palindromes.
  int blocos = 0, espelhos = 0;
  for (const std::string& p : a) {
    const std::size_t n = p.size() / 3;
    blocos += p.size() % 3 == 0 && p == std::string(n, 'a') + std::string(n, 'b') + std::string(n, 'c');
    espelhos += vren::teste::Palindromo(p);
  }
  EXPECT_EQ(blocos, 4);  // n from 5 to 8: all of them
  EXPECT_GT(espelhos, 30);
  // Few words to draw from: as many as there are.
  EXPECT_EQ(GeraPalavrasAmostra("a", 3, 5, 100, 1).size(), 3u);
  EXPECT_TRUE(GeraPalavrasAmostra("", 3, 5, 100, 1).empty());
}

TExercicio Embutido(const std::string& nome, TPrograma& modelo) {
  const std::filesystem::path raiz(VREN_DADOS);
  TLeitura m = LeArquivoFluxograma((raiz / "exercicios" / "modelos" / (nome + ".vrn")).string());
  EXPECT_TRUE(m.Ok()) << m.Erro;
  modelo = std::move(*m.Programa);
  TLeituraExercicio e =
      LeArquivoExercicio((std::filesystem::path(VREN_EXERCICIOS) / (nome + ".vrnx")).string());
  EXPECT_TRUE(e.Ok()) << e.Erro;
  return std::move(*e.Exercicio);
}

TEST(Amostra, UmaTabelaDoExercicioNaoPassa) {
  TPrograma modelo;
  const TExercicio e = Embutido("07-palindromos", modelo);
  std::vector<std::string> extras;
  for (const TPalavraExtra& x : e.Extras) extras.push_back(x.Palavra);
  Construtor tabela;
  vren::teste::Tabela(tabela, "ab", 12, vren::teste::Palindromo, extras);
  EXPECT_TRUE(Confere(e, tabela.p).Correto());

  TOpcoesAmostra o;
  o.Semente = 3;
  const TCriacaoAmostra a = CriaAmostra(modelo, e, o);
  ASSERT_TRUE(a.Amostra) << a.Erro;
  EXPECT_EQ(a.Amostra->Palavras.size(), 1000u);
  EXPECT_EQ(a.Amostra->Minimo, 13u);
  EXPECT_EQ(a.Amostra->Maximo, 24u);
  // Balanced over the model's endings: a third of it palindromes at least,
  // where a word drawn at random of these lengths is one in a hundred.
  std::size_t aceitas = 0;
  for (const TPalavraExtra& x : a.Amostra->Palavras) {
    EXPECT_EQ(CodigoEsperado(x.Esperado) == "ACEITA", vren::teste::Palindromo(x.Palavra)) << x.Palavra;
    aceitas += CodigoEsperado(x.Esperado) == "ACEITA";
  }
  EXPECT_GE(aceitas, 330u);
  TOpcoesConferencia oc;
  oc.Threads = 4;
  oc.Amostra = &*a.Amostra;
  const TConferencia c = ConfereExercicio(e, TProgramaCompilado(tabela.p), oc);
  EXPECT_FALSE(c.Correto());
  EXPECT_LT(c.Nota(), 100.0);
  EXPECT_EQ(c.PalavrasAmostra, 1000u);
  // Right on the words it rejects, and on the few palindromes its extras'
  // paths hold.
  EXPECT_GE(c.ConcordamAmostra, 1000u - aceitas);
  EXPECT_LT(c.ConcordamAmostra, 1000u - aceitas + 10);
  EXPECT_EQ(c.Palavras - c.PalavrasAmostra,
            c.Concordam - c.ConcordamAmostra);  // the exercise's words all agree
  ASSERT_TRUE(c.Primeira);
  EXPECT_TRUE(c.Primeira->DaAmostra);
  EXPECT_EQ(c.Primeira->Tipo, TTipoDiferenca::RejeitaIndevidamente);
  EXPECT_TRUE(vren::teste::Palindromo(c.Primeira->Palavra));
  EXPECT_FALSE(c.Contraexemplo(TTipoDiferenca::AceitaIndevidamente));
  EXPECT_FALSE(c.PorComprimentoAmostra.empty());
  // The model passes its own sample, and the score is the mean over the rows
  // of both tables.
  const TConferencia m = ConfereExercicio(e, TProgramaCompilado(modelo), oc);
  EXPECT_TRUE(m.Correto());
  EXPECT_EQ(NotaTexto(m.Nota()), "100.0");
  double soma = 0;
  for (const TNotaComprimento& l : c.PorComprimentoAmostra) soma += l.Parte();
  ASSERT_EQ(c.PorComprimento.size(), 13u + 4u);  // 0 to 12, and the extras' 13, 15, 16 and 17
  EXPECT_NEAR(c.Nota(), 100.0 * (17 + soma) / double(17 + c.PorComprimentoAmostra.size()), 1e-6);
}

// ---------------------------------------------------------------------------
// Limits, the label budget and the feedback level in the file

TEST(ArquivoExercicio, LimitesRecusadosAoFazerEAoLer) {
  Construtor modelo;
  ParDeAs(modelo);
  const TExercicio bom = Cria(modelo.p, 8, TCriterio::Aceitacao);
  struct TCaso {
    const char* Nome;
    std::function<void(TExercicio&)> Estraga;
    std::string Trecho;
  };
  const TCaso casos[] = {
      {"nenhuma palavra",
       [](TExercicio& x) { std::fill(x.Esperados.begin(), x.Esperados.end(), EsperadoFora); },
       "não tem nenhuma palavra para conferir"},
      {"sem limite de passos", [](TExercicio& x) { x.LimitePassos = 0; }, "precisa ir de 1 a 4294967296"},
      {"limite grande demais", [](TExercicio& x) { x.LimitePassos = MaxPassosExercicio + 1; },
       "precisa ir de 1 a"},
      {"trabalho demais", [](TExercicio& x) { x.LimitePassos = MaxPassosExercicio; },
       "mais que o limite de 2^40 rótulos executados"},
  };
  for (const TCaso& c : casos) {
    TExercicio x = bom;
    c.Estraga(x);
    EXPECT_NE(ErroLimitesExercicio(x).find(c.Trecho), std::string::npos)
        << c.Nome << ": " << ErroLimitesExercicio(x);
    const TLeituraExercicio l = LeExercicio(GravaExercicio(x));
    EXPECT_FALSE(l.Ok()) << c.Nome;
    EXPECT_NE(l.Erro.find(c.Trecho), std::string::npos) << c.Nome << ": " << l.Erro;
  }
  // Made from a model that never halts: refused, not a file that passes all.
  // It appends an a, then for every a read appends two.
  Construtor cresce;
  cresce.p.Alfabeto = {"a"};
  TRotulo* a = cresce.Atribui("a");
  cresce.Simples(cresce.Partida(), a);
  TRotulo* l = cresce.Ler();
  cresce.Simples(a, l);
  TRotulo* a1 = cresce.Atribui("a");
  TRotulo* a2 = cresce.Atribui("a");
  cresce.Le(l, "a", a1);
  cresce.Simples(a1, a2);
  cresce.Simples(a2, l);
  TOpcoesCriacao o;
  o.Comprimento = 3;
  o.Execucao.LimitePassos = 100;
  o.LimiteDado = true;
  const TCriacao c = CriaExercicio(cresce.p, "x", {}, o);
  EXPECT_FALSE(c.Exercicio);
  EXPECT_NE(c.Erro.find("não tem nenhuma palavra"), std::string::npos) << c.Erro;
}

TEST(ArquivoExercicio, VersaoDoisSoQuandoPrecisaEIdaEVolta) {
  TExercicio e = Exemplo();
  EXPECT_EQ(GravaExercicio(e)[4], 1);  // nothing new: readers of version 1 take it
  e.MaxRotulos = 40;
  e.Retorno = TNivelRetorno::Palavra;
  const std::string bytes = GravaExercicio(e);
  EXPECT_EQ(bytes[4], 2);
  const TLeituraExercicio l = LeExercicio(bytes);
  ASSERT_TRUE(l.Ok()) << l.Erro;
  EXPECT_EQ(l.Exercicio->MaxRotulos, 40u);
  EXPECT_EQ(l.Exercicio->Retorno, TNivelRetorno::Palavra);
  EXPECT_EQ(GravaExercicio(*l.Exercicio), bytes);
  // A version 1 file reads with no budget and complete feedback.
  const TLeituraExercicio v1 = LeExercicio(GravaExercicio(Exemplo()));
  ASSERT_TRUE(v1.Ok());
  EXPECT_EQ(v1.Exercicio->MaxRotulos, 0u);
  EXPECT_EQ(v1.Exercicio->Retorno, TNivelRetorno::Completo);
  // The budget.
  Construtor p;
  ParDeAs(p);
  TExercicio b = e;
  b.MaxRotulos = 4;
  EXPECT_EQ(b.ExcessoDeRotulos(p.p), "o programa tem 5 rótulos, e o exercício permite no máximo 4");
  b.MaxRotulos = 5;
  EXPECT_EQ(b.ExcessoDeRotulos(p.p), "");
}

// ---------------------------------------------------------------------------
// What a student reads

TEST(Retorno, CadaNivelMostraSoOQueDeve) {
  Construtor modelo, aluno;
  ParDeAs(modelo);
  AceitaTudo(aluno);
  const TExercicio e = Cria(modelo.p, 3, TCriterio::Aceitacao);
  const TConferencia c = Confere(e, aluno.p);
  ASSERT_TRUE(c.Primeira);
  const TConferencia n = ParaAluno(c, TNivelRetorno::Nota);
  EXPECT_FALSE(n.Primeira);
  EXPECT_TRUE(n.Contraexemplos.empty());
  EXPECT_TRUE(n.PorComprimento.empty());
  EXPECT_DOUBLE_EQ(n.Nota(), c.Nota());
  const TConferencia p = ParaAluno(c, TNivelRetorno::Palavra);
  ASSERT_TRUE(p.Primeira);
  EXPECT_EQ(p.Primeira->Palavra, "a");
  EXPECT_EQ(p.Primeira->Esperado, EsperadoFora);
  EXPECT_EQ(p.Primeira->Obtido.RotuloFinal, nullptr);
  EXPECT_TRUE(p.Contraexemplos.empty());

  const std::string tn = TextoRetorno(e, c, TNivelRetorno::Nota);
  const std::string tp = TextoRetorno(e, c, TNivelRetorno::Palavra);
  const std::string tc = TextoRetorno(e, c, TNivelRetorno::Completo, &aluno.p);
  for (const std::string& t : {tn, tp, tc}) EXPECT_NE(t.find("Nota: 62.5 de 100"), std::string::npos) << t;
  EXPECT_EQ(tn.find("\"a\""), std::string::npos) << tn;
  EXPECT_NE(tp.find("A menor palavra em que o programa difere: \"a\""), std::string::npos) << tp;
  EXPECT_EQ(tp.find("sperado"), std::string::npos) << tp;
  EXPECT_NE(tc.find("Esperado: rejeitada; o programa: aceita, após 3 passos"), std::string::npos) << tc;
  EXPECT_NE(tc.find("A menor palavra em que o programa difere: \"a\" (aceita indevidamente)."),
            std::string::npos)
      << tc;
  EXPECT_NE(tc.find("A execução terminou no rótulo "), std::string::npos) << tc;
  EXPECT_EQ(tc.find("ACEITA"), std::string::npos) << tc;
  // Both counterexamples: the odd number of a's accepted instead.
  Construtor impar;
  ParDeAs(impar);
  std::swap(impar.p.ListaRotulos[impar.p.ListaRotulos.size() - 1]->Texto,
            impar.p.ListaRotulos[impar.p.ListaRotulos.size() - 2]->Texto);
  const std::string dois = TextoRetorno(e, Confere(e, impar.p), TNivelRetorno::Completo);
  EXPECT_NE(
      dois.find("A menor palavra em que o programa difere: ε (a palavra vazia) (rejeitada indevidamente)."),
      std::string::npos)
      << dois;
  EXPECT_NE(dois.find("A menor palavra aceita indevidamente: \"a\" (esperado: rejeitada; o programa: aceita, "
                      "após 3 passos)."),
            std::string::npos)
      << dois;
  // A right answer shows its score too.
  EXPECT_NE(TextoRetorno(e, Confere(e, modelo.p), TNivelRetorno::Nota).find("Nota: 100.0 de 100"),
            std::string::npos);
}

TEST(Retorno, NomesQueOAlunoLeNasDuasLinguas) {
  struct TCaso {
    std::string Nome, Portugues, Ingles;
  };
  auto nomes = [] {
    return std::vector<std::string>{NomeLegivelResultado(TResultado::Laco),
                                    NomeLegivelResultado(TResultado::Indefinicao),
                                    NomeLegivelCodigo("REJEITADA"),
                                    NomeLegivelCriterio(TCriterio::Aceitacao),
                                    NomeLegivelCriterio(TCriterio::XFinal),
                                    NomeLegivelTipoDiferenca(TTipoDiferenca::RejeitaIndevidamente)};
  };
  const std::vector<std::string> pt{"laço infinito", "rejeitada por indefinição", "rejeitada", "aceitação",
                                    "X final",       "rejeitada indevidamente"};
  const std::vector<std::string> en{"infinite loop", "rejected by undefinedness", "rejected", "acceptance",
                                    "final X",       "wrongly rejected"};
  EXPECT_EQ(nomes(), pt);
  DefineIdioma(TIdioma::Ingles);
  const std::vector<std::string> ingles = nomes();
  DefineIdioma(TIdioma::Portugues);
  EXPECT_EQ(ingles, en);
  for (TResultado r : {TResultado::Aceita, TResultado::Rejeita, TResultado::Indefinicao, TResultado::SemSaida,
                       TResultado::Limite, TResultado::Laco, TResultado::Memoria})
    EXPECT_NE(NomeLegivelResultado(r), std::string(Codigo(r)));
}

TEST(Retorno, BytesQueNaoSaoTextoNuncaSaemCrus) {
  struct TCaso {
    std::string Entrada, Json, Tsv;
  } const casos[] = {
      {"a\xE9.vrn", "\"a\\\\xE9.vrn\"", "a\\xE9.vrn"},
      {"\xC3\xA9", "\"\xC3\xA9\"", "\xC3\xA9"},                          // é in UTF-8 stays
      {"\xC3", "\"\\\\xC3\"", "\\xC3"},                                  // a cut sequence
      {"\xED\xA0\x80", "\"\\\\xED\\\\xA0\\\\x80\"", "\\xED\\xA0\\x80"},  // a surrogate
      {"\xC0\xAF", "\"\\\\xC0\\\\xAF\"", "\\xC0\\xAF"},                  // an overlong form
      {"t\tb\\", "\"t\\tb\\\\\"", "t\\tb\\\\"},
  };
  for (const TCaso& c : casos) {
    EXPECT_EQ(Aspas(c.Entrada), c.Json);
    std::string t;
    AnexaTsv(t, c.Entrada);
    EXPECT_EQ(t, c.Tsv);
  }
  EXPECT_EQ(TextoSeguro("x\x01\xFFy\tz"), "x\\x01\\xFFy\tz");
}

// ---------------------------------------------------------------------------
// The bundled statements

// The examples a statement gives ("Exemplos: x, y e z são aceitas; u e v são
// rejeitadas." or "u vira v; w fica vazia"), each run on its model.
TEST(ExerciciosEmbutidos, OsExemplosDeCadaEnunciadoConferemComOModelo) {
  const std::filesystem::path raiz = std::filesystem::path(VREN_DADOS) / "exercicios";
  int exemplos = 0, enunciados = 0;
  for (const auto& f : std::filesystem::directory_iterator(raiz / "enunciados")) {
    const std::string nome = f.path().stem().string();
    std::ifstream in(f.path());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string texto = ss.str();
    const std::size_t i = texto.find("Exemplos: ");
    ASSERT_NE(i, std::string::npos) << nome;
    ++enunciados;
    std::string linha = texto.substr(i + 10, texto.find('\n', i) - i - 10);
    if (!linha.empty() && linha.back() == '.') linha.pop_back();
    const TLeitura m = LeArquivoFluxograma((raiz / "modelos" / (nome + ".vrn")).string());
    ASSERT_TRUE(m.Ok()) << nome;
    const TProgramaCompilado p(*m.Programa);
    auto palavra = [](std::string w) { return w == "a palavra vazia" ? std::string() : w; };
    auto roda = [&](const std::string& w) {
      return ResumoDaRodada(RodaPalavra(p, w, TOpcoesExecucao{1'000'000, true, 0}));
    };
    std::stringstream partes(linha);
    for (std::string parte; std::getline(partes, parte, ';');) {
      parte = std::regex_replace(parte, std::regex("^ +| +$"), "");
      std::smatch g;
      if (std::regex_match(parte, g, std::regex("(.*) são (aceitas|rejeitadas)"))) {
        const bool aceitas = g[2] == "aceitas";
        const std::string lista = std::regex_replace(std::string(g[1]), std::regex(" e "), ", ");
        std::stringstream itens(lista);
        for (std::string w; std::getline(itens, w, ',');) {
          w = palavra(std::regex_replace(w, std::regex("^ +| +$"), ""));
          EXPECT_EQ(roda(w).Resultado == TResultado::Aceita, aceitas) << nome << ": \"" << w << "\"";
          ++exemplos;
        }
      } else if (std::regex_match(parte, g, std::regex("(.*) (vira (.*)|fica vazia)"))) {
        const std::string w = palavra(g[1]);
        const std::string x = g[3].matched ? palavra(g[3]) : std::string();
        const TExecucaoPalavra r = roda(w);
        EXPECT_EQ(r.Resultado, TResultado::Aceita) << nome << ": \"" << w << "\"";
        EXPECT_EQ(r.X, x) << nome << ": \"" << w << "\"";
        ++exemplos;
      } else {
        ADD_FAILURE() << nome << ": example not understood: " << parte;
      }
    }
  }
  EXPECT_EQ(enunciados, 12);
  EXPECT_GT(exemplos, 70);
}

}  // namespace

// An alphabet drawn {b, a}: the words, the extras and the file follow the
// alphabet's order, not the bytes' (b before a), and read back the same.
TEST(ArquivoExercicio, AlfabetoForaDaOrdemDosBytes) {
  Construtor modelo;  // accepts the words that start with b
  modelo.p.Alfabeto = {"b", "a"};
  TRotulo* l = modelo.PartidaLer();
  TRotulo* resto = modelo.Ler();
  modelo.Le(l, "b", resto);
  modelo.Le(l, "a", modelo.Rejeita());
  modelo.Le(l, "e", modelo.Rejeita());
  modelo.Le(resto, "a", resto);
  modelo.Le(resto, "b", resto);
  modelo.Le(resto, "e", modelo.Aceita());
  const TExercicio e = Cria(modelo.p, 2, TCriterio::Resultado, {"aaa", "bbb", "aba", "bab"});
  ASSERT_EQ(e.Alfabeto, "ba");
  const TEnumeracao palavras(e.Alfabeto, e.Comprimento);
  std::vector<std::string> lista;
  for (std::uint64_t i = 0; i < palavras.Total(); ++i) lista.push_back(palavras.Palavra(i));
  EXPECT_EQ(lista, (std::vector<std::string>{"", "b", "a", "bb", "ba", "ab", "aa"}));
  const std::vector<TEsperado> esperados{
      EsperadoDe(TResultado::Rejeita), EsperadoDe(TResultado::Aceita), EsperadoDe(TResultado::Rejeita),
      EsperadoDe(TResultado::Aceita),  EsperadoDe(TResultado::Aceita), EsperadoDe(TResultado::Rejeita),
      EsperadoDe(TResultado::Rejeita)};
  EXPECT_EQ(e.Esperados, esperados);
  std::vector<std::string> extras;
  for (const TPalavraExtra& x : e.Extras) extras.push_back(x.Palavra);
  EXPECT_EQ(extras, (std::vector<std::string>{"bbb", "bab", "aba", "aaa"}));

  const std::string bytes = GravaExercicio(e);
  const TLeituraExercicio lido = LeExercicio(bytes);
  ASSERT_TRUE(lido.Ok()) << lido.Erro;
  EXPECT_EQ(lido.Exercicio->Alfabeto, "ba");
  EXPECT_EQ(lido.Exercicio->Esperados, esperados);
  ASSERT_EQ(lido.Exercicio->Extras.size(), 4u);
  for (std::size_t i = 0; i < extras.size(); ++i) EXPECT_EQ(lido.Exercicio->Extras[i].Palavra, extras[i]);
  EXPECT_EQ(GravaExercicio(*lido.Exercicio), bytes);
  // The model scores 100 on it, and its first difference with the opposite
  // answer is the first word in the alphabet's order.
  EXPECT_TRUE(Confere(*lido.Exercicio, modelo.p).Correto());
  Construtor todas;
  AceitaTudo(todas);
  const TConferencia c = Confere(*lido.Exercicio, todas.p);
  ASSERT_TRUE(c.Primeira);
  EXPECT_EQ(c.Primeira->Palavra, "");
}

// A model that halts on no word and no extra: nothing would be graded, so the
// exercise is refused when made and when read; a score over no word is never
// given as 100.
TEST(Exercicio, TodasAsPalavrasDeForaSaoRecusadas) {
  const TLeitura l = LeArquivoFluxograma(std::string(VREN_TEST_DATA) + "/vrn/cresce_com_a.vrn");
  ASSERT_TRUE(l.Ok()) << l.Erro;
  TOpcoesCriacao o;
  o.Comprimento = 3;
  o.Execucao.LimitePassos = 200;
  o.LimiteDado = true;
  // Over {a}: every word but the empty one starts with a and grows forever;
  // the empty word is accepted. With the empty word left in, one is graded.
  TCriacao c = CriaExercicio(*l.Programa, "x", {}, o);
  ASSERT_TRUE(c.Exercicio) << c.Erro;
  TExercicio e = *c.Exercicio;
  for (TEsperado& x : e.Esperados) x = EsperadoFora;
  e.Extras.clear();
  EXPECT_EQ(e.Palavras(), 0u);
  EXPECT_FALSE(ErroLimitesExercicio(e).empty());
  const TLeituraExercicio lido = LeExercicio(GravaExercicio(e));
  EXPECT_FALSE(lido.Ok());
  EXPECT_FALSE(lido.Erro.empty());
  // Were it checked all the same, no word proves nothing: 0, not right.
  const TConferencia c0 = Confere(e, *l.Programa);
  EXPECT_EQ(c0.Palavras, 0u);
  EXPECT_FALSE(c0.Correto());
  EXPECT_EQ(NotaTexto(c0.Nota()), "0.0");
}
