// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program that runs as long as one wants without ever repeating a state,
// for the run tests and benchmarks.

#include "tests/support/construtor.h"

namespace vren::teste {

// A binary counter in X (least significant bit first, then "#"): each pass
// over X adds one, so no state ever comes back. With `ate` the overflow of the
// counter's width ends at an "Aceita" label; without, the counter grows a bit
// and goes on for ever.
struct TContador {
  TRotulo* leCarrega;
  TRotulo* leSegue;
  TRotulo* aceita = nullptr;
};
inline TContador Contador(Construtor& c, bool ate) {
  TContador k;
  k.leCarrega = c.PartidaLer();
  k.leSegue = c.Ler();
  auto atribui = [&](const char* s, TRotulo* depois) {
    TRotulo* a = c.Atribui(s);
    c.Simples(a, depois);
    return a;
  };
  c.Le(k.leCarrega, "1", atribui("0", k.leCarrega));
  c.Le(k.leCarrega, "0", atribui("1", k.leSegue));
  if (ate) {
    k.aceita = c.Aceita();
    c.Le(k.leCarrega, "#", k.aceita);
  } else {
    TRotulo* marca = atribui("#", k.leCarrega);
    c.Le(k.leCarrega, "#", atribui("1", marca));
  }
  c.Le(k.leSegue, "0", atribui("0", k.leSegue));
  c.Le(k.leSegue, "1", atribui("1", k.leSegue));
  c.Le(k.leSegue, "#", atribui("#", k.leCarrega));
  return k;
}

}  // namespace vren::teste
