// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: writes the 30-label flowchart of trinta.h as a program file, to
// export and look at (grava_trinta FILE.vrn).
#include <cstdio>
#include <string>

#include "files/vrn.h"
#include "trinta.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE.vrn\n", argv[0]);
    return 2;
  }
  vren::TPrograma p;
  vren::teste::MontaTrinta(p);
  std::string erro;
  if (!vren::GravaArquivoFluxograma(argv[1], p, erro)) {
    std::fprintf(stderr, "%s\n", erro.c_str());
    return 1;
  }
  return 0;
}
