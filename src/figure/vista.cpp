// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/vista.h"

#include <algorithm>

namespace vren::figura {

void TVista::Pinta(const TRotulo* rotulo, TCor cor) {
  if (!rotulo) return;
  std::erase_if(pintados_, [&](const auto& p) { return p.first == rotulo; });
  pintados_.emplace_back(rotulo, cor);
}

void TVista::Limpa() {
  pintados_.clear();
  soRotulos_ = false;
  elastico_.reset();
}

std::optional<TCor> TVista::CorDe(const TRotulo* rotulo) const {
  for (auto it = pintados_.rbegin(); it != pintados_.rend(); ++it)
    if (it->first == rotulo) return it->second;
  return std::nullopt;
}

void MontaFigura(TFigura& f, const TPrograma& programa, const TVista& vista) {
  if (vista.SoRotulosAtivo())
    Rotulos(f, programa);
  else
    Fluxograma(f, programa);
  if (!vista.Pintados().empty()) {
    // A box replaces every pixel of its place, so the boxes the painted ones
    // cover no longer show: they go, and the list stays as long as the
    // flowchart however often a long run paints.
    std::vector<std::pair<Coord, Coord>> cantos;
    cantos.reserve(vista.Pintados().size());
    for (const auto& [r, cor] : vista.Pintados()) cantos.emplace_back(r->PosX, r->PosY);
    std::sort(cantos.begin(), cantos.end());
    std::erase_if(f.Itens, [&](const TItem& item) {
      const auto* r = std::get_if<TItemRotulo>(&item);
      return r && std::binary_search(cantos.begin(), cantos.end(), std::pair{r->Canto.x, r->Canto.y});
    });
    for (const auto& [r, cor] : vista.Pintados()) f.Rotulo({r->PosX, r->PosY}, r->Tipo, cor, r->Texto);
  }
  if (vista.TemPontos()) {
    for (const TRotulo* r : programa.ListaRotulos)
      if (vista.Marcado(r)) f.Marca({r->PosX, r->PosY});
  }
  if (const auto& e = vista.Elastico()) {
    const TPonto apaga[] = {e->Ancora, e->Anterior};
    const TPonto elastico[] = {e->Ancora, e->Ponta};
    f.Linha(apaga, 2, Branco, false);
    f.Linha(elastico, 2, Preto, true);
  }
}

}  // namespace vren::figura
