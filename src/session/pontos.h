// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Breakpoints: the labels where a run or an animated run stops before
// executing them. They belong to the session, not to the program: they are
// not saved in the program file, and New or Open forgets them. The canvas
// shows them as a mark on the label (figura::MarcaPonto).

#include <cstddef>
#include <unordered_set>

#include "model/programa.h"
#include "session/sinal.h"

namespace vren::sessao {

class TPontosParada {
 public:
  TPontosParada() = default;
  TPontosParada(const TPontosParada&) = delete;
  TPontosParada& operator=(const TPontosParada&) = delete;

  bool Contem(const TRotulo* rotulo) const { return rotulos_.count(rotulo) != 0; }
  bool Vazio() const { return rotulos_.empty(); }
  std::size_t Tamanho() const { return rotulos_.size(); }
  const std::unordered_set<const TRotulo*>& Rotulos() const { return rotulos_; }
  // Marks or unmarks a label (null: nothing); announced when it changed.
  void Define(const TRotulo* rotulo, bool marcado);
  void Alterna(const TRotulo* rotulo) { Define(rotulo, !Contem(rotulo)); }
  void Limpa();

  // The set changed.
  TSinal<> Alterados;

 private:
  std::unordered_set<const TRotulo*> rotulos_;
};

}  // namespace vren::sessao
