#pragma once
// The machine's variable X: a word used as a queue of one-byte symbols
// (Windows-1252), with O(1) append and removal and no length limit.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vren {

class TExecucao;

class TVariavelX {
 public:
  TVariavelX() = default;
  explicit TVariavelX(std::string_view palavra) { DefinePalavra(palavra); }
  TVariavelX(const TVariavelX& outro);
  TVariavelX& operator=(const TVariavelX& outro);
  TVariavelX(TVariavelX&&) noexcept = default;
  TVariavelX& operator=(TVariavelX&&) noexcept = default;

  // Appends one symbol at the right end.
  void InsereSimbolo(char simbolo);
  // Appends each byte of `simbolos` in turn; an empty string appends nothing.
  void InsereSimbolo(std::string_view simbolos);

  // Removes the leftmost symbol and returns it as a one-character string; on an
  // empty X returns the empty string and changes nothing.
  std::string RetiraSimbolo();

  // The inverses of the two, for taking a step back: puts a symbol back at the
  // left end, and drops the rightmost symbol (nothing on an empty X). O(1).
  void InsereNoInicio(char simbolo);
  void RetiraUltimo();

  // The number of symbols, TamanhoPalavra.
  std::size_t TamanhoPalavra() const { return tamanho_; }
  bool Vazia() const { return tamanho_ == 0; }

  // Cell i as the grid shows it: the symbol, or the empty string past the end.
  std::string Celula(std::size_t i) const;
  char Simbolo(std::size_t i) const { return buf_[(inicio_ + i) & mascara_]; }

  // The whole word as one string; empty when X is empty.
  std::string Conteudo() const;

  // Word entry: X becomes exactly `palavra`, one byte per cell.
  void DefinePalavra(std::string_view palavra);
  void Limpa() {
    inicio_ = 0;
    tamanho_ = 0;
  }

  bool operator==(const TVariavelX& outro) const;

 private:
  friend class TExecucao;
  void Cresce(std::size_t minimo);

  std::unique_ptr<char[]> buf_;
  std::size_t capacidade_ = 0;  // a power of two, or 0
  std::size_t mascara_ = 0;
  std::size_t inicio_ = 0;
  std::size_t tamanho_ = 0;
};

}  // namespace vren
