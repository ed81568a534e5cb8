// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program file (.vrn): its reader and its writer.
//
// The file is Windows-1252 text, one value per line, each line ended by CR LF:
// the program name, the canvas width and height, n and the n alphabet entries,
// the auxiliary and empty-word symbols, m and the m label records (kind, PosX,
// PosY, caption), k and the k transition records (origin index, destination
// index, symbol, caption, kind).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/programa.h"

namespace vren {

// The outcome of reading a program file. Programa is set only when the whole
// file was valid; otherwise Linha is the 1-based line at fault (0 when the file
// itself could not be read) and Erro the message, in Portuguese (UTF-8), which
// already begins with "Linha N: " when a line is at fault.
struct TLeitura {
  std::optional<TPrograma> Programa;
  int Linha = 0;
  std::string Erro;

  bool Ok() const { return Programa.has_value(); }
};

// Reads a whole file held in memory. Lines end at CR (an LF right after it is
// skipped) or at a lone LF; the last line may lack its end; byte 26 ends the
// file. The program is built anew: the caller decides what it replaces.
TLeitura LeFluxograma(std::string_view bytes);

// The largest program file read: 256 MiB.
inline constexpr std::uint64_t TamanhoMaximoArquivo = std::uint64_t{256} << 20;

// Reads the named file (the name as the operating system takes it). Only a
// regular file of at most TamanhoMaximoArquivo bytes is read: a folder, a
// device, a pipe or a socket is refused, and so is a larger file, with
// Linha 0 and the reason in Erro.
TLeitura LeArquivoFluxograma(const std::string& caminho);

// The message (UTF-8) telling why the program cannot be written faithfully, or
// nullopt when it can: a string holding CR, LF or byte 26 would break the lines
// of the file, and a transition must join two labels of ListaRotulos.
std::optional<std::string> ErroGravacao(const TPrograma& programa);

// The exact bytes of the file for the program. Check ErroGravacao first: a
// program it refuses gives a file that does not read back to the same program.
std::string GravaFluxograma(const TPrograma& programa);

// Writes the program to the named file as SubstituiArquivo does (files/
// substitui.h): atomically where the folder allows it and the file has one
// link, in place otherwise. A program ErroGravacao refuses is not written, and
// the file is left as it was. On failure `erro` holds the message (Portuguese,
// UTF-8).
bool GravaArquivoFluxograma(const std::string& caminho, const TPrograma& programa, std::string& erro);

}  // namespace vren
