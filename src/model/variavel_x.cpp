// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/variavel_x.h"

#include <algorithm>
#include <cstring>

namespace vren {

// Keeps a queue of bytes in a ring whose size is a power of two, and switches to a list of pieces,
// trechos_, once a long run is appended as a count. Appends go to the last piece, removals eat the
// first, and ring pieces take their bytes from the ring in the same order, so runs use no ring
// space. The counters tamanho_, emCorridas_, corridas_, base_ and anelBase_ must change together
// with the pieces. An empty trechos_ means the ring alone is the word. AbreAnel lends the ring to
// a loop and DevolveAnel must follow before any other change.
TVariavelX::TVariavelX(const TVariavelX& outro) { *this = outro; }

TVariavelX& TVariavelX::operator=(const TVariavelX& outro) {
  if (this == &outro) return *this;
  Limpa();
  if (outro.trechos_.empty()) {
    DefinePalavra(outro.Conteudo());
    return *this;
  }
  // Copying by runs avoids laying out a word that may not fit in memory. The copy may be split
  // differently: 64 equal ring bytes become a run there.
  for (const TCorrida& c : outro.Corridas()) InsereCorrida(c.Simbolo, c.Quantidade);
  return *this;
}

void TVariavelX::Cresce(std::size_t minimo) {
  std::size_t nova = capacidade_ == 0 ? 16 : capacidade_;
  while (nova < minimo) nova *= 2;
  if (nova == capacidade_) return;
  // Allocated before any field changes, so a failed allocation leaves X intact.
  auto buf = std::make_unique<char[]>(nova);
  // The word may wrap: with capacity 16, inicio_ 12 and 16 bytes, 4 are copied from the end of the
  // old buffer and 12 from its start, which straightens the word at 0.
  const std::size_t primeiro = std::min(tamanho_, capacidade_ - inicio_);
  if (tamanho_ > 0) {
    std::memcpy(buf.get(), buf_.get() + inicio_, primeiro);
    std::memcpy(buf.get() + primeiro, buf_.get(), tamanho_ - primeiro);
  }
  buf_ = std::move(buf);
  capacidade_ = nova;
  mascara_ = nova - 1;
  inicio_ = 0;
}

void TVariavelX::InsereSimbolo(char simbolo) {
  if (trechos_.empty()) {
    EmpurraByte(simbolo);
    return;
  }
  TTrecho& ultimo = trechos_.back();
  // A run grows even by a single symbol; the minimum length applies only to starting one.
  if (ultimo.simbolo == static_cast<unsigned char>(simbolo)) {
    ++ultimo.n;
    ++emCorridas_;
    return;
  }
  if (ultimo.simbolo < 0) {
    EmpurraByte(simbolo);
    ++ultimo.n;
  } else {
    // The piece is opened before its byte is pushed, because NovaPeca takes the current sizes as
    // its start.
    NovaPeca(1, -1);
    EmpurraByte(simbolo);
  }
}

// Must run before the new symbols are counted. With 10 bytes in the ring, a first run of 100 gives
// a ring piece at 0 and the run at position 10; a byte after it opens a piece at position 110,
// ring byte 10.
void TVariavelX::NovaPeca(std::uint64_t n, std::int16_t simbolo) {
  if (trechos_.empty()) {
    // The first piece: positions are counted from here.
    base_ = 0;
    anelBase_ = 0;
    if (tamanho_ > 0) trechos_.push_back({tamanho_, -1, 0, 0});
  }
  trechos_.push_back({n, simbolo, base_ + TamanhoPalavra(), anelBase_ + tamanho_});
}

void TVariavelX::InsereSimbolo(std::string_view simbolos) {
  if (!trechos_.empty()) {
    // One at a time, so that each byte joins or opens the right piece.
    for (char c : simbolos) InsereSimbolo(c);
    return;
  }
  if (tamanho_ + simbolos.size() > capacidade_) Cresce(tamanho_ + simbolos.size());
  for (char c : simbolos) {
    buf_[(inicio_ + tamanho_) & mascara_] = c;
    ++tamanho_;
  }
}

void TVariavelX::InsereCorrida(char simbolo, std::uint64_t n) {
  if (n == 0) return;
  // Going through unsigned char keeps bytes from 128 up non-negative; a negative value marks a
  // ring piece.
  const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(simbolo));
  if (!trechos_.empty() && trechos_.back().simbolo == s) {
    trechos_.back().n += n;
    emCorridas_ += n;
    return;
  }
  if (n < CorridaMinima) {
    if (tamanho_ + n > capacidade_) Cresce(tamanho_ + n);
    for (std::uint64_t i = 0; i < n; ++i) buf_[(inicio_ + tamanho_ + i) & mascara_] = simbolo;
    tamanho_ += n;
    if (!trechos_.empty()) {
      if (trechos_.back().simbolo < 0) {
        trechos_.back().n += n;
      } else {
        // Here tamanho_ already includes the n bytes, so both starts step back by n.
        trechos_.push_back({n, -1, base_ + TamanhoPalavra() - n, anelBase_ + tamanho_ - n});
      }
    }
    return;
  }
  NovaPeca(n, s);
  emCorridas_ += n;
  ++corridas_;
}

std::string TVariavelX::RetiraSimbolo() {
  if (Vazia()) return {};
  std::string s(1, Simbolo(0));
  RetiraInicio(1);
  return s;
}

void TVariavelX::InsereNoInicio(char simbolo) {
  // Taking a step back is rare and one symbol at a time: runs are first laid
  // out in the ring, then the symbol goes in front of them in O(1).
  if (!trechos_.empty()) Achata();
  if (tamanho_ == capacidade_) Cresce(tamanho_ + 1);
  // Adding mascara_ is subtracting one modulo the capacity: with 16, head 0 becomes 15.
  inicio_ = (inicio_ + mascara_) & mascara_;  // one back, around the ring
  buf_[inicio_] = simbolo;
  ++tamanho_;
}

void TVariavelX::RetiraUltimo() {
  if (!trechos_.empty()) Achata();
  if (tamanho_ > 0) --tamanho_;
}

void TVariavelX::RetiraInicio(std::uint64_t n) {
  if (trechos_.empty()) {
    n = std::min<std::uint64_t>(n, tamanho_);
    inicio_ = (inicio_ + n) & mascara_;
    tamanho_ -= n;
    return;
  }
  // Taking 15 from 10 ring bytes and a run of 100 drops the ring piece and leaves the run with 95,
  // base_ 15 and anelBase_ 10. The run's own pos stays 10.
  while (n > 0 && !trechos_.empty()) {
    TTrecho& t = trechos_.front();
    const std::uint64_t k = std::min(n, t.n);
    if (t.simbolo < 0) {
      inicio_ = (inicio_ + k) & mascara_;
      tamanho_ -= k;
      anelBase_ += k;
    } else {
      emCorridas_ -= k;
    }
    t.n -= k;
    n -= k;
    base_ += k;
    if (t.n == 0) {
      if (t.simbolo >= 0) --corridas_;
      trechos_.pop_front();
    }
  }
  // Once the last run has left, the ring holds the whole word again.
  if (corridas_ == 0) trechos_.clear();
}

// Adds across pieces, since a run may follow ring bytes of the same symbol: "aa" before a run of
// 100 'a' with maximo 50 gives 2 + 48.
std::uint64_t TVariavelX::CorridaInicial(std::uint64_t maximo) const {
  if (Vazia() || maximo == 0) return 0;
  const char c = Simbolo(0);
  const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(c));
  std::uint64_t k = 0;
  auto varre = [&](std::size_t de, std::uint64_t n) {  // bytes de.. of the ring; false on a different one
    for (std::uint64_t i = 0; i < n && k < maximo; ++i, ++k) {
      if (buf_[(inicio_ + de + i) & mascara_] != c) return false;
    }
    return true;
  };
  if (trechos_.empty()) {
    varre(0, tamanho_);
    return k;
  }
  std::size_t anel = 0;
  for (const TTrecho& t : trechos_) {
    if (k >= maximo) break;
    if (t.simbolo < 0) {
      if (!varre(anel, t.n)) break;
      anel += t.n;
    } else {
      if (t.simbolo != s) break;
      k += std::min(t.n, maximo - k);
    }
  }
  return k;
}

// Needs a non-empty trechos_ and i inside the word. With pieces starting at 0, 10 and 110,
// position 50 finds 110 as the first later start and returns the piece before it, 1.
std::size_t TVariavelX::PecaDe(std::size_t i) const {
  // The last piece that starts at or before position i (the front piece
  // started at or before the head); the front one first, since reads from
  // the head (a stretch of X from its start) are the common ones.
  if (i < trechos_.front().n) return 0;
  const std::uint64_t pos = base_ + i;
  auto it = std::upper_bound(trechos_.begin() + 1, trechos_.end(), pos,
                             [](std::uint64_t p, const TTrecho& t) { return p < t.pos; });
  return static_cast<std::size_t>(it - trechos_.begin()) - 1;
}

char TVariavelX::SimboloEmTrechos(std::size_t i) const {
  if (i >= TamanhoPalavra()) return '\0';
  const TTrecho& t = trechos_[PecaDe(i)];
  if (t.simbolo >= 0) return static_cast<char>(t.simbolo);
  // The offset inside the piece plus its starting ring byte, less the ring bytes already gone, is
  // the distance from the head.
  return buf_[(inicio_ + (t.anel + (base_ + i - t.pos) - anelBase_)) & mascara_];
}

void TVariavelX::Copia(std::size_t de, std::size_t n, std::string& destino) const {
  ParaCada(de, n, [&](const char* p, std::size_t k) { destino.append(p, k); });
}

std::string TVariavelX::Celula(std::size_t i) const {
  if (i >= TamanhoPalavra()) return {};
  return std::string(1, Simbolo(i));
}

std::string TVariavelX::Conteudo() const {
  std::string s;
  s.reserve(TamanhoPalavra());
  auto copia = [&](std::size_t de, std::size_t n) {
    // Also keeps an empty ring, which may have no buffer yet, out of the copy.
    if (n == 0) return;
    const std::size_t p = (inicio_ + de) & mascara_;
    const std::size_t primeiro = std::min(n, capacidade_ - p);
    s.append(buf_.get() + p, primeiro);
    s.append(buf_.get(), n - primeiro);
  };
  if (trechos_.empty()) {
    copia(0, tamanho_);
    return s;
  }
  std::size_t anel = 0;
  for (const TTrecho& t : trechos_) {
    if (t.simbolo < 0) {
      copia(anel, t.n);
      anel += t.n;
    } else {
      s.append(t.n, static_cast<char>(t.simbolo));
    }
  }
  return s;
}

std::vector<TVariavelX::TCorrida> TVariavelX::Corridas() const {
  std::vector<TCorrida> lista;
  // Joins equal neighbours across piece borders, which makes the list independent of how X is
  // held; operator== relies on this.
  auto junta = [&](char c, std::uint64_t n) {
    if (!lista.empty() && lista.back().Simbolo == c) {
      lista.back().Quantidade += n;
    } else {
      lista.push_back({c, n});
    }
  };
  auto anel = [&](std::size_t de, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) junta(buf_[(inicio_ + de + i) & mascara_], 1);
  };
  if (trechos_.empty()) {
    anel(0, tamanho_);
    return lista;
  }
  std::size_t de = 0;
  for (const TTrecho& t : trechos_) {
    if (t.simbolo < 0) {
      anel(de, t.n);
      de += t.n;
    } else {
      junta(static_cast<char>(t.simbolo), t.n);
    }
  }
  return lista;
}

TVariavelX::TAnel TVariavelX::AbreAnel() {
  // DevolveAnel credits appended bytes to the last piece, so that must be a ring piece, even if
  // empty for now.
  if (!trechos_.empty() && trechos_.back().simbolo >= 0) NovaPeca(0, -1);
  return {buf_.get(),  mascara_,
          capacidade_, inicio_,
          tamanho_,    trechos_.empty() ? tamanho_ : trechos_.front().simbolo < 0 ? trechos_.front().n : 0,
          emCorridas_};
}

void TVariavelX::DevolveAnel(const TAnel& anel) {
  if (!trechos_.empty()) {
    // Bytes read come from the front piece, bytes appended go to the back one.
    const std::uint64_t lidos = trechos_.front().simbolo < 0 ? trechos_.front().n - anel.frente : 0;
    // If the ring held 8 bytes and the loop read 2 and appended 3, it returns tamanho 9, and 9 + 2
    // - 8 gives 3.
    const std::uint64_t anexados = anel.tamanho + lidos - tamanho_;
    if (trechos_.front().simbolo < 0) trechos_.front().n = anel.frente;
    trechos_.back().n += anexados;
    base_ += lidos;
    anelBase_ += lidos;
    if (trechos_.front().n == 0) trechos_.pop_front();
    // Drops the piece AbreAnel opened when nothing was appended.
    if (!trechos_.empty() && trechos_.back().n == 0) trechos_.pop_back();
  }
  inicio_ = anel.inicio;
  tamanho_ = anel.tamanho;
}

void TVariavelX::Achata() {
  if (trechos_.empty()) return;
  // Conteudo builds a separate string first, so clearing X loses nothing; it needs memory for the
  // whole word.
  DefinePalavra(Conteudo());
}

void TVariavelX::DefinePalavra(std::string_view palavra) {
  Limpa();
  InsereSimbolo(palavra);
}

// The buffer and its capacity are kept for reuse. base_ and anelBase_ may stay stale, as NovaPeca
// zeroes them with the first piece.
void TVariavelX::Limpa() {
  inicio_ = 0;
  tamanho_ = 0;
  trechos_.clear();
  emCorridas_ = 0;
  corridas_ = 0;
}

bool TVariavelX::operator==(const TVariavelX& outro) const {
  if (TamanhoPalavra() != outro.TamanhoPalavra()) return false;
  // A run of 70 'a' and 70 'a' bytes in a ring must compare equal, so the run lists are compared
  // if either side holds pieces.
  if (!trechos_.empty() || !outro.trechos_.empty()) return Corridas() == outro.Corridas();
  for (std::size_t i = 0; i < tamanho_; ++i) {
    if (Simbolo(i) != outro.Simbolo(i)) return false;
  }
  return true;
}

}  // namespace vren
