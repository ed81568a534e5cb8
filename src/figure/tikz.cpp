// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/tikz.h"

#include "figure/texto_fig.h"
#include "model/cp1252.h"

namespace vren::figura {

namespace {

// Turns a figure into TikZ source. Tikz writes the header and styles, then replays the figure into
// a TEscritor that appends to the same string. A plain black line leaves its \draw path open, so
// that the arrowhead and caption calls that follow land on it. Fecha writes the missing semicolon,
// so the other drawing calls begin with it and Tikz calls it once more after the replay.
constexpr double PontosPorPixel = 0.75;

std::string Pt(double pixels) { return Numero(pixels * PontosPorPixel) + "bp"; }
std::string N(Coord v) { return std::to_string(v); }
// The middle of a pixel: 10 gives "10.5", so a stroke one pixel wide covers exactly 10 to 11.
// Strokes use this through PC; clips and plain fills use whole edges through P.
std::string Centro(Coord v) { return Numero(static_cast<double>(v) + 0.5); }
std::string P(Coord x, Coord y) {
  std::string s;
  Anexa(s, "(", N(x), ",", N(y), ")");
  return s;
}
std::string PC(TPonto p) {
  std::string s;
  Anexa(s, "(", Centro(p.x), ",", Centro(p.y), ")");
  return s;
}

// The outer braces keep the commas inside from splitting the option list the colour is put in.
std::string Cor(TCor c) {
  return "{rgb,255:red," + std::to_string(c.r) + ";green," + std::to_string(c.g) + ";blue," +
         std::to_string(c.b) + "}";
}

// A comment line: no line break can end it early.
std::string Comentario(const std::string& texto) {
  std::string s;
  for (const char ch : cp1252::ParaUtf8(texto)) s += (ch == '\n' || ch == '\r') ? ' ' : ch;
  return s;
}

// Holds references to the caller's string and measures, so both must outlive it.
class TEscritor : public TDestino {
 public:
  TEscritor(std::string& saida, const TMedidas& medidas) : s_(saida), medidas_(medidas) {}

  void Rotulo(TPonto canto, std::uint8_t tipo, TCor cor, const std::string& texto) override {
    const TFormaRotulo f = FormaRotulo(tipo);
    const TPonto pos = PosicaoLegenda(texto, tipo);
    const Coord x = canto.x, y = canto.y;
    // An empty caption is not measured; width 0 makes No leave out the fill and Conteudo return
    // empty braces.
    const int largura = texto.empty() ? 0 : medidas_.Largura(texto, TTipoLegenda::Rotulo);
    Fecha();  // a label drawn after the transitions (a highlight) starts a statement of its own
    s_ += "% " + Comentario(texto) + "\n\\begin{scope}\n";
    s_ += "\\clip " + P(x, y) + " rectangle " + P(x + LarguraRotulo, y + AlturaRotulo) + ";\n";
    s_ += "\\fill[white] " + P(x, y) + " rectangle " + P(x + LarguraRotulo, y + AlturaRotulo) + ";\n";
    // Direita and Base are exclusive, hence the -1: edges 0 and 10 put the stroke at 0.5 and 9.5,
    // whose outer sides fall on 0 and 10.
    s_ += "\\filldraw[fill=" + Cor(cor) + (f.Arredondada ? ", rounded corners=" + Pt(RaioCanto) : "") + "] " +
          PC({x + f.Esquerda, y + f.Topo}) + " rectangle " + PC({x + f.Direita - 1, y + f.Base - 1}) + ";\n";
    s_ += "\\draw";
    for (int i = 0; i < f.NumHastes; ++i) {
      const auto& h = f.Hastes[static_cast<std::size_t>(i)];
      Anexa(s_, " ", PC({x + h[0].x, y + h[0].y}), " -- ", PC({x + h[1].x, y + h[1].y}));
    }
    s_ += ";\n\\node" + No(TTipoLegenda::Rotulo, cor, largura) + " at " + P(x + pos.x, y + pos.y) + " " +
          Conteudo(texto, largura) + ";\n\\end{scope}\n";
  }

  void Linha(const TPonto* pontos, std::size_t n, TCor cor, bool pontilhada) override {
    // Comes before the length test, so even a line too short to draw ends the path before it, and
    // no later arrowhead joins the wrong one.
    Fecha();
    if (n < 2) return;
    std::string opcoes;
    if (!(cor == Preto)) opcoes = "draw=" + Cor(cor);
    if (pontilhada) opcoes += std::string(opcoes.empty() ? "" : ", ") + "dash pattern=on 0.75bp off 0.75bp";
    // White or dotted lines take no caption or arrowhead and are ended at once.
    const bool transicao = cor == Preto && !pontilhada;
    s_ += transicao ? "\\draw[vren transicao" + std::string(opcoes.empty() ? "" : ", ") + opcoes + "]"
                    : "\\draw[" + opcoes + "]";
    for (std::size_t i = 0; i < n; ++i) s_ += (i ? " -- " : " ") + PC(pontos[i]);
    if (transicao) {
      aberta_ = true;  // its caption and arrowhead go on this path
    } else {
      s_ += ";\n";
    }
  }

  void Ponta(TPonto a, TPonto b, TPonto c) override {
    // Placed at (0,0) the pic is not shifted, so its three corners remain picture coordinates.
    const std::string pic = " (0,0) pic {vren ponta={" + PC(a) + "}{" + PC(b) + "}{" + PC(c) + "}}";
    if (aberta_) {
      s_ += "\n " + pic;
    } else {
      s_ += "\\path" + pic + ";\n";
    }
  }

  void Legenda(TPonto canto, const std::string& texto) override {
    const int largura = texto.empty() ? 0 : medidas_.Largura(texto, TTipoLegenda::Transicao);
    // The node names its own position, so it does not depend on where the open path stopped. TikZ
    // draws nodes after their path, so the white fill covers the line beneath the caption.
    const std::string no = P(canto.x, canto.y) + " node" + No(TTipoLegenda::Transicao, Branco, largura) +
                           " " + Conteudo(texto, largura);
    if (aberta_) {
      s_ += "\n  " + no;
    } else {
      s_ += "\\path " + no + ";\n";
    }
  }

  void Marca(TPonto canto) override {
    Fecha();
    const TMarcaPonto m = MarcaPonto(canto);
    // These coordinates are fractional already and get no half pixel, unlike those of PC.
    auto ponto = [](double x, double y) {
      std::string s;
      Anexa(s, "(", Numero(x), ",", Numero(y), ")");
      return s;
    };
    s_ += "\\filldraw[fill=" + Cor(VermelhoPonto) + ", line width=" + Pt(TMarcaPonto::TracoContorno) + "]";
    for (const auto& v : m.Octogono) {
      s_ += ' ';
      s_ += ponto(v[0], v[1]);
      s_ += " --";
    }
    s_ += " cycle;\n\\fill[white] " + ponto(m.BarraEsquerda, m.BarraTopo) + " rectangle " +
          ponto(m.BarraEsquerda + TMarcaPonto::LarguraBarra, m.BarraTopo + TMarcaPonto::AlturaBarra) + ";\n";
  }

  // Ends the transition path in progress.
  void Fecha() {
    // Does nothing when no path is open, so it may be called freely.
    if (aberta_) s_ += ";\n";
    aberta_ = false;
  }

 private:
  // A caption's cell: its top-left corner at the node's position, as high as
  // the font's cell and as wide as the caption on the canvas.
  std::string No(TTipoLegenda tipo, TCor fundo, int largura) const {
    const TFonte f = medidas_.Fonte(tipo);
    // Height and depth come from the font, not the letters, so each caption's cell is equally
    // high: Altura 16 and Ascendente 13 give 9.75bp and 2.25bp.
    std::string s = "[vren legenda, font=\\sffamily\\fontsize{" + Pt(f.Tamanho) + "}{" + Pt(f.Altura) +
                    "}\\selectfont, text height=" + Pt(f.Ascendente) +
                    ", text depth=" + Pt(f.Altura - f.Ascendente);
    if (largura > 0) s += ", fill=" + Cor(fundo);
    return s + "]";
  }

  static std::string Conteudo(const std::string& texto, int largura) {
    if (largura <= 0) return "{}";
    // The box has the measured width whatever the LaTeX font's own widths are, so the fill matches
    // the canvas.
    return "{\\makebox[" + Pt(largura) + "][l]{" + TextoLatex(texto) + "}}";
  }

  std::string& s_;
  const TMedidas& medidas_;
  // True while s_ ends in a \draw without its semicolon; Linha sets it and Fecha clears it.
  bool aberta_ = false;
};

}  // namespace

std::string TextoLatex(const std::string& texto) {
  std::string s;
  for (const char ch : cp1252::ParaUtf8(texto)) {
    // Bytes of multi-byte UTF-8 characters are 0x80 or more; as signed chars they would be
    // negative and fall into the control byte test below.
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '\\':
        // The empty group ends the command name, so a letter after it is not read as part of it.
        s += "\\textbackslash{}";
        break;
      case '$':
        s += "\\ensuremath{\\$}";  // the text dollar of the sans face is a bitmap font
        break;
      case '{':
      case '}':
      case '&':
      case '#':
      case '%':
      case '_':
        s += '\\';
        s += ch;
        break;
      case '~':
        s += "\\textasciitilde{}";
        break;
      case '^':
        s += "\\textasciicircum{}";
        break;
      // In the default (OT1) fonts these print other glyphs: math ones do.
      case '<':
        s += "\\ensuremath{<}";
        break;
      case '>':
        s += "\\ensuremath{>}";
        break;
      case '|':
        s += "\\ensuremath{|}";
        break;
      // Ligatures: "--" and "---" would become dashes, `` and '' quotes.
      case '-':
      case '`':
      case '\'':
        s += ch;
        s += "{}";
        break;
      case '"':
        s += "''";
        break;
      case ' ':
        s += "\\ ";  // spaces as typed, none of them dropped or merged
        break;
      default:
        if (c < 0x20)
          s += "\\textbf{?}";
        else
          s += ch;
    }
  }
  return s;
}

std::string Tikz(const TFigura& figura, const TMedidas& medidas, bool completo, const std::string& titulo) {
  const Coord w = figura.Largura, h = figura.Altura;
  std::string s;
  s += "% Fluxograma VREN";
  if (!titulo.empty()) s += ": " + Comentario(titulo);
  s += "\n% " + N(w) + " x " + N(h) + " pixels; 1 pixel = 0.75 bp (1/96 in).\n";
  if (completo) {
    // fix-cm has to load before the class; it lets the default fonts take the arbitrary sizes that
    // No asks for.
    s += "\\RequirePackage{fix-cm}\n\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage["
         "paperwidth=" +
         Pt(static_cast<double>(w)) + ", paperheight=" + Pt(static_cast<double>(h)) +
         ", margin=0pt]{geometry}\n\\usepackage{tikz}\n\\pagestyle{empty}\n\\begin{document}\n\\noindent";
  } else {
    s += "% Para \\input num documento que carrega o pacote tikz.\n";
  }
  // The negative y makes coordinates grow downward as on the canvas, and the units let bare
  // numbers stand for pixels.
  s += "\\begin{tikzpicture}[x=0.75bp, y=-0.75bp, line width=0.75bp, line cap=butt, line join=miter,\n"
       "  vren transicao/.style={draw=black},\n"
       "  vren legenda/.style={anchor=north west, inner sep=0pt, outer sep=0pt, text=black},\n"
       "  pics/vren ponta/.style n args={3}{code={\\filldraw[black, line join=round] #1 -- #2 -- #3 -- "
       "cycle;}}]\n";
  // Fixes the picture's size to the canvas, whatever is drawn past its edges.
  s += "\\useasboundingbox (0,0) rectangle " + P(w, h) + ";\n";
  s += "\\fill[white] (0,0) rectangle " + P(w, h) + ";\n";
  s += "\\begin{scope}\n\\clip (0,0) rectangle " + P(w, h) + ";\n";
  TEscritor escritor(s, medidas);
  figura.Reproduz(escritor);
  // The last transition may still be open here, and \end{scope} must not fall inside its path.
  escritor.Fecha();
  s += "\\end{scope}\n\\end{tikzpicture}";
  s += completo ? "\n\\end{document}\n" : "\n";
  return s;
}

}  // namespace vren::figura
