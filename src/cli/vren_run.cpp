// SPDX-License-Identifier: GPL-3.0-or-later
// vren-run: runs a program file over many words without a display, for
// grading and for scripts.
//
// Nothing computed is lost: each word's line is written out as soon as the
// word ends, SIGINT and SIGTERM stop the work between two lines (exit status
// 130 and 143), a word whose X outgrows the memory bound ends with its own
// result, and memory that runs out is reported, never an abort.

#include <csignal>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/comparacao.h"
#include "cli/execucao_cli.h"
#include "cli/exercicio_cli.h"
#include "cli/opcoes.h"
#include "cli/programa_cli.h"
#include "cli/saida.h"
#include "engine/execucao.h"
#include "model/idioma.h"

namespace {

using namespace vren;
using namespace vren::cli;

// --compare and --steps-by-length.
int ExecutaModoComparacao(const TOpcoes& o) {
  if (o.Json || o.Traco || o.Expectativas)
    return Uso(
        VREN_TR("vren_run", "--compare e --steps-by-length não se usam com --json, --trace nem --expect"));
  // The program argument and the "words" are all files in this mode, kept in command-line order.
  std::vector<std::string> arquivos{o.Programa};
  arquivos.insert(arquivos.end(), o.Palavras.begin(), o.Palavras.end());
  InstalaSinais();
  // The values go in by position: steps, loop detection, memory. A change in the order of
  // TOpcoesExecucao's fields has to be followed here and in ExecutaModoExercicio.
  TOpcoesExecucao execucao{o.MaxPassos, o.DetectaLaco, o.MaxMemoria};
  execucao.Macro = o.Macro;
  return cli::ExecutaComparacao(o.Comparacao, arquivos, {execucao, o.MemoriaDada}, CarregaPrograma, g_sinal);
}

// --make-exercise and --grade.
int ExecutaModoExercicio(const TOpcoes& o) {
  if (o.Comparacao.Modo != cli::TOpcoesComparacao::TModo::Nenhum || o.Comparacao.Todas || o.Traco ||
      o.Expectativas)
    return Uso(
        VREN_TR("vren_run",
                "--make-exercise e --grade não se usam com --compare, --steps-by-length, --all, --trace nem "
                "--expect"));
  std::vector<std::string> arquivos;
  if (o.TemPrograma) arquivos.push_back(o.Programa);
  arquivos.insert(arquivos.end(), o.Palavras.begin(), o.Palavras.end());
  InstalaSinais();
  cli::TGeraisExercicio g;
  g.Execucao.Execucao = TOpcoesExecucao{o.MaxPassos, o.DetectaLaco, o.MaxMemoria};
  g.Execucao.Execucao.Macro = o.Macro;
  g.Execucao.MemoriaDada = o.MemoriaDada;
  g.MaxComprimento = o.Comparacao.MaxComprimento;
  g.ComprimentoDado = o.Comparacao.ComprimentoDado;
  g.Threads = o.Comparacao.Threads;
  g.Json = o.Json;
  return cli::ExecutaExercicio(o.Exercicio, arquivos, g, CarregaPrograma, g_sinal);
}

int Principal(int argc, char** argv) {
  DefineIdiomaDasMensagens(argc, argv);
  TOpcoes o;
  if (const int r = LeOpcoes(argc, argv, o); r >= 0) return r;
  if (o.Exercicio.Modo != cli::TOpcoesExercicio::TModo::Nenhum) return ExecutaModoExercicio(o);
  if (o.Comparacao.Modo != cli::TOpcoesComparacao::TModo::Nenhum) return ExecutaModoComparacao(o);

  return ExecutaPalavras(o);
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that closes the output ends vren-run quietly, as it ends any
  // filter, also when the parent process ignored SIGPIPE.
  std::signal(SIGPIPE, SIG_DFL);
  try {
    // Memory that runs out inside a word's run is already turned into a MEMORIA result by Roda;
    // the handler below is for the rest, such as reading the files or building the lists.
    return Principal(argc, argv);
  } catch (const std::bad_alloc&) {
    // Every finished word is already written out.
    std::fputs(VREN_TR("vren_run", "vren-run: memória insuficiente\n"), stderr);
    return SaidaFalhou;
  }
}
