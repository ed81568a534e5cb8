// SPDX-License-Identifier: GPL-3.0-or-later
// A run's trace turned off and on, and its state saved and restored: called
// a few times a run, so kept apart from the run loop (the page optimises
// this file for size).
#include <algorithm>

#include "engine/execucao.h"

namespace vren {

struct TExecucao::TEstado {
  TVariavelX X;
  std::int32_t Corrente = -1;
  std::uint64_t Passos = 0;
  std::uint64_t Hash = 0, PotInicio = 1, PotFim = 1;
};

TExecucao::TExecucao(const TProgramaCompilado& programa, TVariavelX& x, TTraco* traco, TOpcoesExecucao opcoes)
    : programa_(programa), x_(x), traco_(traco), opcoes_(opcoes) {}

TExecucao::~TExecucao() = default;

void TExecucao::EsqueceEstados() {
  estadoPrimeiro_.reset();
  estadoAtras_.reset();
  estadoUltimo_.reset();
}

std::uint64_t TExecucao::PassosPrimeiroEstado() const { return estadoPrimeiro_ ? estadoPrimeiro_->Passos : 0; }

void TExecucao::DesligaTraco() {
  SincronizaTraco();
  tracoDesligado_ = true;
}

void TExecucao::LigaTraco() {
  tracoDesligado_ = false;
  if (!traco_) return;
  // One line per executed label after X's first.
  const std::uint64_t linhas = passos_ + 1;
  if (linhas > traco_->TotalLinhas()) traco_->Omite(linhas - traco_->TotalLinhas());
}

void TExecucao::GuardaEstado() {
  auto novo = std::make_unique<TEstado>();
  TEstado& e = *novo;
  e.X = x_;
  e.Corrente = corrente_;
  e.Passos = passos_;
  e.Hash = hash_;
  e.PotInicio = potInicio_;
  e.PotFim = potFim_;
  if (!estadoPrimeiro_) {
    estadoPrimeiro_ = std::move(novo);
    return;
  }
  // The newest so far becomes the one behind when it is far enough back.
  if (estadoUltimo_ && estadoUltimo_->Passos + TTraco::MaxLinhasFim <= e.Passos) estadoAtras_ = std::move(estadoUltimo_);
  estadoUltimo_ = std::move(novo);
}

std::uint64_t TExecucao::VoltaAoEstado(std::uint64_t passo) {
  const TEstado* e = estadoPrimeiro_.get();
  if (!e) return passos_;
  if (estadoAtras_ && estadoAtras_->Passos <= passo) e = estadoAtras_.get();
  if (estadoUltimo_ && estadoUltimo_->Passos <= passo) e = estadoUltimo_.get();
  Restaura(*e);
  return passos_;
}

void TExecucao::Restaura(const TEstado& e) {
  x_ = e.X;
  corrente_ = e.Corrente;
  passos_ = e.Passos;
  // Saved between slices of a run that went on.
  terminada_ = false;
  resultado_ = TResultado::Continua;
  hash_ = e.Hash;
  potInicio_ = e.PotInicio;
  potFim_ = e.PotFim;
  // The loop detection starts afresh: a loop is proven later, if at all.
  salvoNo_ = -1;
  lambda_ = 0;
  negNo_ = -1;  // where a macro step failed: only saves trying again
  pendentes_ = 0;
  tracoDesligado_ = true;
}

}  // namespace vren
