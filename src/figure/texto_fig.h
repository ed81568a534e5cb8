// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text helpers the figure writers share.

#include <string>
#include <string_view>

namespace vren::figura {

// A number of pixels as a writer puts it: at most two decimals, no trailing
// zeros ("12", "12.5", "-3.25").
std::string Numero(double valor);

// Appends every piece to `s`, in order.
template <typename... T>
void Anexa(std::string& s, const T&... partes) {
  (s.append(std::string_view(partes)), ...);
}

}  // namespace vren::figura
