#include "engine/traco.h"

namespace vren {

void TTraco::Limpa() { *this = TTraco(); }

void TTraco::AdicionaPalavra(std::string linha) {
  if (!inicioFechado_) {
    if (inicio_.size() < MaxLinhasInicio && bytesInicio_ + linha.size() <= MaxBytesInicio) {
      bytesInicio_ += linha.size();
      inicio_.push_back(std::move(linha));
      return;
    }
    inicioFechado_ = true;
  }
  bytesFim_ += linha.size();
  fim_.push_back(std::move(linha));
  while (fim_.size() > 1 && (fim_.size() > MaxLinhasFim || bytesFim_ > MaxBytesFim)) {
    bytesFim_ -= fim_.front().size();
    fim_.pop_front();
    ++omitidas_;
  }
}

void TTraco::Omite(std::uint64_t n) {
  if (n == 0) return;
  inicioFechado_ = true;
  omitidas_ += n + fim_.size();
  fim_.clear();
  bytesFim_ = 0;
}

bool TTraco::RemoveUltima() {
  if (!fim_.empty()) {
    bytesFim_ -= fim_.back().size();
    fim_.pop_back();
    // With nothing omitted and no last lines left, every line is a first line
    // again, and the next one may join them.
    if (fim_.empty() && omitidas_ == 0) inicioFechado_ = false;
    return true;
  }
  if (omitidas_ > 0 || inicio_.empty()) return false;
  bytesInicio_ -= inicio_.back().size();
  inicio_.pop_back();
  inicioFechado_ = false;
  return true;
}

void TTraco::RecuperaUltima(std::string linha) {
  if (!fim_.empty() || omitidas_ == 0) return;
  --omitidas_;
  bytesFim_ += linha.size();
  fim_.push_back(std::move(linha));
}

std::vector<std::string> TTraco::Linhas() const {
  std::vector<std::string> linhas;
  linhas.reserve(inicio_.size() + fim_.size() + 1);
  linhas.insert(linhas.end(), inicio_.begin(), inicio_.end());
  if (omitidas_ > 0) linhas.push_back(MarcaOmissao(omitidas_));
  linhas.insert(linhas.end(), fim_.begin(), fim_.end());
  return linhas;
}

std::string TTraco::MarcaOmissao(std::uint64_t n) {
  return "[... " + std::to_string(n) + (n == 1 ? " linha omitida" : " linhas omitidas") + " ...]";
}

}  // namespace vren
