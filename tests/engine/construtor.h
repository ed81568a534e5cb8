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
    p.ListaRotulos.push_back(r);
    p.RotuloPartida = r;
    return r;
  }
  TRotulo* Ler() { return Adiciona(p.CriaRotulo(trLer, 100, 200)); }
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
    p.ListaTransicoes.push_back(t);
    return t;
  }
  TTransicao* Le(TRotulo* o, const std::string& simbolo, TRotulo* d) {
    p.SimboloTransicao = simbolo;
    TTransicao* t = p.CriaTransicao(o, d, 1);
    p.ListaTransicoes.push_back(t);
    return t;
  }

 private:
  TRotulo* Adiciona(TRotulo* r) {
    p.ListaRotulos.push_back(r);
    return r;
  }
};

// start -> read; read copies each symbol of the alphabet to the end of X and
// reads again: X rotates forever.
inline void Rotacao(Construtor& c, const std::string& alfabeto) {
  TRotulo* s = c.Partida();
  TRotulo* l = c.Ler();
  c.Simples(s, l);
  for (char a : alfabeto) {
    TRotulo* at = c.Atribui(std::string(1, a));
    c.Le(l, std::string(1, a), at);
    c.Simples(at, l);
  }
}

}  // namespace vren::teste
