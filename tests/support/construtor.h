// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small programs for the tests and benchmarks, built through the model's own
// constructors.

#include <string>

#include "model/programa.h"

namespace vren::teste {

struct Construtor {
  TPrograma p;

  TRotulo* Partida() {
    TRotulo* r = p.CriaRotulo(trPartida, 100, 100);
    p.AdicionaRotulo(r);
    p.DefinePartida(r);
    return r;
  }
  TRotulo* Ler() { return Adiciona(p.CriaRotulo(trLer, 100, 200)); }
  // A start label leading to a new read label; returns the read label.
  TRotulo* PartidaLer() {
    TRotulo* s = Partida();
    TRotulo* l = Ler();
    Simples(s, l);
    return l;
  }
  TRotulo* Atribui(const std::string& simbolo) {
    return Adiciona(p.CriaRotulo(trAtribuicao, 100, 300, simbolo));
  }
  TRotulo* Aceita() { return Adiciona(p.CriaRotulo(trParada, 100, 400, {}, true)); }
  TRotulo* Rejeita() { return Adiciona(p.CriaRotulo(trParada, 200, 400, {}, false)); }
  TRotulo* Parada(const std::string& texto) {
    TRotulo* r = Rejeita();
    r->Texto = texto;
    return r;
  }

  TTransicao* Simples(TRotulo* o, TRotulo* d) {
    TTransicao* t = p.CriaTransicao(o, d, 0);
    p.AdicionaTransicao(t);
    return t;
  }
  TTransicao* Le(TRotulo* o, const std::string& simbolo, TRotulo* d) {
    TTransicao* t = p.CriaTransicao(o, d, 1, simbolo);
    p.AdicionaTransicao(t);
    return t;
  }

 private:
  TRotulo* Adiciona(TRotulo* r) {
    p.AdicionaRotulo(r);
    return r;
  }
};

// start -> read; read a -> accept; read e -> reject.
inline void LeAceitaVazioRejeita(Construtor& c) {
  TRotulo* l = c.PartidaLer();
  c.Le(l, "a", c.Aceita());
  c.Le(l, "e", c.Rejeita());
}

// start -> read; read a -> append b -> read; read b -> accept; read e ->
// reject: every a becomes a b at the end, and the first b accepts.
inline void LeAnexa(Construtor& c) {
  TRotulo* l = c.PartidaLer();
  TRotulo* b = c.Atribui("b");
  c.Le(l, "a", b);
  c.Simples(b, l);
  c.Le(l, "b", c.Aceita());
  c.Le(l, "e", c.Rejeita());
}

// start -> read; read a -> append a -> append a -> read: X grows without end
// and no state ever comes back.
inline void Crescimento(Construtor& c) {
  TRotulo* l = c.PartidaLer();
  TRotulo* a1 = c.Atribui("a");
  TRotulo* a2 = c.Atribui("a");
  c.Le(l, "a", a1);
  c.Simples(a1, a2);
  c.Simples(a2, l);
}

// start -> read; read copies each symbol of the alphabet to the end of X and
// reads again: X rotates forever.
inline void Rotacao(Construtor& c, const std::string& alfabeto) {
  TRotulo* l = c.PartidaLer();
  for (char a : alfabeto) {
    TRotulo* at = c.Atribui(std::string(1, a));
    c.Le(l, std::string(1, a), at);
    c.Simples(at, l);
  }
}

// start -> read; accepts the words over {a, b, c} with an even number of a's,
// one read per symbol (n + 2 labels for n symbols). `errado`: after an odd
// number of a's a c counts as an a (the first word it gets wrong is "ac").
inline void ParidadeAbc(Construtor& c, bool errado = false) {
  TRotulo* par = c.PartidaLer();
  TRotulo* impar = c.Ler();
  c.Le(par, "a", impar);
  c.Le(par, "b", par);
  c.Le(par, "c", par);
  c.Le(par, "e", c.Aceita());
  c.Le(impar, "a", par);
  c.Le(impar, "b", impar);
  c.Le(impar, "c", errado ? par : impar);
  c.Le(impar, "e", c.Rejeita());
  c.p.Alfabeto = {"a", "b", "c"};
}

}  // namespace vren::teste
