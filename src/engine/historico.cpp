// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/historico.h"

namespace vren {

THistorico::THistorico(const TProgramaCompilado& programa, std::size_t maximo)
    : programa_(programa), maximo_(maximo == 0 ? 1 : maximo) {
  const auto n = static_cast<std::int32_t>(programa.Nos().size());
  nos_.reserve(static_cast<std::size_t>(n) * 2 + 1);
  for (std::int32_t i = 0; i < n; ++i) nos_.emplace(programa.Rotulo(i), i);
}

std::int32_t THistorico::No(const TRotulo* rotulo) const {
  if (!rotulo) return -1;
  auto it = nos_.find(rotulo);
  return it == nos_.end() ? -1 : it->second;
}

void THistorico::Limpa() {
  passos_.clear();
  esquecidos_ = 0;
}

TExecucao::TPasso THistorico::Passo(TExecucao& execucao, TVariavelX& x, TTraco* traco,
                                    const TRotulo* destaque) {
  TEntrada e{No(execucao.RotuloAtual()), No(execucao.RotuloAnterior()), No(destaque), 0, SemEfeito};
  const std::size_t tamanho = x.TamanhoPalavra();
  const char primeiro = tamanho > 0 ? x.Simbolo(0) : '\0';
  const std::uint64_t linhas = traco ? traco->TotalLinhas() : 0;

  const TExecucao::TPasso passo = execucao.Passo();
  // A step that executed nothing (no start, or X's memory refused) changed
  // nothing and leaves nothing to take back.
  if (!passo.Executado || passo.Resultado == TResultado::Memoria || passo.Resultado == TResultado::SemPartida)
    return passo;

  // A step takes one symbol from the left end of X, or appends one at its
  // right end, or leaves X alone. Only a symbol taken is kept: taking an
  // append back just drops X's last symbol.
  const std::size_t depois = x.TamanhoPalavra();
  if (depois < tamanho) {
    e.Efeito = Retirou;
    e.Simbolo = primeiro;
  } else if (depois > tamanho) {
    e.Efeito = Inseriu;
  }
  if (traco && traco->TotalLinhas() != linhas) e.Efeito |= LinhaNova;

  if (passos_.size() == maximo_) {
    passos_.pop_front();
    ++esquecidos_;
  }
  passos_.push_back(e);
  return passo;
}

std::optional<THistorico::TVolta> THistorico::Volta(TExecucao& execucao, TVariavelX& x, TTraco* traco) {
  if (passos_.empty()) return std::nullopt;
  const TEntrada e = passos_.back();
  passos_.pop_back();

  switch (e.Efeito & MudancaX) {
    case Retirou:
      x.InsereNoInicio(e.Simbolo);
      break;
    case Inseriu:
      x.RetiraUltimo();
      break;
    default:
      break;
  }
  if (traco && (e.Efeito & LinhaNova) && traco->RemoveUltima() && !traco->UltimaGuardada()) {
    // The line before was not kept (the trace keeps only so many last
    // lines); it held X as it is now.
    traco->RecuperaUltima(x);
  }
  execucao.Reposiciona(e.Atual, e.Anterior);
  return TVolta{programa_.Rotulo(e.Atual), programa_.Rotulo(e.Destaque)};
}

}  // namespace vren
