#include "model/variavel_x.h"

#include <algorithm>
#include <cstring>

namespace vren {

TVariavelX::TVariavelX(const TVariavelX& outro) { *this = outro; }

TVariavelX& TVariavelX::operator=(const TVariavelX& outro) {
  if (this != &outro) DefinePalavra(outro.Conteudo());
  return *this;
}

void TVariavelX::Cresce(std::size_t minimo) {
  std::size_t nova = capacidade_ == 0 ? 16 : capacidade_;
  while (nova < minimo) nova *= 2;
  if (nova == capacidade_) return;
  auto buf = std::make_unique<char[]>(nova);
  for (std::size_t i = 0; i < tamanho_; ++i) buf[i] = buf_[(inicio_ + i) & mascara_];
  buf_ = std::move(buf);
  capacidade_ = nova;
  mascara_ = nova - 1;
  inicio_ = 0;
}

void TVariavelX::InsereSimbolo(char simbolo) {
  if (tamanho_ == capacidade_) Cresce(tamanho_ + 1);
  buf_[(inicio_ + tamanho_) & mascara_] = simbolo;
  ++tamanho_;
}

void TVariavelX::InsereSimbolo(std::string_view simbolos) {
  if (tamanho_ + simbolos.size() > capacidade_) Cresce(tamanho_ + simbolos.size());
  for (char c : simbolos) {
    buf_[(inicio_ + tamanho_) & mascara_] = c;
    ++tamanho_;
  }
}

std::string TVariavelX::RetiraSimbolo() {
  if (tamanho_ == 0) return {};
  std::string s(1, buf_[inicio_]);
  inicio_ = (inicio_ + 1) & mascara_;
  --tamanho_;
  return s;
}

void TVariavelX::InsereNoInicio(char simbolo) {
  if (tamanho_ == capacidade_) Cresce(tamanho_ + 1);
  inicio_ = (inicio_ + mascara_) & mascara_;  // one back, around the ring
  buf_[inicio_] = simbolo;
  ++tamanho_;
}

void TVariavelX::RetiraUltimo() {
  if (tamanho_ > 0) --tamanho_;
}

std::string TVariavelX::Celula(std::size_t i) const {
  if (i >= tamanho_) return {};
  return std::string(1, Simbolo(i));
}

std::string TVariavelX::Conteudo() const {
  std::string s(tamanho_, '\0');
  if (tamanho_ == 0) return s;
  const std::size_t primeiro = std::min(tamanho_, capacidade_ - inicio_);
  std::memcpy(s.data(), buf_.get() + inicio_, primeiro);
  std::memcpy(s.data() + primeiro, buf_.get(), tamanho_ - primeiro);
  return s;
}

void TVariavelX::DefinePalavra(std::string_view palavra) {
  inicio_ = 0;
  tamanho_ = 0;
  InsereSimbolo(palavra);
}

bool TVariavelX::operator==(const TVariavelX& outro) const {
  if (tamanho_ != outro.tamanho_) return false;
  for (std::size_t i = 0; i < tamanho_; ++i) {
    if (Simbolo(i) != outro.Simbolo(i)) return false;
  }
  return true;
}

}  // namespace vren
