// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the program file reader: no input may crash it, and
// whatever it reads must write and read back to the same program and bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/propriedades_vrn.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string falha =
      vren::propriedades::Verifica(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
  if (!falha.empty()) {
    std::fprintf(stderr, "fuzz_vrn: %s\n", falha.c_str());
    std::abort();
  }
  return 0;
}
