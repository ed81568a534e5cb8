// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/controle.h"

#include <QCoreApplication>
#include <algorithm>

#include "display/desenho.h"
#include "engine/lote.h"
#include "run/pontos.h"

namespace vren {

TControleExecucao::TControleExecucao(const TPrograma& programa, TDonoX& x, QObject* pai)
    : QObject(pai),
      programa_(programa),
      dono_(x),
      x_(x.ParaExecucao()),
      limiteMemoria_(std::min(LimiteMemoriaPadrao, MemoriaPadrao())) {
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (modo_ == TModo::Corrida) {
      Fatia();
    } else {
      FatiaPorRotulo();
    }
  });
  animacao_.setTimerType(Qt::PreciseTimer);
  animacao_.setSingleShot(true);
  connect(&animacao_, &QTimer::timeout, this, &TControleExecucao::QuadroAnimacao);
}

TControleExecucao::~TControleExecucao() = default;

QString TControleExecucao::MensagemFim(TResultado resultado) {
  if (resultado == TResultado::Continua)
    return QCoreApplication::translate("controle", "Computação interrompida");
  const std::string_view texto = Mensagem(resultado);
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

const TRotulo* TControleExecucao::RotuloAtual() const {
  return execucao_ ? execucao_->RotuloAtual() : nullptr;
}

const TRotulo* TControleExecucao::RotuloAnterior() const {
  return execucao_ ? execucao_->RotuloAnterior() : nullptr;
}

const TRotulo* TControleExecucao::RotuloCorrente() const {
  return execucao_ ? execucao_->RotuloCorrente() : nullptr;
}

std::uint64_t TControleExecucao::Passos() const { return execucao_ ? execucao_->Passos() : 0; }

std::uint64_t TControleExecucao::Executados() const {
  if (rodando_ && modo_ == TModo::Corrida) return Passos();
  return executados_;
}

void TControleExecucao::EmiteContador() { emit Contador(Executados(), x_.TamanhoPalavra()); }

void TControleExecucao::Prepara() {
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
  emit AtualizaTela();
  destacado_ = programa_.RotuloPartida;
  if (programa_.RotuloPartida) emit PintaRotulo(programa_.RotuloPartida, display::CorAmarelo);
  EmiteContador();
}

void TControleExecucao::EsqueceHistorico() {
  if (historico_) historico_->Limpa();
  EmiteContador();  // |X| changed too
}

void TControleExecucao::DefineVelocidade(int rotulosPorSegundo) {
  velocidade_ = std::clamp(rotulosPorSegundo, 1, 50);
  if (animacao_.isActive()) {
    // The new pace counts from now.
    relogioAnimacao_.start();
    quadros_ = 0;
    ProgramaQuadro();
  }
}

bool TControleExecucao::Marcado(const TRotulo* rotulo) const {
  return pontos_ && rotulo && !pontos_->Vazio() && pontos_->Contem(rotulo);
}

void TControleExecucao::Restaura(const TRotulo* rotulo) {
  // Only read and assignment labels get their colour back; a start label that
  // was passed through stays yellow until the next full redraw.
  if (!rotulo) return;
  if (rotulo->Tipo == trLer || rotulo->Tipo == trAtribuicao)
    emit PintaRotulo(rotulo, display::CorNormal(rotulo->Tipo));
}

void TControleExecucao::Executa() {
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
  const TResultado inicio = execucao_->Inicia();
  ++geracao_;
  emit TracoLimpo();
  if (programa_.RotuloPartida) emit PintaRotulo(programa_.RotuloPartida, display::CorAqua);
  if (inicio != TResultado::Continua) {
    Finaliza(inicio);
    return;
  }
  rodando_ = true;
  emit Iniciada();
  AtualizaDestaqueDaCorrida(true);
  emit TracoAlterado(traco_.TotalLinhas());
  desdeTela_.start();
  timer_.start();
}

void TControleExecucao::Fatia() {
  if (!rodando_) return;
  QElapsedTimer fatia;
  fatia.start();
  TResultado r = TResultado::Continua;
  do {
    const qint64 antes = fatia.nsecsElapsed();
    r = execucao_->Continua(lote_);
    const qint64 gasto = fatia.nsecsElapsed() - antes;
    // Keep one call near a millisecond, so that the slice ends close to its
    // time whatever a step costs (a long X makes the first lines dear).
    if (gasto < 500'000 && lote_ < (std::uint64_t{1} << 26)) {
      lote_ *= 2;
    } else if (gasto > 2'000'000 && lote_ > 1) {
      lote_ /= 2;
    }
  } while (r == TResultado::Continua && fatia.elapsed() < fatiaMs_);

  if (r != TResultado::Continua) {
    Finaliza(r);
    return;
  }
  if (desdeTela_.elapsed() >= telaMs_) {
    desdeTela_.restart();
    AtualizaDestaqueDaCorrida(false);
    dono_.Avisa();
    emit TracoAlterado(traco_.TotalLinhas());
    EmiteContador();
  }
}

// ---------------------------------------------------------------------------
// Label by label: the animation, and a run with breakpoints. Both go through
// the step machine, so that every label they execute is remembered and a
// pause leaves the window in step mode where they stood.

void TControleExecucao::IniciaPorRotulo(TModo modo, bool doInicio) {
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
    ++geracao_;
    emit TracoLimpo();
    if (programa_.RotuloPartida) emit PintaRotulo(programa_.RotuloPartida, display::CorAqua);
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
  emit Iniciada();
  emit TracoAlterado(traco_.TotalLinhas());
  EmiteContador();
  if (modo == TModo::Animacao) {
    relogioAnimacao_.start();
    quadros_ = 0;
    ProgramaQuadro();
  } else {
    desdeTela_.start();
    timer_.start();
  }
}

void TControleExecucao::ProgramaQuadro() {
  // Label k is due k intervals after the start: a late frame does not delay
  // the next ones, and the rate is the chosen one whatever the rounding.
  const double devido = static_cast<double>(quadros_ + 1) * 1000.0 / velocidade_;
  const double falta = devido - static_cast<double>(relogioAnimacao_.nsecsElapsed()) / 1e6;
  animacao_.start(std::max(0, static_cast<int>(falta + 0.5)));
}

void TControleExecucao::QuadroAnimacao() {
  if (!rodando_) return;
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

void TControleExecucao::FatiaPorRotulo() {
  if (!rodando_) return;
  QElapsedTimer fatia;
  fatia.start();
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
  } while (!ponto && fim.Resultado == TResultado::Continua && fatia.elapsed() < fatiaMs_);

  auto mostra = [this] {
    // What a step would have left on the canvas: the last label executed.
    if (sombra_ == destacado_) return;
    const TRotulo* anterior = destacado_;
    Restaura(anterior);
    if (sombra_) emit PintaRotulo(sombra_, display::CorAmarelo);
    destacado_ = sombra_;
    emit Destaque(sombra_, anterior);
  };
  if (ponto) {
    mostra();
    Suspende(true);
  } else if (fim.Resultado != TResultado::Continua) {
    mostra();
    TerminaPorRotulo(fim.Resultado, fim.Executado);
  } else if (desdeTela_.elapsed() >= telaMs_) {
    desdeTela_.restart();
    mostra();
    dono_.Avisa();
    emit TracoAlterado(traco_.TotalLinhas());
    EmiteContador();
  }
}

void TControleExecucao::Suspende(bool ponto) {
  timer_.stop();
  animacao_.stop();
  rodando_ = false;
  suspensa_ = true;
  // The label it stopped before is shown in yellow: the next step runs it.
  const TRotulo* atual = execucao_->RotuloAtual();
  const TRotulo* anterior = destacado_;
  if (anterior != atual) Restaura(anterior);
  if (atual) emit PintaRotulo(atual, display::CorAmarelo);
  destacado_ = atual;
  emit Destaque(atual, anterior);
  dono_.Avisa();
  emit TracoAlterado(traco_.TotalLinhas());
  EmiteContador();
  emit Suspendida(atual, ponto);
}

void TControleExecucao::TerminaPorRotulo(TResultado resultado, const TRotulo* executado) {
  timer_.stop();
  animacao_.stop();
  rodando_ = false;
  suspensa_ = false;
  resultado_ = resultado;
  // As at the end of a run: the read label that found no transition gets its
  // own colour back.
  if (resultado == TResultado::Indefinicao && executado) {
    emit PintaRotulo(executado, display::CorNormal(executado->Tipo));
    if (destacado_ == executado) destacado_ = nullptr;
  }
  dono_.Avisa();
  emit TracoAlterado(traco_.TotalLinhas());
  EmiteContador();
  emit Terminada(resultado);
}

void TControleExecucao::Anima() {
  if (rodando_) return;
  if (!execucao_) Prepara();
  IniciaPorRotulo(TModo::Animacao, !suspensa_ && !emPassos_);
}

void TControleExecucao::Prossegue() {
  if (rodando_) return;
  if (!suspensa_) {
    Executa();
    return;
  }
  IniciaPorRotulo(TModo::PorRotulo, false);
}

void TControleExecucao::AtualizaDestaqueDaCorrida(bool forcado) {
  const TRotulo* corrente = execucao_->RotuloCorrente();
  if (!forcado && corrente == destacado_) return;
  const TRotulo* anterior = destacado_;
  if (anterior != corrente) Restaura(anterior);
  if (corrente) emit PintaRotulo(corrente, display::CorAmarelo);
  destacado_ = corrente;
  emit Destaque(corrente, anterior);
}

void TControleExecucao::Para() {
  if (!rodando_) return;
  // What goes label by label pauses, in step mode; a run at full speed ends.
  if (modo_ != TModo::Corrida) {
    Suspende(false);
    return;
  }
  Finaliza(TResultado::Continua);
}

void TControleExecucao::Finaliza(TResultado resultado) {
  timer_.stop();
  animacao_.stop();
  const bool rodava = rodando_;
  rodando_ = false;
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
      emit PintaRotulo(corrente, display::CorNormal(corrente->Tipo));
      corrente = nullptr;
    } else {
      emit PintaRotulo(corrente, display::CorAmarelo);
    }
    destacado_ = corrente;
    emit Destaque(execucao_->RotuloCorrente(), anterior);
  }
  dono_.Avisa();
  emit TracoAlterado(traco_.TotalLinhas());
  EmiteContador();
  emit Terminada(resultado);
}

TExecucao::TPasso TControleExecucao::Passo() {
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

TExecucao::TPasso TControleExecucao::PassoVisivel() {
  if (programa_.RotuloPartida) emit PintaRotulo(programa_.RotuloPartida, display::CorAqua);
  const TRotulo* anterior = execucao_->RotuloAnterior();
  Restaura(anterior);
  const TRotulo* atual = execucao_->RotuloAtual();
  if (atual) emit PintaRotulo(atual, display::CorAmarelo);
  const TExecucao::TPasso passo = historico_->Passo(*execucao_, x_, &traco_, destacado_);
  if (passo.Executado && passo.Resultado != TResultado::Memoria && passo.Resultado != TResultado::SemPartida)
    ++executados_;
  if (atual) destacado_ = atual;
  emit Destaque(atual, anterior);
  dono_.Avisa();
  emit TracoAlterado(traco_.TotalLinhas());
  EmiteContador();
  return passo;
}

bool TControleExecucao::VoltaPasso() {
  if (!PodeVoltar()) return false;
  const auto volta = historico_->Volta(*execucao_, x_, &traco_);
  if (!volta) return false;
  if (executados_ > 0) --executados_;
  // Back among the steps, the computation can go on from here; back before
  // the first one, nothing was stepped.
  emPassos_ = !suspensa_ && !historico_->Vazio();
  // The canvas as it was before the step: every label in its own colour but
  // the one that was highlighted then.
  emit AtualizaTela();
  if (volta->Destaque) emit PintaRotulo(volta->Destaque, display::CorAmarelo);
  destacado_ = volta->Destaque;
  // The trace lost its newest line: a view builds itself anew.
  ++geracao_;
  emit TracoLimpo();
  emit Destaque(volta->Destaque, nullptr);
  dono_.Avisa();
  emit TracoAlterado(traco_.TotalLinhas());
  EmiteContador();
  return true;
}

void TControleExecucao::AposMensagem(TResultado resultado) {
  if (resultado != TResultado::Aceita && resultado != TResultado::Rejeita) return;
  emit AtualizaTela();
  destacado_ = programa_.RotuloPartida;
  if (programa_.RotuloPartida) emit PintaRotulo(programa_.RotuloPartida, display::CorAmarelo);
}

}  // namespace vren
