// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: it owns the document, X and the execution, creates
// every window once in the application's order, hands each what it needs and
// connects them; and it carries out the main window's commands (New, Open,
// Save, the figure, the work area, About, leaving).

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>

#include "editor/conexoes.h"
#include "editor/documento.h"
#include "figure/geometria.h"
#include "model/variavel_x.h"
#include "run/dono_x.h"
#include "session/salvaguarda.h"
#include "session/sessao.h"

class QAction;
class QMdiSubWindow;
class QTimer;

namespace vren {

class TServicoDialogos;
class TDialogosQt;
class TFormPrincipal;
class TFormTrabalho;
class TFormInserePalavra;
class TFormVerifica;
class TFormExecucao;
class TFormLista;
class TFormTransicao;
class TFormAreaTrab;
class TFormTestaPalavras;
class TExercicios;
class TControleExecucao;
class TPontosParada;
class TColocacao;
class TFormGuia;

class TAplicacao : public QObject {
  Q_OBJECT

 public:
  struct TOpcoes {
    int SegundosAbertura = 4;  // the splash's wait; 0 for none
    // The dialog service; null for the real Qt dialogs.
    TServicoDialogos* Dialogos = nullptr;
    // Where the bundled exercises and examples are; empty: beside the
    // program, or in the installation's share/vren.
    QString PastaExercicios, PastaExemplos;
    // Where the student's guide is (README.md, README.en.md and their
    // pictures); empty: installed beside the program, or the build's copy.
    QString PastaGuia;
    // The autosave: on or off, its folder (empty: the user's state folder,
    // $XDG_STATE_HOME/vren) and its delay after a change.
    bool Salvaguarda = true;
    QString PastaSalvaguardas;
    int MsSalvaguarda = 3000;
  };

  explicit TAplicacao(TOpcoes opcoes);
  TAplicacao() : TAplicacao(TOpcoes{}) {}
  ~TAplicacao() override;

  // Shows the main window maximized, the flowchart window in it and the
  // palette, and places the tool windows beside the flowchart.
  void Mostra();

  TDocumento& Documento() { return documento_; }
  sessao::TSessao& Sessao() { return sessao_; }
  TDonoX& X() { return x_; }
  TServicoDialogos& Dialogos() { return *dialogos_; }

  // The windows, in the order they are created.
  TFormPrincipal* Principal() const { return principal_.get(); }
  // Null once its save prompt destroyed it.
  TFormTrabalho* Trabalho() const;
  const TJanelasEditor& Janelas() const { return janelas_; }
  TFormInserePalavra* InserePalavra() const { return inserePalavra_; }
  TFormVerifica* Verifica() const { return verifica_; }
  TFormExecucao* Execucao() const { return execucao_; }
  TFormLista* Lista() const { return lista_; }
  TFormTransicao* Transicao() const { return transicao_; }
  TFormAreaTrab* AreaTrab() const { return areaTrab_; }
  TFormTestaPalavras* TestaPalavras() const { return testaPalavras_; }
  // "Testar Palavras..." in "Editar".
  QAction* TestaPalavras1() const { return testaPalavras1_; }
  // The menus "Exercícios" and "Exemplos" and the exercise panel.
  TExercicios* Exercicios() const { return exercicios_; }
  TControleExecucao& Controle() { return *controle_; }
  // The breakpoints of this session (never saved with the program).
  TPontosParada& Pontos() { return *pontos_; }
  QAction* Desfazer() const { return desfazer_; }
  QAction* Refazer() const { return refazer_; }

  // The autosave of the work (null when switched off).
  sessao::TSalvaguarda* Salvaguarda() const { return salvaguarda_.get(); }
  // Writes the autosave now, as its delay would (a failure is told on the
  // status line).
  void GravaSalvaguarda();
  // At start: each unsaved program an ended session of this user left is
  // offered back, newest first, by one question each ("Recuperar",
  // "Descartar"; closing the box leaves it for the next start). A recovered
  // program replaces the one in memory as Open does (asking first when that
  // has unsaved changes) and stays unsaved, with its file's name.
  void OfereceRecuperacao();

  // The program name as last opened or saved under a new name.
  QString NomePrograma() const;
  // The program has a file: the flowchart window's caption names the program.
  bool TemArquivo() const { return documento_.TemArquivo(); }

  // --- The main window's commands ------------------------------------------
  void BotaoNovoClick();
  void BotaoAbrirClick();
  // Reads the named file; on success it replaces the program, otherwise the
  // error is shown and everything stays as it was.
  bool AbreFluxograma(const QString& nomeArquivo);
  // Reads the named file as a new, unsaved program (an example): the file is
  // never written, Save asks for a name.
  bool AbreComoNovo(const QString& nomeArquivo);
  void BotaoSalvarClick();  // Save As
  void Salvar1Click();      // Save
  void BotaoPrintClick();
  void BotaoCopiaClick();
  void BotaoSalvaFigClick();
  void BotaoProgClick();
  void BotaoMontaClick();
  void AreaTrabalho1Click();
  void Sobre1Click();
  // "Guia do Aluno...": the installed guide at its students' section, in the
  // interface's language (one window, brought forward when already open).
  void GuiaAluno1Click();
  TFormGuia* Guia() const;
  void TestaPalavras1Click();
  // A row of the test window double-clicked, its word already in X: the
  // execution window ready to step it (after the verification, which shows
  // when the program does not pass), and the flowchart in front.
  void SeguePalavraTestada();

  // The save prompt of the flowchart window (Yes, No): true when the window
  // may close.
  bool PerguntaSalvar();
  // Before New, Open and leaving: with unsaved changes, asks whether to save
  // them (Sim, Não, Cancelar); true when the command may go on.
  bool PodeDescartar();
  // "Deseja Salvar o Fluxograma VREN?", with Cancelar or without; Sim saves.
  // True when the work may go (saved, or Não).
  bool PerguntaESalva(bool comCancelar);

 private:
  void CriaTrabalho();
  void ConectaTrabalho();
  void PosicionaJanelas();
  // Save As once the dialog gave a name: the name, the caption, the file.
  bool SalvaFluxograma(const QString& nomeArquivo);
  bool Grava(const QString& nomeArquivo);
  // Save As with its dialog; false when cancelled or failed.
  bool SalvarComo();
  bool Salvar();
  void HabilitaCanvas(bool habilitado);
  // What the figure commands export: the canvas picture and drawing at the
  // figure's size (the stored work area, grown to hold every label).
  QImage ImagemDaFigura() const;
  figura::TFigura FiguraVetorial() const;
  // Leaving: every window but the main one goes from the screen.
  void FechaJanelas();

  TOpcoes opcoes_;
  // The user's session, the same the page is a view of; the windows' faces
  // of its parts follow.
  sessao::TSessao sessao_;
  TDocumento documento_{sessao_.Edicao};
  TDonoX x_{sessao_.X};
  std::unique_ptr<TDialogosQt> dialogosQt_;
  TServicoDialogos* dialogos_ = nullptr;
  std::unique_ptr<TControleExecucao> controle_;
  TPontosParada* pontos_ = nullptr;
  std::unique_ptr<TFormPrincipal> principal_;
  QPointer<TFormTrabalho> trabalho_;
  TJanelasEditor janelas_;
  TFormInserePalavra* inserePalavra_ = nullptr;
  TFormVerifica* verifica_ = nullptr;
  TFormExecucao* execucao_ = nullptr;
  TFormLista* lista_ = nullptr;
  TFormTransicao* transicao_ = nullptr;
  TFormAreaTrab* areaTrab_ = nullptr;
  TFormTestaPalavras* testaPalavras_ = nullptr;
  QAction* testaPalavras1_ = nullptr;
  TExercicios* exercicios_ = nullptr;
  TColocacao* colocacao_ = nullptr;
  QPointer<TFormGuia> guia_;
  bool testaPalavrasPosta_ = false;
  QAction* desfazer_ = nullptr;
  QAction* refazer_ = nullptr;
  bool saindo_ = false;
  std::unique_ptr<sessao::TSalvaguarda> salvaguarda_;
  sessao::TLigacao pedidoSalvaguarda_;
  QTimer* relogioSalvaguarda_ = nullptr;
  bool falhaSalvaguarda_ = false;
};

}  // namespace vren
