// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure as an SVG document: vector lines and shapes in canvas pixels, the
// captions as text, the picture the canvas's size.

#include <string>

#include "figure/geometria.h"
#include "figure/medidas.h"

namespace vren::figura {

// The whole document (UTF-8). `titulo` (Windows-1252) becomes its title when
// not empty.
std::string Svg(const TFigura& figura, const TMedidas& medidas, const std::string& titulo = {});

}  // namespace vren::figura
