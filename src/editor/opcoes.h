// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instruction palette "Instruções": six tools, each unavailable (no
// program defined), available, or armed. An armed tool's button is disabled
// and checked, so it shows pressed; an unavailable tool's button is disabled
// and unchecked. At most one tool is armed at a time. The palette follows the
// document: its tools become available when a program is defined, and the
// start tool is hidden while the flowchart holds a start label.

#include <QWidget>

#include "editor/ferramentas.h"

class QFrame;
class QToolButton;

namespace vren {

class TDocumento;

class TFormOpcoes : public QWidget {
  Q_OBJECT

 public:
  explicit TFormOpcoes(TDocumento& documento, QWidget* pai = nullptr);
  ~TFormOpcoes() override;

  QToolButton* BotaoPartida;
  QToolButton* BotaoLer;
  QToolButton* BotaoAtrib;
  QToolButton* BotaoParada;
  QToolButton* BotaoExRot;
  QToolButton* BotaoTrans;
  QFrame* Splitter1;

  QToolButton* Botao(TFerramenta f) const;

  // The tool is armed: its button was clicked while available and the tool
  // has not been used or abandoned since. An unavailable tool is never armed.
  bool Armado(TFerramenta f) const;
  // Disarms the tool (its button becomes available again); does nothing to a
  // tool that is not armed, so an unavailable tool stays unavailable.
  void Desarma(TFerramenta f);
  // Makes the tool available (enabled) or unavailable (disabled); either way
  // it is no longer armed.
  void DefineDisponivel(TFerramenta f, bool disponivel);
  void DefineTodasDisponiveis(bool disponivel);

  // The handlers of the six buttons: arm the tool, then its side effect
  // (FerramentaArmada).
  void BotaoPartidaClick();
  void BotaoLerClick();
  void BotaoAtribClick();
  void BotaoParadaClick();
  void BotaoExRotClick();
  void BotaoTransClick();

 signals:
  // A tool was armed: the canvas takes the cross cursor, or the tool's dialog
  // shows.
  void FerramentaArmada(TFerramenta f);
  // The window manager asked the palette to close (its close box, Alt+F4):
  // the palette stays, and the application decides (it leaves).
  void FechamentoPedido();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormCreate();
  void Arma(TFerramenta f);
  // The start tool is shown exactly while the flowchart has no start label.
  void AtualizaPartida();

  TDocumento& documento_;
  bool armando_ = false;
};

}  // namespace vren
