// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vren-run's command line: every option of every mode, read into TOpcoes.
// The general options (--help, --version, --lang) are declared here; each
// mode declares its own (DeclaraOpcoesExecucao, DeclaraOpcoesComparacao,
// DeclaraOpcoesExercicio).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/comando.h"
#include "cli/comparacao.h"
#include "cli/exercicio_cli.h"

namespace vren::cli {

struct TOpcoes {
  bool Json = false;
  bool Traco = false;
  bool DetectaLaco = true;
  bool Macro = true;
  std::uint64_t MaxPassos = 10'000'000;
  bool PassosDados = false;
  std::uint64_t MaxMemoria = 0;  // bytes; 0: no bound
  bool MemoriaDada = false;
  std::optional<std::string> Expectativas;
  std::string Programa;
  bool TemPrograma = false;
  std::vector<std::string> Palavras;
  bool TemPalavras = false;
  TOpcoesComparacao Comparacao;
  TOpcoesExercicio Exercicio;
};

// Sets the language of the messages before anything is said: --lang's (its
// value is checked where the option is read), else the session's locale
// (Portuguese for pt*, no locale or C/POSIX; English otherwise).
void DefineIdiomaDasMensagens(int argc, char** argv);

// Reads the command line. Returns -1 when it is sound, else the exit status
// (--help and --version have then done their work, or a usage error is
// told). Without --max-memory, the bound is MemoriaPadrao's.
int LeOpcoes(int argc, char** argv, TOpcoes& o);

// Every option LeOpcoes knows, for the checks of --help and the manual page.
std::vector<TOpcaoDeclarada> ListaDeOpcoes();

}  // namespace vren::cli
