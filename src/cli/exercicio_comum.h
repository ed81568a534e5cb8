// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the exercise modes share: reading a text file whole, writing a result
// file, the words of a message (an alphabet, a path, a number) and one
// student's outcome, which the lines, the sheet, the summary and the
// Gradescope results are written from.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/exercicio.h"
#include "model/programa.h"

namespace vren::cli::exercicio {

// The largest statement, list of words or file bundled in an autograder.
constexpr std::uint64_t MaxTexto = std::uint64_t{256} << 20;

std::string Utf8(std::string_view s);

// A path as a message shows it: never a raw byte that is not text.
std::string Mostra(const std::string& caminho);

// Reads a whole regular file of at most MaxTexto bytes; false with the reason.
bool LeTexto(const std::string& caminho, std::string& texto, std::string& erro);

// Whether the file begins as an exercise file does.
bool ArquivoPareceExercicio(const std::string& caminho);

// Writes a result file, making its folder first; false after saying why on
// standard error.
bool GravaResultado(const std::string& caminho, std::string_view bytes);

// "{a, b}".
std::string DescreveAlfabeto(const std::string& simbolos);

// The label a run ended on, as the canvas numbers it (from 0, in the file's
// order), or -1.
long IndiceRotulo(const TPrograma& p, const TRotulo* r);

// A number with at most two decimals, without trailing zeros.
std::string Numero(double v);

// One student's outcome

enum class TFalha { Nenhuma, Leitura, Verificacao, Rotulos };

struct TResultadoAluno {
  std::string Arquivo;
  TFalha Falha = TFalha::Nenhuma;
  std::string Erro;  // why it was not graded (UTF-8)
  TConferencia Conferencia;
  long Rotulo = -1;
  std::string TextoRotulo;  // UTF-8
  std::string Retorno;      // the feedback, complete
  std::uint64_t Rotulos = 0;
  bool Ok() const { return Falha == TFalha::Nenhuma; }
};

// The sample of longer words as a JSON object.
std::string JsonAmostra(const TAmostra& a);

// CORRETO, DIFERE or ERRO.
std::string Situacao(const TResultadoAluno& r);

// Why a file has no score (or a score of 0), as the student reads it.
std::string RetornoDeErro(const TResultadoAluno& r);

// The feedback in one line, for a spreadsheet's cell.
std::string UmaLinha(std::string s);

}  // namespace vren::cli::exercicio
