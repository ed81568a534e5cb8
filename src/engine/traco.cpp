// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/traco.h"

#include <algorithm>
#include <charconv>

#include "model/variavel_x.h"

namespace vren {

namespace {

// "a linha tem N símbolos" in the note, Windows-1252.
constexpr std::string_view AntesDoTotal = "; a linha tem ";

}  // namespace

void TTraco::Limpa() { *this = TTraco(limites_); }

// Reads just Ponta symbols from each end of a long X, so recording a step does not copy the whole
// word.
std::string TTraco::LinhaDoX(const TVariavelX& x) const {
  const std::size_t n = x.TamanhoPalavra();
  if (n <= limites_.SimbolosLinha) return x.Conteudo();
  std::string inicio(Ponta, '\0');
  std::string fim(Ponta, '\0');
  for (std::size_t i = 0; i < Ponta; ++i) {
    inicio[i] = x.Simbolo(i);
    fim[i] = x.Simbolo(n - Ponta + i);
  }
  return Encurta(inicio, fim, n);
}

// Positions are 1-based: total 1000 and ponta 100 give "101 a 900". Simbolos reads the total back
// from this text, so AntesDoTotal must stay directly before the number.
std::string TTraco::MarcaEncurtada(std::uint64_t total, std::uint64_t ponta) {
  // Windows-1252: "s\xEDmbolos" is "símbolos".
  return "[... s\xEDmbolos " + std::to_string(ponta + 1) + " a " + std::to_string(total - ponta) +
         " omitidos" + std::string(AntesDoTotal) + std::to_string(total) + " s\xEDmbolos ...]";
}

std::string TTraco::Encurta(std::string_view inicio, std::string_view fim, std::uint64_t total) {
  std::string linha;
  const std::string marca = MarcaEncurtada(total);
  linha.reserve(inicio.size() + marca.size() + fim.size());
  linha.append(inicio).append(marca).append(fim);
  return linha;
}

std::uint64_t TTraco::Simbolos(std::string_view linha) {
  if (!Encurtada(linha)) return linha.size();
  // The search starts past the kept first symbols, so text in them that looks like the note is not
  // matched. from_chars then stops at the space after the number.
  const std::size_t p = linha.find(AntesDoTotal, Ponta);
  if (p == std::string_view::npos) return linha.size();
  std::uint64_t total = 0;
  const char* de = linha.data() + p + AntesDoTotal.size();
  std::from_chars(de, linha.data() + linha.size(), total);
  return total;
}

std::size_t TTraco::Encurtadas() const {
  auto conta = [](const auto& linhas) {
    return static_cast<std::size_t>(
        std::count_if(linhas.begin(), linhas.end(), [](const std::string& l) { return Encurtada(l); }));
  };
  return conta(inicio_) + conta(fim_);
}

void TTraco::AdicionaX(const TVariavelX& x) { AdicionaGuardada(LinhaDoX(x)); }

std::string TTraco::Curta(std::string linha, const TLimites& limites) {
  // A line is cut only when it is longer than both limits.
  if (linha.size() <= limites.SimbolosLinha || linha.size() <= MaxSimbolosLinha) return linha;
  const std::string_view v(linha);
  return Encurta(v.substr(0, Ponta), v.substr(v.size() - Ponta), v.size());
}

void TTraco::AdicionaPalavra(std::string linha) { AdicionaGuardada(Curta(std::move(linha), limites_)); }

// Lines go to inicio_ until one does not fit. From then on it is closed, and even a shorter line
// goes to fim_; letting it into inicio_ would put it ahead of older lines.
void TTraco::AdicionaGuardada(std::string linha) {
  if (!inicioFechado_) {
    if (inicio_.size() < MaxLinhasInicio && bytesInicio_ + linha.size() <= limites_.BytesInicio) {
      bytesInicio_ += linha.size();
      inicio_.push_back(std::move(linha));
      return;
    }
    inicioFechado_ = true;
  }
  bytesFim_ += linha.size();
  fim_.push_back(std::move(linha));
  // The newest line stays even when it alone exceeds BytesFim; the oldest ones move into the
  // omitted count.
  while (fim_.size() > 1 && (fim_.size() > MaxLinhasFim || bytesFim_ > limites_.BytesFim)) {
    bytesFim_ -= fim_.front().size();
    fim_.pop_front();
    ++omitidas_;
  }
}

void TTraco::Omite(std::uint64_t n) {
  if (n == 0) return;
  inicioFechado_ = true;
  // The lines in fim_ come before the n skipped ones and join the same gap: three of them and
  // Omite(10) add 13. fim_ is left empty, the state in which RecuperaUltima acts.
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
  // With fim_ empty and lines omitted, the newest line lies in the gap and its text is not stored;
  // taking one from inicio_ would remove an older line.
  if (omitidas_ > 0 || inicio_.empty()) return false;
  bytesInicio_ -= inicio_.back().size();
  inicio_.pop_back();
  inicioFechado_ = false;
  return true;
}

void TTraco::RecuperaUltima(const TVariavelX& x) {
  // Acts only when the newest line is an omitted one; otherwise it would add a line that is
  // already there.
  if (!fim_.empty() || omitidas_ == 0) return;
  RecuperaGuardada(LinhaDoX(x));
}

void TTraco::RecuperaUltima(std::string linha) {
  if (!fim_.empty() || omitidas_ == 0) return;
  RecuperaGuardada(Curta(std::move(linha), limites_));
}

void TTraco::RecuperaGuardada(std::string linha) {
  // The line moves from the gap to fim_, so the number of lines overall does not change.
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
