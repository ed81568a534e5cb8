// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the edits: a stack of commands, each an edit with its undo
// and its name (the Portuguese text a user reads after "Desfazer"; a front-end
// may translate it). Pushing a command does it and drops what could be
// redone; a command of the same kind as the last one done may merge into it
// (the keystrokes of one field), unless the last one is the saved state; a
// command that ends up changing nothing is dropped.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "session/sinal.h"

namespace vren::sessao {

class TComando {
 public:
  explicit TComando(std::string nome) : nome_(std::move(nome)) {}
  virtual ~TComando() = default;
  TComando(const TComando&) = delete;
  TComando& operator=(const TComando&) = delete;

  virtual void Faz() = 0;
  virtual void Desfaz() = 0;
  // Commands of one kind (the same id, not -1) may merge: Junta takes the
  // newer one's effect (already done) into this one; false when it cannot.
  virtual int Id() const { return -1; }
  virtual bool Junta(const TComando& /*mais_novo*/) { return false; }

  const std::string& Nome() const { return nome_; }
  void DefineNome(std::string nome) { nome_ = std::move(nome); }
  // Changes nothing any more (typed back to what it was): the stack drops it.
  bool Obsoleto() const { return obsoleto_; }
  void DefineObsoleto(bool o) { obsoleto_ = o; }

 private:
  std::string nome_;
  bool obsoleto_ = false;
};

class TPilhaComandos {
 public:
  // Does the command and records it.
  void Empilha(std::unique_ptr<TComando> comando);
  // The command just below the index, which the next Desfaz takes back.
  TComando* Topo() { return indice_ ? lista_[indice_ - 1].get() : nullptr; }
  // Takes a top command away without undoing it (its effect is gone already).
  void DescartaTopo();

  bool PodeDesfazer() const { return indice_ > 0; }
  bool PodeRefazer() const { return indice_ < lista_.size(); }
  void Desfaz();
  void Refaz();
  // Names of what Desfaz and Refaz would do ("" when nothing).
  std::string NomeDesfazer() const { return indice_ ? lista_[indice_ - 1]->Nome() : std::string(); }
  std::string NomeRefazer() const { return PodeRefazer() ? lista_[indice_]->Nome() : std::string(); }

  // Commands done (the index) and recorded.
  std::size_t Indice() const { return indice_; }
  std::size_t Quantos() const { return lista_.size(); }
  const TComando* Comando(std::size_t i) const { return lista_.at(i).get(); }

  // The saved state: the history at the index the program was saved at.
  bool Limpa() const { return limpo_ == static_cast<long long>(indice_); }
  void MarcaLimpa();
  // No state of the history is the saved one any more (work recovered from
  // elsewhere).
  void EsqueceLimpa();
  // Forgets every command (New, Open); the empty history is the clean one.
  void Esvazia();

  // After every change of the index, of the list or of the clean state.
  TSinal<> Alterada;
  TSinal<bool> LimpaAlterada;

 private:
  void Muda(std::size_t indice);
  std::vector<std::unique_ptr<TComando>> lista_;
  std::size_t indice_ = 0;
  long long limpo_ = 0;  // -1: the saved state is no longer in the history
};

}  // namespace vren::sessao
