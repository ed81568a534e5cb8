// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many words at once: the words over an alphabet in
// shortlex order, and batches that run each word from a fresh X on a pool of
// threads (each with its own copy of the compiled program), so that vren-run
// and the test window grade, compare and count steps with the same code.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/correcao.h"
#include "engine/execucao.h"
#include "engine/traco.h"
#include "model/programa.h"
#include "model/variavel_x.h"

namespace vren {

// ---------------------------------------------------------------------------
// The alphabet of the words

// The input alphabet of a program as the symbols of its words: the grid's
// entries in order, empty cells and repeated symbols skipped. A symbol is one
// byte of X: an entry of several characters is refused, with its column
// (1-based) in `coluna` and the reason in `erro`.
std::optional<std::string> AlfabetoEntrada(const TPrograma& programa, std::string& erro, int& coluna);

// ---------------------------------------------------------------------------
// The words over an alphabet

// Shortlex orders: the shorter word first, and words of one length by their
// first differing symbol, taken in the order of `alfabeto` (the order of the
// enumeration below, of exercises and their extras) or by byte value (a
// table's column sorted on its words, whatever their alphabet).
bool MenorShortlexNoAlfabeto(std::string_view a, std::string_view b, std::string_view alfabeto);
bool MenorShortlexPorBytes(std::string_view a, std::string_view b);

// Every word over `simbolos` of length 0 to `maximo` in shortlex order: the
// shorter first, words of one length in the order of the alphabet; word
// number 0 is the empty word.
class TEnumeracao {
 public:
  TEnumeracao(std::string simbolos, unsigned maximo);

  // False when there are 2^64 words or more.
  bool Cabe() const { return cabe_; }
  std::uint64_t Total() const { return total_; }
  const std::string& Simbolos() const { return simbolos_; }
  unsigned Maximo() const { return maximo_; }
  // Words of each length up to `maximo`, and the index of the first of them.
  std::uint64_t Primeira(unsigned comprimento) const { return primeira_[comprimento]; }

  // The word at `indice` (< Total()).
  std::string Palavra(std::uint64_t indice) const;

  // Walks the words from one index on: each Proxima costs O(1) amortized.
  class TCursor {
   public:
    TCursor(const TEnumeracao& e, std::uint64_t indice);
    const std::string& Palavra() const { return palavra_; }
    void Proxima();

   private:
    const TEnumeracao& e_;
    std::string palavra_;
    std::vector<std::uint8_t> digitos_;
  };

 private:
  std::string simbolos_;
  unsigned maximo_;
  std::vector<std::uint64_t> primeira_;  // maximo_ + 2 entries
  std::uint64_t total_ = 0;
  bool cabe_ = true;
};

// ---------------------------------------------------------------------------
// Running words

// The memory bound of one run when none is given: a quarter of the physical
// memory, or of the process's own limit (ulimit -v, ulimit -d) when smaller.
std::uint64_t MemoriaPadrao();

struct TOpcoesLote {
  TOpcoesExecucao Execucao{10'000'000, true, 0};
  unsigned Threads = 0;  // 0: one per core
  // Asked between blocks of words and between slices of a long run, from
  // any thread: true stops the batch (the words already done stay done).
  std::function<bool()> Parar;
  // Told the count of words done, counted from the first, as blocks end (one
  // thread at a time).
  std::function<void(std::uint64_t feitas)> Progresso;
};

// One word from a fresh X.
struct TRodada {
  TResultado Resultado = TResultado::Continua;
  std::uint64_t Passos = 0;
  TVariavelX X;
  bool Interrompida = false;  // Parar said so before the word ended
  const TRotulo* RotuloFinal = nullptr;  // where the run ended or was stopped
};

// Runs `palavra` (Windows-1252) from a fresh X, in slices, asking `parar`
// between them. Memory that runs out anywhere in the run ends it with Memoria.
TRodada RodaPalavra(const TProgramaCompilado& programa, std::string_view palavra,
                    const TOpcoesExecucao& opcoes, TTraco* traco = nullptr,
                    const std::function<bool()>& parar = {});

// The threads a batch uses for `opcoes.Threads`.
unsigned ThreadsDoLote(unsigned pedidas);

// What a batch keeps of a word: the result, the labels executed, the length of
// the final X and at most its first MaxXGuardado symbols.
struct TRegistroPalavra {
  TResultado Resultado = TResultado::Continua;
  std::uint64_t Passos = 0;
  std::uint64_t TamanhoX = 0;
  std::string X;
};
inline constexpr std::size_t MaxXGuardado = 256;

// The words of a batch: a list (Windows-1252), or an enumeration.
struct TPalavrasLote {
  const std::vector<std::string>* Lista = nullptr;
  const TEnumeracao* Enumeracao = nullptr;
  std::uint64_t Total() const;
};

// Runs every word on the pool and hands the records to `entrega` in the order
// of the words, a block at a time (`inicio` is the index of the block's first
// word), from one thread at a time. Returns false when Parar stopped it.
// Memory that runs out outside a run (a run's own ends it with Memoria) stops
// every thread and throws std::bad_alloc here, as Compara and
// PassosPorComprimento do.
bool ExecutaLote(
    const TProgramaCompilado& programa, const TPalavrasLote& palavras, const TOpcoesLote& opcoes,
    const std::function<void(std::uint64_t inicio, std::vector<TRegistroPalavra>&& bloco)>& entrega);

// ---------------------------------------------------------------------------
// Comparing two programs

struct TDiferenca {
  std::uint64_t Indice = 0;
  std::string Palavra;  // Windows-1252
  TResultado Referencia = TResultado::Continua;
  TResultado Programa = TResultado::Continua;
  std::uint64_t PassosReferencia = 0;
  std::uint64_t PassosPrograma = 0;
  // The program's final X: its length and at most MaxXGuardado symbols.
  std::uint64_t TamanhoXPrograma = 0;
  std::string XPrograma;
};

struct TComparacao {
  std::uint64_t Total = 0;
  // Words examined, counted from the first: all of them unless the search
  // stopped at the first difference or was interrupted.
  std::uint64_t Examinadas = 0;
  std::uint64_t Diferentes = 0;
  // Words on which both runs hit the step bound (they agree: neither result
  // is known), with loop detection on or off alike.
  std::uint64_t AmbosNoLimite = 0;
  bool Interrompida = false;
  std::optional<TDiferenca> Primeira;
};

// Two runs agree when their codes agree (Codigo()): a word where either hits
// the step bound differs only when the other does not hit it too.
bool ResultadosIguais(TResultado a, TResultado b);

// Runs both programs over the enumeration's words. Without `todas` it stops at
// the first difference in shortlex order, which is the same whatever the
// number of threads; with it, every differing word goes to `aoDiferir` in
// shortlex order (may be empty).
TComparacao Compara(const TProgramaCompilado& referencia, const TProgramaCompilado& programa,
                    const TEnumeracao& palavras, const TOpcoesLote& opcoes, bool todas,
                    const std::function<void(const TDiferenca&)>& aoDiferir = {});

// ---------------------------------------------------------------------------
// Steps against word length

struct TPassosComprimento {
  unsigned Comprimento = 0;
  std::uint64_t Palavras = 0;
  std::uint64_t Maximo = 0;
  std::uint64_t Soma = 0;
  // Words that did not halt (step bound, loop, memory): their labels executed
  // until then count too.
  std::uint64_t SemParada = 0;
  double Media() const {
    return Palavras == 0 ? 0.0 : static_cast<double>(Soma) / static_cast<double>(Palavras);
  }
};

// Adds one word of `comprimento` symbols to the table (which grows as needed).
void AcumulaPassos(std::vector<TPassosComprimento>& tabela, std::size_t comprimento,
                   const TRegistroPalavra& r);

// The table over every word of the enumeration, one row per length from 0 to
// its maximum. `interrompida` tells whether Parar cut it short.
std::vector<TPassosComprimento> PassosPorComprimento(const TProgramaCompilado& programa,
                                                     const TEnumeracao& palavras, const TOpcoesLote& opcoes,
                                                     bool* interrompida = nullptr);

}  // namespace vren
