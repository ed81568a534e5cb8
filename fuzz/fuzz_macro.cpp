// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for macro steps: the bytes describe a small flowchart, a
// word and a step bound, and running it with macro steps must end exactly as
// single steps and the plain interpreter do.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/propriedades_macro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  if (tamanho > 512) return 0;  // the description uses far fewer bytes
  const std::string falha =
      vren::propriedades::VerificaMacro(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
  if (!falha.empty()) {
    std::fprintf(stderr, "fuzz_macro: %s\n", falha.c_str());
    std::abort();
  }
  return 0;
}
