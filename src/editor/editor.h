#pragma once
// The editor's shared context: the program, X and the dialog service it works
// on (owned by the application, or by a test), and the editor windows, so that
// each window reaches the others through one object instead of globals.

#include <QObject>
#include <QPointer>

#include "editor/dialogos.h"
#include "model/programa.h"
#include "model/variavel_x.h"

namespace vren {

class TFormTrabalho;
class TFormOpcoes;
class TFormAtribuicao;
class TFormParada;
class TFormTransLer;
class TFormFluxograma;

class TEditor : public QObject {
  Q_OBJECT

 public:
  TEditor(TPrograma& programa, TVariavelX& x, TServicoDialogos& dialogos, QObject* pai = nullptr);

  TPrograma& Programa;
  TVariavelX& X;
  TServicoDialogos& Dialogos;

  // Each window registers itself here when it is created. The flowchart window
  // may be destroyed and created again, hence the guarded pointer.
  QPointer<TFormTrabalho> Trabalho;
  QPointer<TFormOpcoes> Opcoes;
  QPointer<TFormAtribuicao> Atribuicao;
  QPointer<TFormParada> Parada;
  QPointer<TFormTransLer> TransLer;
  QPointer<TFormFluxograma> Fluxograma;

  // Full redraw of the flowchart, when there is a flowchart window.
  void AtualizaTela();

  // The effects of the New Program command on the flowchart window, the
  // program, X, the definition dialog, "Verifica Programa" and the palette.
  // Creating the flowchart window when it is missing is the main window's job,
  // done before it calls this.
  void Novo();

  // Enters the defined state (the definition dialog's OK): canvas, palette
  // tools and "Verifica Programa" become available.
  void DefinePrograma();

 signals:
  // The main window's "Verifica Programa" (BotaoMonta) follows this.
  void BotaoMontaHabilitado(bool habilitado);
  // X was changed here (emptied by New); the main window refreshes its grid.
  void XAlterado();
};

}  // namespace vren
