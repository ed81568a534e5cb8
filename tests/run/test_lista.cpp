// SPDX-License-Identifier: GPL-3.0-or-later
// The trace window: the rows follow the trace (also a long, bounded one, and
// steps after it; a runaway run whose X outgrows any line), the user's edits,
// OK, saving (bytes, replacement, a failed save keeping the old file, a
// character Windows-1252 cannot hold, the notice of what the trace left out)
// and printing to a PDF file within the page's margins.

#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/run/ambiente_run.h"
#include "tests/support/percurso_tab.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using namespace vren::teste;

namespace {

QByteArray Le(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return "<ausente>";
  return f.readAll();
}

void Grava(const QString& caminho, const QByteArray& bytes) {
  QFile f(caminho);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QStringList Memo(const TFormLista& lista) { return lista.Linhas(); }

// Edits row `linha` as a user does: the row's editor, the text put over the
// old one, Enter.
void Edita(TFormLista& lista, int linha, const QString& texto) {
  const QModelIndex i = lista.Modelo->index(linha);
  lista.Memo1->setCurrentIndex(i);
  lista.Memo1->edit(i);
  auto* campo = lista.Memo1->viewport()->findChild<QLineEdit*>();
  QVERIFY(campo);
  campo->selectAll();
  campo->insert(texto);
  QTest::keyClick(campo, Qt::Key_Return);
  // The view takes the text once the editor has had the key.
  QTRY_VERIFY(!lista.Memo1->viewport()->findChild<QLineEdit*>() ||
              !lista.Memo1->viewport()->findChild<QLineEdit*>()->isVisible());
}

// The trace of one line: a start label without an exit runs nothing, and the
// run's trace is X alone.
void UmaLinha(TAmbienteRun& a, const char* palavra) {
  if (a.c.p.ListaRotulos.empty()) a.c.Partida();
  a.x.DefinePalavra(palavra);
  a.execucao->show();
  a.Roda();
  a.lista->Sincroniza();
}

int Paginas(const QByteArray& pdf) { return static_cast<int>(pdf.count("/Type /Page\n")); }

}  // namespace

class TTesteLista : public QObject {
  Q_OBJECT

 private slots:
  void janela() {
    TAmbienteRun a;
    a.lista->show();
    QCOMPARE(a.lista->windowTitle(), QStringLiteral("Execução da Máquina"));
    QCOMPARE(a.lista->size(), QSize(406, 299));
    QCOMPARE(a.lista->Memo1->geometry(), QRect(24, 24, 265, 209));
    QCOMPARE(a.lista->BitBtn1->geometry(), QRect(304, 32, 75, 25));
    QCOMPARE(a.lista->BitBtn3->geometry(), QRect(304, 64, 75, 25));
    QCOMPARE(a.lista->BitBtn2->geometry(), QRect(304, 96, 75, 25));
    QCOMPARE(a.lista->BitBtn3->text(), QStringLiteral("Salvar"));
    QCOMPARE(a.lista->BitBtn2->text(), QStringLiteral("Imprimir"));
    QVERIFY(a.lista->Memo1->editTriggers() & QAbstractItemView::EditKeyPressed);
    QVERIFY(!a.lista->Memo1->accessibleName().isEmpty());
  }

  // From the keyboard: Tab goes round the rows and every button; Enter
  // presses OK, or the focused button; Esc closes the window, but first
  // only ends the edit of a row.
  void teclado() {
    TAmbienteRun a;
    UmaLinha(a, "ab");
    a.lista->show();
    a.lista->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(a.lista.get()));
    a.lista->Memo1->setFocus();
    const QString volta = vren::teste::ConfereVoltaTab(
        a.lista.get(), {QStringLiteral("BitBtn1"), QStringLiteral("BitBtn3"), QStringLiteral("BitBtn2"),
                  QStringLiteral("Memo1")});
    QVERIFY2(volta.isEmpty(), qPrintable(volta));
    QVERIFY(a.lista->BitBtn1->isDefault());

    a.efeitos.clear();
    a.lista->Memo1->setFocus();
    QTest::keyClick(a.lista->Memo1, Qt::Key_Return);
    QVERIFY(!a.lista->isVisible());
    QCOMPARE(a.efeitos, QStringList{QStringLiteral("AtualizaTela")});

    a.lista->show();
    a.lista->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(a.lista.get()));
    a.lista->Memo1->setFocus();
    a.lista->Memo1->setCurrentIndex(a.lista->Modelo->index(0));
    a.lista->Memo1->edit(a.lista->Modelo->index(0));
    QPointer<QLineEdit> editor = a.lista->Memo1->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(a.lista->isVisible());
    QTRY_VERIFY(!editor || !editor->isVisible());
    a.lista->Memo1->setFocus();
    QTest::keyClick(a.lista->Memo1, Qt::Key_Escape);
    QVERIFY(!a.lista->isVisible());
  }

  // "Lista" opens the window; the memo shows the run's lines, OK hides it
  // and redraws the flowchart.
  void listaEOk() {
    TAmbienteRun a;
    TRotulo* l = a.c.PartidaLer();
    TRotulo* at = a.c.Atribui("c");
    a.c.Le(l, "a", at);
    a.c.Simples(at, a.c.Aceita());
    a.x.DefinePalavra("ab");
    a.execucao->show();
    a.Roda();
    a.Clica(a.execucao->BotaoLista);
    QVERIFY(a.lista->isVisible());
    QTRY_VERIFY(!a.lista->Pendente());
    QCOMPARE(Memo(*a.lista), (QStringList{QStringLiteral("ab"), QStringLiteral("b"), QStringLiteral("bc"),
                                          QStringLiteral("bc")}));
    a.efeitos.clear();
    a.Clica(a.lista->BitBtn1);
    QVERIFY(!a.lista->isVisible());
    QCOMPARE(a.efeitos, QStringList{QStringLiteral("AtualizaTela")});
    QVERIFY(a.lista->Aviso->isHidden());  // nothing left out
  }

  // An empty first line stays a line of its own.
  void primeiraLinhaVazia() {
    TAmbienteRun a;
    LeAceitaVazioRejeita(a.c);
    a.execucao->show();
    a.lista->show();
    a.Roda();
    QTRY_VERIFY(!a.lista->Pendente());
    QCOMPARE(Memo(*a.lista), (QStringList{QString(), QString(), QString()}));
  }

  // A long run while the window is open, then steps: the memo is the trace
  // as it is kept (first lines, the omitted count, last lines), updated in
  // place, and a new run starts it afresh.
  void tracoLongoEPassos() {
    TAmbienteRun a;
    TContador k = Contador(a.c, true);
    a.x.DefinePalavra("000000000000#");
    a.execucao->show();
    a.lista->show();
    a.Roda();
    QTRY_VERIFY_WITH_TIMEOUT(!a.lista->Pendente(), 20000);
    QStringList esperado = a.Traco();
    QCOMPARE(esperado.size(), int(TTraco::MaxLinhasInicio + 1 + TTraco::MaxLinhasFim));
    QCOMPARE(Memo(*a.lista), esperado);

    // X is now twelve zeros; the steps go from the show's read label.
    QCOMPARE(a.controle->RotuloAtual(), k.leCarrega);
    for (int i = 0; i < 5; ++i) a.Passo();
    a.lista->Sincroniza();
    esperado = a.Traco();
    QCOMPARE(esperado.at(int(TTraco::MaxLinhasInicio)),
             ParaTela(TTraco::MarcaOmissao(a.controle->Traco().Omitidas())));
    QCOMPARE(Memo(*a.lista), esperado);

    // "Realiza Computação" stays disabled after the steps: the controller's
    // run, as the button would start it.
    QVERIFY(!a.execucao->BotaoExec->isEnabled());
    a.x.DefinePalavra("1#");
    a.controle->Executa();
    QTRY_VERIFY(!a.controle->Rodando());
    a.lista->Sincroniza();
    QCOMPARE(Memo(*a.lista), a.Traco());
    QVERIFY(Memo(*a.lista).size() < 100);
  }

  // A line the user edited stays when later steps add to a long trace; they
  // come at the end. The marker row cannot be edited. A new run starts the
  // rows afresh.
  void edicaoDoUsuarioFica() {
    TAmbienteRun a;
    Contador(a.c, true);
    a.x.DefinePalavra("0000000000#");
    a.execucao->show();
    a.lista->show();
    a.Roda();
    a.lista->Sincroniza();
    QVERIFY(a.controle->Traco().Omitidas() > 0);
    Edita(*a.lista, 0, QStringLiteral("minha nota"));
    const int marca = int(TTraco::MaxLinhasInicio);
    QVERIFY(a.lista->Modelo->EhMarca(marca));
    QVERIFY(!(a.lista->Modelo->flags(a.lista->Modelo->index(marca)) & Qt::ItemIsEditable));
    const QStringList antes = Memo(*a.lista);
    QCOMPARE(antes.first(), QStringLiteral("minha nota"));
    for (int i = 0; i < 3; ++i) a.Passo();
    a.lista->Sincroniza();
    QStringList esperado = a.Traco();
    esperado[0] = QStringLiteral("minha nota");
    QCOMPARE(Memo(*a.lista), esperado);
    QCOMPARE(Memo(*a.lista).mid(0, 5), antes.mid(0, 5));

    a.x.DefinePalavra("1#");
    a.controle->Executa();
    QTRY_VERIFY(!a.controle->Rodando());
    a.lista->Sincroniza();
    QCOMPARE(Memo(*a.lista), a.Traco());
  }

  // A run that grows X for ever, stopped by "Pára a Computação" once it has
  // gone far enough, with the window open during the run and "Lista" after
  // it: the rows stay within what the trace keeps, a long line shows its
  // ends and says what it left out, and saving writes those rows and says
  // so.
  void corridaSemFim() {
    TAmbienteRun a;
    TRotulo* s = a.c.Partida();
    TRotulo* at = a.c.Atribui("a");
    a.c.Simples(s, at);
    a.c.Simples(at, at);
    a.execucao->show();
    a.lista->show();
    a.Clica(a.execucao->BotaoExec);
    const std::uint64_t passos = 300'000;
    const int maximo = int(TTraco::MaxLinhasInicio + 1 + TTraco::MaxLinhasFim);
    const int larga = int(TTraco::MaxSimbolosLinha + TTraco::MarcaEncurtada(passos * 100).size());
    QTRY_VERIFY_WITH_TIMEOUT(a.controle->Passos() >= passos || !a.controle->Rodando(), 60000);
    QVERIFY(a.controle->Rodando());
    QVERIFY(a.lista->Modelo->rowCount() <= maximo);
    a.Clica(a.execucao->BotaoPara);
    QVERIFY(!a.controle->Rodando());
    QCOMPARE(a.roteiro.Mensagens(), QStringList{QStringLiteral("Computação interrompida")});
    a.lista->hide();
    a.Clica(a.execucao->BotaoLista);
    QVERIFY(a.lista->isVisible());
    QVERIFY(!a.lista->Pendente());

    const QStringList linhas = Memo(*a.lista);
    QCOMPARE(linhas, a.Traco());
    QVERIFY(linhas.size() <= maximo);
    for (const QString& l : linhas) QVERIFY2(l.size() <= larga, qPrintable(QString::number(l.size())));
    // The last line: X as it is, shortened.
    const QString ultima = linhas.last();
    const std::size_t n = a.x.TamanhoPalavra();
    QVERIFY(n > TTraco::MaxSimbolosLinha);
    QCOMPARE(ultima, QString(TTraco::Ponta, QLatin1Char('a')) +
                         QStringLiteral("[... símbolos 501 a %1 omitidos; a linha tem %2 símbolos ...]")
                             .arg(n - TTraco::Ponta)
                             .arg(n) +
                         QString(TTraco::Ponta, QLatin1Char('a')));
    const int ultimaLinha = a.lista->Modelo->rowCount() - 1;
    QVERIFY(!(a.lista->Modelo->flags(a.lista->Modelo->index(ultimaLinha)) & Qt::ItemIsEditable));
    QVERIFY(a.lista->Modelo->data(a.lista->Modelo->index(ultimaLinha), Qt::ToolTipRole)
                .toString()
                .contains(QString::number(n)));
    // Under the rows: what the trace left out.
    QVERIFY(a.lista->Aviso->isVisible());
    QVERIFY2(a.lista->Aviso->text().contains(
                 QStringLiteral("%1 linhas longas aparecem encurtadas").arg(a.lista->Modelo->Encurtadas())),
             qPrintable(a.lista->Aviso->text()));
    // Shown, the window opens on the newest line.
    const QRect ultimaVisivel = a.lista->Memo1->visualRect(a.lista->Modelo->index(ultimaLinha));
    QVERIFY(a.lista->Memo1->viewport()->rect().intersects(ultimaVisivel));
    // What a screen reader sees of the rows: one item per row, no more.
    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(a.lista->Memo1);
    QVERIFY(lista);
    QVERIFY(lista->childCount() <= maximo + 2);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("traco.txt"));
    a.roteiro.Arquivos.enqueue(caminho);
    a.roteiro.Limpa();
    a.Clica(a.lista->BitBtn3);
    QByteArray esperado;
    for (const std::string& l : a.controle->Traco().Linhas())
      esperado.append(l.data(), qsizetype(l.size())).append("\r\n");
    QCOMPARE(Le(caminho), esperado);
    const QStringList avisos = a.roteiro.Textos(TDialogosRoteiro::Tipo::Informacao);
    QCOMPARE(avisos.size(), 1);
    const int encurtadas = a.lista->Modelo->Encurtadas();
    QVERIFY(encurtadas > 0);
    QVERIFY2(avisos.first().contains(QStringLiteral("%1 linhas longas estão encurtadas").arg(encurtadas)) &&
                 avisos.first().contains(QStringLiteral("linhas do meio estão omitidas")),
             qPrintable(avisos.first()));
  }

  // A hidden window does not follow the trace; it catches up when shown.
  void escondidaAlcancaAoMostrar() {
    TAmbienteRun a;
    LeAceitaVazioRejeita(a.c);
    a.x.DefinePalavra("a");
    a.execucao->show();
    a.Roda();
    QVERIFY(a.lista->Pendente());
    a.lista->show();
    QTRY_VERIFY(!a.lista->Pendente());
    QCOMPARE(Memo(*a.lista), a.Traco());
  }

  // "Salvar": the dialog's settings; CR LF after every line, Windows-1252
  // bytes, the user's own line too; an existing file is replaced.
  void salva() {
    TAmbienteRun a;
    TRotulo* l = a.c.PartidaLer();
    a.c.Le(l, "\xE7", a.c.Aceita());
    a.x.DefinePalavra("\xE7\xE7");
    a.execucao->show();
    a.lista->show();
    a.Roda();
    a.lista->Sincroniza();
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("traco.txt"));
    Grava(caminho, "conteúdo antigo, mais longo que o novo\r\n");
    Edita(*a.lista, 2, QStringLiteral("minha nota é"));
    a.roteiro.Arquivos.enqueue(caminho);
    a.roteiro.Limpa();
    a.Clica(a.lista->BitBtn3);
    QCOMPARE(a.roteiro.Chamadas.size(), 1);
    const auto& c = a.roteiro.Chamadas.first();
    QCOMPARE(c.tipo, TDialogosRoteiro::Tipo::SalvaArquivo);
    QCOMPARE(c.filtros, QStringList{QStringLiteral("Arquivo Texto (*.txt)")});
    QCOMPARE(c.nomeInicial, QStringLiteral("semnome"));
    QCOMPARE(c.extensao, QStringLiteral("txt"));
    QCOMPARE(Le(caminho), QByteArray("\xE7\xE7\r\n\xE7\r\nminha nota \xE9\r\n"));
    // Nothing was left out: no notice.
    QVERIFY(a.roteiro.Textos(TDialogosRoteiro::Tipo::Informacao).isEmpty());

    // Cancelled: nothing written.
    Grava(caminho, "antigo");
    a.Clica(a.lista->BitBtn3);
    QCOMPARE(Le(caminho), QByteArray("antigo"));
  }

  // A character Windows-1252 cannot hold is refused with its line; the file
  // is not touched.
  void salvaRecusaCaractere() {
    TAmbienteRun a;
    a.lista->show();
    UmaLinha(a, "abc");
    Edita(*a.lista, 0, QStringLiteral("x\u03A9y"));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("t.txt"));
    Grava(caminho, "antigo");
    a.roteiro.Arquivos.enqueue(caminho);
    a.Clica(a.lista->BitBtn3);
    QCOMPARE(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).size(), 1);
    const QString erro = a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).first();
    QVERIFY2(erro.contains(QStringLiteral("linha 1")) && erro.contains(QStringLiteral("\u03A9")),
             qPrintable(erro));
    QCOMPARE(Le(caminho), QByteArray("antigo"));
  }

  // A writable file in a folder that takes no new file is saved in place; a
  // file that cannot be written is reported and stays whole.
  void salvaEmPastaSomenteLeitura() {
    TAmbienteRun a;
    a.lista->show();
    UmaLinha(a, "novo");
    QTemporaryDir raiz;
    const QString pasta = raiz.filePath(QStringLiteral("somente_leitura"));
    QVERIFY(QDir().mkdir(pasta));
    const QString caminho = pasta + QStringLiteral("/t.txt");
    Grava(caminho, "antigo\r\n");
    // The superuser writes anywhere; an immutable folder or file stops it.
    const bool superusuario = ::geteuid() == 0;
    auto trava = [&](const QString& alvo, bool sim) {
      if (superusuario)
        return QProcess::execute(QStringLiteral("chattr"),
                                 {sim ? QStringLiteral("+i") : QStringLiteral("-i"), alvo}) == 0;
      const auto escrita = QFileDevice::WriteOwner;
      return QFile::setPermissions(
          alvo, sim ? QFile::permissions(alvo) & ~escrita : QFile::permissions(alvo) | escrita);
    };
    if (!trava(pasta, true)) QSKIP("no way to make a folder unwritable here");
    a.roteiro.Arquivos.enqueue(caminho);
    a.Clica(a.lista->BitBtn3);
    QCOMPARE(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro), QStringList());
    QCOMPARE(Le(caminho), QByteArray("novo\r\n"));

    trava(pasta, false);
    QVERIFY(trava(caminho, true));
    Edita(*a.lista, 0, QStringLiteral("outro"));
    a.roteiro.Arquivos.enqueue(caminho);
    a.Clica(a.lista->BitBtn3);
    const QByteArray depois = Le(caminho);
    trava(caminho, false);
    QCOMPARE(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).size(), 1);
    QVERIFY(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).first().contains(caminho));
    QCOMPARE(depois, QByteArray("novo\r\n"));
    QCOMPARE(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("t.txt")});
  }

  // "Imprimir" to a PDF file: a cancelled dialog prints nothing; an empty
  // trace still makes a job; a long trace takes several pages, each line
  // within the page's margins; the printer keeps the job's title.
  void imprime() {
    TAmbienteRun a;
    a.lista->show();
    QTemporaryDir pasta;
    a.roteiro.ArquivoPdf = pasta.filePath(QStringLiteral("traco.pdf"));

    a.Clica(a.lista->BitBtn2);  // cancelled
    QVERIFY(!QFile::exists(a.roteiro.ArquivoPdf));
    QCOMPARE(a.roteiro.Chamadas.last().texto, QStringLiteral("Arquivo VREN"));

    a.roteiro.Impressoes.enqueue(true);
    a.Clica(a.lista->BitBtn2);
    const QByteArray vazio = Le(a.roteiro.ArquivoPdf);
    QVERIFY(vazio.startsWith("%PDF"));
    QCOMPARE(Paginas(vazio), 1);
    // The job's title.
    QByteArray titulo("\xFE\xFF", 2);
    for (char ch : QByteArray("Arquivo VREN")) titulo.append('\0').append(ch);
    QVERIFY(vazio.contains("/Title (" + titulo + ")"));
    QCOMPARE(TituloDaImpressora(), QStringLiteral("Arquivo VREN"));

    Contador(a.c, true);
    a.x.DefinePalavra("00000#");
    a.execucao->show();
    a.Roda();
    a.lista->Sincroniza();
    const int linhas = a.lista->Modelo->rowCount();
    QVERIFY(linhas > 150);
    a.roteiro.Impressoes.enqueue(true);
    a.Clica(a.lista->BitBtn2);
    const QByteArray longo = Le(a.roteiro.ArquivoPdf);
    // 12-point lines on an A4 or Letter page within 2 cm margins: about 45
    // a page.
    QVERIFY2(Paginas(longo) >= linhas / 60 && Paginas(longo) <= linhas / 35 + 1,
             QByteArray::number(Paginas(longo)).constData());
    QVERIFY(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).isEmpty());

    // Where the words landed on the pages, in points.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed: margins not checked");
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-bbox"), a.roteiro.ArquivoPdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString caixas = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pagina(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    static const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    const QRegularExpressionMatch m = pagina.match(caixas);
    QVERIFY(m.hasMatch());
    const double largura = m.captured(1).toDouble(), altura = m.captured(2).toDouble();
    const double margem = TFormLista::MargemMinimaMm / 25.4 * 72 - 1;
    int palavras = 0;
    for (auto it = palavra.globalMatch(caixas); it.hasNext();) {
      const QRegularExpressionMatch w = it.next();
      ++palavras;
      QVERIFY2(w.captured(1).toDouble() >= margem && w.captured(2).toDouble() >= margem &&
                   w.captured(4).toDouble() <= altura - margem && w.captured(3).toDouble() <= largura,
               qPrintable(w.captured(0)));
    }
    QCOMPARE(palavras, linhas);

    // A line wider than the page prints its ends around the note of what is
    // left out, within the margins: one the trace kept whole, and one it
    // keeps shortened.
    for (const int n : {900, 3000}) {
      // The counter's read label finds no transition for "a": X, twice.
      std::string x;
      for (int i = 0; i < n; ++i) x.push_back("abc"[i % 3]);
      a.x.DefinePalavra(x);
      a.Roda();
      a.lista->Sincroniza();
      QCOMPARE(a.lista->Modelo->rowCount(), 2);
      a.roteiro.Impressoes.enqueue(true);
      a.Clica(a.lista->BitBtn2);
      QProcess q;
      q.start(pdftotext, {QStringLiteral("-bbox"), a.roteiro.ArquivoPdf, QStringLiteral("-")});
      QVERIFY(q.waitForFinished(30000));
      const QString saida = QString::fromUtf8(q.readAllStandardOutput());
      QVERIFY2(saida.contains(QStringLiteral(">%1<").arg(n)) && saida.contains(QStringLiteral(">símbolos<")),
               qPrintable(saida));
      for (auto it = palavra.globalMatch(saida); it.hasNext();) {
        const QRegularExpressionMatch w = it.next();
        QVERIFY2(w.captured(1).toDouble() >= margem && w.captured(3).toDouble() <= largura - margem + 2,
                 qPrintable(w.captured(0)));
      }
    }
  }
};

VREN_QTEST_MAIN(TTesteLista)
#include "test_lista.moc"
