// SPDX-License-Identifier: GPL-3.0-or-later
// Following a computation in the execution window: "Voltar um Passo" restores
// the exact state before each step (X, the step position, the highlight, the
// trace and the counter) for every kind of label and ending, also over a long
// word; stepping on again gives the same trace; "Animar Computação" ends as a
// run does, pauses with Stop and goes on; a breakpoint stops a run before its
// label.

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <functional>

#include "run/pontos.h"
#include "tests/run/ambiente_run.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using namespace vren::teste;

namespace {

using Monta = std::function<void(Construtor&)>;

// Everything a step shows or changes.
struct TQuadro {
  QString x;
  const TRotulo* atual;
  const TRotulo* anterior;
  QStringList traco;
  QList<const TRotulo*> amarelos;
  QString contador;
  QString botoes;  // Exec, Passo, Para, Voltar, Lista; then Animar and Voltar um Passo
  bool operator==(const TQuadro&) const = default;
};

TQuadro Quadro(const TAmbienteRun& a) {
  return {ParaTela(a.x.Conteudo()),
          a.controle->RotuloAtual(),
          a.controle->RotuloAnterior(),
          a.Traco(),
          a.tela.Amarelos(),
          a.execucao->Contador->text(),
          a.Botoes() + (a.execucao->BotaoAnima->isEnabled() ? QLatin1Char('A') : QLatin1Char('-')) +
              (a.execucao->BotaoVoltaPasso->isEnabled() ? QLatin1Char('B') : QLatin1Char('-'))};
}

char* Descreve(const TQuadro& q) {
  QStringList amarelos;
  for (const TRotulo* r : q.amarelos) amarelos << ParaTela(r->Texto);
  const QString s = QStringLiteral("X=\"%1\" atual=%2 anterior=%3 traço=[%4] amarelos=[%5] %6")
                        .arg(q.x)
                        .arg(q.atual ? ParaTela(q.atual->Texto) : QStringLiteral("-"))
                        .arg(q.anterior ? ParaTela(q.anterior->Texto) : QStringLiteral("-"))
                        .arg(q.traco.join(QLatin1Char('|')), amarelos.join(QLatin1Char(',')),
                             q.contador + QLatin1Char(' ') + q.botoes);
  return qstrdup(s.toUtf8().constData());
}

// A halt label that only leads into the start label: the program passes
// verification and the walk never meets it.
void ComParada(Construtor& c) { c.Simples(c.Aceita(), c.p.RotuloPartida); }

// start -> append #, which has no way out.
void SemSaida(Construtor& c) {
  TRotulo* s = c.Partida();
  c.Simples(s, c.Atribui("#"));
  ComParada(c);
}

// The execution window takes the keys while it is the active window.
void Ativa(TFormExecucao* w) {
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w));
}

}  // namespace

namespace QTest {
template <>
char* toString(const TQuadro& q) {
  return Descreve(q);
}
}  // namespace QTest

Q_DECLARE_METATYPE(Monta)

class TTestePassos : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void janela() {
    TAmbienteRun a;
    a.execucao->show();
    // After "Realiza Computação Passo a Passo", named by their hints.
    QCOMPARE(a.execucao->BotaoVoltaPasso->accessibleName(), QStringLiteral("Voltar um Passo"));
    QCOMPARE(a.execucao->BotaoAnima->accessibleName(), QStringLiteral("Animar Computação"));
    QCOMPARE(a.execucao->BotaoVoltaPasso->toolTip(), QStringLiteral("Voltar um Passo"));
    QCOMPARE(a.execucao->BotaoAnima->toolTip(), QStringLiteral("Animar Computação"));
    QVERIFY(a.execucao->BotaoPasso->x() < a.execucao->BotaoVoltaPasso->x());
    QVERIFY(a.execucao->BotaoVoltaPasso->x() < a.execucao->BotaoAnima->x());
    QVERIFY(a.execucao->BotaoAnima->x() < a.execucao->BotaoLista->x());
    QCOMPARE(a.execucao->Velocidade->minimum(), 1);
    QCOMPARE(a.execucao->Velocidade->maximum(), 50);
    QVERIFY(!a.execucao->BotaoVoltaPasso->isEnabled());  // nothing to take back
    // The speed is remembered for the next window.
    a.execucao->Velocidade->setValue(37);
    TAmbienteRun b;
    QCOMPARE(b.execucao->Velocidade->value(), 37);
    QCOMPARE(b.controle->Velocidade(), 37);
  }

  void voltaPasso_data() {
    QTest::addColumn<Monta>("monta");
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<int>("passos");
    QTest::addColumn<int>("mensagens");
    // read, append, read, append, read, halt, and the halt three times more
    QTest::newRow("ler, atribuir, parar de novo") << Monta(LeAnexa) << QStringLiteral("aab") << 9 << 4;
    QTest::newRow("palavra vazia: rejeita") << Monta(LeAceitaVazioRejeita) << QString() << 2 << 1;
    QTest::newRow("indefinição") << Monta(LeAceitaVazioRejeita) << QStringLiteral("b") << 3 << 3;
    QTest::newRow("atribuição sem saída") << Monta(SemSaida) << QStringLiteral("x") << 4 << 0;
  }

  void voltaPasso() {
    QFETCH(Monta, monta);
    QFETCH(QString, palavra);
    QFETCH(int, passos);
    QFETCH(int, mensagens);
    TAmbienteRun a;
    monta(a.c);
    a.x.DefinePalavra(*ParaModelo(palavra));
    a.AbreExecucao();
    a.lista->show();
    Ativa(a.execucao.get());

    QList<TQuadro> antes;
    for (int i = 0; i < passos; ++i) {
      antes.append(Quadro(a));
      a.Passo();
      QVERIFY(a.execucao->BotaoVoltaPasso->isEnabled());
    }
    const QStringList ditas = a.roteiro.Mensagens();
    QCOMPARE(ditas.size(), mensagens);
    const TQuadro fim = Quadro(a);
    QCOMPARE(fim.contador,
             QStringLiteral("Rótulos executados: %1   |X| = %2").arg(passos).arg(a.x.TamanhoPalavra()));

    // Back one by one, by the button and by both keys.
    for (int i = passos - 1; i >= 0; --i) {
      switch (i % 3) {
        case 0:
          TAmbienteRun::Clica(a.execucao->BotaoVoltaPasso);
          break;
        case 1:
          QTest::keyClick(a.execucao.get(), Qt::Key_Backspace);
          break;
        default:
          QTest::keyClick(a.execucao.get(), Qt::Key_Left, Qt::ControlModifier);
          break;
      }
      QCOMPARE(Quadro(a), antes[i]);
    }
    QVERIFY(!a.execucao->BotaoVoltaPasso->isEnabled());
    QTest::keyClick(a.execucao.get(), Qt::Key_Backspace);  // nothing left: nothing happens
    QCOMPARE(Quadro(a), antes[0]);
    // The trace window shows the trace as it now is.
    a.lista->Sincroniza();
    QCOMPARE(a.lista->Linhas(), a.Traco());

    // Forward again: the same steps, the same trace, the same messages.
    a.roteiro.Limpa();
    for (int i = 0; i < passos; ++i) a.Passo();
    QCOMPARE(Quadro(a), fim);
    QCOMPARE(a.roteiro.Mensagens(), ditas);
  }

  // Across a halt: from the accept message back to the halt label's
  // predecessor, highlighted as it was.
  void voltaDaParada() {
    TAmbienteRun a;
    LeAceitaVazioRejeita(a.c);
    a.x.DefinePalavra("a");
    a.AbreExecucao();
    const TRotulo* le = a.controle->RotuloAtual();
    a.Passo();
    a.Passo();
    QCOMPARE(a.roteiro.Mensagens(), QStringList{QStringLiteral("Palavra Aceita")});
    QCOMPARE(a.Botoes(), QStringLiteral("EPSVL"));
    TAmbienteRun::Clica(a.execucao->BotaoVoltaPasso);
    QCOMPARE(a.tela.Amarelos(), QList<const TRotulo*>{le});
    QCOMPARE(a.controle->RotuloAnterior(), le);
    QCOMPARE(a.controle->RotuloAtual()->Tipo, std::uint8_t(trParada));
    QCOMPARE(a.Traco(), QStringList{QString()});
  }

  // A long word through many steps and all the way back.
  void muitosPassosNumaPalavraLonga() {
    TAmbienteRun a;
    Rotacao(a.c, "ab");
    ComParada(a.c);
    std::string palavra;
    for (int i = 0; i < 20'000; ++i) palavra += (i % 7 < 3) ? 'a' : 'b';
    a.x.DefinePalavra(palavra);
    a.AbreExecucao();
    const TQuadro inicio = Quadro(a);
    const int n = 3000;
    for (int i = 0; i < n; ++i) a.controle->Passo();
    QVERIFY(a.x.Conteudo() != palavra);
    for (int i = 0; i < n - 1; ++i) QVERIFY(a.controle->VoltaPasso());
    Ativa(a.execucao.get());
    QTest::keyClick(a.execucao.get(), Qt::Key_Backspace);
    QVERIFY(a.x.Conteudo() == palavra);
    QCOMPARE(Quadro(a), inicio);
    QVERIFY(!a.execucao->BotaoVoltaPasso->isEnabled());
  }

  // The animation ends as a run does: the same message, trace, X and count.
  void animacaoComoCorrida_data() {
    QTest::addColumn<Monta>("monta");
    QTest::addColumn<QString>("palavra");
    QTest::newRow("aceita") << Monta(LeAnexa) << QStringLiteral("aab");
    QTest::newRow("rejeita") << Monta(LeAnexa) << QString();
    QTest::newRow("indefinição") << Monta(LeAceitaVazioRejeita) << QStringLiteral("b");
    QTest::newRow("sem saída") << Monta(SemSaida) << QStringLiteral("x");
  }

  void animacaoComoCorrida() {
    QFETCH(Monta, monta);
    QFETCH(QString, palavra);
    TAmbienteRun a;
    monta(a.c);
    a.execucao->Velocidade->setValue(50);
    a.x.DefinePalavra(*ParaModelo(palavra));
    a.AbreExecucao();
    a.Roda();
    const QStringList mensagens = a.roteiro.Mensagens();
    const QStringList traco = a.Traco();
    const QString x = ParaTela(a.x.Conteudo());
    const QString contador = a.execucao->Contador->text();
    const QString botoes = a.Botoes();

    a.roteiro.Limpa();
    a.x.DefinePalavra(*ParaModelo(palavra));
    a.execucao->hide();
    a.AbreExecucao();
    TAmbienteRun::Clica(a.execucao->BotaoAnima);
    QVERIFY(a.controle->Animando());
    QCOMPARE(a.Botoes(), QStringLiteral("--S--"));
    QVERIFY(!a.execucao->BotaoVoltaPasso->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!a.controle->Rodando(), 10000);
    QCOMPARE(a.roteiro.Mensagens(), mensagens);
    QCOMPARE(a.Traco(), traco);
    QCOMPARE(ParaTela(a.x.Conteudo()), x);
    QCOMPARE(a.execucao->Contador->text(), contador);
    QCOMPARE(a.Botoes(), botoes);
    // Its labels were remembered: the last one can be taken back.
    QVERIFY(a.execucao->BotaoVoltaPasso->isEnabled());
  }

  // Stop pauses an animation in step mode; step and step back work there, and
  // it goes on to the same end.
  void animacaoPausada() {
    TAmbienteRun a;
    LeAnexa(a.c);
    a.execucao->Velocidade->setValue(50);
    a.x.DefinePalavra("aaaab");
    a.AbreExecucao();
    a.Roda();
    const QStringList traco = a.Traco();
    a.x.DefinePalavra("aaaab");
    a.execucao->hide();
    a.AbreExecucao();
    a.roteiro.Limpa();

    QSignalSpy pausas(a.controle.get(), &TControleExecucao::Suspendida);
    TAmbienteRun::Clica(a.execucao->BotaoAnima);
    QTRY_VERIFY(a.controle->Executados() >= 3);
    TAmbienteRun::Clica(a.execucao->BotaoPara);
    QCOMPARE(pausas.size(), 1);
    QVERIFY(!a.controle->Rodando());
    QVERIFY(a.controle->Suspensa());
    QVERIFY(a.roteiro.Mensagens().isEmpty());  // a pause is no ending
    QCOMPARE(a.Botoes(), QStringLiteral("EPSVL"));
    // The label it stopped before is the next one and shows in yellow.
    QCOMPARE(a.tela.Amarelos(), QList<const TRotulo*>{a.controle->RotuloAtual()});
    const TQuadro pausa = Quadro(a);
    a.Passo();
    TAmbienteRun::Clica(a.execucao->BotaoVoltaPasso);
    QCOMPARE(Quadro(a), pausa);
    TAmbienteRun::Clica(a.execucao->BotaoVoltaPasso);
    a.Passo();
    QCOMPARE(Quadro(a).traco, pausa.traco);
    QVERIFY(a.execucao->BotaoAnima->isEnabled());
    TAmbienteRun::Clica(a.execucao->BotaoAnima);
    QTRY_VERIFY_WITH_TIMEOUT(!a.controle->Rodando(), 10000);
    QCOMPARE(a.roteiro.Mensagens(), QStringList{QStringLiteral("Palavra Aceita")});
    QCOMPARE(a.Traco(), traco);
  }

  // After steps, "Animar Computação" goes on from the step position: the
  // trace and the counter go on, "Realiza Computação" stays disabled through
  // a pause and until the halt, and the end is a plain run's.
  void animacaoDepoisDePassos() {
    TAmbienteRun a;
    LeAnexa(a.c);
    a.execucao->Velocidade->setValue(50);
    a.x.DefinePalavra("aaaab");
    a.AbreExecucao();
    a.Roda();
    const QStringList traco = a.Traco();
    const QStringList mensagens = a.roteiro.Mensagens();
    const QString contador = a.execucao->Contador->text();
    a.x.DefinePalavra("aaaab");
    a.execucao->hide();
    a.AbreExecucao();
    a.roteiro.Limpa();
    for (int i = 0; i < 3; ++i) a.Passo();
    const QStringList antes = a.Traco();
    QVERIFY(!a.execucao->BotaoExec->isEnabled());
    QVERIFY(a.execucao->BotaoAnima->isEnabled());
    TAmbienteRun::Clica(a.execucao->BotaoAnima);
    QVERIFY(a.controle->Animando());
    QTRY_VERIFY(a.controle->Executados() >= 5);
    TAmbienteRun::Clica(a.execucao->BotaoPara);
    QVERIFY(a.controle->Suspensa());
    // Paused: step and animate on, but not run at full speed.
    QVERIFY(!a.execucao->BotaoExec->isEnabled());
    QVERIFY(a.execucao->BotaoAnima->isEnabled());
    QCOMPARE(a.Traco().mid(0, antes.size()), antes);
    a.Passo();
    QVERIFY(!a.execucao->BotaoExec->isEnabled());
    TAmbienteRun::Clica(a.execucao->BotaoAnima);
    QTRY_VERIFY_WITH_TIMEOUT(!a.controle->Rodando(), 10000);
    QCOMPARE(a.roteiro.Mensagens(), mensagens);
    // The steps, the animation and its continuation are one computation,
    // after the run's trace (steps never clear it).
    QCOMPARE(a.Traco(), traco + traco.mid(1));
    QCOMPARE(a.execucao->Contador->text(), contador);
    QVERIFY(a.execucao->BotaoExec->isEnabled());
  }

  // A breakpoint stops a run before its label, in step mode; the run goes
  // on from there ("Realiza Computação") to the end a plain run reaches.
  void pontoDeParada() {
    TAmbienteRun a;
    LeAnexa(a.c);
    TRotulo* atribui = a.c.p.ListaRotulos[2];
    QCOMPARE(atribui->Tipo, std::uint8_t(trAtribuicao));
    a.x.DefinePalavra("ab");
    a.AbreExecucao();
    a.Roda();
    const QStringList traco = a.Traco();
    const QStringList mensagens = a.roteiro.Mensagens();

    TPontosParada pontos;
    pontos.Define(atribui, true);
    a.controle->DefinePontos(&pontos);
    a.x.DefinePalavra("ab");
    a.execucao->hide();
    a.AbreExecucao();
    a.roteiro.Limpa();
    a.Roda();
    QVERIFY(a.roteiro.Mensagens().isEmpty());
    QCOMPARE(a.controle->RotuloAtual(), atribui);  // not executed yet
    QCOMPARE(ParaTela(a.x.Conteudo()), QStringLiteral("b"));
    QCOMPARE(a.Traco(), (QStringList{QStringLiteral("ab"), QStringLiteral("b")}));
    QCOMPARE(a.tela.Amarelos(), QList<const TRotulo*>{atribui});
    QCOMPARE(a.execucao->Contador->text(), QStringLiteral("Rótulos executados: 1   |X| = 1"));
    QCOMPARE(a.Botoes(), QStringLiteral("EPSVL"));
    QVERIFY(a.execucao->BotaoVoltaPasso->isEnabled());
    // Step back to the start of the run, and forward again to the breakpoint.
    TAmbienteRun::Clica(a.execucao->BotaoVoltaPasso);
    QCOMPARE(ParaTela(a.x.Conteudo()), QStringLiteral("ab"));
    QCOMPARE(a.Traco(), QStringList{QStringLiteral("ab")});
    QVERIFY(!a.execucao->BotaoVoltaPasso->isEnabled());
    a.Passo();
    QCOMPARE(a.controle->RotuloAtual(), atribui);
    // Run on: the marked label runs first; the end is a plain run's.
    a.Roda();
    QCOMPARE(a.roteiro.Mensagens(), mensagens);
    QCOMPARE(a.Traco(), traco);
  }

  // A run with a breakpoint that a long loop passes by only at its end: Stop
  // still pauses it at once.
  void corridaComPontosParaComStop() {
    TAmbienteRun a;
    const TContador k = Contador(a.c, false);
    TPontosParada pontos;
    QVERIFY(k.leSegue);
    TRotulo* nunca = a.c.Aceita();  // marked, never reached
    a.c.Simples(nunca, a.c.p.RotuloPartida);
    pontos.Define(nunca, true);
    a.controle->DefinePontos(&pontos);
    a.x.DefinePalavra("0#");
    a.AbreExecucao();
    TAmbienteRun::Clica(a.execucao->BotaoExec);
    QTRY_VERIFY(a.controle->Executados() > 1000);
    TAmbienteRun::Clica(a.execucao->BotaoPara);
    QVERIFY(!a.controle->Rodando());
    QVERIFY(a.controle->Suspensa());
    QVERIFY(a.roteiro.Mensagens().isEmpty());
    const QString x = ParaTela(a.x.Conteudo());
    TAmbienteRun::Clica(a.execucao->BotaoVoltaPasso);
    a.Passo();
    QCOMPARE(ParaTela(a.x.Conteudo()), x);
  }
};

VREN_QTEST_MAIN(TTestePassos)
#include "test_passos.moc"
