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

class TComando;

// Declares these modes' options (--compare, --all, --max-length,
// --steps-by-length, --threads), which fill `o` as they are read.
void DeclaraOpcoesComparacao(TComando& comando, TOpcoesComparacao& o);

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
