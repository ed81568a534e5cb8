// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure as an SVG document: vector lines and shapes in canvas pixels, the
// captions as text, the picture the canvas's size.

#include <string>
#include <string_view>

#include "figure/geometria.h"
#include "figure/medidas.h"

namespace vren::figura {

// The whole document (UTF-8). `titulo` (Windows-1252) becomes its title when
// not empty.
std::string Svg(const TFigura& figura, const TMedidas& medidas, const std::string& titulo = {});

// UTF-8 text as XML character data: the markup's characters escaped, and the
// control characters XML cannot hold (all but TAB) as U+FFFD.
std::string XmlUtf8(std::string_view texto);

}  // namespace vren::figura
