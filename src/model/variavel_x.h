#pragma once
// The machine's variable X: a word used as a queue of one-byte symbols
// (Windows-1252), with O(1) append and removal and no length limit.
//
// The symbols live in a ring of bytes. A long run of one symbol appended at
// once (InsereCorrida) is kept as a (symbol, count) pair instead, so that X may
// hold words far longer than memory; from then on X is a list of pieces in
// queue order, each a run or a stretch of the ring's bytes, until the last run
// has left the queue.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  // Appends `n` copies of `simbolo`; from CorridaMinima on, as one run.
  void InsereCorrida(char simbolo, std::uint64_t n);

  // Removes the leftmost symbol and returns it as a one-character string; on an
  // empty X returns the empty string and changes nothing.
  std::string RetiraSimbolo();
  // Removes the `n` leftmost symbols (all of them when X holds fewer).
  void RetiraInicio(std::uint64_t n);

  // The inverses of the two, for taking a step back: puts a symbol back at the
  // left end, and drops the rightmost symbol (nothing on an empty X). O(1).
  void InsereNoInicio(char simbolo);
  void RetiraUltimo();

  // The number of symbols, TamanhoPalavra.
  std::size_t TamanhoPalavra() const { return tamanho_ + emCorridas_; }
  bool Vazia() const { return TamanhoPalavra() == 0; }

  // Cell i as the grid shows it: the symbol, or the empty string past the end.
  std::string Celula(std::size_t i) const;
  char Simbolo(std::size_t i) const {
    return trechos_.empty() ? buf_[(inicio_ + i) & mascara_] : SimboloEmTrechos(i);
  }

  // How many symbols from the left equal the leftmost one, counting at most
  // `maximo`; 0 on an empty X.
  std::uint64_t CorridaInicial(std::uint64_t maximo) const;

  // The whole word as one string; empty when X is empty.
  std::string Conteudo() const;

  // The word as its maximal runs of equal symbols, left to right: the same list
  // for the same word, however X holds it.
  struct TCorrida {
    char Simbolo;
    std::uint64_t Quantidade;
    bool operator==(const TCorrida&) const = default;
  };
  std::vector<TCorrida> Corridas() const;

  // The pieces X is held in: one per byte of the ring plus one per run. What a
  // copy of X in runs costs at most.
  std::size_t Pecas() const { return tamanho_ + trechos_.size(); }
  // True when every symbol is in the ring (no run is held as a count).
  bool Plana() const { return trechos_.empty(); }
  // Writes every run out into the ring.
  void Achata();

  // Word entry: X becomes exactly `palavra`, one byte per cell.
  void DefinePalavra(std::string_view palavra);
  void Limpa();

  bool operator==(const TVariavelX& outro) const;

  // Runs shorter than this are written into the ring byte by byte.
  static constexpr std::uint64_t CorridaMinima = 64;

 private:
  friend class TExecucao;
  void Cresce(std::size_t minimo);
  void EmpurraByte(char c) {
    if (tamanho_ == capacidade_) Cresce(tamanho_ + 1);
    buf_[(inicio_ + tamanho_) & mascara_] = c;
    ++tamanho_;
  }
  char SimboloEmTrechos(std::size_t i) const;

  // A piece of the queue: `n` copies of `simbolo`, or (simbolo < 0) the next
  // `n` bytes of the ring.
  struct TTrecho {
    std::uint64_t n;
    std::int16_t simbolo;
  };

  std::unique_ptr<char[]> buf_;
  std::size_t capacidade_ = 0;  // a power of two, or 0
  std::size_t mascara_ = 0;
  std::size_t inicio_ = 0;
  std::size_t tamanho_ = 0;  // bytes in the ring

  // Empty while every symbol is in the ring; else every piece of X in order.
  std::deque<TTrecho> trechos_;
  std::uint64_t emCorridas_ = 0;  // symbols held as runs
  std::size_t corridas_ = 0;      // run pieces in trechos_
};

}  // namespace vren
