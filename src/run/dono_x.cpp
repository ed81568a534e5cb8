// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/dono_x.h"

namespace vren {

// Signals last, so that directly connected slots read the new X.
void TDonoX::DefinePalavra(std::string_view palavra) {
  x_.DefinePalavra(palavra);
  emit Alterado(true);
}

// Signals even when X was already empty.
void TDonoX::Limpa() {
  x_.Limpa();
  emit Alterado(true);
}

}  // namespace vren
