// SPDX-License-Identifier: GPL-3.0-or-later
// Macro steps: a read label that starts a cycle of the flowchart on the
// symbol at the front of X runs k turns of it at once (PassoMacro), and the
// general step (PassoGeral) takes one state over X held in any form. The
// run loop with macro steps (RodaMacro) gives the fast loop the stretches
// whose front is in X's ring, and this step the rest. Invariants:
// - a macro step runs only whole turns that single steps would run: each
//   turn reads the head symbol c (the run at the front holds at least k of
//   them, CorridaInicial) and appends the cycle's bytes; so X, the count and
//   the ending are exactly those of single steps;
// - it never passes the step bound nor a stop at a step (DefineParada), and
//   never takes X past MaximoX or past the longest X the memory bound lets
//   single steps reach (limiteX_); turns beyond are left to single steps,
//   which end the run where single steps end it;
// - it keeps the hash of X and the loop detection's count as the labels it
//   stands for would (execucao_interna.h, deteccao_laco.cpp);
// - where no macro step applies, the fast loop does not stop at that label
//   and byte again for 1,024 steps (negNo_, negByte_, negAte_), so that a
//   program macro steps cannot shorten runs at the fast loop's speed.
#include <algorithm>
#include <string_view>

#include "engine/execucao.h"
#include "engine/execucao_interna.h"

namespace vren {

using namespace interno;

const TProgramaCompilado::TCiclo* TProgramaCompilado::Ciclo(const TNo& no, unsigned char b) const {
  if (no.ciclos < 0) return nullptr;
  for (auto j = static_cast<std::size_t>(no.ciclos);; ++j) {
    const TCiclo& c = ciclos_[j];
    if (c.simbolo == b) return &c;
    if (c.ultimo) return nullptr;
  }
}

TResultado TExecucao::RodaMacro(std::uint64_t maxPassos) {
  // A slice may end past `maxPassos` by the rest of one macro step; the step
  // bound is never passed.
  const std::uint64_t fimFatia = passos_ + std::min(maxPassos, UINT64_MAX - passos_);
  const std::uint64_t limite = opcoes_.LimitePassos;
  for (;;) {
    if (limite != 0 && passos_ >= limite) return TResultado::Limite;
    if (passos_ >= fimFatia || (parada_ != 0 && passos_ >= parada_)) return TResultado::Continua;
    TResultado r;
    const bool plana = x_.Plana();
    if (x_.InicioNoAnel()) {
      // Single steps in the fast loop, over X all in its ring or over the ring
      // bytes at its front.
      std::uint64_t fim = fimFatia;
      TResultado aoFim = TResultado::Continua;
      if (parada_ != 0 && parada_ <= fim) fim = parada_;
      if (limite != 0 && limite <= fim) {
        fim = limite;
        aoFim = TResultado::Limite;
      }
      const bool laco = opcoes_.DetectaLaco;
      if (plana) {
        r = laco ? Roda<false, true, true, false>(fim, aoFim) : Roda<false, false, true, false>(fim, aoFim);
      } else {
        r = laco ? Roda<false, true, true, true>(fim, aoFim) : Roda<false, false, true, true>(fim, aoFim);
      }
      if (!desvio_) return r;
      desvio_ = false;
      r = PassoGeral(false);  // the loop check of this state is done
    } else {
      r = PassoGeral(true);
    }
    if (r != TResultado::Continua) return r;
  }
}

TResultado TExecucao::PassoGeral(bool verifica) {
  const bool laco = opcoes_.DetectaLaco;
  if (verifica && laco && Laco()) return TResultado::Laco;
  const TNo& no = programa_.Nos()[static_cast<std::size_t>(corrente_)];
  std::int32_t proximo;
  if (Le(no)) {
    // X is not empty here: this step runs only on X held in pieces (whose
    // runs are never empty) or on a run of at least four at the front.
    const auto b = static_cast<unsigned char>(x_.Simbolo(0));
    proximo = Leitura(no, b, programa_.Tabela().data(), programa_.Lista().data(), programa_.Classes(),
                      programa_.Vazio());
    if (proximo < 0) {
      ++passos_;
      return Fim(no);
    }
    if (opcoes_.Macro && no.ciclos >= 0) {
      if (const TProgramaCompilado::TCiclo* ciclo = programa_.Ciclo(no, b); ciclo && PassoMacro(*ciclo)) {
        return TResultado::Continua;
      }
      negNo_ = corrente_;
      negByte_ = b;
      negAte_ = passos_ + 1024;
    }
    x_.RetiraInicio(1);
    if (laco) {
      hash_ -= (b + 1ull) * potInicio_;
      potInicio_ *= BaseHash;
    }
  } else {
    if (no.tipo == TProgramaCompilado::tnAtribui && no.simbolo >= 0) {
      // Not executed: X stays as it is, and the label is not counted.
      if (x_.TamanhoPalavra() >= limiteX_) return TResultado::Memoria;
      x_.InsereSimbolo(static_cast<char>(no.simbolo));
      if (laco) {
        hash_ += (static_cast<std::uint64_t>(no.simbolo) + 1) * potFim_;
        potFim_ *= BaseHash;
      }
    }
    proximo = Seguinte(no);
  }
  ++passos_;
  if (proximo < 0) return Fim(no);
  corrente_ = proximo;
  return TResultado::Continua;
}

bool TExecucao::PassoMacro(const TProgramaCompilado::TCiclo& ciclo) {
  // Turns of the cycle that fit under the step bound and, when it appends more
  // than it reads, under the bounds on X: turn j takes X at most to
  // |X| + j (|s| - 1) symbols, just after its last append, which single steps
  // execute on X one shorter. Turns past the memory bound are left to single
  // steps, which end the run with Memoria at the assignment that meets it.
  const std::uint64_t comprimento = ciclo.passos;
  std::uint64_t limite = opcoes_.LimitePassos != 0 ? opcoes_.LimitePassos : UINT64_MAX;
  if (parada_ != 0) limite = std::min(limite, parada_);
  if (passos_ >= limite) return false;
  std::uint64_t voltas = (limite - passos_) / comprimento;
  const std::uint64_t m = ciclo.tamanho;
  if (m > 1) {
    const std::uint64_t maximo =
        std::min({opcoes_.MaximoX != 0 ? opcoes_.MaximoX : MaiorX, limiteX_, MaiorX});
    const std::uint64_t tamanho = x_.TamanhoPalavra();
    if (tamanho >= maximo) return false;
    voltas = std::min(voltas, (maximo - tamanho) / (m - 1));
  }
  if (voltas < 2) return false;
  voltas = x_.CorridaInicial(voltas);
  if (voltas < 2) return false;

  x_.RetiraInicio(voltas);
  const std::string_view s = programa_.Anexo(ciclo);
  if (ciclo.uniforme) {
    x_.InsereCorrida(s[0], m * voltas);
  } else if (m > 0) {
    for (std::uint64_t i = 0; i < voltas; ++i) x_.InsereSimbolo(s);
  }
  if (opcoes_.DetectaLaco) {
    const TSomaPotencia lidos = GeometricaBase(voltas);
    hash_ -= (ciclo.simbolo + 1ull) * potInicio_ * lidos.soma;
    potInicio_ *= lidos.potencia;
    if (ciclo.uniforme) {
      const TSomaPotencia anexos = GeometricaBase(m * voltas);
      hash_ += (static_cast<unsigned char>(s[0]) + 1ull) * potFim_ * anexos.soma;
      potFim_ *= anexos.potencia;
    } else if (m > 0) {
      std::uint64_t hs = 0, p = 1;
      for (char c : s) {
        hs += (static_cast<unsigned char>(c) + 1ull) * p;
        p *= BaseHash;
      }
      const TSomaPotencia anexos = Geometrica(p, voltas);
      hash_ += hs * potFim_ * anexos.soma;
      potFim_ *= anexos.potencia;
    }
    // The loop check before this step counted one label.
    lambda_ += comprimento * voltas - 1;
  }
  passos_ += comprimento * voltas;
  ++passosMacro_;
  return true;
}

}  // namespace vren
