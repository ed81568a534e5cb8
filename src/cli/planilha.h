// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vren-run --grade --csv: the class as a sheet, one line per file, in the
// RFC 4180 form or Excel's.

#include <string>
#include <vector>

#include "cli/exercicio_cli.h"
#include "cli/exercicio_comum.h"

namespace vren::cli::exercicio {

// The sheet's bytes, in o.FormatoCsv.
std::string Planilha(const TOpcoesExercicio& o, const std::vector<TResultadoAluno>& resultados);

}  // namespace vren::cli::exercicio
