// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure as TikZ, for LaTeX: a tikzpicture in canvas pixels (one pixel is
// 0.75 bp, 1/96 inch, the size the canvas has on a 96 dpi screen), with the canvas's
// colours and captions. Each label is one \node (its caption) inside its box's
// drawing, and each transition one \draw path that carries its caption and
// its arrowhead.

#include <string>

#include "figure/geometria.h"
#include "figure/medidas.h"

namespace vren::figura {

// A Windows-1252 caption as LaTeX text (UTF-8) that prints it as written:
// the special characters escaped, and the ones that would form ligatures or
// come out as other glyphs in the default fonts kept apart.
std::string TextoLatex(const std::string& texto);

// The tikzpicture alone, to \input in a document that loads tikz; with
// `completo`, a whole document of the picture's size for pdflatex.
// `titulo` (Windows-1252) is named in the opening comment.
std::string Tikz(const TFigura& figura, const TMedidas& medidas, bool completo,
                 const std::string& titulo = {});

}  // namespace vren::figura
