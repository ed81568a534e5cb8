// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted session (tests/data/sessao/roteiro.txt) through the desktop's
// real windows, as a student goes through it: the definition dialog, the
// palette and presses on the canvas, the transition tool and its symbol
// dialog, drags, "Desfazer" and "Refazer" in "Editar", "Salvar Como...", the
// word entry, the verification window, the execution window's buttons, the
// canvas menu's "Ponto de Parada", the trace window, the exercise panel and
// its "Conferir". After every action the log line is read from what the
// windows show, in the formats of the core's runner, and the whole log must
// be roteiro.esperado, the log the core and the page write too.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "editor/atribuicao.h"
#include "editor/documento.h"
#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/trabalho.h"
#include "editor/transicao.h"
#include "editor/transler.h"
#include "run/controle.h"
#include "run/formexecucao.h"
#include "run/formexercicio.h"
#include "run/lista.h"
#include "run/verifica.h"
#include "session/sessao.h"
#include "shell/aplicacao.h"
#include "shell/exercicios.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "shell/programa_texto.h"
#include "shell/teclas.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/roteiro_sessao.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using vren::teste::TAcao;

namespace {

const std::string Pasta = VREN_TEST_DATA "/sessao/";

std::string Bool(bool b) { return b ? "true" : "false"; }
std::string Texto(const QString& s) { return s.toStdString(); }

bool MesmaCor(const std::optional<figura::TCor>& cor, figura::TCor esperada) {
  return cor && *cor == esperada;
}

}  // namespace

class TTesteRoteiro : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  std::unique_ptr<TAplicacao> app;
  QTemporaryDir pasta;
  std::vector<std::string> log;

  // --- The windows ---------------------------------------------------------
  TFormPrincipal* Principal() { return app->Principal(); }
  TFormTrabalho* Trabalho() { return app->Trabalho(); }
  QWidget* Canvas() { return app->Trabalho()->PaintBox1; }
  const TJanelasEditor& Janelas() { return app->Janelas(); }
  TFormExecucao* Execucao() { return app->Execucao(); }
  TFormExercicio* Exercicio() { return app->Exercicios()->Form; }
  TProgramaTexto* Painel() { return app->findChild<TTeclas*>()->Painel(); }
  const TPrograma& Programa() { return app->Documento().Programa(); }

  static void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  static void Digita(QLineEdit* campo, const QString& texto) {
    // What was there goes, as the user selects it all and types over it.
    campo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
  }

  // Label `n` of the script (counted from 1) and where the canvas shows its
  // centre.
  TRotulo* Rotulo(const std::string& n) { return Programa().ListaRotulos.at(std::stoul(n) - 1); }
  QPoint NaTela(int x, int y) { return app->Trabalho()->PaintBox1->DeCanvas(x, y); }
  QPoint Centro(const TRotulo* r) { return NaTela(r->PosX + LarguraRotulo / 2, r->PosY + AlturaRotulo / 2); }
  long Numero(const TRotulo* r) {
    const auto& l = Programa().ListaRotulos;
    const auto it = std::find(l.begin(), l.end(), r);
    return r && it != l.end() ? static_cast<long>(it - l.begin()) + 1 : 0;
  }

  // A gesture on the canvas with the left button: pressed at `de`, moved
  // there in a few steps and released at `para` (widget points).
  void Arrasta(QPoint de, QPoint para) {
    QTest::mousePress(Canvas(), Qt::LeftButton, {}, de);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(Canvas(), de + (para - de) * i / 4);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, para);
  }

  // The canvas menu over a label: the right button pressed on it, then the
  // item clicked in the menu that shows.
  void ItemDoMenu(const TRotulo* r, QAction* item) {
    QTest::mouseClick(Canvas(), Qt::RightButton, {}, Centro(r));
    QMenu* menu = Trabalho()->PopupMenu1;
    QVERIFY(menu->isVisible());
    QVERIFY2(menu->actions().contains(item), qPrintable(item->text()));
    QVERIFY(item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QVERIFY(!menu->isVisible());
  }

  // --- What the windows show, in the log's formats ---------------------------
  // The history: Undo's and Redo's names as "Editar" shows them, the steps
  // (which no window counts: the document's history), and the flowchart
  // window's mark of unsaved changes.
  void Historico() {
    auto nome = [](QAction* a, const QString& prefixo) {
      QString t = a->text();
      if (!t.startsWith(prefixo)) return std::string("?") + Texto(t);
      return Texto(t.mid(prefixo.size()).trimmed());
    };
    const QList<QAction*> editar = Principal()->MenuEditar->actions();
    QVERIFY(editar.contains(app->Desfazer()) && editar.contains(app->Refazer()));
    const auto& p = app->Documento().Pilha();
    // A disabled action has nothing to name.
    QCOMPARE(app->Desfazer()->isEnabled(), p.Indice() > 0);
    QCOMPARE(app->Refazer()->isEnabled(), p.Indice() < p.Quantos());
    log.push_back("historico " + std::to_string(p.Indice()) + "/" + std::to_string(p.Quantos()) +
                  " desfazer=\"" + nome(app->Desfazer(), QStringLiteral("Desfazer")) + "\" refazer=\"" +
                  nome(app->Refazer(), QStringLiteral("Refazer")) +
                  "\" modificado=" + Bool(Trabalho()->isWindowModified()));
  }

  // The labels the canvas shows in a colour now, by their number.
  std::string Pintados(figura::TCor cor) {
    std::string l;
    for (const TRotulo* r : Programa().ListaRotulos)
      if (MesmaCor(Trabalho()->Vista().CorDe(r), cor)) {
        if (!l.empty()) l += ',';
        l += std::to_string(Numero(r));
      }
    return l;
  }
  std::string Amarelos() {
    const std::string l = Pintados(figura::Amarelo);
    return l.empty() ? "-" : l;
  }
  std::string X() { return Texto(Principal()->Palavra->Texto(1'000'000)); }
  // The execution window's counter: "Rótulos executados: N   |X| = M".
  std::string Executados() {
    static const QRegularExpression numero(QStringLiteral("^Rótulos executados: (\\d+) "));
    const QRegularExpressionMatch m = numero.match(Execucao()->Contador->text());
    return Texto(m.hasMatch() ? m.captured(1) : QStringLiteral("?") + Execucao()->Contador->text());
  }
  std::string EstadoExecucao() {
    return " x=" + X() + " amarelos=" + Amarelos() + " executados=" + Executados();
  }
  // The label the program-as-text panel says was executed last ("Executado:
  // N. ..."), 0 when it says none.
  long Executado() {
    QLabel* e = Painel()->Execucao;
    if (e->isHidden()) return 0;
    static const QRegularExpression numero(QStringLiteral("^Executado: (\\d+)\\. "));
    const QRegularExpressionMatch m = numero.match(e->text());
    return m.hasMatch() ? m.captured(1).toLong() : -1;
  }
  // The label the panel marks "em execução", 0 for none.
  long EmExecucao() {
    QListWidget* l = Painel()->Lista;
    QList<long> marcados;
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->text().contains(QStringLiteral("em execução"))) marcados << i + 1;
    return marcados.isEmpty() ? 0 : marcados.size() == 1 ? marcados.front() : -1;
  }

  // The line of an action the windows refuse: its button is disabled. No
  // edition's log has such a line.
  static std::string Recusado(const QString& botao) {
    return Texto(QStringLiteral("recusado \"%1\" desabilitado").arg(botao));
  }

  // The ending a message box told, by its code; CONTINUA for no box.
  static std::string Codigo(const QStringList& mensagens) {
    if (mensagens.isEmpty()) return "CONTINUA";
    for (auto r : {TResultado::Aceita, TResultado::Rejeita, TResultado::Indefinicao, TResultado::SemSaida,
                   TResultado::SemPartida, TResultado::Limite, TResultado::Laco, TResultado::Memoria})
      if (mensagens.size() == 1 && mensagens.front() == TControleExecucao::MensagemFim(r))
        return std::string(vren::Codigo(r));
    return Texto(QStringLiteral("?") + mensagens.join(QStringLiteral(" | ")));
  }

  void Resposta() {
    const char* estados[] = {"nenhum", "conferindo", "cancelada", "pronto", "desatualizado"};
    const std::string laranja = Pintados(sessao::CorFimDaExecucao);
    log.push_back(std::string("resposta ") + estados[static_cast<int>(Exercicio()->Sessao().Estado())] +
                  " xpossivel=" + Bool(Exercicio()->BotaoPorEmX->isEnabled()) +
                  " laranja=" + (laranja.empty() ? "0" : laranja) +
                  " texto=" + teste::UmaLinha(Texto(Exercicio()->Resposta->text())));
  }

  // --- The actions -----------------------------------------------------------
  void Define(const std::vector<std::string>& arg, bool comSimbolos) {
    QTest::mouseClick(Principal()->BotaoProg, Qt::LeftButton);
    TFormFluxograma* f = Janelas().Fluxograma;
    QVERIFY(f->isVisible());
    std::size_t i = 0;
    if (comSimbolos) {
      for (; i < arg.size() && arg[i] != "|"; ++i) {
        QTest::keyClicks(f->Edit3, QString::fromStdString(arg[i]));
        Clica(f->SpeedButton1);
      }
      ++i;
    }
    Digita(f->Edit4, QString::fromStdString(arg.at(i)));
    Clica(f->BitBtn1);
    QVERIFY(!f->isVisible());
    Historico();
  }

  void Coloca(const std::vector<std::string>& arg) {
    const std::string& tipo = arg.at(0);
    const TFormOpcoes* paleta = Janelas().Opcoes;
    const std::size_t base = tipo == "atribuicao" ? 2 : 1;
    if (tipo == "partida") {
      Clica(paleta->BotaoPartida);
    } else if (tipo == "ler") {
      Clica(paleta->BotaoLer);
    } else if (tipo == "atribuicao") {
      Clica(paleta->BotaoAtrib);
      TFormAtribuicao* a = Janelas().Atribuicao;
      QVERIFY(a->isVisible() && a->ComboBox1->lineEdit());
      Digita(a->ComboBox1->lineEdit(), QString::fromStdString(arg.at(1)));
      Clica(a->BitBtn1);
    } else if (tipo == "parada") {
      Clica(paleta->BotaoParada);
      TFormParada* p = Janelas().Parada;
      QVERIFY(p->isVisible());
      const bool aceita = arg.size() > base + 2 && arg[base + 2] == "aceita";
      QRadioButton* item = aceita ? p->ItemAceita : p->ItemRejeita;
      QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
      QVERIFY(item->isChecked());
      Clica(p->BitBtn1);
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown label kind: ") + QString::fromStdString(tipo)));
    }
    const QPoint ponto = NaTela(std::stoi(arg.at(base)), std::stoi(arg.at(base + 1)));
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, ponto);
    Historico();
  }

  void Liga(const std::vector<std::string>& arg) {
    const TRotulo* origem = Rotulo(arg.at(0));
    const TRotulo* destino = Rotulo(arg.at(1));
    Clica(Janelas().Opcoes->BotaoTrans);
    Arrasta(Centro(origem), Centro(destino));
    if (origem->Tipo == trLer) {
      TFormTransLer* t = Janelas().TransLer;
      QVERIFY(t->isVisible());
      Digita(t->ComboBox1->lineEdit(), QString::fromStdString(arg.at(2)));
      Clica(t->BitBtn1);
      QVERIFY(!t->isVisible());
    }
    Historico();
  }

  // A transition deleted as the user does: "Transições..." in the menu over
  // its origin label, then a double-click on its row (and OK to the
  // question).
  void Desliga(const std::vector<std::string>& arg) {
    const std::size_t k = std::stoul(arg.at(0)) - 1;
    QVERIFY(k < Programa().ListaTransicoes.size());
    ItemDoMenu(Programa().ListaTransicoes[k]->Origem, Trabalho()->Transies1);
    if (QTest::currentTestFailed()) return;
    TFormTransicao* t = app->Transicao();
    QVERIFY(t->isVisible());
    const auto& linhas = t->IndiceLinha();
    const auto it = std::find(linhas.begin(), linhas.end(), k);
    QVERIFY(it != linhas.end());
    QListWidgetItem* item = t->ListBox1->item(static_cast<int>(it - linhas.begin()));
    const QString pergunta = QStringLiteral("Deseja excluir a transição %1?").arg(item->text());
    // A double-click: a click, then the second press that makes it double.
    const QPoint ponto = t->ListBox1->visualItemRect(item).center();
    QTest::mouseClick(t->ListBox1->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(t->ListBox1->viewport(), Qt::LeftButton, {}, ponto);
    QCOMPARE(roteiro.Textos(TDialogosRoteiro::Tipo::ConfirmaOkCancela), QStringList{pergunta});
    Historico();
  }

  void Move(const std::vector<std::string>& arg) {
    Arrasta(Centro(Rotulo(arg.at(0))), NaTela(std::stoi(arg.at(1)), std::stoi(arg.at(2))));
    Historico();
  }

  void Salva() {
    const QString arquivo = pasta.filePath(QStringLiteral("roteiro.vrn"));
    roteiro.Arquivos.enqueue(arquivo);
    QVERIFY(Principal()->MenuArquivo->actions().contains(Principal()->SalvarComo1));
    Principal()->SalvarComo1->trigger();
    QCOMPARE(roteiro.Textos(TDialogosRoteiro::Tipo::SalvaArquivo).size(), 1);
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    log.push_back("salvo " + teste::Hex(bytes.toStdString()) +
                  " modificado=" + Bool(Trabalho()->isWindowModified()));
  }

  void Palavra(const std::string& palavra) {
    QVERIFY(Principal()->MenuEditar->actions().contains(Principal()->VarivelX1));
    Principal()->VarivelX1->trigger();
    TFormInserePalavra* p = app->InserePalavra();
    QVERIFY(p->isVisible());
    Digita(p->Edit1, palavra == "-" ? QString() : QString::fromStdString(palavra));
    Clica(p->BitBtn1);
    QVERIFY(!p->isVisible());
    log.push_back("x=" + X());
  }

  void Verifica() {
    Clica(Principal()->BotaoMonta);
    TFormVerifica* v = app->Verifica();
    QVERIFY(v->isVisible());
    const bool ok = v->BitBtn1->text() == QStringLiteral("OK!");
    Clica(v->BitBtn1);
    QCOMPARE(Execucao()->isVisible(), ok);
    log.push_back(std::string("verificacao ") + (ok ? "OK" : "ERRO") + EstadoExecucao());
  }

  void Passo() {
    QVERIFY(Execucao()->BotaoPasso->isEnabled());
    Clica(Execucao()->BotaoPasso);
    log.push_back("passo " + Codigo(roteiro.Mensagens()) + " executado=" + std::to_string(Executado()) +
                  EstadoExecucao());
  }

  // "Voltar um Passo": whether the step went back is whether the window
  // told of a step (it does only then); pressed while disabled, nothing.
  void Volta() {
    QSignalSpy dado(Execucao(), &TFormExecucao::PassoDado);
    Clica(Execucao()->BotaoVoltaPasso);
    log.push_back(std::string("volta ") + (dado.size() == 1 ? "sim" : "nao") + EstadoExecucao());
  }

  void Corre() {
    TControleExecucao* c = &app->Controle();
    QSignalSpy fim(c, &TControleExecucao::Terminada);
    QSignalSpy suspensa(c, &TControleExecucao::Suspendida);
    QToolButton* exec = Execucao()->BotaoExec;
    if (!exec->isEnabled()) {
      Clica(exec);
      QVERIFY(fim.isEmpty() && suspensa.isEmpty() && !c->Rodando());
      log.push_back(Recusado(exec->accessibleName()));
      return;
    }
    Clica(exec);
    if (fim.isEmpty() && suspensa.isEmpty())
      QVERIFY(QTest::qWaitFor([&] { return !fim.isEmpty() || !suspensa.isEmpty(); }, 60000));
    // The window took the ending as it was signalled (its end message too).
    QVERIFY(Execucao()->BotaoVoltar->isEnabled());
    if (!fim.isEmpty()) {
      const std::string codigo = Codigo(roteiro.Mensagens());
      QCOMPARE(QString::fromStdString(codigo),
               QString::fromLatin1(vren::Codigo(fim.front().front().value<TResultado>()).data()));
      log.push_back("fim " + codigo + EstadoExecucao());
    } else {
      QVERIFY2(roteiro.Mensagens().isEmpty(), qPrintable(roteiro.Mensagens().join(QLatin1Char('|'))));
      const auto* r = suspensa.front().front().value<const TRotulo*>();
      log.push_back("suspensa rotulo=" + std::to_string(Numero(r)) + EstadoExecucao());
    }
  }

  void Sai() {
    QVERIFY(Execucao()->BotaoVoltar->isEnabled());
    Clica(Execucao()->BotaoVoltar);
    QVERIFY(!Execucao()->isVisible());
    log.push_back("saiu amarelos=" + Amarelos() + " em-execucao=" + std::to_string(EmExecucao()));
  }

  // "Ponto de Parada" in the canvas menu over the label: it is offered while
  // editing and while a program runs.
  void Ponto(const std::string& n) {
    const TRotulo* r = Rotulo(n);
    ItemDoMenu(r, Trabalho()->PontoParada1);
    if (QTest::currentTestFailed()) return;
    const bool marcado = Trabalho()->Vista().Marcado(r);
    QCOMPARE(Painel()
                 ->Lista->item(static_cast<int>(Numero(r) - 1))
                 ->text()
                 .contains(QStringLiteral("ponto de parada")),
             marcado);
    log.push_back("ponto " + n + (marcado ? " on" : " off"));
  }

  void Traco() {
    // "Lista" shows the trace window; its rows are the trace.
    QToolButton* lista = Execucao()->BotaoLista;
    TFormLista* l = app->Lista();
    if (!lista->isEnabled()) {
      Clica(lista);
      QVERIFY(!l->isVisible());
      log.push_back(Recusado(lista->accessibleName()));
      return;
    }
    Clica(lista);
    QVERIFY(l->isVisible());
    std::string linha = "traco";
    for (const QString& t : l->Linhas()) {
      linha += ' ';
      linha += t.isEmpty() ? std::string("-") : Texto(t);
    }
    Clica(l->BitBtn1);
    QVERIFY(!l->isVisible());
    log.push_back(linha);
  }

  void AbreExercicio(const std::string& nome) {
    QVERIFY(app->Exercicios()->AbreExercicio(QStringLiteral(VREN_EXERCICIOS "/") +
                                             QString::fromStdString(nome) + QStringLiteral(".vrnx")));
    QVERIFY(app->Exercicios()->Painel->isVisible());
    log.push_back("exercicio " + Texto(Exercicio()->Titulo->text()));
  }

  void Confere() {
    QSignalSpy fim(Exercicio(), &TFormExercicio::ConferenciaTerminada);
    QVERIFY(Exercicio()->BotaoConferir->isEnabled());
    Clica(Exercicio()->BotaoConferir);
    QVERIFY(fim.wait(60000));
    Resposta();
  }

  void Faz(const TAcao& a) {
    log.push_back("> " + a.Linha);
    roteiro.Limpa();
    const auto& arg = a.Argumentos;
    const std::string& v = a.Verbo;
    if (v == "define" || v == "name") {
      Define(arg, v == "define");
    } else if (v == "place") {
      Coloca(arg);
    } else if (v == "link") {
      Liga(arg);
    } else if (v == "unlink") {
      Desliga(arg);
    } else if (v == "drag") {
      Move(arg);
    } else if (v == "undo" || v == "redo") {
      QAction* acao = v == "undo" ? app->Desfazer() : app->Refazer();
      QVERIFY(acao->isEnabled());
      acao->trigger();
      Historico();
    } else if (v == "save") {
      Salva();
    } else if (v == "x") {
      Palavra(arg.at(0));
    } else if (v == "verify") {
      Verifica();
    } else if (v == "step") {
      Passo();
    } else if (v == "back") {
      Volta();
    } else if (v == "run") {
      Corre();
    } else if (v == "leave") {
      Sai();
    } else if (v == "breakpoint") {
      Ponto(arg.at(0));
    } else if (v == "trace") {
      Traco();
    } else if (v == "exercise") {
      AbreExercicio(arg.at(0));
    } else if (v == "confer") {
      Confere();
    } else if (v == "answer") {
      Resposta();
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown action: ") + QString::fromStdString(a.Linha)));
    }
    if (QTest::currentTestFailed()) return;
    // No box but the ends of steps and runs, which the lines above tell.
    if (v != "step" && v != "run")
      QVERIFY2(roteiro.Mensagens().isEmpty(),
               qPrintable(QString::fromStdString(a.Linha) + QStringLiteral(": ") +
                          roteiro.Mensagens().join(QLatin1Char('|'))));
  }

 private slots:
  void init() {
    roteiro = TDialogosRoteiro();
    TAplicacao::TOpcoes o = vren::teste::OpcoesDeTeste(roteiro);
    o.PastaExercicios = QStringLiteral(VREN_EXERCICIOS);
    app = std::make_unique<TAplicacao>(o);
    app->Mostra();
    QVERIFY(QTest::qWaitForWindowExposed(app->Principal()));
    QVERIFY(pasta.isValid());
    // "Programa em Texto" open: the label executed and the one in execution
    // are read from it.
    app->findChild<TTeclas*>()->ProgramaTexto1->trigger();
    QVERIFY(Painel()->isVisible());
  }
  void cleanup() { app.reset(); }

  void OScriptPelasJanelas() {
    for (const TAcao& a : teste::LeRoteiro(Pasta + "roteiro.txt")) {
      Faz(a);
      if (QTest::currentTestFailed()) {
        for (const std::string& l : log) qWarning("%s", l.c_str());
        qWarning("at: %s", a.Linha.c_str());
        return;
      }
    }
    // Every line as the core and the page write it.
    const std::vector<std::string> esperado = teste::LeLinhas(Pasta + "roteiro.esperado");
    const std::size_t n = std::max(log.size(), esperado.size());
    auto linha = [](const std::vector<std::string>& l, std::size_t i) {
      return i < l.size() ? QString::fromStdString(l[i]) : QStringLiteral("(nothing)");
    };
    for (std::size_t i = 0; i < n; ++i) {
      const QString dado = linha(log, i), previsto = linha(esperado, i);
      QVERIFY2(dado == previsto,
               qPrintable(QStringLiteral("line %1 of roteiro.esperado differs:\n  expected: %2"
                                         "\n  desktop:  %3")
                              .arg(i + 1)
                              .arg(previsto, dado)));
    }
  }

};

VREN_QTEST_MAIN(TTesteRoteiro)
#include "test_roteiro.moc"
