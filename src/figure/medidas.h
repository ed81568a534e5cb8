// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caption fonts as a text target needs them: size, ascent, cell height
// and the advance width of a caption. The GUI measures its fonts and hands
// them over, so that a figure written as text sets its captions where the
// canvas draws them.

#include <string>

namespace vren::figura {

enum class TTipoLegenda { Rotulo, Transicao };

struct TFonte {
  double Tamanho = 0;  // pixel size of the face
  int Ascendente = 0;  // from the cell's top to the baseline
  int Altura = 0;      // cell height (ascent + descent)
};

class TMedidas {
 public:
  virtual ~TMedidas() = default;
  virtual TFonte Fonte(TTipoLegenda tipo) const = 0;
  // Advance width in pixels of a Windows-1252 caption.
  virtual int Largura(const std::string& texto, TTipoLegenda tipo) const = 0;
  // Face names, most wanted first, as a text target lists them.
  virtual std::string Familia() const { return "DejaVu Sans"; }
};

}  // namespace vren::figura
