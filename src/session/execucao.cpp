// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/execucao.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/lote.h"
#include "model/idioma.h"
#include "session/dono_x.h"
#include "session/pontos.h"

namespace vren::sessao {

namespace {

constexpr std::int64_t NsPorMs = 1'000'000;

std::int64_t RelogioDoSistema() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

TSessaoExecucao::TSessaoExecucao(const TPrograma& programa, TDonoX& x, TRelogio relogio)
    : programa_(programa),
      dono_(x),
      x_(x.ParaExecucao()),
      relogio_(relogio ? std::move(relogio) : TRelogio(RelogioDoSistema)),
      limiteMemoria_(std::min(LimiteMemoriaPadrao, MemoriaPadrao())) {
  // X set from outside a run: the steps taken no longer lead back to it.
  aoMudarX_ = dono_.Alterado.Liga([this](bool substituida) {
    if (substituida) EsqueceHistorico();
  });
}

TSessaoExecucao::~TSessaoExecucao() = default;

std::string_view TSessaoExecucao::MensagemFim(TResultado resultado) {
  if (resultado == TResultado::Continua) return VREN_TR_NOOP("controle", "Computação interrompida");
  return Mensagem(resultado);
}

const TRotulo* TSessaoExecucao::RotuloAtual() const { return execucao_ ? execucao_->RotuloAtual() : nullptr; }

const TRotulo* TSessaoExecucao::RotuloAnterior() const {
  return execucao_ ? execucao_->RotuloAnterior() : nullptr;
}

const TRotulo* TSessaoExecucao::RotuloCorrente() const {
  return execucao_ ? execucao_->RotuloCorrente() : nullptr;
}

std::uint64_t TSessaoExecucao::Passos() const { return execucao_ ? execucao_->Passos() : 0; }

std::uint64_t TSessaoExecucao::Executados() const {
  // A run going back to a saved state shows the furthest step it reached.
  if (rodando_ && modo_ == TModo::Corrida) return std::max(Passos(), alcancado_);
  return executados_;
}

void TSessaoExecucao::LimpaTraco() {
  ++geracao_;
  TracoLimpo();
}

void TSessaoExecucao::EmiteContador() { Contador(Executados(), x_.TamanhoPalavra()); }

// ---------------------------------------------------------------------------
// Being called back.

void TSessaoExecucao::PedeEm(std::int64_t quando) {
  pedido_ = quando;
  PedeAvanco(Agenda());
}

void TSessaoExecucao::CancelaPedido() {
  if (pedido_ < 0) return;
  pedido_ = -1;
  PedeAvanco(-1);
}

int TSessaoExecucao::Agenda() const {
  if (pedido_ < 0) return -1;
  const double falta = static_cast<double>(pedido_ - Agora()) / NsPorMs;
  return std::max(0, static_cast<int>(falta + 0.5));
}

void TSessaoExecucao::Avanca() {
  if (!rodando_) return;
  if (modo_ == TModo::Animacao) {
    // Called before the next label is due: only the time left is asked for.
    const int falta = Agenda();
    if (falta > 0) {
      PedeAvanco(falta);
      return;
    }
  }
  pedido_ = -1;
  switch (modo_) {
    case TModo::Corrida:
      Fatia();
      break;
    case TModo::PorRotulo:
      FatiaPorRotulo();
      break;
    case TModo::Animacao:
      QuadroAnimacao();
      break;
  }
  // A run that goes on wants its next slice as soon as the event loop is
  // free (an animation has asked for its next frame itself).
  if (rodando_ && pedido_ < 0) PedeEm(Agora());
}

// ---------------------------------------------------------------------------

void TSessaoExecucao::Prepara() {
  if (rodando_) Para();
  historico_.reset();
  execucao_.reset();
  compilado_ = std::make_unique<TProgramaCompilado>(programa_);
  // No step bound: a run that never halts is ended by the loop detection when
  // it provably repeats itself, by the memory bound when X outgrows it, or by
  // the user's Stop.
  TOpcoesExecucao opcoes;
  opcoes.LimiteMemoria = limiteMemoria_;
  execucao_ = std::make_unique<TExecucao>(*compilado_, x_, &traco_, opcoes);
  execucao_->Prepara();
  historico_ = std::make_unique<THistorico>(*compilado_);
  suspensa_ = false;
  emPassos_ = false;
  executados_ = 0;
  AtualizaTela();
  destacado_ = programa_.RotuloPartida;
  if (programa_.RotuloPartida) PintaRotulo(programa_.RotuloPartida, figura::Amarelo);
  EmiteContador();
}

void TSessaoExecucao::Sai() {
  const bool rodava = rodando_;
  if (rodava) {
    if (modo_ == TModo::Corrida) Conclui();
    Desliga();
    // What ran is in the trace, and X is shown as the run left it.
    execucao_->SincronizaTraco();
  }
  historico_.reset();
  execucao_.reset();
  compilado_.reset();
  resultado_ = TResultado::Continua;
  suspensa_ = false;
  emPassos_ = false;
  saltaPonto_ = false;
  executados_ = 0;
  destacado_ = nullptr;
  sombra_ = nullptr;
  if (rodava) {
    dono_.Avisa();
    TracoAlterado(traco_.TotalLinhas());
  }
  Saiu();
}

void TSessaoExecucao::EsqueceHistorico() {
  if (historico_) historico_->Limpa();
  EmiteContador();  // |X| changed too
}

void TSessaoExecucao::ReiniciaRitmo() {
  inicioRitmo_ = Agora();
  quadros_ = 0;
}

void TSessaoExecucao::DefineVelocidade(int rotulosPorSegundo) {
  velocidade_ = std::clamp(rotulosPorSegundo, 1, 50);
  if (Animando()) {
    // The new pace counts from now.
    ReiniciaRitmo();
    ProgramaQuadro();
  }
}

bool TSessaoExecucao::Marcado(const TRotulo* rotulo) const {
  return pontos_ && rotulo && !pontos_->Vazio() && pontos_->Contem(rotulo);
}

void TSessaoExecucao::Restaura(const TRotulo* rotulo) {
  // Only read and assignment labels get their colour back; a start label that
  // was passed through stays yellow until the next full redraw.
  if (!rotulo) return;
  if (rotulo->Tipo == trLer || rotulo->Tipo == trAtribuicao)
    PintaRotulo(rotulo, figura::CorNormal(rotulo->Tipo));
}

void TSessaoExecucao::MostraAndamento() {
  dono_.Avisa();
  TracoAlterado(traco_.TotalLinhas());
  EmiteContador();
}

void TSessaoExecucao::Executa() {
  if (rodando_) return;
  if (!execucao_) Prepara();
  // With breakpoints the run goes label by label, to stop before them.
  if (pontos_ && !pontos_->Vazio()) {
    IniciaPorRotulo(TModo::PorRotulo, true);
    return;
  }
  // A run at full speed is not remembered step by step: it forgets the steps
  // before it, whose trace it clears.
  modo_ = TModo::Corrida;
  historico_->Limpa();
  suspensa_ = false;
  emPassos_ = false;
  resultado_ = TResultado::Continua;
  destacado_ = nullptr;
  // X as the run starts, to start again from should it prove a loop.
  if (macro_) inicial_ = x_;
  const TResultado inicio = execucao_->Inicia();
  execucao_->DefineParada(0);
  fase_ = macro_ ? TFase::Cabeca : TFase::Cauda;
  desdeCabeca_ = !macro_;
  alcancado_ = 0;
  LimpaTraco();
  if (programa_.RotuloPartida) PintaRotulo(programa_.RotuloPartida, figura::Aqua);
  if (inicio != TResultado::Continua) {
    Finaliza(inicio);
    return;
  }
  rodando_ = true;
  Iniciada();
  AtualizaDestaqueDaCorrida(true);
  TracoAlterado(traco_.TotalLinhas());
  ultimaTela_ = Agora();
  PedeEm(ultimaTela_);
}

void TSessaoExecucao::Fatia() {
  const std::int64_t inicio = Agora();
  const std::int64_t duracao = std::int64_t{fatiaMs_} * NsPorMs;
  std::int64_t agora = inicio;
  TResultado r = TResultado::Continua;
  do {
    // While the first lines are written, little past them: the rest goes
    // with macro steps.
    const std::uint64_t lote =
        fase_ == TFase::Cabeca ? std::min<std::uint64_t>(lote_, TTraco::MaxLinhasInicio) : lote_;
    r = ProximaFase(execucao_->Continua(lote));
    const std::int64_t depois = Agora();
    const std::int64_t gasto = depois - agora;
    agora = depois;
    if (fase_ == TFase::Meio) {
      if (inicioMeio_ < 0) {
        inicioMeio_ = ultimoEstado_ = agora;
        passosUltimoEstado_ = Passos();
        semMacro_ = 0;
        execucao_->DefineMacro(true);
      }
      if (r == TResultado::Continua) GuardaEstado(agora);
    }
    // Keep one call near a millisecond, so that the slice ends close to its
    // time whatever a step costs (a long X makes the first lines dear).
    if (gasto < 500'000 && lote_ < (std::uint64_t{1} << 26)) {
      lote_ *= 2;
    } else if (gasto > 2'000'000 && lote_ > 1) {
      lote_ /= 2;
    }
  } while (r == TResultado::Continua && agora - inicio < duracao);

  if (r != TResultado::Continua) {
    Finaliza(r);
    return;
  }
  if (agora - ultimaTela_ >= std::int64_t{telaMs_} * NsPorMs) {
    ultimaTela_ = agora;
    AtualizaDestaqueDaCorrida(false);
    MostraAndamento();
  }
}

TResultado TSessaoExecucao::ProximaFase(TResultado r) {
  constexpr std::uint64_t Fim = TTraco::MaxLinhasFim;
  switch (fase_) {
    case TFase::Cabeca:
      if (r != TResultado::Continua || !traco_.InicioCompleto()) return r;
      // The first lines are written: the trace leaves out what follows until
      // its last lines, and macro steps may run it.
      execucao_->DesligaTraco();
      execucao_->GuardaEstado();
      fase_ = TFase::Meio;
      inicioMeio_ = -1;  // the slice gives the time, and macro steps begin
      alcancado_ = Passos();
      return TResultado::Continua;
    case TFase::Meio: {
      alcancado_ = Passos();  // only forward in the middle
      if (r == TResultado::Continua) return r;
      // The ending is known, and its step: back to write the last lines.
      const std::uint64_t fim = Passos();
      if (r == TResultado::Laco) {
        // Macro steps prove a loop later than single steps, whose proof
        // depends on every state they pass: the run again from its start,
        // with single steps throughout.
        x_ = inicial_;
        execucao_->Inicia();
        LimpaTraco();
        desdeCabeca_ = true;
        fase_ = TFase::Cauda;
        return TResultado::Continua;
      }
      // (A short middle: single steps from the end of the first lines.)
      alvo_ = std::max(fim > Fim ? fim - Fim : 0, execucao_->PassosPrimeiroEstado());
      execucao_->VoltaAoEstado(alvo_);
      execucao_->DefineParada(alvo_);
      fase_ = TFase::Refaz;
      return TResultado::Continua;
    }
    case TFase::Refaz:
      // Nothing ends before the step the first pass ended at.
      if (r != TResultado::Continua || Passos() < alvo_) return r;
      execucao_->DefineParada(0);
      execucao_->LigaTraco();
      fase_ = TFase::Cauda;
      return TResultado::Continua;
    case TFase::Cauda:
      break;
  }
  return r;
}

void TSessaoExecucao::GuardaEstado(std::int64_t agora) {
  // Saved states spaced by an eighth of the time the middle has taken, and
  // by several times what copying X costs (about a nanosecond a piece):
  // going back to the last one costs about that eighth, and copying X no
  // more.
  const std::int64_t espaco =
      std::max<std::int64_t>(8 * static_cast<std::int64_t>(x_.Pecas()), (agora - inicioMeio_) / 8);
  if (agora - ultimoEstado_ < espaco) return;
  // Macro steps that ran fewer labels than a label a nanosecond since the
  // last state did not pay (single steps run about a third of that): off
  // for a while, tried again every fourth state.
  const std::uint64_t feitos = Passos() - passosUltimoEstado_;
  if (execucao_->Macro()) {
    if (feitos < static_cast<std::uint64_t>(agora - ultimoEstado_)) execucao_->DefineMacro(false);
  } else if (++semMacro_ % 4 == 0) {
    execucao_->DefineMacro(true);
  }
  execucao_->GuardaEstado();
  ultimoEstado_ = agora;
  passosUltimoEstado_ = Passos();
}

TResultado TSessaoExecucao::AlcancaComTraco(std::uint64_t passo) {
  const std::uint64_t alvo = passo > TTraco::MaxLinhasFim ? passo - TTraco::MaxLinhasFim : 0;
  TResultado r = TResultado::Continua;
  if (execucao_->VoltaAoEstado(alvo) < alvo) {
    execucao_->DefineParada(alvo);
    r = execucao_->Continua(UINT64_MAX);
  }
  if (r == TResultado::Continua) {
    execucao_->LigaTraco();
    execucao_->DefineParada(passo);
    r = execucao_->Continua(UINT64_MAX);
  }
  execucao_->DefineParada(0);
  return r;
}

TResultado TSessaoExecucao::Conclui() {
  switch (fase_) {
    case TFase::Meio:
      return AlcancaComTraco(Passos());
    case TFase::Refaz:
    case TFase::Cauda:
      if (!desdeCabeca_) {
        // The run has ended already: only its last lines were being
        // written.
        TResultado r = TResultado::Continua;
        while (r == TResultado::Continua) r = ProximaFase(execucao_->Continua(UINT64_MAX));
        return r;
      }
      break;
    case TFase::Cabeca:
      break;
  }
  return TResultado::Continua;
}

// ---------------------------------------------------------------------------
// Label by label: the animation, and a run with breakpoints. Both go through
// the step machine, so that every label they execute is remembered and a
// pause leaves the window in step mode where they stood.

void TSessaoExecucao::IniciaPorRotulo(TModo modo, bool doInicio) {
  modo_ = modo;
  resultado_ = TResultado::Continua;
  if (doInicio) {
    historico_->Limpa();
    executados_ = 0;
    suspensa_ = false;
    emPassos_ = false;
    saltaPonto_ = false;
    // As a run begins: the trace cleared with X as its first line, and the
    // walk from the target of the last transition leaving the start label.
    const TResultado inicio = execucao_->Inicia();
    LimpaTraco();
    if (programa_.RotuloPartida) PintaRotulo(programa_.RotuloPartida, figura::Aqua);
    destacado_ = nullptr;
    if (inicio != TResultado::Continua) {
      Finaliza(inicio);
      return;
    }
    execucao_->Prepara();
  } else {
    // Going on from a pause or from steps: the label it stopped before runs
    // first, even when it is marked.
    saltaPonto_ = true;
    suspensa_ = false;
    emPassos_ = false;
  }
  sombra_ = destacado_;
  rodando_ = true;
  Iniciada();
  TracoAlterado(traco_.TotalLinhas());
  EmiteContador();
  if (modo == TModo::Animacao) {
    ReiniciaRitmo();
    ProgramaQuadro();
  } else {
    ultimaTela_ = Agora();
    PedeEm(ultimaTela_);
  }
}

void TSessaoExecucao::ProgramaQuadro() {
  // Label k is due k intervals after the start: a late frame does not delay
  // the next ones, and the rate is the chosen one whatever the rounding.
  const double devido = static_cast<double>(quadros_ + 1) * 1e9 / velocidade_;
  PedeEm(inicioRitmo_ + static_cast<std::int64_t>(std::llround(devido)));
}

void TSessaoExecucao::QuadroAnimacao() {
  ++quadros_;
  if (!saltaPonto_ && Marcado(execucao_->RotuloAtual())) {
    Suspende(true);
    return;
  }
  saltaPonto_ = false;
  const TExecucao::TPasso passo = PassoVisivel();
  if (passo.Resultado != TResultado::Continua) {
    TerminaPorRotulo(passo.Resultado, passo.Executado);
    return;
  }
  ProgramaQuadro();
}

void TSessaoExecucao::FatiaPorRotulo() {
  const std::int64_t inicio = Agora();
  const std::int64_t duracao = std::int64_t{fatiaMs_} * NsPorMs;
  std::int64_t agora = inicio;
  TExecucao::TPasso fim;
  bool ponto = false;
  do {
    for (int i = 0; i < 256; ++i) {
      if (!saltaPonto_ && Marcado(execucao_->RotuloAtual())) {
        ponto = true;
        break;
      }
      saltaPonto_ = false;
      const TExecucao::TPasso passo = historico_->Passo(*execucao_, x_, &traco_, sombra_);
      if (passo.Executado && passo.Resultado != TResultado::Memoria &&
          passo.Resultado != TResultado::SemPartida) {
        ++executados_;
        sombra_ = passo.Executado;
      }
      if (passo.Resultado != TResultado::Continua) {
        fim = passo;
        break;
      }
    }
    agora = Agora();
  } while (!ponto && fim.Resultado == TResultado::Continua && agora - inicio < duracao);

  auto mostra = [this] {
    // What a step would have left on the canvas: the last label executed.
    if (sombra_ == destacado_) return;
    const TRotulo* anterior = destacado_;
    Restaura(anterior);
    if (sombra_) PintaRotulo(sombra_, figura::Amarelo);
    destacado_ = sombra_;
    Destaque(sombra_, anterior);
  };
  if (ponto) {
    mostra();
    Suspende(true);
  } else if (fim.Resultado != TResultado::Continua) {
    mostra();
    TerminaPorRotulo(fim.Resultado, fim.Executado);
  } else if (agora - ultimaTela_ >= std::int64_t{telaMs_} * NsPorMs) {
    ultimaTela_ = agora;
    mostra();
    MostraAndamento();
  }
}

void TSessaoExecucao::Desliga() {
  CancelaPedido();
  rodando_ = false;
}

void TSessaoExecucao::Suspende(bool ponto) {
  Desliga();
  suspensa_ = true;
  // The label it stopped before is shown in yellow: the next step runs it.
  const TRotulo* atual = execucao_->RotuloAtual();
  const TRotulo* anterior = destacado_;
  if (anterior != atual) Restaura(anterior);
  if (atual) PintaRotulo(atual, figura::Amarelo);
  destacado_ = atual;
  Destaque(atual, anterior);
  MostraAndamento();
  Suspendida(atual, ponto);
}

void TSessaoExecucao::TerminaPorRotulo(TResultado resultado, const TRotulo* executado) {
  Desliga();
  suspensa_ = false;
  resultado_ = resultado;
  // As at the end of a run: the read label that found no transition gets its
  // own colour back.
  if (resultado == TResultado::Indefinicao && executado) {
    PintaRotulo(executado, figura::CorNormal(executado->Tipo));
    if (destacado_ == executado) destacado_ = nullptr;
  }
  MostraAndamento();
  Terminada(resultado);
}

void TSessaoExecucao::Anima() {
  if (rodando_) return;
  if (!execucao_) Prepara();
  IniciaPorRotulo(TModo::Animacao, !suspensa_ && !emPassos_);
}

void TSessaoExecucao::Prossegue() {
  if (rodando_) return;
  if (!suspensa_) {
    Executa();
    return;
  }
  IniciaPorRotulo(TModo::PorRotulo, false);
}

void TSessaoExecucao::AtualizaDestaqueDaCorrida(bool forcado) {
  const TRotulo* corrente = execucao_->RotuloCorrente();
  if (!forcado && corrente == destacado_) return;
  const TRotulo* anterior = destacado_;
  if (anterior != corrente) Restaura(anterior);
  if (corrente) PintaRotulo(corrente, figura::Amarelo);
  destacado_ = corrente;
  Destaque(corrente, anterior);
}

void TSessaoExecucao::Para() {
  if (!rodando_) return;
  // What goes label by label pauses, in step mode; a run at full speed ends.
  if (modo_ != TModo::Corrida) {
    Suspende(false);
    return;
  }
  // Stopped where single steps would have been with the trace they would
  // have written; a run whose ending was known ends with it.
  Finaliza(Conclui());
}

void TSessaoExecucao::Finaliza(TResultado resultado) {
  const bool rodava = rodando_;
  Desliga();
  suspensa_ = false;
  resultado_ = resultado;
  if (modo_ == TModo::Corrida) executados_ = execucao_->Passos();
  // A stopped run still has its last lines in the interpreter's log.
  execucao_->SincronizaTraco();

  const TRotulo* corrente = execucao_->RotuloCorrente();
  if (rodava && corrente) {
    const TRotulo* anterior = destacado_;
    if (anterior != corrente) Restaura(anterior);
    // The read label that found no transition gets its own colour back; every
    // other ending leaves the label where the run stopped in yellow.
    if (resultado == TResultado::Indefinicao) {
      PintaRotulo(corrente, figura::CorNormal(corrente->Tipo));
      corrente = nullptr;
    } else {
      PintaRotulo(corrente, figura::Amarelo);
    }
    destacado_ = corrente;
    Destaque(execucao_->RotuloCorrente(), anterior);
  }
  MostraAndamento();
  Terminada(resultado);
}

TExecucao::TPasso TSessaoExecucao::Passo() {
  if (rodando_) return {};
  if (!execucao_) Prepara();
  const TExecucao::TPasso passo = PassoVisivel();
  // A step from a pause that ends the computation leaves nothing to go on with.
  if (passo.Resultado != TResultado::Continua && passo.Resultado != TResultado::SemSaida) suspensa_ = false;
  // A halt ends the computation; a step that executed nothing changes
  // nothing; after any other step (the undefinedness too, which the next
  // step meets again) there is a position to go on from.
  if (passo.Resultado == TResultado::Aceita || passo.Resultado == TResultado::Rejeita) {
    emPassos_ = false;
  } else if (passo.Resultado != TResultado::Memoria && passo.Resultado != TResultado::SemPartida) {
    emPassos_ = !suspensa_;
  }
  return passo;
}

TExecucao::TPasso TSessaoExecucao::PassoVisivel() {
  if (programa_.RotuloPartida) PintaRotulo(programa_.RotuloPartida, figura::Aqua);
  const TRotulo* anterior = execucao_->RotuloAnterior();
  Restaura(anterior);
  const TRotulo* atual = execucao_->RotuloAtual();
  if (atual) PintaRotulo(atual, figura::Amarelo);
  const TExecucao::TPasso passo = historico_->Passo(*execucao_, x_, &traco_, destacado_);
  if (passo.Executado && passo.Resultado != TResultado::Memoria && passo.Resultado != TResultado::SemPartida)
    ++executados_;
  if (atual) destacado_ = atual;
  Destaque(atual, anterior);
  MostraAndamento();
  return passo;
}

bool TSessaoExecucao::VoltaPasso() {
  if (!PodeVoltar()) return false;
  const auto volta = historico_->Volta(*execucao_, x_, &traco_);
  if (!volta) return false;
  if (executados_ > 0) --executados_;
  // Back among the steps, the computation can go on from here; back before
  // the first one, nothing was stepped.
  emPassos_ = !suspensa_ && !historico_->Vazio();
  // The canvas as it was before the step: every label in its own colour but
  // the one that was highlighted then.
  AtualizaTela();
  if (volta->Destaque) PintaRotulo(volta->Destaque, figura::Amarelo);
  destacado_ = volta->Destaque;
  // The trace lost its newest line: a view builds itself anew.
  LimpaTraco();
  Destaque(volta->Destaque, nullptr);
  MostraAndamento();
  return true;
}

void TSessaoExecucao::AposMensagem(TResultado resultado) {
  if (resultado != TResultado::Aceita && resultado != TResultado::Rejeita) return;
  AtualizaTela();
  destacado_ = programa_.RotuloPartida;
  if (programa_.RotuloPartida) PintaRotulo(programa_.RotuloPartida, figura::Amarelo);
}

}  // namespace vren::sessao
