// The trace window: the memo follows the trace in batches (also a long,
// bounded one, and steps after it), OK, saving (bytes, replacement, a failed
// save keeping the old file, a character Windows-1252 cannot hold) and
// printing to a PDF file.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>

#include "tests/run/ambiente_run.h"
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

QStringList Memo(const TFormLista& lista) {
  const QString t = lista.Memo1->toPlainText();
  return t.isEmpty() ? QStringList{} : t.split(QLatin1Char('\n'));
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
    QVERIFY(!a.lista->Memo1->isReadOnly());
    QVERIFY(!a.lista->Memo1->accessibleName().isEmpty());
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
  }

  // An empty first line stays a line of its own.
  void primeiraLinhaVazia() {
    TAmbienteRun a;
    LeAceitaVazioRejeita(a.c);
    a.execucao->show();
    a.lista->show();
    a.Roda();
    QTRY_VERIFY(!a.lista->Pendente());
    QCOMPARE(a.lista->Memo1->document()->blockCount(), 3);
    QCOMPARE(a.lista->Memo1->toPlainText(), QStringLiteral("\n\n"));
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

  // A line the user typed stays when later steps add to a long trace; they
  // come at the memo's end. A new run starts the memo afresh.
  void edicaoDoUsuarioFica() {
    TAmbienteRun a;
    Contador(a.c, true);
    a.x.DefinePalavra("0000000000#");
    a.execucao->show();
    a.lista->show();
    a.Roda();
    a.lista->Sincroniza();
    QVERIFY(a.controle->Traco().Omitidas() > 0);
    QTextCursor inicio(a.lista->Memo1->document());
    inicio.insertText(QStringLiteral("minha nota\n"));
    const QStringList antes = Memo(*a.lista);
    for (int i = 0; i < 3; ++i) a.Passo();
    a.lista->Sincroniza();
    const QStringList traco = a.Traco();
    QCOMPARE(Memo(*a.lista), antes + traco.mid(traco.size() - 3));
    QCOMPARE(Memo(*a.lista).first(), QStringLiteral("minha nota"));

    a.x.DefinePalavra("1#");
    a.controle->Executa();
    QTRY_VERIFY(!a.controle->Rodando());
    a.lista->Sincroniza();
    QCOMPARE(Memo(*a.lista), a.Traco());
  }

  // A hidden window does not follow the trace; it catches up when shown.
  void escondidaAlcancaAoMostrar() {
    TAmbienteRun a;
    LeAceitaVazioRejeita(a.c);
    a.x.DefinePalavra("a");
    a.execucao->show();
    a.Roda();
    QVERIFY(a.lista->Memo1->toPlainText().isEmpty());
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
    a.lista->Memo1->appendPlainText(QStringLiteral("minha nota é"));
    a.roteiro.Arquivos.enqueue(caminho);
    a.roteiro.Limpa();
    a.Clica(a.lista->BitBtn3);
    QCOMPARE(a.roteiro.Chamadas.size(), 1);
    const auto& c = a.roteiro.Chamadas.first();
    QCOMPARE(c.tipo, TDialogosRoteiro::Tipo::SalvaArquivo);
    QCOMPARE(c.filtros, QStringList{QStringLiteral("Arquivo Texto (*.txt)")});
    QCOMPARE(c.nomeInicial, QStringLiteral("semnome"));
    QCOMPARE(c.extensao, QStringLiteral("txt"));
    QCOMPARE(Le(caminho), QByteArray("\xE7\xE7\r\n\xE7\r\n\xE7\r\nminha nota \xE9\r\n"));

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
    a.lista->Memo1->setPlainText(QStringLiteral("abc\nx\u03A9y"));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("t.txt"));
    Grava(caminho, "antigo");
    a.roteiro.Arquivos.enqueue(caminho);
    a.Clica(a.lista->BitBtn3);
    QCOMPARE(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).size(), 1);
    const QString erro = a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).first();
    QVERIFY2(erro.contains(QStringLiteral("linha 2")) && erro.contains(QStringLiteral("\u03A9")),
             qPrintable(erro));
    QCOMPARE(Le(caminho), QByteArray("antigo"));
  }

  // A writable file in a folder that takes no new file is saved in place; a
  // file that cannot be written is reported and stays whole.
  void salvaEmPastaSomenteLeitura() {
    TAmbienteRun a;
    a.lista->show();
    a.lista->Memo1->setPlainText(QStringLiteral("novo"));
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
    a.lista->Memo1->setPlainText(QStringLiteral("outro"));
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
  // trace still makes a job; a long trace takes several pages.
  void imprime() {
    TAmbienteRun a;
    a.lista->show();
    QTemporaryDir pasta;
    a.roteiro.ArquivoPdf = pasta.filePath(QStringLiteral("traco.pdf"));

    a.Clica(a.lista->BitBtn2);  // cancelled
    QVERIFY(!QFile::exists(a.roteiro.ArquivoPdf));

    a.roteiro.Impressoes.enqueue(true);
    a.Clica(a.lista->BitBtn2);
    const QByteArray vazio = Le(a.roteiro.ArquivoPdf);
    QVERIFY(vazio.startsWith("%PDF"));
    QCOMPARE(Paginas(vazio), 1);
    // The job's title.
    QByteArray titulo("\xFE\xFF", 2);
    for (char ch : QByteArray("Arquivo VREN")) titulo.append('\0').append(ch);
    QVERIFY(vazio.contains("/Title (" + titulo + ")"));

    QStringList linhas;
    for (int i = 0; i < 200; ++i) linhas.append(QStringLiteral("linha %1").arg(i));
    a.lista->Memo1->setPlainText(linhas.join(QLatin1Char('\n')));
    a.roteiro.Impressoes.enqueue(true);
    a.Clica(a.lista->BitBtn2);
    const QByteArray longo = Le(a.roteiro.ArquivoPdf);
    // 12-point lines on an A4 or Letter page: about 50 a page.
    QVERIFY2(Paginas(longo) >= 3 && Paginas(longo) <= 6, QByteArray::number(Paginas(longo)).constData());
    QVERIFY(a.roteiro.Textos(TDialogosRoteiro::Tipo::Erro).isEmpty());
  }
};

VREN_QTEST_MAIN(TTesteLista)
#include "test_lista.moc"
