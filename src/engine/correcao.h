// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grading file's formats: the result codes a row may expect, a row
// "PALAVRA<TAB>RESULTADO", lists of words with their expected results, the
// encodings and line ends of such files, and the quoting of words in messages
// and in tab-separated output.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/execucao.h"

namespace vren {

// A string quoted JSON style (UTF-8 in, UTF-8 out), so that blanks, tabs and
// the empty word show in a message. A byte that is not part of valid UTF-8
// (a file name from another system) is written as the four characters \xHH
// (the backslash itself escaped, so "\\xE9" in the JSON text), never raw:
// the output is always valid JSON.
void AnexaJson(std::string& s, std::string_view utf8, bool aspas = true);
std::string Aspas(std::string_view utf8);
// A field of tab-separated output: TAB, CR, LF, NUL and the backslash
// written as \t, \r, \n, \0 and \\, so that a field never splits and the
// output stays text.
// A byte that is not part of valid UTF-8 is written as \xHH.
void AnexaTsv(std::string& s, std::string_view utf8);
// Bytes as text a terminal or a message can show: valid UTF-8 as it is,
// every other byte and every control character but TAB as \xHH.
std::string TextoSeguro(std::string_view bytes);

// The word (UTF-8) in Windows-1252, or nullopt with the reason in `erro`:
// "a palavra não é texto UTF-8 válido", or the character it cannot hold.
std::optional<std::string> ConvertePalavra(std::string_view utf8, std::string& erro);

// One row of a grading file: a word and the result expected for it.
struct TExpectativa {
  std::uint64_t Linha = 0;  // 1-based line of the file
  std::string Palavra;      // UTF-8, as written
  std::string Codigo;       // upper case, one of CodigosResultado; empty: none
};

// Reads one line "PALAVRA<TAB>RESULTADO": the word before the first TAB, the
// result after it, blanks around it ignored, any case; blanks and TABs that end
// the line are ignored too, anything else after a second TAB is a field too
// many. Returns the reason the line is refused, without its place ("falta o
// TAB ...", "a linha tem um campo a mais ...", "resultado esperado
// desconhecido ..."), or an empty string when `e` was filled. With
// `tabOpcional`, a line without a TAB is a word with no expected result, and
// so is one whose result is blank.
std::string LeLinhaExpectativa(std::string_view linha, TExpectativa& e, bool tabOpcional = false);

// How a file of words was written, so that what is saved goes back the same
// way: its encoding and its line ends.
enum class TCodificacao { Utf8, Utf8ComBom, Windows1252 };
struct TFormaTexto {
  TCodificacao Codificacao = TCodificacao::Utf8;
  bool Crlf = false;  // lines end in CR LF
  bool operator==(const TFormaTexto&) const = default;
};

// The bytes of a text file as UTF-8: UTF-8 with or without a byte-order mark
// (which is dropped), or else, when the bytes are not UTF-8, Windows-1252.
// `forma` tells which, and whether the first line ends in CR LF.
std::string DecodificaTexto(std::string_view bytes, TFormaTexto& forma);

// UTF-8 text whose lines end in LF, as the bytes of a file in `forma` (a
// byte-order mark first for Utf8ComBom, CR LF for Crlf). Windows-1252 cannot
// hold every character: then nullopt, and `erro` names the first such
// character and its line ("linha N: ...").
std::optional<std::string> CodificaTexto(std::string_view utf8, const TFormaTexto& forma, std::string& erro);

// A list of words as the test window takes it (UTF-8): one per line, each
// line a word or "PALAVRA<TAB>RESULTADO"; a CR before the LF and a byte-order
// mark at the start are dropped, empty lines skipped (the empty word is a line
// with a TAB and nothing before it). Every line is read: the good ones go to
// Palavras, each bad one to Ruins with its line and why ("linha N: ...").
struct TLinhaRuim {
  std::uint64_t Linha = 0;
  std::string Erro;
};
struct TListaPalavras {
  std::vector<TExpectativa> Palavras;
  std::vector<TLinhaRuim> Ruins;
  bool Ok() const { return Ruins.empty(); }
};
TListaPalavras LeListaPalavras(std::string_view texto);

}  // namespace vren
