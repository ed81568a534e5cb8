// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cp1252.h"

#include <array>
#include <cstdint>

namespace vren::cp1252 {
namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  //
};

// Encodes c in one to four bytes: the lead byte carries the length and the top bits, each later
// byte six more bits. For example 0x20AC becomes E2 82 AC. The value is not checked here; ParaUtf8
// passes results of ParaUnicode, which never exceed 0x2122.
void AnexaUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at `i`; returns false on malformed input
// (overlong forms, surrogates and values past U+10FFFF included).
bool LeUtf8(std::string_view s, std::size_t& i, char32_t& c) {
  // The caller must ensure i < s.size(). On success i moves past the character; on failure it
  // stays put, though c may already hold a partial value.
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = 0;
  // Smallest value that needs the chosen length. The bytes C0 80 decode to 0, below 0x80, so the
  // final check refuses them as overlong.
  char32_t minimo = 0;
  if (b0 < 0x80) {
    c = b0;
    ++i;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    c = b0 & 0x1F;
    extra = 1;
    minimo = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    c = b0 & 0x0F;
    extra = 2;
    minimo = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    c = b0 & 0x07;
    extra = 3;
    minimo = 0x10000;
  } else {
    return false;
  }
  // The last continuation byte sits at i + extra, so a character cut off by the end of the text is
  // refused before the loop reads past it.
  if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) return false;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  i += static_cast<std::size_t>(extra) + 1;
  return true;
}

}  // namespace

char32_t ParaUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return Faixa80[byte - 0x80];
  return byte;
}

int DeUnicode(char32_t codigo) {
  // Codes 0x80 to 0x9F must go through the table: 0x81 is found there and gives 0x81, but 0x80 is
  // absent and gives -1.
  if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) return static_cast<int>(codigo);
  for (std::size_t i = 0; i < Faixa80.size(); ++i) {
    if (Faixa80[i] == codigo) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::string ParaUtf8(std::string_view texto) {
  std::string s;
  s.reserve(texto.size());
  for (char b : texto) AnexaUtf8(s, ParaUnicode(static_cast<unsigned char>(b)));
  return s;
}

std::u16string ParaUtf16(std::string_view texto) {
  std::u16string s;
  s.reserve(texto.size());
  // One unit per byte is enough, since no mapped code point lies above 0xFFFF; the result has as
  // many units as the input has bytes.
  for (char b : texto) s += static_cast<char16_t>(ParaUnicode(static_cast<unsigned char>(b)));
  return s;
}

std::optional<std::string> DeUtf8(std::string_view utf8) {
  std::string s;
  s.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    // All or nothing: one bad character discards what was converted so far.
    if (!LeUtf8(utf8, i, c)) return std::nullopt;
    const int b = DeUnicode(c);
    if (b < 0) return std::nullopt;
    s += static_cast<char>(b);
  }
  return s;
}

std::optional<std::string> DeUtf16(std::u16string_view utf16) {
  std::string s;
  s.reserve(utf16.size());
  for (char16_t u : utf16) {
    // Every character Windows-1252 holds lies in the BMP; a surrogate never maps.
    const int b = DeUnicode(u);
    if (b < 0 || (u >= 0xD800 && u <= 0xDFFF)) return std::nullopt;
    s += static_cast<char>(b);
  }
  return s;
}

bool Utf8Valido(std::string_view bytes) {
  std::size_t i = 0;
  // The decoded value is discarded; only the decoder's verdict counts. Empty input is valid.
  char32_t c = 0;
  while (i < bytes.size())
    if (!LeUtf8(bytes, i, c)) return false;
  return true;
}

std::string PrimeiroInvalido(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    // LeUtf8 advances i, so the start is kept to cut out the character's original bytes.
    const std::size_t inicio = i;
    char32_t c = 0;
    if (!LeUtf8(utf8, i, c)) return "\xEF\xBF\xBD";  // U+FFFD: not UTF-8
    if (DeUnicode(c) < 0) return std::string(utf8.substr(inicio, i - inicio));
  }
  return {};
}

}  // namespace vren::cp1252
