// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What vren-run's modes share about ending: the exit statuses (the README and
// the manual page list them), the usage error that says what is wrong and
// points at --help, and the names of the signals that stop a run.

#include <csignal>
#include <string>

namespace vren::cli {

constexpr int SaidaOk = 0;
// A word or a program did not agree, could not run, or the output could not
// be written.
constexpr int SaidaFalhou = 1;
// A program, exercise or other input file could not be read.
constexpr int SaidaArquivo = 2;
// The program did not pass the verification.
constexpr int SaidaVerificacao = 3;
// A result file (--output, --gradescope, --csv, --summary-svg) could not be
// written: not to be taken for a student who differs.
constexpr int SaidaGravacao = 4;
// A usage error: an unknown option, a bad value, a file missing, a bad
// grading file.
constexpr int SaidaUso = 64;

// The status of a run stopped by SIGINT or SIGTERM: 130 or 143.
constexpr int SaidaSinal(int sinal) { return 128 + sinal; }

// Writes "vren-run: MENSAGEM" and the pointer to --help on standard error;
// returns SaidaUso.
int Uso(const std::string& mensagem);

// The signal that asked the run to stop (SIGINT or SIGTERM), or 0; raised
// once InstalaSinais has been called.
extern volatile std::sig_atomic_t g_sinal;

// From here on SIGINT and SIGTERM only raise g_sinal, which the loops over
// words and the run's slices look at; the handler is reset at once, so a
// second signal acts as usual. Blocking reads are not restarted: a read of
// standard input waiting for the next word gives way to the signal.
void InstalaSinais();

// "SIGINT" or "SIGTERM", as the messages of an interrupted run name them.
const char* NomeSinal(int sinal);

}  // namespace vren::cli
