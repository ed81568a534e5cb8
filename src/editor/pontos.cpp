/*
 * Keeps the breakpoint set, signalling only real changes to it, and paints a stop sign on each
 * marked label the program lists.
 */
#include "editor/pontos.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace vren {

void TPontosParada::Define(const TRotulo* rotulo, bool marcado) {
  if (!rotulo) return;
  // insert and erase both tell whether the set changed, so marking a marked label emits nothing.
  const bool mudou = marcado ? rotulos_.insert(rotulo).second : rotulos_.erase(rotulo) != 0;
  if (mudou) emit Alterados();
}

void TPontosParada::Limpa() {
  if (rotulos_.empty()) return;
  rotulos_.clear();
  emit Alterados();
}

void DesenhaPontos(QImage& imagem, const TPrograma& programa, const TPontosParada& pontos) {
  if (pontos.Vazio()) return;
  // Walking the program's list, not the set, means a marked pointer whose label has left the list
  // is never dereferenced.
  for (const TRotulo* r : programa.ListaRotulos) {
    if (pontos.Contem(r)) DesenhaPonto(imagem, *r);
  }
}

void DesenhaPonto(QImage& imagem, const TRotulo& rotulo) {
  if (imagem.isNull()) return;
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  constexpr double RaioOctogono = 6.5;
  {
    // On the box's top left corner, clear of the caption and of the
    // transitions, which enter at the top's middle.
    const QPointF centro(rotulo.PosX, rotulo.PosY + 6);
    QPolygonF octogono;
    for (int i = 0; i < 8; ++i) {
      // Starting at 22.5° puts the corners at 22.5°, 67.5° and so on to 337.5°, which gives flat
      // sides at top and bottom.
      const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
      octogono << centro + QPointF(RaioOctogono * std::cos(a), RaioOctogono * std::sin(a));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(220, 0, 0));
    p.drawPolygon(octogono);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(centro.x() - 4, centro.y() - 1.25, 8, 2.5));
  }
}

}  // namespace vren
