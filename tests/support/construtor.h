// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small programs for the tests and benchmarks, built through the model's own
// constructors.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

// A random machine over {a, b, c}: read labels, each with a transition per
// symbol (some through an assignment that appends a symbol, so X can grow
// and runs can hit the step bound), and an empty-X exit to Aceita or Rejeita.
inline void Aleatorio(Construtor& c, std::uint32_t semente, int mutacao) {
  std::mt19937 g(semente);
  const int n = 2 + static_cast<int>(g() % 4);
  TRotulo* s = c.Partida();
  std::vector<TRotulo*> l;
  for (int i = 0; i < n; ++i) l.push_back(c.Ler());
  c.Simples(s, l[0]);
  TRotulo* aceita = c.Aceita();
  TRotulo* rejeita = c.Rejeita();
  int k = 0;
  for (int i = 0; i < n; ++i) {
    for (char sim : std::string("abc")) {
      int alvo = static_cast<int>(g() % static_cast<unsigned>(n));
      const bool atribui = g() % 6 == 0;
      if (k++ == mutacao) alvo = (alvo + 1) % n;
      if (atribui) {
        TRotulo* a = c.Atribui(std::string(1, "abc"[g() % 3]));
        c.Le(l[i], std::string(1, sim), a);
        c.Simples(a, l[static_cast<std::size_t>(alvo)]);
      } else {
        c.Le(l[i], std::string(1, sim), l[static_cast<std::size_t>(alvo)]);
      }
    }
    bool aceitaVazio = g() % 2 == 0;
    if (k++ == mutacao) aceitaVazio = !aceitaVazio;
    c.Le(l[i], "e", aceitaVazio ? aceita : rejeita);
  }
}

}  // namespace vren::teste
