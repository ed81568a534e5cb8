// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's figure built from the program and the view state: the full
// redraw, the painted labels over it, the breakpoints' marks, the rubber band.

#include <gtest/gtest.h>

#include "exemplo.h"
#include "figure/vista.h"

using namespace vren;
using namespace vren::figura;

namespace {

struct TCaso {
  TPrograma p;
  TCaso() { teste::MontaExemplo(p); }
  TRotulo* R(std::size_t i) { return p.ListaRotulos[i]; }
  TFigura Monta(const TVista& v) {
    TFigura f(teste::LarguraExemplo, teste::AlturaExemplo);
    MontaFigura(f, p, v);
    return f;
  }
};

// The label items at a corner, as (index in the figure, colour).
std::vector<std::pair<std::size_t, TCor>> RotulosEm(const TFigura& f, const TRotulo* r) {
  std::vector<std::pair<std::size_t, TCor>> v;
  for (std::size_t i = 0; i < f.Itens.size(); ++i)
    if (const auto* it = std::get_if<TItemRotulo>(&f.Itens[i]); it && it->Canto == TPonto{r->PosX, r->PosY})
      v.emplace_back(i, it->Cor);
  return v;
}

}  // namespace

TEST(Vista, EmptyIsTheFullRedraw) {
  TCaso c;
  const TFigura f = c.Monta(TVista());
  EXPECT_EQ(f.Itens, FiguraDoPrograma(c.p, teste::LarguraExemplo, teste::AlturaExemplo).Itens);
}

// A painted label replaces its box and is drawn after every transition, so it
// covers what crosses its box; painted again it moves to the end; the lingering
// colours stay until the next full redraw.
TEST(Vista, PaintedLabelsOverTheTransitionsInPaintingOrder) {
  TCaso c;
  TVista v;
  v.Pinta(c.R(0), Amarelo);
  v.Pinta(c.R(1), Amarelo);
  v.Pinta(c.R(0), Aqua);  // the start label passed through, given its colour back
  const TFigura f = c.Monta(v);
  const auto partida = RotulosEm(f, c.R(0));
  const auto ler = RotulosEm(f, c.R(1));
  ASSERT_EQ(partida.size(), 1u);
  ASSERT_EQ(ler.size(), 1u);
  EXPECT_EQ(partida[0].second, Aqua);
  EXPECT_EQ(ler[0].second, Amarelo);
  EXPECT_EQ(partida[0].first, f.Itens.size() - 1);
  EXPECT_EQ(ler[0].first, f.Itens.size() - 2);
  EXPECT_EQ(f.Itens.size(), FiguraDoPrograma(c.p, 1, 1).Itens.size());  // as long as the flowchart
  ASSERT_TRUE(v.CorDe(c.R(1)));
  EXPECT_EQ(*v.CorDe(c.R(1)), Amarelo);
  v.Limpa();
  EXPECT_TRUE(v.Vazia());
  EXPECT_FALSE(v.CorDe(c.R(1)));
}

TEST(Vista, MarksAfterTheBoxesInListOrderAndKeptByAFullRedraw) {
  TCaso c;
  TVista v;
  v.DefinePontos({c.R(3), c.R(1)});
  v.Pinta(c.R(1), Amarelo);
  v.Limpa();
  v.Pinta(c.R(3), Amarelo);
  const TFigura f = c.Monta(v);
  ASSERT_GE(f.Itens.size(), 2u);
  const auto* m1 = std::get_if<TItemMarca>(&f.Itens[f.Itens.size() - 2]);
  const auto* m2 = std::get_if<TItemMarca>(&f.Itens.back());
  ASSERT_TRUE(m1 && m2);
  EXPECT_EQ(m1->Canto, (TPonto{c.R(1)->PosX, c.R(1)->PosY}));
  EXPECT_EQ(m2->Canto, (TPonto{c.R(3)->PosX, c.R(3)->PosY}));
  EXPECT_EQ(RotulosEm(f, c.R(3)).at(0).first, f.Itens.size() - 3);
}

TEST(Vista, LabelsOnlyAndTheRubberBandLast) {
  TCaso c;
  TVista v;
  v.SoRotulos();
  TFigura f = c.Monta(v);
  EXPECT_EQ(f.Itens.size(), c.p.ListaRotulos.size());
  for (const TItem& i : f.Itens) EXPECT_TRUE(std::holds_alternative<TItemRotulo>(i));

  v.Limpa();
  v.DefineElastico({{70, 50}, {100, 200}, {150, 250}});
  f = c.Monta(v);
  ASSERT_GT(f.Itens.size(), 2u);
  const auto* apaga = std::get_if<TItemLinha>(&f.Itens[f.Itens.size() - 2]);
  const auto* elastico = std::get_if<TItemLinha>(&f.Itens.back());
  ASSERT_TRUE(apaga && elastico);
  EXPECT_EQ(apaga->Cor, Branco);
  EXPECT_FALSE(apaga->Pontilhada);
  EXPECT_EQ(apaga->Pontos[1], (TPonto{100, 200}));
  EXPECT_EQ(elastico->Cor, Preto);
  EXPECT_TRUE(elastico->Pontilhada);
  EXPECT_EQ(elastico->Pontos[0], (TPonto{70, 50}));
  EXPECT_EQ(elastico->Pontos[1], (TPonto{150, 250}));
  EXPECT_FALSE(v.Vazia());
}
