// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises through the real windows and the scripted dialog service: the
// menus, a bundled exercise in the panel, "Conferir" on a wrong and on a right
// program (the answer, the highlighted label, the chart, the word into X),
// Cancel during a long check, the check against a model program, a damaged
// file, and an example opened as a new unsaved program.

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "editor/documento.h"
#include "editor/trabalho.h"
#include "run/formexercicio.h"
#include "shell/aplicacao.h"
#include "shell/exercicios.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;

namespace {

QString Dados(const char* nome) { return QStringLiteral(VREN_TEST_DATA "/vrn/") + QString::fromLatin1(nome); }

QAction* Acao(QMenu* menu, const QString& texto) {
  for (QAction* a : menu->actions())
    if (a->text() == texto) return a;
  return nullptr;
}

}  // namespace

class TTesteExercicios : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  std::unique_ptr<TAplicacao> app;

  TFormExercicio* Form() { return app->Exercicios()->Form; }
  void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // Presses "Conferir" and waits for the answer, the window taking events.
  void Confere(QPushButton* botao) {
    QSignalSpy fim(Form(), &TFormExercicio::ConferenciaTerminada);
    Clica(botao);
    QVERIFY(fim.wait(20000));
  }

 private slots:
  void init() {
    roteiro = TDialogosRoteiro();
    TAplicacao::TOpcoes o = vren::teste::OpcoesDeTeste(roteiro);
    o.PastaExercicios = QStringLiteral(VREN_EXERCICIOS);
    o.PastaExemplos = QStringLiteral(VREN_EXEMPLOS);
    app = std::make_unique<TAplicacao>(o);
    app->Mostra();
  }
  void cleanup() { app.reset(); }

  void Menus() {
    TExercicios* e = app->Exercicios();
    QCOMPARE(e->Exercicios().size(), 12);
    QCOMPARE(e->Exemplos().size(), 3);
    // Before "?", in this order.
    const QList<QAction*> barra = app->Principal()->menuBar()->actions();
    const qsizetype ajuda = barra.indexOf(app->Principal()->MenuAjuda->menuAction());
    QCOMPARE(barra.value(ajuda - 2), e->MenuExercicios->menuAction());
    QCOMPARE(barra.value(ajuda - 1), e->MenuExemplos->menuAction());
    QVERIFY(Acao(e->MenuExercicios, QStringLiteral("Número par de letras a")));
    QVERIFY(Acao(e->MenuExercicios, QStringLiteral("Somar 1 a um número binário")));
    QVERIFY(Acao(e->MenuExemplos, QStringLiteral("gira-x")));
    QVERIFY(e->Painel->isHidden());
  }

  void ConfereUmProgramaErradoEDepoisUmCerto() {
    TExercicios* e = app->Exercicios();
    Acao(e->MenuExercicios, QStringLiteral("Número par de letras a"))->trigger();
    QVERIFY(e->Painel->isVisible());
    QCOMPARE(Form()->Titulo->text(), QStringLiteral("Número par de letras a"));
    QVERIFY(Form()->Enunciado->toPlainText().contains(QStringLiteral("número par de letras a")));
    QVERIFY(Form()->Detalhes->text().contains(QStringLiteral("8.191 palavras")));
    QVERIFY(!Form()->BotaoPorEmX->isEnabled());

    // par.vrn accepts every word at once: start, then Aceita at (40, 120).
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    Confere(Form()->BotaoConferir);
    const QString r = Form()->Resposta->text();
    QVERIFY2(r.contains(QStringLiteral("A menor palavra em que o programa difere: “a”.")), qPrintable(r));
    QVERIFY2(r.contains(QStringLiteral("Esperado: a palavra não é aceita.")), qPrintable(r));
    QVERIFY2(r.contains(QStringLiteral("O programa: Palavra Aceita, após 1 rótulo executado")),
             qPrintable(r));
    QVERIFY2(r.contains(QStringLiteral("“Aceita”")), qPrintable(r));
    // Half of each length from 1 on, all of length 0: (1 + 12 × 0.5) / 13.
    QVERIFY2(r.contains(QStringLiteral("Nota: 53,8 de 100 (4.096 de 8.191 palavras conferem")),
             qPrintable(r));
    QCOMPARE(Form()->Grafico->Linhas().size(), 13u);
    QCOMPARE(Form()->Grafico->Linhas()[2].Concordam, 2u);
    QCOMPARE(Form()->Progresso->value(), 1000);
    // The halt label where the run ended shows in the highlight colour.
    QCOMPARE(app->Trabalho()->PaintBox1->Imagem.pixelColor(44, 140), QColor(255, 150, 40));

    // The word into X, ready to step.
    QVERIFY(Form()->BotaoPorEmX->isEnabled());
    app->X().DefinePalavra("bbb");
    Clica(Form()->BotaoPorEmX);
    QCOMPARE(app->X().Conteudo(), std::string("a"));

    // A right program: every word agrees, and the highlight is gone.
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    Confere(Form()->BotaoConferir);
    QCOMPARE(Form()->Resposta->text(),
             QStringLiteral("Correto: as 8.191 palavras até o tamanho 12 conferem."));
    QVERIFY(!Form()->BotaoPorEmX->isEnabled());
    QCOMPARE(Form()->Grafico->Linhas().back().Concordam, 4096u);
  }

  // An answer is about the program it was computed for: Open, an edit and New
  // leave it shown as out of date, greyed, with no highlight and no word to
  // put into X, until the next check.
  void UmaRespostaNuncaFicaSobreOutroPrograma() {
    TExercicios* e = app->Exercicios();
    Acao(e->MenuExercicios, QStringLiteral("Número par de letras a"))->trigger();
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    Confere(Form()->BotaoConferir);
    QVERIFY(Form()->Resposta->text().startsWith(QStringLiteral("Correto")));
    QVERIFY(Form()->Resposta->isEnabled());

    // Another, wrong program opened: "Correto" is no verdict about it.
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    QVERIFY2(Form()->Resposta->text().startsWith(QStringLiteral("O programa mudou desde a conferência")),
             qPrintable(Form()->Resposta->text()));
    QVERIFY(!Form()->Resposta->isEnabled());
    QVERIFY(!Form()->Grafico->isEnabled());

    Confere(Form()->BotaoConferir);
    QVERIFY(Form()->Resposta->text().contains(QStringLiteral("terminou no rótulo destacado")));
    QVERIFY(Form()->BotaoPorEmX->isEnabled());
    QCOMPARE(app->Trabalho()->PaintBox1->Imagem.pixelColor(44, 140), QColor(255, 150, 40));

    // A label moved: the highlight goes, and so does the sentence about it.
    TDocumento& d = app->Documento();
    TRotulo* r = d.Programa().ListaRotulos.back();
    d.MoveRotulo(r, r->PosX + 100, r->PosY);
    const QString r2 = Form()->Resposta->text();
    QVERIFY2(r2.startsWith(QStringLiteral("O programa mudou desde a conferência")), qPrintable(r2));
    QVERIFY2(!r2.contains(QStringLiteral("rótulo destacado")), qPrintable(r2));
    QVERIFY(!Form()->BotaoPorEmX->isEnabled());
    QVERIFY(Form()->Sessao().RotuloDestacado() == nullptr);
    for (const QPoint p : {QPoint(44, 140), QPoint(144, 140)})
      QVERIFY(app->Trabalho()->PaintBox1->Imagem.pixelColor(p) != QColor(255, 150, 40));

    // Undone, the program is what was checked, but the answer stays out of
    // date until it is checked again.
    d.Desfaz();
    QVERIFY(!Form()->Resposta->isEnabled());
    Confere(Form()->BotaoConferir);
    QVERIFY(Form()->Resposta->isEnabled());
  }

  void XFinalMostraOsDoisX() {
    TExercicios* e = app->Exercicios();
    Acao(e->MenuExercicios, QStringLiteral("Inverter a palavra"))->trigger();
    QVERIFY(app->AbreFluxograma(QStringLiteral(VREN_EXEMPLOS "/gira-x.vrn")));
    Confere(Form()->BotaoConferir);
    const QString r = Form()->Resposta->text();
    QVERIFY2(r.contains(QStringLiteral("difere: “ab”")), qPrintable(r));
    QVERIFY2(r.contains(QStringLiteral("Esperado: Palavra Aceita, com X = “ba”.")), qPrintable(r));
    QVERIFY2(r.contains(QStringLiteral("com X = “ab”.")), qPrintable(r));
  }

  void CancelaUmaConferenciaLonga() {
    // 797,164 words, each growing X up to the step limit: long enough to
    // cancel, and the window keeps taking events meanwhile.
    QVERIFY(app->Exercicios()->AbreExercicio(QStringLiteral(VREN_EXERCICIOS "/08-anbncn.vrnx")));
    QVERIFY(app->AbreFluxograma(Dados("cresce.vrn")));
    Clica(Form()->BotaoConferir);
    QVERIFY(Form()->Ocupado());
    QVERIFY(!Form()->BotaoConferir->isEnabled());
    QVERIFY(Form()->BotaoCancelar->isEnabled());
    int ticks = 0;
    QTimer relogio;
    connect(&relogio, &QTimer::timeout, [&ticks] { ++ticks; });
    relogio.start(5);
    // The event loop turns while the check runs (no figure of time here: a
    // loaded machine may give this thread less of a core).
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 10000);
    QVERIFY(Form()->Ocupado());
    Clica(Form()->BotaoCancelar);
    QTRY_VERIFY_WITH_TIMEOUT(!Form()->Ocupado(), 10000);
    QCOMPARE(Form()->Resposta->text(), QStringLiteral("Conferência cancelada."));
    QVERIFY(Form()->BotaoConferir->isEnabled());
    QVERIFY(!Form()->Conferencia());
  }

  void ComparaComUmModelo() {
    roteiro.Arquivos.enqueue(QStringLiteral(VREN_DADOS "/exercicios/modelos/01-par-de-as.vrn"));
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    Form()->Comprimento->setValue(6);
    Confere(Form()->BotaoModelo);
    QCOMPARE(Form()->Resposta->text(), QStringLiteral("Correto: as 127 palavras até o tamanho 6 conferem."));
    QVERIFY(Form()->Titulo->text().contains(QStringLiteral("01-par-de-as.vrn")));
  }

  void ExercicioDanificadoERecusado() {
    QTemporaryDir pasta;
    QFile original(QStringLiteral(VREN_EXERCICIOS "/05-anbn.vrnx"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    bytes[0] = 'X';
    const QString caminho = pasta.filePath(QStringLiteral("ruim.vrnx"));
    QFile ruim(caminho);
    QVERIFY(ruim.open(QIODevice::WriteOnly));
    ruim.write(bytes);
    ruim.close();
    roteiro.Arquivos.enqueue(caminho);
    Acao(app->Exercicios()->MenuExercicios, QStringLiteral("Abrir Exercício..."))->trigger();
    const QStringList erros = roteiro.Textos(TDialogosRoteiro::Tipo::Erro);
    QCOMPARE(erros.size(), 1);
    QVERIFY2(erros[0].startsWith(QStringLiteral("ruim.vrnx: byte 0: ")), qPrintable(erros[0]));
    QVERIFY(!Form()->Exercicio());
  }

  void ExemploAbreComoProgramaNovo() {
    Acao(app->Exercicios()->MenuExemplos, QStringLiteral("troca-as-e-bs"))->trigger();
    QVERIFY(!app->Documento().Programa().ListaRotulos.empty());
    QVERIFY(!app->TemArquivo());
    QCOMPARE(app->Trabalho()->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Fluxograma"));
    // Save asks for a name: the installed file is never written.
    roteiro.Limpa();
    app->Salvar1Click();
    QCOMPARE(roteiro.Textos(TDialogosRoteiro::Tipo::SalvaArquivo),
             QStringList{QStringLiteral("Salvar Máquina de VREN...")});
  }
};

VREN_QTEST_MAIN(TTesteExercicios)
#include "test_exercicios.moc"
