#include "editor/editor.h"

#include <QMdiSubWindow>
#include <QToolButton>

#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/trabalho.h"

namespace vren {

TEditor::TEditor(TPrograma& programa, TVariavelX& x, TServicoDialogos& dialogos, QObject* pai)
    : QObject(pai), Programa(programa), X(x), Dialogos(dialogos) {}

void TEditor::AtualizaTela() {
  if (Trabalho) Trabalho->AtualizaTela();
}

void TEditor::Novo() {
  if (TFormTrabalho* trabalho = Trabalho) {
    trabalho->setWindowTitle(QStringLiteral("Fluxograma"));
    // The window's frame is the MDI sub-window when there is one.
    QWidget* moldura = qobject_cast<QMdiSubWindow*>(trabalho->parentWidget());
    if (!moldura) moldura = trabalho;
    moldura->move(moldura->x(), 0);
  }

  if (!Programa.ListaRotulos.empty()) {
    Programa.EsvaziaListas();
    AtualizaTela();
  }

  X.Limpa();
  emit XAlterado();

  Programa.Alfabeto.clear();
  Programa.Nome.clear();
  if (Fluxograma) Fluxograma->MostraPrograma();

  emit BotaoMontaHabilitado(false);

  if (Opcoes) {
    Opcoes->BotaoPartida->show();
    Opcoes->DefineTodasDisponiveis(false);
  }
}

void TEditor::DefinePrograma() {
  if (Trabalho) Trabalho->HabilitaCanvas(true);
  emit BotaoMontaHabilitado(true);
  // All six become available; the start button stays hidden while the
  // flowchart holds a start label.
  if (Opcoes) Opcoes->DefineTodasDisponiveis(true);
}

}  // namespace vren
