// SPDX-License-Identifier: GPL-3.0-or-later
// The single step: Prepara and Passo, for "Passo a Passo" and animation. It
// executes one label by the same rule as the run loops (efeito_rotulo.h)
// and appends X to the trace; the memory bound refuses an assignment where a
// run without loop detection refuses it (MaiorXNoLimite), so that stepping
// and running end alike.
#include "engine/efeito_rotulo.h"

namespace vren {

using namespace interno;

void TExecucao::Prepara() {
  anterior_ = -1;
  atual_ = programa_.Inicio();
}

TExecucao::TPasso TExecucao::Passo() {
  TPasso passo;
  if (atual_ < 0) {
    passo.Resultado = TResultado::SemPartida;
    return passo;
  }
  const TNo& no = programa_.Nos()[static_cast<std::size_t>(atual_)];
  passo.Executado = programa_.Rotulo(atual_);
  std::int32_t proximo;
  if (Le(no)) {
    const int b = x_.Vazia() ? -1 : static_cast<unsigned char>(x_.Simbolo(0));
    proximo = Leitura(no, b, programa_.Tabela().data(), programa_.Lista().data(), programa_.Classes(),
                      programa_.Vazio());
    if (proximo >= 0 && b >= 0) x_.RetiraInicio(1);
  } else {
    if (no.tipo == TProgramaCompilado::tnAtribui && no.simbolo >= 0) {
      if (opcoes_.LimiteMemoria != 0 &&
          x_.TamanhoPalavra() >=
              MaiorXNoLimite(x_.Capacidade(), x_.TamanhoPalavra(), opcoes_.LimiteMemoria, false)) {
        passo.Resultado = TResultado::Memoria;
        return passo;
      }
      if (x_.AnelCheio() && !CresceX(false)) {
        passo.Resultado = TResultado::Memoria;
        return passo;
      }
      x_.InsereSimbolo(static_cast<char>(no.simbolo));
    }
    proximo = Seguinte(no);
  }
  if (proximo >= 0) {
    anterior_ = atual_;
    atual_ = proximo;
  } else {
    // A halt stays current (and is executed again); so does a read label
    // that found no target, which the window shows as just passed through.
    passo.Resultado = Fim(no);
    if (passo.Resultado == TResultado::Indefinicao) anterior_ = atual_;
  }
  if (traco_) traco_->AdicionaX(x_);
  return passo;
}

}  // namespace vren
