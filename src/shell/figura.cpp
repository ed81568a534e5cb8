// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/figura.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace vren {

// Turns the canvas into a black and white figure and puts it on a printer page. FiguraImpressao
// makes the picture with its header, AreaImpressao works out the size it takes in printer dots,
// and ImprimeFigura draws one into the other. The image passed to ImprimeFigura is drawn as given,
// so the caller must run FiguraImpressao first to get the header and the two colours.
QString CabecalhoImpressao(const QString& nomePrograma) {
  return QCoreApplication::translate("figura", "Máquina de VREN - ") + nomePrograma;
}

QImage FiguraImpressao(const QImage& canvas, const QString& nomePrograma) {
  const int w = canvas.width();
  const int h = canvas.height();
  QImage figura(w, h + 30, QImage::Format_RGB32);
  figura.fill(Qt::white);
  // Both images are RGB32, one QRgb per pixel, which is what makes the scan line casts below
  // valid.
  const QImage origem = canvas.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const auto* de = reinterpret_cast<const QRgb*>(origem.constScanLine(y));
    auto* para = reinterpret_cast<QRgb*>(figura.scanLine(y + 30));
    // The mask drops the top byte, which carries no colour in RGB32. 0xFF000000 stays black, while
    // 0xFF010101 already becomes white.
    for (int x = 0; x < w; ++x) para[x] = (de[x] & 0x00FFFFFFu) == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  }
  QPainter p(&figura);
  QFont fonte = p.font();
  fonte.setPointSize(12);
  p.setFont(fonte);
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(Qt::white);
  p.setPen(Qt::black);
  const QString texto = CabecalhoImpressao(nomePrograma);
  const QRect caixa = p.fontMetrics().boundingRect(texto);
  p.fillRect(QRect(QPoint(5, 15), caixa.size()), Qt::white);
  p.drawText(QRect(QPoint(5, 15), caixa.size() + QSize(2, 0)), Qt::AlignLeft | Qt::AlignTop, texto);
  return figura;
}

QRect AreaImpressao(QSize figura, int dpiImpressoraX, int dpiImpressoraY, int dpiTela, QSize pagina) {
  const int tela = std::max(1, dpiTela);
  // Integer division keeps whole dots per pixel: 600 dpi over 96 gives 6, so an 800x600 figure
  // becomes 4800x3600. On a page 2400 dots wide and 6000 high the smaller ratio, 0.5, applies to
  // both sides, giving 2400x1800.
  const int sx = std::max(1, dpiImpressoraX / tela);
  const int sy = std::max(1, dpiImpressoraY / tela);
  double w = static_cast<double>(figura.width()) * sx;
  double h = static_cast<double>(figura.height()) * sy;
  // A page size without a positive width and height skips the fitting, which also avoids a zero
  // scale.
  if (pagina.width() > 0 && pagina.height() > 0 && (w > pagina.width() || h > pagina.height())) {
    const double escala = std::min(pagina.width() / w, pagina.height() / h);
    w *= escala;
    h *= escala;
  }
  return QRect(0, 0, std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h)));
}

bool ImprimeFigura(QPrinter& impressora, const QImage& figura, int dpiTela, QString& erro) {
  QPainter p;
  if (!p.begin(&impressora)) {
    erro = QCoreApplication::translate("figura", "Não foi possível começar a impressão.");
    return false;
  }
  // Taken at the printer's resolution, so the page is in dots, the unit AreaImpressao compares
  // against.
  const QSize pagina = impressora.pageLayout().paintRectPixels(impressora.resolution()).size();
  const QRect area =
      AreaImpressao(figura.size(), impressora.logicalDpiX(), impressora.logicalDpiY(), dpiTela, pagina);
  p.drawImage(area, figura);
  if (!p.end()) {
    erro = QCoreApplication::translate("figura", "A impressão não terminou.");
    return false;
  }
  return true;
}

}  // namespace vren
