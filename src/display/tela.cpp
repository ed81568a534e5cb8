// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/tela.h"

#include "model/cp1252.h"

namespace vren {

// Converts by way of UTF-16, whose 16-bit units QString and char16_t share, so the casts only
// reinterpret the buffer.
QString ParaTela(const std::string& texto) {
  const std::u16string utf16 = cp1252::ParaUtf16(texto);
  return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

std::optional<std::string> ParaModelo(const QString& texto) {
  return cp1252::DeUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(texto.utf16()),
                                             static_cast<std::size_t>(texto.size())));
}

QString PrimeiroCaractereInvalido(const QString& texto) {
  // Whole code points are tested, so a character made of two surrogates is returned complete and
  // not as half a pair.
  const std::u32string codigos = texto.toStdU32String();
  for (char32_t c : codigos) {
    if (cp1252::DeUnicode(c) < 0) return QString::fromUcs4(&c, 1);
  }
  return {};
}

}  // namespace vren
