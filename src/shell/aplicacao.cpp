// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's making: every window created once and wired to
// the session and to one another; and the commands that open windows (the
// definition, the verification, the work area, the test words, the guide,
// About). The file commands are in aplicacao_arquivo.cpp, the figure's in
// aplicacao_figura.cpp, where the windows go in colocacao.cpp.
#include "shell/aplicacao.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "editor/atribuicao.h"
#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/trabalho.h"
#include "editor/transicao.h"
#include "editor/transler.h"
#include "engine/verificacao.h"
#include "run/controle.h"
#include "run/formexecucao.h"
#include "run/lista.h"
#include "run/pontos.h"
#include "run/testapalavras.h"
#include "run/verifica.h"
#include "shell/abertura.h"
#include "shell/areatrab.h"
#include "shell/colocacao.h"
#include "shell/estilo.h"
#include "shell/exercicios.h"
#include "shell/guia.h"
#include "shell/idioma.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "shell/sobre.h"
#include "shell/teclas.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

namespace {


// Asks `pode` when the watched window is asked to close, and lets the close
// through only when it says so.
class TGuardaFechamento : public QObject {
 public:
  TGuardaFechamento(QObject* pai, std::function<bool()> pode) : QObject(pai), pode_(std::move(pode)) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() == QEvent::Close && !pode_()) {
      e->ignore();
      return true;
    }
    return QObject::eventFilter(objeto, e);
  }

 private:
  std::function<bool()> pode_;
};

}  // namespace

TAplicacao::TAplicacao(TOpcoes opcoes) : opcoes_(opcoes) {
  TTeclas::InstalaAcesso();
  // The splash shows first, while the windows are made.
  auto abertura = std::make_unique<TFormAbertura>();
  if (opcoes_.SegundosAbertura > 0) abertura->Mostra();

  // The run session, its breakpoints and its memory bound are the session's
  // (which also has New and Open forget the breakpoints and empty X).
  controle_ = std::make_unique<TControleExecucao>(sessao_.Execucao);
  pontos_ = new TPontosParada(sessao_.Pontos, this);

  // The windows, once each, in this order.
  principal_ = std::make_unique<TFormPrincipal>(x_);
  if (opcoes_.Dialogos) {
    dialogos_ = opcoes_.Dialogos;
  } else {
    dialogosQt_ = std::make_unique<TDialogosQt>(principal_.get());
    dialogos_ = dialogosQt_.get();
  }
  AcrescentaMenuIdioma(principal_->MenuOpcoes, *dialogos_, Idioma());
  TEsperaAbertura(opcoes_.SegundosAbertura).Espera();

  QWidget* pai = principal_.get();
  CriaTrabalho();
  janelas_.Opcoes = new TFormOpcoes(documento_, pai);
  inserePalavra_ = new TFormInserePalavra(x_, *dialogos_, pai);
  janelas_.Fluxograma = new TFormFluxograma(documento_, *dialogos_, pai);
  janelas_.TransLer = new TFormTransLer(documento_, *dialogos_, pai);
  janelas_.Parada = new TFormParada(documento_, *dialogos_, pai);
  verifica_ = new TFormVerifica(documento_.Programa(), pai);
  execucao_ = new TFormExecucao(*controle_, *dialogos_, verifica_, pai);
  janelas_.Atribuicao = new TFormAtribuicao(documento_, *dialogos_, pai);
  lista_ = new TFormLista(*controle_, *dialogos_, execucao_, pai);
  transicao_ = new TFormTransicao(documento_, *dialogos_, pai);
  areaTrab_ = new TFormAreaTrab(documento_, *dialogos_, pai);
  testaPalavras_ = new TFormTestaPalavras(documento_.Programa(), x_, *dialogos_, pai);

  ConectaFerramentas(janelas_);
  ConectaTrabalho();

  // The trace and the test window are windows of their own that stay above
  // the main window (a window manager keeps a dialog over its owner) and
  // can still be maximized.
  for (QWidget* w : {static_cast<QWidget*>(lista_), static_cast<QWidget*>(testaPalavras_)})
    w->setWindowFlags((w->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::WindowMinMaxButtonsHint |
                      Qt::WindowCloseButtonHint);
  // The windows' places: the palette in its strip, each tool window where it
  // covers nothing the student needs in view.
  colocacao_ = new TColocacao(
      {.Principal = principal_.get(),
       .Paleta = janelas_.Opcoes,
       .Fluxograma = [this]() -> QWidget* { return trabalho_ ? trabalho_->parentWidget() : nullptr; },
       .Rotulos = [this] { return RotulosNaTela(trabalho_, documento_.Programa()); },
       .Janelas = {execucao_, verifica_, lista_, transicao_, areaTrab_, inserePalavra_, janelas_.Fluxograma,
                   janelas_.Atribuicao, janelas_.Parada, janelas_.TransLer, testaPalavras_},
       .QuemOculta = execucao_,
       .Oculta = verifica_},
      this);

  // Undo and redo in "Editar", from any of the application's windows.
  desfazer_ = documento_.CriaAcaoDesfazer(principal_.get());
  refazer_ = documento_.CriaAcaoRefazer(principal_.get());
  desfazer_->setIcon(IconePadrao(QStringLiteral("edit-undo")));
  refazer_->setIcon(IconePadrao(QStringLiteral("edit-redo")));
  for (QAction* a : {desfazer_, refazer_}) a->setShortcutContext(Qt::ApplicationShortcut);
  principal_->MenuEditar->insertSeparator(principal_->MenuEditar->actions().value(0));
  principal_->MenuEditar->insertAction(principal_->MenuEditar->actions().value(0), refazer_);
  principal_->MenuEditar->insertAction(refazer_, desfazer_);

  TFormPrincipal* p = principal_.get();
  principal_->LigaInserePalavra(inserePalavra_);
  connect(p, &TFormPrincipal::NovoPedido, this, &TAplicacao::BotaoNovoClick);
  connect(p, &TFormPrincipal::AbrirPedido, this, &TAplicacao::BotaoAbrirClick);
  connect(p, &TFormPrincipal::SalvarPedido, this, &TAplicacao::Salvar1Click);
  connect(p, &TFormPrincipal::SalvarComoPedido, this, &TAplicacao::BotaoSalvarClick);
  connect(p, &TFormPrincipal::ImprimirPedido, this, &TAplicacao::BotaoPrintClick);
  connect(p, &TFormPrincipal::CopiarFiguraPedido, this, &TAplicacao::BotaoCopiaClick);
  connect(p, &TFormPrincipal::SalvarFiguraPedido, this, &TAplicacao::BotaoSalvaFigClick);
  connect(p, &TFormPrincipal::ProgramaPedido, this, &TAplicacao::BotaoProgClick);
  connect(p, &TFormPrincipal::VerificacaoPedida, this, &TAplicacao::BotaoMontaClick);
  connect(p, &TFormPrincipal::AreaTrabalhoPedida, this, &TAplicacao::AreaTrabalho1Click);
  connect(p, &TFormPrincipal::SobrePedido, this, &TAplicacao::Sobre1Click);
  connect(p, &TFormPrincipal::GuiaPedido, this, &TAplicacao::GuiaAluno1Click);
  connect(&documento_, &TDocumento::DefinidoAlterado, p, &TFormPrincipal::HabilitaBotaoMonta);
  connect(&documento_, &TDocumento::ProgramaDefinido, p, [p] { p->HabilitaBotaoMonta(true); });

  // X: the main window's grid follows its owner (and the run session forgets
  // the steps taken when X is set from outside a run). New and Open forget
  // the remembered steps, and the breakpoints with the program.
  connect(inserePalavra_, &TFormInserePalavra::RedesenhaFluxograma, &documento_, &TDocumento::PedeRedesenho);


  // Verification and execution: the palette, "Verifica Programa", editing.
  connect(verifica_, &TFormVerifica::PaletaVisivel, janelas_.Opcoes, &QWidget::setVisible);
  connect(verifica_, &TFormVerifica::BotaoMontaHabilitado, p, &TFormPrincipal::HabilitaBotaoMonta);
  connect(execucao_, &TFormExecucao::PaletaVisivel, janelas_.Opcoes, &QWidget::setVisible);
  connect(execucao_, &TFormExecucao::BotaoMontaHabilitado, p, &TFormPrincipal::HabilitaBotaoMonta);
  connect(execucao_, &TFormExecucao::EdicaoFechada, &documento_, &TDocumento::FechaEdicao);

  // Many words at once, from "Editar" and from the execution window. A row's
  // word goes into X, and stepping starts over from the start label.
  testaPalavras1_ =
      principal_->MenuEditar->addAction(QCoreApplication::translate("aplicacao", "Testar Palavras..."));
  testaPalavras1_->setObjectName(QStringLiteral("TestaPalavras1"));
  connect(testaPalavras1_, &QAction::triggered, this, &TAplicacao::TestaPalavras1Click);
  connect(execucao_, &TFormExecucao::TestaPalavrasPedido, this, &TAplicacao::TestaPalavras1Click);
  testaPalavras_->XOcupado = [this] { return controle_->Rodando(); };
  connect(testaPalavras_, &TFormTestaPalavras::XAlterado, this, &TAplicacao::SeguePalavraTestada);

  // Leaving with unsaved changes asks first; once the main window goes, every
  // other window goes with it and the application ends.
  principal_->installEventFilter(new TGuardaFechamento(this, [this] {
    if (!saindo_) saindo_ = PodeDescartar();
    if (saindo_) {
      // Saved or discarded: nothing is kept for a recovery.
      if (salvaguarda_) {
        salvaguarda_->Remove();
        salvaguarda_->Encerra();
      }
      FechaJanelas();
    }
    return saindo_;
  }));
  // "Sai&r" and Alt+F4 from any window of the application, and the window
  // manager's close of the palette, which cannot be closed by itself.
  principal_->Sair1->setShortcutContext(Qt::ApplicationShortcut);
  connect(janelas_.Opcoes, &TFormOpcoes::FechamentoPedido, p, &QWidget::close);

  // The work is kept a few seconds after each change, for a crash.
  if (opcoes_.Salvaguarda) {
    const std::string pasta = opcoes_.PastaSalvaguardas.isEmpty()
                                  ? sessao::PastaSalvaguardas()
                                  : QFile::encodeName(opcoes_.PastaSalvaguardas).toStdString();
    salvaguarda_ = std::make_unique<sessao::TSalvaguarda>(sessao_.Edicao, pasta, sessao::TProcesso::Este());
    relogioSalvaguarda_ = new QTimer(this);
    relogioSalvaguarda_->setSingleShot(true);
    relogioSalvaguarda_->setInterval(opcoes_.MsSalvaguarda);
    connect(relogioSalvaguarda_, &QTimer::timeout, this, &TAplicacao::GravaSalvaguarda);
    pedidoSalvaguarda_ = salvaguarda_->GravacaoPedida.Liga([this] {
      if (!relogioSalvaguarda_->isActive()) relogioSalvaguarda_->start();
    });
  }

  exercicios_ = new TExercicios({.Principal = principal_.get(),
                                 .Exercicio = sessao_.Exercicio,
                                 .Documento = documento_,
                                 .X = x_,
                                 .Controle = *controle_,
                                 .Execucao = execucao_,
                                 .Dialogos = *dialogos_,
                                 .Trabalho = [this] { return Trabalho(); },
                                 .AbreComoNovo = [this](const QString& f) { return AbreComoNovo(f); }},
                                this, opcoes_.PastaExercicios, opcoes_.PastaExemplos);
  // The keyboard's menus, the canvas's keys and "Programa em Texto".
  new TTeclas({.Principal = principal_.get(),
               .Janelas = janelas_,
               .Documento = documento_,
               .X = x_,
               .Controle = *controle_,
               .Pontos = *pontos_,
               .Execucao = execucao_,
               .Verifica = verifica_,
               .Lista = lista_,
               .Transicao = transicao_,
               .AreaTrab = areaTrab_,
               .InserePalavra = inserePalavra_,
               .Trabalho = [this] { return Trabalho(); },
               .CopiaFigura = [this] { BotaoCopiaClick(); },
               .SalvaFigura = [this] { BotaoSalvaFigClick(); }},
              this);

  abertura.reset();
}

TAplicacao::~TAplicacao() {
  // The windows refer to the document and X; they go first.
  principal_.reset();
}

TFormTrabalho* TAplicacao::Trabalho() const { return trabalho_; }

void TAplicacao::CriaTrabalho() {
  trabalho_ = new TFormTrabalho(documento_, *dialogos_);
  principal_->AdicionaTrabalho(trabalho_);
  trabalho_->setWindowIcon(IconeAplicacao());
  trabalho_->installEventFilter(
      new TGuardaFechamento(trabalho_, [this] { return saindo_ || PerguntaSalvar(); }));
}

void TAplicacao::ConectaTrabalho() {
  TFormTrabalho* t = trabalho_;
  if (!t) return;
  vren::ConectaTrabalho(t, janelas_);
  connect(t, &TFormTrabalho::TransicoesPedidas, transicao_, &TFormTransicao::Transies1Click);
  // What the verification and the execution draw and switch on the canvas.
  auto pinta = [t](const TRotulo* r, QColor cor) { t->PintaRotulo(r, cor); };
  connect(controle_.get(), &TControleExecucao::PintaRotulo, t, pinta);
  connect(controle_.get(), &TControleExecucao::AtualizaTela, t, &TFormTrabalho::AtualizaTela);
  connect(verifica_, &TFormVerifica::PintaRotulo, t, pinta);
  connect(verifica_, &TFormVerifica::AtualizaTela, t, &TFormTrabalho::AtualizaTela);
  connect(execucao_, &TFormExecucao::AtualizaTela, t, &TFormTrabalho::AtualizaTela);
  connect(execucao_, &TFormExecucao::CanvasHabilitado, t, &TFormTrabalho::HabilitaCanvas);
  connect(lista_, &TFormLista::AtualizaTela, t, &TFormTrabalho::AtualizaTela);
  // Breakpoints: set from the canvas menu, drawn on the canvas.
  t->OferecePontos(true);
  t->MostraPontos(pontos_->Rotulos());
  connect(t, &TFormTrabalho::PontoParadaPedido, pontos_, &TPontosParada::Define);
  connect(pontos_, &TPontosParada::Alterados, t, [this, t] { t->MostraPontos(pontos_->Rotulos()); });
  if (auto* teclas = findChild<TTeclas*>(QString(), Qt::FindDirectChildrenOnly)) teclas->LigaTrabalho(t);
}

void TAplicacao::Mostra() {
  principal_->MostraMaximizada();
  janelas_.Opcoes->show();
  PosicionaJanelas();
  // Again once the window system has placed and maximized the main window.
  QTimer::singleShot(600, this, &TAplicacao::PosicionaJanelas);
}

void TAplicacao::PosicionaJanelas() {
  colocacao_->PosicionaJanelas({{execucao_, 0},
                                {verifica_, 100},
                                {lista_, 100},
                                {janelas_.Fluxograma, 40},
                                {janelas_.Atribuicao, 200},
                                {janelas_.Parada, 200},
                                {janelas_.TransLer, 200},
                                {areaTrab_, 40},
                                {inserePalavra_, 340},
                                {transicao_, 200}});
}

void TAplicacao::HabilitaCanvas(bool habilitado) {
  if (trabalho_) trabalho_->HabilitaCanvas(habilitado);
}

void TAplicacao::FechaJanelas() {
  // Hidden, not closed: the palette refuses a close, and a window still on
  // the screen would keep the application from ending.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != principal_.get() && w->isVisible()) w->hide();
}

// ---------------------------------------------------------------------------
// The other commands

void TAplicacao::BotaoProgClick() {
  TFormFluxograma* f = janelas_.Fluxograma;
  f->show();
  f->raise();
  f->activateWindow();
}

void TAplicacao::BotaoMontaClick() {
  verifica_->show();
  verifica_->raise();
}

void TAplicacao::AreaTrabalho1Click() {
  HabilitaCanvas(true);
  areaTrab_->show();
  areaTrab_->raise();
  areaTrab_->activateWindow();
}

void TAplicacao::TestaPalavras1Click() {
  if (!testaPalavras_->isVisible() && !testaPalavrasPosta_) {
    // The first time, over the middle of the main window.
    testaPalavrasPosta_ = true;
    const QRect area = principal_->geometry();
    testaPalavras_->move(area.center() - QPoint(testaPalavras_->width() / 2, testaPalavras_->height() / 2));
  }
  if (testaPalavras_->isMinimized()) {
    testaPalavras_->showNormal();
  } else {
    testaPalavras_->show();
  }
  testaPalavras_->raise();
  testaPalavras_->activateWindow();
}

void TAplicacao::SeguePalavraTestada() {
  if (execucao_->isVisible()) {
    controle_->Prepara();
  } else {
    // As "Verifica Programa" and its "OK!" do.
    BotaoMontaClick();
    if (!vren::Verifica(documento_.Programa()).Ok) return;  // the verification window says why
    verifica_->BitBtn1Click();
  }
  // The flowchart in front, the test window out of its way (Ctrl+T brings it
  // back), and the keyboard on "Realiza Computação Passo a Passo".
  testaPalavras_->showMinimized();
  principal_->raise();
  principal_->activateWindow();
  if (auto* sub = trabalho_ ? qobject_cast<QMdiSubWindow*>(trabalho_->parentWidget()) : nullptr) {
    if (sub->isMinimized()) sub->showNormal();
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  }
  execucao_->raise();
  execucao_->activateWindow();
  execucao_->BotaoPasso->setFocus(Qt::OtherFocusReason);
}

TFormGuia* TAplicacao::Guia() const { return guia_; }

void TAplicacao::GuiaAluno1Click() {
  if (!guia_) {
    const QString arquivo = TFormGuia::Arquivo(Idioma(), opcoes_.PastaGuia);
    if (arquivo.isEmpty()) {
      dialogos_->Erro(QCoreApplication::translate("aplicacao",
                                                  "O guia do aluno não foi encontrado. Ele é instalado com o "
                                                  "programa em:\n%1")
                          .arg(QDir::toNativeSeparators(QDir::cleanPath(TFormGuia::Lugares(Idioma(), opcoes_.PastaGuia).value(0)))));
      return;
    }
    guia_ = new TFormGuia(arquivo, principal_.get());
    guia_->setWindowIcon(IconeAplicacao());
    guia_->show();
    guia_->VaiPara(TFormGuia::SecaoDoAluno(Idioma()));
  }
  guia_->show();
  guia_->raise();
  guia_->activateWindow();
}

void TAplicacao::Sobre1Click() {
  auto* sobre = new TAboutBox(principal_.get());
  sobre->setWindowIcon(IconeAplicacao());
  sobre->show();
}

}  // namespace vren
