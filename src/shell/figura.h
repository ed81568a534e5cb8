// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed figure: the canvas picture the user sees on one page, in black
// and white, under a header that names the program. (Figure files are written
// by display/exporta.h.)

#include <QImage>
#include <QString>

class QPrinter;

namespace vren {

// The header of the printed figure.
QString CabecalhoImpressao(const QString& nomePrograma);

// The printed figure: 30 rows more than the canvas, the canvas below them with
// every exactly-black pixel kept and every other one white, then the header
// (12 points, opaque) at (5, 15).
QImage FiguraImpressao(const QImage& canvas, const QString& nomePrograma);

// The rectangle, in printer dots from the printable origin, that the figure
// covers: the screen's pixels times the printer's whole dots per pixel in each
// direction (at least 1), scaled down, keeping its proportions, to fit the
// printable area.
QRect AreaImpressao(QSize figura, int dpiImpressoraX, int dpiImpressoraY, int dpiTela, QSize pagina);

// Prints the figure on one page of `impressora`, already set up (its dialog
// accepted). False with the message in `erro` when the job cannot be made.
bool ImprimeFigura(QPrinter& impressora, const QImage& figura, int dpiTela, QString& erro);

}  // namespace vren
