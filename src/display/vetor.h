// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure as vectors through QPainter, for the zoomed canvas and the PDF:
// the same boxes, lines, arrowheads and captions as the raster canvas, in
// canvas pixels (the painter's transform takes them to the device),
// antialiased, captions as text; and the caption fonts' measures for the text
// targets (SVG, TikZ).

#include <QFont>
#include <QRectF>

#include "figure/geometria.h"
#include "figure/medidas.h"

class QPainter;

namespace vren::display {

// The canvas's caption fonts, measured.
const figura::TMedidas& MedidasTela();

// The caption fonts as the vector drawing uses them: the canvas's faces and
// sizes, antialiased.
QFont FonteVetorial(figura::TTipoLegenda tipo);

// Draws `figura` on white, in order. With a `visivel` rectangle (canvas
// pixels), what lies wholly outside it is skipped.
void DesenhaVetorial(QPainter& p, const figura::TFigura& figura, const QRectF& visivel = QRectF());

}  // namespace vren::display
