// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/cp1252.h"

namespace vren {
namespace {

// Checks the conversions between CP1252 bytes and Unicode in both directions, for whole strings in
// UTF-8 and UTF-16 and for single code points. Strings converted back to bytes come as an
// optional, empty when the text has no CP1252 form. PrimeiroInvalido then tells which character
// stood in the way.
TEST(Cp1252, EveryByteRoundTripsThroughUtf8AndUtf16) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const auto via8 = cp1252::DeUtf8(cp1252::ParaUtf8(byte));
    const auto via16 = cp1252::DeUtf16(cp1252::ParaUtf16(byte));
    ASSERT_TRUE(via8.has_value()) << b;
    ASSERT_TRUE(via16.has_value()) << b;
    EXPECT_EQ(*via8, byte) << b;
    EXPECT_EQ(*via16, byte) << b;
  }
}

// 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the code points of the same number, which is what lets
// all 256 bytes round-trip.
TEST(Cp1252, KnownCodePoints) {
  struct {
    unsigned char byte;
    char32_t codigo;
  } casos[] = {
      {0x41, U'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F},
      {0x90, 0x0090}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE7, U'ç'},
      {0xF3, U'ó'},   {0x96, 0x2013}, {0xFF, 0x00FF},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(cp1252::ParaUnicode(c.byte), c.codigo) << int(c.byte);
    EXPECT_EQ(cp1252::DeUnicode(c.codigo), c.byte) << int(c.byte);
  }
  EXPECT_EQ(cp1252::ParaUtf8("Rejei\xE7\xE3o"), "Rejeição");
}

TEST(Cp1252, CharactersOutsideTheCodePageAreRefused) {
  // U+0080 is refused because byte 0x80 stands for U+20AC, which leaves no byte for it.
  for (const char* s : {"ε", "日本", "😀", "a\u0080b", "\u0100"}) {
    EXPECT_FALSE(cp1252::DeUtf8(s).has_value()) << s;
  }
  EXPECT_EQ(cp1252::PrimeiroInvalido("abcεd"), "ε");
  EXPECT_EQ(cp1252::PrimeiroInvalido("ação €"), "");
  EXPECT_FALSE(cp1252::DeUtf16(u"x\u03B5").has_value());
  EXPECT_FALSE(cp1252::DeUtf16(std::u16string(1, char16_t(0xD83D))).has_value());
}

TEST(Cp1252, MalformedUtf8IsRefused) {
  // In order: a truncated sequence, two overlong forms, a surrogate, a value above U+10FFFF, a
  // byte UTF-8 never uses and a stray continuation byte.
  for (const char* s :
       {"\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "a\x80"}) {
    EXPECT_FALSE(cp1252::DeUtf8(s).has_value());
    EXPECT_EQ(cp1252::PrimeiroInvalido(s), "\xEF\xBF\xBD");
  }
}

}  // namespace
}  // namespace vren
