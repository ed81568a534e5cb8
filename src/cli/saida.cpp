// SPDX-License-Identifier: GPL-3.0-or-later
// The usage error and the signal names every mode of vren-run writes.
#include "cli/saida.h"

#include <csignal>
#include <cstdio>

#include "model/idioma.h"

namespace vren::cli {

int Uso(const std::string& mensagem) {
  std::fprintf(stderr, VREN_TR("vren_run", "vren-run: %s\nUse 'vren-run --help' para ver as opções.\n"),
               mensagem.c_str());
  return SaidaUso;
}

const char* NomeSinal(int sinal) { return sinal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace vren::cli
