#pragma once
// The application's look, set once at start-up: one widget style with a light
// palette, one UI face, Qt's own Portuguese texts, and our icon set.

#include <QIcon>
#include <QString>

class QApplication;

namespace vren {

// Fusion with a light palette and the DejaVu Sans face, whatever desktop the
// lab runs; the application icon on every window.
void AplicaEstilo(QApplication& aplicacao);

// Qt's own Brazilian Portuguese texts (the buttons of the standard boxes and
// dialogs, the line edits' context menus). False when they are not installed;
// the application then runs with the toolkit's English texts.
bool CarregaTraducoes(QApplication& aplicacao);

// Before the application object exists: dates in the toolkit's own dialogs in
// Portuguese (the session's locale for dates becomes Brazilian Portuguese
// unless the session is in Portuguese already or sets LC_ALL).
void DefineLocalidade();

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
