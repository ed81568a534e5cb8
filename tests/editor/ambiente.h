// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's windows around one program, as the application will hold
// them, driven through their real widgets, with the scripted dialog service.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest/QtTest>
#include <memory>

#include "editor/atribuicao.h"
#include "editor/conexoes.h"
#include "editor/documento.h"
#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/trabalho.h"
#include "editor/transler.h"
#include "model/programa.h"
#include "model/variavel_x.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

namespace vren::teste {

struct TAmbienteEditor {
  TDocumento documento;
  const TPrograma& programa = documento.Programa();
  TVariavelX x;
  TDialogosRoteiro roteiro;
  // Created in the application's order; destroyed before the document.
  std::unique_ptr<TFormTrabalho> trabalho{new TFormTrabalho(documento, roteiro)};
  std::unique_ptr<TFormOpcoes> opcoes{new TFormOpcoes(documento)};
  std::unique_ptr<TFormFluxograma> fluxograma{new TFormFluxograma(documento, roteiro)};
  std::unique_ptr<TFormTransLer> transLer{new TFormTransLer(documento, roteiro)};
  std::unique_ptr<TFormParada> parada{new TFormParada(documento, roteiro)};
  std::unique_ptr<TFormAtribuicao> atribuicao{new TFormAtribuicao(documento, roteiro)};

  TJanelasEditor Janelas() const {
    TJanelasEditor j;
    j.Opcoes = opcoes.get();
    j.Fluxograma = fluxograma.get();
    j.TransLer = transLer.get();
    j.Parada = parada.get();
    j.Atribuicao = atribuicao.get();
    return j;
  }

  TAmbienteEditor() {
    IgnoraAvisoDeRaise();
    ConectaFerramentas(Janelas());
    ConectaTrabalho(trabalho.get(), Janelas());
    trabalho->move(100, 40);
    trabalho->show();
    opcoes->show();
    if (!QTest::qWaitForWindowExposed(trabalho.get())) qWarning("flowchart window not exposed");
  }

  // New, as the application's command does it: the document, then X.
  void Novo() {
    documento.Novo();
    x.Limpa();
  }

  // The program as the tests set it up beyond what the windows edit.
  TPrograma& Edita() { return documento.ProgramaEditavel(); }

  QWidget* Canvas() const { return trabalho->PaintBox1; }
  const TEstadoCanvas& Estado() const { return trabalho->Estado(); }
  const QImage& Imagem() const { return trabalho->PaintBox1->Imagem; }

  static void Clica(QAbstractButton* botao) { QTest::mouseClick(botao, Qt::LeftButton); }

  // A radio button takes a click on its indicator.
  static void EscolheItem(QRadioButton* item) {
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
  }

  // The definition dialog, as a user fills it: each symbol typed and
  // inserted, then OK.
  void Insere(const QStringList& simbolos) {
    for (const QString& s : simbolos) {
      QTest::keyClicks(fluxograma->Edit3, s);
      Clica(fluxograma->SpeedButton1);
    }
  }
  void Define(const QStringList& simbolos = {QStringLiteral("a"), QStringLiteral("b")}) {
    fluxograma->show();
    Insere(simbolos);
    Clica(fluxograma->BitBtn1);
  }

  // Mouse on the canvas, in canvas pixels.
  void Pressiona(int x, int y, Qt::MouseButton botao = Qt::LeftButton) {
    QTest::mousePress(Canvas(), botao, {}, QPoint(x, y));
  }
  void Move(int x, int y) { QTest::mouseMove(Canvas(), QPoint(x, y)); }
  void Solta(int x, int y, Qt::MouseButton botao = Qt::LeftButton) {
    QTest::mouseRelease(Canvas(), botao, {}, QPoint(x, y));
  }
  void Clique(int x, int y) {
    Pressiona(x, y);
    Solta(x, y);
  }

  // Places a label as the user does: arm the tool (answering its dialog),
  // then click on the canvas at its centre.
  TRotulo* Coloca(std::uint8_t tipo, int x, int y, const QString& simbolo = QStringLiteral("a"),
                  bool aceita = true) {
    switch (tipo) {
      case trPartida:
        Clica(opcoes->BotaoPartida);
        break;
      case trLer:
        Clica(opcoes->BotaoLer);
        break;
      case trAtribuicao:
        Clica(opcoes->BotaoAtrib);
        QTest::keyClicks(atribuicao->ComboBox1->lineEdit(), simbolo);
        Clica(atribuicao->BitBtn1);
        break;
      case trParada:
        Clica(opcoes->BotaoParada);
        EscolheItem(aceita ? parada->ItemAceita : parada->ItemRejeita);
        Clica(parada->BitBtn1);
        break;
    }
    const std::size_t antes = programa.ListaRotulos.size();
    Clique(x, y);
    return programa.ListaRotulos.size() > antes ? programa.ListaRotulos.back() : nullptr;
  }

  // Draws a transition with the rubber band from the centre of one label to
  // the centre of another; from a read label, answers the symbol dialog.
  void Liga(const TRotulo* origem, const TRotulo* destino, const QString& simbolo = {}) {
    Clica(opcoes->BotaoTrans);
    Pressiona(origem->PosX + 30, origem->PosY + 20);
    Move(destino->PosX + 25, destino->PosY + 15);
    Solta(destino->PosX + 30, destino->PosY + 20);
    if (origem->Tipo == trLer) {
      QTest::keyClicks(transLer->ComboBox1->lineEdit(), simbolo);
      Clica(transLer->BitBtn1);
    }
  }
};

}  // namespace vren::teste
