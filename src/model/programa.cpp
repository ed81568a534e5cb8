// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/programa.h"

#include <algorithm>
#include <utility>

namespace vren {

// The reserved sizes only spare early regrowth; they do not limit the lists.
TPrograma::TPrograma() {
  listaRotulos_.reserve(100);
  listaTransicoes_.reserve(200);
}

// The default member initialisers run first and bind the public views to this object's own lists;
// the assignment then fills those lists. Views taken from the other program would refer to its
// lists instead.
TPrograma::TPrograma(TPrograma&& outro) noexcept { *this = std::move(outro); }

// Replaces the owning vectors, so the objects this program held before are destroyed and pointers
// to them dangle; Assume keeps them alive. The moved labels and transitions keep their addresses,
// so the pointers in the lists stay valid.
TPrograma& TPrograma::operator=(TPrograma&& outro) noexcept {
  if (this == &outro) return *this;
  TomaDefinicao(outro);
  rotulos_ = std::move(outro.rotulos_);
  transicoes_ = std::move(outro.transicoes_);
  return *this;
}

// Moves raw pointers but not the objects behind them. The caller must also move rotulos_ and
// transicoes_, or this program's lists would point at objects that `outro` still owns and
// destroys.
void TPrograma::TomaDefinicao(TPrograma& outro) {
  Alfabeto = std::move(outro.Alfabeto);
  SimboloAuxiliar = std::move(outro.SimboloAuxiliar);
  SimboloVazio = std::move(outro.SimboloVazio);
  Nome = std::move(outro.Nome);
  Largura = outro.Largura;
  Altura = outro.Altura;
  listaRotulos_ = std::move(outro.listaRotulos_);
  listaTransicoes_ = std::move(outro.listaTransicoes_);
  rotuloPartida_ = std::exchange(outro.rotuloPartida_, nullptr);
  // A moved-from vector is valid but its content is unspecified, so clearing is what guarantees
  // empty lists.
  outro.listaRotulos_.clear();
  outro.listaTransicoes_.clear();
}

TRotulo* TPrograma::CriaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y,
                               std::string_view simboloAtribuicao, bool paradaAceita) {
  auto rotulo = std::make_unique<TRotulo>();
  // Wrapping arithmetic: a file may hold any 32-bit position, and the reader
  // passes PosX + 30 so that the subtraction gives the stored value back.
  rotulo->PosX = static_cast<std::int32_t>(static_cast<std::uint32_t>(x) - 30u);
  rotulo->PosY = static_cast<std::int32_t>(static_cast<std::uint32_t>(y) - 20u);
  rotulo->Tipo = tipo;
  // A kind without a case here keeps the caption a new TRotulo starts with; it is not refused.
  switch (tipo) {
    case trPartida:
      rotulo->Texto = TextoPartida;
      break;
    case trLer:
      rotulo->Texto = TextoLer;
      break;
    case trAtribuicao:
      rotulo->Texto = PrefixoAtribuicao;
      rotulo->Texto += simboloAtribuicao;
      break;
    case trParada:
      rotulo->Texto = paradaAceita ? TextoAceita : TextoRejeita;
      break;
    default:
      break;
  }
  // Each label has its own heap allocation, so the returned pointer survives growth of the owning
  // vector.
  rotulos_.push_back(std::move(rotulo));
  return rotulos_.back().get();
}

TTransicao* TPrograma::CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler,
                                     std::string_view simbolo, TLegendaAnterior* alterada) {
  auto nova = std::make_unique<TTransicao>();
  nova->Origem = origem;
  nova->Destino = destino;
  // A read transition from a label to itself is a loop: it keeps its symbol but gets no caption
  // here and merges with no sibling.
  if (ler == 1 && origem == destino) {
    nova->Tipo = ttLaco;
    nova->Simbolo = simbolo;
  } else if (ler == 1) {
    nova->Simbolo = simbolo;
    nova->Legenda = nova->Simbolo;
    // The new transition is not in the list yet, so the search cannot find it.
    auto irma = std::find_if(ListaTransicoes.begin(), ListaTransicoes.end(), [&](const TTransicao* t) {
      return t->Origem == origem && t->Destino == destino;
    });
    if (irma != ListaTransicoes.end()) {
      // The old caption must be copied before the merge below overwrites it.
      if (alterada) *alterada = {*irma, (*irma)->Legenda};
      // The new symbol goes in front, and both transitions end with the same text: a sibling
      // captioned "a" and a new symbol "b" give "b,a" on both. Only the first sibling found is
      // updated.
      nova->Legenda += ',';
      nova->Legenda += (*irma)->Legenda;
      (*irma)->Legenda = nova->Legenda;
    }
    nova->Tipo = ttLer;
  } else {
    nova->Tipo = ttSimples;
  }
  transicoes_.push_back(std::move(nova));
  return transicoes_.back().get();
}

std::int32_t TPrograma::Arrastar(std::int32_t x, std::int32_t y) const {
  // Positions may be anywhere in the 32-bit range, so the sums with the box size are done in 64
  // bits to avoid overflow.
  const std::int64_t px = x;
  const std::int64_t py = y;
  std::int32_t resultado = -1;
  const std::size_t n = ListaRotulos.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TRotulo* r = ListaRotulos[i];
    const std::int64_t left = r->PosX;
    const std::int64_t top = r->PosY;
    if (left < px && px < left + LarguraRotulo && top < py && py < top + AlturaRotulo) {
      // The search goes on after a hit, so where boxes overlap the label later in the list wins.
      // Points exactly on an edge do not count.
      resultado = static_cast<std::int32_t>(i);
    }
  }
  return resultado;
}

TExclusaoRotulo TPrograma::ExcluiRotulo(std::size_t indice) {
  TExclusaoRotulo exclusao;
  // The returned record has a null Rotulo, which DesfazExclusao takes as nothing to undo.
  if (indice >= listaRotulos_.size()) return exclusao;
  TRotulo* rotulo = listaRotulos_[indice];
  exclusao.Indice = indice;
  exclusao.Rotulo = rotulo;
  // Indices must be recorded before anything is removed. If transitions 1 and 3 of four are taken
  // out, putting them back at 1 and then at 3 rebuilds the old order.
  for (std::size_t i = 0; i < listaTransicoes_.size(); ++i) {
    TTransicao* t = listaTransicoes_[i];
    if (t->Origem == rotulo || t->Destino == rotulo) exclusao.Transicoes.emplace_back(i, t);
  }
  std::erase_if(listaTransicoes_,
                [rotulo](const TTransicao* t) { return t->Origem == rotulo || t->Destino == rotulo; });
  listaRotulos_.erase(listaRotulos_.begin() + static_cast<std::ptrdiff_t>(indice));
  return exclusao;
}

void TPrograma::DesfazExclusao(const TExclusaoRotulo& exclusao) {
  if (!exclusao.Rotulo) return;
  InsereRotulo(exclusao.Indice, exclusao.Rotulo);
  // Ascending indices of the old list: each lands where it was once the ones
  // before it are back.
  for (const auto& [i, t] : exclusao.Transicoes) InsereTransicao(i, t);
}

namespace {
// `legenda` without the entry `simbolo` (a whole comma-separated entry, the
// first one that matches).
std::string SemEntrada(const std::string& legenda, const std::string& simbolo) {
  // Empty entries are kept when splitting, so the remaining commas survive. Taking "b" out of
  // "c,b,a" gives "c,a", while "bb" is not touched by "b".
  std::vector<std::string> entradas;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t virgula = legenda.find(',', inicio);
    entradas.push_back(
        legenda.substr(inicio, virgula == std::string::npos ? std::string::npos : virgula - inicio));
    if (virgula == std::string::npos) break;
    inicio = virgula + 1;
  }
  auto it = std::find(entradas.begin(), entradas.end(), simbolo);
  if (it == entradas.end()) return legenda;
  entradas.erase(it);
  std::string resultado;
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    if (i > 0) resultado += ',';
    resultado += entradas[i];
  }
  return resultado;
}
}  // namespace

TExclusaoTransicao TPrograma::ExcluiTransicao(std::size_t indice) {
  TExclusaoTransicao exclusao;
  if (indice >= listaTransicoes_.size()) return exclusao;
  TTransicao* t = listaTransicoes_[indice];
  exclusao.Indice = indice;
  exclusao.Transicao = t;
  // Simple transitions and loops leave the captions of others alone.
  if (t->Tipo == ttLer) {
    for (TTransicao* outra : listaTransicoes_) {
      if (outra == t || outra->Origem != t->Origem || outra->Destino != t->Destino) continue;
      std::string nova = SemEntrada(outra->Legenda, t->Simbolo);
      // Unchanged captions are not recorded, so Legendas lists just the siblings that undoing has
      // to restore.
      if (nova == outra->Legenda) continue;
      exclusao.Legendas.push_back({outra, outra->Legenda});
      outra->Legenda = std::move(nova);
    }
  }
  // The caption of the removed transition itself was left as it was, so reinserting the object
  // brings it back whole.
  RetiraTransicao(indice);
  return exclusao;
}

void TPrograma::DesfazExclusao(const TExclusaoTransicao& exclusao) {
  if (!exclusao.Transicao) return;
  InsereTransicao(exclusao.Indice, exclusao.Transicao);
  // Whole captions are put back, not single entries, so any later change to them must be undone
  // first or it is overwritten.
  for (const TLegendaAnterior& l : exclusao.Legendas) l.Transicao->Legenda = l.Legenda;
}

// An index past the end appends. The list does not take ownership: the label must outlive its
// place in it.
void TPrograma::InsereRotulo(std::size_t indice, TRotulo* rotulo) {
  listaRotulos_.insert(
      listaRotulos_.begin() + static_cast<std::ptrdiff_t>(std::min(indice, listaRotulos_.size())), rotulo);
}

// Only the list entry goes; the object stays with its owner, ready for InsereRotulo. An index out
// of range gives null and changes nothing.
TRotulo* TPrograma::RetiraRotulo(std::size_t indice) {
  if (indice >= listaRotulos_.size()) return nullptr;
  TRotulo* r = listaRotulos_[indice];
  listaRotulos_.erase(listaRotulos_.begin() + static_cast<std::ptrdiff_t>(indice));
  return r;
}

// Clamps the index as InsereRotulo does, and does not touch any caption.
void TPrograma::InsereTransicao(std::size_t indice, TTransicao* transicao) {
  listaTransicoes_.insert(
      listaTransicoes_.begin() + static_cast<std::ptrdiff_t>(std::min(indice, listaTransicoes_.size())),
      transicao);
}

TTransicao* TPrograma::RetiraTransicao(std::size_t indice) {
  if (indice >= listaTransicoes_.size()) return nullptr;
  TTransicao* t = listaTransicoes_[indice];
  listaTransicoes_.erase(listaTransicoes_.begin() + static_cast<std::ptrdiff_t>(indice));
  return t;
}

// RotuloPartida keeps its value, so it may now name a label outside the list.
void TPrograma::EsvaziaListas() {
  listaRotulos_.clear();
  listaTransicoes_.clear();
}

bool TPrograma::ContemRotulo(const TRotulo* rotulo) const {
  // Compares addresses and never reads through `rotulo`, so two labels with equal content remain
  // distinct.
  return std::find(ListaRotulos.begin(), ListaRotulos.end(), rotulo) != ListaRotulos.end();
}

// `outro` must be a different program, because the loops append to this program's vectors while
// walking those of `outro`.
void TPrograma::Assume(TPrograma&& outro) {
  TomaDefinicao(outro);
  // Appending instead of replacing keeps the earlier objects alive; they accumulate with each call
  // until this program is destroyed or assigned over.
  for (auto& r : outro.rotulos_) rotulos_.push_back(std::move(r));
  for (auto& t : outro.transicoes_) transicoes_.push_back(std::move(t));
  // The loops leave null owners behind, which are dropped here.
  outro.rotulos_.clear();
  outro.transicoes_.clear();
}

}  // namespace vren
