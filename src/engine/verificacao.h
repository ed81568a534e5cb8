// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three integrity checks a flowchart must pass before it can run.

#include <string>
#include <vector>

#include "model/idioma.h"
#include "model/programa.h"

namespace vren {

// Memo texts, UTF-8.
inline constexpr const char* TextoSemRotulos = VREN_TR_NOOP("verificacao", "Sem Rótulos");
inline constexpr const char* TextoVerificaInicial =
    VREN_TR_NOOP("verificacao", "Verificando Rótulo Inicial...");
inline constexpr const char* TextoVerificaFinais =
    VREN_TR_NOOP("verificacao", "Verificando Rótulos Finais...");
inline constexpr const char* TextoVerificaSemTransicao =
    VREN_TR_NOOP("verificacao", "Verificando Rótulos sem Transição...");
inline constexpr const char* TextoLinhaOk = VREN_TR_NOOP("verificacao", "  OK!");
inline constexpr const char* TextoLinhaErro = VREN_TR_NOOP("verificacao", "  Erro!");
inline constexpr const char* TextoBotaoOk = VREN_TR_NOOP("verificacao", "OK!");
inline constexpr const char* TextoBotaoErro = VREN_TR_NOOP("verificacao", "Erro!");

struct TVerificacao {
  std::vector<std::string> Linhas;  // the memo lines, in order (UTF-8)
  bool Ok = false;
  // The last label in list order that no transition touches, or none.
  TRotulo* RotuloComErro = nullptr;
};

// Checks: exactly one start label, at least one halt label, no label without a
// transition (entering or leaving). Reads only the two lists.
TVerificacao Verifica(const TPrograma& programa);

}  // namespace vren
