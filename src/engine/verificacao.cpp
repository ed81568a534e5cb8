// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/verificacao.h"

#include <unordered_set>

namespace vren {

// Tallies the start and halt labels, gathers both ends of each transition in a hash set, then
// looks for labels missing from that set. An empty label list ends early with a single line and Ok
// left false.
TVerificacao Verifica(const TPrograma& programa) {
  TVerificacao v;
  if (programa.ListaRotulos.empty()) {
    v.Linhas.emplace_back(Traduz("verificacao", TextoSemRotulos));
    return v;
  }

  int partidas = 0;
  bool temParada = false;
  for (const TRotulo* r : programa.ListaRotulos) {
    if (r->Tipo == trPartida) ++partidas;
    if (r->Tipo == trParada) temParada = true;
  }

  std::unordered_set<const TRotulo*> ligados;
  ligados.reserve(programa.ListaTransicoes.size() * 2);
  for (const TTransicao* t : programa.ListaTransicoes) {
    ligados.insert(t->Origem);
    ligados.insert(t->Destino);
  }
  // Overwrites without stopping, so with labels A, B and C of which only A is linked, C is
  // reported.
  for (TRotulo* r : programa.ListaRotulos) {
    if (!ligados.contains(r)) v.RotuloComErro = r;
  }

  const bool ok1 = partidas == 1;
  const bool ok2 = temParada;
  const bool ok3 = v.RotuloComErro == nullptr;
  // All three verdicts are written even when the first check fails: six lines, a heading and its
  // result for each check.
  v.Linhas = {Traduz("verificacao", TextoVerificaInicial),
              ok1 ? Traduz("verificacao", TextoLinhaOk) : Traduz("verificacao", TextoLinhaErro),
              Traduz("verificacao", TextoVerificaFinais),
              ok2 ? Traduz("verificacao", TextoLinhaOk) : Traduz("verificacao", TextoLinhaErro),
              Traduz("verificacao", TextoVerificaSemTransicao),
              ok3 ? Traduz("verificacao", TextoLinhaOk) : Traduz("verificacao", TextoLinhaErro)};
  v.Ok = ok1 && ok2 && ok3;
  return v;
}

}  // namespace vren
