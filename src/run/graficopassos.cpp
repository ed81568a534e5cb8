// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/graficopassos.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "model/idioma.h"

namespace vren {

namespace {

// Draws a line chart of the labels executed per word length, one curve for the maximum and one for
// the mean. DefineTabela stores the table, renews the text description and asks for a repaint;
// paintEvent then passes the widget's rectangle to Desenha. Desenha takes its layout only from the
// painter and the area it receives, not from the widget's size. Lengths without words are left out
// of both the drawing and the description. These colours serve the curves and the legend alike.
const QColor CorMaximo(200, 40, 40);
const QColor CorMedia(20, 90, 200);

// A round step for an axis from 0 to `maximo` with about `marcas` ticks.
double Passo(double maximo, int marcas) {
  // Also keeps zero away from the logarithm below.
  if (maximo <= 0) return 1;
  const double bruto = maximo / marcas;
  // The power of ten at or below the raw step. For a maximum of 230 and 5 ticks the raw step is 46
  // and base is 10; 10 and 20 are too small, so the step is 50.
  const double base = std::pow(10.0, std::floor(std::log10(bruto)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    // Never below 1, since the axes count labels and symbols: a maximum of 3 with 5 ticks would
    // otherwise give steps of 1 only by chance of rounding.
    if (m * base >= bruto) return std::max(1.0, m * base);
  }
  // A fallback for floating-point rounding; in exact arithmetic 10 * base exceeds the raw step and
  // the loop has already returned.
  return std::max(1.0, 10 * base);
}

QString Numero(double v) {
  // Whole values are written without decimals and others with one, so 12 stays 12 and 12.5 keeps
  // its half.
  return (Idioma() == TIdioma::Ingles ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                      : QLocale(QLocale::Portuguese, QLocale::Brazil))
      .toString(v, 'f', v == std::floor(v) ? 0 : 1);
}

// Where the two series coincide (every word of a length takes as many labels)
// the mean lies on the most: so the most is the wider line with the larger
// marker, and the mean, thin, dashed and with a small hollow marker, leaves it
// showing on both sides.
constexpr double LarguraMaximo = 4.5;
constexpr double LarguraMedia = 1.5;

void Marca(QPainter& p, QPointF c, bool quadrado) {
  // Both shapes are centred on c: a square of 10 pixels, or a circle 5.5 across that fits inside
  // it.
  if (quadrado) {
    p.drawRect(QRectF(c.x() - 5, c.y() - 5, 10, 10));
  } else {
    p.drawEllipse(c, 2.75, 2.75);
  }
}

}  // namespace

TGraficoPassos::TGraficoPassos(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("Grafico"));
  setAccessibleName(QCoreApplication::translate("graficopassos", "Passos por Comprimento"));
  setMinimumSize(320, 200);
  // Desenha fills the whole area itself, so Qt need not paint a background first.
  setAutoFillBackground(false);
}

void TGraficoPassos::DefineTabela(std::vector<TPassosComprimento> tabela) {
  // Stored before Descricao is called, which reads it.
  tabela_ = std::move(tabela);
  setAccessibleDescription(Descricao());
  update();
}

QString TGraficoPassos::Descricao() const {
  QStringList linhas;
  for (const TPassosComprimento& l : tabela_) {
    if (l.Palavras == 0) continue;
    // The mean is rounded to one decimal before Numero sees it, so 2.96 becomes 3 and is written
    // without a decimal.
    linhas << QCoreApplication::translate("graficopassos", "comprimento %1: %2 %3, máximo %4, média %5")
                  .arg(l.Comprimento)
                  .arg(l.Palavras)
                  .arg(l.Palavras == 1 ? QCoreApplication::translate("graficopassos", "palavra")
                                       : QCoreApplication::translate("graficopassos", "palavras"))
                  .arg(l.Maximo)
                  .arg(Numero(std::round(l.Media() * 10) / 10));
  }
  return linhas.join(QLatin1Char('\n'));
}

void TGraficoPassos::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Desenha(p, rect());
}

void TGraficoPassos::Desenha(QPainter& p, const QRect& area) const {
  // Paired with a restore on every way out, so the caller's painter comes back unchanged.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(area, Qt::white);
  const QFontMetrics fm(p.font());
  const int altLinha = fm.height();

  // Pointers into tabela_, valid because nothing changes the table during the drawing.
  std::vector<const TPassosComprimento*> pontos;
  for (const TPassosComprimento& l : tabela_)
    if (l.Palavras != 0) pontos.push_back(&l);
  if (pontos.empty()) {
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
               QCoreApplication::translate("graficopassos",
                                           "Teste palavras para ver os rótulos executados por comprimento."));
    p.restore();
    return;
  }

  // Taking the last entry as the longest relies on a table sorted by ascending length. The minimum
  // of 1 avoids a division by zero in emX when only the empty word was tested.
  const unsigned xMax = std::max(1u, pontos.back()->Comprimento);
  double yMaxDado = 0;
  for (const auto* l : pontos) yMaxDado = std::max<double>(yMaxDado, static_cast<double>(l->Maximo));
  const double passoY = Passo(yMaxDado, 5);
  // The axis ends on a whole step: a maximum of 37 gives steps of 10 and a top of 40. With all
  // values at zero it still spans one step, so emY can divide by it.
  const double yMax = std::max(passoY, std::ceil(yMaxDado / passoY) * passoY);
  const double passoX = Passo(xMax, 10);

  const QString rotuloY = QCoreApplication::translate("graficopassos", "Rótulos executados");
  const QString rotuloX = QCoreApplication::translate("graficopassos", "Comprimento da palavra");
  const int larguraNumeros = fm.horizontalAdvance(Numero(yMax)) + 8;
  // The left margin holds the rotated title and the numbers, the bottom one the numbers and the
  // title; on the right there is room for half of the last number.
  const QRect plot = area.adjusted(altLinha + 8 + larguraNumeros, altLinha + 10, -28, -(2 * altLinha + 14));
  if (plot.width() < 40 || plot.height() < 40) {
    p.restore();
    return;
  }
  auto emX = [&](double x) { return plot.left() + x / xMax * plot.width(); };
  // Flipped, because painter coordinates grow downwards.
  auto emY = [&](double y) { return plot.bottom() - y / yMax * plot.height(); };

  // Grid and ticks.
  p.setPen(QPen(QColor(225, 225, 225), 1));
  // The small tolerance keeps rounding in the repeated sum from losing the top line. Zero is
  // skipped, as the axis is drawn there.
  for (double y = passoY; y <= yMax + 1e-9; y += passoY)
    p.drawLine(QPointF(plot.left(), emY(y)), QPointF(plot.right(), emY(y)));
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  for (double y = 0; y <= yMax + 1e-9; y += passoY) {
    const double py = emY(y);
    p.drawLine(QPointF(plot.left() - 4, py), QPointF(plot.left(), py));
    p.drawText(QRectF(area.left(), py - altLinha / 2.0, plot.left() - 6 - area.left(), altLinha),
               Qt::AlignRight | Qt::AlignVCenter, Numero(y));
  }
  // The last tick may fall short of the end: with a longest length of 13 the step is 2 and the
  // ticks stop at 12.
  for (double x = 0; x <= xMax + 1e-9; x += passoX) {
    const double px = emX(x);
    p.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + 4));
    p.drawText(QRectF(px - 30, plot.bottom() + 5, 60, altLinha), Qt::AlignHCenter | Qt::AlignTop, Numero(x));
  }
  // Axis titles.
  p.drawText(QRectF(plot.left(), plot.bottom() + altLinha + 8, plot.width(), altLinha), Qt::AlignHCenter,
             rotuloX);
  p.save();
  // The origin moves to the middle of the axis before the turn, so the text rectangle can be
  // centred on zero along the plot's height.
  p.translate(area.left() + 2, plot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-plot.height() / 2.0, 0, plot.height(), altLinha), Qt::AlignHCenter | Qt::AlignTop,
             rotuloY);
  p.restore();

  // The series: most, solid with squares; mean, dashed with circles.
  auto serie = [&](bool maximo) {
    QPainterPath caminho;
    for (std::size_t i = 0; i < pontos.size(); ++i) {
      const double v = maximo ? static_cast<double>(pontos[i]->Maximo) : pontos[i]->Media();
      const QPointF c(emX(pontos[i]->Comprimento), emY(v));
      if (i == 0) {
        caminho.moveTo(c);
      } else {
        caminho.lineTo(c);
      }
    }
    const QColor cor = maximo ? CorMaximo : CorMedia;
    p.setPen(maximo ? QPen(cor, LarguraMaximo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                    : QPen(cor, LarguraMedia, Qt::DashLine));
    // Without this the path would be filled with whatever brush was set before.
    p.setBrush(Qt::NoBrush);
    p.drawPath(caminho);
    // A solid pen again, so the outlines of the markers are not dashed; they are drawn after the
    // line to lie on top of it.
    p.setPen(QPen(cor, 1.5));
    p.setBrush(maximo ? QBrush(cor) : QBrush(Qt::white));
    for (const auto* l : pontos) {
      const double v = maximo ? static_cast<double>(l->Maximo) : l->Media();
      Marca(p, QPointF(emX(l->Comprimento), emY(v)), maximo);
    }
  };
  // The maximum goes first so that the thinner mean stays visible over it.
  serie(true);
  serie(false);

  // Legend, top left inside the plot.
  const QString nomes[2] = {QCoreApplication::translate("graficopassos", "Máximo"),
                            QCoreApplication::translate("graficopassos", "Média")};
  const int largura = 34 + std::max(fm.horizontalAdvance(nomes[0]), fm.horizontalAdvance(nomes[1])) + 10;
  const QRectF caixa(plot.left() + 10, plot.top() + 6, largura, 2 * altLinha + 10);
  p.setPen(QPen(QColor(160, 160, 160), 1));
  // Slightly transparent, so a curve passing behind the legend still shows faintly.
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawRect(caixa);
  for (int i = 0; i < 2; ++i) {
    // The centre of row i: with a text height of 16 the rows lie 13 and 29 pixels below the top of
    // the box.
    const double y = caixa.top() + 5 + altLinha * (i + 0.5);
    const QColor cor = i == 0 ? CorMaximo : CorMedia;
    p.setPen(i == 0 ? QPen(cor, LarguraMaximo) : QPen(cor, LarguraMedia, Qt::DashLine));
    p.drawLine(QPointF(caixa.left() + 6, y), QPointF(caixa.left() + 28, y));
    p.setPen(QPen(cor, 1.5));
    p.setBrush(i == 0 ? QBrush(cor) : QBrush(Qt::white));
    Marca(p, QPointF(caixa.left() + 17, y), i == 0);
    p.setPen(Qt::black);
    p.drawText(QRectF(caixa.left() + 34, y - altLinha / 2.0, largura, altLinha),
               Qt::AlignLeft | Qt::AlignVCenter, nomes[i]);
  }
  p.restore();
}

}  // namespace vren
