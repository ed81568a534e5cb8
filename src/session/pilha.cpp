// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/pilha.h"

namespace vren::sessao {

void TPilhaComandos::Muda(std::size_t indice) {
  const bool eraLimpa = Limpa();
  indice_ = indice;
  Alterada();
  if (Limpa() != eraLimpa) LimpaAlterada(Limpa());
}

void TPilhaComandos::Empilha(std::unique_ptr<TComando> comando) {
  comando->Faz();
  const bool eraLimpa = Limpa();
  // What could be redone is gone; a saved state among it can't come back.
  if (limpo_ > static_cast<long long>(indice_)) limpo_ = -1;
  lista_.resize(indice_);
  TComando* topo = Topo();
  if (topo && topo->Id() != -1 && topo->Id() == comando->Id() && !eraLimpa && topo->Junta(*comando)) {
    if (topo->Obsoleto()) {
      // Merged back to where it started: no step at all.
      lista_.pop_back();
      Muda(indice_ - 1);
    } else {
      Alterada();
    }
    return;
  }
  if (comando->Obsoleto()) {
    Alterada();
    return;
  }
  lista_.push_back(std::move(comando));
  Muda(indice_ + 1);
}

void TPilhaComandos::DescartaTopo() {
  if (!indice_) return;
  if (limpo_ >= static_cast<long long>(indice_)) limpo_ = -1;
  lista_.erase(lista_.begin() + static_cast<std::ptrdiff_t>(indice_ - 1));
  Muda(indice_ - 1);
}

void TPilhaComandos::Desfaz() {
  if (!PodeDesfazer()) return;
  const std::size_t i = indice_ - 1;
  lista_[i]->Desfaz();
  if (lista_[i]->Obsoleto()) {
    lista_.erase(lista_.begin() + static_cast<std::ptrdiff_t>(i));
    if (limpo_ > static_cast<long long>(i)) limpo_ = -1;
  }
  Muda(i);
}

void TPilhaComandos::Refaz() {
  if (!PodeRefazer()) return;
  lista_[indice_]->Faz();
  Muda(indice_ + 1);
}

void TPilhaComandos::MarcaLimpa() {
  const bool eraLimpa = Limpa();
  limpo_ = static_cast<long long>(indice_);
  if (!eraLimpa) {
    Alterada();
    LimpaAlterada(true);
  }
}

void TPilhaComandos::EsqueceLimpa() {
  const bool eraLimpa = Limpa();
  limpo_ = -1;
  if (eraLimpa) {
    Alterada();
    LimpaAlterada(false);
  }
}

void TPilhaComandos::Esvazia() {
  const bool eraLimpa = Limpa();
  // The commands refer to the program; they go before anything else does.
  lista_.clear();
  indice_ = 0;
  limpo_ = 0;
  Alterada();
  if (!eraLimpa) LimpaAlterada(true);
}

}  // namespace vren::sessao
