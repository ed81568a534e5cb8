// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing of the flowchart onto an image: labels by kind and colour, the three
// transition drawings, and the two redraw routines. Everything here paints
// into a QImage of the canvas size, pixel for pixel; the canvas widget shows
// that image. What is drawn where comes from figure/geometria.h.
// Captions need fonts, so a QGuiApplication must exist before the first call.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <string>

#include "figure/geometria.h"
#include "model/programa.h"

namespace vren::display {

// The largest side of a canvas picture, in pixels: a file may ask for any
// size, but the picture is made at most this large.
inline constexpr int MaiorLadoCanvas = 10000;

// The size of the program's figure: the work area the program stores, grown
// only as far as it takes to hold every label whole, and at most
// MaiorLadoCanvas a side. The window's size plays no part: the application's
// figure and the command line's are the same.
QSize TamanhoFigura(const TPrograma& programa);

// Normal fill colours by kind, and the highlight.
inline QColor Cor(figura::TCor c) { return QColor(c.r, c.g, c.b); }
inline const QColor CorAqua = Cor(figura::Aqua);
inline const QColor CorVermelho = Cor(figura::Vermelho);
inline const QColor CorBranco = Cor(figura::Branco);
inline const QColor CorAmarelo = Cor(figura::Amarelo);
inline const QColor CorPreto = Cor(figura::Preto);

// The normal fill colour of a label kind (aqua, red, white, aqua; white for
// any other value).
QColor CorNormal(std::uint8_t tipo);

// One 60 x 40 label box at (x, y), replacing every pixel of the
// box. `texto` is Windows-1252.
void PintaRotulo(QImage& tela, const std::string& texto, std::uint8_t tipo, int x, int y, const QColor& cor);

// The three transition drawings: a plain arrow (Paint1), a read arrow with
// its caption (Paint2) and a read loop (Paint3). Captions are Windows-1252.
void Paint1(QImage& tela, int x1, int y1, int x2, int y2);
void Paint2(QImage& tela, int x1, int y1, int x2, int y2, const std::string& legenda);
void Paint3(QImage& tela, int x, int y, const std::string& simbolo);

// Draws one transition of the program by its kind, between its labels'
// anchors (nothing for an unknown kind).
void PintaTransicao(QImage& tela, const TTransicao& t);

// Full redraw: clear to white, every label in its normal colour (unknown kinds
// skipped), then every transition.
void AtualizaTela(QImage& tela, const TPrograma& programa);
// Labels only.
void AtualizaTela2(QImage& tela, const TPrograma& programa);
// A recorded figure: clear to white, then everything it holds, in order.
void Desenha(QImage& tela, const figura::TFigura& figura);

// A breakpoint's mark on the label whose box has its top-left corner at
// `canto` (figura::MarcaPonto), antialiased; only inside `recorte` when one is
// given.
void DesenhaMarca(QImage& tela, figura::TPonto canto, const QRect* recorte = nullptr);

// One line segment as every drawing here makes it: it covers (x1, y1) and
// stops one pixel short of (x2, y2) (a segment from a point to itself draws
// nothing). Dotted sets every other pixel, starting with the first, and leaves
// the others as they are. For the rubber band of the canvas.
void Linha(QImage& tela, int x1, int y1, int x2, int y2, const QColor& cor, bool pontilhada = false);

// Top-left corner of a label caption inside its box: x = 25 - floor(5 n / 3) for
// a caption of n characters, y = 10, 15 or 20 by kind (start, middle, halt).
QPoint PosicaoLegenda(const std::string& texto, std::uint8_t tipo);

// The caption fonts: labels (DejaVu Sans with a cell height of 10 pixels) and
// transitions (DejaVu Sans of 11 pixels), both without antialiasing.
QFont FonteRotulo();
QFont FonteTransicao();

}  // namespace vren::display
