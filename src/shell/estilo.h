// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's look, set once at start-up: one widget style with a light
// palette, one UI face, Qt's own texts in the chosen language, and our icon set.

#include <QIcon>
#include <QString>

#include "model/idioma.h"

class QApplication;

namespace vren {

// Fusion with a light palette and the DejaVu Sans face, whatever desktop the
// lab runs; the application icon on every window.
void AplicaEstilo(QApplication& aplicacao);

// The texts of the language: in Portuguese, Qt's own Brazilian Portuguese
// texts (the buttons of the standard boxes and dialogs, the line edits'
// context menus), false when they are not installed and the application then
// runs with the toolkit's English texts; in English, our English catalogue
// over the toolkit's own English. Numbers and dates follow the language.
bool CarregaTraducoes(QApplication& aplicacao, TIdioma idioma = TIdioma::Portugues);

// Before the application object exists: dates in the toolkit's own dialogs in
// the language (the session's locale for dates becomes Brazilian Portuguese,
// or British English, unless the session is in that language already or sets
// LC_ALL).
void DefineLocalidade(TIdioma idioma = TIdioma::Portugues);

// One of our icons, `:/icones/<nome>.svg`.
QIcon IconeProprio(const QString& nome);

// A standard action's icon: the desktop theme's icon of that freedesktop name
// when there is one, our own drawing of the same name otherwise.
QIcon IconePadrao(const QString& nomeFreedesktop);

// The application icon.
QIcon IconeAplicacao();

// The MDI background: a calm light grey, a little darker than the windows.
QColor CorFundoMdi();

}  // namespace vren
