// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/pontos.h"

namespace vren {

// Keeps a set of marked labels and signals only when a call really changes it; null and repeated
// requests pass silently.
void TPontosParada::Define(const TRotulo* rotulo, bool marcado) {
  if (!rotulo) return;
  const bool mudou = marcado ? rotulos_.insert(rotulo).second : rotulos_.erase(rotulo) != 0;
  if (mudou) emit Alterados();
}

void TPontosParada::Limpa() {
  if (rotulos_.empty()) return;
  rotulos_.clear();
  emit Alterados();
}

}  // namespace vren
