// SPDX-License-Identifier: GPL-3.0-or-later
// The execution window over the controller: runs and steps of small
// programs (messages, trace, buttons, highlight, the step position), a second
// run from what the first left, Stop during a run that never ends, and the
// end by loop detection.

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "engine/lote.h"
#include "tests/run/ambiente_run.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using namespace vren::teste;

namespace {

using Monta = std::function<void(Construtor&)>;

const QString kAceita = QStringLiteral("Palavra Aceita");
const QString kRejeita = QStringLiteral("Palavra Rejeitada");
const QString kIndefinicao = QStringLiteral("Palavra Rejeitada por Indefinição");

QString Msg(TResultado r) { return TControleExecucao::MensagemFim(r); }

// start -> read; read a -> accept; read e -> reject.
void Basico(Construtor& c) { LeAceitaVazioRejeita(c); }

}  // namespace

Q_DECLARE_METATYPE(Monta)

class TTesteExecucao : public QObject {
  Q_OBJECT

 private slots:
  void janela() {
    TAmbienteRun a;
    QCOMPARE(a.execucao->windowTitle(), QStringLiteral("Executar Programa"));
    // At least its original size: the step back, the animation and the
    // counter need more room.
    QVERIFY(a.execucao->width() >= 307 && a.execucao->height() >= 64);
    QVERIFY(a.execucao->windowFlags() & Qt::Tool);
    QVERIFY(a.execucao->windowFlags() & Qt::WindowStaysOnTopHint);
    // Left to right, with their hints as tooltips and names where they show
    // a picture only.
    const QList<QToolButton*> botoes{a.execucao->BotaoPara,  a.execucao->BotaoExec, a.execucao->BotaoPasso,
                                     a.execucao->BotaoLista, a.execucao->BotaoSnp,  a.execucao->BotaoVoltar};
    const QStringList nomes{QStringLiteral("Pára a Computação"),
                            QStringLiteral("Realiza Computação"),
                            QStringLiteral("Realiza Computação Passo a Passo"),
                            QStringLiteral("Lista"),
                            QStringLiteral("SNP"),
                            QStringLiteral("Voltar")};
    a.execucao->show();
    for (int i = 0; i < botoes.size(); ++i) {
      QCOMPARE(botoes[i]->accessibleName(), nomes[i]);
      if (i < 3) QCOMPARE(botoes[i]->toolTip(), nomes[i]);
      if (i > 0) QVERIFY(botoes[i]->x() > botoes[i - 1]->x());
    }
    QVERIFY(a.execucao->BotaoSnp->font().bold());
    QCOMPARE(a.Botoes(), QStringLiteral("EPSV-"));  // Lista is disabled by the show
    QVERIFY(!a.execucao->BotaoSnp->isEnabled());
  }

  void roda_data() {
    QTest::addColumn<Monta>("monta");
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QStringList>("traco");

    QTest::newRow("aceita a") << Monta(Basico) << QStringLiteral("a") << kAceita
                              << QStringList{QStringLiteral("a"), QString(), QString()};
    QTest::newRow("vazia: transição e")
        << Monta(Basico) << QString() << kRejeita << QStringList{QString(), QString(), QString()};
    QTest::newRow("b: indefinição") << Monta(Basico) << QStringLiteral("b") << kIndefinicao
                                    << QStringList{QStringLiteral("b"), QStringLiteral("b")};
    QTest::newRow("duas saídas da partida: a última") << Monta([](Construtor& c) {
      TRotulo* s = c.Partida();
      c.Simples(s, c.Rejeita());
      c.Simples(s, c.Aceita());
    }) << QStringLiteral("x") << kAceita << QStringList{QStringLiteral("x"), QStringLiteral("x")};
    QTest::newRow("duas saídas da atribuição: a primeira")
        << Monta([](Construtor& c) {
             TRotulo* s = c.Partida();
             TRotulo* at = c.Atribui("b");
             c.Simples(s, at);
             c.Simples(at, c.Aceita());
             c.Simples(at, c.Rejeita());
           })
        << QStringLiteral("a") << kAceita
        << QStringList{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("ab")};
    QTest::newRow("mesmo símbolo duas vezes: a primeira") << Monta([](Construtor& c) {
      TRotulo* l = c.PartidaLer();
      c.Le(l, "a", c.Rejeita());
      c.Le(l, "a", c.Aceita());
    }) << QStringLiteral("a") << kRejeita << QStringList{QStringLiteral("a"), QString(), QString()};
    QTest::newRow("parada com outra legenda rejeita") << Monta([](Construtor& c) {
      TRotulo* s = c.Partida();
      c.Simples(s, c.Parada("aceita"));
    }) << QString() << kRejeita << QStringList{QString(), QString()};
    QTest::newRow("atribuição do símbolo auxiliar")
        << Monta([](Construtor& c) {
             TRotulo* s = c.Partida();
             TRotulo* at = c.Atribui("#");
             c.Simples(s, at);
             c.Simples(at, c.Aceita());
           })
        << QStringLiteral("a") << kAceita
        << QStringList{QStringLiteral("a"), QStringLiteral("a#"), QStringLiteral("a#")};
    QTest::newRow("partida sem saída") << Monta([](Construtor& c) {
      TRotulo* s = c.Partida();
      c.Simples(c.Atribui("a"), s);
    }) << QStringLiteral("a") << Msg(TResultado::SemPartida)
                                       << QStringList{QStringLiteral("a")};
    QTest::newRow("rótulo sem saída") << Monta([](Construtor& c) {
      TRotulo* s = c.Partida();
      TRotulo* at = c.Atribui("b");
      c.Simples(s, at);
    }) << QStringLiteral("a") << Msg(TResultado::SemSaida)
                                      << QStringList{QStringLiteral("a"), QStringLiteral("ab")};
    QTest::newRow("laço provado") << Monta([](Construtor& c) { Rotacao(c, "ab"); }) << QStringLiteral("ab")
                                  << Msg(TResultado::Laco)
                                  << QStringList{QStringLiteral("ab"), QStringLiteral("b"),
                                                 QStringLiteral("ba"), QStringLiteral("a"),
                                                 QStringLiteral("ab")};
  }

  // A run: its one message, the trace, and the five buttons enabled after it.
  void roda() {
    QFETCH(Monta, monta);
    QFETCH(QString, palavra);
    QFETCH(QString, mensagem);
    QFETCH(QStringList, traco);
    TAmbienteRun a;
    monta(a.c);
    a.x.DefinePalavra(palavra.toStdString());
    a.execucao->show();
    QSignalSpy fim(a.controle.get(), &TControleExecucao::Terminada);
    a.Roda();
    QCOMPARE(a.roteiro.Mensagens(), QStringList{mensagem});
    QCOMPARE(a.roteiro.Chamadas.size(), 1);
    QCOMPARE(fim.size(), 1);
    // The loop detection may find its proof some steps after the repetition
    // began; the lines up to it are the machine's.
    if (mensagem == Msg(TResultado::Laco)) {
      QCOMPARE(a.Traco().mid(0, traco.size()), traco);
    } else {
      QCOMPARE(a.Traco(), traco);
    }
    QCOMPARE(a.Botoes(), QStringLiteral("EPSVL"));
    QVERIFY(!a.execucao->BotaoSnp->isEnabled());
    QVERIFY(a.execucao->isVisible());
  }

  // The buttons while a run goes, and what the canvas shows after each end.
  void destaqueAoFim() {
    {
      TAmbienteRun a;
      Basico(a.c);
      a.x.DefinePalavra("a");
      a.execucao->show();
      QCOMPARE(a.tela.Amarelos(), QList<const TRotulo*>{a.c.p.RotuloPartida});
      a.Roda();
      // After "Palavra Aceita": full redraw, then the start label in yellow.
      QCOMPARE(a.tela.Amarelos(), QList<const TRotulo*>{a.c.p.RotuloPartida});
      QCOMPARE(a.efeitos.last(), QStringLiteral("AtualizaTela"));
    }
    {
      TAmbienteRun a;
      Basico(a.c);
      a.x.DefinePalavra("b");
      a.execucao->show();
      const int redesenhos = a.tela.redesenhos;
      a.Roda();
      // Undefinedness: the read label back in red, nothing yellow, no redraw.
      QVERIFY(a.tela.Amarelos().isEmpty());
      QCOMPARE(a.tela.Cor(a.c.p.ListaRotulos[1]), display::CorVermelho);
      QCOMPARE(a.tela.redesenhos, redesenhos);
    }
  }

  // Steps of the basic program: the messages, RotuloAtual, the trace and the
  // buttons after each press.
  void passos_data() {
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<QStringList>("mensagens");  // per press, "" for none
    QTest::addColumn<QStringList>("atuais");     // RotuloAtual after each press: index in ListaRotulos
    QTest::addColumn<QStringList>("botoes");
    QTest::addColumn<QStringList>("traco");

    QTest::newRow("a: aceita, e de novo")
        << QStringLiteral("a") << QStringList{QString(), kAceita, kAceita}
        << QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")}
        << QStringList{QStringLiteral("-PSV-"), QStringLiteral("EPSVL"), QStringLiteral("EPSVL")}
        << QStringList{QString(), QString(), QString()};
    QTest::newRow("vazia: como a corrida")
        << QString() << QStringList{QString(), kRejeita}
        << QStringList{QStringLiteral("3"), QStringLiteral("3")}
        << QStringList{QStringLiteral("-PSV-"), QStringLiteral("EPSVL")} << QStringList{QString(), QString()};
    QTest::newRow("b: indefinição fica no ler")
        << QStringLiteral("b") << QStringList{kIndefinicao, kIndefinicao}
        << QStringList{QStringLiteral("1"), QStringLiteral("1")}
        << QStringList{QStringLiteral("-PSV-"), QStringLiteral("-PSV-")}
        << QStringList{QStringLiteral("b"), QStringLiteral("b")};
  }

  void passos() {
    QFETCH(QString, palavra);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, atuais);
    QFETCH(QStringList, botoes);
    QFETCH(QStringList, traco);
    TAmbienteRun a;
    Basico(a.c);
    a.x.DefinePalavra(palavra.toStdString());
    a.execucao->show();
    QCOMPARE(a.controle->RotuloAtual(), a.c.p.ListaRotulos[1]);
    QVERIFY(a.controle->RotuloAnterior() == nullptr);
    for (int i = 0; i < mensagens.size(); ++i) {
      a.roteiro.Limpa();
      a.Passo();
      QCOMPARE(a.roteiro.Mensagens(), mensagens[i].isEmpty() ? QStringList{} : QStringList{mensagens[i]});
      QCOMPARE(a.controle->RotuloAtual(), a.c.p.ListaRotulos[atuais[i].toULongLong()]);
      QCOMPARE(a.Botoes(), botoes[i]);
    }
    QCOMPARE(a.Traco(), traco);
  }

  // The label a step executes is yellow; the one before gets its colour
  // back; the start label is aqua once stepping began.
  void destaqueDoPasso() {
    TAmbienteRun a;
    TRotulo* l = a.c.PartidaLer();
    TRotulo* at = a.c.Atribui("b");
    a.c.Le(l, "a", at);
    a.c.Simples(at, a.c.Aceita());
    a.x.DefinePalavra("a");
    a.execucao->show();
    QSignalSpy destaque(a.controle.get(), &TControleExecucao::Destaque);
    a.Passo();
    QCOMPARE(a.tela.Amarelos(), QList<const TRotulo*>{l});
    a.Passo();
    QCOMPARE(a.tela.Amarelos(), QList<const TRotulo*>{at});
    QCOMPARE(a.tela.Cor(l), display::CorVermelho);
    QCOMPARE(a.tela.Cor(a.c.p.RotuloPartida), display::CorAqua);
    QCOMPARE(destaque.size(), 2);
    QCOMPARE(destaque.last().at(0).value<const TRotulo*>(), at);
    QCOMPARE(destaque.last().at(1).value<const TRotulo*>(), l);
  }

  // A second run starts from what the first left in X; a step after a run
  // continues its trace.
  void segundaCorridaEPassoDepois() {
    TAmbienteRun a;
    TRotulo* s = a.c.Partida();
    TRotulo* l = a.c.Ler();
    TRotulo* at = a.c.Atribui("a");
    a.c.Simples(s, at);
    a.c.Simples(at, l);
    a.c.Le(l, "b", a.c.Aceita());
    a.c.Le(l, "a", a.c.Rejeita());
    a.x.DefinePalavra("b");
    a.execucao->show();
    a.Roda();
    QCOMPARE(a.roteiro.Mensagens(), QStringList{kAceita});
    QCOMPARE(a.Traco(), (QStringList{QStringLiteral("b"), QStringLiteral("ba"), QStringLiteral("a"),
                                     QStringLiteral("a")}));
    a.roteiro.Limpa();
    a.Roda();
    QCOMPARE(a.roteiro.Mensagens(), QStringList{kRejeita});
    QCOMPARE(a.Traco(), (QStringList{QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("a"),
                                     QStringLiteral("a")}));
    // The step position is the show's: the assignment label.
    QCOMPARE(a.controle->RotuloAtual(), at);
    a.Passo();
    QCOMPARE(a.Traco(), (QStringList{QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("a"),
                                     QStringLiteral("a"), QStringLiteral("aa")}));
  }

  // After a step, "Realiza Computação" stays disabled, also across "Voltar"
  // and a new verification, until a step executes a halt label.
  void execDesabilitadoAposPasso() {
    TAmbienteRun a;
    Basico(a.c);
    a.x.DefinePalavra("a");
    a.AbreExecucao();
    a.Passo();
    QVERIFY(!a.execucao->BotaoExec->isEnabled());
    a.efeitos.clear();
    a.Clica(a.execucao->BotaoVoltar);
    QVERIFY(!a.execucao->isVisible());
    QCOMPARE(a.efeitos,
             (QStringList{QStringLiteral("PaletaVisivel(1)"), QStringLiteral("CanvasHabilitado(1)"),
                          QStringLiteral("AtualizaTela"), QStringLiteral("BotaoMontaHabilitado(1)"),
                          QStringLiteral("EdicaoFechada(0)")}));
    a.AbreExecucao();
    QCOMPARE(a.Botoes(), QStringLiteral("-PSV-"));
    a.Passo();                                         // the read label again, from the show
    a.Passo();                                         // the halt label
    QCOMPARE(a.roteiro.Mensagens().last(), kRejeita);  // X was emptied by the first step
    QCOMPARE(a.Botoes(), QStringLiteral("EPSVL"));
  }

  // While steps keep "Realiza Computação" disabled its tooltip and what a
  // screen reader reads of it say why; asked for then (F5), it runs
  // nothing and the status line says why, once; a step that reaches the halt
  // label takes all of it away.
  void execDesabilitadoDizPorque() {
    TAmbienteRun a;
    Basico(a.c);
    a.x.DefinePalavra("a");
    a.AbreExecucao();
    TFormExecucao* e = a.execucao.get();
    QVERIFY(e->BotaoExec->isEnabled());
    const QString nome = QStringLiteral("Realiza Computação");
    QCOMPARE(e->BotaoExec->toolTip(), nome);
    QVERIFY(e->BotaoExec->accessibleDescription().isEmpty());
    a.Passo();
    const QString motivo = e->BotaoExec->accessibleDescription();
    QVERIFY(motivo.startsWith(
        QStringLiteral("Desabilitado depois de um passo, até um passo chegar a um rótulo de parada")));
    QCOMPARE(e->BotaoExec->toolTip(), nome + QLatin1Char('\n') + motivo);
    QVERIFY(e->Aviso->isHidden());

    QSignalSpy recusada(e, &TFormExecucao::ExecucaoRecusada);
    const auto executados = a.controle->Executados();
    e->PedeExecucao();
    QCOMPARE(a.controle->Executados(), executados);
    QVERIFY(!a.controle->Rodando());
    QVERIFY(!e->Aviso->isHidden());
    QCOMPARE(e->Aviso->text(), QStringLiteral("\"Realiza Computação\": ") + motivo);
    QCOMPARE(recusada.size(), 1);
    QCOMPARE(recusada.at(0).at(0).toString(), e->Aviso->text());

    a.Passo();  // the halt label
    QVERIFY(e->BotaoExec->isEnabled());
    QCOMPARE(e->BotaoExec->toolTip(), nome);
    QVERIFY(e->BotaoExec->accessibleDescription().isEmpty());
    QVERIFY(e->Aviso->isHidden());
    e->PedeExecucao();  // enabled: it runs
    QTRY_VERIFY(!a.controle->Rodando());
    QVERIFY(a.controle->Executados() > 0);
    QCOMPARE(recusada.size(), 1);
  }

  // "Voltar" leaves the run: the controller says so, and nothing is current
  // or stands as a result any more; shown again, the window starts from the
  // start label over what X holds, the trace kept.
  void voltarSaiDaExecucao() {
    TAmbienteRun a;
    Basico(a.c);
    a.x.DefinePalavra("a");
    a.AbreExecucao();
    a.Roda();
    QCOMPARE(a.controle->Resultado(), TResultado::Aceita);
    a.Passo();
    QVERIFY(a.controle->RotuloAtual() != nullptr);
    QSignalSpy saiu(a.controle.get(), &TControleExecucao::Saiu);
    a.Clica(a.execucao->BotaoVoltar);
    QCOMPARE(saiu.size(), 1);
    QCOMPARE(a.controle->RotuloAtual(), nullptr);
    QCOMPARE(a.controle->RotuloAnterior(), nullptr);
    QCOMPARE(a.controle->Resultado(), TResultado::Continua);
    QVERIFY(!a.controle->PodeVoltar());
    QCOMPARE(a.Traco().size(), 4);
    a.AbreExecucao();
    QCOMPARE(a.controle->RotuloAtual(), a.c.p.ListaRotulos.at(1));
    QCOMPARE(a.tela.Amarelos(), QList<const TRotulo*>{a.c.p.RotuloPartida});
  }

  // "Pára a Computação" when nothing runs only disables itself; a run
  // enables it again so that the run can be stopped.
  void paraParado() {
    TAmbienteRun a;
    Basico(a.c);
    a.x.DefinePalavra("a");
    a.execucao->show();
    a.Clica(a.execucao->BotaoPara);
    QCOMPARE(a.Botoes(), QStringLiteral("EP-V-"));
    QVERIFY(a.roteiro.Chamadas.isEmpty());
    a.Passo();
    QCOMPARE(a.Botoes(), QStringLiteral("-P-V-"));
    a.Passo();
    QCOMPARE(a.Botoes(), QStringLiteral("EPSVL"));
  }

  // Stop, clicked while a never-ending run goes: the event loop takes the
  // click, the run ends with its message, the trace holds what ran.
  void paraDuranteCorrida() {
    TAmbienteRun a;
    Contador(a.c, false);
    a.x.DefinePalavra("#");
    a.execucao->show();
    // Pressed while idle it disables itself; the run brings it back.
    a.Clica(a.execucao->BotaoPara);
    QVERIFY(!a.execucao->BotaoPara->isEnabled());
    QSignalSpy destaque(a.controle.get(), &TControleExecucao::Destaque);
    QSignalSpy xAlterado(&a.x, &TDonoX::Alterado);
    bool rodavaAoClicar = false;
    QTimer::singleShot(300, a.execucao.get(), [&] {
      rodavaAoClicar = a.controle->Rodando();
      QCOMPARE(a.Botoes(), QStringLiteral("--S--"));
      a.Clica(a.execucao->BotaoPara);
    });
    a.Roda();
    QVERIFY(rodavaAoClicar);
    QCOMPARE(a.roteiro.Mensagens(), QStringList{QStringLiteral("Computação interrompida")});
    QCOMPARE(a.Botoes(), QStringLiteral("EPSVL"));
    QCOMPARE(a.controle->Resultado(), TResultado::Continua);
    const std::uint64_t passos = a.controle->Passos();
    QVERIFY(passos > 1000);
    QCOMPARE(a.controle->Traco().TotalLinhas(), passos + 1);
    // The last line is X as the run left it.
    QCOMPARE(a.Traco().last(), ParaTela(a.x.Conteudo()));
    // Refreshed at screen rate, not per step.
    QVERIFY(xAlterado.size() >= 2);
    QVERIFY(static_cast<std::uint64_t>(destaque.size()) < passos / 100);
    QCOMPARE(a.tela.Amarelos().size(), 1);
    QCOMPARE(a.tela.Amarelos().first(), a.controle->RotuloCorrente());
  }

  // A run gives the event loop back after every slice: a timer that wants
  // every turn of the loop gets many of them while a never-ending run goes,
  // not one per second (a slice that ran on would starve mouse and keys).
  void fatiaDevolveOLaco() {
    TAmbienteRun a;
    Contador(a.c, false);
    a.x.DefinePalavra("#");
    a.execucao->show();
    int voltas = 0;
    QTimer cada;
    cada.setInterval(0);
    QObject::connect(&cada, &QTimer::timeout, [&] { ++voltas; });
    QObject::connect(a.controle.get(), &TControleExecucao::Iniciada, &cada, qOverload<>(&QTimer::start));
    QTimer::singleShot(400, a.execucao.get(), [&] { a.Clica(a.execucao->BotaoPara); });
    a.Roda();
    cada.stop();
    QCOMPARE(a.controle->Resultado(), TResultado::Continua);
    // Slices of 10 ms give some 40 turns in 400 ms; a tenth of that is
    // plenty on a loaded machine.
    QVERIFY2(voltas >= 4, qPrintable(QString::number(voltas)));
  }

  // Closing the window while a run goes stops it and goes back to editing.
  void fecharDuranteCorrida() {
    TAmbienteRun a;
    Contador(a.c, false);
    a.x.DefinePalavra("#");
    a.execucao->show();
    QTimer::singleShot(50, a.execucao.get(), [&] { a.execucao->close(); });
    a.Roda();
    QVERIFY(!a.execucao->isVisible());
    QCOMPARE(a.roteiro.Mensagens(), QStringList{QStringLiteral("Computação interrompida")});
    QVERIFY(a.efeitos.contains(QStringLiteral("EdicaoFechada(0)")));
    QVERIFY(a.efeitos.contains(QStringLiteral("BotaoMontaHabilitado(1)")));
  }

  // A run whose X outgrows the memory bound ends by itself with its message,
  // X whole as it was before the refused append; the application's bound
  // is 128 MiB (less on a machine with under 512 MiB).
  void limiteDeMemoria() {
    TAmbienteRun a;
    QCOMPARE(a.controle->LimiteMemoria(), std::min(TControleExecucao::LimiteMemoriaPadrao, MemoriaPadrao()));
    TRotulo* s = a.c.Partida();
    TRotulo* at = a.c.Atribui("a");
    a.c.Simples(s, at);
    a.c.Simples(at, at);
    a.controle->DefineLimiteMemoria(std::uint64_t{3} << 20);
    a.execucao->show();
    a.Roda();
    QCOMPARE(a.roteiro.Mensagens(),
             QStringList{QStringLiteral("Computação interrompida: limite de memória atingido")});
    QCOMPARE(a.x.TamanhoPalavra(), std::size_t{1} << 20);
    QCOMPARE(a.controle->Passos(), std::uint64_t{1} << 20);
    QCOMPARE(a.Botoes(), QStringLiteral("EPSVL"));
  }

  // A long run that halts: the trace keeps its first and last lines around
  // the count of the omitted ones.
  void corridaLonga() {
    TAmbienteRun a;
    Contador(a.c, true);
    a.x.DefinePalavra("000000000000#");
    a.execucao->show();
    a.Roda();
    QCOMPARE(a.roteiro.Mensagens(), QStringList{kAceita});
    const TTraco& t = a.controle->Traco();
    QCOMPARE(t.TotalLinhas(), a.controle->Passos() + 1);
    QCOMPARE(t.Inicio().size(), TTraco::MaxLinhasInicio);
    QCOMPARE(t.Fim().size(), TTraco::MaxLinhasFim);
    QCOMPARE(t.Fim().back(), std::string("000000000000"));
    QCOMPARE(a.Traco().at(0), QStringLiteral("000000000000#"));
    QCOMPARE(a.Traco().at(1), QStringLiteral("00000000000#"));
  }
};

VREN_QTEST_MAIN(TTesteExecucao)
#include "test_execucao.moc"
