// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted session (tests/data/sessao/roteiro.txt) through the core's
// sessions: the log of what the user sees after every action must be
// roteiro.esperado, the log the desktop's windows and the page write too.
// VREN_GERA_ROTEIRO=1 writes the log there instead (to be read and checked
// by hand before it is committed).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/exercicio.h"
#include "engine/verificacao.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "session/sessao.h"
#include "tests/support/roteiro_sessao.h"

using namespace vren;
using vren::teste::TAcao;

namespace {

const std::string Pasta = VREN_TEST_DATA "/sessao/";

// Faz first logs the action's own line, then applies it to the one session in s_ and in most
// branches logs the state it left. That state carries over from action to action, so a line in the
// log depends on all the actions before it, and moving one action in the script can change every
// later line.
class TRoteiro {
 public:
  std::vector<std::string> Log;

  void Faz(const TAcao& a) {
    Log.push_back("> " + a.Linha);
    auto& e = s_.Edicao;
    const auto& arg = a.Argumentos;
    const std::string& v = a.Verbo;
    if (v == "define" || v == "name") {
      // etapa lives to the end of this branch, so Historico() below logs the history while the
      // step is still in scope.
      const sessao::TSessaoEdicao::TEtapa etapa(e, e.NovaSessao(), "Criar Programa");
      std::size_t i = 0;
      if (v == "define") {
        // Symbols run up to the bar and the name follows it: with "a b | P" the loop stops at
        // index 2 and the name is read at 3. For "name", i stays 0. Without a bar, at() throws.
        for (; i < arg.size() && arg[i] != "|"; ++i) e.AdicionaSimbolo(arg[i]);
        ++i;
      }
      e.DefineNome(arg.at(i));
      e.Define();
      Historico();
    } else if (v == "place") {
      const std::string& tipo = arg.at(0);
      // Any type word other than the three tested here places a trParada.
      const std::uint8_t t = tipo == "partida" ? trPartida : tipo == "ler" ? trLer : tipo == "atribuicao" ? trAtribuicao : trParada;
      // base is the index of the first coordinate. An "atribuicao" has its symbol at 1, so x, y
      // and the optional "aceita" are at 2, 3 and 4; for the other types they are at 1, 2 and 3.
      const std::size_t base = t == trAtribuicao ? 2 : 1;
      const std::string simbolo = t == trAtribuicao ? arg.at(1) : std::string();
      const bool aceita = arg.size() > base + 2 && arg[base + 2] == "aceita";
      e.ColocaRotulo(t, std::stoi(arg.at(base)), std::stoi(arg.at(base + 1)), simbolo, aceita);
      Historico();
    } else if (v == "link") {
      TRotulo* o = Rotulo(arg.at(0));
      TRotulo* d = Rotulo(arg.at(1));
      // Only a trLer origin takes a third argument, the symbol; for other origins the script may
      // leave it out.
      const bool ler = o->Tipo == trLer;
      e.CriaTransicao(o, d, ler ? 1 : 0, ler ? arg.at(2) : std::string());
      Historico();
    } else if (v == "unlink") {
      // The script counts transitions from 1, so "1" removes index 0.
      e.ExcluiTransicao(static_cast<std::size_t>(std::stoi(arg.at(0)) - 1));
      Historico();
    } else if (v == "drag") {
      // The script's point is not the position passed on: a drag to 130, 70 calls MoveRotulo with
      // 100, 50.
      e.MoveRotulo(Rotulo(arg.at(0)), std::stoi(arg.at(1)) - 30, std::stoi(arg.at(2)) - 20);
      Historico();
    } else if (v == "undo") {
      e.Desfaz();
      Historico();
    } else if (v == "redo") {
      e.Refaz();
      Historico();
    } else if (v == "save") {
      // No file is written: the bytes go to the log in hexadecimal, so the expected log also pins
      // the saved format.
      const std::string bytes = GravaFluxograma(e.Programa());
      e.DefineArquivo("roteiro.vrn");
      e.MarcaSalvo();
      Log.push_back("salvo " + teste::Hex(bytes) + " modificado=" + Bool(e.Modificado()));
    } else if (v == "x") {
      // "-" stands for the empty word.
      s_.X.DefinePalavra(arg.at(0) == "-" ? std::string() : arg.at(0));
      Log.push_back("x=" + s_.X.Conteudo());
    } else if (v == "verify") {
      const bool ok = Verifica(e.Programa()).Ok;
      if (ok) s_.EntraExecucao();
      Log.push_back(std::string("verificacao ") + (ok ? "OK" : "ERRO") + Execucao());
    } else if (v == "step") {
      const TExecucao::TPasso p = s_.Execucao.Passo();
      // For these four endings AposMensagem is called before the log line is built, so Execucao()
      // shows the state after the message. Other results go straight to the log.
      switch (p.Resultado) {
        case TResultado::Aceita:
        case TResultado::Rejeita:
        case TResultado::Indefinicao:
        case TResultado::SemPartida:
          s_.Execucao.AposMensagem(p.Resultado);  // after its message
          break;
        default:
          break;
      }
      Log.push_back("passo " + Codigo(p.Resultado) + " executado=" + std::to_string(Numero(p.Executado)) +
                    Execucao());
    } else if (v == "back") {
      const bool voltou = s_.Execucao.VoltaPasso();
      Log.push_back(std::string("volta ") + (voltou ? "sim" : "nao") + Execucao());
    } else if (v == "run") {
      bool fim = false;
      TResultado r = TResultado::Continua;
      // The handler writes to this branch's locals. If Agenda() turns negative and fim is still
      // false, the run paused without ending and is logged as suspended.
      const auto ligacao = s_.Execucao.Terminada.Liga([&](TResultado res) {
        fim = true;
        r = res;
      });
      // A suspended run goes on from where it stopped; otherwise a run is started.
      if (s_.Execucao.Suspensa()) {
        s_.Execucao.Prossegue();
      } else {
        s_.Execucao.Executa();
      }
      while (s_.Execucao.Agenda() >= 0) s_.Execucao.Avanca();
      if (fim) {
        s_.Execucao.AposMensagem(r);  // after its message
        Log.push_back("fim " + Codigo(r) + Execucao());
      } else {
        Log.push_back("suspensa rotulo=" + std::to_string(Numero(s_.Execucao.RotuloAtual())) + Execucao());
      }
    } else if (v == "leave") {
      s_.SaiExecucao();
      Log.push_back("saiu amarelos=" + Amarelos() + " em-execucao=" + std::to_string(Numero(s_.RotuloEmExecucao())));
    } else if (v == "breakpoint") {
      TRotulo* r = Rotulo(arg.at(0));
      s_.Pontos.Alterna(r);
      Log.push_back("ponto " + arg.at(0) + (s_.Pontos.Contem(r) ? " on" : " off"));
    } else if (v == "trace") {
      std::string l = "traco";
      // An empty row is written as "-" so that it still shows in a line separated by spaces.
      for (const std::string& t : s_.Execucao.Traco().Linhas()) l += " " + (t.empty() ? std::string("-") : t);
      Log.push_back(l);
    } else if (v == "exercise") {
      TLeituraExercicio l = LeArquivoExercicio(VREN_EXERCICIOS "/" + arg.at(0) + ".vrnx");
      ASSERT_TRUE(l.Ok()) << l.Erro;
      s_.Exercicio.DefineExercicio(std::move(*l.Exercicio), arg.at(0));
      Log.push_back("exercicio " + s_.Exercicio.Titulo());
    } else if (v == "confer") {
      ASSERT_TRUE(Verifica(e.Programa()).Ok);
      TOpcoesConferencia o;
      o.Threads = 1;
      s_.Exercicio.Confere(e.Programa(), o);
      Resposta();
    } else if (v == "answer") {
      Resposta();
    } else {
      FAIL() << "unknown action: " << a.Linha;
    }
  }

 private:
  static std::string Bool(bool b) { return b ? "true" : "false"; }
  // The member hides the free function of the same name, hence the vren:: in the call; without it
  // the function would call itself.
  static std::string Codigo(TResultado r) {
    return r == TResultado::Continua ? "CONTINUA" : std::string(vren::Codigo(r));
  }

  // Labels are numbered from 1 in the script: "3" is index 2. "0" wraps around to a huge index and
  // at() throws, as it does for a number past the end.
  TRotulo* Rotulo(const std::string& n) { return s_.Edicao.Programa().ListaRotulos.at(std::stoul(n) - 1); }
  // The inverse of Rotulo: the position counted from 1, or 0 for null or for a label that is not
  // in the list.
  long Numero(const TRotulo* r) const {
    const auto& l = s_.Edicao.Programa().ListaRotulos;
    const auto it = std::find(l.begin(), l.end(), r);
    return r && it != l.end() ? static_cast<long>(it - l.begin()) + 1 : 0;
  }

  void Historico() {
    const auto& p = s_.Edicao.Pilha();
    Log.push_back("historico " + std::to_string(p.Indice()) + "/" + std::to_string(p.Quantos()) +
                  " desfazer=\"" + p.NomeDesfazer() + "\" refazer=\"" + p.NomeRefazer() +
                  "\" modificado=" + Bool(s_.Edicao.Modificado()));
  }

  // The labels drawn yellow now, by their number in the list.
  std::string Amarelos() const {
    std::string l;
    for (const TRotulo* r : s_.Edicao.Programa().ListaRotulos) {
      const auto cor = s_.Edicao.Vista().CorDe(r);
      // A label may have no colour set, so cor is tested before it is dereferenced.
      if (!cor || !(*cor == figura::Amarelo)) continue;
      if (!l.empty()) l += ',';
      l += std::to_string(Numero(r));
    }
    return l.empty() ? "-" : l;
  }

  std::string Execucao() const {
    return " x=" + s_.X.Conteudo() + " amarelos=" + Amarelos() +
           " executados=" + std::to_string(s_.Execucao.Executados());
  }

  void Resposta() {
    using E = sessao::TSessaoExercicio::TEstado;
    // Indexed by the numeric value of Estado(): the names must keep the order of TEstado, and a
    // new state needs an entry here.
    const char* estados[] = {"nenhum", "conferindo", "cancelada", "pronto", "desatualizado"};
    const auto& x = s_.Exercicio;
    (void)E::Nenhum;
    Log.push_back(std::string("resposta ") + estados[static_cast<int>(x.Estado())] +
                  " xpossivel=" + Bool(x.PodePorEmX()) + " laranja=" + std::to_string(Numero(x.RotuloDestacado())) +
                  " texto=" + teste::UmaLinha(x.Resposta()));
  }

  sessao::TSessao s_;
};

TEST(Roteiro, TheScriptedSessionThroughTheCore) {
  TRoteiro r;
  for (const TAcao& a : teste::LeRoteiro(Pasta + "roteiro.txt")) {
    r.Faz(a);
    // A failed ASSERT or FAIL inside Faz only returns from Faz, so the loop has to stop here
    // itself.
    if (HasFatalFailure()) return;
  }
  // Being set is enough, whatever the value, even 0. The test then ends as skipped and compares
  // nothing.
  if (std::getenv("VREN_GERA_ROTEIRO")) {
    std::ofstream out(Pasta + "roteiro.esperado");
    for (const std::string& l : r.Log) out << l << '\n';
    GTEST_SKIP() << "written " << Pasta << "roteiro.esperado";
  }
  EXPECT_EQ(r.Log, teste::LeLinhas(Pasta + "roteiro.esperado"));
}

}  // namespace
