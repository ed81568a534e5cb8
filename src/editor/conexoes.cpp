// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/conexoes.h"

#include "editor/atribuicao.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/trabalho.h"
#include "editor/transler.h"

namespace vren {

// Wires palette, dialogs and canvas together by signals. Arming a tool shows its dialog, dialogs
// ask the palette to disarm, and the canvas reports its use back. ConectaFerramentas must run once
// and before any ConectaTrabalho, because Qt calls slots in connection order and a second run
// would double them; ConectaTrabalho runs for each new canvas.
void ConectaFerramentas(const TJanelasEditor& j) {
  QObject::connect(j.Opcoes, &TFormOpcoes::FerramentaArmada, j.Atribuicao, [a = j.Atribuicao](TFerramenta f) {
    if (f == TFerramenta::Atrib) a->Mostra();
  });
  QObject::connect(j.Opcoes, &TFormOpcoes::FerramentaArmada, j.Parada, [p = j.Parada](TFerramenta f) {
    if (f == TFerramenta::Parada) p->Mostra();
  });
  // The casts give the list a single element type, which the braces need to deduce one.
  for (TDialogoEditor* d :
       {static_cast<TDialogoEditor*>(j.Atribuicao), static_cast<TDialogoEditor*>(j.Parada),
        static_cast<TDialogoEditor*>(j.TransLer)}) {
    QObject::connect(d, &TDialogoEditor::DesarmaPedido, j.Opcoes, &TFormOpcoes::Desarma);
  }
}

void ConectaTrabalho(TFormTrabalho* t, const TJanelasEditor& j) {
  t->DefineFerramentas(j.Opcoes, j.Atribuicao, j.Parada);
  // Arming every tool but the assignment sets the cross cursor (the halt
  // tool after its dialog is shown, which the connection above does first).
  QObject::connect(j.Opcoes, &TFormOpcoes::FerramentaArmada, t, [t](TFerramenta f) {
    if (f != TFerramenta::Atrib) t->DefineCursor(crCross);
  });
  for (TDialogoEditor* d :
       {static_cast<TDialogoEditor*>(j.Atribuicao), static_cast<TDialogoEditor*>(j.Parada),
        static_cast<TDialogoEditor*>(j.TransLer)}) {
    QObject::connect(d, &TDialogoEditor::CursorPedido, t, &TFormTrabalho::DefineCursor);
  }
  QObject::connect(t, &TFormTrabalho::FerramentaUsada, j.Opcoes, &TFormOpcoes::Desarma);
  QObject::connect(t, &TFormTrabalho::TransicaoLerPedida, j.TransLer, &TFormTransLer::Pede);
  // Both dialogs hear each press; PerdeAtivacao returns at once in one that is not active.
  QObject::connect(t, &TFormTrabalho::Pressionado, j.Atribuicao, &TDialogoEditor::PerdeAtivacao);
  QObject::connect(t, &TFormTrabalho::Pressionado, j.Parada, &TDialogoEditor::PerdeAtivacao);
}

}  // namespace vren
