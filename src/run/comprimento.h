// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Comprimento máximo" field of the windows that run every word up to a
// length (the test window's Gerar e Testar and Comparar, the exercise's
// comparison with a model): built in one place, with one range, so that both
// windows take the lengths vren-run --max-length takes. How many words a
// length gives is each window's own check (an exercise refuses too many).

#include <QString>

class QLabel;
class QSpinBox;
class QWidget;

namespace vren {

// The longest words a window enumerates.
inline constexpr int MaxComprimentoPalavras = 64;

struct TCampoComprimento {
  QLabel* Rotulo;
  QSpinBox* Caixa;  // object name "Comprimento", 0 to MaxComprimentoPalavras
};
// `rotulo` is the label's text with its mnemonic ("Comprimento &máximo:");
// the box's accessible name is that text without the mnemonic and colon.
TCampoComprimento CriaCampoComprimento(QWidget* pai, const QString& rotulo, int valor);

}  // namespace vren
