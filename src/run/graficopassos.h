// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot of the test window: per word length, the most and the mean number
// of executed labels, with axes, their labels and a legend. The two series
// differ by line and marker as well as by colour.

#include <QWidget>
#include <vector>

#include "engine/lote.h"

namespace vren {

class TGraficoPassos : public QWidget {
  Q_OBJECT

 public:
  explicit TGraficoPassos(QWidget* pai = nullptr);

  // The rows to draw (lengths without words are left out of the lines).
  void DefineTabela(std::vector<TPassosComprimento> tabela);
  const std::vector<TPassosComprimento>& Tabela() const { return tabela_; }

  // The same rows as text, one line per length, for a screen reader and the
  // clipboard: "comprimento 3: 27 palavras, máximo 5, média 5".
  QString Descricao() const;

  // Draws the plot into `p` over `area`: the widget paints through it, and so
  // can a test or an export.
  void Desenha(QPainter& p, const QRect& area) const;

  QSize sizeHint() const override { return {520, 320}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<TPassosComprimento> tabela_;
};

}  // namespace vren
