// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing session: the program being edited, the file's identity, whether
// it is defined, the history of its edits and the view state (highlights,
// breakpoints' marks, zoom). It is the only code that changes the program;
// the desktop's windows and the page edit through it and learn of every
// change (edits, undo, redo, New, Open) from its signals. One user action is
// one step of the history: a drag, a dialog's OK, "Criar Programa".

#include <cstdint>
#include <string>

#include "figure/vista.h"
#include "model/programa.h"
#include "session/pilha.h"
#include "session/sinal.h"

namespace vren::sessao {

class TSessaoEdicao {
 public:
  // What a change touched, so that each view redraws only what it shows.
  enum TParte : unsigned {
    Fluxograma = 1,  // labels, transitions, captions
    Definicao = 2,   // alphabet, symbols, name
    Tamanho = 4,     // canvas size
  };

  TSessaoEdicao();
  ~TSessaoEdicao();
  TSessaoEdicao(const TSessaoEdicao&) = delete;
  TSessaoEdicao& operator=(const TSessaoEdicao&) = delete;

  const TPrograma& Programa() const { return programa_; }

  // --- The file's identity (announced by ArquivoAlterado) ----------------
  // The program has a file: it was read from it or saved to it, and Save
  // writes there without asking.
  bool TemArquivo() const { return temArquivo_; }
  // The file the program was read from or last saved to (UTF-8; empty:
  // none); New keeps it, though the program no longer has that file.
  const std::string& NomeArquivo() const { return nomeArquivo_; }
  // The program's name as the file read or written last holds it (a name
  // changed since shows once the program is saved), empty without a file.
  const std::string& NomePrograma() const { return nomePrograma_; }
  // The program is now the file's: read from it or just written to it.
  void DefineArquivo(const std::string& nome);
  // The program is no file's (New, a copy of an example, a shared link); the
  // name stays.
  void EsqueceArquivo();
  // Where Save writes, the rest as it is.
  void DefineNomeArquivo(const std::string& nome);

  // Defined: the definition dialog's OK (or Open) made the program editable.
  bool Definido() const { return definido_; }

  // Editing is closed while the program runs: every edit is refused (it
  // changes nothing and records nothing), and undo and redo are disabled.
  bool EdicaoFechada() const { return edicaoFechada_; }
  void FechaEdicao(bool fechada);

  // --- The history --------------------------------------------------------
  // Unsaved changes: the history is away from its clean state.
  bool Modificado() const { return !pilha_.Limpa(); }
  // The program as it stands is what the file holds.
  void MarcaSalvo() { pilha_.MarcaLimpa(); }
  // The program is not what any file holds (work recovered after a crash).
  void MarcaModificado() { pilha_.EsqueceLimpa(); }
  const TPilhaComandos& Pilha() const { return pilha_; }
  bool PodeDesfazer() const { return !edicaoFechada_ && pilha_.PodeDesfazer(); }
  bool PodeRefazer() const { return !edicaoFechada_ && pilha_.PodeRefazer(); }
  // Nothing while editing is closed.
  void Desfaz();
  void Refaz();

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
    TEtapa(TSessaoEdicao& sessao, std::uint64_t numero, std::string nome);
    ~TEtapa();
    TEtapa(const TEtapa&) = delete;
    TEtapa& operator=(const TEtapa&) = delete;

   private:
    TSessaoEdicao& sessao_;
    std::uint64_t anterior_;
    std::string nomeAnterior_;
  };
  std::uint64_t NovaSessao() { return ++sessoes_; }

  // --- Commands that start a new history ----------------------------------
  // New: empties the flowchart (when it holds labels), the alphabet and the
  // name; the symbols, the canvas size, RotuloPartida and the file name stay,
  // but the program has no file. The program becomes undefined.
  void Novo();
  // Open: the program read from a file replaces this one whole, and becomes
  // defined, unmodified and that file's (`nomeArquivo` empty: no file's, as
  // an example or a shared link).
  void Assume(TPrograma&& lido, const std::string& nomeArquivo);
  // The definition dialog's OK: the program becomes defined.
  void Define();
  // Work recovered after a crash: the program replaces this one whole, as
  // Open does, with the file's identity it had (has a file, its name, the
  // program's name as that file holds it), and is unsaved.
  void Recupera(TPrograma&& lido, bool temArquivo, const std::string& nomeArquivo,
                const std::string& nomePrograma);

  // --- The view state -----------------------------------------------------
  // What the canvas shows beyond the program (highlights, marks, the rubber
  // band). Whoever changes it calls VistaAlterada; the views repaint.
  figura::TVista& Vista() { return vista_; }
  const figura::TVista& Vista() const { return vista_; }
  // Zoom in percent, one of NiveisZoom.
  static constexpr int NiveisZoom[] = {100, 125, 150, 200, 250, 300, 400};
  static constexpr int ZoomMinimo = 100;
  static constexpr int ZoomMaximo = 400;
  int Zoom() const { return zoom_; }
  // The level, kept within the bounds; announced.
  void DefineZoom(int percentual);
  // The next level up or down from `percentual` (itself at either end).
  static int ZoomSeguinte(int percentual, bool aumenta);

  // Asks every view to redraw the flowchart (a dialog closed over it).
  void PedeRedesenho() { RedesenhoPedido(); }

  // For the commands only: the program they change, and the notice of what
  // they changed.
  TPrograma& ProgramaEditavel() { return programa_; }
  void Notifica(unsigned partes) { Alterado(partes); }

  // After every change of the program: an edit, its undo or redo, New, Open.
  TSinal<unsigned> Alterado;
  // Define() was called (every time, also when already defined).
  TSinal<> ProgramaDefinido;
  // New emptied the program; Open replaced it.
  TSinal<> Reiniciado;
  TSinal<> Aberto;
  TSinal<bool> DefinidoAlterado;
  TSinal<bool> EdicaoFechadaAlterada;
  TSinal<bool> ModificadoAlterado;
  // The file's identity changed (has a file, its name, the program's name).
  TSinal<> ArquivoAlterado;
  // The history changed (what undo and redo would do, and whether they can).
  TSinal<> HistoricoAlterado;
  TSinal<> RedesenhoPedido;
  TSinal<int> ZoomAlterado;

 private:
  void DefineDefinido(bool definido);
  // Records an edit's command, unless editing is closed: false then, and
  // nothing was built.
  template <class F>
  bool Edita(F&& cria);
  void PoeNaPilha(std::unique_ptr<TComando> comando);

  TPrograma programa_;
  std::string nomeArquivo_;
  bool temArquivo_ = false;
  std::string nomePrograma_;
  bool definido_ = false;
  bool edicaoFechada_ = false;
  TPilhaComandos pilha_;
  TLigacoes ligacoes_;
  std::uint64_t sessoes_ = 0;
  std::uint64_t sessao_ = 0;  // the open TEtapa's session, 0 for none
  std::string nomeEtapa_;
  figura::TVista vista_;
  int zoom_ = 100;
};

}  // namespace vren::sessao
