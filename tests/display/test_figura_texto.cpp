// SPDX-License-Identifier: GPL-3.0-or-later
// The figure written as text: TikZ and SVG, without Qt, with fixed font
// measures.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "exemplo.h"
#include "figure/geometria.h"
#include "figure/svg.h"
#include "figure/tikz.h"
#include "files/vrn.h"
#include "tests/support/latex.h"

using namespace vren;
using namespace vren::figura;

namespace {

// Every character 4 pixels wide; cells of 10 and 13 pixels.
class TMedidasFixas : public TMedidas {
 public:
  TFonte Fonte(TTipoLegenda tipo) const override {
    return tipo == TTipoLegenda::Rotulo ? TFonte{9, 8, 10} : TFonte{11, 10, 13};
  }
  int Largura(const std::string& texto, TTipoLegenda) const override {
    return 4 * static_cast<int>(texto.size());
  }
};

std::size_t Conta(const std::string& s, const std::string& padrao) {
  std::size_t n = 0;
  for (std::size_t i = s.find(padrao); i != std::string::npos; i = s.find(padrao, i + 1)) ++n;
  return n;
}

TFigura Exemplo() {
  TPrograma p;
  teste::MontaExemplo(p);
  return FiguraDoPrograma(p, teste::LarguraExemplo, teste::AlturaExemplo);
}

}  // namespace

TEST(TextoLatex, EscapesWhatLatexWouldReadAsCommands) {
  struct Caso {
    std::string texto, latex;
  };
  const Caso casos[] = {
      {"_", "\\_"},
      {"%", "\\%"},
      {"&", "\\&"},
      {"#", "\\#"},
      {"{", "\\{"},
      {"}", "\\}"},
      {"$", "\\ensuremath{\\$}"},
      {"~", "\\textasciitilde{}"},
      {"^", "\\textasciicircum{}"},
      {"\\", "\\textbackslash{}"},
      {"X <--- ler(X)", "X\\ \\ensuremath{<}-{}-{}-{}\\ ler(X)"},
      {"a,b", "a,b"},
      {"\xE9", "\xC3\xA9"},  // Windows-1252 in, UTF-8 out
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoLatex(c.texto), c.latex) << c.texto;
}

TEST(Tikz, OneNodePerLabelAndOnePathPerTransition) {
  TPrograma p;
  teste::MontaExemplo(p);
  const TFigura f = FiguraDoPrograma(p, teste::LarguraExemplo, teste::AlturaExemplo);
  const std::string tikz = Tikz(f, TMedidasFixas(), false);
  EXPECT_EQ(Conta(tikz, "\\node["), p.ListaRotulos.size());
  EXPECT_EQ(Conta(tikz, "\\draw[vren transicao]"), p.ListaTransicoes.size());
  // Two routed arrows and the loop have arrowheads, on their own paths.
  EXPECT_EQ(Conta(tikz, "pic {vren ponta="), 3u);
  // Each read caption is a node on its transition's path: the loop's "a", and
  // "b,a" for both transitions that share it, and "e".
  EXPECT_EQ(Conta(tikz, " node[vren legenda"), 4u);
  // The loop's path, its caption and its arrowhead as one statement.
  EXPECT_NE(
      tikz.find("\\draw[vren transicao] (150.5,130.5) -- (110.5,130.5) -- (110.5,90.5) -- (150.5,90.5)\n"
                "  (100,100) node[vren legenda"),
      std::string::npos)
      << tikz;
  EXPECT_NE(tikz.find("(0,0) pic {vren ponta={(150.5,88.5)}{(145.5,92.5)}{(145.5,86.5)}};"),
            std::string::npos);
}

TEST(Tikz, InputFormAndStandaloneDocument) {
  const TFigura f = Exemplo();
  const std::string pedaco = Tikz(f, TMedidasFixas(), false, "par");
  EXPECT_EQ(pedaco.find("\\documentclass"), std::string::npos);
  EXPECT_NE(pedaco.find("\\begin{tikzpicture}[x=0.75bp, y=-0.75bp"), std::string::npos);
  // A figure that is not square: every rectangle of the page is width by
  // height, the clip's too (nothing drawn past the figure shows).
  EXPECT_NE(pedaco.find("\\useasboundingbox (0,0) rectangle (320,380);"), std::string::npos);
  EXPECT_NE(pedaco.find("\\fill[white] (0,0) rectangle (320,380);"), std::string::npos);
  EXPECT_NE(pedaco.find("\\clip (0,0) rectangle (320,380);"), std::string::npos);
  const std::string documento = Tikz(f, TMedidasFixas(), true, "par");
  EXPECT_EQ(documento.rfind("% Fluxograma VREN: par\n", 0), 0u);
  EXPECT_NE(documento.find("\\documentclass{article}"), std::string::npos);
  EXPECT_NE(documento.find("\\usepackage[utf8]{inputenc}"), std::string::npos);
  EXPECT_NE(documento.find("paperwidth=240bp, paperheight=285bp"), std::string::npos);
  EXPECT_EQ(documento.substr(documento.size() - 15), "\\end{document}\n");
}

TEST(Tikz, CaptionsEscapedInTheirNodes) {
  TFigura f(200, 200);
  const std::string especial = "_%&#{}$~^\\";
  Laco(f, {100, 100}, especial);
  f.Rotulo({10, 10}, trAtribuicao, Branco, "X <--- X\xE3");
  const std::string tikz = Tikz(f, TMedidasFixas(), false);
  const std::string no = std::string("{").append(TextoLatex(especial)).append("}}");
  EXPECT_NE(tikz.find(no), std::string::npos) << tikz;
  EXPECT_NE(tikz.find("X\\ \\ensuremath{<}-{}-{}-{}\\ X\xC3\xA3}}"), std::string::npos) << tikz;
}

// A label drawn after the transitions, as a run's highlight is, ends the path
// of the transition before it: the scope of its box is a statement of its own.
TEST(Tikz, HighlightAfterAnOpenTransitionPath) {
  TFigura f(200, 200);
  const TPonto reta[] = {{30, 50}, {130, 110}};
  f.Linha(reta, 2, Preto, false);
  f.Legenda({135, 100}, "e");  // a straight read transition: caption, no arrowhead
  f.Rotulo({0, 10}, trPartida, Amarelo, "Partida");
  const std::string tikz = Tikz(f, TMedidasFixas(), false);
  const std::size_t caminho = tikz.find("\\draw[vren transicao]");
  const std::size_t escopo = tikz.find("\\begin{scope}", caminho);
  ASSERT_NE(caminho, std::string::npos);
  ASSERT_NE(escopo, std::string::npos);
  const std::string entre = tikz.substr(caminho, escopo - caminho);
  EXPECT_NE(entre.find("{e}}"), std::string::npos) << tikz;
  const std::string fim = "{e}};\n% Partida\n";  // the path ended, then the label's comment
  EXPECT_EQ(entre.substr(entre.size() - std::min(entre.size(), fim.size())), fim) << entre;
  EXPECT_EQ(tikz.find("\n;"), std::string::npos) << tikz;  // no lone semicolon
}

// pdflatex takes every form the program writes: the picture to \input and the
// whole document, of the example program as it is and with a label
// highlighted after the transitions (as during a run), and captions of every
// special character with a rubber band.
TEST(Tikz, CompilesWithPdflatex) {
  if (!teste::TemPdflatex()) GTEST_SKIP() << "pdflatex não instalado (texlive-pictures): TikZ não compilado";
  TLeitura leitura = LeArquivoFluxograma(VREN_TEST_DATA "/../../docs/exemplos/par-de-as.vrn");
  ASSERT_TRUE(leitura.Ok()) << leitura.Erro;
  const TPrograma& p = *leitura.Programa;
  const TFigura normal = FiguraDoPrograma(p, p.Largura, p.Altura);
  TFigura destaque = normal;
  for (const TRotulo* r : p.ListaRotulos)
    if (r->Tipo == trPartida) destaque.Rotulo({r->PosX, r->PosY}, r->Tipo, Amarelo, r->Texto);
  ASSERT_GT(destaque.Itens.size(), normal.Itens.size());
  TFigura especial(200, 120);
  Laco(especial, {100, 100}, "_%&#{}$~^\\");
  especial.Rotulo({10, 10}, trAtribuicao, Amarelo, "X <--- X\xE3\"`'|");
  const TPonto elastico[] = {{40, 50}, {190, 110}};
  especial.Linha(elastico, 2, Preto, true);
  especial.Marca({10, 10});  // a breakpoint
  struct Caso {
    const char* nome;
    const TFigura* figura;
  };
  for (const Caso& c : {Caso{"par-de-as", &normal}, Caso{"Partida em amarelo", &destaque},
                        Caso{"legendas especiais", &especial}}) {
    const std::string pedaco = Tikz(*c.figura, TMedidasFixas(), false, c.nome);
    const teste::TCompilacaoLatex incluido = teste::CompilaLatex(teste::DocumentoQueInclui("figura"), pedaco);
    EXPECT_TRUE(incluido.Compilou) << c.nome << " (\\input)\n" << incluido.Registro;
    const teste::TCompilacaoLatex documento =
        teste::CompilaLatex(Tikz(*c.figura, TMedidasFixas(), true, c.nome));
    EXPECT_TRUE(documento.Compilou) << c.nome << " (documento)\n" << documento.Registro;
  }
}

TEST(Svg, CanvasSizeTextAndEscapes) {
  TFigura f(300, 200);
  f.Rotulo({10, 10}, trAtribuicao, Branco, "X <--- X&");
  const std::string svg = Svg(f, TMedidasFixas(), "a<b");
  EXPECT_NE(svg.find("width=\"300\" height=\"200\" viewBox=\"0 0 300 200\""), std::string::npos);
  EXPECT_NE(svg.find("<title>a&lt;b</title>"), std::string::npos);
  EXPECT_NE(svg.find(">X &lt;--- X&amp;</text>"), std::string::npos) << svg;
}

// Only a caption that spills out of its box is clipped to it.
TEST(Svg, ClipsOnlyACaptionWiderThanItsBox) {
  TFigura f(400, 100);
  f.Rotulo({10, 10}, trAtribuicao, Branco, "X <--- Xa");                 // 36 pixels from x = 10
  f.Rotulo({100, 10}, trAtribuicao, Branco, "X <--- Xabcdefghijklmno");  // starts left of the box
  const std::string svg = Svg(f, TMedidasFixas());
  EXPECT_EQ(Conta(svg, "<clipPath"), 1u);
  EXPECT_NE(svg.find("<clipPath id=\"r1\"><rect x=\"100\" y=\"10\" width=\"60\" height=\"40\"/>"),
            std::string::npos);
}

// The rubber band is a white segment that erases the previous one and a dotted
// black one to the pointer: both writers keep each line's colour and dots, and
// leave the transitions' black lines solid.
TEST(TextoDaFigura, KeepDottedAndWhiteLines) {
  TFigura f(200, 200);
  const TPonto solida[] = {{10, 10}, {10, 90}};
  const TPonto apaga[] = {{30, 40}, {150, 60}};
  const TPonto pontilhada[] = {{30, 40}, {120, 170}};
  f.Linha(solida, 2, Preto, false);
  f.Linha(apaga, 2, Branco, false);
  f.Linha(pontilhada, 2, Preto, true);
  const std::string svg = Svg(f, TMedidasFixas());
  const std::regex caminho(
      "<path d=\"M([0-9. ]+)L([0-9. ]+)\" fill=\"none\" stroke=\"(#[0-9a-f]{6})\" "
      "stroke-width=\"1\"( stroke-dasharray=\"1 1\")?/>");
  std::vector<std::string> linhas;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), caminho); it != std::sregex_iterator(); ++it)
    linhas.push_back((*it)[3].str() + ((*it)[4].matched ? " pontilhada" : ""));
  EXPECT_EQ(linhas, (std::vector<std::string>{"#000000", "#ffffff", "#000000 pontilhada"})) << svg;

  const std::string tikz = Tikz(f, TMedidasFixas(), false);
  const std::size_t transicao = tikz.find("\\draw[vren transicao] (10.5,10.5) -- (10.5,90.5)");
  const std::size_t branca =
      tikz.find("\\draw[draw={rgb,255:red,255;green,255;blue,255}] (30.5,40.5) -- (150.5,60.5);");
  const std::size_t pontos =
      tikz.find("\\draw[dash pattern=on 0.75bp off 0.75bp] (30.5,40.5) -- (120.5,170.5);");
  ASSERT_NE(transicao, std::string::npos) << tikz;
  ASSERT_NE(branca, std::string::npos) << tikz;
  ASSERT_NE(pontos, std::string::npos) << tikz;
  EXPECT_LT(transicao, branca);
  EXPECT_LT(branca, pontos);
}

// A breakpoint's mark: the red octagon with its white bar on the label's top
// left corner, in both writers, after what was drawn before it.
TEST(TextoDaFigura, BreakpointMark) {
  TFigura f(200, 200);
  f.Rotulo({40, 50}, trLer, Vermelho, "X <--- ler(X)");
  f.Marca({40, 50});
  const std::string svg = Svg(f, TMedidasFixas());
  const std::size_t octogono = svg.find("<polygon points=\"");
  ASSERT_NE(octogono, std::string::npos) << svg;
  EXPECT_GT(octogono, svg.find("X &lt;--- ler(X)"));
  EXPECT_NE(svg.find("fill=\"#dc0000\" stroke=\"#000000\" stroke-width=\"1.5\"", octogono),
            std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"36\" y=\"54.75\" width=\"8\" height=\"2.5\" fill=\"#ffffff\"/>", octogono),
            std::string::npos)
      << svg.substr(octogono);
  const std::string tikz = Tikz(f, TMedidasFixas(), false);
  const std::size_t marca = tikz.find("\\filldraw[fill={rgb,255:red,220;green,0;blue,0}, line width=1.13bp]");
  ASSERT_NE(marca, std::string::npos) << tikz;
  EXPECT_GT(marca, tikz.find("\\end{scope}"));
  EXPECT_NE(tikz.find("cycle;\n\\fill[white] (36,54.75) rectangle (44,57.25);", marca), std::string::npos)
      << tikz;
}
