// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercises: the expected result of every word over an alphabet up to a
// length, made from a model answer and kept in a compact file (.vrnx) that
// does not hold the model's flowchart; and the check of a program against
// one: the shortest word where it differs (and the shortest of each kind of
// difference), the label where its run of that word ended, and a score per
// length. With the model at hand, a reproducible sample of longer words is
// checked too, so that a program that only tabulates the words of the file
// does not pass.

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
// The criterion as a student reads it, in the chosen language: "aceitação",
// "resultado", "X final".
std::string NomeLegivelCriterio(TCriterio c);

// How much the student's own check ("Conferir", the autograder) tells; the
// teacher's --grade always tells everything.
enum class TNivelRetorno : std::uint8_t {
  Nota = 0,      // the score (and its share per length) only
  Palavra = 1,   // the score and the shortest word where the program differs
  Completo = 2,  // everything: the words, both results, X, the label
};
// "nota", "palavra", "completo"; and back.
std::string_view NomeNivelRetorno(TNivelRetorno n);
std::optional<TNivelRetorno> NivelRetornoDoNome(std::string_view nome);

// The expected ending of a word as the file stores it: 0 for a word left out
// (the model gave no answer on it), else 1 + the index of its code in
// CodigosResultado.
using TEsperado = std::uint8_t;
inline constexpr TEsperado EsperadoFora = 0;
TEsperado EsperadoDe(TResultado r);
// The code of an expected ending ("ACEITA", ...); empty for EsperadoFora.
std::string_view CodigoEsperado(TEsperado e);
// An ending as a student reads it, in the chosen language, for a code of
// CodigosResultado: "aceita", "rejeitada", "rejeitada por indefinição",
// "limite de passos atingido", "laço infinito", "rótulo sem saída", "memória
// esgotada" (the code itself for anything else).
std::string NomeLegivelCodigo(std::string_view codigo);
std::string NomeLegivelResultado(TResultado r);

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
  // With XFinal: the model's final X of every word, one after another (empty
  // for words left out), and where each ends; 4 bytes a word besides the
  // symbols, where a string per word would take 32.
  std::string XsEsperados;
  std::vector<std::uint32_t> FimXEsperado;
  // Sorted in shortlex order (over the alphabet's order), none of them of
  // Comprimento symbols or fewer.
  std::vector<TPalavraExtra> Extras;
  // The most labels a program may have (0: no bound): a program over it gets
  // 0, whatever it answers, so that a table of the words cannot pass.
  std::uint64_t MaxRotulos = 0;
  // What the student's own check tells.
  TNivelRetorno Retorno = TNivelRetorno::Completo;

  // The first line of the statement, without blanks around it.
  std::string Titulo() const;
  // Words checked: those not left out.
  std::uint64_t Palavras() const;
  std::uint64_t Fora() const;
  // With XFinal, the model's final X of word `i` of the enumeration.
  std::string_view XEsperado(std::size_t i) const;
  // Appends the final X of the next word of the enumeration.
  void AnexaXEsperado(std::string_view x);
  // The reason a program is over the label budget (UTF-8), or empty.
  std::string ExcessoDeRotulos(const TPrograma& programa) const;
};

// Limits of an exercise, checked when it is made and when it is read, so that
// no file can ask for more work or memory than these:
// - at most MaxPalavrasExercicio words up to its length, and at least one
//   word checked (one the model halted on, or an extra);
// - a step limit from 1 to MaxPassosExercicio, and words checked × step limit
//   at most MaxTrabalhoExercicio (grading one program never runs more labels);
// - the content at most 512 MiB uncompressed; in memory, an exercise takes its
//   content plus 1 byte a word (5 with x-final).
// The most words an exercise holds.
inline constexpr std::uint64_t MaxPalavrasExercicio = std::uint64_t{1} << 25;
inline constexpr std::uint64_t MaxPassosExercicio = std::uint64_t{1} << 32;
inline constexpr std::uint64_t MaxTrabalhoExercicio = std::uint64_t{1} << 40;
// The reason an exercise breaks one of these limits (UTF-8), or empty.
std::string ErroLimitesExercicio(const TExercicio& e);

// Whether the bytes are an exercise file (they begin with its mark), so that
// a face can say so when one is given for a program.
bool PareceExercicio(std::string_view bytes);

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
  std::uint64_t MaxRotulos = 0;
  TNivelRetorno Retorno = TNivelRetorno::Completo;
};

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
// a slower correct answer still halts within it. An exercise that breaks the
// limits above (no word the model halted on, too much work) is refused, with
// the reason.
TCriacao CriaExercicio(const TPrograma& modelo, std::string enunciado, const std::vector<std::string>& extras,
                       const TOpcoesCriacao& opcoes);

// ---------------------------------------------------------------------------
// Checking a program

// What a check keeps of a word's run (RodaPalavra): its ending, the labels
// executed, the final X (its length, and at most `maxX` of its first symbols)
// and the label where the run ended or was stopped.
struct TExecucaoPalavra {
  TResultado Resultado = TResultado::Continua;
  std::uint64_t Passos = 0;
  std::uint64_t TamanhoX = 0;
  std::string X;
  const TRotulo* RotuloFinal = nullptr;
  bool Interrompida = false;
};
TExecucaoPalavra ResumoDaRodada(const TRodada& rodada, std::size_t maxX = SIZE_MAX);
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

// The kinds of difference between a run and the expected one.
enum class TTipoDiferenca : std::uint8_t {
  AceitaIndevidamente = 0,   // the program accepts a word the model does not
  RejeitaIndevidamente = 1,  // the model accepts, the program halts without accepting
  NaoPara = 2,               // the program does not halt (step limit, endless loop, memory)
  OutroFim = 3,              // both halt, both accept or both not, other endings (resultado, x-final)
  OutroX = 4,                // the same ending, another final X (x-final)
};
inline constexpr std::size_t NumTiposDiferenca = 5;
// "aceita-indevidamente", "rejeita-indevidamente", "nao-para", "outro-fim",
// "outro-x": the keys of the reports.
std::string_view ChaveTipoDiferenca(TTipoDiferenca t);
// As a student reads it, in the chosen language: "aceita indevidamente", ...
std::string NomeLegivelTipoDiferenca(TTipoDiferenca t);
// The kind of a run that does not agree (Concorda false).
TTipoDiferenca TipoDiferenca(TCriterio criterio, TEsperado esperado, TResultado obtido);

struct TPrimeiraDiferenca {
  // Among all words: the enumeration's, then the longer ones (the extras and
  // the sample together, in shortlex order).
  std::uint64_t Indice = 0;
  std::string Palavra;  // Windows-1252
  TEsperado Esperado = EsperadoFora;
  std::string XEsperado;
  TExecucaoPalavra Obtido;
  TTipoDiferenca Tipo = TTipoDiferenca::OutroFim;
  bool DaAmostra = false;  // a word of the sample, not of the exercise
};

struct TConferencia {
  std::uint64_t Palavras = 0;  // words checked, the sample's too
  std::uint64_t Concordam = 0;
  // One row per length that has a word of the exercise, in increasing length
  // (the extras' lengths too).
  std::vector<TNotaComprimento> PorComprimento;
  // The shortest word where the program differs.
  std::optional<TPrimeiraDiferenca> Primeira;
  // The shortest word of each kind of difference there is, in the order of
  // TTipoDiferenca: with aceitacao, the shortest word wrongly accepted and
  // the shortest wrongly rejected (and the shortest the program does not halt
  // on); with the others, also the shortest with another ending or X.
  std::vector<TPrimeiraDiferenca> Contraexemplos;
  // With a sample: its words checked, those that agree, and its rows per
  // length (apart from the exercise's, even at the same length).
  std::uint64_t PalavrasAmostra = 0, ConcordamAmostra = 0;
  std::vector<TNotaComprimento> PorComprimentoAmostra;
  bool Interrompida = false;
  // The score of a check reduced to it (ParaAluno at TNivelRetorno::Nota).
  std::optional<double> NotaDada;
  // The mean, over the rows of both tables, of the share of words that
  // agree, 0 to 100; 0 when no word was checked.
  double Nota() const;
  // Every word checked agrees, and there was one at least.
  bool Correto() const { return !Interrompida && Palavras > 0 && Concordam == Palavras; }
  // The shortest word of that kind, or null.
  const TPrimeiraDiferenca* Contraexemplo(TTipoDiferenca t) const;
};

// Words longer than an exercise's, with the model's answers: a sample that
// a table of the exercise's words does not know.
struct TAmostra {
  // In shortlex order, over the alphabet, longer than the exercise's length,
  // none of them among its extras.
  std::vector<TPalavraExtra> Palavras;
  // The step limit of its runs: the exercise's rule over the model's steps
  // on these words (at least the exercise's own limit).
  std::uint64_t LimitePassos = 0;
  std::uint64_t Semente = 0;
  std::uint64_t Pedidas = 0;        // words asked for
  unsigned Minimo = 0, Maximo = 0;  // their lengths
  std::uint64_t Fora = 0;           // drawn, but the model did not halt on them
};

// `quantas` words over `alfabeto` with lengths from `minimo` to `maximo`,
// the same for the same arguments on every machine: words drawn at random
// and words with the shapes exercises are about (runs of one symbol in the
// alphabet's order, as in aⁿbⁿcⁿ; mirrors, as palindromes; squares; words
// with as many of each symbol), each also with one symbol changed. Repeated
// words are drawn once.
std::vector<std::string> GeraPalavrasAmostra(std::string_view alfabeto, unsigned minimo, unsigned maximo,
                                             std::uint64_t quantas, std::uint64_t semente);

struct TOpcoesAmostra {
  std::uint64_t Quantas = 1000;
  unsigned Maximo = 0;  // the longest; 0: twice the exercise's length (at least one more than it)
  std::uint64_t Semente = 1;
  // The model's runs over the sample.
  std::uint64_t LimitePassosModelo = 10'000'000;
  unsigned Threads = 0;
  std::uint64_t LimiteMemoria = 0;
  std::function<bool()> Parar;
};
inline constexpr unsigned MaxComprimentoAmostra = 4096;
inline constexpr std::uint64_t MaxPalavrasAmostra = 1'000'000;

struct TCriacaoAmostra {
  std::optional<TAmostra> Amostra;
  std::string Erro;
  bool Interrompida = false;
};
// Draws four times the words asked for, runs the model over them, and keeps
// as many of each ending of the model as it can, in turn, up to the number
// asked for: so that a sample of a language with few long words in it still
// holds many of them.
TCriacaoAmostra CriaAmostra(const TPrograma& modelo, const TExercicio& exercicio,
                            const TOpcoesAmostra& opcoes);

struct TOpcoesConferencia {
  unsigned Threads = 0;
  // The memory bound of each run (0: none); the step limit is the exercise's.
  std::uint64_t LimiteMemoria = 0;
  bool Macro = true;
  std::function<bool()> Parar;
  // Words done so far, from any thread.
  std::function<void(std::uint64_t feitas)> Progresso;
  // Checked too, when given, with its own step limit.
  const TAmostra* Amostra = nullptr;
};

// Checks the program against every word of the exercise on a pool of
// threads; the outcome is the same whatever the number of threads.
TConferencia ConfereExercicio(const TExercicio& exercicio, const TProgramaCompilado& programa,
                              const TOpcoesConferencia& opcoes);

// The score as the reports write it: one decimal, rounded down, so that only
// a program right on every word gets 100.0.
std::string NotaTexto(double nota);

// What a student may see of a check at a feedback level: at Nota no word at
// all, at Palavra only the shortest differing word (without results, X or
// label), at Completo all of it.
TConferencia ParaAluno(TConferencia c, TNivelRetorno nivel);

// The feedback a student reads (UTF-8, several lines, in the chosen language)
// at a level: the score always ("Nota: 100.0" on a right answer too); then,
// as the level allows, the shortest differing word, both endings in words a
// student reads, both final X with x-final, the label where the run ended
// (with `programa`, the one checked), the counterexamples of each kind, and
// the share per length.
std::string TextoRetorno(const TExercicio& e, const TConferencia& c, TNivelRetorno nivel,
                         const TPrograma* programa = nullptr);

}  // namespace vren
