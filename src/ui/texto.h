// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 text at the edges of the windows: conversion between the model's
// bytes and Qt strings, and a guard that refuses, where it is typed, a
// character that Windows-1252 cannot hold.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "display/tela.h"

class QLineEdit;
class QWidget;

namespace vren {

class TServicoDialogos;

// A window width at which its title shows whole in a title bar: window
// managers draw titles in a bold face, somewhat larger than ours, beside an
// icon and up to three buttons.
int LarguraDoTitulo(const QWidget& janela);

// A top-level window that is a plain widget (not a dialog) shows to a screen
// reader as a window, with its title as its name, as dialogs do. Call it from
// the window's constructor.
void MarcaComoJanela(QWidget& janela);

// The conversions themselves (ParaTela, ParaModelo, PrimeiroCaractereInvalido)
// are in display/tela.h, included here.
// The refusal shown for such a character.
QString MensagemCaractereInvalido(const QString& caractere);

// Watches what the user types into a line edit. A change that brings in a
// character outside Windows-1252 is undone (the field gets back its last
// accepted text) and the refusal goes through the dialog service. Text set by
// the program is taken as accepted. `antesDaMensagem`/`depoisDaMensagem` let a
// dialog know that the message box is about to take the activation.
class TGuardaCp1252 : public QObject {
  Q_OBJECT

 public:
  TGuardaCp1252(QLineEdit* campo, TServicoDialogos& dialogos);

  std::function<void()> antesDaMensagem;
  std::function<void()> depoisDaMensagem;
  // Whole texts taken though outside Windows-1252 (the field's owner maps
  // them), such as ε for the empty word.
  QStringList Aceitos;

 signals:
  // The user changed the text and every character fits.
  void aceito(const QString& texto);

 private:
  void AoEditar(const QString& texto);

  QPointer<QLineEdit> campo_;
  TServicoDialogos& dialogos_;
  QString aceito_;
};

}  // namespace vren
