// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three exercise modes, which ExecutaExercicio picks from: each checks
// the files and options it was given, does its work and returns the exit
// status.

#include <csignal>
#include <string>
#include <vector>

#include "cli/exercicio_cli.h"

namespace vren::cli::exercicio {

// --make-exercise: `arquivos` is the model.
int Cria(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos, const TGeraisExercicio& g,
         const TCarregaPrograma& carrega, const volatile std::sig_atomic_t& sinal);

// --grade: `entrada` is the exercise (unless --model makes it) and the programs.
int Corrige(const TOpcoesExercicio& o, const std::vector<std::string>& entrada, const TGeraisExercicio& g,
            const TCarregaPrograma& carrega, const volatile std::sig_atomic_t& sinal);

// --gradescope-autograder: `arquivos` is the exercise.
int Autograder(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos, const TGeraisExercicio& g,
               const TCarregaPrograma& carrega);

}  // namespace vren::cli::exercicio
