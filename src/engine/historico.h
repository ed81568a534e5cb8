// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of a stepped computation, so that its steps can be taken back
// one at a time, exactly: X, RotuloAtual, RotuloAnterior and the trace's last
// line. It remembers per step only the labels and what the step did to X (the
// symbol taken from its left end, or that one was appended, or nothing),
// never a copy of X: O(1) memory per step whatever the length of X.
//
// It is the interpreter's step (TExecucao::Passo) seen from outside: the
// change to X is read off X before and after the step. It has nothing to do
// with the editor's undo of program edits.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/execucao.h"
#include "engine/traco.h"
#include "model/variavel_x.h"

namespace vren {

class THistorico {
 public:
  // The steps remembered at most (16 bytes each); older ones are forgotten.
  static constexpr std::size_t MaxPassos = std::size_t{1} << 22;

  // `programa` must outlive the history.
  explicit THistorico(const TProgramaCompilado& programa, std::size_t maximo = MaxPassos);

  // One step of `execucao` (over `x` and `traco`, the interpreter's own),
  // remembered when it executed a label. `destaque` is a label the caller
  // wants back when the step is taken back (the window's highlight before it).
  TExecucao::TPasso Passo(TExecucao& execucao, TVariavelX& x, TTraco* traco,
                          const TRotulo* destaque = nullptr);

  struct TVolta {
    const TRotulo* Executado = nullptr;  // the label the step had executed
    const TRotulo* Destaque = nullptr;   // as given to Passo
  };
  // Takes the newest step back: X, the trace's newest line, RotuloAtual and
  // RotuloAnterior are as they were before it. Nothing when there is none.
  std::optional<TVolta> Volta(TExecucao& execucao, TVariavelX& x, TTraco* traco);

  bool Vazio() const { return passos_.empty(); }
  std::size_t Tamanho() const { return passos_.size(); }
  // Steps forgotten because more than the maximum were remembered.
  std::uint64_t Esquecidos() const { return esquecidos_; }
  void Limpa();

 private:
  enum : std::uint8_t { SemEfeito = 0, Retirou = 1, Inseriu = 2, MudancaX = 3, LinhaNova = 4 };
  struct TEntrada {
    std::int32_t Atual;     // RotuloAtual before the step: the label it executed
    std::int32_t Anterior;  // RotuloAnterior before the step
    std::int32_t Destaque;
    char Simbolo;         // Retirou: the symbol removed
    std::uint8_t Efeito;  // Retirou / Inseriu, | LinhaNova when a trace line was added
  };
  static_assert(sizeof(TEntrada) == 16);

  std::int32_t No(const TRotulo* rotulo) const;

  const TProgramaCompilado& programa_;
  std::size_t maximo_;
  std::unordered_map<const TRotulo*, std::int32_t> nos_;
  std::deque<TEntrada> passos_;
  std::uint64_t esquecidos_ = 0;
};

}  // namespace vren
