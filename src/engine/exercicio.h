// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercises: the expected result of every word over an alphabet up to a
// length, made from a model answer and kept in a compact file (.vrnx) that
// does not hold the model's flowchart; and the check of a program against
// one: the shortest word where it differs, the label where its run of that
// word ended, and a score per length.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/execucao.h"
#include "engine/lote.h"
#include "model/programa.h"

namespace vren {

// What "agrees" means, the teacher's choice.
enum class TCriterio : std::uint8_t {
  Aceitacao = 0,  // the run halts, and accepts exactly when the model's accepts
  Resultado = 1,  // the same ending (the codes of Codigo())
  XFinal = 2,     // the same ending and the same final X
};

// "aceitacao", "resultado", "x-final"; and back (nullopt for anything else).
std::string_view NomeCriterio(TCriterio c);
std::optional<TCriterio> CriterioDoNome(std::string_view nome);

// The expected ending of a word as the file stores it: 0 for a word left out
// (the model gave no answer on it), else 1 + the index of its code in
// CodigosResultado.
using TEsperado = std::uint8_t;
inline constexpr TEsperado EsperadoFora = 0;
TEsperado EsperadoDe(TResultado r);
// The code of an expected ending ("ACEITA", ...); empty for EsperadoFora.
std::string_view CodigoEsperado(TEsperado e);

// A word outside the enumeration (longer than its length) with its expected
// ending.
struct TPalavraExtra {
  std::string Palavra;  // Windows-1252
  TEsperado Esperado = EsperadoFora;
  std::string X;  // the model's final X, with XFinal
};

struct TExercicio {
  std::string Enunciado;  // UTF-8
  std::string Alfabeto;   // the symbols of the words, in order (Windows-1252)
  unsigned Comprimento = 0;
  std::uint64_t LimitePassos = 0;
  TCriterio Criterio = TCriterio::Aceitacao;
  // One entry per word of TEnumeracao(Alfabeto, Comprimento), in shortlex
  // order.
  std::vector<TEsperado> Esperados;
  // With XFinal: the model's final X of each word (empty for words left out).
  std::vector<std::string> XEsperados;
  // Sorted in shortlex order (over the alphabet's order), none of them of
  // Comprimento symbols or fewer.
  std::vector<TPalavraExtra> Extras;

  // The first line of the statement, without blanks around it.
  std::string Titulo() const;
  // Words checked: those not left out.
  std::uint64_t Palavras() const;
  std::uint64_t Fora() const;
};

// ---------------------------------------------------------------------------
// The file

// The bytes of the file for the exercise.
std::string GravaExercicio(const TExercicio& e);

// Reading a file: the exercise, or the reason it is refused and where (a byte
// offset of the file, or of the compressed content).
struct TLeituraExercicio {
  std::optional<TExercicio> Exercicio;
  std::string Erro;  // Portuguese, UTF-8
  bool Ok() const { return Exercicio.has_value(); }
};
TLeituraExercicio LeExercicio(std::string_view bytes);
// Reads the named file (a regular file of at most 256 MiB).
TLeituraExercicio LeArquivoExercicio(const std::string& caminho);
// Writes the file atomically; false with the reason in `erro`.
bool GravaArquivoExercicio(const std::string& caminho, const TExercicio& e, std::string& erro);

// ---------------------------------------------------------------------------
// Making an exercise from a model answer

struct TOpcoesCriacao {
  unsigned Comprimento = 8;
  TCriterio Criterio = TCriterio::Aceitacao;
  // The model's runs; their step limit is the exercise's when LimiteDado.
  TOpcoesExecucao Execucao{10'000'000, true, 0};
  bool LimiteDado = false;
  unsigned Threads = 0;
  std::function<bool()> Parar;
};

// The most words an exercise holds.
inline constexpr std::uint64_t MaxPalavrasExercicio = std::uint64_t{1} << 25;

struct TCriacao {
  std::optional<TExercicio> Exercicio;
  std::string Erro;
  // Words left out because the model did not halt on them: the step limit,
  // a proven endless loop, the memory bound.
  std::uint64_t ForaLimite = 0, ForaLaco = 0, ForaMemoria = 0;
  // Extra words dropped: already among the words up to the length.
  std::uint64_t ExtrasRepetidas = 0;
  std::uint64_t MaisPassos = 0;  // the most labels the model executed on a word
  bool Interrompida = false;
};

// Runs the model over every word up to the length and over `extras`
// (Windows-1252 words over the alphabet). Without LimiteDado the exercise's
// step limit is max(10000, 20 × the model's most steps on a word), so that
// a slower correct answer still halts within it.
TCriacao CriaExercicio(const TPrograma& modelo, std::string enunciado, const std::vector<std::string>& extras,
                       const TOpcoesCriacao& opcoes);

// ---------------------------------------------------------------------------
// Checking a program

// One run of a word: its ending, the labels executed, the final X (its
// length, and at most `maxX` of its first symbols) and the label where the
// run ended or was stopped.
struct TExecucaoPalavra {
  TResultado Resultado = TResultado::Continua;
  std::uint64_t Passos = 0;
  std::uint64_t TamanhoX = 0;
  std::string X;
  const TRotulo* RotuloFinal = nullptr;
  bool Interrompida = false;
};
TExecucaoPalavra ExecutaPalavra(const TProgramaCompilado& programa, std::string_view palavra,
                                const TOpcoesExecucao& opcoes, const std::function<bool()>& parar = {},
                                std::size_t maxX = SIZE_MAX);
// The symbols of the final X a report shows.
inline constexpr std::size_t MaxXMostrado = 4096;

// Whether a run agrees with the expected ending (and X) under the criterion.
// `xObtido` holds the first symbols of the final X, `tamanhoX` its length.
bool Concorda(TCriterio criterio, TEsperado esperado, std::string_view xEsperado, TResultado obtido,
              std::string_view xObtido, std::uint64_t tamanhoX);

struct TNotaComprimento {
  unsigned Comprimento = 0;
  std::uint64_t Palavras = 0;  // checked (not left out)
  std::uint64_t Concordam = 0;
  double Parte() const { return Palavras == 0 ? 1.0 : double(Concordam) / double(Palavras); }
};

struct TPrimeiraDiferenca {
  std::uint64_t Indice = 0;  // among all words: the enumeration's, then the extras
  std::string Palavra;       // Windows-1252
  TEsperado Esperado = EsperadoFora;
  std::string XEsperado;
  TExecucaoPalavra Obtido;
};

struct TConferencia {
  std::uint64_t Palavras = 0;  // words checked
  std::uint64_t Concordam = 0;
  // One row per length that has a word, in increasing length (the extras'
  // lengths too).
  std::vector<TNotaComprimento> PorComprimento;
  std::optional<TPrimeiraDiferenca> Primeira;
  bool Interrompida = false;
  // The mean over the lengths of the share of words that agree, 0 to 100.
  double Nota() const;
  bool Correto() const { return !Interrompida && Concordam == Palavras; }
};

struct TOpcoesConferencia {
  unsigned Threads = 0;
  // The memory bound of each run (0: none); the step limit is the exercise's.
  std::uint64_t LimiteMemoria = 0;
  bool Macro = true;
  std::function<bool()> Parar;
  // Words done so far, from any thread.
  std::function<void(std::uint64_t feitas)> Progresso;
};

// Checks the program against every word of the exercise on a pool of
// threads; the outcome is the same whatever the number of threads.
TConferencia ConfereExercicio(const TExercicio& exercicio, const TProgramaCompilado& programa,
                              const TOpcoesConferencia& opcoes);

// The score as the reports write it: one decimal, rounded down, so that only
// a program right on every word gets 100.0.
std::string NotaTexto(double nota);

}  // namespace vren
