// Taking steps back: the history restores X, RotuloAtual, RotuloAnterior and
// the trace exactly, for every kind of label and ending, over long words and
// past the trace's kept lines; and the two small inverses it needs on X and
// on the trace.

#include <gtest/gtest.h>

#include <functional>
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

struct TCaso {
  const char* nome;
  std::function<void(Construtor&)> monta;
  std::string palavra;
  int passos;
};

// start -> read; read a -> append b -> read; read b -> accept; read e -> reject.
void LeAnexa(Construtor& c) {
  TRotulo* l = c.PartidaLer();
  TRotulo* b = c.Atribui("b");
  c.Le(l, "a", b);
  c.Simples(b, l);
  c.Le(l, "b", c.Aceita());
  c.Le(l, "e", c.Rejeita());
}

const TCaso kCasos[] = {
    // read removes, assignment appends, the halt label executed over and over
    {"ReadAssignAndRepeatedHalt", LeAnexa, "aab", 9},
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
  Construtor c;
  caso.monta(c);
  TProgramaCompilado compilado(c.p);
  TVariavelX x(caso.palavra);
  TTraco t;
  t.AdicionaPalavra(x.Conteudo());
  TExecucao e(compilado, x, &t);
  e.Prepara();
  THistorico h(compilado);

  std::vector<TEstado> antes;
  std::vector<TExecucao::TPasso> feitos;
  for (int i = 0; i < caso.passos; ++i) {
    antes.push_back(Estado(x, e, t));
    feitos.push_back(h.Passo(e, x, &t));
  }
  const TEstado fim = Estado(x, e, t);
  ASSERT_EQ(h.Tamanho(), static_cast<std::size_t>(caso.passos));

  for (int i = caso.passos - 1; i >= 0; --i) {
    const auto volta = h.Volta(e, x, &t);
    ASSERT_TRUE(volta) << i;
    EXPECT_EQ(volta->Executado, feitos[static_cast<std::size_t>(i)].Executado) << i;
    EXPECT_EQ(Estado(x, e, t), antes[static_cast<std::size_t>(i)]) << "before step " << i;
  }
  EXPECT_FALSE(h.Volta(e, x, &t));
  EXPECT_EQ(Estado(x, e, t), antes.front());

  // Forward again: the same steps, the same trace.
  for (int i = 0; i < caso.passos; ++i) {
    const auto p = h.Passo(e, x, &t);
    EXPECT_EQ(p.Resultado, feitos[static_cast<std::size_t>(i)].Resultado) << i;
  }
  EXPECT_EQ(Estado(x, e, t), fim);
}

INSTANTIATE_TEST_SUITE_P(Tipos, Historico, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Historico, AcrossAHaltBackToItsPredecessor) {
  Construtor c;
  teste::LeAceitaVazioRejeita(c);
  TProgramaCompilado compilado(c.p);
  TVariavelX x("a");
  TTraco t;
  TExecucao e(compilado, x, &t);
  e.Prepara();
  THistorico h(compilado);
  const TRotulo* le = e.RotuloAtual();
  EXPECT_EQ(h.Passo(e, x, &t).Resultado, TResultado::Continua);
  const auto halt = h.Passo(e, x, &t);
  ASSERT_EQ(halt.Resultado, TResultado::Aceita);
  // The halt step: only its trace line goes; the halt label is next again.
  auto v = h.Volta(e, x, &t);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Executado, halt.Executado);
  EXPECT_EQ(e.RotuloAtual(), halt.Executado);
  EXPECT_EQ(e.RotuloAnterior(), le);
  EXPECT_EQ(t.Linhas(), (std::vector<std::string>{""}));
  // Then the read: the symbol comes back at the left end.
  v = h.Volta(e, x, &t);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Executado, le);
  EXPECT_EQ(x.Conteudo(), "a");
  EXPECT_EQ(e.RotuloAtual(), le);
  EXPECT_EQ(e.RotuloAnterior(), nullptr);
  EXPECT_TRUE(t.Vazio());
}

TEST(Historico, StepsThatExecuteNothingAreNotRemembered) {
  Construtor c;
  c.Partida();  // no way out of the start label
  TProgramaCompilado compilado(c.p);
  TVariavelX x("a");
  TTraco t;
  TExecucao e(compilado, x, &t);
  e.Prepara();
  THistorico h(compilado);
  EXPECT_EQ(h.Passo(e, x, &t).Resultado, TResultado::SemPartida);
  EXPECT_TRUE(h.Vazio());
  EXPECT_FALSE(h.Volta(e, x, &t));
  EXPECT_EQ(x.Conteudo(), "a");
}

// A long rotation over a short word, far past the trace's first and last kept
// lines: every state on the way back is the one on the way out, and at the
// end the trace is the very one it started as.
TEST(Historico, ManyStepsBackPastTheKeptTraceLines) {
  Construtor c;
  teste::Rotacao(c, "ab");
  TProgramaCompilado compilado(c.p);
  TVariavelX x("abba");
  TTraco t;
  t.AdicionaPalavra(x.Conteudo());
  TExecucao e(compilado, x, &t);
  e.Prepara();
  THistorico h(compilado);
  const TEstado inicio = Estado(x, e, t);
  const int n = static_cast<int>(TTraco::MaxLinhasInicio + TTraco::MaxLinhasFim) + 3000;
  std::vector<TEstado> antes;
  antes.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    antes.push_back(Estado(x, e, t, false));
    h.Passo(e, x, &t);
  }
  ASSERT_GT(t.Omitidas(), 0u);
  for (int i = n - 1; i >= 0; --i) {
    ASSERT_TRUE(h.Volta(e, x, &t));
    ASSERT_EQ(Estado(x, e, t, false), antes[static_cast<std::size_t>(i)]) << i;
    // The newest line is always there to be seen, and it is X.
    ASSERT_TRUE(t.UltimaGuardada()) << i;
    const std::string ultima = t.Fim().empty() ? t.Inicio().back() : t.Fim().back();
    ASSERT_EQ(ultima, x.Conteudo()) << i;
  }
  EXPECT_EQ(Estado(x, e, t), inicio);
}

// A word of 10^5 symbols rotated through 2 * 10^5 steps and back again: X is
// never copied into the history, and comes back symbol for symbol.
TEST(Historico, ALongWordComesBackWhole) {
  Construtor c;
  teste::Rotacao(c, "ab");
  TProgramaCompilado compilado(c.p);
  std::string palavra;
  for (int i = 0; i < 100'000; ++i) palavra += (i * 7919 % 3 == 0) ? 'a' : 'b';
  TVariavelX x(palavra);
  TExecucao e(compilado, x);  // no trace: lines of 10^5 bytes are the trace's cost, not this one's
  e.Prepara();
  THistorico h(compilado);
  for (int i = 0; i < 200'000; ++i) h.Passo(e, x, nullptr);
  EXPECT_TRUE(x.Conteudo() == palavra);  // rotated once all the way round
  for (int i = 0; i < 100'001; ++i) ASSERT_TRUE(h.Volta(e, x, nullptr));
  // 99 999 steps from the start: 49 999 symbols rotated, then one read.
  EXPECT_TRUE(x.Conteudo() == palavra.substr(50'000) + palavra.substr(0, 49'999));
  while (h.Volta(e, x, nullptr)) {
  }
  EXPECT_TRUE(x.Conteudo() == palavra);
  EXPECT_EQ(e.RotuloAnterior(), nullptr);
  EXPECT_EQ(e.RotuloAtual(), compilado.Rotulo(compilado.Inicio()));
}

TEST(Historico, ForgetsTheOldestStepsPastItsMaximum) {
  Construtor c;
  teste::Crescimento(c);
  TProgramaCompilado compilado(c.p);
  TVariavelX x("a");
  TExecucao e(compilado, x);
  e.Prepara();
  THistorico h(compilado, 3);
  // read "", append "a", append "aa", read "a", append "aa"
  for (int i = 0; i < 5; ++i) h.Passo(e, x, nullptr);
  EXPECT_EQ(x.Conteudo(), "aa");
  EXPECT_EQ(h.Tamanho(), 3u);
  EXPECT_EQ(h.Esquecidos(), 2u);
  while (h.Volta(e, x, nullptr)) {
  }
  EXPECT_EQ(x.Conteudo(), "a");  // back to after the second step
  h.Limpa();
  EXPECT_EQ(h.Esquecidos(), 0u);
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
  const std::string grande(TTraco::MaxBytesInicio, 'x');
  t.AdicionaPalavra(grande);
  EXPECT_TRUE(t.InicioCompleto());
  EXPECT_TRUE(t.RemoveUltima());
  EXPECT_FALSE(t.InicioCompleto());
  t.AdicionaPalavra("2");
  EXPECT_EQ(t.Inicio().size(), 3u);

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
