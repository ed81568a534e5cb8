#pragma once
// Windows-1252 text, as the model keeps it, for Qt.

#include <QString>
#include <string>

namespace vren {

// Model bytes (Windows-1252) to a Qt string.
QString ParaTela(const std::string& texto);

}  // namespace vren
