// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the application's windows go on the screen. The palette keeps to its
// strip at the main window's left; each tool window, as it shows, takes a
// place where it covers neither another window of the application, nor the
// flowchart's labels, nor a panel docked in the main window ("Programa em
// Texto", "Exercício"); a message box that would cover such a panel moves
// beside it. Pure placement: it opens, closes and resizes nothing but the
// windows it is asked to place (a window too large for the room left of the
// panels is made smaller, never below its minimum).

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;

namespace vren {

class TFormPrincipal;
class TFormTrabalho;
class TPrograma;

// The labels of `programa` on the screen, as far as the flowchart window
// shows them (empty while it is hidden).
QRect RotulosNaTela(const TFormTrabalho* trabalho, const TPrograma& programa);

class TColocacao : public QObject {
  Q_OBJECT

 public:
  struct TFontes {
    TFormPrincipal* Principal = nullptr;
    QWidget* Paleta = nullptr;
    // The flowchart window's frame in the main window's work area (null
    // while there is none).
    std::function<QWidget*()> Fluxograma;
    // The flowchart's labels on the screen, as far as its window shows them.
    std::function<QRect()> Rotulos;
    // The tool windows, each placed as it shows; `Oculta` is the one the
    // window `Oculta` is placed over hides as it shows (the verification,
    // which the execution window replaces).
    QList<QWidget*> Janelas;
    QWidget* QuemOculta = nullptr;
    QWidget* Oculta = nullptr;
  };

  TColocacao(TFontes fontes, QObject* pai);

  // Every tool window not on the screen yet in a column right of the
  // flowchart window, `passos` giving each one's height in it; and the
  // palette in its strip.
  void PosicionaJanelas(const QList<QPair<QWidget*, int>>& passos);
  void PoePaleta();
  // Puts a window that is about to show where it covers nothing of the
  // above; one already in such a place stays.
  void ColocaJanela(QWidget* janela);
  // The part of the screen the tool windows have: the screen's work area
  // less the panels docked at the main window's sides.
  QRect Campo() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QRect Tela() const;
  QList<QRect> Paineis() const;
  // A message box that covers a docked panel goes to the side of it, at the
  // same height.
  void AfastaDosPaineis(QWidget* caixa);

  TFontes f_;
};

}  // namespace vren
