// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/geometria.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vren::figura {

// Works out where the flowchart's boxes, arrows and captions go and hands them to a TDestino.
// Fluxograma sends the labels, then passes each transition to Transicao, which finds the anchors
// and chooses Seta or Laco. TFigura is itself such a target: it stores the calls as items, and
// Reproduz repeats them in the same order on another target.
TCor CorNormal(std::uint8_t tipo) {
  switch (tipo) {
    case trPartida:
    case trParada:
      return Aqua;
    case trLer:
      return Vermelho;
    default:
      return Branco;
  }
}

// Each outline is 30 rows high and the stubs fill the other 10. A start label has no stub on top,
// a halt label none below.
TFormaRotulo FormaRotulo(std::uint8_t tipo) {
  TFormaRotulo f;
  const int meio = LarguraRotulo / 2;
  if (tipo == trPartida) {
    f.Arredondada = true;
    f.Esquerda = 0, f.Topo = 0, f.Direita = 60, f.Base = 30;
    f.NumHastes = 1;
    f.Hastes[0] = {TPonto{meio, 30}, TPonto{meio, 40}};
  } else if (tipo == trParada) {
    f.Arredondada = true;
    f.Esquerda = 0, f.Topo = 10, f.Direita = 60, f.Base = 40;
    f.NumHastes = 1;
    f.Hastes[0] = {TPonto{meio, 0}, TPonto{meio, 10}};
  } else {
    f.Esquerda = 0, f.Topo = 5, f.Direita = 60, f.Base = 35;
    f.NumHastes = 2;
    f.Hastes[0] = {TPonto{meio, 0}, TPonto{meio, 5}};
    f.Hastes[1] = {TPonto{meio, 35}, TPonto{meio, 40}};
  }
  return f;
}

TPonto PosicaoLegenda(const std::string& texto, std::uint8_t tipo) {
  // n is never negative, so integer division rounds down here.
  const Coord n = static_cast<Coord>(std::min<std::size_t>(texto.size(), std::size_t{1} << 24));
  // A caption of 4 bytes gives 20 - 6 + 5 = 19; one of 20 bytes gives 20 - 33 + 5 = -8, which is
  // left of the box.
  const Coord cx = LarguraRotulo / 3 - (5 * n) / 3 + 5;
  const Coord d = tipo == trPartida ? -5 : tipo == trParada ? 5 : 0;
  // Centres the cell on the outline, which sits at a different height for each kind: a start
  // label's covers rows 0 to 29, so its cell starts at 20 - 5 - 5 = 10.
  const Coord cy = AlturaRotulo / 2 - AlturaCelulaRotulo / 2 + d;
  return {cx, cy};
}

// Equal heights take a detour too, and a target straight above is reached round the right. From
// (100, 200) to (300, 50) the line turns at (60, 200) and (60, 50).
void Seta(TDestino& d, TPonto de, TPonto para, const std::string* legenda) {
  const Coord x1 = de.x, y1 = de.y, x2 = para.x, y2 = para.y;
  if (y2 > y1) {
    // The target's top lies below the source's bottom: one straight line.
    const TPonto linha[] = {de, para};
    d.Linha(linha, 2, Preto, false);
    if (legenda) d.Legenda({x2 < x1 ? x2 - 10 : x2 + 5, y2 - 10}, *legenda);
  } else if (x2 > x1) {
    // Routed around the left side, arriving from the left.
    const TPonto linha[] = {de, {x1 - 40, y1}, {x1 - 40, y2}, para};
    d.Linha(linha, 4, Preto, false);
    if (legenda) d.Legenda({x2 - 15, y2 - 15}, *legenda);
    d.Ponta(para, {x2 - 5, y2 + 2}, {x2 - 5, y2 - 2});
  } else {
    // Routed around the right side, arriving from the right.
    const TPonto linha[] = {de, {x1 + 40, y1}, {x1 + 40, y2}, para};
    d.Linha(linha, 4, Preto, false);
    if (legenda) d.Legenda({x2 + 15, y2 - 15}, *legenda);
    d.Ponta(para, {x2 + 5, y2 + 2}, {x2 + 5, y2 - 2});
  }
}

// The loop ends 40 pixels above its exit, the height of the box, so it comes back to the top of
// the same label. From exit (130, 140) it turns at (90, 140) and (90, 100) and ends at (130, 100).
void Laco(TDestino& d, TPonto saida, const std::string& simbolo) {
  const Coord x = saida.x, y = saida.y;
  const TPonto linha[] = {saida, {x - 40, y}, {x - 40, y - 40}, {x, y - 40}};
  d.Linha(linha, 4, Preto, false);
  d.Legenda({x - 50, y - 30}, simbolo);
  d.Ponta({x, y - 42}, {x - 5, y - 38}, {x - 5, y - 44});
}

void Transicao(TDestino& d, const TTransicao& t) {
  const TRotulo* o = t.Origem;
  const TRotulo* p = t.Destino;
  if (!o) return;
  // Widened to Coord before the offset is added, so the sum is done in 64 bits.
  const TPonto saida{Coord{o->PosX} + LarguraRotulo / 2, Coord{o->PosY} + AlturaRotulo};
  switch (t.Tipo) {
    case ttSimples:
    case ttLer:
      if (!p) return;
      Seta(d, saida, {Coord{p->PosX} + LarguraRotulo / 2, Coord{p->PosY}},
           t.Tipo == ttLer ? &t.Legenda : nullptr);
      break;
    case ttLaco:
      Laco(d, saida, t.Simbolo);
      break;
    default:
      break;
  }
}

void Rotulos(TDestino& d, const TPrograma& programa) {
  for (const TRotulo* r : programa.ListaRotulos)
    if (r && TipoConhecido(r->Tipo)) d.Rotulo({r->PosX, r->PosY}, r->Tipo, CorNormal(r->Tipo), r->Texto);
}

void Fluxograma(TDestino& d, const TPrograma& programa) {
  // Labels come first because drawing one repaints its whole box, which would wipe out a line
  // already crossing it.
  Rotulos(d, programa);
  for (const TTransicao* t : programa.ListaTransicoes)
    if (t) Transicao(d, *t);
}

// A new kind of item needs a branch here, or it is passed over silently. The target must not be
// this same figure, since recording would grow Itens during the loop.
void TFigura::Reproduz(TDestino& d) const {
  for (const TItem& item : Itens) {
    if (const auto* r = std::get_if<TItemRotulo>(&item)) {
      d.Rotulo(r->Canto, r->Tipo, r->Cor, r->Texto);
    } else if (const auto* l = std::get_if<TItemLinha>(&item)) {
      d.Linha(l->Pontos.data(), l->N, l->Cor, l->Pontilhada);
    } else if (const auto* p = std::get_if<TItemPonta>(&item)) {
      d.Ponta(p->A, p->B, p->C);
    } else if (const auto* g = std::get_if<TItemLegenda>(&item)) {
      d.Legenda(g->Canto, g->Texto);
    } else if (const auto* m = std::get_if<TItemMarca>(&item)) {
      d.Marca(m->Canto);
    }
  }
}

void TFigura::Rotulo(TPonto canto, std::uint8_t tipo, TCor cor, const std::string& texto) {
  Itens.emplace_back(TItemRotulo{canto, tipo, cor, texto});
}

void TFigura::Linha(const TPonto* pontos, std::size_t n, TCor cor, bool pontilhada) {
  TItemLinha l;
  // Points past the fourth are dropped, as the item has room for four.
  l.N = static_cast<std::uint8_t>(std::min<std::size_t>(n, l.Pontos.size()));
  std::copy(pontos, pontos + l.N, l.Pontos.begin());
  l.Cor = cor;
  l.Pontilhada = pontilhada;
  Itens.emplace_back(l);
}

void TFigura::Ponta(TPonto a, TPonto b, TPonto c) { Itens.emplace_back(TItemPonta{a, b, c}); }

void TFigura::Legenda(TPonto canto, const std::string& texto) {
  Itens.emplace_back(TItemLegenda{canto, texto});
}

void TFigura::Marca(TPonto canto) { Itens.emplace_back(TItemMarca{canto}); }

TMarcaPonto MarcaPonto(TPonto canto) {
  TMarcaPonto m;
  m.CentroX = static_cast<double>(canto.x);
  m.CentroY = static_cast<double>(canto.y) + 6;
  for (std::size_t i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees gives the octagon flat top, bottom and sides. For canto (100, 50)
    // the centre is (100, 56) and the first corner about (106.0, 58.5).
    const double a = (22.5 + 45.0 * static_cast<double>(i)) * std::numbers::pi / 180.0;
    m.Octogono[i] = {m.CentroX + TMarcaPonto::Raio * std::cos(a),
                     m.CentroY + TMarcaPonto::Raio * std::sin(a)};
  }
  m.BarraEsquerda = m.CentroX - TMarcaPonto::LarguraBarra / 2;
  m.BarraTopo = m.CentroY - TMarcaPonto::AlturaBarra / 2;
  return m;
}

TFigura FiguraDoPrograma(const TPrograma& programa, int largura, int altura) {
  TFigura f(largura, altura);
  Fluxograma(f, programa);
  return f;
}

}  // namespace vren::figura
