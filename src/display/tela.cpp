#include "display/tela.h"

#include "model/cp1252.h"

namespace vren {

QString ParaTela(const std::string& texto) {
  const std::u16string utf16 = cp1252::ParaUtf16(texto);
  return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

}  // namespace vren
