// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Variable X as the windows share it: one owner, which announces every change
// of X. The word entry, the test window, an exercise, New and Open give X a
// new content through it; a run changes X through the interpreter and the
// controller announces what it did at screen rate. The grid of the main
// window and the remembered steps follow the announcements alone.

#include <QObject>
#include <string>
#include <string_view>

#include "model/variavel_x.h"

namespace vren {

class TDonoX : public QObject {
  Q_OBJECT

 public:
  explicit TDonoX(QObject* pai = nullptr) : QObject(pai) {}
  explicit TDonoX(std::string_view palavra, QObject* pai = nullptr) : QObject(pai), x_(palavra) {}

  const TVariavelX& X() const { return x_; }
  std::string Conteudo() const { return x_.Conteudo(); }
  std::size_t TamanhoPalavra() const { return x_.TamanhoPalavra(); }
  std::string Celula(std::size_t i) const { return x_.Celula(i); }
  bool Vazia() const { return x_.Vazia(); }

  // A new content from outside a run.
  void DefinePalavra(std::string_view palavra);
  void Limpa();

  // For the interpreter, which changes X step by step; Avisa announces what
  // it did.
  TVariavelX& ParaExecucao() { return x_; }
  void Avisa() { emit Alterado(false); }

 signals:
  // X changed; `substituida` when it got a whole new content from outside a
  // run (the steps remembered no longer lead back to it).
  void Alterado(bool substituida);

 private:
  TVariavelX x_;
};

}  // namespace vren
