// SPDX-License-Identifier: GPL-3.0-or-later
// The whole application through its real windows and the scripted dialog
// service: start-up, New, Open, Save, Save As, the save prompts, the figure,
// the work area, the way from editing to a run and back.

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include "display/desenho.h"
#include "editor/atribuicao.h"
#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/trabalho.h"
#include "editor/transicao.h"
#include "editor/transler.h"
#include "figure/geometria.h"
#include "files/vrn.h"
#include "run/dono_x.h"
#include "run/formexecucao.h"
#include "run/lista.h"
#include "run/verifica.h"
#include "shell/aplicacao.h"
#include "shell/areatrab.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "tests/editor/ambiente.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using Resposta = TServicoDialogos::Resposta;
using Tipo = TDialogosRoteiro::Tipo;
Q_DECLARE_METATYPE(Resposta)

namespace {

QString Dados(const char* nome) { return QStringLiteral(VREN_TEST_DATA "/vrn/") + QString::fromLatin1(nome); }

QByteArray Le(const QString& caminho) {
  QFile f(caminho);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

QString Titulo(const QWidget* w) { return w->windowTitle().remove(QStringLiteral("[*]")); }

}  // namespace

class TTesteAplicacao : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  std::unique_ptr<TAplicacao> app;
  QTemporaryDir pasta;

  std::string Bytes() { return GravaFluxograma(app->Documento().Programa()); }
  void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // Closes the flowchart window from its title bar, as a user does.
  void FechaTrabalho() {
    QMdiSubWindow* sub = app->Principal()->AreaMdi->subWindowList().value(0);
    QVERIFY(sub);
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private slots:
  void init() {
    roteiro = TDialogosRoteiro();
    app = std::make_unique<TAplicacao>(vren::teste::OpcoesDeTeste(roteiro));
    app->Mostra();
  }
  void cleanup() { app.reset(); }

  // The windows as a user first sees them.
  void Inicio() {
    TFormPrincipal* p = app->Principal();
    QCOMPARE(p->windowTitle(), QStringLiteral("Simulador Máquina de VREN"));
    QVERIFY(p->isVisible());
    QVERIFY(app->Trabalho());
    QCOMPARE(Titulo(app->Trabalho()), QStringLiteral("Fluxograma"));
    QCOMPARE(qobject_cast<QMdiSubWindow*>(app->Trabalho()->parentWidget())->mdiArea(), p->AreaMdi);
    QVERIFY(!app->Trabalho()->CanvasHabilitado());
    QVERIFY(app->Janelas().Opcoes->isVisible());
    for (const TDadosFerramenta& d : TabelaFerramentas)
      QVERIFY(!app->Janelas().Opcoes->Botao(d.Ferramenta)->isEnabled());
    QVERIFY(!p->BotaoMonta->isEnabled());
    const QList<QPair<QWidget*, QString>> titulos = {
        {app->Janelas().Opcoes, QStringLiteral("Instruções")},
        {app->InserePalavra(), QStringLiteral("Inserir Palavra")},
        {app->Janelas().Fluxograma, QStringLiteral("Criar Programa")},
        {app->Janelas().TransLer, QStringLiteral("Símbolo da Transição")},
        {app->Janelas().Parada, QStringLiteral("Condição de Parada")},
        {app->Verifica(), QStringLiteral("Verificando Integridade dos Dados...")},
        {app->Execucao(), QStringLiteral("Executar Programa")},
        {app->Janelas().Atribuicao, QStringLiteral("Atribuição")},
        {app->Lista(), QStringLiteral("Execução da Máquina")},
        {app->Transicao(), QStringLiteral("Transições")},
        {app->AreaTrab(), QStringLiteral("Definições da Área de Trabalho")}};
    for (const auto& [janela, titulo] : titulos) {
      QCOMPARE(janela->windowTitle(), titulo);
      if (janela != app->Janelas().Opcoes) QVERIFY(janela->isHidden());
    }
    // Undo and redo sit in "Editar", disabled.
    QCOMPARE(p->MenuEditar->actions().value(0), app->Desfazer());
    QVERIFY(!app->Desfazer()->isEnabled());
    QVERIFY(roteiro.Chamadas.isEmpty());
  }

  // Open announces what it changed, and the windows follow from that alone:
  // the canvas shows and describes the new flowchart, the caption names the
  // new program (the file's identity announced once).
  void AbrirAnunciaOFluxograma() {
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    TFormTrabalho* t = app->Trabalho();
    QSignalSpy alterado(&app->Documento(), &TDocumento::Alterado);
    QSignalSpy arquivo(&app->Documento(), &TDocumento::ArquivoAlterado);
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    QCOMPARE(alterado.size(), 1);
    QVERIFY(alterado.at(0).at(0).toUInt() & TDocumento::Fluxograma);
    QCOMPARE(arquivo.size(), 1);
    QCOMPARE(Titulo(t), QStringLiteral("Fluxograma - par"));
    const TPrograma& p = app->Documento().Programa();
    QVERIFY(t->PaintBox1->accessibleDescription().startsWith(QStringLiteral("2 rótulos: Partida; Aceita")));
    QImage esperada(t->PaintBox1->Imagem.size(), QImage::Format_RGB32);
    display::AtualizaTela(esperada, p);
    QCOMPARE(t->PaintBox1->Imagem, esperada);
  }

  // X has one owner: the grid follows each of its changes exactly once,
  // whoever made it (the word entry, a run, New), and nothing refreshes it by
  // hand.
  void GradeSegueODonoDeX() {
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    TGradePalavra* grade = app->Principal()->Palavra;
    QSignalSpy mudou(grade->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy avisos(&app->X(), &TDonoX::Alterado);
    app->Principal()->BotaoVarXClick();
    QTest::keyClicks(app->InserePalavra()->Edit1, QStringLiteral("abab"));
    QTest::mouseClick(app->InserePalavra()->BitBtn1, Qt::LeftButton);
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(mudou.size(), 1);
    QCOMPARE(grade->Texto(), QStringLiteral("abab"));

    QTest::mouseClick(app->Principal()->BotaoMonta, Qt::LeftButton);
    QTest::mouseClick(app->Verifica()->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(app->Execucao()->BotaoPasso, Qt::LeftButton);
    QTest::mouseClick(app->Execucao()->BotaoPasso, Qt::LeftButton);
    QCOMPARE(avisos.size(), mudou.size());
    QCOMPARE(grade->Texto(), QStringLiteral("ab"));
    QTest::mouseClick(app->Execucao()->BotaoVoltar, Qt::LeftButton);

    mudou.clear();
    avisos.clear();
    app->BotaoNovoClick();
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(mudou.size(), 1);
    QCOMPARE(grade->Texto(), QString());
  }

  // The 23-line example opens whole: labels, caption, tools, "Verifica".
  void AbreOExemplo() {
    app->X().DefinePalavra("ab");
    roteiro.Arquivos.enqueue(Dados("par.vrn"));
    app->BotaoAbrirClick();
    QCOMPARE(roteiro.Chamadas.value(0).texto, QStringLiteral("Abrir Máquina de VREN..."));
    QVERIFY(roteiro.Chamadas.value(0).filtros.value(0).startsWith(QStringLiteral("Fluxogramas VREN")));
    const TPrograma& p = app->Documento().Programa();
    QCOMPARE(p.ListaRotulos.size(), 2u);
    QCOMPARE(p.ListaRotulos[1]->Texto, std::string("Aceita"));
    QCOMPARE(Titulo(app->Trabalho()), QStringLiteral("Fluxograma - par"));
    QCOMPARE(app->NomePrograma(), QStringLiteral("par"));
    QVERIFY(app->Trabalho()->CanvasHabilitado());
    QVERIFY(app->Principal()->BotaoMonta->isEnabled());
    QVERIFY(app->Janelas().Opcoes->BotaoPartida->isHidden());
    QVERIFY(app->Janelas().Opcoes->BotaoLer->isEnabled());
    QCOMPARE(app->X().TamanhoPalavra(), 0u);
    QVERIFY(!app->Documento().Modificado());
    QCOMPARE(Bytes(), Le(Dados("par.vrn")).toStdString());
    // The canvas size of the file is what the work area dialog offers.
    app->AreaTrabalho1Click();
    QCOMPARE(app->AreaTrab()->Edit1->text(), QStringLiteral("346"));
    QCOMPARE(app->AreaTrab()->Edit2->text(), QStringLiteral("534"));
  }

  // A file without a start label leaves the start tool available.
  void AbreSemPartida() {
    roteiro.Arquivos.enqueue(Dados("vazio_novo.vrn"));
    QVERIFY(app->AbreFluxograma(Dados("vazio_novo.vrn")));
    QVERIFY(!app->Janelas().Opcoes->BotaoPartida->isHidden());
    QVERIFY(app->Janelas().Opcoes->BotaoPartida->isEnabled());
  }

  // A bad file is reported with its line and costs nothing: the program, the
  // caption and unsaved work stay as they were.
  void AberturaFalhaNaoPerdeNada() {
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    app->Documento().MoveRotulo(app->Documento().Programa().ListaRotulos[0], 5, 5);
    const std::string antes = Bytes();
    QVERIFY(!app->AbreFluxograma(Dados("ruins/indice_m.vrn")));
    QCOMPARE(roteiro.Textos(Tipo::Erro).size(), 1);
    QVERIFY2(roteiro.Textos(Tipo::Erro).first().contains(QStringLiteral("Linha ")),
             qPrintable(roteiro.Textos(Tipo::Erro).first()));
    QCOMPARE(Bytes(), antes);
    QCOMPARE(Titulo(app->Trabalho()), QStringLiteral("Fluxograma - paridade"));
    QVERIFY(app->Documento().Modificado());
    QVERIFY(!app->AbreFluxograma(pasta.filePath(QStringLiteral("nao_existe.vrn"))));
    QCOMPARE(Bytes(), antes);
  }

  // Save As writes the file and names the program in the caption; Save then
  // writes to the same file without asking; a failed Save As changes nothing.
  void SalvarComoESalvar() {
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    const QString caminho = pasta.filePath(QStringLiteral("copia.vrn"));
    roteiro.Limpa();
    roteiro.Arquivos.enqueue(caminho);
    app->BotaoSalvarClick();
    const TDialogosRoteiro::Chamada c = roteiro.Chamadas.value(0);
    QCOMPARE(c.tipo, Tipo::SalvaArquivo);
    QCOMPARE(c.texto, QStringLiteral("Salvar Máquina de VREN..."));
    QCOMPARE(c.nomeInicial, QStringLiteral("semnome"));
    QCOMPARE(c.extensao, QStringLiteral("vrn"));
    QCOMPARE(Le(caminho), Le(Dados("par.vrn")));

    app->Documento().DefineNome("outro");
    app->Documento().ColocaRotulo(trLer, 200, 200, {}, false);
    QVERIFY(app->Documento().Modificado());
    roteiro.Limpa();
    app->Salvar1Click();
    QVERIFY(roteiro.Chamadas.isEmpty());  // no dialog: the window has its file
    QCOMPARE(Le(caminho).toStdString(), Bytes());
    QVERIFY(!app->Documento().Modificado());
    QCOMPARE(Titulo(app->Trabalho()), QStringLiteral("Fluxograma - par"));  // Save keeps the caption

    roteiro.Arquivos.enqueue(pasta.filePath(QStringLiteral("nao/ha/x.vrn")));
    app->Documento().MoveRotulo(app->Documento().Programa().ListaRotulos[0], 1, 1);
    app->BotaoSalvarClick();
    QCOMPARE(roteiro.Textos(Tipo::Erro).size(), 1);
    QCOMPARE(Titulo(app->Trabalho()), QStringLiteral("Fluxograma - par"));
    QCOMPARE(app->Documento().NomeArquivo(), caminho);
    QVERIFY(app->Documento().Modificado());

    // Save right after New asks for a name.
    app->BotaoNovoClick();
    roteiro.Limpa();
    app->Salvar1Click();
    QCOMPARE(roteiro.Chamadas.value(0).tipo, Tipo::SalvaArquivo);
  }

  // Closing the flowchart window asks; each answer does what it says, and
  // New brings the window back.
  void PerguntaAoFecharOFluxograma() {
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    const std::string antes = Bytes();
    roteiro.Respostas.enqueue(Resposta::Fechou);
    FechaTrabalho();
    QCOMPARE(roteiro.Textos(Tipo::PerguntaSimNao),
             QStringList{QStringLiteral("Deseja Salvar o Fluxograma VREN?")});
    QVERIFY(app->Trabalho());

    // Yes with a file that cannot be written: the window stays.
    const QString soLeitura = pasta.filePath(QStringLiteral("nao/ha/p.vrn"));
    app->Documento().DefineNomeArquivo(soLeitura);
    roteiro.Respostas.enqueue(Resposta::Sim);
    FechaTrabalho();
    QVERIFY(app->Trabalho());
    QCOMPARE(roteiro.Textos(Tipo::Erro).size(), 1);

    // Yes with a good file: saved, then closed.
    const QString caminho = pasta.filePath(QStringLiteral("p.vrn"));
    app->Documento().DefineNomeArquivo(caminho);
    roteiro.Respostas.enqueue(Resposta::Sim);
    FechaTrabalho();
    QVERIFY(!app->Trabalho());
    QCOMPARE(Le(caminho).toStdString(), antes);
    QCOMPARE(Bytes(), antes);  // the program stays in memory

    // Without a flowchart window the figure commands do nothing.
    roteiro.Limpa();
    app->BotaoPrintClick();
    app->BotaoSalvaFigClick();
    app->BotaoCopiaClick();
    QVERIFY(roteiro.Chamadas.isEmpty());

    // New creates it again, captioned "Fluxograma".
    app->BotaoNovoClick();
    QVERIFY(app->Trabalho());
    QCOMPARE(Titulo(app->Trabalho()), QStringLiteral("Fluxograma"));
    QCOMPARE(app->Principal()->AreaMdi->subWindowList().size(), 1);

    // No: closed without saving; Yes without a file asks for a name, and a
    // cancelled dialog keeps the window.
    roteiro.Respostas.enqueue(Resposta::Sim);
    FechaTrabalho();
    QVERIFY(app->Trabalho());
    QCOMPARE(roteiro.Chamadas.last().tipo, Tipo::SalvaArquivo);
    roteiro.Respostas.enqueue(Resposta::Nao);
    FechaTrabalho();
    QVERIFY(!app->Trabalho());
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));  // Open creates it too
    QVERIFY(app->Trabalho());
    QCOMPARE(Titulo(app->Trabalho()), QStringLiteral("Fluxograma - par"));
  }

  // Leaving asks only when there are unsaved changes, with Sim, Não and
  // Cancelar; Cancelar (and Esc, the title bar) keeps everything.
  void PerguntaAoSairSoComMudancas() {
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    QVERIFY(app->Principal()->close());
    QVERIFY(roteiro.Chamadas.isEmpty());
    init();
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    app->Documento().DefineNome("mudou");
    const std::string mudado = Bytes();
    roteiro.Respostas.enqueue(Resposta::Cancela);
    QVERIFY(!app->Principal()->close());
    QCOMPARE(roteiro.Textos(Tipo::PerguntaSimNaoCancela),
             QStringList{QStringLiteral("Deseja Salvar o Fluxograma VREN?")});
    QVERIFY(app->Principal()->isVisible());
    QVERIFY(app->Janelas().Opcoes->isVisible());
    QCOMPARE(Bytes(), mudado);
    QVERIFY(app->Desfazer()->isEnabled());
    roteiro.Respostas.enqueue(Resposta::Nao);
    QVERIFY(app->Principal()->close());
    QVERIFY(roteiro.Textos(Tipo::PerguntaSimNao).isEmpty());  // never the flowchart's own
    // Sim without a file: the save dialog; cancelled, nothing is left; with a
    // name, saved, then gone.
    init();
    app->Documento().DefineNome("novo");
    roteiro.Respostas << Resposta::Sim << Resposta::Sim;
    QVERIFY(!app->Principal()->close());
    QCOMPARE(roteiro.Chamadas.last().tipo, Tipo::SalvaArquivo);
    QVERIFY(app->Janelas().Opcoes->isVisible());
    const QString caminho = pasta.filePath(QStringLiteral("salvo.vrn"));
    roteiro.Arquivos.enqueue(caminho);
    QVERIFY(app->Principal()->close());
    QCOMPARE(Le(caminho).toStdString(), Bytes());
    // Undoing back to the saved state leaves nothing to ask about.
    init();
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    app->Documento().DefineNome("mudou");
    app->Desfazer()->trigger();
    QVERIFY(app->Principal()->close());
    QVERIFY(roteiro.Chamadas.isEmpty());
  }

  // Leaving takes every window off the screen, whatever is open, so that the
  // application ends; the palette's own close (a window manager's close box
  // or Alt+F4) is the same as "Sair".
  void SairFechaTodasAsJanelas_data() {
    QTest::addColumn<bool>("pelaPaleta");
    QTest::newRow("Sair") << false;
    QTest::newRow("palette closed by the window manager") << true;
  }
  void SairFechaTodasAsJanelas() {
    QFETCH(bool, pelaPaleta);
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    app->Principal()->AreaTrabalho1Click();
    app->TestaPalavras1Click();
    app->Lista()->show();
    app->Sobre1Click();
    app->BotaoProgClick();
    QVERIFY(QTest::qWaitForWindowExposed(app->Janelas().Opcoes));
    if (pelaPaleta) {
      app->Janelas().Opcoes->windowHandle()->close();  // as the window system asks
    } else {
      app->Principal()->Sair1->trigger();
    }
    QVERIFY(!app->Principal()->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
      QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
    QVERIFY(roteiro.Chamadas.isEmpty());
  }

  // New and Open with unsaved changes ask first: Sim saves (a cancelled save
  // cancels the command), Não goes on, Cancelar keeps everything and the
  // history. With nothing unsaved they ask nothing.
  void NovoEAbrirPerguntamAntes_data() {
    QTest::addColumn<bool>("abrir");
    QTest::addColumn<Resposta>("resposta");
    QTest::addColumn<bool>("gravavel");  // the program's file can be written
    QTest::addColumn<bool>("segue");
    for (const bool abrir : {false, true}) {
      const char* c = abrir ? "Open" : "New";
      QTest::addRow("%s, Cancelar", c) << abrir << Resposta::Cancela << true << false;
      QTest::addRow("%s, title bar", c) << abrir << Resposta::Fechou << true << false;
      QTest::addRow("%s, Nao", c) << abrir << Resposta::Nao << true << true;
      QTest::addRow("%s, Sim, save failed", c) << abrir << Resposta::Sim << false << false;
      QTest::addRow("%s, Sim, saved", c) << abrir << Resposta::Sim << true << true;
    }
  }
  void NovoEAbrirPerguntamAntes() {
    QFETCH(bool, abrir);
    QFETCH(Resposta, resposta);
    QFETCH(bool, gravavel);
    QFETCH(bool, segue);
    // Nothing unsaved: no question.
    roteiro.Arquivos.enqueue(Dados("par.vrn"));
    app->BotaoAbrirClick();
    app->BotaoNovoClick();
    QCOMPARE(roteiro.Chamadas.size(), 1);  // the open dialog only
    roteiro.Limpa();

    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    app->Documento().DefineNome("trabalho");
    app->Documento().MoveRotulo(app->Documento().Programa().ListaRotulos[0], 5, 5);
    const QString salvo =
        pasta.filePath(gravavel ? QStringLiteral("trabalho.vrn") : QStringLiteral("nao/ha/t.vrn"));
    app->Documento().DefineNomeArquivo(salvo);
    const std::string antes = Bytes();
    roteiro.Respostas.enqueue(resposta);
    roteiro.Arquivos.enqueue(Dados("par.vrn"));  // for Open's dialog
    if (abrir) {
      app->BotaoAbrirClick();
    } else {
      app->BotaoNovoClick();
    }
    QCOMPARE(roteiro.Textos(Tipo::PerguntaSimNaoCancela),
             QStringList{QStringLiteral("Deseja Salvar o Fluxograma VREN?")});
    QCOMPARE(roteiro.Chamadas.first().tipo, Tipo::PerguntaSimNaoCancela);  // before any dialog
    if (resposta == Resposta::Sim && gravavel) QCOMPARE(Le(salvo).toStdString(), antes);
    if (resposta == Resposta::Sim && !gravavel) QCOMPARE(roteiro.Textos(Tipo::Erro).size(), 1);
    if (!segue) {
      QCOMPARE(Bytes(), antes);
      QVERIFY(app->Desfazer()->isEnabled());  // the history stays
      QCOMPARE(roteiro.Textos(Tipo::AbreArquivo).size(), 0);
      return;
    }
    if (abrir) {
      QCOMPARE(app->Documento().Programa().Nome, std::string("par"));
    } else {
      QVERIFY(app->Documento().Programa().ListaRotulos.empty());
    }
  }

  // The bitmap holds the canvas picture; printing gives a PDF page and leaves
  // the canvas usable and the status bar empty.
  void Figura() {
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    const QString bmp = pasta.filePath(QStringLiteral("f.bmp"));
    roteiro.Arquivos.enqueue(bmp);
    app->BotaoSalvaFigClick();
    QCOMPARE(roteiro.Chamadas.last().texto, QStringLiteral("Salvar Figura do Fluxograma VREN..."));
    const QImage lida = QImage(bmp).convertToFormat(QImage::Format_RGB32);
    // The work area the file stores, as the command line writes it, whatever
    // the window's size; the canvas's top-left part.
    QCOMPARE(lida.size(), QSize(534, 346));
    QVERIFY(app->Trabalho()->PaintBox1->Imagem.width() > 534);
    QVERIFY(lida ==
            app->Trabalho()->PaintBox1->Imagem.copy(0, 0, 534, 346).convertToFormat(QImage::Format_RGB32));
    QImage linhaDeComando(534, 346, QImage::Format_RGB32);
    display::Desenha(linhaDeComando, figura::FiguraDoPrograma(app->Documento().Programa(), 534, 346));
    QVERIFY(lida == linhaDeComando);
    QVERIFY(app->Trabalho()->CanvasHabilitado());
    QCOMPARE(app->Principal()->TextoStatus(), QString());

    roteiro.ArquivoPdf = pasta.filePath(QStringLiteral("f.pdf"));
    roteiro.Impressoes.enqueue(true);
    app->BotaoPrintClick();
    QVERIFY(Le(roteiro.ArquivoPdf).startsWith("%PDF"));
    QVERIFY(app->Trabalho()->CanvasHabilitado());
    QCOMPARE(app->Principal()->TextoStatus(), QString());
    QVERIFY(roteiro.Textos(Tipo::Erro).isEmpty());

    // A label placed beyond the work area grows the figure to hold it.
    app->Documento().MoveRotulo(app->Documento().Programa().ListaRotulos[1], 500, 330);
    const QString maior = pasta.filePath(QStringLiteral("maior.png"));
    roteiro.Arquivos.enqueue(maior);
    app->BotaoSalvaFigClick();
    QCOMPARE(QImage(maior).size(), QSize(561, 371));

    // A failed save reports it with the canvas already usable again.
    roteiro.Arquivos.enqueue(pasta.filePath(QStringLiteral("nao/ha/f.bmp")));
    app->BotaoSalvaFigClick();
    QCOMPARE(roteiro.Textos(Tipo::Erro).size(), 1);
    QVERIFY(roteiro.Textos(Tipo::Erro)
                .first()
                .startsWith(CaminhoCurto(pasta.filePath(QStringLiteral("nao/ha/f.bmp")))));
    QVERIFY(app->Trabalho()->CanvasHabilitado());
    QCOMPARE(app->Principal()->TextoStatus(), QString());
  }

  // Once the trace has been printed, a print of the figure offers the job
  // "Arquivo VREN" and the PDF carries it as its title; before, the job has
  // no title of its own.
  void FiguraDepoisDoTraco() {
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    roteiro.ArquivoPdf = pasta.filePath(QStringLiteral("f.pdf"));
    if (TituloDaImpressora().isEmpty()) {
      roteiro.Impressoes.enqueue(false);
      app->BotaoPrintClick();
      QCOMPARE(roteiro.Chamadas.last().tipo, Tipo::Imprime);
      QCOMPARE(roteiro.Chamadas.last().texto, QString());
    }
    roteiro.Impressoes.enqueue(true);
    app->Lista()->BitBtn2Click();
    roteiro.Impressoes.enqueue(true);
    app->BotaoPrintClick();
    QCOMPARE(roteiro.Chamadas.last().texto, QStringLiteral("Arquivo VREN"));
    QByteArray titulo("\xFE\xFF", 2);
    for (char ch : QByteArray("Arquivo VREN")) titulo.append('\0').append(ch);
    QVERIFY(Le(roteiro.ArquivoPdf).contains("/Title (" + titulo + ")"));
    QVERIFY(roteiro.Textos(Tipo::Erro).isEmpty());
  }

  // From a defined program to a run and back: verification, the execution
  // window, editing closed meanwhile, the message, "Voltar".
  void DaEdicaoAExecucaoEVolta() {
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    app->X().DefinePalavra("aa");
    app->Principal()->AtualizaPalavra();
    Clica(app->Principal()->BotaoMonta);
    QVERIFY(app->Verifica()->isVisible());
    QCOMPARE(app->Verifica()->BitBtn1->text(), QStringLiteral("OK!"));
    Clica(app->Verifica()->BitBtn1);
    QVERIFY(app->Execucao()->isVisible());
    QVERIFY(app->Janelas().Opcoes->isHidden());
    QVERIFY(!app->Principal()->BotaoMonta->isEnabled());
    QVERIFY(app->Documento().EdicaoFechada());
    QVERIFY(!app->Trabalho()->CanvasHabilitado());
    app->Documento().MoveRotulo(app->Documento().Programa().ListaRotulos[0], 0, 0);
    QVERIFY(!app->Desfazer()->isEnabled());

    Clica(app->Execucao()->BotaoExec);
    QTRY_VERIFY(app->Execucao()->BotaoVoltar->isEnabled());
    QCOMPARE(roteiro.Mensagens().value(0), QStringLiteral("Palavra Aceita"));
    Clica(app->Execucao()->BotaoVoltar);
    QVERIFY(app->Execucao()->isHidden());
    QVERIFY(app->Janelas().Opcoes->isVisible());
    QVERIFY(app->Principal()->BotaoMonta->isEnabled());
    QVERIFY(!app->Documento().EdicaoFechada());
    QVERIFY(app->Trabalho()->CanvasHabilitado());
  }
};

VREN_QTEST_MAIN(TTesteAplicacao)
#include "test_aplicacao.moc"
