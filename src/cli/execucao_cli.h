// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vren-run's own mode: a program run over words (the command line's, or
// standard input's, one a line), each word's line written as soon as it
// ends; and, with --expect, the words of a grading file checked against the
// results it expects.

#include "cli/comando.h"
#include "cli/opcoes.h"

namespace vren::cli {

// Declares this mode's options (--json, --trace, --max-steps, --max-memory,
// --no-loop-detection, --no-macro, --expect), which fill `o` as they are
// read. --max-steps and --max-memory also bound the other modes' runs.
void DeclaraOpcoesExecucao(TComando& comando, TOpcoes& o);

// Runs o.Programa over the words, or checks it against o.Expectativas.
// Returns the exit status.
int ExecutaPalavras(const TOpcoes& o);

}  // namespace vren::cli
