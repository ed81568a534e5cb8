// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the interface: Portuguese or English, chosen once at
// start-up; the choice in "Opções" is kept in the settings and applies at the
// next start.

#include <optional>

#include "model/idioma.h"

class QMenu;

namespace vren {

class TServicoDialogos;

// The language of this start: `--idioma pt|en` on the command line, else the
// one chosen in "Opções", else the session's locale (IdiomaDoAmbiente). An
// unknown name after --idioma leaves the choice to the next ones (main
// reports it).
TIdioma IdiomaDaPartida(int argc, char** argv);

// The language chosen in "Opções", if any.
std::optional<TIdioma> IdiomaGuardado();
void GuardaIdioma(TIdioma idioma);

// "Idioma" at the end of `menu`: "Português" and "English", the one of this
// start checked; choosing one keeps it and says it applies at the next start.
void AcrescentaMenuIdioma(QMenu* menu, TServicoDialogos& dialogos, TIdioma atual);

}  // namespace vren
