// SPDX-License-Identifier: GPL-3.0-or-later
// The usage error, the signals that stop a run and their names, for every
// mode of vren-run.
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

volatile std::sig_atomic_t g_sinal = 0;

namespace {

extern "C" void AoSinal(int sinal) { g_sinal = sinal; }

}  // namespace

// SA_RESETHAND: a second signal acts as usual. No SA_RESTART: a blocking
// read gives way to the signal.
void InstalaSinais() {
  struct sigaction acao {};
  acao.sa_handler = AoSinal;
  sigemptyset(&acao.sa_mask);
  acao.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &acao, nullptr);
  sigaction(SIGTERM, &acao, nullptr);
}

const char* NomeSinal(int sinal) { return sinal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace vren::cli
