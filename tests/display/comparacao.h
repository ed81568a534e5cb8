// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing a figure drawn by another target with the canvas's exact raster:
// every black line pixel of the raster has a dark pixel within one pixel in
// the other picture, every dark pixel there has a black one within two pixels
// here (a raster line stops one short of its end), and the fill pixels have
// the same colour. Captions are left out: each target sets text with its own
// font machinery.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <variant>
#include <vector>

#include "display/vetor.h"
#include "figure/geometria.h"

namespace vren::teste {

// The caption cells of a figure, one pixel larger all round.
inline std::vector<QRect> CelulasDeLegenda(const figura::TFigura& f) {
  const figura::TMedidas& m = display::MedidasTela();
  std::vector<QRect> celulas;
  for (const figura::TItem& item : f.Itens) {
    if (const auto* r = std::get_if<figura::TItemRotulo>(&item)) {
      if (r->Texto.empty()) continue;
      const figura::TPonto p = figura::PosicaoLegenda(r->Texto, r->Tipo);
      const QRect cela(int(r->Canto.x + p.x), int(r->Canto.y + p.y),
                       m.Largura(r->Texto, figura::TTipoLegenda::Rotulo),
                       m.Fonte(figura::TTipoLegenda::Rotulo).Altura);
      celulas.push_back(cela.adjusted(-1, -1, 1, 1));
    } else if (const auto* g = std::get_if<figura::TItemLegenda>(&item)) {
      celulas.push_back(QRect(int(g->Canto.x), int(g->Canto.y),
                              m.Largura(g->Texto, figura::TTipoLegenda::Transicao),
                              m.Fonte(figura::TTipoLegenda::Transicao).Altura)
                            .adjusted(-1, -1, 1, 1));
    }
  }
  return celulas;
}

// What differs, as short descriptions (empty when the pictures agree).
inline QStringList Diferencas(const QImage& raster, const QImage& outra, const figura::TFigura& f) {
  QStringList erros;
  if (outra.width() < raster.width() || outra.height() < raster.height()) {
    erros << QStringLiteral("size %1x%2, expected %3x%4")
                 .arg(outra.width())
                 .arg(outra.height())
                 .arg(raster.width())
                 .arg(raster.height());
    return erros;
  }
  const std::vector<QRect> celulas = CelulasDeLegenda(f);
  auto emLegenda = [&](int x, int y) {
    return std::any_of(celulas.begin(), celulas.end(), [&](const QRect& c) { return c.contains(x, y); });
  };
  // Black, or a black line's antialiased edge, on any fill.
  auto escuro = [](QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 150; };
  auto algumPerto = [](const QImage& img, int x, int y, auto&& teste, int raio = 1) {
    for (int dy = -raio; dy <= raio; ++dy)
      for (int dx = -raio; dx <= raio; ++dx) {
        const int xx = x + dx, yy = y + dy;
        if (xx >= 0 && yy >= 0 && xx < img.width() && yy < img.height() && teste(img.pixel(xx, yy)))
          return true;
      }
    return false;
  };
  int linhas = 0, fundos = 0, extras = 0;
  for (int y = 0; y < raster.height(); ++y)
    for (int x = 0; x < raster.width(); ++x) {
      if (emLegenda(x, y)) continue;
      const QRgb r = raster.pixel(x, y), o = outra.pixel(x, y);
      if ((r & 0xFFFFFF) == 0) {
        if (!algumPerto(outra, x, y, escuro) && linhas++ < 5)
          erros << QStringLiteral("line pixel (%1, %2) has no dark pixel near it").arg(x).arg(y);
      } else if (escuro(o) && !algumPerto(
                                  raster, x, y, [&](QRgb c) { return (c & 0xFFFFFF) == 0; }, 2)) {
        // (Two pixels: a line of the raster stops one short of its end.)
        if (extras++ < 5) erros << QStringLiteral("dark pixel (%1, %2) with no line near it").arg(x).arg(y);
      }
      // A fill pixel away from every line: the same colour.
      const bool preenchimento = (r & 0xFFFFFF) != 0xFFFFFF && (r & 0xFFFFFF) != 0;
      if (preenchimento && !algumPerto(raster, x, y, [](QRgb c) { return (c & 0xFFFFFF) == 0; })) {
        const int d =
            std::abs(qRed(r) - qRed(o)) + std::abs(qGreen(r) - qGreen(o)) + std::abs(qBlue(r) - qBlue(o));
        if (d > 24 && fundos++ < 5)
          erros << QStringLiteral("fill pixel (%1, %2) is #%3, expected #%4")
                       .arg(x)
                       .arg(y)
                       .arg(o & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                       .arg(r & 0xFFFFFF, 6, 16, QLatin1Char('0'));
      }
    }
  return erros;
}

}  // namespace vren::teste
