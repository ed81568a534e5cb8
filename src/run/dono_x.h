// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Variable X as the windows share it: the core's owner of X
// (sessao::TDonoX), whose every announcement is a Qt signal here. The word
// entry, the test window, an exercise, New and Open give X a new content
// through it; a run changes X through the interpreter and the run session
// announces what it did at screen rate. The grid of the main window and the
// remembered steps follow the announcements alone.

#include <QObject>
#include <string>
#include <string_view>

#include "model/variavel_x.h"
#include "session/dono_x.h"

namespace vren {

class TDonoX : public QObject {
  Q_OBJECT

 public:
  explicit TDonoX(QObject* pai = nullptr);
  explicit TDonoX(std::string_view palavra, QObject* pai = nullptr);

  // The core's owner, for the sessions.
  sessao::TDonoX& Nucleo() { return nucleo_; }
  const sessao::TDonoX& Nucleo() const { return nucleo_; }

  const TVariavelX& X() const { return nucleo_.X(); }
  std::string Conteudo() const { return nucleo_.Conteudo(); }
  std::size_t TamanhoPalavra() const { return nucleo_.TamanhoPalavra(); }
  std::string Celula(std::size_t i) const { return nucleo_.Celula(i); }
  bool Vazia() const { return nucleo_.Vazia(); }

  // A new content from outside a run.
  void DefinePalavra(std::string_view palavra) { nucleo_.DefinePalavra(palavra); }
  void Limpa() { nucleo_.Limpa(); }

  // For the interpreter, which changes X step by step; Avisa announces what
  // it did.
  TVariavelX& ParaExecucao() { return nucleo_.ParaExecucao(); }
  void Avisa() { nucleo_.Avisa(); }

 signals:
  // X changed; `substituida` when it got a whole new content from outside a
  // run (the steps remembered no longer lead back to it).
  void Alterado(bool substituida);

 private:
  void Liga();

  sessao::TDonoX nucleo_;
  sessao::TLigacao ligacao_;
};

}  // namespace vren
