// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vren-run's exercise modes: --make-exercise (an exercise file from a model
// answer) and --grade (a class's programs against an exercise file, as TSV or
// JSON Lines, and optionally a Gradescope results.json and a CSV sheet).

#include <csignal>
#include <string>
#include <vector>

#include "cli/comparacao.h"
#include "engine/exercicio.h"

namespace vren::cli {

struct TOpcoesExercicio {
  enum class TModo { Nenhum, Cria, Corrige };
  TModo Modo = TModo::Nenhum;
  std::string Enunciado, Saida, Extras, Gradescope, Csv;
  TCriterio Criterio = TCriterio::Aceitacao;
  bool CriterioDado = false;
  // --max-steps was given (vren-run reads its value): the exercise keeps it.
  bool PassosDados = false;
};

extern const char* const AjudaExercicio;

// As LeOpcaoComparacao: 1 when argv[i] is one of these modes' options (i moved
// past its value), 0 when not, -1 when wrong with the reason in `erro`. It
// notes --max-steps and returns 0 for it, so that vren-run still reads it.
int LeOpcaoExercicio(int argc, char** argv, int& i, TOpcoesExercicio& o, std::string& erro);

// What the modes take from vren-run's other options.
struct TGeraisExercicio {
  TExecucaoCli Execucao;
  unsigned MaxComprimento = 10;
  bool ComprimentoDado = false;
  unsigned Threads = 0;
  bool Json = false;
};

// `arquivos`: the model (--make-exercise), or the exercise and the programs
// (--grade). Returns the exit status.
int ExecutaExercicio(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos,
                     const TGeraisExercicio& g, const TCarregaPrograma& carrega,
                     const volatile std::sig_atomic_t& sinal);

}  // namespace vren::cli
