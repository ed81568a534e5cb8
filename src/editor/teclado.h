// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flowchart from the keyboard: a keyboard focus on one label of the
// canvas (arrows to the nearest label in that direction, Home to the start
// label), a placement cursor for an armed label tool (arrows on a grid, Enter
// places), Shift+arrows move the focused label, Delete deletes it, the
// context-menu key opens the canvas menu at it, and "Ligar Rótulo..." joins
// it to a label chosen by name. Every edit goes to the document (or through
// the canvas's own mouse path), so every one is undoable. The focus is drawn
// over the canvas by a widget of its own: the canvas picture stays as it is.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "editor/ferramentas.h"
#include "model/programa.h"

class QKeyEvent;

namespace vren {

class TDocumento;
class TFormTrabalho;
class TFormOpcoes;

class TTeclado;

// The mark of the keyboard focus and of the placement cursor, above the
// canvas; it never takes the mouse.
class TMarcaFoco : public QWidget {
  Q_OBJECT

 public:
  TMarcaFoco(TTeclado& teclado, QWidget* pai);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TTeclado& teclado_;
};

class TTeclado : public QObject {
  Q_OBJECT

 public:
  enum TDirecao { Esquerda, Direita, Acima, Abaixo };
  // Grid step of the placement cursor and of Shift+arrows, in canvas pixels.
  static constexpr int Passo = 20;

  TTeclado(TFormTrabalho& trabalho, TDocumento& documento, TFormOpcoes* opcoes);
  ~TTeclado() override;

  // The focused label, or null (no keyboard focus: nothing is drawn).
  TRotulo* Foco() const;
  void DefineFoco(TRotulo* rotulo);
  // A label tool is armed: the placement cursor is what the keys move.
  bool Colocando() const;
  QPoint Cursor() const { return cursor_; }  // the cursor's centre, in canvas pixels

  // The keyboard's commands (what the keys do on the canvas).
  void MoveFoco(TDirecao d);
  void FocoNaPartida();
  void MoveCursor(TDirecao d);
  void Coloca();
  void MoveRotulo(TDirecao d);
  void Exclui();
  void AbreMenu();
  // "Ligar Rótulo...": the list of the labels to choose the target from.
  void PedeLigacao();
  // Joins the focused label to `destino` as the mouse path does: a read
  // label asks for the symbol first (TransicaoLerPedida).
  void Liga(TRotulo* destino);

  // How a label is named in the lists: its number, kind and caption.
  static QString NomeRotulo(const TPrograma& programa, const TRotulo* rotulo);
  static QString NomeTipo(std::uint8_t tipo);

  QWidget* Marca() const { return marca_; }

 signals:
  void FocoAlterado(vren::TRotulo* rotulo);
  void TransicaoLerPedida(vren::TRotulo* origem, vren::TRotulo* destino);
  // A key's command refused, and why (also shown at the cursor).
  void Aviso(const QString& texto);

 protected:
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  friend class TMarcaFoco;
  bool Tecla(QKeyEvent* e);
  void Atualiza();
  void MostraNaVista();
  // The canvas's description for a screen reader: the cursor or the focus.
  void Descreve();
  void Avisa(const QString& texto);
  bool Editavel() const;
  void IniciaCursor();

  TFormTrabalho& trabalho_;
  TDocumento& documento_;
  QPointer<TFormOpcoes> opcoes_;
  TRotulo* foco_ = nullptr;
  QPoint cursor_;
  bool cursorPosto_ = false;
  TMarcaFoco* marca_ = nullptr;
};

}  // namespace vren
