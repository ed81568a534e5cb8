// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flowchart of 30 labels on a 6 x 5 grid, as a class exercise might have:
// every kind, straight, routed and merged read transitions, read loops,
// assignments of several symbols, and one assignment whose caption is too
// long for its box.

#include <string>

#include "model/programa.h"

namespace vren::teste {

inline constexpr int LarguraTrinta = 720;
inline constexpr int AlturaTrinta = 480;

inline void MontaTrinta(TPrograma& p) {
  p.Nome = "trinta";
  p.Largura = LarguraTrinta;
  p.Altura = AlturaTrinta;
  const std::string simbolos[] = {"a", "b", "#", "c", "d"};
  TRotulo* r[30];
  for (int i = 0; i < 30; ++i) {
    const int coluna = i % 6, linha = i / 6;
    const int x = 50 + coluna * 112 + 30, y = 20 + linha * 92 + 20;
    std::uint8_t tipo = i == 0 ? trPartida : (i % 7 == 6) ? trParada : (i % 2) ? trLer : trAtribuicao;
    r[i] = p.CriaRotulo(tipo, x, y, i == 8 ? "abc" : simbolos[i % 5], i % 3 == 0);
    p.AdicionaRotulo(r[i]);
  }
  p.DefinePartida(r[0]);
  auto liga = [&](int o, int d, const std::string& simbolo) {
    p.AdicionaTransicao(p.CriaTransicao(r[o], r[d], r[o]->Tipo == trLer ? 1 : 0, simbolo));
  };
  for (int i = 0; i + 6 < 30; ++i)
    if (r[i]->Tipo != trParada) liga(i, i + 6, simbolos[i % 5]);  // straight down
  for (int i = 0; i < 30; i += 5)
    if (r[i]->Tipo == trLer) liga(i, i, "e");  // loops
  liga(1, 7, "a");                             // merged with the straight one: "b,a"
  liga(25, 2, {});                             // routed on the left, far up
  liga(29, 22, {});                            // routed on the right
  liga(13, 13, "a");                           // loop
  liga(15, 15, "_%&#{}$~^\\");                 // a loop whose symbol LaTeX must escape
  liga(27, 26, "c");                           // level, to the left
}

}  // namespace vren::teste
