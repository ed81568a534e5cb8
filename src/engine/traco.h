// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace of a computation: the content of X before the run, then after every
// executed label, one line each (Windows-1252 bytes).
//
// The trace stays bounded in memory for runs of any length. It keeps the first
// lines (at most MaxLinhasInicio lines and MaxBytesInicio bytes) and the last
// lines (at most MaxLinhasFim lines and MaxBytesFim bytes); the lines between
// are counted, not kept, and Linhas() shows one marker line in their place. The
// newest line is always kept.
//
// A line longer than MaxSimbolosLinha symbols is kept shortened: its first and
// its last Ponta symbols with a note between them that says which symbols were
// left out and how many the line has (Encurta). A kept line is therefore never
// longer than Ponta * 2 plus the note, and a line is a shortened one exactly
// when it is longer than MaxSimbolosLinha (Encurtada). So the whole trace holds
// at most 20 000 lines and about 8 MiB, whatever X grows to.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vren {

class TVariavelX;

class TTraco {
 public:
  static constexpr std::size_t MaxLinhasInicio = 10'000;
  static constexpr std::size_t MaxLinhasFim = 10'000;
  static constexpr std::size_t MaxBytesInicio = std::size_t{4} << 20;
  static constexpr std::size_t MaxBytesFim = std::size_t{4} << 20;
  static constexpr std::size_t MaxSimbolosLinha = 1000;
  static constexpr std::size_t Ponta = 500;  // symbols kept at each end of a longer line

  // How much a trace keeps. The windows' trace (the default) shortens long
  // lines as above; the command line's keeps every line whole, within the
  // larger byte bounds it always had, since nothing has to show it on screen.
  struct TLimites {
    std::size_t SimbolosLinha;  // a longer line is shortened
    std::size_t BytesInicio, BytesFim;
  };
  static constexpr TLimites LimitesJanela{MaxSimbolosLinha, MaxBytesInicio, MaxBytesFim};
  static constexpr TLimites LimitesInteiros{static_cast<std::size_t>(-1), std::size_t{16} << 20,
                                            std::size_t{16} << 20};

  TTraco() = default;
  explicit TTraco(const TLimites& limites) : limites_(limites) {}
  const TLimites& Limites() const { return limites_; }

  void Limpa();

  // Appends one line at the end (shortened when longer than the limits allow).
  void AdicionaPalavra(std::string linha);
  // Appends the content of X, reading no more of it than a shortened line
  // keeps.
  void AdicionaX(const TVariavelX& x);
  // Appends a line as the trace keeps it: as it is when at most
  // Limites().SimbolosLinha long, else made by Encurta.
  void AdicionaGuardada(std::string linha);
  // `linha` as a trace with the windows' limits keeps it.
  static std::string Curta(std::string linha) { return Curta(std::move(linha), LimitesJanela); }
  static std::string Curta(std::string linha, const TLimites& limites);
  // The content of X as this trace keeps it, reading no more of X than that.
  std::string LinhaDoX(const TVariavelX& x) const;

  // Records that `n` lines were executed past the current end without being
  // kept; they precede any line added later. The kept last lines, being older
  // than these, are dropped too.
  void Omite(std::uint64_t n);

  // Takes the newest line away (a step taken back), leaving the kept first and
  // last lines as adding the remaining lines afresh would. Refuses, false,
  // when there is no line or the newest one is counted among the omitted.
  bool RemoveUltima();
  // Whether the newest line is kept (false also for an empty trace). After
  // RemoveUltima it may not be: RecuperaUltima then gives it back its text.
  bool UltimaGuardada() const { return !fim_.empty() || (omitidas_ == 0 && !inicio_.empty()); }
  // Turns the newest omitted line back into a kept one with the text
  // `linha`; does nothing unless the newest line is an omitted one.
  void RecuperaUltima(std::string linha);
  void RecuperaUltima(const TVariavelX& x);

  std::uint64_t TotalLinhas() const { return inicio_.size() + omitidas_ + fim_.size(); }
  std::uint64_t Omitidas() const { return omitidas_; }
  bool InicioCompleto() const { return inicioFechado_; }
  bool Vazio() const { return TotalLinhas() == 0; }

  const std::vector<std::string>& Inicio() const { return inicio_; }
  const std::deque<std::string>& Fim() const { return fim_; }

  // Every kept line in order, with MarcaOmissao in place of the omitted ones.
  std::vector<std::string> Linhas() const;

  // The line that stands for `n` omitted lines.
  static std::string MarcaOmissao(std::uint64_t n);

  // A line of `total` symbols shortened: `inicio` (its first Ponta symbols),
  // the note, `fim` (its last Ponta).
  static std::string Encurta(std::string_view inicio, std::string_view fim, std::uint64_t total);
  // The note that stands for the symbols left out of a line of `total`, of
  // which the first and the last `ponta` are kept.
  static std::string MarcaEncurtada(std::uint64_t total, std::uint64_t ponta = Ponta);
  // Whether a line kept by a trace with the windows' limits is a shortened
  // one (these three read such traces only).
  static bool Encurtada(std::string_view linha) { return linha.size() > MaxSimbolosLinha; }
  // The symbols a kept line stands for: its length, or what its note says.
  static std::uint64_t Simbolos(std::string_view linha);
  // How many kept lines are shortened ones.
  std::size_t Encurtadas() const;

 private:
  void RecuperaGuardada(std::string linha);

  std::vector<std::string> inicio_;
  std::size_t bytesInicio_ = 0;
  bool inicioFechado_ = false;
  std::deque<std::string> fim_;
  std::size_t bytesFim_ = 0;
  std::uint64_t omitidas_ = 0;
  TLimites limites_ = LimitesJanela;
};

}  // namespace vren
