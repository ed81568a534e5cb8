// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vren-run's exercise modes: --make-exercise (an exercise file from a model
// answer), --grade (a class's programs against an exercise file and/or the
// model with a sample of longer words, as TSV or JSON Lines, and optionally a
// Gradescope results.json, a CSV sheet and a summary of the class; or, with
// --submission, one Gradescope submission) and --gradescope-autograder (the
// zip Gradescope takes to grade each submission).

#include <csignal>
#include <string>
#include <vector>

#include "cli/comparacao.h"
#include "engine/exercicio.h"

namespace vren::cli {

struct TOpcoesExercicio {
  enum class TModo { Nenhum, Cria, Corrige, Autograder };
  TModo Modo = TModo::Nenhum;
  std::string Enunciado, Saida, Extras, Gradescope, Csv;
  TCriterio Criterio = TCriterio::Aceitacao;
  bool CriterioDado = false;
  // --max-steps was given (vren-run reads its value): the exercise keeps it.
  bool PassosDados = false;
  // The model and its sample of longer words.
  std::string Modelo;
  std::uint64_t Amostra = 1000;
  bool AmostraDada = false;
  unsigned MaxComprimentoAmostra = 0;  // 0: twice the exercise's length
  std::uint64_t Semente = 1;
  bool SementeDada = false;
  std::uint64_t MaxRotulos = 0;
  bool MaxRotulosDado = false;
  TNivelRetorno Retorno = TNivelRetorno::Completo;
  bool RetornoDado = false;
  enum class TFormatoCsv { Rfc4180, Excel };
  TFormatoCsv FormatoCsv = TFormatoCsv::Rfc4180;
  bool FormatoCsvDado = false;
  bool Resumo = false;
  std::string ResumoSvg;
  // Gradescope: points, the tests' visibility, one submission's folder, the
  // files bundled in the autograder.
  double Pontos = 100;
  bool PontosDados = false;
  std::string Visibilidade = "visible";
  bool VisibilidadeDada = false;
  std::string Entrega;
  std::vector<std::string> Inclui;
};

extern const char* const AjudaExercicio;

// Declares these modes' options (--make-exercise, --grade,
// --gradescope-autograder and theirs), which fill `o` as they are read.
// --max-steps is the run's: vren-run tells `o` whether it was given.
void DeclaraOpcoesExercicio(TComando& comando, TOpcoesExercicio& o);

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
