// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Variable X with one owner, which announces every change of X. The word
// entry, the test window, an exercise, New and Open give X a new content
// through it; a run changes X through the interpreter and the run session
// announces what it did at screen rate. Whatever shows X, and the remembered
// steps, follow the announcements alone.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/variavel_x.h"
#include "session/sinal.h"

namespace vren::sessao {

class TDonoX {
 public:
  TDonoX() = default;
  explicit TDonoX(std::string_view palavra) : x_(palavra) {}
  TDonoX(const TDonoX&) = delete;
  TDonoX& operator=(const TDonoX&) = delete;

  const TVariavelX& X() const { return x_; }
  std::string Conteudo() const { return x_.Conteudo(); }
  std::size_t TamanhoPalavra() const { return x_.TamanhoPalavra(); }
  std::string Celula(std::size_t i) const { return x_.Celula(i); }
  bool Vazia() const { return x_.Vazia(); }

  // A new content from outside a run.
  void DefinePalavra(std::string_view palavra) {
    x_.DefinePalavra(palavra);
    Alterado(true);
  }
  void Limpa() {
    x_.Limpa();
    Alterado(true);
  }

  // For the interpreter, which changes X step by step; Avisa announces what
  // it did.
  TVariavelX& ParaExecucao() { return x_; }
  void Avisa() { Alterado(false); }

  // X changed; `substituida` when it got a whole new content from outside a
  // run (the steps remembered no longer lead back to it).
  TSinal<bool> Alterado;

 private:
  TVariavelX x_;
};

}  // namespace vren::sessao
