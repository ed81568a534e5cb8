// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/exercicios.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "editor/trabalho.h"
#include "engine/exercicio.h"
#include "run/controle.h"
#include "run/formexecucao.h"
#include "run/formexercicio.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "ui/dialogos.h"

namespace vren {

namespace {

// Builds two menus and a docked panel, then passes what the user picks there to the rest of the
// program. The constructor does the setup: it finds the bundled files, creates the form and its
// dock, fills the menus and connects the form's signals. An exercise, chosen from a dialog or from
// the menu, goes through AbreExercicio, which shows the panel and hands the path to the form; an
// example skips the panel and goes to AbreComoNovo. The lambdas use p_ long after construction, so
// the objects it refers to must outlive their use here.
QStringList FiltrosExercicio() {
  return {QCoreApplication::translate("exercicios", "Exercícios VREN (*.vrnx)"),
          QCoreApplication::translate("exercicios", "Todos os Arquivos (*)")};
}

// The colour of the label where the run of the differing word ended.
const QColor CorFimDaExecucao(255, 150, 40);

QStringList Arquivos(const QString& pasta, const QString& filtro) {
  // QDir takes an empty path as the working directory, so without this test a missing folder would
  // list whatever lies there.
  if (pasta.isEmpty()) return {};
  QStringList l;
  for (const QFileInfo& f : QDir(pasta).entryInfoList({filtro}, QDir::Files, QDir::Name))
    l << f.absoluteFilePath();
  return l;
}

}  // namespace

QString TExercicios::PastaPadrao(const QString& nome) {
  const QString programa = QCoreApplication::applicationDirPath();
  // The first folder that exists wins. With the program in /usr/bin and the name "exemplos",
  // /usr/bin/exemplos is tried first, then /usr/bin/../share/vren/exemplos, which cleanPath
  // shortens to /usr/share/vren/exemplos.
  for (const QString& p :
       {programa + QLatin1Char('/') + nome, programa + QStringLiteral("/../share/vren/") + nome}) {
    if (QFileInfo(p).isDir()) return QDir::cleanPath(p);
  }
  return {};
}

// The body must read p_, not `partes`, whose function members have been moved out by then.
TExercicios::TExercicios(TPartes partes, QObject* pai, QString pastaExercicios, QString pastaExemplos)
    : QObject(pai), p_(std::move(partes)) {
  if (pastaExercicios.isEmpty()) pastaExercicios = PastaPadrao(QStringLiteral("exercicios"));
  if (pastaExemplos.isEmpty()) pastaExemplos = PastaPadrao(QStringLiteral("exemplos"));
  exercicios_ = Arquivos(pastaExercicios, QStringLiteral("*.vrnx"));
  exemplos_ = Arquivos(pastaExemplos, QStringLiteral("*.vrn"));

  TFormPrincipal* p = p_.Principal;
  Form = new TFormExercicio(p_.Exercicio, p_.Documento, p_.X, p_.Dialogos);
  Painel = new QDockWidget(QCoreApplication::translate("exercicios", "Exercício"), p);
  Painel->setObjectName(QStringLiteral("PainelExercicio"));
  Painel->setAccessibleName(QCoreApplication::translate("exercicios", "Exercício"));
  // The form is made without a parent; the dock takes ownership of it here, and the main window
  // owns the dock.
  Painel->setWidget(Form);
  // Left and right only: TColocacao::Campo counts each docked panel as a strip at one side, and a
  // panel along the top or bottom would leave it almost no room.
  Painel->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  p->addDockWidget(Qt::RightDockWidgetArea, Painel);
  Painel->hide();

  // The menus go before "?".
  QMenuBar* barra = p->menuBar();
  MenuExercicios = new QMenu(QCoreApplication::translate("exercicios", "E&xercícios"), p);
  MenuExercicios->setObjectName(QStringLiteral("MenuExercicios"));
  barra->insertMenu(p->MenuAjuda->menuAction(), MenuExercicios);
  QAction* abrir = MenuExercicios->addAction(QCoreApplication::translate("exercicios", "Abrir Exercício..."));
  abrir->setObjectName(QStringLiteral("AbrirExercicio1"));
  connect(abrir, &QAction::triggered, this, &TExercicios::AbrirExercicioClick);
  QAction* painel =
      MenuExercicios->addAction(QCoreApplication::translate("exercicios", "Comparar com Modelo..."));
  painel->setObjectName(QStringLiteral("CompararModelo1"));
  connect(painel, &QAction::triggered, this, [this] {
    MostraPainel();
    Form->BotaoModeloClick();
  });
  if (!exercicios_.isEmpty()) MenuExercicios->addSeparator();
  for (const QString& arquivo : exercicios_) {
    // The title of each bundled exercise names its item.
    const TLeituraExercicio l = LeArquivoExercicio(QFile::encodeName(arquivo).toStdString());
    // A file that cannot be read has no exercise to ask for a title, so it keeps an entry under
    // its base name.
    const QString titulo = l.Ok() ? QString::fromStdString(l.Exercicio->Titulo()) : QString();
    QAction* a = MenuExercicios->addAction(titulo.isEmpty() ? QFileInfo(arquivo).completeBaseName()
                                                            : TextoEmbutido(titulo));
    connect(a, &QAction::triggered, this, [this, arquivo] { AbreExercicio(arquivo); });
  }

  MenuExemplos = new QMenu(QCoreApplication::translate("exercicios", "Exe&mplos"), p);
  MenuExemplos->setObjectName(QStringLiteral("MenuExemplos"));
  // Inserted before the same action as the exercises menu, and later, so it lands between that
  // menu and "?".
  barra->insertMenu(p->MenuAjuda->menuAction(), MenuExemplos);
  for (const QString& arquivo : exemplos_) {
    QAction* a = MenuExemplos->addAction(TextoEmbutido(QFileInfo(arquivo).completeBaseName()));
    connect(a, &QAction::triggered, this, [this, arquivo] { p_.AbreComoNovo(arquivo); });
  }
  MenuExemplos->setEnabled(!exemplos_.isEmpty());

  // The word goes into X; with the execution window open, stepping starts
  // over from the start label.
  Form->XOcupado = [this] { return p_.Controle.Rodando(); };
  connect(Form, &TFormExercicio::XAlterado, this, [this] {
    if (p_.Execucao->isVisible()) p_.Controle.Prepara();
    p_.Principal->DefineTextoStatus(QCoreApplication::translate(
        "exercicios", "A palavra está em X: verifique o programa e execute-o passo a passo."));
  });
  connect(Form, &TFormExercicio::RotuloDestacado, this, [this](const TRotulo* r) {
    // Asked for at each signal, since the flowchart window can be replaced or absent.
    TFormTrabalho* t = p_.Trabalho();
    if (!t) return;
    if (r) {
      t->PintaRotulo(r, CorFimDaExecucao);
    } else {
      t->AtualizaTela();
    }
  });
}

void TExercicios::MostraPainel() {
  Painel->show();
  // Brings the panel to the front when it shares a tabbed area with another dock.
  Painel->raise();
}

void TExercicios::AbrirExercicioClick() {
  const QString nome = p_.Dialogos.AbreArquivo(
      QCoreApplication::translate("exercicios", "Abrir Exercício..."), FiltrosExercicio());
  if (nome.isEmpty()) return;
  AbreExercicio(nome);
}

// The panel shows even when the file then fails to open; the result is the form's.
bool TExercicios::AbreExercicio(const QString& caminho) {
  MostraPainel();
  return Form->AbreExercicio(caminho);
}

}  // namespace vren
