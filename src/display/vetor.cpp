// SPDX-License-Identifier: GPL-3.0-or-later
// The vector target. A line of the canvas covers whole pixels from its first
// point to the one before its last; here it runs, one pixel wide with flat
// ends, through the centres of those pixels, so that drawn at the canvas size
// it lands on the same pixels, and drawn larger it stays a clean line.

#include "display/vetor.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "display/desenho.h"
#include "display/tela.h"

namespace vren::display {

namespace {

// Replays a recorded figure through QPainter. DesenhaVetorial prepares the painter's hints, clip
// and white ground, then hands a TVetorial to the figure, which calls it back once for each item
// in drawing order; later items paint over earlier ones. Caption positions and cell sizes are
// measured with the canvas fonts, while the glyphs are drawn with the unhinted, antialiased ones,
// so the layout matches the raster picture. Each drawing method first drops what lies outside the
// visible rectangle, directly or through Texto, and a null rectangle turns that test off.
class TMedidasTela : public figura::TMedidas {
 public:
  figura::TFonte Fonte(figura::TTipoLegenda tipo) const override {
    const QFont f = tipo == figura::TTipoLegenda::Rotulo ? FonteRotulo() : FonteTransicao();
    const QFontMetrics fm(f);
    return {static_cast<double>(f.pixelSize()), fm.ascent(), fm.height()};
  }
  int Largura(const std::string& texto, figura::TTipoLegenda tipo) const override {
    const QFont f = tipo == figura::TTipoLegenda::Rotulo ? FonteRotulo() : FonteTransicao();
    return QFontMetrics(f).horizontalAdvance(ParaTela(texto));
  }
  std::string Familia() const override { return FonteRotulo().family().toStdString(); }
};

// Integer coordinates name a pixel's corner here: pixel (10, 20) has its centre at (10.5, 20.5),
// and a one-pixel pen through it covers exactly that row or column.
QPointF Centro(figura::TPonto p) { return {static_cast<qreal>(p.x) + 0.5, static_cast<qreal>(p.y) + 0.5}; }
qreal R(figura::Coord v) { return static_cast<qreal>(v); }

class TVetorial : public figura::TDestino {
 public:
  TVetorial(QPainter& p, const QRectF& visivel)
      : p_(p),
        visivel_(visivel),
        fonteRotulo_(FonteVetorial(figura::TTipoLegenda::Rotulo)),
        fonteTransicao_(FonteVetorial(figura::TTipoLegenda::Transicao)),
        medidas_(MedidasTela()),
        celulaRotulo_(medidas_.Fonte(figura::TTipoLegenda::Rotulo)),
        celulaTransicao_(medidas_.Fonte(figura::TTipoLegenda::Transicao)) {}

  void Rotulo(figura::TPonto canto, std::uint8_t tipo, figura::TCor cor, const std::string& texto) override {
    const QRectF caixa(R(canto.x), R(canto.y), LarguraRotulo, AlturaRotulo);
    if (Fora(caixa)) return;
    const figura::TFormaRotulo f = figura::FormaRotulo(tipo);
    const figura::TPonto pos = figura::PosicaoLegenda(texto, tipo);
    const int largura = texto.empty() ? 0 : medidas_.Largura(texto, figura::TTipoLegenda::Rotulo);
    // With the caption starting at 25 - floor(5 n / 3), 16 characters give x = -1 and so stick out
    // on the left. Only such captions need the clip; the save here and the restore at the end hang
    // on the same flag and must stay paired.
    const bool transborda = largura > 0 && (pos.x < 0 || pos.x + largura > LarguraRotulo);
    if (transborda) {
      p_.save();
      p_.setClipRect(caixa, Qt::IntersectClip);
    }
    // The whole box is cleared, not just the shape, so nothing drawn earlier shows between the
    // shape and the edges of its box.
    p_.fillRect(caixa, Qt::white);
    p_.setPen(Caneta(Qt::black));
    p_.setBrush(Cor(cor));
    // Right and bottom are exclusive. A shape from 0 to 60 gets an outline from 0.5 to 59.5, whose
    // one-pixel stroke covers 0 to 60 exactly.
    const QRectF contorno(caixa.x() + f.Esquerda + 0.5, caixa.y() + f.Topo + 0.5, f.Direita - f.Esquerda - 1,
                          f.Base - f.Topo - 1);
    if (f.Arredondada)
      p_.drawRoundedRect(contorno, figura::RaioCanto, figura::RaioCanto);
    else
      p_.drawRect(contorno);
    for (int i = 0; i < f.NumHastes; ++i) {
      const auto& h = f.Hastes[static_cast<std::size_t>(i)];
      p_.drawLine(Centro({canto.x + h[0].x, canto.y + h[0].y}), Centro({canto.x + h[1].x, canto.y + h[1].y}));
    }
    if (largura > 0)
      Texto({canto.x + pos.x, canto.y + pos.y}, texto, fonteRotulo_, celulaRotulo_, Cor(cor), largura);
    if (transborda) p_.restore();
  }

  void Linha(const figura::TPonto* pontos, std::size_t n, figura::TCor cor, bool pontilhada) override {
    if (n < 2) return;
    QPointF pts[4];
    // At most four points are used, the size of `pts`.
    n = std::min<std::size_t>(n, 4);
    QRectF limites;
    for (std::size_t i = 0; i < n; ++i) {
      pts[i] = Centro(pontos[i]);
      // The margin gives horizontal and vertical lines a box with some area; QRectF::intersects
      // reports no overlap for a box of zero width or height.
      limites |= QRectF(pts[i] - QPointF(1, 1), QSizeF(2, 2));
    }
    if (Fora(limites)) return;
    QPen caneta = Caneta(Cor(cor));
    // Dash lengths count in pen widths, so this is one pixel on and one off. It relies on the
    // pen's flat caps: square ones would fill the gaps.
    if (pontilhada) caneta.setDashPattern({1.0, 1.0});
    p_.setPen(caneta);
    p_.setBrush(Qt::NoBrush);
    // Lines are cut four pixels beyond the view, so the cut ends stay out of sight.
    const QRectF janela = visivel_.adjusted(-4, -4, 4, 4);
    if (n == 2) {
      // One segment (a straight transition, often a long diagonal): as a
      // line, which the painter strokes far faster than a polyline, cut to
      // the view.
      QPointF a = pts[0], b = pts[1];
      if (!visivel_.isNull() && !janela.contains(limites) && !Recorta(janela, a, b)) return;
      p_.drawLine(a, b);
      return;
    }
    if (visivel_.isNull() || janela.contains(limites)) {
      p_.drawPolyline(pts, static_cast<int>(n));
      return;
    }
    // A line that reaches far outside the view: only its pieces inside are
    // drawn (stroking all of a long line costs as much as its length), joined
    // where a corner lies inside.
    QPolygonF trecho;
    for (std::size_t i = 1; i < n; ++i) {
      QPointF a = pts[i - 1], b = pts[i];
      if (!Recorta(janela, a, b)) continue;
      // If the previous piece ended at a corner inside the window, the new one starts at that same
      // point and is appended, keeping the join. Otherwise the line left the window in between,
      // and the finished piece is drawn before another begins.
      if (trecho.isEmpty() || trecho.constLast() != a) {
        if (trecho.size() > 1) p_.drawPolyline(trecho);
        trecho = QPolygonF{a};
      }
      trecho << b;
    }
    // The loop draws a piece only when another starts apart from it, so the last one is still
    // pending here.
    if (trecho.size() > 1) p_.drawPolyline(trecho);
  }

  void Ponta(figura::TPonto a, figura::TPonto b, figura::TPonto c) override {
    const QPointF pts[3] = {Centro(a), Centro(b), Centro(c)};
    if (Fora(QPolygonF({pts[0], pts[1], pts[2]}).boundingRect().adjusted(-1, -1, 1, 1))) return;
    QPen caneta = Caneta(Qt::black);
    caneta.setJoinStyle(Qt::RoundJoin);
    p_.setPen(caneta);
    p_.setBrush(Qt::black);
    p_.drawPolygon(pts, 3);
  }

  void Legenda(figura::TPonto canto, const std::string& texto) override {
    if (texto.empty()) return;
    const int largura = medidas_.Largura(texto, figura::TTipoLegenda::Transicao);
    if (largura > 0) Texto(canto, texto, fonteTransicao_, celulaTransicao_, Qt::white, largura);
  }

  void Marca(figura::TPonto canto) override {
    const figura::TMarcaPonto m = figura::MarcaPonto(canto);
    // The extra pixel leaves room for the outline, which is stroked half outside the octagon.
    const qreal r = figura::TMarcaPonto::Raio + 1;
    if (Fora(QRectF(m.CentroX - r, m.CentroY - r, 2 * r, 2 * r))) return;
    QPolygonF octogono;
    for (const auto& v : m.Octogono) octogono << QPointF(v[0], v[1]);
    p_.setPen(QPen(Qt::black, figura::TMarcaPonto::TracoContorno));
    p_.setBrush(Cor(figura::VermelhoPonto));
    p_.drawPolygon(octogono);
    // Without a pen the bar keeps its exact size; a stroke would widen it.
    p_.setPen(Qt::NoPen);
    p_.setBrush(Qt::white);
    p_.drawRect(QRectF(m.BarraEsquerda, m.BarraTopo, figura::TMarcaPonto::LarguraBarra,
                       figura::TMarcaPonto::AlturaBarra));
  }

 private:
  // The width is in canvas pixels and grows with the painter's transform.
  static QPen Caneta(const QColor& cor) { return QPen(cor, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

  bool Fora(const QRectF& r) const { return !visivel_.isNull() && !visivel_.intersects(r); }

  // The part of segment a-b inside r (Liang-Barsky); false when none. An end
  // inside r stays exactly as it was.
  static bool Recorta(const QRectF& r, QPointF& a, QPointF& b) {
    // The segment is a + t (b - a), and each side of r narrows the range t0 to t1. For x from 0 to
    // 10, a = (-5, 5) and b = (15, 5), the left side gives t0 = 5/20 = 0.25 and the right t1 =
    // 15/20 = 0.75, so the ends become (0, 5) and (10, 5).
    const qreal dx = b.x() - a.x(), dy = b.y() - a.y();
    qreal t0 = 0, t1 = 1;
    const qreal p[4] = {-dx, dx, -dy, dy};
    const qreal q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
      // Parallel to this side: the segment is either wholly beyond it or not limited by it.
      if (p[i] == 0) {
        if (q[i] < 0) return false;
        continue;
      }
      const qreal t = q[i] / p[i];
      if (p[i] < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
      } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
      }
    }
    const QPointF inicio = a;
    // Uncut ends skip the arithmetic, whose rounding could break the comparison by which Linha
    // joins pieces.
    if (t1 < 1) b = inicio + QPointF(dx, dy) * t1;
    if (t0 > 0) a = inicio + QPointF(dx, dy) * t0;
    return true;
  }

  // A caption on its opaque cell, as wide as the canvas makes it.
  void Texto(figura::TPonto canto, const std::string& texto, const QFont& fonte, const figura::TFonte& celula,
             const QColor& fundo, int largura) {
    const QRectF cela(R(canto.x), R(canto.y), largura, celula.Altura);
    if (Fora(cela)) return;
    p_.fillRect(cela, fundo);
    p_.setFont(fonte);
    p_.setPen(Qt::black);
    // drawText takes the baseline, hence the ascent added to the cell's top.
    p_.drawText(QPointF(cela.x(), cela.y() + celula.Ascendente), ParaTela(texto));
  }

  QPainter& p_;
  QRectF visivel_;
  QFont fonteRotulo_;
  QFont fonteTransicao_;
  // Must be declared before the two cells, which the constructor measures through it.
  const figura::TMedidas& medidas_;
  figura::TFonte celulaRotulo_;
  figura::TFonte celulaTransicao_;
};

}  // namespace

const figura::TMedidas& MedidasTela() {
  // Built on the first call and kept until the program ends, so the reference may be stored, as
  // TVetorial does.
  static const TMedidasTela medidas;
  return medidas;
}

QFont FonteVetorial(figura::TTipoLegenda tipo) {
  QFont f = tipo == figura::TTipoLegenda::Rotulo ? FonteRotulo() : FonteTransicao();
  // Replaces the canvas fonts' setting without antialiasing; without hinting, the glyphs keep
  // their proportions at any zoom.
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

void DesenhaVetorial(QPainter& p, const figura::TFigura& figura, const QRectF& visivel) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QRectF tela(0, 0, figura.Largura, figura.Altura);
  // Intersecting keeps a clip the caller has already set.
  p.setClipRect(tela, Qt::IntersectClip);
  p.fillRect(visivel.isNull() ? tela : tela & visivel, Qt::white);
  TVetorial destino(p, visivel);
  figura.Reproduz(destino);
  p.restore();
}

}  // namespace vren::display
