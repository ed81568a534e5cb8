// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window "Simulador Máquina de VREN": the frame of the flowchart
// window, with the toolbar, the row of variable X, the status bar and the
// menus. It carries out its own few commands (closing, the word entry) and
// hands every other one to the application through its signals.

#include <QMainWindow>
#include <QPointer>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace vren {

class TFormInserePalavra;
class TGradePalavra;
class TVariavelX;
class TDonoX;

class TFormPrincipal : public QMainWindow {
  Q_OBJECT

 public:
  // The grid shows X and follows every change its owner announces.
  explicit TFormPrincipal(TDonoX& x, QWidget* pai = nullptr);
  ~TFormPrincipal() override;

  // Toolbar.
  QToolBar* CoolBar1;
  QToolButton* BotaoNovo;
  QToolButton* BotaoAbrir;
  QToolButton* BotaoSalvar;  // Save As
  QToolButton* BotaoPrint;
  QToolButton* BotaoCopia;
  QToolButton* BotaoSalvaFig;
  QFrame* Separador1;
  QToolButton* BotaoProg;
  QToolButton* BotaoVarX;
  QFrame* Separador2;
  QToolButton* BotaoMonta;

  // Row of variable X.
  QFrame* Panel1;
  QLabel* Label1;  // "Variável"
  QLabel* Label2;  // "X"
  TGradePalavra* Palavra;

  // Frame area and status bar. The palette's place is the strip at the
  // frame area's left.
  QWidget* FaixaPaleta;
  QMdiArea* AreaMdi;
  QStatusBar* StatusBar1;

  // Menus and their items.
  QMenu* MenuArquivo;
  QAction* Novo1;
  QAction* Abrir1;
  QAction* Salvar1;      // Save
  QAction* SalvarComo1;  // Save As
  QAction* ImprimirFluxograma1;
  QAction* Sair1;
  QMenu* MenuEditar;  // the application appends undo and redo here
  QAction* Programa1;
  QAction* VarivelX1;
  QMenu* MenuOpcoes;
  QAction* AreaTrabalho1;
  QAction* Cores1;  // always disabled
  QMenu* MenuAjuda;
  QAction* Help1;  // always disabled
  QAction* Sobre1;
  // The installed student's guide, in the interface's language.
  QAction* GuiaAluno1;

  // The word entry dialog, created after this window: the X button and
  // "Variável X" show it, and its OK refreshes the grid. While no program is
  // being edited ("Verifica Programa" disabled) its OK leaves the flowchart
  // alone.
  void LigaInserePalavra(TFormInserePalavra* formInserePalavra);
  TFormInserePalavra* InserePalavra() const { return inserePalavra_; }

  // Hosts the flowchart window as the frame's sub-window, at its own size,
  // clear of the palette at the left, and shows it.
  QMdiSubWindow* AdicionaTrabalho(QWidget* trabalho);

  // Shows the window maximized, as the application starts.
  void MostraMaximizada();

  // The status bar's single text.
  void DefineTextoStatus(const QString& texto);
  QString TextoStatus() const;

  // The handlers, named after their controls.
  void BotaoNovoClick() { emit NovoPedido(); }
  void BotaoAbrirClick() { emit AbrirPedido(); }
  void BotaoSalvarClick() { emit SalvarComoPedido(); }
  void Salvar1Click() { emit SalvarPedido(); }
  void BotaoPrintClick() { emit ImprimirPedido(); }
  void BotaoCopiaClick() { emit CopiarFiguraPedido(); }
  void BotaoSalvaFigClick() { emit SalvarFiguraPedido(); }
  void BotaoProgClick() { emit ProgramaPedido(); }
  void Programa1Click() { emit ProgramaPedido(); }
  void BotaoVarXClick();
  void VarivelX1Click() { BotaoVarXClick(); }
  void BotaoMontaClick() { emit VerificacaoPedida(); }
  void AreaTrabalho1Click() { emit AreaTrabalhoPedida(); }
  void Sobre1Click() { emit SobrePedido(); }
  void GuiaAluno1Click() { emit GuiaPedido(); }
  void Sair1Click() { close(); }

 public slots:
  // X changed: the grid shows it anew.
  void AtualizaPalavra();
  // "Verifica Programa" follows whether a program is defined.
  void HabilitaBotaoMonta(bool habilitado);

 signals:
  void NovoPedido();
  void AbrirPedido();
  void SalvarPedido();
  void SalvarComoPedido();
  void ImprimirPedido();
  void CopiarFiguraPedido();
  void SalvarFiguraPedido();
  // "D" and "Programa": show the definition dialog; X stays as it is.
  void ProgramaPedido();
  void VerificacaoPedida();
  void AreaTrabalhoPedida();
  void SobrePedido();
  void GuiaPedido();

 private:
  void CriaBarra();
  void CriaLinhaX();
  void CriaMenus();
  void CompletaMaximizacao();

  TDonoX& x_;
  QPointer<TFormInserePalavra> inserePalavra_;
  QLabel* textoStatus_ = nullptr;
};

}  // namespace vren
