// SPDX-License-Identifier: GPL-3.0-or-later
// The test window through its real widgets: words typed with expected
// results, the table, its summary and sorting, a double-click into X, a bad
// line, generated words and their steps plot, the comparison with a reference
// file, loading and saving the words, and Cancel.

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <memory>

#include "editor/opcoes.h"
#include "editor/trabalho.h"
#include "engine/lote.h"
#include "model/variavel_x.h"
#include "run/controle.h"
#include "run/dono_x.h"
#include "run/formexecucao.h"
#include "run/graficopassos.h"
#include "run/testapalavras.h"
#include "run/verifica.h"
#include "shell/aplicacao.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "tests/run/ambiente_run.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/construtor.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/percurso_tab.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using namespace vren::teste;

namespace {

const QString kDados = QStringLiteral(VREN_TEST_DATA "/vrn/");

// A list of UTF-8 texts.
QStringList L(std::initializer_list<const char*> textos) {
  QStringList l;
  for (const char* t : textos) l << QString::fromUtf8(t);
  return l;
}

struct TAmbiente {
  Construtor c;
  TDonoX x;
  TDialogosRoteiro roteiro;
  std::unique_ptr<TFormTestaPalavras> janela;

  explicit TAmbiente(bool errado = false) {
    IgnoraAvisoDeRaise();
    ParidadeAbc(c, errado);
    janela = std::make_unique<TFormTestaPalavras>(c.p, x, roteiro);
    janela->show();
  }

  // Clicks and waits for the batch's end.
  bool Roda(QPushButton* botao) {
    QSignalSpy fim(janela.get(), &TFormTestaPalavras::LoteTerminado);
    QTest::mouseClick(botao, Qt::LeftButton);
    if (!janela->Ocupado() && fim.isEmpty()) return false;  // refused
    return fim.count() > 0 || fim.wait(20000);
  }

  QString Celula(int linha, int coluna) const {
    return janela->Modelo->data(janela->Modelo->index(linha, coluna)).toString();
  }
  QStringList Coluna(int coluna) const {
    QStringList l;
    for (int i = 0; i < janela->Modelo->rowCount(); ++i) l << Celula(i, coluna);
    return l;
  }
  // Types the text key by key: Return ends a line, Tab goes into the text.
  void Escreve(const QString& texto) {
    janela->Palavras->setFocus();
    for (QChar ch : texto) {
      if (ch == QLatin1Char('\n')) {
        QTest::keyClick(janela->Palavras, Qt::Key_Return);
      } else if (ch == QLatin1Char('\t')) {
        QTest::keyClick(janela->Palavras, Qt::Key_Tab);
      } else {
        QTest::keyClicks(janela->Palavras, QString(ch));
      }
    }
  }
};

}  // namespace

class TTesteTestaPalavras : public QObject {
  Q_OBJECT

 private slots:
  void janela() {
    TAmbiente a;
    QCOMPARE(a.janela->windowTitle(), QStringLiteral("Testar Palavras"));
    const QList<QPair<QWidget*, QString>> nomes{
        {a.janela->Palavras, QStringLiteral("Palavras")},
        {a.janela->BotaoCarregar, QStringLiteral("Carregar...")},
        {a.janela->BotaoSalvar, QStringLiteral("Salvar...")},
        {a.janela->BotaoTestar, QStringLiteral("Testar")},
        {a.janela->Comprimento, QStringLiteral("Comprimento máximo")},
        {a.janela->BotaoGerar, QStringLiteral("Gerar e Testar")},
        {a.janela->BotaoComparar, QStringLiteral("Comparar com...")},
        {a.janela->BotaoCancelar, QStringLiteral("Cancelar")},
        {a.janela->Tabela, QStringLiteral("Resultados")},
        {a.janela->Grafico, QStringLiteral("Passos por Comprimento")},
    };
    for (const auto& [w, nome] : nomes) QCOMPARE(w->accessibleName(), nome);
    // The words' help names every result a line may expect.
    const QString ajuda = a.janela->Palavras->accessibleDescription();
    QVERIFY(ajuda.contains(QStringLiteral("SEM_SAIDA ou MEMORIA. A palavra vazia")));
    for (std::string_view codigo : CodigosResultado)
      QVERIFY2(ajuda.contains(QString::fromUtf8(codigo.data(), static_cast<qsizetype>(codigo.size()))),
               codigo.data());
    QVERIFY(!a.janela->BotaoCancelar->isEnabled());
    QVERIFY(a.janela->BotaoTestar->isEnabled());
  }

  // Words typed with and without an expected result: the table, agreement in
  // text, the summary; sorting by a column through the header.
  // From the keyboard: Tab is typed into the words and Ctrl+Tab leaves
  // them; from there Tab reaches every button and the table before it comes
  // back to the words; Enter in the words ends a line, elsewhere it presses
  // "Testar"; Esc closes the window, keeping the words.
  void teclado() {
    TAmbiente a;
    a.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(a.janela.get()));
    a.Escreve(QStringLiteral("aa\tACEITA\nab"));
    QCOMPARE(a.janela->Palavras->toPlainText(), QStringLiteral("aa\tACEITA\nab"));
    QTest::keyClick(a.janela->Palavras, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(QApplication::focusWidget() != a.janela->Palavras);
    QCOMPARE(a.janela->Palavras->toPlainText(), QStringLiteral("aa\tACEITA\nab"));
    QStringList percurso{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 20 && QApplication::focusWidget() != a.janela->Palavras; ++i)
      percurso += vren::teste::PercursoTab(a.janela.get(), 1);
    const qsizetype volta = percurso.indexOf(QStringLiteral("Palavras"));
    QVERIFY2(volta > 0, qPrintable(percurso.join(QStringLiteral(", "))));
    percurso = percurso.mid(0, volta);
    for (QPushButton* b : {a.janela->BotaoCarregar, a.janela->BotaoSalvar, a.janela->BotaoTestar,
                           a.janela->BotaoGerar, a.janela->BotaoComparar})
      QVERIFY2(percurso.contains(b->objectName()), qPrintable(percurso.join(QStringLiteral(", "))));
    QVERIFY(percurso.contains(QStringLiteral("Tabela")));
    // Shift+Ctrl+Tab leaves the words backwards.
    QTest::keyClick(a.janela->Palavras, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::focusWidget() != a.janela->Palavras);

    a.janela->Palavras->setFocus();
    QTest::keyClick(a.janela->Palavras, Qt::Key_Return);
    QCOMPARE(a.janela->Modelo->rowCount(), 0);
    QCOMPARE(a.janela->Palavras->toPlainText(), QStringLiteral("aa\tACEITA\nab\n"));

    QSignalSpy fim(a.janela.get(), &TFormTestaPalavras::LoteTerminado);
    a.janela->Comprimento->setFocus();
    QTest::keyClick(a.janela->Comprimento, Qt::Key_Return);
    QVERIFY(fim.count() > 0 || fim.wait(20000));
    QCOMPARE(a.janela->Modelo->rowCount(), 2);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!a.janela->isVisible());
    QCOMPARE(a.janela->Palavras->toPlainText(), QStringLiteral("aa\tACEITA\nab\n"));
  }

  void tabelaEResumo() {
    TAmbiente a;
    a.Escreve(QStringLiteral("aa\tACEITA\nab\taceita\n\tACEITA\nbab\nabca\tREJEITADA"));
    QCOMPARE(a.janela->Palavras->toPlainText(),
             QStringLiteral("aa\tACEITA\nab\taceita\n\tACEITA\nbab\nabca\tREJEITADA"));
    QVERIFY(a.Roda(a.janela->BotaoTestar));
    QCOMPARE(a.janela->Modelo->rowCount(), 5);
    QCOMPARE(a.Coluna(TModeloTeste::cPalavra), L({"aa", "ab", "(vazia)", "bab", "abca"}));
    QCOMPARE(a.Coluna(TModeloTeste::cResultado), L({"ACEITA", "REJEITADA", "ACEITA", "REJEITADA", "ACEITA"}));
    // One read per symbol, the empty-X read and the halt label.
    QCOMPARE(a.Coluna(TModeloTeste::cPassos), L({"4", "4", "2", "5", "6"}));
    QCOMPARE(a.Coluna(TModeloTeste::cX), L({"", "", "", "", ""}));
    QCOMPARE(a.Coluna(TModeloTeste::cEsperado), L({"ACEITA", "ACEITA", "ACEITA", "", "REJEITADA"}));
    QCOMPARE(a.Coluna(TModeloTeste::cConfere), L({"Sim", "NÃO", "Sim", "", "NÃO"}));
    QCOMPARE(a.janela->Resumo->text(),
             QStringLiteral("2 aprovadas, 2 reprovadas, 1 sem resultado esperado (5 de 5 palavras)"));
    QCOMPARE(a.janela->Progresso->value(), 1000);

    // A click on "Rótulos executados" sorts by it; a second click, downwards.
    QHeaderView* cabecalho = a.janela->Tabela->horizontalHeader();
    const int x = cabecalho->sectionViewportPosition(TModeloTeste::cPassos) + 5;
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, QPoint(x, cabecalho->height() / 2));
    QCOMPARE(a.Coluna(TModeloTeste::cPalavra), L({"(vazia)", "aa", "ab", "bab", "abca"}));
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, QPoint(x, cabecalho->height() / 2));
    QCOMPARE(a.Coluna(TModeloTeste::cPalavra), L({"abca", "bab", "aa", "ab", "(vazia)"}));
    // The word column sorts in shortlex order.
    const int xp = cabecalho->sectionViewportPosition(TModeloTeste::cPalavra) + 5;
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, QPoint(xp, cabecalho->height() / 2));
    QCOMPARE(a.Coluna(TModeloTeste::cPalavra), L({"(vazia)", "aa", "ab", "bab", "abca"}));

    // One of each, and one word: the singular.
    a.janela->Palavras->setPlainText(QStringLiteral("aa\tACEITA\nab\tACEITA\nbab"));
    QVERIFY(a.Roda(a.janela->BotaoTestar));
    QCOMPARE(a.janela->Resumo->text(),
             QStringLiteral("1 aprovada, 1 reprovada, 1 sem resultado esperado (3 de 3 palavras)"));
    a.janela->Palavras->setPlainText(QStringLiteral("aa\tACEITA"));
    QVERIFY(a.Roda(a.janela->BotaoTestar));
    QCOMPARE(a.janela->Resumo->text(), QStringLiteral("1 aprovada, 0 reprovadas (1 de 1 palavra)"));
  }

  void duploCliquePoeEmX() {
    TAmbiente a;
    a.Escreve(QStringLiteral("abc\ncab"));
    QVERIFY(a.Roda(a.janela->BotaoTestar));
    QSignalSpy alterado(a.janela.get(), &TFormTestaPalavras::XAlterado);
    const QRect r = a.janela->Tabela->visualRect(a.janela->Modelo->index(1, TModeloTeste::cResultado));
    QTest::mouseClick(a.janela->Tabela->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(a.janela->Tabela->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(alterado.count(), 1);
    QCOMPARE(a.x.Conteudo(), std::string("cab"));
    // While a run uses X, a double-click says so and leaves X alone.
    a.janela->XOcupado = [] { return true; };
    const QRect r0 = a.janela->Tabela->visualRect(a.janela->Modelo->index(0, TModeloTeste::cPalavra));
    QTest::mouseClick(a.janela->Tabela->viewport(), Qt::LeftButton, {}, r0.center());
    QTest::mouseDClick(a.janela->Tabela->viewport(), Qt::LeftButton, {}, r0.center());
    QCOMPARE(alterado.count(), 1);
    QCOMPARE(a.x.Conteudo(), std::string("cab"));
    QCOMPARE(a.roteiro.Mensagens().value(0),
             QStringLiteral("Pare a computação antes de pôr outra palavra em X."));
  }

  // A bad line: the message names it, the cursor goes to it, nothing typed is lost.
  void linhaRuim() {
    TAmbiente a;
    const QString texto = QStringLiteral("ab\nba\tTALVEZ\nc");
    a.Escreve(texto);
    QVERIFY(a.Roda(a.janela->BotaoTestar));
    QCOMPARE(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).value(0),
             QStringLiteral(
                 "Palavras, linha 2: resultado esperado desconhecido \"TALVEZ\"; use ACEITA, REJEITADA, "
                 "INDEFINICAO, LIMITE, LACO, SEM_SAIDA ou MEMORIA"));
    QCOMPARE(a.janela->Palavras->toPlainText(), texto);
    QCOMPARE(a.janela->Palavras->textCursor().block().blockNumber(), 1);
    QCOMPARE(a.janela->Modelo->rowCount(), 0);
    // A character Windows-1252 cannot hold.
    a.janela->Palavras->setPlainText(QStringLiteral("ab\n\nĀ"));
    QVERIFY(a.Roda(a.janela->BotaoTestar));
    QVERIFY(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro)
                .value(1)
                .startsWith(QStringLiteral("Palavras, linha 3: a palavra")));
    // Several: every one with its line, the cursor on the first.
    a.janela->Palavras->setPlainText(
        QStringLiteral("ab\nba\tTALVEZ\nc\naa\tACEITA\textra\naa\tREJEITADA\tx"));
    QVERIFY(a.Roda(a.janela->BotaoTestar));
    const QString erro = a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).value(2);
    QVERIFY2(erro.startsWith(QStringLiteral("Palavras: 3 linhas com problema; corrija-as e teste de novo:\n"
                                            "linha 2: resultado esperado desconhecido \"TALVEZ\"")),
             qPrintable(erro));
    QVERIFY2(
        erro.contains(QStringLiteral("\nlinha 4: a linha tem um campo a mais depois do resultado esperado "
                                     "(\"extra\")")),
        qPrintable(erro));
    QVERIFY(erro.contains(QStringLiteral("\nlinha 5: a linha tem um campo a mais")));
    QCOMPARE(a.janela->Palavras->textCursor().block().blockNumber(), 1);
    QCOMPARE(a.janela->Modelo->rowCount(), 0);
  }

  // Every word up to a length: the table in shortlex order and the steps plot
  // (n + 2 labels for n symbols).
  void geradasEGrafico() {
    TAmbiente a;
    a.janela->Comprimento->setValue(4);
    QVERIFY(a.Roda(a.janela->BotaoGerar));
    QCOMPARE(a.janela->Modelo->rowCount(), 1 + 3 + 9 + 27 + 81);
    QCOMPARE(a.Celula(0, TModeloTeste::cPalavra), QStringLiteral("(vazia)"));
    QCOMPARE(a.Celula(4, TModeloTeste::cPalavra), QStringLiteral("aa"));
    QCOMPARE(a.Celula(120, TModeloTeste::cPalavra), QStringLiteral("cccc"));
    const auto& tabela = a.janela->Grafico->Tabela();
    QCOMPARE(tabela.size(), std::size_t{5});
    std::uint64_t palavras = 1;
    for (unsigned n = 0; n < 5; ++n, palavras *= 3) {
      QCOMPARE(tabela[n].Palavras, palavras);
      QCOMPARE(tabela[n].Maximo, std::uint64_t{n + 2});
      QCOMPARE(tabela[n].Media(), n + 2.0);
    }
    QVERIFY(a.janela->Grafico->Descricao().contains(
        QStringLiteral("comprimento 4: 81 palavras, máximo 6, média 6")));
    QVERIFY2(a.janela->Grafico->Descricao().startsWith(
                 QStringLiteral("comprimento 0: 1 palavra, máximo 2, média 2\n")),
             qPrintable(a.janela->Grafico->Descricao()));
    QCOMPARE(a.janela->Grafico->accessibleDescription(), a.janela->Grafico->Descricao());
    // The plot is drawn: the two series' colours appear.
    QImage imagem(520, 320, QImage::Format_RGB32);
    QPainter p(&imagem);
    a.janela->Grafico->Desenha(p, imagem.rect());
    p.end();
    bool vermelho = false, azul = false;
    for (int y = 0; y < imagem.height(); ++y)
      for (int x = 0; x < imagem.width(); ++x) {
        const QRgb c = Pixel(imagem, x, y);
        vermelho = vermelho || (qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110);
        azul = azul || (qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 150);
      }
    QVERIFY(vermelho && azul);
    // Here the most and the mean are the same at every length: both show
    // along the line, right of the legend, in the same columns (the mean on
    // the most, the most on both sides of it).
    auto vermelhoEm = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; };
    auto azulEm = [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 150; };
    int colunas = 0, ambas = 0;
    for (int x = imagem.width() / 2; x < imagem.width(); ++x) {
      bool r = false, b = false;
      for (int y = 0; y < imagem.height(); ++y) {
        r = r || vermelhoEm(Pixel(imagem, x, y));
        b = b || azulEm(Pixel(imagem, x, y));
      }
      colunas += r || b;
      ambas += r && b;
    }
    QVERIFY2(colunas > 100 && ambas * 10 >= colunas * 4,
             qPrintable(QStringLiteral("%1 of %2").arg(ambas).arg(colunas)));
    // An alphabet entry of two characters is refused with its column.
    a.c.p.Alfabeto = {"a", "bc"};
    QVERIFY(!a.Roda(a.janela->BotaoGerar));
    QVERIFY(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro)
                .value(0)
                .contains(QStringLiteral("o símbolo 2 do alfabeto")));
  }

  // "Comparar com...": the shortest differing words, with the reference's
  // result beside the program's.
  void comparaComReferencia() {
    TAmbiente a(true);
    a.janela->Comprimento->setValue(3);
    a.roteiro.Arquivos.enqueue(kDados + QStringLiteral("par_abc.vrn"));
    QVERIFY(a.Roda(a.janela->BotaoComparar));
    QCOMPARE(a.roteiro.Textos(TDialogosRoteiro::Tipo::AbreArquivo).value(0),
             QStringLiteral("Comparar com..."));
    QCOMPARE(a.Coluna(TModeloTeste::cPalavra), L({"ac", "abc", "aca", "acb", "acc", "bac", "cac"}));
    QCOMPARE(a.Celula(0, TModeloTeste::cResultado), QStringLiteral("ACEITA"));
    QCOMPARE(a.Celula(0, TModeloTeste::cEsperado), QStringLiteral("REJEITADA"));
    QCOMPARE(a.Celula(0, TModeloTeste::cConfere), QStringLiteral("NÃO"));
    QCOMPARE(a.janela->Modelo->headerData(TModeloTeste::cEsperado, Qt::Horizontal).toString(),
             QStringLiteral("Referência"));
    QCOMPARE(a.janela->Resumo->text(),
             QStringLiteral(
                 "40 palavras até o comprimento 3 comparadas com par_abc.vrn: 33 aprovadas, 7 reprovadas "
                 "(as reprovadas estão na tabela)"));
    // The summary agrees with the table (its rows are the failed words), in
    // the singular when there is one.
    const QList<QPair<int, QString>> resumos{
        {0, QStringLiteral(
                "1 palavra até o comprimento 0 comparada com par_abc.vrn: 1 aprovada, 0 reprovadas: os "
                "programas concordam")},
        {2, QStringLiteral(
                "13 palavras até o comprimento 2 comparadas com par_abc.vrn: 12 aprovadas, 1 reprovada "
                "(a reprovada está na tabela)")},
    };
    for (const auto& [comprimento, resumo] : resumos) {
      a.janela->Comprimento->setValue(comprimento);
      a.roteiro.Arquivos.enqueue(kDados + QStringLiteral("par_abc.vrn"));
      QVERIFY(a.Roda(a.janela->BotaoComparar));
      QCOMPARE(a.janela->Resumo->text(), resumo);
      QCOMPARE(a.janela->Modelo->rowCount(), comprimento == 0 ? 0 : 1);
    }
    a.janela->Comprimento->setValue(3);
    a.roteiro.Arquivos.enqueue(kDados + QStringLiteral("par_abc.vrn"));
    QVERIFY(a.Roda(a.janela->BotaoComparar));

    // Bad references: which file and where.
    const QList<QPair<QString, QString>> ruins{
        {QStringLiteral("ruins/indice_m.vrn"), QStringLiteral("indice_m.vrn: Linha")},
        {QStringLiteral("alfabeto_duplo.vrn"),
         QStringLiteral("alfabeto_duplo.vrn: Linha 6: o símbolo 2 do alfabeto")},
        {QStringLiteral("sem_parada.vrn"), QStringLiteral("sem_parada.vrn não passou na verificação")},
    };
    for (const auto& [arquivo, inicio] : ruins) {
      a.roteiro.Limpa();
      a.roteiro.Arquivos.enqueue(kDados + arquivo);
      QVERIFY(!a.Roda(a.janela->BotaoComparar));
      const QString erro = a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).value(0);
      QVERIFY2(erro.startsWith(inicio), qPrintable(erro));
      QCOMPARE(a.janela->Modelo->rowCount(), 7);  // the last results stay
    }
  }

  void carregaESalva() {
    QTemporaryDir pasta;
    TAmbiente a;
    const QString bom = pasta.filePath(QStringLiteral("bom.tsv"));
    const QString ruim = pasta.filePath(QStringLiteral("ruim.tsv"));
    const QString tudoRuim = pasta.filePath(QStringLiteral("tudo_ruim.tsv"));
    auto escreve = [](const QString& nome, const QByteArray& bytes) {
      QFile f(nome);
      return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(escreve(bom,
                    "\xEF\xBB\xBF"
                    "aa\tACEITA\r\nb\tREJEITADA\r\n\tACEITA\r\n"));
    QVERIFY(escreve(ruim, "aa\tACEITA\nb\tREJEITADA\nc\tNADA\n\naa\tACEITA\textra\nab\n"));
    QVERIFY(escreve(tudoRuim, "c\tNADA\n"));
    a.Escreve(QStringLiteral("digitada"));
    // A file with bad lines: every one listed with its line, and the good
    // ones offered; Cancel leaves what was typed.
    a.roteiro.Arquivos.enqueue(ruim);
    a.roteiro.Confirmacoes.enqueue(false);
    QTest::mouseClick(a.janela->BotaoCarregar, Qt::LeftButton);
    const QString pergunta = a.roteiro.Textos(TDialogosRoteiro::Tipo::ConfirmaOkCancela).value(0);
    QVERIFY2(pergunta.startsWith(QStringLiteral(
                 "ruim.tsv: 2 linhas com problema:\nlinha 3: resultado esperado desconhecido \"NADA\"")),
             qPrintable(pergunta));
    QVERIFY2(pergunta.contains(QStringLiteral("\nlinha 5: a linha tem um campo a mais depois do resultado "
                                              "esperado (\"extra\")")),
             qPrintable(pergunta));
    QVERIFY2(
        pergunta.contains(QStringLiteral("Carregar 3 palavras das outras linhas no lugar das digitadas")),
        qPrintable(pergunta));
    QCOMPARE(a.janela->Palavras->toPlainText(), QStringLiteral("digitada"));
    // OK loads the good lines, in place of what was typed; undo brings it back.
    a.roteiro.Arquivos.enqueue(ruim);
    a.roteiro.Confirmacoes.enqueue(true);
    QTest::mouseClick(a.janela->BotaoCarregar, Qt::LeftButton);
    QCOMPARE(a.janela->Palavras->toPlainText(), QStringLiteral("aa\tACEITA\nb\tREJEITADA\nab"));
    a.janela->Palavras->undo();
    QCOMPARE(a.janela->Palavras->toPlainText(), QStringLiteral("digitada"));
    // No good line at all: said so, nothing asked, nothing changed.
    a.roteiro.Arquivos.enqueue(tudoRuim);
    QTest::mouseClick(a.janela->BotaoCarregar, Qt::LeftButton);
    QVERIFY(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro)
                .value(0)
                .endsWith(QStringLiteral("Nenhuma linha do arquivo pôde ser carregada.")));
    QCOMPARE(a.roteiro.Textos(TDialogosRoteiro::Tipo::ConfirmaOkCancela).size(), 2);
    // A good one replaces the typed words once confirmed.
    a.roteiro.Arquivos.enqueue(bom);
    QTest::mouseClick(a.janela->BotaoCarregar, Qt::LeftButton);
    QCOMPARE(a.roteiro.Textos(TDialogosRoteiro::Tipo::ConfirmaOkCancela).size(), 3);
    QCOMPARE(a.janela->Palavras->toPlainText(), QStringLiteral("aa\tACEITA\nb\tREJEITADA\n\tACEITA"));

    // Saved after a run: each word with its expected result, or the one the
    // program gave, as the file was written (UTF-8 with its mark, CR LF);
    // vren-run --expect reads it.
    a.janela->Palavras->appendPlainText(QStringLiteral("ab"));
    QVERIFY(a.Roda(a.janela->BotaoTestar));
    const QString salvo = pasta.filePath(QStringLiteral("salvo"));
    a.roteiro.Arquivos.enqueue(salvo);
    QTest::mouseClick(a.janela->BotaoSalvar, Qt::LeftButton);
    QFile f(salvo + QStringLiteral(".tsv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF"
                                     "aa\tACEITA\r\nb\tREJEITADA\r\n\tACEITA\r\nab\tREJEITADA\r\n"));
  }

  // A list in Windows-1252 (a "ç" in the alphabet): read, tested and saved
  // back in Windows-1252 with its CR LF; a character it cannot hold is
  // refused on saving, with its line, and nothing is written.
  void arquivoEmWindows1252() {
    QTemporaryDir pasta;
    TAmbiente a;
    a.c.p.Alfabeto = {"a", "b", "\xE7"};
    const QString nome = pasta.filePath(QStringLiteral("cedilha.tsv"));
    {
      QFile f(nome);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("\xE7\tINDEFINICAO\r\na\xE7\r\n");
    }
    a.roteiro.Arquivos.enqueue(nome);
    QTest::mouseClick(a.janela->BotaoCarregar, Qt::LeftButton);
    QVERIFY(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).isEmpty());
    QCOMPARE(a.janela->Palavras->toPlainText(), QStringLiteral("ç\tINDEFINICAO\naç"));
    QVERIFY(a.Roda(a.janela->BotaoTestar));
    QCOMPARE(a.Coluna(TModeloTeste::cPalavra), L({"ç", "aç"}));
    // The words typed, saved as they were read.
    a.janela->Modelo->Limpa(false);
    a.janela->Palavras->appendPlainText(QStringLiteral("€"));
    a.roteiro.Arquivos.enqueue(nome);
    QTest::mouseClick(a.janela->BotaoSalvar, Qt::LeftButton);
    QFile f(nome);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xE7\tINDEFINICAO\r\na\xE7\r\n\x80\r\n"));
    f.close();
    a.janela->Palavras->appendPlainText(QStringLiteral("Ā"));
    a.roteiro.Arquivos.enqueue(nome);
    QTest::mouseClick(a.janela->BotaoSalvar, Qt::LeftButton);
    QCOMPARE(
        a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).value(0),
        QStringLiteral("cedilha.tsv: nada foi salvo: linha 4: o caractere 'Ā' não existe em Windows-1252 "
                       "(as palavras foram lidas de um arquivo em Windows-1252)"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xE7\tINDEFINICAO\r\na\xE7\r\n\x80\r\n"));
  }

  // The application: "Editar" > "Testar Palavras..." and the execution
  // window's own item show the window over the program being edited; a
  // double-click puts the word into the application's X.
  void naAplicacao() {
    TDialogosRoteiro roteiro;
    TAplicacao app(OpcoesDeTeste(roteiro));
    TFormTestaPalavras* janela = app.TestaPalavras();
    QVERIFY(janela);
    QCOMPARE(app.TestaPalavras1()->text(), QStringLiteral("Testar Palavras..."));
    QVERIFY(app.Principal()->MenuEditar->actions().contains(app.TestaPalavras1()));
    app.TestaPalavras1()->trigger();
    QVERIFY(janela->isVisible());
    janela->hide();
    QCOMPARE(app.Execucao()->TestaPalavras1->text(), QStringLiteral("Testar Palavras..."));
    QVERIFY(app.Execucao()->actions().contains(app.Execucao()->TestaPalavras1));
    app.Execucao()->TestaPalavras1->trigger();
    QVERIFY(janela->isVisible());

    // A new program has no halt label: the window says so and runs nothing.
    janela->Palavras->setPlainText(QStringLiteral("a"));
    QTest::mouseClick(janela->BotaoTestar, Qt::LeftButton);
    QVERIFY(!janela->Ocupado());
    QVERIFY(roteiro.Textos(TDialogosRoteiro::Tipo::Erro)
                .value(0)
                .startsWith(QStringLiteral("O programa não passou")));

    // A program opened from its file: a double-click puts the word into the
    // application's X, which the main window's grid shows.
    QVERIFY(app.AbreFluxograma(kDados + QStringLiteral("par_abc.vrn")));
    janela->Palavras->setPlainText(QStringLiteral("cab\nbb"));
    QSignalSpy fim(janela, &TFormTestaPalavras::LoteTerminado);
    QTest::mouseClick(janela->BotaoTestar, Qt::LeftButton);
    QVERIFY(fim.wait(20000));
    QCOMPARE(janela->Modelo->rowCount(), 2);
    const QRect r = janela->Tabela->visualRect(janela->Modelo->index(0, TModeloTeste::cPalavra));
    QTest::mouseClick(janela->Tabela->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(janela->Tabela->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(app.X().Conteudo(), std::string("cab"));
    QCOMPARE(app.Principal()->Palavra->Texto(), QStringLiteral("cab"));
    // ... and, as its hint says, to step it: verified, the execution window
    // open and ready, the flowchart in front and the test window out of its
    // way until asked for again.
    QVERIFY(app.Execucao()->isVisible());
    QVERIFY(!app.Verifica()->isVisible());
    QVERIFY(!app.Janelas().Opcoes->isVisible());
    QVERIFY(app.Documento().EdicaoFechada());
    QVERIFY(app.Execucao()->BotaoPasso->isEnabled());
    QVERIFY(janela->isMinimized());
    QCOMPARE(app.Principal()->AreaMdi->activeSubWindow(), app.Trabalho()->parentWidget());
    QTest::mouseClick(app.Execucao()->BotaoPasso, Qt::LeftButton);
    QCOMPARE(app.X().Conteudo(), std::string("ab"));
    app.TestaPalavras1()->trigger();
    QVERIFY(janela->isVisible() && !janela->isMinimized());
    // With the execution window open, another row starts stepping over.
    const QRect r1 = janela->Tabela->visualRect(janela->Modelo->index(1, TModeloTeste::cPalavra));
    QTest::mouseClick(janela->Tabela->viewport(), Qt::LeftButton, {}, r1.center());
    QTest::mouseDClick(janela->Tabela->viewport(), Qt::LeftButton, {}, r1.center());
    QCOMPARE(app.X().Conteudo(), std::string("bb"));
    QVERIFY(app.Execucao()->BotaoPasso->isEnabled());
    QVERIFY(!app.Controle().PodeVoltar());  // the steps of "cab" are forgotten
    QTest::mouseClick(app.Execucao()->BotaoPasso, Qt::LeftButton);
    QCOMPARE(app.X().Conteudo(), std::string("b"));

    // A program that does not pass: the word goes into X and the
    // verification window says why; no execution window.
    app.Execucao()->BotaoVoltarClick();
    QVERIFY(!app.Execucao()->isVisible());
    QVERIFY(app.AbreFluxograma(kDados + QStringLiteral("sem_parada.vrn")));
    app.TestaPalavras1()->trigger();
    QTest::mouseClick(janela->Tabela->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(janela->Tabela->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(app.X().Conteudo(), std::string("cab"));
    QVERIFY(app.Verifica()->isVisible());
    QCOMPARE(app.Verifica()->BitBtn1->text(), QStringLiteral("Erro!"));
    QVERIFY(!app.Execucao()->isVisible());
  }

  // Cancel stops a long batch; the words done stay, the summary says so.
  void cancela() {
    // A word of a's grows X until the step bound, one label at a time: the
    // symbols alternate, so no run of one symbol is there to take at once.
    Construtor c;
    TRotulo* l = c.PartidaLer();
    TRotulo* a1 = c.Atribui("a");
    TRotulo* b1 = c.Atribui("b");
    TRotulo* a2 = c.Atribui("a");
    c.Le(l, "a", a1);
    c.Simples(a1, b1);
    c.Simples(b1, l);
    c.Le(l, "b", a2);
    c.Simples(a2, l);
    c.Le(l, "e", c.Aceita());
    c.p.Alfabeto = {"a"};
    TDonoX x;
    TDialogosRoteiro roteiro;
    IgnoraAvisoDeRaise();
    TFormTestaPalavras janela(c.p, x, roteiro);
    janela.Threads = 1;
    janela.show();
    janela.Comprimento->setValue(40);
    QSignalSpy fim(&janela, &TFormTestaPalavras::LoteTerminado);
    QTest::mouseClick(janela.BotaoGerar, Qt::LeftButton);
    QVERIFY(janela.Ocupado());
    QVERIFY(janela.BotaoCancelar->isEnabled());
    QVERIFY(!janela.BotaoTestar->isEnabled());
    QTest::qWait(50);  // the window answers meanwhile
    QTest::mouseClick(janela.BotaoCancelar, Qt::LeftButton);
    QVERIFY(fim.wait(20000));
    QVERIFY(janela.Modelo->rowCount() < 41);
    QVERIFY2(janela.Resumo->text().endsWith(QStringLiteral("— cancelado")),
             qPrintable(janela.Resumo->text()));
    QVERIFY(janela.BotaoTestar->isEnabled());
    QVERIFY(!janela.BotaoCancelar->isEnabled());
  }
};

VREN_QTEST_MAIN(TTesteTestaPalavras)
#include "test_testapalavras.moc"
