// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/texto_fig.h"

#include <cmath>
#include <cstdio>

namespace vren::figura {

std::string Numero(double valor) {
  const double arredondado = std::round(valor * 100.0) / 100.0;
  char buf[64];
  // A value such as -0.004 rounds to negative zero, which equals 0.0 and is replaced, so the
  // result is "0" and not "-0".
  std::snprintf(buf, sizeof buf, "%.2f", arredondado == 0.0 ? 0.0 : arredondado);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace vren::figura
