// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/comprimento.h"

#include <QLabel>
#include <QSpinBox>

namespace vren {

// Builds a label and its spin box as children of `pai`, the range set before the value so that a
// `valor` of 100 is held to 64; "Comprimento &máximo:" gives the accessible name "Comprimento
// máximo".
TCampoComprimento CriaCampoComprimento(QWidget* pai, const QString& rotulo, int valor) {
  TCampoComprimento c{new QLabel(rotulo, pai), new QSpinBox(pai)};
  c.Caixa->setObjectName(QStringLiteral("Comprimento"));
  QString nome = rotulo;
  nome.remove(QLatin1Char('&'));
  if (nome.endsWith(QLatin1Char(':'))) nome.chop(1);
  c.Caixa->setAccessibleName(nome);
  c.Caixa->setRange(0, MaxComprimentoPalavras);
  c.Caixa->setValue(valor);
  c.Rotulo->setBuddy(c.Caixa);
  return c;
}

}  // namespace vren
