// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small flowchart that uses every drawing: start, read, two assignments,
// accept and reject halts, straight and routed plain transitions, a read
// transition whose caption merges two symbols ("b,a"), a single read
// transition and a read loop.
//
//             [Partida]                      box at (40, 10)
//                 |
//           [X <--- ler(X)]  <- loop "a"     (120, 90)
//        b,a /          \ e
//   [X <--- Xa]        [Aceita]              (20, 190) / (220, 190)
//        |
//   [X <--- Xb]                              (20, 280)
//        routed up to the read label, and to [Rejeita] at (220, 320),
//        whose top is level with the bottom of [X <--- Xb]

#include <string>

#include "model/programa.h"

namespace vren::teste {

// Large enough to hold the whole example.
inline constexpr int LarguraExemplo = 320;
inline constexpr int AlturaExemplo = 380;

inline void MontaExemplo(TPrograma& p) {
  auto rotulo = [&](std::uint8_t tipo, int x, int y, const std::string& simbolo = {}, bool aceita = false) {
    TRotulo* r = p.CriaRotulo(tipo, x + 30, y + 20, simbolo, aceita);
    p.AdicionaRotulo(r);
    return r;
  };
  auto transicao = [&](TRotulo* o, TRotulo* d, const std::string& simbolo) {
    p.AdicionaTransicao(p.CriaTransicao(o, d, simbolo.empty() ? 0 : 1, simbolo));
  };
  TRotulo* partida = rotulo(trPartida, 40, 10);
  p.DefinePartida(partida);
  TRotulo* ler = rotulo(trLer, 120, 90);
  TRotulo* xa = rotulo(trAtribuicao, 20, 190, "a");
  TRotulo* aceita = rotulo(trParada, 220, 190, {}, true);
  TRotulo* xb = rotulo(trAtribuicao, 20, 280, "b");
  TRotulo* rejeita = rotulo(trParada, 220, 320, {}, false);
  transicao(partida, ler, {});  // straight, down to the right
  transicao(ler, xa, "a");      // straight read, down to the left
  transicao(ler, xa, "b");      // merged: "b,a"
  transicao(ler, aceita, "e");  // straight read, down to the right
  transicao(ler, ler, "a");     // loop
  transicao(xa, xb, {});        // straight, exactly below
  transicao(xb, ler, {});       // routed on the left: the target is above, to the right
  transicao(xb, rejeita, {});   // routed on the left: y2 = y1
}

}  // namespace vren::teste
