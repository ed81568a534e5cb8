// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/programa.h"

namespace vren {
namespace {

// Checks how TPrograma builds, links, finds and drops labels and transitions. CriaRotulo and
// CriaTransicao hand back an object that is not yet in the program's lists; AdicionaRotulo and
// AdicionaTransicao put it there. Captions of parallel reads therefore depend on the order of
// these calls. Arrastar answers with an index into the label list, the same kind of index
// ExcluiRotulo takes. Objects stay readable through their pointers after they leave the lists.
struct CasoRotulo {
  std::uint8_t tipo;
  std::string simbolo;
  bool aceita;
  std::string texto;
};

TEST(CriaRotulo, CaptionByKindAndPlacementAroundThePoint) {
  const CasoRotulo casos[] = {
      {trPartida, "", false, "Partida"},       {trLer, "", false, "X <--- ler(X)"},
      {trAtribuicao, "a", false, "X <--- Xa"}, {trAtribuicao, "ab", false, "X <--- Xab"},
      {trAtribuicao, "", false, "X <--- X"},   {trParada, "", true, "Aceita"},
      {trParada, "", false, "Rejeita"},
  };
  for (const auto& c : casos) {
    TPrograma p;
    TRotulo* r = p.CriaRotulo(c.tipo, 100, 100, c.simbolo, c.aceita);
    EXPECT_EQ(r->Texto, c.texto);
    EXPECT_EQ(r->Tipo, c.tipo);
    // The box is 60 by 40 around the given point: 100 - 30 = 70 and 100 - 20 = 80. The exit point
    // is the middle of the bottom edge, at (100, 120).
    EXPECT_EQ(r->PosX, 70);
    EXPECT_EQ(r->PosY, 80);
    EXPECT_EQ(r->SaidaX(), 100);
    EXPECT_EQ(r->SaidaY(), 120);
    EXPECT_EQ(r->EntradaY(), 80);
    // The caller appends and chooses the start label.
    EXPECT_TRUE(p.ListaRotulos.empty());
    EXPECT_EQ(p.RotuloPartida, nullptr);
  }
}

TEST(CriaRotulo, StoredPositionComesBackOverTheWholeRange) {
  TPrograma p;
  // INT32_MAX - 29 is the smallest value whose + 30 passes INT32_MAX. The sums are unsigned, where
  // wrapping is defined, and CriaRotulo has to wrap back by the same 30 and 20 to return v.
  for (std::int32_t v : {0, -5, INT32_MIN, INT32_MAX, INT32_MAX - 29}) {
    TRotulo* r = p.CriaRotulo(trLer, static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 30u),
                              static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 20u));
    EXPECT_EQ(r->PosX, v);
    EXPECT_EQ(r->PosY, v);
  }
}

class CriaTransicaoTest : public ::testing::Test {
 protected:
  // Appends at once, so that the next call finds this transition among the siblings.
  TTransicao* Le(TRotulo* o, TRotulo* d, const std::string& s) {
    TTransicao* t = p.CriaTransicao(o, d, 1, s);
    p.AdicionaTransicao(t);
    return t;
  }
  // Declared before the labels, because members are initialised in this order and p creates all
  // three.
  TPrograma p;
  TRotulo* ler = p.CriaRotulo(trLer, 100, 100);
  TRotulo* alvo = p.CriaRotulo(trParada, 100, 200);
  TRotulo* outro = p.CriaRotulo(trParada, 300, 200);
};

TEST_F(CriaTransicaoTest, ThreeParallelReadsMergeAsTheFirstSiblingDictates) {
  TTransicao* a = Le(ler, alvo, "a");
  TTransicao* b = Le(ler, alvo, "b");
  TTransicao* c = Le(ler, alvo, "c");
  // The newcomer joins its symbol to the first sibling's caption and the result goes to those two.
  // b makes a and b "b,a"; c then makes a and c "c,b,a", while b, the second sibling, keeps "b,a".
  EXPECT_EQ(a->Legenda, "c,b,a");
  EXPECT_EQ(b->Legenda, "b,a");
  EXPECT_EQ(c->Legenda, "c,b,a");
  EXPECT_EQ(a->Simbolo, "a");
  EXPECT_EQ(b->Simbolo, "b");
  EXPECT_EQ(c->Simbolo, "c");
  for (auto* t : {a, b, c}) EXPECT_EQ(t->Tipo, ttLer);
}

TEST_F(CriaTransicaoTest, OtherTargetOrSourceLeavesCaptionsAlone) {
  TTransicao* a = Le(ler, alvo, "a");
  TTransicao* b = Le(ler, outro, "b");
  TRotulo* ler2 = p.CriaRotulo(trLer, 400, 100);
  TTransicao* c = Le(ler2, alvo, "c");
  TTransicao* d = Le(alvo, ler, "d");  // reverse direction is another pair
  EXPECT_EQ(a->Legenda, "a");
  EXPECT_EQ(b->Legenda, "b");
  EXPECT_EQ(c->Legenda, "c");
  EXPECT_EQ(d->Legenda, "d");
}

TEST_F(CriaTransicaoTest, SiblingOfAnyKindTakesPartInTheMerge) {
  TTransicao* simples = p.CriaTransicao(ler, alvo, 0);
  p.AdicionaTransicao(simples);
  simples->Legenda = "x";  // as a file may hold it
  TTransicao* a = Le(ler, alvo, "a");
  // The merge takes the sibling's caption, not its symbol, which a plain transition lacks: "a"
  // before "x" gives "a,x" on both.
  EXPECT_EQ(a->Legenda, "a,x");
  EXPECT_EQ(simples->Legenda, "a,x");
  EXPECT_EQ(simples->Tipo, ttSimples);
}

// A read from a label to itself becomes ttLaco: it keeps its symbol but gets no caption, even when
// a second loop follows on the same label.
TEST_F(CriaTransicaoTest, SelfLoopsNeverMerge) {
  TTransicao* a = Le(ler, ler, "a");
  TTransicao* b = Le(ler, ler, "b");
  EXPECT_EQ(a->Tipo, ttLaco);
  EXPECT_EQ(b->Tipo, ttLaco);
  EXPECT_EQ(a->Simbolo, "a");
  EXPECT_EQ(b->Simbolo, "b");
  EXPECT_EQ(a->Legenda, "");
  EXPECT_EQ(b->Legenda, "");
}

TEST_F(CriaTransicaoTest, PlainTransitionsCarryNoSymbol) {
  // With the third argument 0 the symbol "z" is dropped, and even a transition to its own label
  // stays ttSimples; ttLaco needs a read.
  TTransicao* t = p.CriaTransicao(alvo, outro, 0, "z");
  TTransicao* self = p.CriaTransicao(alvo, alvo, 0, "z");
  for (auto* x : {t, self}) {
    EXPECT_EQ(x->Tipo, ttSimples);
    EXPECT_EQ(x->Simbolo, "");
    EXPECT_EQ(x->Legenda, "");
  }
  EXPECT_EQ(self->Origem, alvo);
  EXPECT_EQ(self->Destino, alvo);
  EXPECT_TRUE(p.ListaTransicoes.empty());  // the caller appends
}

TEST(Arrastar, StrictBoxTestAndTheLastLabelWins) {
  TPrograma p;
  // With no labels the answer is -1, the same as for a miss.
  EXPECT_EQ(p.Arrastar(100, 100), -1);
  p.AdicionaRotulo(p.CriaRotulo(trLer, 100, 100));  // box 70..130 x 80..120
  struct {
    int x, y, esperado;
  } casos[] = {
      {71, 81, 0},   {129, 119, 0},  {100, 100, 0},  //
      {70, 100, -1}, {130, 100, -1}, {100, 80, -1}, {100, 120, -1}, {0, 0, -1},
  };
  // A point on an edge misses: x = 71 is inside, x = 70 is not.
  for (const auto& c : casos) EXPECT_EQ(p.Arrastar(c.x, c.y), c.esperado) << c.x << "," << c.y;

  p.AdicionaRotulo(p.CriaRotulo(trParada, 120, 110));  // box 90..150 x 90..130
  EXPECT_EQ(p.Arrastar(100, 100), 1);                  // overlap: the later one
  EXPECT_EQ(p.Arrastar(75, 85), 0);
  EXPECT_EQ(p.Arrastar(100, 120), 1);  // border of the first, inside the second
  EXPECT_EQ(p.Arrastar(140, 125), 1);
}

TEST(ExcluiRotulo, RemovesEveryTransitionThatTouchesItAndNothingElse) {
  TPrograma p;
  TRotulo* a = p.CriaRotulo(trLer, 0, 0);
  TRotulo* b = p.CriaRotulo(trLer, 100, 0);
  TRotulo* c = p.CriaRotulo(trParada, 200, 0);
  for (TRotulo* r : {a, b, c}) p.AdicionaRotulo(r);
  auto t = [&](TRotulo* o, TRotulo* d, std::uint8_t ler) {
    TTransicao* x = p.CriaTransicao(o, d, ler, "s");
    p.AdicionaTransicao(x);
    return x;
  };
  TTransicao* ab = t(a, b, 0);
  TTransicao* ba = t(b, a, 1);
  TTransicao* bb = t(b, b, 1);
  TTransicao* ac = t(a, c, 0);
  TTransicao* bc = t(b, c, 1);
  TTransicao* bc2 = t(b, c, 1);
  // Index 1 is b. Five of the six transitions have b at one end or both, bb included; ac alone
  // remains.
  p.ExcluiRotulo(1);
  EXPECT_EQ(p.ListaRotulos, (TListaRotulos{a, c}));
  EXPECT_EQ(p.ListaTransicoes, (TListaTransicoes{ac}));
  // Removed objects stay readable through any reference that names them.
  EXPECT_EQ(b->Texto, "X <--- ler(X)");
  EXPECT_EQ(bb->Origem, b);
  EXPECT_EQ(ab->Destino, b);
  EXPECT_EQ(ba->Tipo, ttLer);
  // The two parallel reads merged before the removal: the first held "s", so both hold "s,s".
  EXPECT_EQ(bc->Legenda, bc2->Legenda);
  p.ExcluiRotulo(7);  // out of range: nothing
  EXPECT_EQ(p.ListaRotulos.size(), 2u);
}

TEST(Assume, TakesTheNewProgramAndKeepsOldObjectsAlive) {
  TPrograma p;
  TRotulo* velho = p.CriaRotulo(trPartida, 10, 10);
  p.AdicionaRotulo(velho);
  p.DefinePartida(velho);

  TPrograma novo;
  novo.Nome = "par";
  novo.Alfabeto = {"a", "b"};
  TRotulo* r = novo.CriaRotulo(trParada, 50, 50, {}, true);
  novo.AdicionaRotulo(r);
  p.Assume(std::move(novo));

  EXPECT_EQ(p.Nome, "par");
  EXPECT_EQ(p.NumSimbolos(), 2);
  // The label keeps its address through the move, so r still names the one now listed in p.
  EXPECT_EQ(p.ListaRotulos, (TListaRotulos{r}));
  // novo was given no start label, and the old one must not linger.
  EXPECT_EQ(p.RotuloPartida, nullptr);
  EXPECT_EQ(velho->Texto, "Partida");
  EXPECT_EQ(r->Texto, "Aceita");
  EXPECT_TRUE(p.ContemRotulo(r));
  EXPECT_FALSE(p.ContemRotulo(velho));
}

}  // namespace
}  // namespace vren
