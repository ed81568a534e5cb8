// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo commands: one per kind of edit, each taking the document (never a
// widget). Each keeps what it needs to put the program back exactly, list
// positions included, since list order decides which transition a run takes.

#include <QUndoCommand>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/programa.h"

namespace vren {

class TDocumento;

// Placing a label: appended to the flowchart; a start label becomes
// RotuloPartida.
class TComandoColocaRotulo : public QUndoCommand {
 public:
  TComandoColocaRotulo(TDocumento& documento, TRotulo* rotulo);
  void redo() override;
  void undo() override;

 private:
  TDocumento& documento_;
  TRotulo* rotulo_;
  std::size_t indice_;
  TRotulo* partidaAnterior_;
};

// Moving a label (one drag is one step).
class TComandoMoveRotulo : public QUndoCommand {
 public:
  TComandoMoveRotulo(TDocumento& documento, TRotulo* rotulo, std::int32_t posX, std::int32_t posY);
  void redo() override;
  void undo() override;

 private:
  void Poe(std::int32_t x, std::int32_t y);
  TDocumento& documento_;
  TRotulo* rotulo_;
  std::int32_t deX_, deY_, paraX_, paraY_;
};

// Deleting a label and the transitions that touch it.
class TComandoExcluiRotulo : public QUndoCommand {
 public:
  TComandoExcluiRotulo(TDocumento& documento, std::size_t indice);
  void redo() override;
  void undo() override;

 private:
  TDocumento& documento_;
  std::size_t indice_;
  TExclusaoRotulo exclusao_;
};

// Creating a transition, with the caption it merged into its sibling.
class TComandoCriaTransicao : public QUndoCommand {
 public:
  TComandoCriaTransicao(TDocumento& documento, TRotulo* origem, TRotulo* destino, std::uint8_t ler,
                        std::string simbolo);
  void redo() override;
  void undo() override;
  TTransicao* Transicao() const { return transicao_; }

 private:
  TDocumento& documento_;
  TRotulo* origem_;
  TRotulo* destino_;
  std::uint8_t ler_;
  std::string simbolo_;
  TTransicao* transicao_ = nullptr;
  std::size_t indice_ = 0;
  TLegendaAnterior irma_;    // the sibling's caption before the merge
  std::string legendaIrma_;  // and after it
};

// Deleting a transition, with the captions it repaired.
class TComandoExcluiTransicao : public QUndoCommand {
 public:
  TComandoExcluiTransicao(TDocumento& documento, std::size_t indice);
  void redo() override;
  void undo() override;

 private:
  TDocumento& documento_;
  std::size_t indice_;
  TExclusaoTransicao exclusao_;
};

// Inserting a symbol at the end of the alphabet, or deleting one.
class TComandoAlfabeto : public QUndoCommand {
 public:
  // Insertion of `simbolo` at the end.
  TComandoAlfabeto(TDocumento& documento, std::string simbolo);
  // Deletion of the symbol at `coluna`.
  TComandoAlfabeto(TDocumento& documento, std::size_t coluna);
  void redo() override;
  void undo() override;

 private:
  void Insere();
  void Retira();
  TDocumento& documento_;
  bool insercao_;
  std::size_t coluna_;
  std::string simbolo_;
};

// A text field of the definition (the empty-word symbol, the name): the
// keystrokes in one field merge into one step.
class TComandoCampo : public QUndoCommand {
 public:
  enum TCampo { SimboloVazio = 1, Nome = 2 };
  TComandoCampo(TDocumento& documento, TCampo campo, std::string valor);
  void redo() override;
  void undo() override;
  int id() const override { return 1000 + campo_; }
  bool mergeWith(const QUndoCommand* outro) override;

 private:
  std::string& Campo();
  TDocumento& documento_;
  TCampo campo_;
  std::string anterior_, valor_;
};

// The canvas size.
class TComandoTamanho : public QUndoCommand {
 public:
  TComandoTamanho(TDocumento& documento, std::int32_t largura, std::int32_t altura);
  void redo() override;
  void undo() override;

 private:
  TDocumento& documento_;
  std::int32_t deL_, deA_, paraL_, paraA_;
};

// Several edits as one step, named after the dialog that made them: its
// parts are redone in order and undone in reverse. A dialog's later edits join
// it while it is still the last step (TDocumento::TEtapa).
class TComandoEtapa : public QUndoCommand {
 public:
  TComandoEtapa(const QString& nome, std::uint64_t sessao, QUndoCommand* primeiro);
  void redo() override;
  void undo() override;
  std::uint64_t Sessao() const { return sessao_; }
  // Adds an edit that was just done (redone) on top of this step; one that
  // takes its field back to where the step found it takes its part away.
  void Junta(QUndoCommand* feito);
  std::size_t Partes() const { return partes_.size(); }

 private:
  std::uint64_t sessao_;
  std::vector<std::unique_ptr<QUndoCommand>> partes_;
};

}  // namespace vren
