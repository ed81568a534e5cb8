// SPDX-License-Identifier: GPL-3.0-or-later
// The program's compiler: TProgramaCompilado, the flowchart as the run loops
// read it (see execucao.h). Invariants the loops rely on:
// - every label, and every end of a transition, has a node; a node's `prox`
//   is the target of its label's first outgoing transition (-1: none), and
//   Inicio() the target of the last transition leaving the start label;
// - a read label's table (or list) gives, per byte, the target of its first
//   transition on that byte, and its empty-X slot the first transition on the
//   empty word or the empty-word symbol (-1 where there is none);
// - a cycle (TCiclo) of a read label on byte c is the short chain (about
//   MaxCiclo labels at most) of labels that do not read, after reading c,
//   that leads back to the same label; `passos` counts the read too, Anexo()
//   is what it appends.
#include <algorithm>
#include <functional>
#include <utility>

#include "engine/efeito_rotulo.h"

namespace vren {

using namespace interno;

TProgramaCompilado::TProgramaCompilado(const TPrograma& programa) {
  auto cria = [&](const TRotulo* r) {
    TNo n;
    switch (r->Tipo) {
      case trLer:
        n.tipo = tnLer;
        break;
      case trAtribuicao:
        n.tipo = tnAtribui;
        if (r->Texto.size() >= 9) n.simbolo = static_cast<unsigned char>(r->Texto[8]);
        break;
      case trParada:
        n.tipo = tnPara;
        break;
      default:
        n.tipo = tnNada;
        break;
    }
    n.aceita = r->Texto == TextoAceita;
    nos_.push_back(n);
    rotulos_.push_back(r);
  };

  // The node of each label, as (label, node) pairs sorted by label: a third
  // of the memory of a hash table, for programs of millions of labels.
  using TPar = std::pair<const TRotulo*, std::int32_t>;
  const std::less<const TRotulo*> antes;
  std::vector<TPar> indice;
  auto acha = [&](const TRotulo* r) -> std::int32_t {
    auto it = std::lower_bound(indice.begin(), indice.end(), r,
                               [&](const TPar& par, const TRotulo* x) { return antes(par.first, x); });
    return it != indice.end() && it->first == r ? it->second : -1;
  };
  // Nodes for labels not yet known, in the order they come (repeats ignored).
  auto acrescenta = [&](const std::vector<const TRotulo*>& novos) {
    std::vector<TPar> ordem;  // (label, first position)
    ordem.reserve(novos.size());
    for (std::size_t i = 0; i < novos.size(); ++i) ordem.emplace_back(novos[i], static_cast<std::int32_t>(i));
    std::sort(ordem.begin(), ordem.end(), [&](const TPar& x, const TPar& y) {
      return x.first != y.first ? antes(x.first, y.first) : x.second < y.second;
    });
    ordem.erase(std::unique(ordem.begin(), ordem.end(),
                            [](const TPar& x, const TPar& y) { return x.first == y.first; }),
                ordem.end());
    std::sort(ordem.begin(), ordem.end(), [](const TPar& x, const TPar& y) { return x.second < y.second; });
    for (TPar& par : ordem) {  // (none of them known yet)
      par.second = static_cast<std::int32_t>(nos_.size());
      cria(par.first);
      indice.push_back(par);
    }
    std::sort(indice.begin(), indice.end(),
              [&](const TPar& x, const TPar& y) { return antes(x.first, y.first); });
  };
  {
    std::vector<const TRotulo*> todos(programa.ListaRotulos.begin(), programa.ListaRotulos.end());
    if (programa.RotuloPartida) todos.push_back(programa.RotuloPartida);
    indice.reserve(todos.size());
    acrescenta(todos);
  }
  // Both ends of each transition; labels missing from the list get nodes too.
  std::vector<std::pair<std::int32_t, std::int32_t>> pontas(programa.ListaTransicoes.size());
  std::vector<const TRotulo*> faltam;
  for (std::size_t i = 0; i < pontas.size(); ++i) {
    const TTransicao* t = programa.ListaTransicoes[i];
    pontas[i] = {acha(t->Origem), acha(t->Destino)};
    if (pontas[i].first < 0) faltam.push_back(t->Origem);
    if (pontas[i].second < 0) faltam.push_back(t->Destino);
  }
  if (!faltam.empty()) {
    acrescenta(faltam);
    for (std::size_t i = 0; i < pontas.size(); ++i) {
      const TTransicao* t = programa.ListaTransicoes[i];
      pontas[i] = {acha(t->Origem), acha(t->Destino)};
    }
  }
  std::vector<TPar>().swap(indice);

  // The first outgoing transition of each label, the way out of the start
  // label, and the bytes the read labels read, each of which gets a class.
  std::vector<std::uint32_t> leituras(nos_.size(), 0);
  bool lido[256] = {};
  for (std::size_t i = 0; i < pontas.size(); ++i) {
    const TTransicao* t = programa.ListaTransicoes[i];
    const auto [o, d] = pontas[i];
    TNo& n = nos_[static_cast<std::size_t>(o)];
    if (n.prox < 0) n.prox = d;
    if (t->Origem == programa.RotuloPartida) inicio_ = d;
    if (n.tipo == tnLer) {
      ++leituras[static_cast<std::size_t>(o)];
      if (t->Simbolo.size() == 1) lido[static_cast<unsigned char>(t->Simbolo[0])] = true;
    }
  }
  std::uint16_t classes = 1;
  for (int b = 0; b < 256; ++b) {
    if (lido[b]) classe_[b] = classes++;
  }
  vazio_ = classes;
  // Tables by byte save a lookup per read; they are kept to programs where
  // they cost at most 256 bytes per transition, plus 256 KiB.
  std::size_t numLeituras = 0;
  for (const TNo& n : nos_) numLeituras += n.tipo == tnLer;
  const bool porByte = numLeituras * 257 <= 64 * programa.ListaTransicoes.size() + 65536;

  // A table over the classes costs vazio_ + 1 slots; a list, 2 per transition
  // and a scan. Lists only for labels of at most 8 transitions whose table
  // would be large next to them.
  for (std::size_t i = 0; i < nos_.size(); ++i) {
    TNo& n = nos_[i];
    if (n.tipo != tnLer) continue;
    if (porByte) {
      n.tipo = tnLerByte;
      n.tabela = static_cast<std::int32_t>(tabela_.size());
      tabela_.resize(tabela_.size() + 257, -1);
    } else if (leituras[i] > 8 || vazio_ + 1 <= 2 * static_cast<std::size_t>(leituras[i]) + 16) {
      n.tabela = static_cast<std::int32_t>(tabela_.size());
      tabela_.resize(tabela_.size() + vazio_ + 1, -1);
    } else {
      n.tipo = tnLerLista;
      n.tabela = static_cast<std::int32_t>(lista_.size());
      lista_.resize(lista_.size() + 2 + 2 * static_cast<std::size_t>(leituras[i]), -1);
      lista_[static_cast<std::size_t>(n.tabela)] = 0;
    }
  }

  // A read takes the first transition whose symbol equals the leftmost symbol
  // (one byte); on an empty X, the first whose symbol is empty or the
  // empty-word symbol.
  for (std::size_t i = 0; i < pontas.size(); ++i) {
    const TTransicao* t = programa.ListaTransicoes[i];
    const TNo& n = nos_[static_cast<std::size_t>(pontas[i].first)];
    const std::int32_t d = pontas[i].second;
    const bool vazio = t->Simbolo.empty() || t->Simbolo == programa.SimboloVazio;
    if (n.tipo == tnLer || n.tipo == tnLerByte) {
      const bool b = n.tipo == tnLerByte;
      std::int32_t* alvos = tabela_.data() + n.tabela;
      if (t->Simbolo.size() == 1) {
        const auto c = static_cast<unsigned char>(t->Simbolo[0]);
        std::int32_t& alvo = alvos[b ? c : classe_[c]];
        if (alvo < 0) alvo = d;
      }
      const std::size_t v = b ? 256 : vazio_;
      if (vazio && alvos[v] < 0) alvos[v] = d;
    } else if (n.tipo == tnLerLista) {
      std::int32_t* l = lista_.data() + n.tabela;
      if (t->Simbolo.size() == 1) {
        const auto b = static_cast<unsigned char>(t->Simbolo[0]);
        bool visto = false;
        for (std::int32_t j = 0; j < l[0] && !visto; ++j) visto = l[2 + 2 * j] == b;
        if (!visto) {
          l[2 + 2 * l[0]] = b;
          l[3 + 2 * l[0]] = d;
          ++l[0];
        }
      }
      if (vazio && l[1] < 0) l[1] = d;
    }
  }

  // The cycles: from each read label, each byte it reads, the labels that
  // follow up to the next read label; a cycle when that is the same label.
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < nos_.size(); ++i) {
    TNo& n = nos_[i];
    if (n.tipo != tnLer && n.tipo != tnLerLista && n.tipo != tnLerByte) continue;
    bytes.clear();
    if (n.tipo != tnLerLista) {
      for (int b = 0; b < 256; ++b) {
        if (classe_[b] != 0 && Alvo(n, b) >= 0) bytes.push_back(static_cast<std::uint8_t>(b));
      }
    } else {
      const std::int32_t* l = lista_.data() + n.tabela;
      for (std::int32_t j = 0; j < l[0]; ++j) bytes.push_back(static_cast<std::uint8_t>(l[2 + 2 * j]));
    }
    const auto primeiro = static_cast<std::int32_t>(ciclos_.size());
    for (std::uint8_t b : bytes) {
      std::int32_t atual = Alvo(n, b);
      TCiclo c;
      c.inicio = static_cast<std::uint32_t>(anexos_.size());
      c.passos = 1;
      c.simbolo = b;
      bool fecha = false;
      for (std::size_t k = 0; k <= MaxCiclo && atual >= 0; ++k) {
        if (static_cast<std::size_t>(atual) == i) {
          fecha = true;
          break;
        }
        const TNo& m = nos_[static_cast<std::size_t>(atual)];
        if (m.tipo != tnAtribui && m.tipo != tnNada) break;
        if (m.tipo == tnAtribui && m.simbolo >= 0) anexos_ += static_cast<char>(m.simbolo);
        ++c.passos;
        atual = m.prox;
      }
      if (!fecha) {
        anexos_.resize(c.inicio);
        continue;
      }
      c.tamanho = static_cast<std::uint32_t>(anexos_.size() - c.inicio);
      const std::string_view s = Anexo(c);
      c.uniforme = !s.empty() && s.find_first_not_of(s[0]) == std::string_view::npos;
      ciclos_.push_back(c);
    }
    if (ciclos_.size() > static_cast<std::size_t>(primeiro)) {
      n.ciclos = primeiro;
      n.simbolo = ciclos_.size() - static_cast<std::size_t>(primeiro) == 1 ? ciclos_.back().simbolo : -2;
      ciclos_.back().ultimo = true;
    }
  }
}

std::int32_t TProgramaCompilado::Alvo(const TNo& no, int b) const {
  if (!Le(no)) return -1;
  return Leitura(no, b, tabela_.data(), lista_.data(), classe_, vazio_);
}

}  // namespace vren
