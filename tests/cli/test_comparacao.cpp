// SPDX-License-Identifier: GPL-3.0-or-later
// Many words at once: the shortlex words, the comparison of two programs
// (against a plain loop over every word, with one thread and with eight), the
// steps table, the words list, and vren-run's --compare and --steps-by-length.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/execucao.h"
#include "engine/lote.h"
#include "model/cp1252.h"
#include "tests/support/construtor.h"
#include "tests/support/shell.h"

namespace {

using namespace vren;
using vren::teste::Aleatorio;
using vren::teste::Construtor;

const std::string kDados = std::string(VREN_TEST_DATA) + "/vrn/";

// Every word of length 0..maximo over `simbolos`, the shorter first and, in
// one length, counting in the base of the alphabet: written here the plain way.
std::vector<std::string> Shortlex(const std::string& simbolos, unsigned maximo) {
  std::vector<std::string> todas{""};
  std::vector<std::string> deste{""};
  for (unsigned n = 1; n <= maximo; ++n) {
    std::vector<std::string> proximo;
    for (const std::string& p : deste)
      for (char c : simbolos) proximo.push_back(p + c);
    todas.insert(todas.end(), proximo.begin(), proximo.end());
    deste = std::move(proximo);
  }
  return todas;
}

TResultado Roda(const TProgramaCompilado& c, const std::string& palavra, std::uint64_t limite) {
  TVariavelX x(palavra);
  TExecucao e(c, x, nullptr, TOpcoesExecucao{limite, true, 0});
  return e.Executa();
}

TEST(Enumeracao, PalavrasNaOrdemDeTamanhoEDoAlfabeto) {
  for (const std::string& simbolos :
       {std::string(), std::string("a"), std::string("ba"), std::string("abc")}) {
    const TEnumeracao e(simbolos, 5);
    const std::vector<std::string> esperadas = Shortlex(simbolos, 5);
    ASSERT_EQ(e.Total(), esperadas.size()) << simbolos;
    TEnumeracao::TCursor cursor(e, 0);
    for (std::uint64_t i = 0; i < e.Total(); ++i) {
      ASSERT_EQ(e.Palavra(i), esperadas[i]) << simbolos << " " << i;
      ASSERT_EQ(cursor.Palavra(), esperadas[i]) << simbolos << " " << i;
      if (i + 1 < e.Total()) cursor.Proxima();
    }
    // A cursor started in the middle goes on as one started at 0.
    if (e.Total() > 7) {
      EXPECT_EQ(TEnumeracao::TCursor(e, 7).Palavra(), esperadas[7]);
    }
  }
  EXPECT_EQ(TEnumeracao("abc", 12).Total(), 797161u);
  EXPECT_FALSE(TEnumeracao("ab", 64).Cabe());
  EXPECT_TRUE(TEnumeracao("ab", 62).Cabe());
  EXPECT_TRUE(TEnumeracao("a", 64).Cabe());
}

// The first differing word is the shortlex-first one, whatever the threads;
// with `todas`, every differing word, in order.
TEST(Compara, PrimeiraDiferencaComoNoLacoSimples) {
  constexpr std::uint64_t kLimite = 300;
  int casosComDiferenca = 0;
  for (std::uint32_t semente = 1; semente <= 40; ++semente) {
    Construtor ra, rb;
    Aleatorio(ra, semente, -1);
    Aleatorio(rb, semente, static_cast<int>(semente % 13));
    const TProgramaCompilado a(ra.p), b(rb.p);
    const unsigned maximo = 2 + semente % 6;
    std::vector<std::string> diferentes;
    std::uint64_t ambosNoLimite = 0;
    for (const std::string& w : Shortlex("abc", maximo)) {
      const TResultado x = Roda(a, w, kLimite), y = Roda(b, w, kLimite);
      if (Codigo(x) != Codigo(y)) {
        diferentes.push_back(w);
      } else if (x == TResultado::Limite) {
        ++ambosNoLimite;
      }
    }
    casosComDiferenca += !diferentes.empty();
    const TEnumeracao e("abc", maximo);
    for (unsigned threads : {1u, 8u}) {
      TOpcoesLote o;
      o.Execucao = {kLimite, true, 0};
      o.Threads = threads;
      const TComparacao c = Compara(a, b, e, o, false);
      SCOPED_TRACE("semente " + std::to_string(semente) + ", " + std::to_string(threads) + " threads");
      EXPECT_FALSE(c.Interrompida);
      EXPECT_EQ(c.Total, e.Total());
      if (diferentes.empty()) {
        EXPECT_FALSE(c.Primeira);
        EXPECT_EQ(c.Examinadas, e.Total());
        EXPECT_EQ(c.AmbosNoLimite, ambosNoLimite);
      } else {
        ASSERT_TRUE(c.Primeira);
        EXPECT_EQ(c.Primeira->Palavra, diferentes.front());
        EXPECT_EQ(e.Palavra(c.Primeira->Indice), diferentes.front());
        EXPECT_EQ(c.Primeira->Referencia, Roda(a, diferentes.front(), kLimite));
        EXPECT_EQ(c.Primeira->Programa, Roda(b, diferentes.front(), kLimite));
      }
      std::vector<std::string> listadas;
      const TComparacao t =
          Compara(a, b, e, o, true, [&](const TDiferenca& d) { listadas.push_back(d.Palavra); });
      EXPECT_EQ(listadas, diferentes);
      EXPECT_EQ(t.Diferentes, diferentes.size());
      EXPECT_EQ(t.AmbosNoLimite, ambosNoLimite);
    }
  }
  EXPECT_GT(casosComDiferenca, 10);  // the mutations do show
}

// A difference deep in the enumeration, many blocks in, with more words that
// differ after it: 8 threads find the same first one.
TEST(Compara, DiferencaDistanteIgualComOitoThreads) {
  // Counts the a's modulo 10; accepts 0, 2, 4, 6 and (the reference) 8.
  auto monta = [](Construtor& c, bool oitoAceita) {
    TRotulo* s = c.Partida();
    std::vector<TRotulo*> l;
    for (int i = 0; i < 10; ++i) l.push_back(c.Ler());
    c.Simples(s, l[0]);
    TRotulo* aceita = c.Aceita();
    TRotulo* rejeita = c.Rejeita();
    for (int i = 0; i < 10; ++i) {
      c.Le(l[i], "a", l[(i + 1) % 10]);
      c.Le(l[i], "b", l[i]);
      c.Le(l[i], "c", l[i]);
      c.Le(l[i], "e", (i % 2 == 0 && (i != 8 || oitoAceita)) ? aceita : rejeita);
    }
  };
  Construtor ra, rb;
  monta(ra, true);
  monta(rb, false);
  const TProgramaCompilado a(ra.p), b(rb.p);
  const TEnumeracao e("abc", 10);
  for (unsigned threads : {1u, 8u, 3u}) {
    TOpcoesLote o;
    o.Threads = threads;
    const TComparacao c = Compara(a, b, e, o, false);
    ASSERT_TRUE(c.Primeira) << threads;
    EXPECT_EQ(c.Primeira->Palavra, "aaaaaaaa") << threads;
    EXPECT_EQ(c.Primeira->Indice, 3280u) << threads;  // (3^8 - 1) / 2
    EXPECT_EQ(c.Primeira->Referencia, TResultado::Aceita);
    EXPECT_EQ(c.Primeira->Programa, TResultado::Rejeita);
  }
}

// Where both runs hit the step bound they agree; where one does, they differ.
TEST(Compara, LimiteSoDifereQuandoOOutroPara) {
  // start -> read; read a -> append a -> append a -> read (X grows for
  // ever); read b -> `b`; read e -> accept.
  auto monta = [](Construtor& c, bool bCresce) {
    TRotulo* l = c.PartidaLer();
    TRotulo* a1 = c.Atribui("a");
    TRotulo* a2 = c.Atribui("a");
    c.Le(l, "a", a1);
    c.Simples(a1, a2);
    c.Simples(a2, l);
    c.Le(l, "e", c.Aceita());
    if (bCresce) {
      c.Le(l, "b", a1);
    } else {
      c.Le(l, "b", c.Rejeita());
    }
    c.p.Alfabeto = {"a", "b"};
  };
  Construtor r1, r2, r3;
  monta(r1, false);
  monta(r2, false);
  monta(r3, true);
  const TProgramaCompilado p1(r1.p), p2(r2.p), p3(r3.p);
  const TEnumeracao e("ab", 3);
  TOpcoesLote o;
  o.Execucao = {500, true, 0};
  const TComparacao iguais = Compara(p1, p2, e, o, true);
  EXPECT_EQ(iguais.Diferentes, 0u);
  // a, aa and aaa grow for ever in both; any b stops them.
  EXPECT_EQ(iguais.AmbosNoLimite, 3u);
  const TComparacao c = Compara(p1, p3, e, o, false);
  ASSERT_TRUE(c.Primeira);
  EXPECT_EQ(c.Primeira->Palavra, "b");
  EXPECT_EQ(c.Primeira->Referencia, TResultado::Rejeita);
  EXPECT_EQ(c.Primeira->Programa, TResultado::Limite);
}

// Two runs agree when their codes do: a start label with no exit and a run
// stopped at a label with no exit are the same ending (SEM_SAIDA), however
// their messages differ; an ending of another code differs.
TEST(Compara, SemPartidaESemSaidaSaoOMesmoFim) {
  Construtor semPartida, semSaida, aceita;
  semPartida.Partida();
  semSaida.Simples(semSaida.Partida(), semSaida.Atribui("a"));
  aceita.Simples(aceita.Partida(), aceita.Aceita());
  for (Construtor* c : {&semPartida, &semSaida, &aceita}) c->p.Alfabeto = {"a", "b"};
  const TProgramaCompilado p1(semPartida.p), p2(semSaida.p), p3(aceita.p);
  const TEnumeracao e("ab", 2);
  TOpcoesLote o;
  ASSERT_EQ(Roda(p1, "ab", 100), TResultado::SemPartida);
  ASSERT_EQ(Roda(p2, "ab", 100), TResultado::SemSaida);
  EXPECT_TRUE(ResultadosIguais(TResultado::SemPartida, TResultado::SemSaida));
  EXPECT_EQ(Compara(p1, p2, e, o, true).Diferentes, 0u);
  EXPECT_EQ(Compara(p2, p1, e, o, true).Diferentes, 0u);
  const TComparacao c = Compara(p1, p3, e, o, true);
  EXPECT_EQ(c.Diferentes, e.Total());
  ASSERT_TRUE(c.Primeira);
  EXPECT_EQ(c.Primeira->Referencia, TResultado::SemPartida);
  EXPECT_EQ(c.Primeira->Programa, TResultado::Aceita);
  EXPECT_FALSE(ResultadosIguais(TResultado::Aceita, TResultado::Rejeita));
  EXPECT_FALSE(ResultadosIguais(TResultado::Limite, TResultado::Laco));
}

TEST(Compara, PararInterrompe) {
  Construtor r;
  Aleatorio(r, 5, -1);
  const TProgramaCompilado p(r.p);
  const TEnumeracao e("abc", 9);
  TOpcoesLote o;
  o.Threads = 4;
  int chamadas = 0;
  o.Parar = [&chamadas] { return ++chamadas > 3; };
  const TComparacao c = Compara(p, p, e, o, true);
  EXPECT_TRUE(c.Interrompida);
  EXPECT_LT(c.Examinadas, e.Total());
}

// A program that reads every symbol once executes n + 2 labels on a word of n.
TEST(Passos, LerCadaSimboloUmaVez) {
  Construtor c;
  TRotulo* l = c.PartidaLer();
  for (const char* s : {"a", "b"}) c.Le(l, s, l);
  c.Le(l, "e", c.Aceita());
  const TProgramaCompilado p(c.p);
  for (unsigned threads : {1u, 8u}) {
    TOpcoesLote o;
    o.Threads = threads;
    const auto tabela = PassosPorComprimento(p, TEnumeracao("ab", 9), o);
    ASSERT_EQ(tabela.size(), 10u);
    for (unsigned n = 0; n <= 9; ++n) {
      EXPECT_EQ(tabela[n].Comprimento, n);
      EXPECT_EQ(tabela[n].Palavras, 1u << n);
      EXPECT_EQ(tabela[n].Maximo, n + 2);
      EXPECT_DOUBLE_EQ(tabela[n].Media(), n + 2.0);
      EXPECT_EQ(tabela[n].SemParada, 0u);
    }
  }
}

TEST(Lote, RegistrosNaOrdemDasPalavras) {
  Construtor c;
  Aleatorio(c, 11, -1);
  const TProgramaCompilado p(c.p);
  const std::vector<std::string> palavras = Shortlex("cab", 7);
  std::vector<TRegistroPalavra> obtidos;
  TOpcoesLote o;
  o.Threads = 8;
  o.Execucao = {300, true, 0};
  ASSERT_TRUE(ExecutaLote(p, TPalavrasLote{&palavras, nullptr}, o,
                          [&](std::uint64_t inicio, std::vector<TRegistroPalavra>&& bloco) {
                            EXPECT_EQ(inicio, obtidos.size());
                            for (auto& r : bloco) obtidos.push_back(std::move(r));
                          }));
  ASSERT_EQ(obtidos.size(), palavras.size());
  for (std::size_t i = 0; i < palavras.size(); ++i) {
    TVariavelX x(palavras[i]);
    TExecucao e(p, x, nullptr, TOpcoesExecucao{300, true, 0});
    ASSERT_EQ(obtidos[i].Resultado, e.Executa()) << palavras[i];
    EXPECT_EQ(obtidos[i].Passos, e.Passos());
    EXPECT_EQ(obtidos[i].TamanhoX, x.TamanhoPalavra());
    EXPECT_EQ(obtidos[i].X, x.Conteudo().substr(0, MaxXGuardado));
  }
}

TEST(ListaPalavras, LinhasEResultadosEsperados) {
  const TListaPalavras l = LeListaPalavras(
      "\xEF\xBB\xBF"
      "ab\r\n\nba\tACEITA\n\t rejeitada \nc\t\nd\\e\tlaco\ne\tACEITA\t \t\n");
  ASSERT_TRUE(l.Ok()) << l.Ruins.front().Erro;
  const std::vector<std::tuple<std::uint64_t, std::string, std::string>> esperado{
      {1, "ab", ""}, {3, "ba", "ACEITA"}, {4, "", "REJEITADA"},
      {5, "c", ""},  {6, "d\\e", "LACO"}, {7, "e", "ACEITA"}};
  ASSERT_EQ(l.Palavras.size(), esperado.size());
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    EXPECT_EQ(l.Palavras[i].Linha, std::get<0>(esperado[i]));
    EXPECT_EQ(l.Palavras[i].Palavra, std::get<1>(esperado[i]));
    EXPECT_EQ(l.Palavras[i].Codigo, std::get<2>(esperado[i]));
  }
}

// A word may hold a TAB (a symbol the alphabet can give X): a line whose last
// field is a result is the word up to its last TAB and that result.
TEST(ListaPalavras, UmaPalavraComTab) {
  const std::vector<std::tuple<std::string, std::string, std::string>> casos{
      {"a\tb\tREJEITADA", "a\tb", "REJEITADA"},
      {"aa\t\tACEITA", "aa\t", "ACEITA"},
      {"\t\tlaco \t", "\t", "LACO"},
  };
  for (const auto& [linha, palavra, codigo] : casos) {
    TExpectativa e;
    EXPECT_EQ(LeLinhaExpectativa(linha, e), "") << linha;
    EXPECT_EQ(e.Palavra, palavra) << linha;
    EXPECT_EQ(e.Codigo, codigo) << linha;
  }
}

// Each refusal says what is wrong with the line; a field after the result is
// a field too many, not an unknown result.
TEST(ListaPalavras, PorQueUmaLinhaERecusada) {
  const std::vector<std::pair<std::string, std::string>> casos{
      {"aa\tACEITA\textra", "a linha tem um campo a mais depois do resultado esperado (\"extra\")"},
      {"aa\tACEITA\tx\ty", "a linha tem 2 campos a mais depois do resultado esperado (\"x\\ty\")"},
      {"b\tTALVEZ", "resultado esperado desconhecido \"TALVEZ\""},
      {"sem tab", "falta o TAB entre a palavra e o resultado esperado"},
  };
  for (const auto& [linha, inicio] : casos) {
    TExpectativa e;
    const std::string porque = LeLinhaExpectativa(linha, e);
    EXPECT_EQ(porque.substr(0, inicio.size()), inicio) << linha << " -> " << porque;
  }
}

// Every bad line is listed with its number, and the good ones are kept.
TEST(ListaPalavras, TodasAsLinhasRuinsEAsBoas) {
  const TListaPalavras l = LeListaPalavras(
      "a\tACEITA\n"
      "b\tTALVEZ\n"
      "\n"
      "aa\tACEITA\textra\n"
      "\xE2\x82\xAC\xE2\x84\xA2\xC4\x80\n"
      "\xFF\n"
      "ab\tREJEITADA");
  ASSERT_EQ(l.Palavras.size(), 2u);
  EXPECT_EQ(l.Palavras[0].Palavra, "a");
  EXPECT_EQ(l.Palavras[1].Linha, 7u);
  const std::vector<std::pair<std::uint64_t, std::string>> ruins{
      {2, "linha 2: resultado esperado desconhecido \"TALVEZ\""},
      {4, "linha 4: a linha tem um campo a mais"},
      {5, "linha 5: a palavra \"\xE2\x82\xAC\xE2\x84\xA2\xC4\x80\" tem o caractere '\xC4\x80'"},
      {6, "linha 6: a palavra não é texto UTF-8 válido"},
  };
  ASSERT_EQ(l.Ruins.size(), ruins.size());
  for (std::size_t i = 0; i < ruins.size(); ++i) {
    EXPECT_EQ(l.Ruins[i].Linha, ruins[i].first);
    EXPECT_EQ(l.Ruins[i].Erro.substr(0, ruins[i].second.size()), ruins[i].second) << l.Ruins[i].Erro;
  }
}

// A file of words in UTF-8 (with or without a byte-order mark) or in
// Windows-1252, with LF or CR LF: read as UTF-8 text, and written back to the
// same bytes.
TEST(ListaPalavras, CodificacaoEFinsDeLinhaDeIdaEVolta) {
  struct Caso {
    const char* nome;
    std::string bytes;
    TFormaTexto forma;
    std::string utf8;  // LF line ends
  };
  const std::vector<Caso> casos{
      {"UTF-8", "a\xC3\xA7\tACEITA\nb\n", {TCodificacao::Utf8, false}, "a\xC3\xA7\tACEITA\nb\n"},
      {"UTF-8, BOM, CR LF",
       "\xEF\xBB\xBF\xC3\xA7\tACEITA\r\nb\r\n",
       {TCodificacao::Utf8ComBom, true},
       "\xC3\xA7\tACEITA\nb\n"},
      {"Windows-1252",
       "a\xE7\tACEITA\n\x80\n",
       {TCodificacao::Windows1252, false},
       "a\xC3\xA7\tACEITA\n\xE2\x82\xAC\n"},
      {"Windows-1252, CR LF, no end",
       "\xE7\xE3o\r\nb",
       {TCodificacao::Windows1252, true},
       "\xC3\xA7\xC3\xA3o\nb"},
      {"ASCII, CR LF", "ab\tREJEITADA\r\n", {TCodificacao::Utf8, true}, "ab\tREJEITADA\n"},
  };
  for (const Caso& c : casos) {
    TFormaTexto forma;
    std::string texto = DecodificaTexto(c.bytes, forma);
    EXPECT_TRUE(forma == c.forma) << c.nome;
    // What the window shows has LF line ends.
    std::erase(texto, '\r');
    EXPECT_EQ(texto, c.utf8) << c.nome;
    std::string erro;
    const std::optional<std::string> volta = CodificaTexto(texto, forma, erro);
    ASSERT_TRUE(volta) << c.nome << ": " << erro;
    EXPECT_EQ(*volta, c.bytes) << c.nome;
  }
  // Windows-1252 fallback: the words of the list are the file's characters.
  TFormaTexto forma;
  const TListaPalavras l = LeListaPalavras(DecodificaTexto("\xE7\xE7\tACEITA\r\n", forma));
  ASSERT_TRUE(l.Ok());
  EXPECT_EQ(cp1252::DeUtf8(l.Palavras[0].Palavra), std::optional<std::string>("\xE7\xE7"));
  // A character Windows-1252 cannot hold is refused with its line.
  std::string erro;
  EXPECT_FALSE(CodificaTexto("a\n\xC4\x80\n", {TCodificacao::Windows1252, true}, erro));
  EXPECT_EQ(erro, "linha 2: o caractere '\xC4\x80' não existe em Windows-1252");
}

TEST(Alfabeto, SimbolosDeUmCaractere) {
  Construtor c;
  c.p.Alfabeto = {"b", "", "a", "b", "c"};
  std::string erro;
  int coluna = 0;
  EXPECT_EQ(AlfabetoEntrada(c.p, erro, coluna), std::optional<std::string>("bac"));
  c.p.Alfabeto = {"a", "xy"};
  EXPECT_FALSE(AlfabetoEntrada(c.p, erro, coluna));
  EXPECT_EQ(coluna, 2);
  EXPECT_NE(erro.find("\"xy\""), std::string::npos) << erro;
}

// ---------------------------------------------------------------------------
// vren-run

using teste::TSaida;

TSaida VrenRun(const std::string& args) { return teste::Shell(std::string(VREN_RUN) + " " + args); }

std::string Arq(const std::string& nome) { return kDados + nome; }

TEST(VrenRunCompara, CodigosDeSaidaEMensagens) {
  struct TCaso {
    std::string Args;
    int Status;
    std::string NaSaida;  // a piece of standard output
    std::string NoErro;   // a piece of standard error
  };
  const std::vector<TCaso> casos{
      {"--compare " + Arq("par_abc.vrn") + " " + Arq("par_abc_errado.vrn"), 1,
       "ac\tREJEITADA\tACEITA\nPrimeira diferença: a palavra \"ac\", a de número 7 de 88573", ""},
      {"--compare " + Arq("par_abc.vrn") + " " + Arq("par_abc_quatro.vrn") + " --max-length 7", 0,
       "Os programas concordam nas 3280 palavras", ""},
      {"--compare " + Arq("par_abc.vrn") + " " + Arq("par_abc_errado.vrn") +
           " --max-length=3 --all --threads 2",
       1,
       "ac\tREJEITADA\tACEITA\nabc\tREJEITADA\tACEITA\naca\tACEITA\tREJEITADA\nacb\tREJEITADA\tACEITA\n"
       "acc\tREJEITADA\tACEITA\nbac\tREJEITADA\tACEITA\ncac\tREJEITADA\tACEITA\n7 palavras diferem e 33 "
       "concordam",
       ""},
      // Under --max-length 1 the wrong answer is not caught.
      {"--compare " + Arq("par_abc.vrn") + " " + Arq("par_abc_errado.vrn") + " --max-length 1", 0,
       "concordam nas 4 palavras", ""},
      {"--compare " + Arq("nao_existe.vrn") + " " + Arq("par_abc.vrn"), 2, "", "nao_existe.vrn"},
      {"--compare " + Arq("par_abc.vrn") + " " + Arq("ruins/indice_m.vrn"), 2, "", "indice_m.vrn: Linha"},
      {"--compare " + Arq("alfabeto_duplo.vrn") + " " + Arq("par_abc.vrn"), 2, "",
       "alfabeto_duplo.vrn: linha 6: o símbolo 2 do alfabeto, \"bc\", tem mais de um caractere"},
      {"--compare " + Arq("par_abc.vrn") + " " + Arq("sem_parada.vrn"), 3, "", "não passou na verificação"},
      {"--compare " + Arq("par_abc.vrn"), 64, "", "--compare pede dois arquivos"},
      {"--compare " + Arq("par_abc.vrn") + " " + Arq("par_abc.vrn") + " --max-length dez", 64, "",
       "'dez' não é um comprimento válido"},
      {"--compare " + Arq("par_abc.vrn") + " " + Arq("par_abc.vrn") + " --json", 64, "",
       "não se usam com --json"},
      {"--steps-by-length 3 " + Arq("par_abc.vrn") + " --all", 64, "", "--all e --max-length só servem"},
      {"--compare --steps-by-length 3 " + Arq("par_abc.vrn"), 64, "", "não podem ser usados juntos"},
  };
  for (const TCaso& c : casos) {
    const TSaida r = VrenRun(c.Args);
    EXPECT_EQ(r.Status, c.Status) << c.Args << "\n" << r.Saida << r.Erro;
    EXPECT_NE(r.Saida.find(c.NaSaida), std::string::npos) << c.Args << "\n" << r.Saida;
    EXPECT_NE(r.Erro.find(c.NoErro), std::string::npos) << c.Args << "\n" << r.Erro;
  }
}

TEST(VrenRunCompara, MesmaPrimeiraPalavraComUmaEOitoThreads) {
  const std::string base =
      "--compare " + Arq("par_abc.vrn") + " " + Arq("par_abc_errado.vrn") + " --max-length 9";
  const TSaida um = VrenRun(base + " --threads 1 --all");
  const TSaida oito = VrenRun(base + " --threads 8 --all");
  EXPECT_EQ(um.Status, 1);
  EXPECT_EQ(um.Saida, oito.Saida);
  EXPECT_GT(std::count(um.Saida.begin(), um.Saida.end(), '\n'), 1000);
}

TEST(VrenRunPassos, TabelaTsv) {
  const TSaida r = VrenRun("--steps-by-length 4 " + Arq("par_abc.vrn"));
  EXPECT_EQ(r.Status, 0) << r.Erro;
  EXPECT_EQ(
      r.Saida,
      "comprimento\tpalavras\tmaximo\tmedia\n0\t1\t2\t2\n1\t3\t3\t3\n2\t9\t4\t4\n3\t27\t5\t5\n4\t81\t6\t6\n");
  // Words that never halt count up to the bound, and standard error says so.
  const TSaida c = VrenRun("--steps-by-length 2 --max-steps 100 " + Arq("cresce_com_a.vrn"));
  EXPECT_EQ(c.Status, 0);
  EXPECT_EQ(c.Saida, "comprimento\tpalavras\tmaximo\tmedia\n0\t1\t2\t2\n1\t2\t100\t51\n2\t4\t100\t51\n");
  EXPECT_NE(c.Erro.find("3 palavras não pararam"), std::string::npos) << c.Erro;
}

}  // namespace
