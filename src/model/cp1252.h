// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 text at the edges of the core: conversion to and from Unicode
// (code points, UTF-8 and UTF-16). The five bytes that Windows-1252 leaves
// undefined map to the C1 controls of the same value, so every byte sequence
// survives a round trip.

#include <optional>
#include <string>
#include <string_view>

namespace vren::cp1252 {

// The code point a byte stands for.
char32_t ParaUnicode(unsigned char byte);

// The byte for a code point, or -1 when Windows-1252 cannot hold it.
int DeUnicode(char32_t codigo);

std::string ParaUtf8(std::string_view texto);
std::u16string ParaUtf16(std::string_view texto);

// nullopt when the input is not valid UTF-8 / UTF-16, or holds a character
// that Windows-1252 cannot hold.
std::optional<std::string> DeUtf8(std::string_view utf8);
std::optional<std::string> DeUtf16(std::u16string_view utf16);

// Whether the bytes are valid UTF-8.
bool Utf8Valido(std::string_view bytes);

// The first character of `utf8` that Windows-1252 cannot hold, as UTF-8, or
// empty when every character fits; U+FFFD when the text is not valid UTF-8.
std::string PrimeiroInvalido(std::string_view utf8);

}  // namespace vren::cp1252
