// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's variable X: a word used as a queue of one-byte symbols
// (Windows-1252), with O(1) append and removal and no length limit.
//
// The symbols live in a ring of bytes. A long run of one symbol appended at
// once (InsereCorrida) is kept as a (symbol, count) pair instead, so that X may
// hold words far longer than memory; from then on X is a list of pieces in
// queue order, each a run or a stretch of the ring's bytes, until the last run
// has left the queue. Each piece remembers where it starts in the queue, so
// that a symbol is found by a binary search over the pieces: reading cell i is
// O(log pieces), reading a stretch of X is O(log pieces + its length).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vren {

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
  // O(log pieces).
  std::string Celula(std::size_t i) const;
  // Symbol i (i < TamanhoPalavra()). O(1) while X is all in its ring or i is
  // in its front piece (the steps read there), else O(log pieces).
  char Simbolo(std::size_t i) const {
    if (trechos_.empty()) return buf_[(inicio_ + i) & mascara_];
    const TTrecho& frente = trechos_.front();
    if (i >= frente.n) return SimboloEmTrechos(i);
    // A front piece of the ring starts at the ring's head.
    return frente.simbolo >= 0 ? static_cast<char>(frente.simbolo) : buf_[(inicio_ + i) & mascara_];
  }
  // Appends symbols [de, de + n) of X to `destino` (as many as X holds from
  // `de` on): O(log pieces + n).
  void Copia(std::size_t de, std::size_t n, std::string& destino) const;
  // Calls f(const char* bytes, std::size_t k) for the `n` symbols from `de`
  // on (those X holds), left to right, in stretches (a run comes as pieces of
  // at most 4 KiB of its symbol): the way to read X in order.
  // O(log pieces + n).
  template <class F>
  void ParaCada(std::size_t de, std::size_t n, F&& f) const;

  // Bytes the ring holds room for: the buffer that laying X out, or single
  // steps, grow from.
  std::size_t Capacidade() const { return capacidade_; }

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

  // --- For an interpreter's inner loop ----------------------------------
  // The ring as plain values, so that a loop may keep them in registers: it
  // reads bytes at `inicio` (at most `frente` of them while X is held in
  // pieces: the ring bytes of the front piece) and appends bytes at
  // `inicio + tamanho` (at most `capacidade - tamanho`), `mascara` wrapping
  // both; `corrida` symbols are held as runs between. While the view is out X
  // changes only through it, and DevolveAnel puts it back.
  struct TAnel {
    char* buf;
    std::size_t mascara, capacidade, inicio, tamanho;
    std::uint64_t frente, corrida;
  };
  // (When X is held in pieces and ends in a run, a piece of ring bytes is
  // opened after it for the appends.)
  TAnel AbreAnel();
  void DevolveAnel(const TAnel& anel);
  // True when the leftmost symbol, if any, is a byte of the ring.
  bool InicioNoAnel() const {
    return trechos_.empty() || (trechos_.front().simbolo < 0 && trechos_.front().n > 0);
  }
  // True when appending a byte to the ring needs a larger buffer.
  bool AnelCheio() const { return tamanho_ == capacidade_; }
  // Makes room in the ring for one more byte (the buffer doubles); may throw
  // std::bad_alloc, and then X is as it was.
  void CresceAnel() { Cresce(tamanho_ + 1); }

  // Word entry: X becomes exactly `palavra`, one byte per cell.
  void DefinePalavra(std::string_view palavra);
  void Limpa();

  bool operator==(const TVariavelX& outro) const;

  // Runs shorter than this are written into the ring byte by byte.
  static constexpr std::uint64_t CorridaMinima = 64;

 private:
  void Cresce(std::size_t minimo);
  void EmpurraByte(char c) {
    if (tamanho_ == capacidade_) Cresce(tamanho_ + 1);
    buf_[(inicio_ + tamanho_) & mascara_] = c;
    ++tamanho_;
  }
  char SimboloEmTrechos(std::size_t i) const;
  // The piece that holds symbol i, while X is held in pieces.
  std::size_t PecaDe(std::size_t i) const;
  // Appends a piece at the back: where it starts in the queue and the ring.
  void NovaPeca(std::uint64_t n, std::int16_t simbolo);

  // A piece of the queue: `n` copies of `simbolo`, or (simbolo < 0) the next
  // `n` bytes of the ring. `pos` is where it started in the queue, and `anel`
  // (ring pieces) the ring byte it started at, both counted since X was first
  // held in pieces (base_ and anelBase_ count what has left since): the front
  // piece may have lost symbols at its start, the others keep theirs.
  struct TTrecho {
    std::uint64_t n;
    std::int16_t simbolo;
    std::uint64_t pos = 0;
    std::uint64_t anel = 0;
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
  std::uint64_t base_ = 0;        // queue position of the leftmost symbol
  std::uint64_t anelBase_ = 0;    // ring count of the ring's first byte
};

template <class F>
void TVariavelX::ParaCada(std::size_t de, std::size_t n, F&& f) const {
  if (de >= TamanhoPalavra()) return;
  n = std::min(n, TamanhoPalavra() - de);
  auto anel = [&](std::size_t rel, std::size_t k) {  // ring bytes rel.. after the head
    const std::size_t p = (inicio_ + rel) & mascara_;
    const std::size_t primeiro = std::min(k, capacidade_ - p);
    f(static_cast<const char*>(buf_.get() + p), primeiro);
    if (k > primeiro) f(static_cast<const char*>(buf_.get()), k - primeiro);
  };
  if (trechos_.empty()) {
    anel(de, n);
    return;
  }
  std::uint64_t pos = base_ + de;
  for (std::size_t k = PecaDe(de); n > 0; ++k) {
    const TTrecho& t = trechos_[k];
    const std::uint64_t inicio = k == 0 ? base_ : t.pos;
    const std::uint64_t resto = std::min<std::uint64_t>(n, t.n - (pos - inicio));
    if (t.simbolo < 0) {
      if (resto > 0) anel(t.anel + (pos - t.pos) - anelBase_, resto);
    } else {
      char bloco[4096];
      std::fill_n(bloco, std::min<std::uint64_t>(resto, sizeof bloco), static_cast<char>(t.simbolo));
      for (std::uint64_t r = resto; r > 0;) {
        const std::size_t m = std::min<std::uint64_t>(r, sizeof bloco);
        f(static_cast<const char*>(bloco), m);
        r -= m;
      }
    }
    pos += resto;
    n -= resto;
  }
}

}  // namespace vren
