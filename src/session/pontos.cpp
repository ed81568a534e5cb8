// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/pontos.h"

namespace vren::sessao {

// Keeps a set of label pointers, not dereferenced here, and signals Alterados only on a real
// change: marking a label twice stays silent.
void TPontosParada::Define(const TRotulo* rotulo, bool marcado) {
  if (!rotulo) return;
  const bool mudou = marcado ? rotulos_.insert(rotulo).second : rotulos_.erase(rotulo) != 0;
  if (mudou) Alterados();
}

void TPontosParada::Limpa() {
  if (rotulos_.empty()) return;
  rotulos_.clear();
  Alterados();
}

}  // namespace vren::sessao
