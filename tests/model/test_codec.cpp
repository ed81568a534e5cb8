// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "model/cp1252.h"

namespace vren {
namespace {

// glibc's own table for the code page, as an independent reference.
std::string Iconv(const char* para, const char* de, const std::string& entrada, bool& ok) {
  // iconv_open takes the target encoding first and the source second, the same order as this
  // function's parameters.
  iconv_t cd = ::iconv_open(para, de);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  // Four bytes of output per byte of input is more than UTF-8 or UTF-16LE needs for this code
  // page, so a single call to iconv is enough.
  std::string saida(entrada.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(entrada.data());
  std::size_t inLeft = entrada.size();
  char* out = saida.data();
  std::size_t outLeft = saida.size();
  ok = ::iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  ::iconv_close(cd);
  // outLeft is the space not used; cutting it off leaves exactly the converted bytes.
  saida.resize(saida.size() - outLeft);
  return saida;
}

TEST(CodecWindows1252, EveryByteAgreesWithTheSystemTable) {
  // These five bytes are kept out of the comparison with iconv.
  const std::string indefinidos = "\x81\x8D\x8F\x90\x9D";
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = cp1252::ParaUtf8(byte);
    const std::u16string utf16 = cp1252::ParaUtf16(byte);
    ASSERT_EQ(utf16.size(), 1u);
    if (indefinidos.find(static_cast<char>(b)) != std::string::npos) {
      // Left undefined by the code page: the C1 control of the same value.
      EXPECT_EQ(utf16[0], static_cast<char16_t>(b)) << b;
    } else {
      bool ok = false;
      EXPECT_EQ(utf8, Iconv("UTF-8", "CP1252", byte, ok)) << b;
      EXPECT_TRUE(ok) << b;
      const std::string le = Iconv("UTF-16LE", "CP1252", byte, ok);
      ASSERT_EQ(le.size(), 2u) << b;
      // UTF-16LE puts the low byte first and adds no byte order mark. Byte 0x80, the euro sign,
      // gives AC 20, which joins to 0x20AC.
      EXPECT_EQ(utf16[0], static_cast<char16_t>(static_cast<unsigned char>(le[0]) |
                                                (static_cast<unsigned char>(le[1]) << 8)))
          << b;
    }
    EXPECT_EQ(cp1252::DeUtf8(utf8), byte) << b;
    EXPECT_EQ(cp1252::DeUtf16(utf16), byte) << b;
  }
}

TEST(CodecWindows1252, OnlyTheImagesOfTheBytesMapBack) {
  int aceitos = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // A negative result means that no byte stands for this code point.
    const int b = cp1252::DeUnicode(c);
    if (b < 0) continue;
    ++aceitos;
    ASSERT_LT(b, 256);
    EXPECT_EQ(cp1252::ParaUnicode(static_cast<unsigned char>(b)), c) << static_cast<std::uint32_t>(c);
  }
  // Each accepted code point is also the image of its byte, so no two share one; 256 of them
  // therefore cover every byte once.
  EXPECT_EQ(aceitos, 256);
}

TEST(CodecWindows1252, AllBytesInOneTextRoundTrip) {
  std::string todos;
  // The text begins with a NUL byte, so the conversions must go by length, not stop at a
  // terminator.
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  EXPECT_EQ(cp1252::DeUtf8(cp1252::ParaUtf8(todos)), todos);
  EXPECT_EQ(cp1252::DeUtf16(cp1252::ParaUtf16(todos)), todos);
  EXPECT_EQ(cp1252::PrimeiroInvalido(cp1252::ParaUtf8(todos)), "");
}

}  // namespace
}  // namespace vren
