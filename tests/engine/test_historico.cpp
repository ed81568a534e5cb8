// SPDX-License-Identifier: GPL-3.0-or-later
// Taking steps back: the history restores X, RotuloAtual, RotuloAnterior and
// the trace exactly, for every kind of label and ending, over long words and
// past the trace's kept lines; and the two small inverses it needs on X and
// on the trace.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/execucao.h"
#include "engine/historico.h"
#include "engine/traco.h"
#include "model/variavel_x.h"
#include "tests/support/construtor.h"

namespace vren {
namespace {

using teste::Construtor;

// Everything a step may change, as one value.
struct TEstado {
  std::string x;
  const TRotulo* atual;
  const TRotulo* anterior;
  std::uint64_t linhas;
  std::vector<std::string> traco;
  bool operator==(const TEstado&) const = default;
};

TEstado Estado(const TVariavelX& x, const TExecucao& e, const TTraco& t, bool inteiro = true) {
  return {x.Conteudo(), e.RotuloAtual(), e.RotuloAnterior(), t.TotalLinhas(),
          inteiro ? t.Linhas() : std::vector<std::string>{}};
}

// A program, X, the trace (or none), the interpreter at the step position of
// the start, and the history over them.
struct TMaquina {
  Construtor c;
  std::unique_ptr<TProgramaCompilado> compilado;
  TVariavelX x;
  TTraco t;
  TTraco* traco;
  std::unique_ptr<TExecucao> e;
  std::unique_ptr<THistorico> h;

  TMaquina(const std::function<void(Construtor&)>& monta, const std::string& palavra, bool comTraco = true,
           std::size_t maximo = THistorico::MaxPassos)
      : x(palavra), traco(comTraco ? &t : nullptr) {
    monta(c);
    compilado = std::make_unique<TProgramaCompilado>(c.p);
    e = std::make_unique<TExecucao>(*compilado, x, traco);
    e->Prepara();
    h = std::make_unique<THistorico>(*compilado, maximo);
  }
  TExecucao::TPasso Passo() { return h->Passo(*e, x, traco); }
  std::optional<THistorico::TVolta> Volta() { return h->Volta(*e, x, traco); }
  TEstado Estado(bool inteiro = true) const { return vren::Estado(x, *e, t, inteiro); }
};

struct TCaso {
  const char* nome;
  std::function<void(Construtor&)> monta;
  std::string palavra;
  int passos;
};

const TCaso kCasos[] = {
    // read removes, assignment appends, the halt label executed over and over
    {"ReadAssignAndRepeatedHalt", teste::LeAnexa, "aab", 9},
    // the empty-word transition changes nothing in X
    {"EmptyWordToReject", teste::LeAceitaVazioRejeita, "", 4},
    // undefinedness: RotuloAnterior moves, RotuloAtual stays on the read
    {"Undefinedness", teste::LeAceitaVazioRejeita, "b", 3},
    // an assignment without an exit appends each time and stays
    {"AssignmentWithoutExit",
     [](Construtor& c) {
       TRotulo* s = c.Partida();
       c.Simples(s, c.Atribui("#"));
     },
     "x", 4},
    // a read label without any transition: nothing moves
    {"ReadWithoutTransitions", [](Construtor& c) { c.PartidaLer(); }, "ab", 3},
    // the walk comes back into the start label, which executes nothing
    {"BackThroughTheStartLabel",
     [](Construtor& c) {
       TRotulo* s = c.Partida();
       TRotulo* a = c.Atribui("a");
       c.Simples(s, a);
       c.Simples(a, s);
     },
     "", 7},
};

class Historico : public ::testing::TestWithParam<TCaso> {};

TEST_P(Historico, EveryStepBackRestoresTheStateBeforeIt) {
  const TCaso& caso = GetParam();
  TMaquina m(caso.monta, caso.palavra);
  m.t.AdicionaPalavra(m.x.Conteudo());

  std::vector<TEstado> antes;
  std::vector<TExecucao::TPasso> feitos;
  for (int i = 0; i < caso.passos; ++i) {
    antes.push_back(m.Estado());
    feitos.push_back(m.Passo());
  }
  const TEstado fim = m.Estado();
  ASSERT_EQ(m.h->Tamanho(), static_cast<std::size_t>(caso.passos));

  for (int i = caso.passos - 1; i >= 0; --i) {
    const auto volta = m.Volta();
    ASSERT_TRUE(volta) << i;
    EXPECT_EQ(volta->Executado, feitos[static_cast<std::size_t>(i)].Executado) << i;
    EXPECT_EQ(m.Estado(), antes[static_cast<std::size_t>(i)]) << "before step " << i;
  }
  EXPECT_FALSE(m.Volta());
  EXPECT_EQ(m.Estado(), antes.front());

  // Forward again: the same steps, the same trace.
  for (int i = 0; i < caso.passos; ++i) {
    const auto p = m.Passo();
    EXPECT_EQ(p.Resultado, feitos[static_cast<std::size_t>(i)].Resultado) << i;
  }
  EXPECT_EQ(m.Estado(), fim);
}

INSTANTIATE_TEST_SUITE_P(Tipos, Historico, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Historico, AcrossAHaltBackToItsPredecessor) {
  TMaquina m(teste::LeAceitaVazioRejeita, "a");
  const TRotulo* le = m.e->RotuloAtual();
  EXPECT_EQ(m.Passo().Resultado, TResultado::Continua);
  const auto halt = m.Passo();
  ASSERT_EQ(halt.Resultado, TResultado::Aceita);
  // The halt step: only its trace line goes; the halt label is next again.
  auto v = m.Volta();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Executado, halt.Executado);
  EXPECT_EQ(m.e->RotuloAtual(), halt.Executado);
  EXPECT_EQ(m.e->RotuloAnterior(), le);
  EXPECT_EQ(m.t.Linhas(), (std::vector<std::string>{""}));
  // Then the read: the symbol comes back at the left end.
  v = m.Volta();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Executado, le);
  EXPECT_EQ(m.x.Conteudo(), "a");
  EXPECT_EQ(m.e->RotuloAtual(), le);
  EXPECT_EQ(m.e->RotuloAnterior(), nullptr);
  EXPECT_TRUE(m.t.Vazio());
}

TEST(Historico, StepsThatExecuteNothingAreNotRemembered) {
  TMaquina m([](Construtor& c) { c.Partida(); }, "a");  // no way out of the start label
  EXPECT_EQ(m.Passo().Resultado, TResultado::SemPartida);
  EXPECT_TRUE(m.h->Vazio());
  EXPECT_FALSE(m.Volta());
  EXPECT_EQ(m.x.Conteudo(), "a");
}

// A long rotation over a short word, far past the trace's first and last kept
// lines: every state on the way back is the one on the way out, and at the
// end the trace is the very one it started as.
TEST(Historico, ManyStepsBackPastTheKeptTraceLines) {
  TMaquina m([](Construtor& c) { teste::Rotacao(c, "ab"); }, "abba");
  m.t.AdicionaPalavra(m.x.Conteudo());
  const TEstado inicio = m.Estado();
  const int n = static_cast<int>(TTraco::MaxLinhasInicio + TTraco::MaxLinhasFim) + 3000;
  std::vector<TEstado> antes;
  antes.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    antes.push_back(m.Estado(false));
    m.Passo();
  }
  ASSERT_GT(m.t.Omitidas(), 0u);
  for (int i = n - 1; i >= 0; --i) {
    ASSERT_TRUE(m.Volta());
    ASSERT_EQ(m.Estado(false), antes[static_cast<std::size_t>(i)]) << i;
    // The newest line is always there to be seen, and it is X.
    ASSERT_TRUE(m.t.UltimaGuardada()) << i;
    const std::string ultima = m.t.Fim().empty() ? m.t.Inicio().back() : m.t.Fim().back();
    ASSERT_EQ(ultima, m.x.Conteudo()) << i;
  }
  EXPECT_EQ(m.Estado(), inicio);
}

// A word of 10^5 symbols rotated through 2 * 10^5 steps and back again: X is
// never copied into the history, and comes back symbol for symbol. (No trace:
// lines of 10^5 bytes are the trace's cost, not the history's.)
TEST(Historico, ALongWordComesBackWhole) {
  std::string palavra;
  for (int i = 0; i < 100'000; ++i) palavra += (i * 7919 % 3 == 0) ? 'a' : 'b';
  TMaquina m([](Construtor& c) { teste::Rotacao(c, "ab"); }, palavra, false);
  for (int i = 0; i < 200'000; ++i) m.Passo();
  EXPECT_TRUE(m.x.Conteudo() == palavra);  // rotated once all the way round
  for (int i = 0; i < 100'001; ++i) ASSERT_TRUE(m.Volta());
  // 99 999 steps from the start: 49 999 symbols rotated, then one read.
  EXPECT_TRUE(m.x.Conteudo() == palavra.substr(50'000) + palavra.substr(0, 49'999));
  while (m.Volta()) {
  }
  EXPECT_TRUE(m.x.Conteudo() == palavra);
  EXPECT_EQ(m.e->RotuloAnterior(), nullptr);
  EXPECT_EQ(m.e->RotuloAtual(), m.compilado->Rotulo(m.compilado->Inicio()));
}

TEST(Historico, ForgetsTheOldestStepsPastItsMaximum) {
  TMaquina m(teste::Crescimento, "a", false, 3);
  // read "", append "a", append "aa", read "a", append "aa"
  for (int i = 0; i < 5; ++i) m.Passo();
  EXPECT_EQ(m.x.Conteudo(), "aa");
  EXPECT_EQ(m.h->Tamanho(), 3u);
  EXPECT_EQ(m.h->Esquecidos(), 2u);
  while (m.Volta()) {
  }
  EXPECT_EQ(m.x.Conteudo(), "a");  // back to after the second step
  m.h->Limpa();
  EXPECT_EQ(m.h->Esquecidos(), 0u);
}

// --- The inverses on X and on the trace ---------------------------------

TEST(VariavelX, InsereNoInicioAndRetiraUltimoUndoTheQueueOperations) {
  TVariavelX x;
  x.InsereNoInicio('c');  // on an empty X, without a buffer yet
  EXPECT_EQ(x.Conteudo(), "c");
  x.RetiraUltimo();
  x.RetiraUltimo();  // nothing left: nothing happens
  EXPECT_TRUE(x.Vazia());
  // Around the ring's edge and through a growth.
  x.DefinePalavra("0123456789abcde");  // 15 of 16 bytes
  for (int i = 0; i < 10; ++i) x.RetiraSimbolo();
  for (char s : std::string("FGHIJKLMNOP")) x.InsereSimbolo(s);  // wraps around
  const std::string cheia = x.Conteudo();
  for (char s : std::string("zyxwv")) x.InsereNoInicio(s);  // fills it and grows it
  EXPECT_EQ(x.Conteudo(), "vwxyz" + cheia);
  for (int i = 0; i < 5; ++i) x.RetiraSimbolo();
  for (int i = 0; i < 11; ++i) x.RetiraUltimo();
  EXPECT_EQ(x.Conteudo(), "abcde");
}

TEST(Traco, RemoveUltimaLeavesWhatAddingTheRestWouldHave) {
  // In the first lines: the removed line's room is free again.
  TTraco t;
  for (int i = 0; i < 3; ++i) t.AdicionaPalavra(std::to_string(i));
  EXPECT_TRUE(t.RemoveUltima());
  EXPECT_EQ(t.Linhas(), (std::vector<std::string>{"0", "1"}));
  // A first part that a long line closed opens again once the line is gone.
  const std::string grande(TTraco::MaxSimbolosLinha, 'x');
  while (!t.InicioCompleto()) t.AdicionaPalavra(grande);
  const std::size_t primeiras = t.Inicio().size();
  EXPECT_TRUE(t.RemoveUltima());
  EXPECT_FALSE(t.InicioCompleto());
  t.AdicionaPalavra("2");
  EXPECT_EQ(t.Inicio().size(), primeiras + 1);
  EXPECT_EQ(t.Inicio().back(), "2");

  // Past the first lines, and down into the omitted ones.
  TTraco u;
  const std::size_t total = TTraco::MaxLinhasInicio + TTraco::MaxLinhasFim + 2;
  for (std::size_t i = 0; i < total; ++i) u.AdicionaPalavra(std::to_string(i));
  ASSERT_EQ(u.Omitidas(), 2u);
  for (std::size_t i = 0; i < TTraco::MaxLinhasFim; ++i) ASSERT_TRUE(u.RemoveUltima());
  EXPECT_FALSE(u.UltimaGuardada());
  EXPECT_EQ(u.TotalLinhas(), TTraco::MaxLinhasInicio + 2);
  EXPECT_FALSE(u.RemoveUltima());  // the newest is an omitted line
  u.RecuperaUltima(std::to_string(TTraco::MaxLinhasInicio + 1));
  EXPECT_TRUE(u.UltimaGuardada());
  EXPECT_EQ(u.Omitidas(), 1u);
  EXPECT_TRUE(u.RemoveUltima());
  u.RecuperaUltima("x");
  EXPECT_TRUE(u.RemoveUltima());
  EXPECT_EQ(u.Omitidas(), 0u);
  EXPECT_TRUE(u.UltimaGuardada());
  EXPECT_EQ(u.Linhas().back(), std::to_string(TTraco::MaxLinhasInicio - 1));
  u.RecuperaUltima("nada");  // nothing is omitted: nothing happens
  EXPECT_EQ(u.TotalLinhas(), TTraco::MaxLinhasInicio);

  TTraco vazio;
  EXPECT_FALSE(vazio.RemoveUltima());
  EXPECT_FALSE(vazio.UltimaGuardada());
}

}  // namespace
}  // namespace vren
