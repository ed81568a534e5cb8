// SPDX-License-Identifier: GPL-3.0-or-later
// SVG of the figure. Lines run through pixel centres, one pixel wide, with
// flat ends, so that drawn at the canvas size they cover the raster's pixels;
// shapes and caption cells are placed exactly as the canvas places them.
// Clipping is asked for only where a label caption spills out of its box, so
// simple viewers, which know no clipping, draw every other figure right.

#include "figure/svg.h"

#include <cstdio>

#include "figure/texto_fig.h"
#include "model/cp1252.h"

namespace vren::figura {

namespace {

// Eight bytes hold exactly the "#", six hex digits and the terminating null, since a TCor
// component is a byte and never needs more than two digits: {255, 255, 0} gives "#ffff00".
std::string Cor(TCor c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

// Windows-1252 text as XML character data (UTF-8).
std::string Xml(const std::string& texto) { return XmlUtf8(cp1252::ParaUtf8(texto)); }

// Whole numbers in SVG are pixel edges, so column 12 is written as 12.5: a stroke one pixel wide
// then covers 12 to 13, instead of half of two columns.
std::string Centro(Coord v) { return Numero(static_cast<double>(v) + 0.5); }
std::string N(Coord v) { return std::to_string(v); }

// Writes each drawing call as markup at the end of the caller's string. SVG paints in document
// order, so the order of the calls decides what covers what. It holds references only: the string
// and the measures must outlive it.
class TEscritor : public TDestino {
 public:
  TEscritor(std::string& saida, const TMedidas& medidas) : s_(saida), medidas_(medidas) {
    // Escaped once here, because Texto puts it unchanged inside a quoted attribute.
    familia_ = Xml(medidas_.Familia()) + ", Verdana, Arial, sans-serif";
  }

  void Rotulo(TPonto canto, std::uint8_t tipo, TCor cor, const std::string& texto) override {
    const TFormaRotulo f = FormaRotulo(tipo);
    const TPonto pos = PosicaoLegenda(texto, tipo);
    const int largura = texto.empty() ? 0 : medidas_.Largura(texto, TTipoLegenda::Rotulo);
    // Only the width is tested. PosicaoLegenda starts 15 characters at 25 - 25 = 0, but 16 at 25 -
    // 26 = -1, which needs clipping however narrow the font is.
    const bool transborda = largura > 0 && (pos.x < 0 || pos.x + largura > LarguraRotulo);
    const Coord x = canto.x, y = canto.y;
    if (transborda) {
      std::string id = "r";
      // The counter lasts as long as the writer, so each clip path gets its own id (r1, r2) and a
      // group's url refers to its own box.
      id += std::to_string(++recortes_);
      Anexa(s_, "<clipPath id=\"", id, "\"><rect x=\"", N(x), "\" y=\"", N(y),
            "\" width=\"60\" height=\"40\"/></clipPath>\n<g clip-path=\"url(#", id, ")\">\n");
    } else {
      s_ += "<g>\n";
    }
    Anexa(s_, "<rect x=\"", N(x), "\" y=\"", N(y), "\" width=\"60\" height=\"40\" fill=\"#ffffff\"/>\n");
    // Right and bottom are exclusive and the outline runs through pixel centres, hence the 1 taken
    // off: a side from 0 to 60 starts at 0.5, is 59 wide, and its stroke ends at 60.
    Anexa(s_, "<rect x=\"", Centro(x + f.Esquerda), "\" y=\"", Centro(y + f.Topo), "\" width=\"",
          N(f.Direita - f.Esquerda - 1), "\" height=\"", N(f.Base - f.Topo - 1), "\"");
    if (f.Arredondada) Anexa(s_, " rx=\"", N(RaioCanto), "\" ry=\"", N(RaioCanto), "\"");
    Anexa(s_, " fill=\"", Cor(cor), "\" stroke=\"#000000\" stroke-width=\"1\"/>\n<path d=\"");
    // Stubs are written as vertical moves: the x of the second point is not read, so a slanted
    // stub would come out upright.
    for (int i = 0; i < f.NumHastes; ++i) {
      const auto& h = f.Hastes[static_cast<std::size_t>(i)];
      Anexa(s_, "M", Centro(x + h[0].x), " ", Centro(y + h[0].y), "V", Centro(y + h[1].y));
    }
    s_ += "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    if (largura > 0) Texto({x + pos.x, y + pos.y}, texto, TTipoLegenda::Rotulo, cor, largura);
    s_ += "</g>\n";
  }

  void Linha(const TPonto* pontos, std::size_t n, TCor cor, bool pontilhada) override {
    if (n < 2) return;
    Anexa(s_, "<path d=\"M", Centro(pontos[0].x), " ", Centro(pontos[0].y));
    for (std::size_t i = 1; i < n; ++i) Anexa(s_, "L", Centro(pontos[i].x), " ", Centro(pontos[i].y));
    Anexa(s_, "\" fill=\"none\" stroke=\"", Cor(cor), "\" stroke-width=\"1\"");
    // The dash pattern starts with a drawn unit and runs on through the corners of the chain.
    if (pontilhada) s_ += " stroke-dasharray=\"1 1\"";
    s_ += "/>\n";
  }

  // The stroke adds the half pixel around the corner centres that the fill alone would leave out;
  // round joins keep the sharp tips from growing into long mitres.
  void Ponta(TPonto a, TPonto b, TPonto c) override {
    Anexa(s_, "<path d=\"M", Centro(a.x), " ", Centro(a.y), "L", Centro(b.x), " ", Centro(b.y), "L",
          Centro(c.x), " ", Centro(c.y),
          "Z\" fill=\"#000000\" stroke=\"#000000\" stroke-width=\"1\" stroke-linejoin=\"round\"/>\n");
  }

  void Legenda(TPonto canto, const std::string& texto) override {
    if (texto.empty()) return;
    const int largura = medidas_.Largura(texto, TTipoLegenda::Transicao);
    if (largura > 0) Texto(canto, texto, TTipoLegenda::Transicao, Branco, largura);
  }

  void Marca(TPonto canto) override {
    // These are already real canvas coordinates, so they go through Numero without the half pixel
    // Centro adds.
    const TMarcaPonto m = MarcaPonto(canto);
    s_ += "<polygon points=\"";
    for (std::size_t i = 0; i < m.Octogono.size(); ++i)
      Anexa(s_, i ? " " : "", Numero(m.Octogono[i][0]), ",", Numero(m.Octogono[i][1]));
    Anexa(s_, "\" fill=\"", Cor(VermelhoPonto), "\" stroke=\"#000000\" stroke-width=\"",
          Numero(TMarcaPonto::TracoContorno), "\"/>\n<rect x=\"", Numero(m.BarraEsquerda), "\" y=\"",
          Numero(m.BarraTopo), "\" width=\"", Numero(TMarcaPonto::LarguraBarra), "\" height=\"",
          Numero(TMarcaPonto::AlturaBarra), "\" fill=\"#ffffff\"/>\n");
  }

 private:
  // A caption on its opaque cell.
  void Texto(TPonto canto, const std::string& texto, TTipoLegenda tipo, TCor fundo, int largura) {
    const TFonte fonte = medidas_.Fonte(tipo);
    Anexa(s_, "<rect x=\"", N(canto.x), "\" y=\"", N(canto.y), "\" width=\"", N(largura), "\" height=\"",
          N(fonte.Altura), "\" fill=\"", Cor(fundo), "\"/>\n");
    // SVG places text by its baseline, hence the ascent added to the cell's top. textLength makes
    // a viewer with another font fit the caption to the measured cell.
    Anexa(s_, "<text x=\"", N(canto.x), "\" y=\"", N(canto.y + fonte.Ascendente), "\" font-family=\"",
          familia_, "\" font-size=\"", Numero(fonte.Tamanho), "\" fill=\"#000000\" textLength=\"", N(largura),
          "\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">", Xml(texto), "</text>\n");
  }

  std::string& s_;
  const TMedidas& medidas_;
  std::string familia_;
  int recortes_ = 0;
};

}  // namespace

std::string Svg(const TFigura& figura, const TMedidas& medidas, const std::string& titulo) {
  const std::string w = N(figura.Largura), h = N(figura.Altura);
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h +
       "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  if (!titulo.empty()) s += "<title>" + Xml(titulo) + "</title>\n";
  s += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
  // The writer appends to this same string, so the background must already be in it and the
  // closing tag must wait until the replay ends.
  TEscritor escritor(s, medidas);
  figura.Reproduz(escritor);
  s += "</svg>\n";
  return s;
}

std::string XmlUtf8(std::string_view texto) {
  std::string s;
  for (const char ch : texto) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the control
    // character test below; unsigned, they are copied unchanged.
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&quot;";
        break;
      default:
        if (c < 0x20 && c != '\t')
          s += "\xEF\xBF\xBD";
        else
          s += ch;
    }
  }
  return s;
}

}  // namespace vren::figura
