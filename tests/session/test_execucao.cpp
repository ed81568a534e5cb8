// SPDX-License-Identifier: GPL-3.0-or-later
// The run session through its public calls and signals, with a clock of the
// test's own: steps and steps back, a run in slices, Stop, breakpoints, the
// animation's pace, leaving the run and the memory bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/vrn.h"
#include "session/dono_x.h"
#include "session/execucao.h"
#include "session/pontos.h"
#include "tests/run/contador.h"
#include "tests/support/construtor.h"

namespace vren::sessao {
namespace {

constexpr std::int64_t Ms = 1'000'000;

// The session as a view sees it: what the canvas would show (the colour each
// label was last drawn in, a full redraw putting every label back in its
// own), what was announced, and the call back the session asked for.
struct TAmbiente {
  TLeitura leitura;
  teste::Construtor c;
  const TPrograma* programa = nullptr;
  TDonoX x;
  std::int64_t agora = 0;
  std::int64_t porLeitura = 0;  // nanoseconds the clock moves on each reading
  // When set, the clock reads this instead.
  std::function<std::int64_t()> outroRelogio;
  TPontosParada pontos;
  std::unique_ptr<TSessaoExecucao> s;

  std::map<const TRotulo*, figura::TCor> cores;
  std::vector<std::string> avisos;  // Iniciada, Terminada:..., Suspendida:..., Saiu
  std::vector<const TRotulo*> destaques;
  int pedido = -1;  // the last PedeAvanco
  int contadores = 0;
  int xAvisado = 0;  // X announced by the run (not substituted)
  TLigacoes ligacoes;

  // A program of the fixtures, or one of the builder's when `arquivo` is empty.
  explicit TAmbiente(const std::string& arquivo = {}) {
    if (!arquivo.empty()) {
      leitura = LeArquivoFluxograma(VREN_TEST_DATA "/vrn/" + arquivo);
      EXPECT_TRUE(leitura.Ok()) << leitura.Erro;
      programa = &*leitura.Programa;
    } else {
      programa = &c.p;
    }
    s = std::make_unique<TSessaoExecucao>(
        *programa, x, [this] { return outroRelogio ? outroRelogio() : agora += porLeitura; });
    s->DefinePontos(&pontos);
    ligacoes += s->PintaRotulo.Liga([this](const TRotulo* r, figura::TCor cor) { cores[r] = cor; });
    ligacoes += s->AtualizaTela.Liga([this] { cores.clear(); });
    ligacoes +=
        s->Destaque.Liga([this](const TRotulo* atual, const TRotulo*) { destaques.push_back(atual); });
    ligacoes += s->Iniciada.Liga([this] { avisos.push_back("Iniciada"); });
    ligacoes += s->Terminada.Liga([this](TResultado r) {
      avisos.push_back("Terminada:" + std::string(TSessaoExecucao::MensagemFim(r)));
    });
    ligacoes += s->Suspendida.Liga([this](const TRotulo* r, bool ponto) {
      avisos.push_back("Suspendida:" + Nome(r) + (ponto ? ":ponto" : ""));
    });
    ligacoes += s->Saiu.Liga([this] { avisos.push_back("Saiu"); });
    ligacoes += s->PedeAvanco.Liga([this](int ms) { pedido = ms; });
    ligacoes += s->Contador.Liga([this](std::uint64_t, std::uint64_t) { ++contadores; });
    ligacoes += x.Alterado.Liga([this](bool substituida) {
      if (!substituida) ++xAvisado;
    });
  }

  const TRotulo* R(std::size_t i) const { return programa->ListaRotulos.at(i); }
  std::string Nome(const TRotulo* r) const {
    for (std::size_t i = 0; i < programa->ListaRotulos.size(); ++i)
      if (programa->ListaRotulos[i] == r) return std::to_string(i);
    return r ? "?" : "-";
  }
  figura::TCor Cor(const TRotulo* r) const {
    auto i = cores.find(r);
    return i == cores.end() ? figura::CorNormal(r->Tipo) : i->second;
  }
  // The labels now yellow, by their place in the list.
  std::vector<std::string> Amarelos() const {
    std::vector<std::string> l;
    for (const TRotulo* r : programa->ListaRotulos)
      if (Cor(r) == figura::Amarelo) l.push_back(Nome(r));
    return l;
  }

  // Calls the session back as a face does, the clock at the time it asked
  // for, until it asks for nothing (at most `maximo` calls); the number of
  // calls.
  int Conduz(int maximo = 1'000'000) {
    int n = 0;
    while (pedido >= 0 && n < maximo) {
      EXPECT_EQ(s->Agenda(), pedido);
      agora += std::int64_t{pedido} * Ms;
      pedido = -1;  // used up
      s->Avanca();
      ++n;
    }
    return n;
  }
};

// Counter of `bits` bits from zero to its overflow (teste::Contador).
std::string Zeros(int bits) { return std::string(static_cast<std::size_t>(bits), '0') + "#"; }

// paridade.vrn: 0 Partida, 1 read (even), 2 read (odd), 3 Aceita, 4 Rejeita;
// a read of a crosses between 1 and 2, b stays, e halts.
struct TPassoEsperado {
  int executado;  // place in the list of the label executed
  const char* x;  // X after the step
  TResultado resultado;
};
struct TCasoPassos {
  const char* nome;
  const char* palavra;
  std::vector<TPassoEsperado> passos;
};

class Passos : public ::testing::TestWithParam<TCasoPassos> {};

// Each step reports the label it executed, leaves that label (only) yellow,
// tells it as the highlight, appends X to the trace and counts; a halt stays
// current and says so again.
TEST_P(Passos, EachStepReportsItsLabelHighlightAndX) {
  const TCasoPassos& caso = GetParam();
  TAmbiente a("paridade.vrn");
  a.x.DefinePalavra(caso.palavra);
  a.s->Prepara();
  EXPECT_EQ(a.Amarelos(), std::vector<std::string>{"0"});
  EXPECT_EQ(a.s->RotuloAtual(), a.R(1));
  EXPECT_EQ(a.s->RotuloAnterior(), nullptr);
  std::vector<std::string> traco;
  for (std::size_t i = 0; i < caso.passos.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    const TPassoEsperado& e = caso.passos[i];
    const TExecucao::TPasso p = a.s->Passo();
    EXPECT_EQ(a.Nome(p.Executado), std::to_string(e.executado));
    EXPECT_EQ(p.Resultado, e.resultado);
    EXPECT_EQ(a.x.Conteudo(), e.x);
    EXPECT_EQ(a.Nome(a.destaques.back()), std::to_string(e.executado));
    EXPECT_EQ(a.Amarelos(), std::vector<std::string>{std::to_string(e.executado)});
    EXPECT_EQ(a.s->Executados(), i + 1);
    traco.push_back(e.x);
    EXPECT_EQ(a.s->Traco().Linhas(), traco);
    EXPECT_EQ(a.s->Agenda(), -1);  // a step is one call
  }
  EXPECT_EQ(a.xAvisado, static_cast<int>(caso.passos.size()));
}

const TCasoPassos kCasosPassos[] = {
    {"OddRejects",
     "ab",
     {{1, "b", TResultado::Continua},
      {2, "", TResultado::Continua},
      {2, "", TResultado::Continua},
      {4, "", TResultado::Rejeita},
      {4, "", TResultado::Rejeita}}},
    {"EvenAccepts",
     "aba",
     {{1, "ba", TResultado::Continua},
      {2, "a", TResultado::Continua},
      {2, "", TResultado::Continua},
      {1, "", TResultado::Continua},
      {3, "", TResultado::Aceita}}},
    {"EmptyWordAccepts", "", {{1, "", TResultado::Continua}, {3, "", TResultado::Aceita}}},
    {"UndefinedStaysOnTheRead", "c", {{1, "c", TResultado::Indefinicao}, {1, "c", TResultado::Indefinicao}}},
};
INSTANTIATE_TEST_SUITE_P(Paridade, Passos, ::testing::ValuesIn(kCasosPassos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Step back: nothing to take back says so and changes nothing; a step taken
// back gives X, the position, the highlight, the trace and the counter back.
TEST(VoltaPasso, WithoutHistoryReportsNoneAndWithItRestoresTheStep) {
  TAmbiente a("paridade.vrn");
  a.x.DefinePalavra("ab");
  a.s->Prepara();
  EXPECT_FALSE(a.s->PodeVoltar());
  const std::size_t destaques = a.destaques.size();
  const int contadores = a.contadores;
  EXPECT_FALSE(a.s->VoltaPasso());
  EXPECT_EQ(a.destaques.size(), destaques);
  EXPECT_EQ(a.contadores, contadores);
  EXPECT_EQ(a.x.Conteudo(), "ab");
  EXPECT_TRUE(a.s->Traco().Vazio());

  a.s->Passo();
  a.s->Passo();
  ASSERT_EQ(a.s->PassosLembrados(), 2u);
  ASSERT_TRUE(a.s->VoltaPasso());
  EXPECT_EQ(a.x.Conteudo(), "b");
  EXPECT_EQ(a.s->RotuloAtual(), a.R(2));
  EXPECT_EQ(a.s->RotuloAnterior(), a.R(1));
  EXPECT_EQ(a.Amarelos(), std::vector<std::string>{"1"});
  EXPECT_EQ(a.destaques.back(), a.R(1));
  EXPECT_EQ(a.s->Traco().Linhas(), std::vector<std::string>{"b"});
  EXPECT_EQ(a.s->Executados(), 1u);
  ASSERT_TRUE(a.s->VoltaPasso());
  EXPECT_EQ(a.x.Conteudo(), "ab");
  EXPECT_EQ(a.s->RotuloAtual(), a.R(1));
  EXPECT_EQ(a.Amarelos(), std::vector<std::string>{"0"});
  EXPECT_TRUE(a.s->Traco().Vazio());
  EXPECT_FALSE(a.s->VoltaPasso());
  EXPECT_EQ(a.s->Executados(), 0u);

  // X given a new content from outside: the steps no longer lead back to it.
  a.s->Passo();
  ASSERT_TRUE(a.s->PodeVoltar());
  a.x.DefinePalavra("bb");
  EXPECT_FALSE(a.s->PodeVoltar());
  EXPECT_FALSE(a.s->VoltaPasso());
  EXPECT_EQ(a.x.Conteudo(), "bb");

  // A run at full speed is not remembered step by step.
  a.s->Passo();
  a.s->Executa();
  a.Conduz();
  EXPECT_FALSE(a.s->VoltaPasso());
}

// A run goes in slices, each of about the slice's duration whatever a label
// costs (the batches adapt to about a millisecond), refreshing the screen at
// its own rate, and ends with its message and the trace's first and last
// lines around what was left out.
TEST(Corrida, RunsInSlicesToItsEndWithTheTrace) {
  TAmbiente a;
  const teste::TContador k = teste::Contador(a.c, true);
  a.x.DefinePalavra(Zeros(12));
  TSessaoExecucao& s = *a.s;
  // A label costs a microsecond of the clock.
  a.outroRelogio = [&] { return static_cast<std::int64_t>(s.Passos()) * 1000; };
  int refrescos = 0;
  std::vector<std::string> traco;
  TLigacoes l;
  l += s.Contador.Liga([&](std::uint64_t, std::uint64_t) {
    if (s.Rodando()) ++refrescos;
  });
  l += s.TracoLimpo.Liga([&] { traco.push_back("TracoLimpo"); });

  s.Prepara();
  s.Executa();
  EXPECT_EQ(a.pedido, 0);
  EXPECT_TRUE(s.Rodando());
  std::int64_t antes = 0;
  int fatias = 0;
  while (a.pedido >= 0) {
    EXPECT_EQ(a.pedido, 0);  // a slice as soon as the event loop is free
    a.pedido = -1;
    s.Avanca();
    const std::int64_t gasto = a.outroRelogio() - antes;
    antes += gasto;
    ++fatias;
    // After the first, every slice but the last lasts 10 ms and at most one
    // batch (under 2 ms) more.
    if (fatias > 1 && s.Rodando()) {
      EXPECT_GE(gasto, 10 * Ms);
      EXPECT_LT(gasto, 12 * Ms);
    }
    ASSERT_LT(fatias, 100'000);
  }
  EXPECT_EQ(a.avisos, (std::vector<std::string>{"Iniciada", "Terminada:Palavra Aceita"}));
  EXPECT_EQ(traco, std::vector<std::string>{"TracoLimpo"});
  EXPECT_EQ(s.Resultado(), TResultado::Aceita);
  EXPECT_EQ(s.Agenda(), -1);
  const std::uint64_t passos = s.Passos();
  EXPECT_GT(fatias, 3);
  // At most one refresh per 16 ms of running, and some.
  EXPECT_GE(refrescos, 1);
  EXPECT_LE(refrescos, static_cast<int>(passos * 1000 / (16 * Ms)) + 1);
  EXPECT_EQ(s.Executados(), passos);
  const TTraco& t = s.Traco();
  EXPECT_EQ(t.TotalLinhas(), passos + 1);
  EXPECT_GT(t.Omitidas(), 0u);
  EXPECT_EQ(t.Inicio().at(0), Zeros(12));
  EXPECT_EQ(t.Inicio().at(1), std::string(11, '0') + "#");
  EXPECT_EQ(t.Fim().back(), std::string(12, '0'));
  EXPECT_EQ(a.x.Conteudo(), std::string(12, '0'));
  EXPECT_EQ(a.Amarelos(), std::vector<std::string>{a.Nome(k.aceita)});
  s.Avanca();  // nothing goes: nothing happens
  EXPECT_EQ(s.Passos(), passos);
}

// Stop during a run ends it, with its message, the trace holding what ran;
// the session asks for nothing more.
TEST(Corrida, StopEndsTheRunWithWhatRan) {
  TAmbiente a;
  teste::Contador(a.c, false);
  a.porLeitura = Ms;
  a.x.DefinePalavra("#");
  // Single steps, whose batches are exact (a macro step may pass its batch's
  // end; test_execucao_macro.cpp stops runs with them).
  a.s->DefineMacro(false);
  a.s->Prepara();
  a.s->Executa();
  EXPECT_EQ(a.Conduz(3), 3);
  ASSERT_TRUE(a.s->Rodando());
  a.s->Para();
  EXPECT_EQ(a.avisos, (std::vector<std::string>{"Iniciada", "Terminada:Computação interrompida"}));
  EXPECT_FALSE(a.s->Rodando());
  EXPECT_FALSE(a.s->Suspensa());
  EXPECT_EQ(a.s->Resultado(), TResultado::Continua);
  EXPECT_EQ(a.pedido, -1);
  EXPECT_EQ(a.s->Agenda(), -1);
  const std::uint64_t passos = a.s->Passos();
  // Slices of ten batches of 4096 labels (a batch takes a millisecond here).
  EXPECT_EQ(passos, 3u * 10 * 4096);
  EXPECT_EQ(a.s->Executados(), passos);
  EXPECT_EQ(a.s->Traco().TotalLinhas(), passos + 1);
  EXPECT_EQ(a.s->Traco().Fim().back(), a.x.Conteudo());
  EXPECT_EQ(a.Amarelos(), std::vector<std::string>{a.Nome(a.s->RotuloCorrente())});
  a.s->Avanca();
  EXPECT_EQ(a.s->Passos(), passos);
}

// Stop during an animation suspends it in step mode before the label it would
// have executed next; Anima goes on from there.
TEST(Animacao, StopSuspendsAndAnimaGoesOnFromThere) {
  TAmbiente a("paridade.vrn");
  a.x.DefinePalavra("abab");
  a.s->Prepara();
  a.s->DefineVelocidade(10);
  a.s->Anima();
  EXPECT_TRUE(a.s->Animando());
  EXPECT_EQ(a.Conduz(2), 2);  // read a, read b
  a.s->Para();
  EXPECT_EQ(a.avisos, (std::vector<std::string>{"Iniciada", "Suspendida:2"}));
  EXPECT_TRUE(a.s->Suspensa());
  EXPECT_FALSE(a.s->Rodando());
  EXPECT_EQ(a.s->Agenda(), -1);
  EXPECT_EQ(a.pedido, -1);
  EXPECT_EQ(a.s->RotuloAtual(), a.R(2));
  EXPECT_EQ(a.Amarelos(), std::vector<std::string>{"2"});
  EXPECT_EQ(a.x.Conteudo(), "ab");
  EXPECT_EQ(a.s->Executados(), 2u);
  EXPECT_TRUE(a.s->PodeVoltar());

  a.s->Anima();
  a.Conduz();
  EXPECT_EQ(a.avisos.back(), "Terminada:Palavra Aceita");
  EXPECT_EQ(a.s->Traco().Linhas(), (std::vector<std::string>{"abab", "bab", "ab", "b", "", "", ""}));
  EXPECT_EQ(a.s->Executados(), 6u);
}

// Label k of an animation is due k intervals after its start: a frame called
// early waits for its time, a late frame does not delay the next ones, and a
// new speed counts from the moment it is set.
TEST(Animacao, FramesAreDueAtTheirIntervalsWhateverALateFrame) {
  for (int velocidade : {3, 7, 50}) {
    SCOPED_TRACE("speed " + std::to_string(velocidade));
    TAmbiente a;
    teste::Rotacao(a.c, "ab");
    a.x.DefinePalavra("abba");
    a.s->Prepara();
    a.s->DefineVelocidade(velocidade);
    const std::int64_t inicio = a.agora = 5 * Ms;
    a.s->Anima();
    auto devido = [&](int k) { return inicio + std::llround(k * 1e9 / velocidade); };
    auto agenda = [&] {
      return std::max<std::int64_t>(
          0, std::llround(static_cast<double>(devido(a.s->Executados() + 1) - a.agora) / Ms));
    };
    for (int k = 1; k <= 12; ++k) {
      SCOPED_TRACE("frame " + std::to_string(k));
      EXPECT_EQ(a.pedido, agenda());
      EXPECT_EQ(a.s->Agenda(), a.pedido);
      // Early: nothing runs, the time left is asked for.
      a.agora = devido(k) - 3 * Ms;
      a.s->Avanca();
      EXPECT_EQ(a.s->Executados(), static_cast<std::uint64_t>(k - 1));
      EXPECT_EQ(a.pedido, 3);
      // On time, or (every third frame) late by most of an interval.
      a.agora = devido(k) + (k % 3 == 0 ? (devido(k + 1) - devido(k)) * 3 / 4 : 0);
      a.s->Avanca();
      EXPECT_EQ(a.s->Executados(), static_cast<std::uint64_t>(k));
    }
    EXPECT_TRUE(a.s->Animando());
    a.s->DefineVelocidade(velocidade == 50 ? 20 : 50);
    EXPECT_EQ(a.pedido, velocidade == 50 ? 50 : 20);
  }
}

// Breakpoints: a run stops exactly before the first marked label it reaches;
// going on runs that label first; the animation stops there too.
TEST(Pontos, ARunStopsBeforeTheMarkedLabelAndGoesOnThroughIt) {
  TAmbiente a("paridade.vrn");
  a.porLeitura = Ms;
  a.x.DefinePalavra("abbab");
  a.pontos.Define(a.R(2), true);
  a.s->Prepara();
  a.s->Executa();
  a.Conduz();
  EXPECT_EQ(a.avisos, (std::vector<std::string>{"Iniciada", "Suspendida:2:ponto"}));
  EXPECT_TRUE(a.s->Suspensa());
  EXPECT_EQ(a.s->RotuloAtual(), a.R(2));
  EXPECT_EQ(a.s->Executados(), 1u);
  EXPECT_EQ(a.x.Conteudo(), "bbab");
  EXPECT_EQ(a.Amarelos(), std::vector<std::string>{"2"});
  EXPECT_EQ(a.s->Traco().Linhas(), (std::vector<std::string>{"abbab", "bbab"}));

  // The marked label runs first, then the run stops before it again (a read
  // of b comes back to it).
  a.s->Prossegue();
  a.Conduz();
  EXPECT_EQ(a.avisos.back(), "Suspendida:2:ponto");
  EXPECT_EQ(a.s->Executados(), 2u);
  EXPECT_EQ(a.x.Conteudo(), "bab");

  // An animation stops there as well, frame by frame.
  a.porLeitura = 0;
  a.s->Anima();
  a.Conduz();
  a.porLeitura = Ms;
  EXPECT_EQ(a.avisos.back(), "Suspendida:2:ponto");
  EXPECT_EQ(a.s->Executados(), 3u);
  EXPECT_EQ(a.x.Conteudo(), "ab");

  a.pontos.Limpa();
  a.s->Prossegue();
  a.Conduz();
  EXPECT_EQ(a.avisos.back(), "Terminada:Palavra Aceita");
  EXPECT_EQ(a.s->Traco().Linhas(), (std::vector<std::string>{"abbab", "bbab", "bab", "ab", "b", "", "", ""}));
  EXPECT_EQ(a.s->Executados(), 7u);

  // Stop in a run with breakpoints suspends it instead of ending it.
  a.pontos.Define(a.R(3), true);  // never reached before a Stop
  a.x.DefinePalavra(std::string(100'000, 'b'));
  a.s->Executa();
  a.Conduz(1);
  ASSERT_TRUE(a.s->Rodando());
  a.s->Para();
  EXPECT_EQ(a.avisos.back(), "Suspendida:1");
  EXPECT_TRUE(a.s->Suspensa());
}

// Leaving the run: whatever it was doing, it ends without an end of its own,
// nothing is current, no result stands, and the views are told; the trace
// stays; a new preparation starts afresh.
TEST(Sai, ClearsTheRunAndIsAnnounced) {
  TAmbiente a("paridade.vrn");
  a.x.DefinePalavra("aa");
  a.s->Prepara();
  a.s->Passo();
  a.s->Passo();
  a.s->Passo();
  a.s->Passo();
  ASSERT_EQ(a.s->Resultado(), TResultado::Continua);  // a step leaves the result alone
  a.s->Executa();
  a.Conduz();
  ASSERT_EQ(a.s->Resultado(), TResultado::Aceita);
  const std::vector<std::string> traco = a.s->Traco().Linhas();
  a.avisos.clear();
  a.s->Sai();
  EXPECT_EQ(a.avisos, std::vector<std::string>{"Saiu"});
  EXPECT_EQ(a.s->RotuloAtual(), nullptr);
  EXPECT_EQ(a.s->RotuloAnterior(), nullptr);
  EXPECT_EQ(a.s->RotuloCorrente(), nullptr);
  EXPECT_EQ(a.s->Resultado(), TResultado::Continua);
  EXPECT_EQ(a.s->Executados(), 0u);
  EXPECT_FALSE(a.s->PodeVoltar());
  EXPECT_FALSE(a.s->VoltaPasso());
  EXPECT_EQ(a.s->Traco().Linhas(), traco);

  // During a run: no end message, no more slices, the trace up to date.
  TAmbiente b;
  teste::Contador(b.c, false);
  b.porLeitura = Ms;
  b.x.DefinePalavra("#");
  b.s->DefineMacro(false);  // exact batches, as above
  b.s->Prepara();
  b.s->Executa();
  b.Conduz(2);
  ASSERT_TRUE(b.s->Rodando());
  b.s->Sai();
  EXPECT_EQ(b.avisos, (std::vector<std::string>{"Iniciada", "Saiu"}));
  EXPECT_FALSE(b.s->Rodando());
  EXPECT_EQ(b.pedido, -1);
  EXPECT_EQ(b.s->Agenda(), -1);
  EXPECT_EQ(b.s->Traco().TotalLinhas(), 2u * 10 * 4096 + 1);
  EXPECT_EQ(b.s->Traco().Fim().back(), b.x.Conteudo());
  b.s->Avanca();
  EXPECT_EQ(b.s->Traco().TotalLinhas(), 2u * 10 * 4096 + 1);

  // After it, a step prepares the run again from the start label.
  a.x.DefinePalavra("a");
  const TExecucao::TPasso p = a.s->Passo();
  EXPECT_EQ(p.Executado, a.R(1));
  EXPECT_EQ(a.s->RotuloAtual(), a.R(2));
}

// A run whose X outgrows the memory bound ends by itself with its message.
TEST(Corrida, TheMemoryBoundEndsTheRunWithItsMessage) {
  TAmbiente a;
  TRotulo* partida = a.c.Partida();
  TRotulo* anexa = a.c.Atribui("a");
  a.c.Simples(partida, anexa);
  a.c.Simples(anexa, anexa);
  a.porLeitura = Ms;
  a.s->DefineLimiteMemoria(std::uint64_t{3} << 20);
  a.s->Prepara();
  a.s->Executa();
  a.Conduz();
  EXPECT_EQ(a.avisos, (std::vector<std::string>{
                          "Iniciada", "Terminada:Computação interrompida: limite de memória atingido"}));
  EXPECT_EQ(a.s->Resultado(), TResultado::Memoria);
  EXPECT_EQ(a.x.TamanhoPalavra(), std::size_t{1} << 20);
  EXPECT_EQ(a.s->Passos(), std::uint64_t{1} << 20);
}

TEST(MensagemFim, EveryEndingHasItsText) {
  const std::pair<TResultado, const char*> casos[] = {
      {TResultado::Continua, "Computação interrompida"},
      {TResultado::Aceita, "Palavra Aceita"},
      {TResultado::Rejeita, "Palavra Rejeitada"},
      {TResultado::Indefinicao, "Palavra Rejeitada por Indefinição"},
  };
  for (const auto& [resultado, texto] : casos) EXPECT_EQ(TSessaoExecucao::MensagemFim(resultado), texto);
}

}  // namespace
}  // namespace vren::sessao
