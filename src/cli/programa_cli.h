// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program file read and verified as every mode of vren-run needs it.

#include <optional>
#include <string>

#include "model/programa.h"

namespace vren::cli {

// Reads and verifies a program file, saying on standard error what is wrong
// (an exercise given for a program is told as such; a label without a
// transition is described as the application highlights it): -1 when
// `programa` holds it, otherwise the exit status.
int CarregaPrograma(const std::string& caminho, std::optional<TPrograma>& programa);

}  // namespace vren::cli
