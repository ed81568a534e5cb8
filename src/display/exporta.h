// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figure files in every form: the canvas picture as a Windows bitmap or PNG,
// and the figure as SVG, PDF or TikZ. The format follows the name's
// extension; any name that is not .png, .svg, .pdf or .tex gets the bitmap.

#include <QByteArray>
#include <QImage>
#include <QString>

#include "figure/geometria.h"

namespace vren::display {

enum class TFormatoFigura { Bitmap, Png, Svg, Pdf, Tikz };

TFormatoFigura FormatoDoNome(const QString& caminho);

struct TOpcoesFigura {
  bool TikzCompleto = false;  // a whole LaTeX document instead of a tikzpicture to \input
  QString Titulo;             // the program's name, for the document's title
};

// The file's bytes. The bitmap and PNG come from `imagem` (the canvas picture);
// the others from `figura`, which holds what that picture shows. False with
// the reason in `erro` when the figure cannot be made.
bool DadosFigura(TFormatoFigura formato, const QImage& imagem, const figura::TFigura& figura,
                 const TOpcoesFigura& opcoes, QByteArray& dados, QString& erro);

// Writes the file, replacing it whole or leaving it as it was.
bool SalvaFigura(const QString& caminho, const QImage& imagem, const figura::TFigura& figura,
                 const TOpcoesFigura& opcoes, QString& erro);

// The SVG as the clipboard offers it.
QByteArray SvgDaFigura(const figura::TFigura& figura, const QString& titulo = QString());

}  // namespace vren::display
