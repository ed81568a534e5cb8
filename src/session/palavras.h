// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test-words session ("Testar Palavras"): the rows of a batch of words,
// each run from a fresh X, whether each agrees with its expected result, the
// counts and the summary line the window shows, and the bad lines of a list
// as the window reports them. The desktop's batch fills it from its worker
// threads a share at a time (run/controle_lote); the page runs a list here at
// once. Every text is UTF-8, in the language the program speaks.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/correcao.h"
#include "engine/execucao.h"
#include "engine/lote.h"
#include "session/texto.h"

namespace vren {

// One word of a batch as the table shows it. Strings are Windows-1252.
struct TLinhaTeste {
  std::string Palavra;
  TResultado Resultado = TResultado::Continua;
  std::uint64_t Passos = 0;
  std::uint64_t TamanhoX = 0;
  std::string X;         // at most MaxXGuardado symbols of the final X
  std::string Esperado;  // a result code, or empty
};

}  // namespace vren

namespace vren::sessao {

// Agreement of a row with its expected result.
enum class TConfere { SemEsperado, Sim, Nao };
TConfere Confere(const TLinhaTeste& linha);

// "1 palavra", "2 palavras" (the count as Inteiro writes it).
std::string Conta(std::uint64_t n, const char* singular, const char* plural);

// The bad lines of a list, one per line: the first fifteen, then how many
// more.
std::string ListaRuins(const TListaPalavras& lista);

class TSessaoPalavras {
 public:
  void Limpa();
  void Acrescenta(std::vector<TLinhaTeste>&& linhas);
  const std::vector<TLinhaTeste>& Linhas() const { return linhas_; }
  std::uint64_t Aprovadas() const { return aprovadas_; }
  std::uint64_t Reprovadas() const { return reprovadas_; }
  std::uint64_t SemEsperado() const { return semEsperado_; }

  // The summary of a batch of `total` words (a list's or generated ones):
  // "3 aprovadas, 1 reprovada, 2 sem resultado esperado (6 de 6 palavras)",
  // " — cancelado" after a cancelled one.
  std::string Resumo(std::uint64_t total, bool cancelado) const;

  // A list as the window takes it (one word per line, maybe a TAB and its
  // expected result), each word run from a fresh X with `opcoes`, at once:
  // "" and the rows, or the bad lines (and no row).
  std::string TestaLista(const TProgramaCompilado& programa, std::string_view textoUtf8,
                         const TOpcoesExecucao& opcoes);
  // The words of the last list, for the summary.
  std::uint64_t Total() const { return total_; }

 private:
  std::vector<TLinhaTeste> linhas_;
  std::uint64_t aprovadas_ = 0, reprovadas_ = 0, semEsperado_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace vren::sessao
