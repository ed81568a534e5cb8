// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rule of a label's effect, shared by the fast loop (laco_rapido.cpp),
// the general step (passo_macro.cpp) and the single step (passo.cpp), so that
// the three cannot disagree: a read label takes the symbol at the front of X
// when it finds a target for it (Leitura); an assignment appends its symbol;
// every label but a halt goes on to Seguinte (a read label to Leitura's
// target); a label that has nowhere to go ends the run with Fim. All inline,
// so that the fast loop keeps its state in registers. Only the interpreter's
// own files include this.

#include <cstddef>
#include <cstdint>

#include "engine/execucao.h"

namespace vren::interno {

using TNo = TProgramaCompilado::TNo;

inline bool Le(const TNo& no) {
  return no.tipo == TProgramaCompilado::tnLerByte || no.tipo == TProgramaCompilado::tnLer ||
         no.tipo == TProgramaCompilado::tnLerLista;
}

// The target a read label takes on byte `b` (`b` < 0: on an empty X), or -1.
[[gnu::always_inline]] inline std::int32_t Leitura(const TNo& no, int b, const std::int32_t* tabela,
                                                   const std::int32_t* lista, const std::uint16_t* classes,
                                                   std::size_t vazio) {
  if (no.tipo == TProgramaCompilado::tnLerByte) return tabela[no.tabela + (b < 0 ? 256 : b)];
  if (no.tipo == TProgramaCompilado::tnLer) {
    return tabela[static_cast<std::size_t>(no.tabela) + (b < 0 ? vazio : classes[b])];
  }
  const std::int32_t* l = lista + no.tabela;
  if (b < 0) return l[1];
  for (std::int32_t j = 0; j < l[0]; ++j) {
    if (l[2 + 2 * j] == b) return l[3 + 2 * j];
  }
  return -1;
}

// Where a label that does not read goes once executed, or -1.
inline std::int32_t Seguinte(const TNo& no) { return no.tipo == TProgramaCompilado::tnPara ? -1 : no.prox; }

// How the run ends at a label that has nowhere to go: a halt by its caption;
// a read label that finds no target is undefined when it has transitions to
// choose from, without a way out (as any other label) when it has none.
inline TResultado Fim(const TNo& no) {
  if (no.tipo == TProgramaCompilado::tnPara) return no.aceita ? TResultado::Aceita : TResultado::Rejeita;
  if (Le(no) && no.prox >= 0) return TResultado::Indefinicao;
  return TResultado::SemSaida;
}

}  // namespace vren::interno
