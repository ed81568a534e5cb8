// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 text, as the model keeps it, and Qt strings: both directions
// of the conversion at the edges of the program.

#include <QString>
#include <optional>
#include <string>

namespace vren {

// Model bytes (Windows-1252) to a Qt string.
QString ParaTela(const std::string& texto);
// A Qt string to model bytes, or nullopt when a character does not fit.
std::optional<std::string> ParaModelo(const QString& texto);
// The first character of `texto` that Windows-1252 cannot hold (empty if none).
QString PrimeiroCaractereInvalido(const QString& texto);

}  // namespace vren
