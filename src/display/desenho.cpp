// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of labels and transitions onto the canvas image: the raster target
// of the figure (figure/geometria.h says what is drawn where; this file sets
// the pixels).
//
// Pixel rules, the same for every shape: a rectangle from (l, t) to (r, b)
// covers columns l .. r-1 and rows t .. b-1; a line segment covers its start
// and stops one pixel short of its end; a polyline is a chain of such
// segments, so its last point is not drawn. Nothing is antialiased: every line,
// arrowhead and caption pixel is exactly black, and every other pixel keeps
// its fill, which is what the black-and-white print of the figure relies on.
//
// Lines and arrowheads are set pixel by pixel here rather than through
// QPainter, whose cosmetic lines include their end point. A label is drawn
// into its own 60 x 40 image that then replaces the box on the canvas; those
// images, and the images of transition captions, are kept in small caches so
// that a full redraw of a large flowchart only copies pixels.

#include "display/desenho.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "display/tela.h"
#include "figure/geometria.h"
#include "model/cp1252.h"

namespace vren::display {

QSize TamanhoFigura(const TPrograma& programa) {
  std::int64_t largura = programa.Largura;
  std::int64_t altura = programa.Altura;
  for (const TRotulo* r : programa.ListaRotulos) {
    // The box's outline takes its right and bottom columns too.
    largura = std::max<std::int64_t>(largura, std::int64_t{r->PosX} + LarguraRotulo + 1);
    altura = std::max<std::int64_t>(altura, std::int64_t{r->PosY} + AlturaRotulo + 1);
  }
  return {static_cast<int>(std::clamp<std::int64_t>(largura, 1, MaiorLadoCanvas)),
          static_cast<int>(std::clamp<std::int64_t>(altura, 1, MaiorLadoCanvas))};
}

namespace {

using i64 = long long;

constexpr QRgb Preto = 0xFF000000u;
constexpr QRgb Branco = 0xFFFFFFFFu;

// Height of the label font's cell, as the caption position formula uses it.
constexpr int AlturaFonteRotulo = 10;
// Character (em) height of the transition caption font.
constexpr int AlturaFonteTransicao = 11;
// Longest diagonal drawn pixel by pixel; anything longer is far outside any
// canvas and is left to QPainter.
constexpr i64 MaiorDiagonal = i64{1} << 22;

// Direct pixel access for the 32-bit formats the canvas uses; other formats go
// through QImage::setPixel.
class TSuperficie {
 public:
  explicit TSuperficie(QImage& imagem) : imagem_(imagem), largura_(imagem.width()), altura_(imagem.height()) {
    const QImage::Format f = imagem.format();
    direto_ =
        f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
    if (direto_ && largura_ > 0 && altura_ > 0) {
      bits_ = imagem.bits();
      bpl_ = imagem.bytesPerLine();
    } else {
      direto_ = false;
    }
  }

  int Largura() const { return largura_; }
  int Altura() const { return altura_; }

  bool Dentro(i64 x, i64 y) const { return x >= 0 && y >= 0 && x < largura_ && y < altura_; }

  void Poe(i64 x, i64 y, QRgb cor) {
    if (!Dentro(x, y)) return;
    if (direto_)
      Linha(static_cast<int>(y))[x] = cor;
    else
      imagem_.setPixel(static_cast<int>(x), static_cast<int>(y), cor);
  }

  // Row y, columns x0 .. x1 - 1, clipped.
  void Horizontal(i64 x0, i64 x1, i64 y, QRgb cor) {
    if (y < 0 || y >= altura_) return;
    x0 = std::max<i64>(x0, 0);
    x1 = std::min<i64>(x1, largura_);
    if (x0 >= x1) return;
    if (direto_) {
      QRgb* linha = Linha(static_cast<int>(y));
      std::fill(linha + x0, linha + x1, cor);
    } else {
      for (i64 x = x0; x < x1; ++x) imagem_.setPixel(static_cast<int>(x), static_cast<int>(y), cor);
    }
  }

  // Copies `origem` with its top-left corner at (x, y), clipped.
  void Copia(const QImage& origem, i64 x, i64 y) {
    const i64 x0 = std::max<i64>(x, 0), y0 = std::max<i64>(y, 0);
    const i64 x1 = std::min<i64>(x + origem.width(), largura_);
    const i64 y1 = std::min<i64>(y + origem.height(), altura_);
    if (x0 >= x1 || y0 >= y1) return;
    if (direto_ && origem.format() == QImage::Format_RGB32) {
      for (i64 yy = y0; yy < y1; ++yy) {
        const QRgb* de = reinterpret_cast<const QRgb*>(origem.constScanLine(static_cast<int>(yy - y)));
        std::copy(de + (x0 - x), de + (x1 - x), Linha(static_cast<int>(yy)) + x0);
      }
    } else {
      QPainter p(&imagem_);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(QPoint(static_cast<int>(x), static_cast<int>(y)), origem);
    }
  }

  QImage& Imagem() { return imagem_; }
  bool Direto() const { return direto_; }
  // Only with Direto(), for a point on the canvas.
  QRgb* Endereco(int x, int y) { return Linha(y) + x; }
  qsizetype PixelsPorLinha() const { return bpl_ / static_cast<qsizetype>(sizeof(QRgb)); }

 private:
  QRgb* Linha(int y) { return reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(y) * bpl_); }

  QImage& imagem_;
  int largura_;
  int altura_;
  bool direto_ = false;
  uchar* bits_ = nullptr;
  qsizetype bpl_ = 0;
};

// A segment from (x1, y1) up to, not including, (x2, y2). Dotted sets the
// pixels at even positions along the segment.
void Segmento(TSuperficie& s, i64 x1, i64 y1, i64 x2, i64 y2, QRgb cor, bool pontilhada = false) {
  if (x1 == x2 && y1 == y2) return;
  if (!pontilhada && y1 == y2) {  // horizontal: one clipped span
    if (x2 > x1)
      s.Horizontal(x1, x2, y1, cor);
    else
      s.Horizontal(x2 + 1, x1 + 1, y1, cor);
    return;
  }
  if (x1 == x2) {  // vertical: only the rows on the canvas
    if (x1 < 0 || x1 >= s.Largura()) return;
    const i64 passo = y2 > y1 ? 1 : -1;
    const i64 baixo = std::max<i64>(std::min(y1, y2 - passo), 0);
    const i64 alto = std::min<i64>(std::max(y1, y2 - passo), s.Altura() - 1);
    for (i64 y = baixo; y <= alto; ++y)
      if (!pontilhada || std::llabs(y - y1) % 2 == 0) s.Poe(x1, y, cor);
    return;
  }
  const i64 dx = std::llabs(x2 - x1), dy = -std::llabs(y2 - y1);
  const bool foraDaTela = std::max(x1, x2) < 0 || std::max(y1, y2) < 0 || std::min(x1, x2) >= s.Largura() ||
                          std::min(y1, y2) >= s.Altura();
  if (foraDaTela) return;
  if (dx > MaiorDiagonal || -dy > MaiorDiagonal) {
    // Far beyond the canvas: QPainter clips it (its end pixel may differ).
    QPainter p(&s.Imagem());
    p.setPen(QPen(QColor::fromRgb(cor), 0, pontilhada ? Qt::DotLine : Qt::SolidLine));
    p.drawLine(QLineF(static_cast<qreal>(x1), static_cast<qreal>(y1), static_cast<qreal>(x2),
                      static_cast<qreal>(y2)));
    return;
  }
  const i64 sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
  i64 erro = dx + dy, x = x1, y = y1, k = 0;
  if (!pontilhada && s.Dentro(x1, y1) && s.Dentro(x2, y2) && s.Direto()) {
    // Wholly on the canvas: walk a pixel pointer, no clipping per pixel.
    QRgb* px = s.Endereco(static_cast<int>(x1), static_cast<int>(y1));
    const qsizetype passoY = sy * s.PixelsPorLinha();
    while (x != x2 || y != y2) {
      *px = cor;
      const i64 e2 = 2 * erro;
      if (e2 >= dy) {
        erro += dy;
        x += sx;
        px += sx;
      }
      if (e2 <= dx) {
        erro += dx;
        y += sy;
        px += passoY;
      }
    }
    return;
  }
  while (x != x2 || y != y2) {
    if (!pontilhada || k % 2 == 0) s.Poe(x, y, cor);
    ++k;
    const i64 e2 = 2 * erro;
    if (e2 >= dy) {
      erro += dy;
      x += sx;
    }
    if (e2 <= dx) {
      erro += dx;
      y += sy;
    }
  }
}

struct TPonto {
  i64 x, y;
};

// A chain of segments through the points; the last point is not drawn.
void Polilinha(TSuperficie& s, std::initializer_list<TPonto> pontos, QRgb cor) {
  const TPonto* anterior = nullptr;
  for (const TPonto& p : pontos) {
    if (anterior) Segmento(s, anterior->x, anterior->y, p.x, p.y, cor);
    anterior = &p;
  }
}

// A filled triangle with its outline, in one colour: every pixel inside or on
// the edges, and the outline's own pixels (which include the three corners).
void Triangulo(TSuperficie& s, TPonto a, TPonto b, TPonto c, QRgb cor) {
  Segmento(s, a.x, a.y, b.x, b.y, cor);
  Segmento(s, b.x, b.y, c.x, c.y, cor);
  Segmento(s, c.x, c.y, a.x, a.y, cor);
  const i64 x0 = std::max<i64>(std::min({a.x, b.x, c.x}), 0);
  const i64 x1 = std::min<i64>(std::max({a.x, b.x, c.x}), s.Largura() - 1);
  const i64 y0 = std::max<i64>(std::min({a.y, b.y, c.y}), 0);
  const i64 y1 = std::min<i64>(std::max({a.y, b.y, c.y}), s.Altura() - 1);
  auto lado = [](TPonto p, TPonto q, i64 x, i64 y) {
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
  };
  for (i64 y = y0; y <= y1; ++y)
    for (i64 x = x0; x <= x1; ++x) {
      const i64 e1 = lado(a, b, x, y), e2 = lado(b, c, x, y), e3 = lado(c, a, x, y);
      if ((e1 >= 0 && e2 >= 0 && e3 >= 0) || (e1 <= 0 && e2 <= 0 && e3 <= 0)) s.Poe(x, y, cor);
    }
}

// Filled arrowhead in black.
void Ponta(TSuperficie& s, TPonto a, TPonto b, TPonto c) { Triangulo(s, a, b, c, Preto); }

QFont FonteBase(int tamanho) {
  QFont fonte(QStringLiteral("DejaVu Sans"));
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  fonte.setHintingPreference(QFont::PreferDefaultHinting);
  fonte.setPixelSize(tamanho);
  return fonte;
}

// Writes `texto` with its cell's top-left corner at (x, y) on an opaque
// background of `fundo`: the background covers the text's advance width and
// the font's cell height.
void EscreveOpaco(QPainter& p, const QFont& fonte, const QString& texto, int x, int y, const QColor& fundo) {
  if (texto.isEmpty()) return;
  const QFontMetrics fm(fonte);
  p.fillRect(QRect(x, y, fm.horizontalAdvance(texto), fm.height()), fundo);
  p.setFont(fonte);
  p.setPen(CorPreto);
  p.drawText(x, y + fm.ascent(), texto);
}

// The image of one label box, drawn afresh.
QImage DesenhaRotulo(const std::string& texto, std::uint8_t tipo, const QColor& cor) {
  QImage img(LarguraRotulo, AlturaRotulo, QImage::Format_RGB32);
  img.fill(Branco);
  const QRgb fundo = cor.rgb() | 0xFF000000u;
  const figura::TFormaRotulo forma = figura::FormaRotulo(tipo);
  const int l = forma.Esquerda, t = forma.Topo, r = forma.Direita, b = forma.Base;
  if (forma.Arredondada) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(QPen(CorPreto, 0));
    p.setBrush(QColor::fromRgb(fundo));
    // A cosmetic pen covers the far edge too: the outline spans l .. r-1.
    p.drawRoundedRect(QRect(l, t, r - l - 1, b - t - 1), figura::RaioCanto, figura::RaioCanto);
    p.end();
  }
  TSuperficie s(img);
  if (!forma.Arredondada) {
    for (int y = t; y < b; ++y) s.Horizontal(l, r, y, fundo);
    Polilinha(s, {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}, {l, t}}, Preto);
  }
  for (int i = 0; i < forma.NumHastes; ++i) {
    const auto& h = forma.Hastes[static_cast<std::size_t>(i)];
    Segmento(s, h[0].x, h[0].y, h[1].x, h[1].y, Preto);
  }
  const QString legenda = ParaTela(texto);
  if (!legenda.isEmpty()) {
    const QPoint pos = PosicaoLegenda(texto, tipo);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    EscreveOpaco(p, FonteRotulo(), legenda, pos.x(), pos.y(), QColor::fromRgb(fundo));
  }
  return img;
}

// Keeps the caches from growing without bound on pathological input.
constexpr std::size_t LimiteCache = 8192;

const QImage& ImagemRotulo(const std::string& texto, std::uint8_t tipo, const QColor& cor) {
  static std::unordered_map<std::string, QImage> cache;
  std::string chave = texto;
  chave.push_back('\0');
  chave.push_back(static_cast<char>(tipo));
  const QRgb rgb = cor.rgb();
  chave.append(reinterpret_cast<const char*>(&rgb), sizeof rgb);
  auto it = cache.find(chave);
  if (it == cache.end()) {
    if (cache.size() >= LimiteCache) cache.clear();
    it = cache.emplace(std::move(chave), DesenhaRotulo(texto, tipo, cor)).first;
  }
  return it->second;
}

// A transition caption, black on its white cell.
const QImage& ImagemLegenda(const std::string& texto) {
  static std::unordered_map<std::string, QImage> cache;
  auto it = cache.find(texto);
  if (it == cache.end()) {
    if (cache.size() >= LimiteCache) cache.clear();
    const QFont fonte = FonteTransicao();
    const QFontMetrics fm(fonte);
    const QString legenda = ParaTela(texto);
    QImage img;
    const int largura = fm.horizontalAdvance(legenda);
    if (largura > 0) {
      img = QImage(largura, fm.height(), QImage::Format_RGB32);
      img.fill(Branco);
      QPainter p(&img);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      EscreveOpaco(p, fonte, legenda, 0, 0, CorBranco);
    }
    it = cache.emplace(texto, std::move(img)).first;
  }
  return it->second;
}

void Legenda(TSuperficie& s, i64 x, i64 y, const std::string& texto) {
  const QImage& img = ImagemLegenda(texto);
  if (!img.isNull()) s.Copia(img, x, y);
}

QRgb Rgb(figura::TCor c) { return qRgb(c.r, c.g, c.b); }

// The raster target: every primitive of the figure as today's exact pixels.
class TRaster : public figura::TDestino {
 public:
  explicit TRaster(TSuperficie& s) : s_(s) {}

  void Rotulo(figura::TPonto canto, std::uint8_t tipo, figura::TCor cor, const std::string& texto) override {
    s_.Copia(ImagemRotulo(texto, tipo, QColor::fromRgb(Rgb(cor))), canto.x, canto.y);
  }
  void Linha(const figura::TPonto* pontos, std::size_t n, figura::TCor cor, bool pontilhada) override {
    for (std::size_t i = 1; i < n; ++i)
      Segmento(s_, pontos[i - 1].x, pontos[i - 1].y, pontos[i].x, pontos[i].y, Rgb(cor), pontilhada);
  }
  void Ponta(figura::TPonto a, figura::TPonto b, figura::TPonto c) override {
    display::Ponta(s_, {a.x, a.y}, {b.x, b.y}, {c.x, c.y});
  }
  void Legenda(figura::TPonto canto, const std::string& texto) override {
    display::Legenda(s_, canto.x, canto.y, texto);
  }
  void Marca(figura::TPonto canto) override { DesenhaMarca(s_.Imagem(), canto); }

 private:
  TSuperficie& s_;
};

}  // namespace

QColor CorNormal(std::uint8_t tipo) { return QColor::fromRgb(Rgb(figura::CorNormal(tipo))); }

// Caption faces. Labels use a font whose cell (ascent + descent) is 10 pixels
// high, the height the caption position formula assumes; with DejaVu Sans
// (fonts-dejavu-core, on every Debian desktop) that is the 9-pixel size, and
// "X <--- ler(X)" then fits between x = 4 and the box's right edge. Transition
// captions use 11-pixel characters. Both are drawn without antialiasing, so
// their pixels are pure black. Should DejaVu Sans be missing, the style hint
// picks the platform's sans-serif face and the same sizing rule applies.
QFont FonteRotulo() {
  // The largest size whose cell is at most 10 pixels.
  static const QFont fonte = [] {
    QFont f = FonteBase(AlturaFonteRotulo);
    for (int tamanho = AlturaFonteRotulo; tamanho > 4; --tamanho) {
      f = FonteBase(tamanho);
      if (QFontMetrics(f).height() <= AlturaFonteRotulo) break;
    }
    return f;
  }();
  return fonte;
}

QFont FonteTransicao() {
  static const QFont fonte = FonteBase(AlturaFonteTransicao);
  return fonte;
}

QPoint PosicaoLegenda(const std::string& texto, std::uint8_t tipo) {
  const figura::TPonto p = figura::PosicaoLegenda(texto, tipo);
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

void PintaRotulo(QImage& tela, const std::string& texto, std::uint8_t tipo, int x, int y, const QColor& cor) {
  TSuperficie s(tela);
  s.Copia(ImagemRotulo(texto, tipo, cor), x, y);
}

void Paint1(QImage& tela, int x1, int y1, int x2, int y2) {
  TSuperficie s(tela);
  TRaster r(s);
  figura::Seta(r, {x1, y1}, {x2, y2}, nullptr);
}

void Paint2(QImage& tela, int x1, int y1, int x2, int y2, const std::string& legenda) {
  TSuperficie s(tela);
  TRaster r(s);
  figura::Seta(r, {x1, y1}, {x2, y2}, &legenda);
}

void Paint3(QImage& tela, int x, int y, const std::string& simbolo) {
  TSuperficie s(tela);
  TRaster r(s);
  figura::Laco(r, {x, y}, simbolo);
}

void PintaTransicao(QImage& tela, const TTransicao& t) {
  TSuperficie s(tela);
  TRaster r(s);
  figura::Transicao(r, t);
}

void AtualizaTela(QImage& tela, const TPrograma& programa) {
  tela.fill(Branco);
  TSuperficie s(tela);
  TRaster r(s);
  figura::Fluxograma(r, programa);
}

void AtualizaTela2(QImage& tela, const TPrograma& programa) {
  tela.fill(Branco);
  TSuperficie s(tela);
  TRaster r(s);
  figura::Rotulos(r, programa);
}

void Desenha(QImage& tela, const figura::TFigura& figura) {
  tela.fill(Branco);
  TSuperficie s(tela);
  TRaster r(s);
  figura.Reproduz(r);
}

void DesenhaMarca(QImage& tela, figura::TPonto canto, const QRect* recorte) {
  if (tela.isNull()) return;
  const figura::TMarcaPonto m = figura::MarcaPonto(canto);
  QPainter p(&tela);
  if (recorte) p.setClipRect(*recorte);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF octogono;
  for (const auto& v : m.Octogono) octogono << QPointF(v[0], v[1]);
  p.setPen(QPen(Qt::black, figura::TMarcaPonto::TracoContorno));
  p.setBrush(Cor(figura::VermelhoPonto));
  p.drawPolygon(octogono);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(m.BarraEsquerda, m.BarraTopo, figura::TMarcaPonto::LarguraBarra,
                    figura::TMarcaPonto::AlturaBarra));
}

void Linha(QImage& tela, int x1, int y1, int x2, int y2, const QColor& cor, bool pontilhada) {
  TSuperficie s(tela);
  Segmento(s, x1, y1, x2, y2, cor.rgb() | 0xFF000000u, pontilhada);
}

}  // namespace vren::display
