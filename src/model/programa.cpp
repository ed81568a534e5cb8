#include "model/programa.h"

#include <algorithm>

namespace vren {

TPrograma::TPrograma() {
  ListaRotulos.reserve(100);
  ListaTransicoes.reserve(200);
}

TRotulo* TPrograma::CriaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y,
                               std::string_view simboloAtribuicao, bool paradaAceita) {
  auto rotulo = std::make_unique<TRotulo>();
  // Wrapping arithmetic: a file may hold any 32-bit position, and the reader
  // passes PosX + 30 so that the subtraction gives the stored value back.
  rotulo->PosX = static_cast<std::int32_t>(static_cast<std::uint32_t>(x) - 30u);
  rotulo->PosY = static_cast<std::int32_t>(static_cast<std::uint32_t>(y) - 20u);
  rotulo->Tipo = tipo;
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
  rotulos_.push_back(std::move(rotulo));
  return rotulos_.back().get();
}

TTransicao* TPrograma::CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler) {
  auto nova = std::make_unique<TTransicao>();
  nova->Origem = origem;
  nova->Destino = destino;
  if (ler == 1 && origem == destino) {
    nova->Tipo = ttLaco;
    nova->Simbolo = SimboloTransicao;
  } else if (ler == 1) {
    nova->Simbolo = SimboloTransicao;
    nova->Legenda = nova->Simbolo;
    auto irma = std::find_if(ListaTransicoes.begin(), ListaTransicoes.end(), [&](const TTransicao* t) {
      return t->Origem == origem && t->Destino == destino;
    });
    if (irma != ListaTransicoes.end()) {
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
  const std::int64_t px = x;
  const std::int64_t py = y;
  std::int32_t resultado = -1;
  const std::size_t n = ListaRotulos.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TRotulo* r = ListaRotulos[i];
    const std::int64_t left = r->PosX;
    const std::int64_t top = r->PosY;
    if (left < px && px < left + LarguraRotulo && top < py && py < top + AlturaRotulo) {
      resultado = static_cast<std::int32_t>(i);
    }
  }
  return resultado;
}

void TPrograma::ExcluiRotulo(std::size_t indice) {
  if (indice >= ListaRotulos.size()) return;
  const TRotulo* rotulo = ListaRotulos[indice];
  std::erase_if(ListaTransicoes,
                [rotulo](const TTransicao* t) { return t->Origem == rotulo || t->Destino == rotulo; });
  ListaRotulos.erase(ListaRotulos.begin() + static_cast<std::ptrdiff_t>(indice));
}

void TPrograma::EsvaziaListas() {
  ListaRotulos.clear();
  ListaTransicoes.clear();
}

bool TPrograma::ContemRotulo(const TRotulo* rotulo) const {
  return std::find(ListaRotulos.begin(), ListaRotulos.end(), rotulo) != ListaRotulos.end();
}

void TPrograma::Assume(TPrograma&& outro) {
  Alfabeto = std::move(outro.Alfabeto);
  SimboloAuxiliar = std::move(outro.SimboloAuxiliar);
  SimboloVazio = std::move(outro.SimboloVazio);
  Nome = std::move(outro.Nome);
  Largura = outro.Largura;
  Altura = outro.Altura;
  ListaRotulos = std::move(outro.ListaRotulos);
  ListaTransicoes = std::move(outro.ListaTransicoes);
  RotuloPartida = outro.RotuloPartida;
  for (auto& r : outro.rotulos_) rotulos_.push_back(std::move(r));
  for (auto& t : outro.transicoes_) transicoes_.push_back(std::move(t));
  outro.rotulos_.clear();
  outro.transicoes_.clear();
  outro.ListaRotulos.clear();
  outro.ListaTransicoes.clear();
  outro.RotuloPartida = nullptr;
}

}  // namespace vren
