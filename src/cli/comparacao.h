// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vren-run's modes over every word up to a length: --compare (two programs,
// the first word where they differ, or all of them) and --steps-by-length
// (executed labels per word length, as TSV).

#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/execucao.h"
#include "model/programa.h"

namespace vren::cli {

struct TOpcoesComparacao {
  enum class TModo { Nenhum, Compara, Passos };
  TModo Modo = TModo::Nenhum;
  unsigned MaxComprimento = 10;
  bool ComprimentoDado = false;
  bool Todas = false;
  unsigned Threads = 0;  // 0: one per core
};

// The help text of these options.
extern const char* const AjudaComparacao;

// Reads the option at argv[i] when it is one of these modes' (moving i past
// its value): 1 when taken, 0 when it is not one of them, -1 when it is wrong,
// with the reason in `erro`.
int LeOpcaoComparacao(int argc, char** argv, int& i, TOpcoesComparacao& o, std::string& erro);

// The execution options vren-run read, and whether a memory bound was given.
struct TExecucaoCli {
  TOpcoesExecucao Execucao;
  bool MemoriaDada = false;
};

// Reads and verifies a program file as vren-run does, telling what is wrong
// on standard error: -1 and the program, or the exit status.
using TCarregaPrograma = std::function<int(const std::string& caminho, std::optional<TPrograma>& programa)>;

// Runs the chosen mode over the program files (`arquivos`: the reference and
// the program for --compare, the program for --steps-by-length), writing to
// standard output; `sinal` is raised by SIGINT and SIGTERM. Returns the exit
// status.
int ExecutaComparacao(const TOpcoesComparacao& o, const std::vector<std::string>& arquivos,
                      const TExecucaoCli& e, const TCarregaPrograma& carrega,
                      const volatile std::sig_atomic_t& sinal);

}  // namespace vren::cli
