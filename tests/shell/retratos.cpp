// SPDX-License-Identifier: GPL-3.0-or-later
// Renders what the shell shows to PNG files, so the look can be checked by
// eye: the main window at two sizes, the splash, the word entry dialog, and
// every icon at 24 and 48 pixels, enabled and greyed.
//
//   QT_QPA_PLATFORM=offscreen vren_retratos /tmp/retratos
//
// With --janela it shows them on the display instead, as at start-up (the
// splash for the start-up wait, then the main window maximized and the word
// entry), for screenshots under Xvfb with and without a window manager.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "model/variavel_x.h"
#include "run/dono_x.h"
#include "shell/abertura.h"
#include "shell/estilo.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "tests/support/sem_dialogos.h"
#include "ui/dialogos.h"

namespace {

void Grava(QWidget* w, const QString& arquivo) {
  QApplication::processEvents();
  w->grab().save(arquivo);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  vren::AplicaEstilo(aplicacao);
  vren::CarregaTraducoes(aplicacao);
  if (argc > 1 && QByteArray(argv[1]) == "--janela") {
    vren::TFormAbertura abertura;
    abertura.Mostra();
    vren::TEsperaAbertura espera;
    espera.Espera();
    vren::TDonoX x("abbaabbaab");
    vren::teste::TSemDialogos dialogos;
    vren::TFormPrincipal principal(x);
    vren::TFormInserePalavra insere(x, dialogos, &principal);
    principal.LigaInserePalavra(&insere);
    auto* trabalho = new QWidget;
    trabalho->setWindowTitle(QStringLiteral("Fluxograma"));
    trabalho->resize(544, 375);
    principal.AdicionaTrabalho(trabalho);
    abertura.close();
    principal.MostraMaximizada();
    insere.move(300, 300);
    insere.Mostra();
    return aplicacao.exec();
  }
  const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("retratos");
  QDir().mkpath(pasta);

  // Icons: a sheet per size, each icon enabled over greyed, on the window
  // colour, plus one file per icon.
  QStringList nomes;
  for (QDirIterator it(QStringLiteral(":/icones")); it.hasNext();) {
    const QString n = QFileInfo(it.next()).completeBaseName();
    if (n != QLatin1String("abertura")) nomes << n;
  }
  nomes.sort();
  for (int lado : {24, 48}) {
    const int passo = lado + 12;
    QImage folha(passo * static_cast<int>(nomes.size()), passo * 2, QImage::Format_ARGB32);
    folha.fill(QColor(0xef, 0xef, 0xef));
    QPainter p(&folha);
    for (int i = 0; i < nomes.size(); ++i) {
      const QIcon icone = vren::IconeProprio(nomes[i]);
      p.drawPixmap(i * passo + 6, 6, icone.pixmap(lado, lado));
      p.drawPixmap(i * passo + 6, passo + 6, icone.pixmap(QSize(lado, lado), QIcon::Disabled));
      icone.pixmap(lado, lado).save(QStringLiteral("%1/icone-%2-%3.png").arg(pasta, nomes[i]).arg(lado));
    }
    p.end();
    folha.save(QStringLiteral("%1/icones-%2.png").arg(pasta).arg(lado));
  }

  vren::TDonoX x("abbaabbaab");
  vren::teste::TSemDialogos dialogos;
  vren::TFormPrincipal principal(x);
  vren::TFormInserePalavra insere(x, dialogos);
  principal.LigaInserePalavra(&insere);
  auto* trabalho = new QWidget;
  trabalho->setWindowTitle(QStringLiteral("Fluxograma"));
  trabalho->resize(544, 375);
  trabalho->setAutoFillBackground(true);
  QPalette branco = trabalho->palette();
  branco.setColor(QPalette::Window, Qt::white);
  trabalho->setPalette(branco);
  principal.AdicionaTrabalho(trabalho);
  for (QSize tamanho : {QSize(1366, 768 - 60), QSize(1920, 1080 - 60)}) {
    principal.resize(tamanho);
    principal.show();
    Grava(&principal, QStringLiteral("%1/principal-%2.png").arg(pasta).arg(tamanho.width()));
  }
  principal.HabilitaBotaoMonta(true);
  principal.DefineTextoStatus(QStringLiteral("Imprimindo Fluxograma..."));
  Grava(&principal, QStringLiteral("%1/principal-monta.png").arg(pasta));
  for (QMenu* menu :
       {principal.MenuArquivo, principal.MenuEditar, principal.MenuOpcoes, principal.MenuAjuda}) {
    menu->popup(QPoint(0, 0));
    Grava(menu, QStringLiteral("%1/menu-%2.png").arg(pasta, menu->objectName()));
    menu->hide();
  }

  vren::TFormAbertura abertura;
  abertura.Mostra();
  Grava(&abertura, QStringLiteral("%1/abertura.png").arg(pasta));

  insere.Mostra();
  Grava(&insere, QStringLiteral("%1/insere-palavra.png").arg(pasta));
  return 0;
}
