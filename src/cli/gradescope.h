// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results.json of Gradescope's autograder: a class's (the teacher's
// --grade --gradescope, one test per file) and one submission's (--submission,
// a score out of --points, one test per part of the check).

#include <string>
#include <vector>

#include "cli/exercicio_cli.h"
#include "cli/exercicio_comum.h"
#include "engine/exercicio.h"

namespace vren::cli::exercicio {

std::string GradescopeTurma(const TExercicio& ex, const std::vector<TResultadoAluno>& resultados,
                            const TAmostra* amostra);

// `r`: the submission's outcome, or null when its folder had no program
// (`semPrograma` says why); `segundos`: the time the check took.
std::string GradescopeEntrega(const TOpcoesExercicio& o, const TExercicio& ex, const TResultadoAluno* r,
                              const std::string& semPrograma, const TAmostra* amostra, double segundos);

}  // namespace vren::cli::exercicio
