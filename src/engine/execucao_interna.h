// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the interpreter's files share besides a label's effect: the rolling
// hash of X that loop detection filters with, and the run's bounds and
// record of the trace's last lines. Only the interpreter's own files include
// this.
//
// The hash: the symbol at absolute queue position p (counted from X as it was
// when the run started, removals included) weighs BaseHash^p, so that
//   hash = sum over the symbols s of X of (s + 1) * BaseHash^p(s)  (mod 2^64)
// with potInicio = BaseHash^p(head) and potFim = BaseHash^p(just past the
// tail). Removing the head subtracts (s + 1) * potInicio and multiplies
// potInicio by BaseHash; appending adds (s + 1) * potFim and multiplies
// potFim. Two states with the same label and length have the same X only if
// hash1 * potInicio2 == hash2 * potInicio1 (BaseHash is odd, so invertible):
// that comparison only filters, the saved copy of X decides.

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/efeito_rotulo.h"
#include "engine/traco.h"

namespace vren::interno {

constexpr std::uint64_t BaseHash = 0x9E3779B97F4A7C15ull;  // odd, so invertible mod 2^64
// Beyond this, macro steps leave X to single steps (its counts stay far from overflow).
constexpr std::uint64_t MaiorX = std::uint64_t{1} << 62;
// The trace's last lines during a run: one entry per executed label, 0 (X
// unchanged), OpInseriu | byte (appended) or OpRetirou | byte (removed), in a
// ring of TamanhoRegistro entries.
constexpr std::size_t TamanhoRegistro = std::bit_ceil(TTraco::MaxLinhasFim);
constexpr std::uint16_t OpInseriu = 0x100;
constexpr std::uint16_t OpRetirou = 0x200;

// 1 + q + ... + q^(n-1) and q^n, modulo 2^64, in O(log n).
struct TSomaPotencia {
  std::uint64_t soma = 0, potencia = 1;
};

inline TSomaPotencia Geometrica(std::uint64_t q, std::uint64_t n) {
  TSomaPotencia r;  // over the bits of n read so far, from the top
  for (int bit = static_cast<int>(std::bit_width(n)) - 1; bit >= 0; --bit) {
    r.soma *= 1 + r.potencia;  // len -> 2 len
    r.potencia *= r.potencia;
    if ((n >> bit) & 1) {  // len -> len + 1
      r.soma = 1 + q * r.soma;
      r.potencia *= q;
    }
  }
  return r;
}

// The same for q = BaseHash, from the sums over 2^i terms: one step per bit set.
struct TTabelaBase {
  TSomaPotencia bits[64];
  constexpr TTabelaBase() {
    TSomaPotencia r{1, BaseHash};
    for (auto& b : bits) {
      b = r;
      r = {r.soma * (1 + r.potencia), r.potencia * r.potencia};
    }
  }
};
inline constexpr TTabelaBase TabelaBase{};

inline TSomaPotencia GeometricaBase(std::uint64_t n) {
  TSomaPotencia r;
  for (; n != 0; n &= n - 1) {
    const TSomaPotencia& b = TabelaBase.bits[std::countr_zero(n)];
    r.soma += r.potencia * b.soma;
    r.potencia *= b.potencia;
  }
  return r;
}

}  // namespace vren::interno
