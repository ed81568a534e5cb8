// SPDX-License-Identifier: GPL-3.0-or-later
// Loop detection: Brent's cycle finding over the run's states (label about
// to run, X). Invariants:
// - the saved state (salvoNo_, salvoTamanho_, salvoHash_, salvoPot_ and the
//   copy of X in Salva) is the state at the last checkpoint; a checkpoint
//   comes when lambda_, the states seen since, reaches potencia_, which then
//   doubles: once the run is inside its loop and potencia_ is at least the
//   loop's length, the saved state comes back within one turn of it. The
//   first potencia_ is at least X's pieces, so that saving copies of X costs
//   O(1) a step amortized;
// - every path that executes labels counts them into lambda_ (the fast loop
//   per state it passes, a macro step by the labels it stands for), and a
//   state is proved to come back only by comparing X with the saved copy,
//   never by the hash alone (execucao_interna.h);
// - the machine is deterministic: a state met again never halts.
#include "engine/execucao.h"
#include "engine/execucao_interna.h"

namespace vren {

using namespace interno;

// The saved X: its bytes while X is all in its ring, else its runs.
void TExecucao::Salva() {
  salvoPlano_ = x_.Plana();
  if (salvoPlano_) {
    salvoConteudo_ = x_.Conteudo();
    salvoCorridas_.clear();
  } else {
    salvoCorridas_ = x_.Corridas();
    salvoConteudo_.clear();
  }
}

// X against the saved X, of the same length.
bool TExecucao::IgualSalvo() const {
  return salvoPlano_ ? x_.Conteudo() == salvoConteudo_ : x_.Corridas() == salvoCorridas_;
}

bool TExecucao::Laco() {
  const std::uint64_t tam = x_.TamanhoPalavra();
  if (corrente_ == salvoNo_ && tam == salvoTamanho_ && hash_ * salvoPot_ == salvoHash_ * potInicio_ &&
      IgualSalvo()) {
    return true;
  }
  if (++lambda_ >= potencia_) {
    Salva();
    salvoNo_ = corrente_;
    salvoTamanho_ = tam;
    salvoHash_ = hash_;
    salvoPot_ = potInicio_;
    if (potencia_ < (std::uint64_t{1} << 62)) potencia_ <<= 1;
    lambda_ = 0;
  }
  return false;
}

}  // namespace vren
