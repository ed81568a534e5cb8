// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vren-run --grade --summary and --summary-svg: the class at a glance (the
// scores' histogram, the most common first differing words, the files not
// checked), as text, as JSON and as an SVG picture.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cli/exercicio_comum.h"
#include "engine/exercicio.h"

namespace vren::cli::exercicio {

struct TResumo {
  std::uint64_t Entregas = 0, Conferidas = 0, Corretas = 0, NaoConferidas = 0, AcimaDosRotulos = 0;
  // Scores in bins of ten (0 to 9.9, ..., 90 to 99.9) and 100 apart.
  std::uint64_t Faixas[11] = {};
  // The first differing words, the most common first (ties in shortlex).
  std::vector<std::pair<std::string, std::uint64_t>> Palavras;
};

TResumo Resume(const TExercicio& ex, const std::vector<TResultadoAluno>& resultados);
std::string ResumoTexto(const TExercicio& ex, const TResumo& r, const TAmostra* amostra);
std::string ResumoJson(const TResumo& r, const TAmostra* amostra);
std::string ResumoSvg(const TExercicio& ex, const TResumo& r);

}  // namespace vren::cli::exercicio
