// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The execution side as the application holds it: the program and X, the
// controller, and the verification, execution and trace windows, driven
// through their real widgets with the scripted dialog service. A small
// stand-in for the canvas records the colour each label was last drawn in.

#include <QAbstractButton>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QtTest>
#include <memory>

#include "display/desenho.h"
#include "model/programa.h"
#include "model/variavel_x.h"
#include "run/controle.h"
#include "run/dono_x.h"
#include "run/formexecucao.h"
#include "run/lista.h"
#include "run/verifica.h"
#include "tests/run/contador.h"
#include "tests/support/construtor.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"
#include "ui/texto.h"

namespace vren::teste {

// What the canvas would show of the labels: the colour each was last drawn
// in, a full redraw putting every label of the program back in its own.
struct TTelaGravada {
  const TPrograma* programa = nullptr;
  QMap<const TRotulo*, QColor> cores;
  int redesenhos = 0;
  void Redesenha() {
    ++redesenhos;
    cores.clear();
    for (const TRotulo* r : programa->ListaRotulos) cores[r] = display::CorNormal(r->Tipo);
  }
  QColor Cor(const TRotulo* r) const { return cores.value(r, display::CorNormal(r->Tipo)); }
  // The labels now yellow, in list order.
  QList<const TRotulo*> Amarelos() const {
    QList<const TRotulo*> l;
    for (const TRotulo* r : programa->ListaRotulos)
      if (Cor(r) == display::CorAmarelo) l.append(r);
    return l;
  }
};

struct TAmbienteRun {
  Construtor c;
  TDonoX x;
  TDialogosRoteiro roteiro;
  TTelaGravada tela;
  std::unique_ptr<TControleExecucao> controle;
  std::unique_ptr<TFormVerifica> verifica;
  std::unique_ptr<TFormExecucao> execucao;
  std::unique_ptr<TFormLista> lista;
  // Effects asked of the other windows, in order: "AtualizaTela",
  // "CanvasHabilitado(0)", "PaletaVisivel(1)", "BotaoMontaHabilitado(0)",
  // "EdicaoFechada(1)".
  QStringList efeitos;

  TAmbienteRun() {
    IgnoraAvisoDeRaise();
    tela.programa = &c.p;
    controle = std::make_unique<TControleExecucao>(c.p, x);
    verifica = std::make_unique<TFormVerifica>(c.p);
    execucao = std::make_unique<TFormExecucao>(*controle, roteiro, verifica.get());
    lista = std::make_unique<TFormLista>(*controle, roteiro, execucao.get());

    auto pinta = [this](const TRotulo* r, QColor cor) { tela.cores[r] = cor; };
    auto atualiza = [this] {
      tela.Redesenha();
      efeitos.append(QStringLiteral("AtualizaTela"));
    };
    auto anota = [this](const char* nome) {
      return [this, nome](bool v) {
        efeitos.append(QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(int(v)));
      };
    };
    QObject::connect(controle.get(), &TControleExecucao::PintaRotulo, pinta);
    QObject::connect(verifica.get(), &TFormVerifica::PintaRotulo, pinta);
    QObject::connect(controle.get(), &TControleExecucao::AtualizaTela, atualiza);
    QObject::connect(verifica.get(), &TFormVerifica::AtualizaTela, atualiza);
    QObject::connect(execucao.get(), &TFormExecucao::AtualizaTela, atualiza);
    QObject::connect(lista.get(), &TFormLista::AtualizaTela, atualiza);
    QObject::connect(verifica.get(), &TFormVerifica::PaletaVisivel, anota("PaletaVisivel"));
    QObject::connect(execucao.get(), &TFormExecucao::PaletaVisivel, anota("PaletaVisivel"));
    QObject::connect(verifica.get(), &TFormVerifica::BotaoMontaHabilitado, anota("BotaoMontaHabilitado"));
    QObject::connect(execucao.get(), &TFormExecucao::BotaoMontaHabilitado, anota("BotaoMontaHabilitado"));
    QObject::connect(execucao.get(), &TFormExecucao::CanvasHabilitado, anota("CanvasHabilitado"));
    QObject::connect(execucao.get(), &TFormExecucao::EdicaoFechada, anota("EdicaoFechada"));
  }

  static void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  // Verification, then its "OK!": the execution window opens.
  void AbreExecucao() {
    verifica->show();
    QCOMPARE(verifica->BitBtn1->text(), QStringLiteral("OK!"));
    Clica(verifica->BitBtn1);
    QVERIFY(execucao->isVisible());
  }

  // "Realiza Computação", waiting for the run's end.
  void Roda() {
    Clica(execucao->BotaoExec);
    QTRY_VERIFY_WITH_TIMEOUT(!controle->Rodando(), 20000);
  }
  void Passo() { Clica(execucao->BotaoPasso); }

  QStringList Traco() const {
    QStringList l;
    for (const std::string& s : controle->Traco().Linhas()) l.append(ParaTela(s));
    return l;
  }

  // Which of the five buttons a run's end enables are enabled, as a string:
  // one letter each for Exec, Passo, Para, Voltar and Lista, "-" when off.
  QString Botoes() const {
    QString s;
    s += execucao->BotaoExec->isEnabled() ? QLatin1Char('E') : QLatin1Char('-');
    s += execucao->BotaoPasso->isEnabled() ? QLatin1Char('P') : QLatin1Char('-');
    s += execucao->BotaoPara->isEnabled() ? QLatin1Char('S') : QLatin1Char('-');
    s += execucao->BotaoVoltar->isEnabled() ? QLatin1Char('V') : QLatin1Char('-');
    s += execucao->BotaoLista->isEnabled() ? QLatin1Char('L') : QLatin1Char('-');
    return s;
  }
};

}  // namespace vren::teste
