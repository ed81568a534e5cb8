// vren: for now a small frame that hosts the flowchart window, the palette
// and the editor's dialogs, so that a program can be defined and drawn.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "editor/atribuicao.h"
#include "editor/conexoes.h"
#include "editor/dialogos.h"
#include "editor/documento.h"
#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/trabalho.h"
#include "editor/transler.h"
#include "model/programa.h"
#include "model/variavel_x.h"

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VREN!!!"));

  vren::TDocumento documento;
  vren::TVariavelX x;

  QMainWindow principal;
  principal.setWindowTitle(vren::TituloAplicacao);
  principal.resize(900, 640);
  principal.move(0, 0);
  vren::TDialogosQt dialogos(&principal);

  auto* area = new QMdiArea;
  area->setBackground(QColor(128, 128, 128));
  principal.setCentralWidget(area);

  auto* trabalho = new vren::TFormTrabalho(documento, dialogos);
  QMdiSubWindow* sub = area->addSubWindow(trabalho);
  sub->resize(560, 410);
  sub->move(68, 0);

  vren::TJanelasEditor janelas;
  janelas.Opcoes = new vren::TFormOpcoes(documento, &principal);
  auto* fluxograma = janelas.Fluxograma = new vren::TFormFluxograma(documento, dialogos, &principal);
  janelas.TransLer = new vren::TFormTransLer(documento, dialogos, &principal);
  janelas.Parada = new vren::TFormParada(documento, dialogos, &principal);
  janelas.Atribuicao = new vren::TFormAtribuicao(documento, dialogos, &principal);
  vren::ConectaFerramentas(janelas);
  vren::ConectaTrabalho(trabalho, janelas);

  QToolBar* barra = principal.addToolBar(QStringLiteral("Ferramentas"));
  barra->setMovable(false);
  QAction* novo = barra->addAction(QStringLiteral("N"));
  novo->setToolTip(QStringLiteral("Novo Programa"));
  QAction* cria = barra->addAction(QStringLiteral("D"));
  cria->setToolTip(QStringLiteral("Cria Programa"));
  QObject::connect(novo, &QAction::triggered, &documento, [&documento, &x] {
    documento.Novo();
    x.Limpa();
  });
  QObject::connect(cria, &QAction::triggered, fluxograma, [fluxograma] {
    fluxograma->show();
    fluxograma->raise();
    fluxograma->activateWindow();
  });

  principal.show();
  sub->show();
  janelas.Opcoes->show();
  return aplicacao.exec();
}
