// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Labels and transitions of a flowchart, and the ordered lists that hold them.

#include <cstdint>
#include <string>
#include <vector>

namespace vren {

// Kinds of label. Stored in files as these numbers.
enum TTipoRotulo : std::uint8_t {
  trPartida = 0,
  trLer = 1,
  trAtribuicao = 2,
  trParada = 3,
};

// Kinds of transition. Stored in files as these numbers.
enum TTipoTransicao : std::uint8_t {
  ttSimples = 0,
  ttLer = 1,
  ttLaco = 2,
};

// Geometry of a label's box, in canvas pixels.
inline constexpr std::int32_t LarguraRotulo = 60;
inline constexpr std::int32_t AlturaRotulo = 40;

// One instruction of the flowchart. Texto is Windows-1252 text; for assignment
// and halt labels it is also the operand.
struct TRotulo {
  std::uint8_t Tipo = trPartida;
  std::string Texto;
  std::int32_t PosX = 0;
  std::int32_t PosY = 0;

  // Where transitions leave (bottom centre) and enter (top centre) the box.
  std::int32_t SaidaX() const { return PosX + LarguraRotulo / 2; }
  std::int32_t SaidaY() const { return PosY + AlturaRotulo; }
  std::int32_t EntradaX() const { return PosX + LarguraRotulo / 2; }
  std::int32_t EntradaY() const { return PosY; }
};

// One arrow of the flowchart. Simbolo and Legenda are Windows-1252 text.
struct TTransicao {
  TRotulo* Origem = nullptr;
  TRotulo* Destino = nullptr;
  std::string Simbolo;
  std::string Legenda;
  std::uint8_t Tipo = ttSimples;
};

// The lists refer to labels and transitions owned by their program; removing an
// entry never destroys the object it names.
using TListaRotulos = std::vector<TRotulo*>;
using TListaTransicoes = std::vector<TTransicao*>;

}  // namespace vren
