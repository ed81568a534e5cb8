// SPDX-License-Identifier: GPL-3.0-or-later
// The verification window: its memo lines and button for each kind of
// flowchart, what its button does, and the label it highlights.

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "tests/run/ambiente_run.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using namespace vren::teste;

namespace {

const QString kOk = QStringLiteral("  OK!");
const QString kErro = QStringLiteral("  Erro!");

QStringList Linhas(const QString& l2, const QString& l4, const QString& l6) {
  return {QStringLiteral("Verificando Rótulo Inicial..."),        l2,
          QStringLiteral("Verificando Rótulos Finais..."),        l4,
          QStringLiteral("Verificando Rótulos sem Transição..."), l6};
}

// Builds a flowchart and returns the label the button should highlight, or
// null.
using Monta = std::function<const TRotulo*(Construtor&)>;

}  // namespace

Q_DECLARE_METATYPE(Monta)

namespace {

QImage Figura(const QIcon& icone) {
  return icone.pixmap(48, 48).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TTesteVerifica : public QObject {
  Q_OBJECT

 private slots:
  void inicial() {
    TAmbienteRun a;
    QCOMPARE(a.verifica->windowTitle(), QStringLiteral("Verificando Integridade dos Dados..."));
    // The three windows are windows to a screen reader, named by their titles.
    for (QWidget* janela :
         std::initializer_list<QWidget*>{a.verifica.get(), a.execucao.get(), a.lista.get()}) {
      QAccessibleInterface* acesso = QAccessible::queryAccessibleInterface(janela);
      QCOMPARE(acesso->role(), QAccessible::Window);
      QCOMPARE(acesso->text(QAccessible::Name), janela->windowTitle());
    }
    QCOMPARE(a.verifica->height(), 190);  // and wide enough for its title
    QVERIFY(a.verifica->width() >= 253);
    QVERIFY(a.verifica->width() > a.verifica->fontMetrics().horizontalAdvance(a.verifica->windowTitle()));
    // The layout's sizes, centred in the window.
    const int margem = (a.verifica->width() - 253) / 2;
    QCOMPARE(a.verifica->Memo1->geometry(), QRect(16 + margem, 24, 209, 113));
    QCOMPARE(a.verifica->BitBtn1->geometry(), QRect(88 + margem, 152, 75, 25));
    QVERIFY(a.verifica->Memo1->isReadOnly());
    QVERIFY(!a.verifica->Memo1->accessibleName().isEmpty());
    QVERIFY(!a.verifica->BitBtn1->isEnabled());
    QVERIFY(a.verifica->BitBtn1->text().isEmpty());
    QVERIFY(a.verifica->windowFlags() & Qt::Tool);
  }

  void casos_data() {
    QTest::addColumn<Monta>("monta");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QString>("botao");

    QTest::newRow("sem rótulos") << Monta([](Construtor&) -> const TRotulo* { return nullptr; })
                                 << QStringList{QStringLiteral("Sem Rótulos")} << QStringLiteral("Erro!");
    QTest::newRow("partida, ler e duas paradas") << Monta([](Construtor& c) -> const TRotulo* {
      TRotulo* l = c.PartidaLer();
      c.Le(l, "a", c.Aceita());
      c.Le(l, "b", c.Rejeita());
      return nullptr;
    }) << Linhas(kOk, kOk, kOk) << QStringLiteral("OK!");
    QTest::newRow("duas partidas: nada destacado") << Monta([](Construtor& c) -> const TRotulo* {
      TRotulo* l = c.PartidaLer();
      TRotulo* s2 = c.Partida();
      c.Simples(s2, l);
      c.Le(l, "a", c.Aceita());
      return nullptr;
    }) << Linhas(kErro, kOk, kOk) << QStringLiteral("Erro!");
    QTest::newRow("sem parada: nada destacado") << Monta([](Construtor& c) -> const TRotulo* {
      TRotulo* l = c.PartidaLer();
      c.Le(l, "a", l);
      return nullptr;
    }) << Linhas(kOk, kErro, kOk) << QStringLiteral("Erro!");
    QTest::newRow("sem transições: o último rótulo") << Monta([](Construtor& c) -> const TRotulo* {
      c.Partida();
      c.Ler();
      return c.Aceita();
    }) << Linhas(kOk, kOk, kErro) << QStringLiteral("Erro!");
    QTest::newRow("só recebe ou só envia: passa") << Monta([](Construtor& c) -> const TRotulo* {
      TRotulo* s = c.Partida();
      c.Simples(s, c.Aceita());
      return nullptr;
    }) << Linhas(kOk, kOk, kOk) << QStringLiteral("OK!");
    QTest::newRow("o primeiro da lista sem transição") << Monta([](Construtor& c) -> const TRotulo* {
      TRotulo* sozinho = c.Atribui("a");
      TRotulo* l = c.PartidaLer();
      c.Le(l, "a", c.Aceita());
      return sozinho;
    }) << Linhas(kOk, kOk, kErro) << QStringLiteral("Erro!");
  }

  void casos() {
    QFETCH(Monta, monta);
    QFETCH(QStringList, memo);
    QFETCH(QString, botao);
    TAmbienteRun a;
    const TRotulo* destacado = monta(a.c);
    a.tela.Redesenha();
    a.verifica->show();
    QCOMPARE(a.verifica->Memo1->toPlainText().split(QLatin1Char('\n')), memo);
    QCOMPARE(a.verifica->BitBtn1->text(), botao);
    QVERIFY(a.verifica->BitBtn1->isEnabled());
    QCOMPARE(a.verifica->RotuloComErro, destacado);
    // The picture says the same as the caption.
    QCOMPARE(Figura(a.verifica->BitBtn1->icon()),
             Figura(TFormVerifica::Icone(botao == QStringLiteral("OK!"))));

    if (botao == QStringLiteral("Erro!")) {
      a.Clica(a.verifica->BitBtn1);
      QVERIFY(!a.verifica->isVisible());
      QVERIFY(!a.execucao->isVisible());
      QList<const TRotulo*> amarelos;
      if (destacado) amarelos.append(destacado);
      QCOMPARE(a.tela.Amarelos(), amarelos);
      QCOMPARE(a.efeitos, destacado ? QStringList{QStringLiteral("AtualizaTela")} : QStringList{});
      // The button stays enabled.
      QVERIFY(a.verifica->BitBtn1->isEnabled());
    }
  }

  // "OK!": the palette goes, the execution window comes (hiding this one),
  // "Verifica Programa" is disabled, and editing is closed.
  void okAbreExecucao() {
    TAmbienteRun a;
    LeAceitaVazioRejeita(a.c);
    a.AbreExecucao();
    QVERIFY(!a.verifica->isVisible());
    QCOMPARE(a.efeitos,
             (QStringList{QStringLiteral("PaletaVisivel(0)"), QStringLiteral("CanvasHabilitado(0)"),
                          QStringLiteral("EdicaoFechada(1)"), QStringLiteral("AtualizaTela"),
                          QStringLiteral("BotaoMontaHabilitado(0)")}));
    QCOMPARE(a.tela.Amarelos(), QList<const TRotulo*>{a.c.p.RotuloPartida});
  }

  // Each showing verifies the lists anew; a show while visible does not.
  void verificaDeNovoAoMostrar() {
    TAmbienteRun a;
    LeAceitaVazioRejeita(a.c);
    a.verifica->show();
    QCOMPARE(a.verifica->BitBtn1->text(), QStringLiteral("OK!"));
    // Deleting the transitions of the accepting label.
    const TRotulo* aceita = a.c.p.ListaRotulos[2];
    for (std::size_t i = a.c.p.ListaTransicoes.size(); i-- > 0;)
      if (a.c.p.ListaTransicoes[i]->Destino == aceita) a.c.p.ExcluiTransicao(i);
    a.verifica->show();
    QCOMPARE(a.verifica->BitBtn1->text(), QStringLiteral("OK!"));
    a.verifica->hide();
    a.verifica->show();
    QCOMPARE(a.verifica->Memo1->toPlainText().split(QLatin1Char('\n')), Linhas(kOk, kOk, kErro));
    QCOMPARE(a.verifica->BitBtn1->text(), QStringLiteral("Erro!"));
    QCOMPARE(Figura(a.verifica->BitBtn1->icon()), Figura(TFormVerifica::Icone(false)));
    QCOMPARE(a.verifica->RotuloComErro, aceita);
  }

  // The two pictures differ, and the failure's badge is red where the
  // success's is yellow.
  void figuras() {
    const QImage ok = Figura(TFormVerifica::Icone(true));
    const QImage erro = Figura(TFormVerifica::Icone(false));
    QVERIFY(!ok.isNull() && !erro.isNull());
    QVERIFY(ok != erro);
    // Inside the badge (centre (17, 17), radius 6 of 24), off its glyph.
    const QPoint dentro(16 * 2, 21 * 2);
    QCOMPARE(QColor(ok.pixel(dentro)), QColor(Qt::yellow));
    QCOMPARE(QColor(erro.pixel(dentro)), QColor(Qt::red));
  }

  // The title bar's close hides the window and acts on nothing.
  void fecharSoEsconde() {
    TAmbienteRun a;
    a.c.Partida();
    a.verifica->show();
    a.verifica->close();
    QVERIFY(!a.verifica->isVisible());
    QVERIFY(a.efeitos.isEmpty());
  }
};

VREN_QTEST_MAIN(TTesteVerifica)
#include "test_verifica.moc"
