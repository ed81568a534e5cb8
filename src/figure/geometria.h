// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flowchart as a drawing: which boxes, lines, arrowheads and captions make
// it, where, and in which colours, in canvas pixels. Every target (the exact
// raster canvas, the zoomed canvas, SVG, PDF, TikZ) draws from this one
// description, so they all show the same figure.
//
// Pixel conventions, as the raster target takes them: a rectangle from (l, t)
// to (r, b) covers columns l .. r-1 and rows t .. b-1; a line covers its first
// point and stops one pixel short of its last; an arrowhead is a filled
// triangle whose outline passes through its three corners.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/programa.h"

namespace vren::figura {

using Coord = std::int64_t;

struct TPonto {
  Coord x = 0;
  Coord y = 0;
  friend bool operator==(const TPonto&, const TPonto&) = default;
};

struct TCor {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const TCor&, const TCor&) = default;
};

inline constexpr TCor Branco{255, 255, 255};
inline constexpr TCor Preto{0, 0, 0};
inline constexpr TCor Aqua{0, 255, 255};
inline constexpr TCor Vermelho{255, 0, 0};
inline constexpr TCor Amarelo{255, 255, 0};

// The normal fill of a label kind: aqua for start and halt, red for read,
// white for assignment and any other value.
TCor CorNormal(std::uint8_t tipo);

// Only these kinds are drawn by the redraws.
inline bool TipoConhecido(std::uint8_t tipo) { return tipo <= trParada; }

// The shape of a label kind inside its 60 x 40 box, in box coordinates: an
// outline (rounded with a 10 x 10 corner ellipse, or plain) and the stubs
// that lead from it to the anchors.
struct TFormaRotulo {
  bool Arredondada = false;
  int Esquerda = 0, Topo = 0, Direita = 0, Base = 0;  // right and bottom exclusive
  int NumHastes = 0;
  std::array<std::array<TPonto, 2>, 2> Hastes{};
};
TFormaRotulo FormaRotulo(std::uint8_t tipo);

// Radius of the rounded corners (half the corner ellipse).
inline constexpr int RaioCanto = 5;

// Top-left corner of a label caption's cell inside its box: x = 25 - (5 n) div 3
// for a caption of n characters (bytes), y = 10, 15 or 20 by kind (start,
// middle, halt).
TPonto PosicaoLegenda(const std::string& texto, std::uint8_t tipo);

// The height of the label caption's font cell the position above assumes.
inline constexpr int AlturaCelulaRotulo = 10;

// The mark of a breakpoint on a label whose box has its top-left corner at
// `canto`: a red octagon with a black outline and a white bar across it (a
// stop sign), on the box's top left corner, clear of the caption and of the
// transitions, which enter at the top's middle; the shape tells it also
// without colour. Coordinates are real canvas pixels (the mark is drawn
// antialiased on every target).
struct TMarcaPonto {
  double CentroX = 0, CentroY = 0;
  std::array<std::array<double, 2>, 8> Octogono{};  // its corners, clockwise from the lower right
  double BarraEsquerda = 0, BarraTopo = 0;          // the white bar's top-left corner
  static constexpr double Raio = 6.5;
  static constexpr double TracoContorno = 1.5;
  static constexpr double LarguraBarra = 8.0, AlturaBarra = 2.5;
};
inline constexpr TCor VermelhoPonto{220, 0, 0};
TMarcaPonto MarcaPonto(TPonto canto);

// Where a figure is drawn. Captions are Windows-1252.
class TDestino {
 public:
  virtual ~TDestino() = default;
  // One label box with its top-left corner at `canto`, replacing all of the
  // box: white, then the kind's shape filled with `cor`, its stubs, and the
  // caption on an opaque cell of `cor`, everything cut at the box's edges.
  virtual void Rotulo(TPonto canto, std::uint8_t tipo, TCor cor, const std::string& texto) = 0;
  // A chain of segments through `n` points (2 to 4); dotted sets every other
  // pixel from the first one.
  virtual void Linha(const TPonto* pontos, std::size_t n, TCor cor, bool pontilhada) = 0;
  // A black filled arrowhead.
  virtual void Ponta(TPonto a, TPonto b, TPonto c) = 0;
  // A transition caption: black text whose cell's top-left corner is at
  // `canto`, on an opaque white cell.
  virtual void Legenda(TPonto canto, const std::string& texto) = 0;
  // A breakpoint's mark on the label whose box has its top-left corner at
  // `canto` (MarcaPonto). A target that has no use for it leaves it out.
  virtual void Marca(TPonto canto) { (void)canto; }
};

// The transition drawings between an exit anchor and an entry anchor: a plain
// arrow (no caption) or a read arrow (with `legenda`), and the read loop at an
// exit anchor.
void Seta(TDestino& d, TPonto de, TPonto para, const std::string* legenda);
void Laco(TDestino& d, TPonto saida, const std::string& simbolo);

// One transition of the program by its kind (nothing for an unknown kind or a
// missing label).
void Transicao(TDestino& d, const TTransicao& t);
// Every label of a known kind in its normal colour, in list order.
void Rotulos(TDestino& d, const TPrograma& programa);
// The full figure: the labels, then every transition in list order.
void Fluxograma(TDestino& d, const TPrograma& programa);

// --- A recorded figure ------------------------------------------------------

struct TItemRotulo {
  TPonto Canto;
  std::uint8_t Tipo = 0;
  TCor Cor;
  std::string Texto;
  friend bool operator==(const TItemRotulo&, const TItemRotulo&) = default;
};
struct TItemLinha {
  std::array<TPonto, 4> Pontos{};
  std::uint8_t N = 0;
  TCor Cor;
  bool Pontilhada = false;
  friend bool operator==(const TItemLinha&, const TItemLinha&) = default;
};
struct TItemPonta {
  TPonto A, B, C;
  friend bool operator==(const TItemPonta&, const TItemPonta&) = default;
};
struct TItemLegenda {
  TPonto Canto;
  std::string Texto;
  friend bool operator==(const TItemLegenda&, const TItemLegenda&) = default;
};
struct TItemMarca {
  TPonto Canto;
  friend bool operator==(const TItemMarca&, const TItemMarca&) = default;
};
using TItem = std::variant<TItemRotulo, TItemLinha, TItemPonta, TItemLegenda, TItemMarca>;

// A picture of the canvas size, white, with what was drawn on it, in order.
// It is itself a target, so it records a drawing, and it replays what it holds
// onto any other target.
class TFigura : public TDestino {
 public:
  TFigura() = default;
  TFigura(int largura, int altura) : Largura(largura), Altura(altura) {}

  int Largura = 0;
  int Altura = 0;
  std::vector<TItem> Itens;

  // Back to white.
  void Limpa() { Itens.clear(); }
  void Reproduz(TDestino& d) const;

  void Rotulo(TPonto canto, std::uint8_t tipo, TCor cor, const std::string& texto) override;
  void Linha(const TPonto* pontos, std::size_t n, TCor cor, bool pontilhada) override;
  void Ponta(TPonto a, TPonto b, TPonto c) override;
  void Legenda(TPonto canto, const std::string& texto) override;
  void Marca(TPonto canto) override;
};

// The figure a full redraw of the program makes on a canvas of that size.
TFigura FiguraDoPrograma(const TPrograma& programa, int largura, int altura);

}  // namespace vren::figura
