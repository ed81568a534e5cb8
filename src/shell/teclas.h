// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole job from the keyboard: every toolbar and palette command in a
// menu with a shortcut ("Execução" for verifying and running, in the keys of
// the usual debuggers; "Fluxograma" for the palette's tools and the canvas's
// keyboard commands), the toolbar reachable by Tab, the keyboard of each
// flowchart window, the "Programa em Texto" panel, and the "Teclado" page of
// the "?" menu.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "editor/teclado.h"

class QAction;
class QMenu;
class QDialog;

namespace vren {

class TControleExecucao;
class TDocumento;
class TDonoX;
class TFormAreaTrab;
class TFormExecucao;
class TFormInserePalavra;
class TFormLista;
class TFormPrincipal;
class TFormTrabalho;
class TFormTransicao;
class TFormVerifica;
class TPontosParada;
class TProgramaTexto;
struct TJanelasEditor;

class TTeclas : public QObject {
  Q_OBJECT

 public:
  // What the keys work on: the main window and its menus, the editor's
  // dialogs, the document, X, the run and its windows, and the two figure
  // commands of "Arquivo" they add.
  struct TPartes {
    TFormPrincipal* Principal;
    const TJanelasEditor& Janelas;
    TDocumento& Documento;
    TDonoX& X;
    TControleExecucao& Controle;
    TPontosParada& Pontos;
    TFormExecucao* Execucao;
    TFormVerifica* Verifica;
    TFormLista* Lista;
    TFormTransicao* Transicao;
    TFormAreaTrab* AreaTrab;
    TFormInserePalavra* InserePalavra;
    // The flowchart window of the moment (null between New's steps).
    std::function<TFormTrabalho*()> Trabalho;
    std::function<void()> CopiaFigura, SalvaFigura;
  };

  TTeclas(TPartes partes, QObject* pai);

  // How a screen reader reads the palette's tools and X's grid. Installed
  // before any of those widgets is made: a widget that tells something as
  // it is built gets its interface then, and keeps it.
  static void InstalaAcesso();

  // A flowchart window created (at start-up, by New or Open): its keyboard.
  void LigaTrabalho(TFormTrabalho* trabalho);

  TTeclado* Teclado() const { return teclado_; }
  TProgramaTexto* Painel() const { return painel_; }

  QMenu* MenuExecucao = nullptr;
  QMenu* MenuFluxograma = nullptr;
  QAction* Verifica1 = nullptr;
  QAction* Executa1 = nullptr;
  QAction* Passo1 = nullptr;
  QAction* VoltaPasso1 = nullptr;
  QAction* Anima1 = nullptr;
  QAction* Para1 = nullptr;
  QAction* Lista1 = nullptr;
  QAction* Voltar1 = nullptr;
  QAction* PontoParada1 = nullptr;
  QAction* Ligar1 = nullptr;
  QAction* IrFluxograma1 = nullptr;
  QAction* ProgramaTexto1 = nullptr;
  QAction* CopiarTexto1 = nullptr;
  QAction* Teclado1 = nullptr;

  // The text of the "Teclado" page.
  static QString TextoTeclado();
  void MostraTeclado();

 protected:
  // Tells "Programa em Texto"'s key from its menu item.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CriaMenus();
  void FocaCanvas();

  TPartes p_;
  QPointer<TTeclado> teclado_;
  TProgramaTexto* painel_ = nullptr;
  QPointer<QDialog> paginaTeclado_;
  bool programaTextoPelaTecla_ = false;
};

}  // namespace vren
