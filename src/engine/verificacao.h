#pragma once
// The three integrity checks a flowchart must pass before it can run.

#include <string>
#include <vector>

#include "model/programa.h"

namespace vren {

// Memo texts, UTF-8.
inline constexpr const char* TextoSemRotulos = "Sem Rótulos";
inline constexpr const char* TextoVerificaInicial = "Verificando Rótulo Inicial...";
inline constexpr const char* TextoVerificaFinais = "Verificando Rótulos Finais...";
inline constexpr const char* TextoVerificaSemTransicao = "Verificando Rótulos sem Transição...";
inline constexpr const char* TextoLinhaOk = "  OK!";
inline constexpr const char* TextoLinhaErro = "  Erro!";
inline constexpr const char* TextoBotaoOk = "OK!";
inline constexpr const char* TextoBotaoErro = "Erro!";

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
