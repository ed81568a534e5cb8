// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's windows as the application holds them, and how they are
// connected: the palette arms a tool, the canvas uses it and the dialogs
// complete it, each by signals, none reaching into another.

#include <QPointer>

namespace vren {

class TFormTrabalho;
class TFormOpcoes;
class TFormFluxograma;
class TFormTransLer;
class TFormParada;
class TFormAtribuicao;

struct TJanelasEditor {
  TFormOpcoes* Opcoes = nullptr;
  TFormFluxograma* Fluxograma = nullptr;
  TFormTransLer* TransLer = nullptr;
  TFormParada* Parada = nullptr;
  TFormAtribuicao* Atribuicao = nullptr;
};

// The palette and its three dialogs.
void ConectaFerramentas(const TJanelasEditor& janelas);
// A flowchart window (each one created, since New and Open may create it
// again) with the palette and the dialogs.
void ConectaTrabalho(TFormTrabalho* trabalho, const TJanelasEditor& janelas);

}  // namespace vren
