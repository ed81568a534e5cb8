// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document: the program being edited, its file name, whether it is
// defined, and the history of its edits. It is the only code that changes the
// program; every window edits through it and learns of every change (edits,
// undo, redo, New, Open) from its signals.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <string>

#include "model/programa.h"

class QAction;

namespace vren {

class TDocumento : public QObject {
  Q_OBJECT

 public:
  // What a change touched, so that each window redraws only what it shows.
  enum TParte : unsigned {
    Fluxograma = 1,  // labels, transitions, captions
    Definicao = 2,   // alphabet, symbols, name
    Tamanho = 4,     // canvas size
  };

  explicit TDocumento(QObject* pai = nullptr);
  ~TDocumento() override;

  const TPrograma& Programa() const { return programa_; }

  // --- The file's identity (announced by ArquivoAlterado) ----------------
  // The program has a file: it was read from it or saved to it, and Save
  // writes there without asking.
  bool TemArquivo() const { return temArquivo_; }
  // The file the program was read from or last saved to (empty: none); New
  // keeps it, though the program no longer has that file.
  const QString& NomeArquivo() const { return nomeArquivo_; }
  // The program's name as the file read or written last holds it (a name
  // changed since shows once the program is saved), empty without a file.
  const std::string& NomePrograma() const { return nomePrograma_; }
  // The program is now the file's: read from it or just written to it.
  void DefineArquivo(const QString& nome);
  // The program is no file's (New, or a copy of an example); the name stays.
  void EsqueceArquivo();
  // Where Save writes, the rest as it is.
  void DefineNomeArquivo(const QString& nome);

  // Defined: the definition dialog's OK (or Open) made the program editable.
  bool Definido() const { return definido_; }

  // Editing is closed while the program runs: every edit is refused (it
  // changes nothing and records nothing), and undo and redo are disabled.
  bool EdicaoFechada() const { return edicaoFechada_; }
  void FechaEdicao(bool fechada);

  // Unsaved changes: the history is away from its clean state.
  bool Modificado() const { return !pilha_.isClean(); }
  // The program as it stands is what the file holds.
  void MarcaSalvo() { pilha_.setClean(); }

  QUndoStack& Pilha() { return pilha_; }
  // "Desfazer" / "Refazer" naming the step, disabled when there is nothing to
  // take back or redo and while editing is closed.
  QAction* CriaAcaoDesfazer(QObject* pai);
  QAction* CriaAcaoRefazer(QObject* pai);

  // --- Edits (each one undoable step) -------------------------------------
  // Places a new label centred on (x, y); a start label becomes RotuloPartida.
  TRotulo* ColocaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y, const std::string& simbolo,
                        bool aceita);
  // Moves a label of the flowchart so that its corner is (posX, posY). Nothing
  // happens when it is already there.
  void MoveRotulo(TRotulo* rotulo, std::int32_t posX, std::int32_t posY);
  // Deletes the label at the index with every transition that touches it.
  void ExcluiRotulo(std::size_t indice);
  // Creates and appends a transition; a read transition (ler == 1) takes
  // `simbolo` and merges its caption with its first sibling. Refused (null)
  // when either label is no longer in the flowchart.
  TTransicao* CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler, const std::string& simbolo);
  // Deletes the transition at the index, repairing its siblings' captions.
  void ExcluiTransicao(std::size_t indice);
  // The definition. Consecutive changes of one field merge into one step.
  void AdicionaSimbolo(const std::string& simbolo);
  void ExcluiSimbolo(std::size_t coluna);
  void DefineSimboloVazio(const std::string& simbolo);
  void DefineNome(const std::string& nome);
  void DefineTamanho(std::int32_t largura, std::int32_t altura);

  // While one lives, the edits join one undo step named `nome`, together with
  // the step of the same session made before when that is still the last
  // step and not the saved state: all that a dialog did between its showing
  // and its OK is one step. Sessions come from NovaSessao().
  class TEtapa {
   public:
    TEtapa(TDocumento& documento, std::uint64_t sessao, const QString& nome);
    ~TEtapa();
    TEtapa(const TEtapa&) = delete;
    TEtapa& operator=(const TEtapa&) = delete;

   private:
    TDocumento& documento_;
    std::uint64_t sessaoAnterior_;
    QString nomeAnterior_;
  };
  std::uint64_t NovaSessao() { return ++sessoes_; }

  // --- Commands that start a new history ----------------------------------
  // New: empties the flowchart (when it holds labels), the alphabet and the
  // name; the symbols, the canvas size, RotuloPartida and the file name stay,
  // but the program has no file. The program becomes undefined.
  void Novo();
  // Open: the program read from a file replaces this one whole, and becomes
  // defined, unmodified and that file's.
  void Assume(TPrograma&& lido, const QString& nomeArquivo);
  // The definition dialog's OK: the program becomes defined.
  void Define();

  // Asks every view to redraw the flowchart (a dialog closed over it).
  void PedeRedesenho() { emit RedesenhoPedido(); }

  // For the undo commands only: the program they change, and the notice of
  // what they changed.
  TPrograma& ProgramaEditavel() { return programa_; }
  void Notifica(unsigned partes) { emit Alterado(partes); }

 signals:
  // After every change of the program: an edit, its undo or redo, New, Open.
  void Alterado(unsigned partes);
  // Define() was called (every time, also when already defined).
  void ProgramaDefinido();
  // New emptied the program; Open replaced it.
  void Reiniciado();
  void Aberto();
  void DefinidoAlterado(bool definido);
  void EdicaoFechadaAlterada(bool fechada);
  void ModificadoAlterado(bool modificado);
  // The file's identity changed (has a file, its name, the program's name).
  void ArquivoAlterado();
  void RedesenhoPedido();

 private:
  void DefineDefinido(bool definido);
  // Builds the edit's command with `cria` and records it, unless editing is
  // closed: false then, and nothing was built.
  template <class F>
  bool Edita(F&& cria);
  void PoeNaPilha(QUndoCommand* comando);

  TPrograma programa_;
  QString nomeArquivo_;
  bool temArquivo_ = false;
  std::string nomePrograma_;
  bool definido_ = false;
  bool edicaoFechada_ = false;
  QUndoStack pilha_;
  std::uint64_t sessoes_ = 0;
  std::uint64_t sessao_ = 0;  // the open TEtapa's session, 0 for none
  QString nomeEtapa_;
};

}  // namespace vren
