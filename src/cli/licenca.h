// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The licence both programs state in --version and the application in its
// About box.

namespace vren {

inline constexpr const char* LicencaSpdx = "GPL-3.0-or-later";

// After the line with the program's name and version.
inline constexpr const char* TextoLicenca =
    "Copyright 2026 os autores do Simulador Máquina de VREN.\n"
    "Licença GPL-3.0-or-later: GNU GPL, versão 3 ou posterior <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
    "Este programa é software livre: você pode modificá-lo e redistribuí-lo.\n"
    "NÃO HÁ GARANTIA, na máxima extensão permitida pela lei.\n";

}  // namespace vren
