// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program that only tabulates an exercise: a tree of read labels over
// every word up to a length and over the exercise's longer words, each
// word's empty-X exit to the answer a predicate gives it. It is right on
// every word of the exercise and knows nothing past them (another longer word
// ends undefined: rejected).

#include <functional>
#include <string>
#include <vector>

#include "model/programa.h"
#include "tests/support/construtor.h"

namespace vren::teste {

inline void Tabela(Construtor& c, const std::string& alfabeto, unsigned comprimento,
                   const std::function<bool(const std::string&)>& aceita,
                   const std::vector<std::string>& extras = {}) {
  for (char s : alfabeto) c.p.Alfabeto.push_back(std::string(1, s));
  c.p.Nome = "tabela";
  TRotulo* sim = c.Aceita();
  TRotulo* nao = c.Rejeita();
  std::function<TRotulo*(const std::string&)> no = [&](const std::string& w) {
    TRotulo* l = c.Ler();
    c.Le(l, "e", aceita(w) ? sim : nao);
    for (char s : alfabeto) {
      const std::string v = w + s;
      bool segue = v.size() <= comprimento;
      for (const std::string& x : extras) segue = segue || x.starts_with(v);
      if (segue) c.Le(l, std::string(1, s), no(v));
    }
    return l;
  };
  c.Simples(c.Partida(), no(""));
}

inline bool Palindromo(const std::string& w) { return std::string(w.rbegin(), w.rend()) == w; }

}  // namespace vren::teste
