// SPDX-License-Identifier: GPL-3.0-or-later
// Figures from the command line, with no display (vren --exportar), and from
// the main window's commands: "Salva Figura" in every form and the clipboard.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "display/desenho.h"
#include "editor/trabalho.h"
#include "files/vrn.h"
#include "shell/aplicacao.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/latex.h"
#include "tests/support/teste_qt.h"

using namespace vren;

namespace {

// Paths added to this root bring their own leading slash, and one of them climbs two folders up
// from it to reach docs/exemplos.
const QString Dados = QStringLiteral(VREN_TEST_DATA);

// What one child run left behind. The -1 stands for "did not end normally", so a crash or a
// timeout cannot pass for one of the exit statuses the tests expect: 0, 1, 2 and 64.
struct TSaida {
  int status = -1;
  QString erro;
};

// vren with no display at all: no X server, no Wayland, no platform asked for,
// and no runtime folder (as in a bare SSH session); `ambiente` adds to that.
TSaida Vren(const QStringList& argumentos, const QStringList& extras = {}) {
  QProcess p;
  // The rest of the environment is kept, and the display variables are dropped from this copy
  // alone; the test process keeps its own.
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
    ambiente.remove(QString::fromLatin1(v));
  // Done after the removals, so an extra can put back a variable just dropped. The cut is at the
  // first equals sign: "DISPLAY=:7391" gives the name DISPLAY and the value ":7391", and a value
  // may hold further equals signs.
  for (const QString& e : extras)
    ambiente.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
  p.setProcessEnvironment(ambiente);
  p.start(QStringLiteral(VREN_BIN), argumentos);
  // False both when the program could not be started and when it is still running after 60
  // seconds. Either way the caller gets status -1 and an empty message, and the QProcess
  // destructor ends a child still alive.
  if (!p.waitForFinished(60000)) return {};
  // The exit code means something only after a normal exit, hence the -1 for a crash. The messages
  // hold accented Portuguese, so the bytes are decoded as UTF-8.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardError())};
}

// A file that cannot be opened reads as empty, so the checks for a given beginning or content fail
// on it without a separate test that the file exists.
QByteArray Le(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Two routes to the same figures: Vren() runs the real program as a child process, and the later
// tests make a TAplicacao in this process with scripted dialogs. Each test that writes files has
// its own temporary folder, so none depends on what another left.
class TTesteExportar : public QObject {
  Q_OBJECT

 private slots:
  // Each form by its extension, the picture the program's canvas size.
  void exportaCadaFormato_data() {
    // Each row gives the extension, the extra options, the first bytes of the file, a text it must
    // hold and a text it must not hold. An empty entry in the last two means there is nothing to
    // check.
    QTest::addColumn<QString>("extensao");
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QByteArray>("inicio");
    QTest::addColumn<QByteArray>("tem");
    QTest::addColumn<QByteArray>("naoTem");
    QTest::newRow("bitmap") << QStringLiteral("bmp") << QStringList() << QByteArray("BM") << QByteArray()
                            << QByteArray();
    QTest::newRow("PNG") << QStringLiteral("png") << QStringList() << QByteArray("\x89PNG") << QByteArray()
                         << QByteArray();
    QTest::newRow("SVG") << QStringLiteral("svg") << QStringList() << QByteArray("<?xml")
                         << QByteArray("width=\"534\" height=\"346\"") << QByteArray();
    QTest::newRow("PDF") << QStringLiteral("pdf") << QStringList() << QByteArray("%PDF") << QByteArray()
                         << QByteArray();
    // Without the option the output is a fragment to be included in someone's document, so a
    // \documentclass in it would break the including file.
    QTest::newRow("TikZ to \\input") << QStringLiteral("tex") << QStringList()
                                     << QByteArray("% Fluxograma VREN: par")
                                     << QByteArray("\\begin{tikzpicture}") << QByteArray("\\documentclass");
    QTest::newRow("TikZ document") << QStringLiteral("tex")
                                   << QStringList{QStringLiteral("--tikz-standalone")}
                                   << QByteArray("% Fluxograma VREN: par")
                                   << QByteArray("\\usepackage[utf8]{inputenc}")
                                   << QByteArray("no such text");
  }
  void exportaCadaFormato() {
    QFETCH(QString, extensao);
    QFETCH(QStringList, opcoes);
    QFETCH(QByteArray, inicio);
    QFETCH(QByteArray, tem);
    QFETCH(QByteArray, naoTem);
    QTemporaryDir pasta;
    const QString figura = pasta.filePath(QStringLiteral("par.") + extensao);
    // Options go between the figure's name and the program, which comes last: --exportar par.tex
    // --tikz-standalone par.vrn.
    const TSaida s = Vren(QStringList{QStringLiteral("--exportar"), figura} + opcoes +
                          QStringList{Dados + QStringLiteral("/vrn/par.vrn")});
    QCOMPARE(s.status, 0);
    QCOMPARE(s.erro, QString());  // nothing of the toolkit's own on standard error
    const QByteArray bytes = Le(figura);
    QVERIFY2(bytes.startsWith(inicio), bytes.left(40).constData());
    if (!tem.isEmpty()) QVERIFY(bytes.contains(tem));
    // The guard is needed: every byte array contains the empty one, so a row with no forbidden
    // text would fail here.
    if (!naoTem.isEmpty()) QVERIFY(!bytes.contains(naoTem));
  }

  // The PNG is the canvas's exact picture of the program at its size.
  void pngIgualAoCanvas() {
    QTemporaryDir pasta;
    const QString figura = pasta.filePath(QStringLiteral("par.png"));
    const QString programa = Dados + QStringLiteral("/vrn/par.vrn");
    QCOMPARE(Vren({QStringLiteral("--exportar"), figura, programa}).status, 0);
    TLeitura leitura = LeArquivoFluxograma(QFile::encodeName(programa).toStdString());
    // The result must be checked before Programa is dereferenced below, since a failed reading has
    // no program to size the canvas by.
    QVERIFY(leitura.Ok());
    QImage canvas(leitura.Programa->Largura, leitura.Programa->Altura, QImage::Format_RGB32);
    display::AtualizaTela(canvas, *leitura.Programa);
    // Both sides are brought to RGB32 because the format a PNG loads in need not be the canvas's,
    // and QImage's comparison takes the format into account. PNG loses nothing, so every pixel can
    // be required to match.
    QCOMPARE(QImage(figura).convertToFormat(QImage::Format_RGB32), canvas);
  }

  // A program that cannot be read: status 2, the reader's message with its
  // line, and no figure.
  void arquivoRuimSaiComDois_data() {
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("label index out of range")
        << QStringLiteral("/vrn/ruins/indice_m.vrn") << QStringLiteral("indice_m.vrn: Linha 19: ");
    QTest::newRow("missing file") << QStringLiteral("/vrn/nao_existe.vrn")
                                  << QStringLiteral("nao_existe.vrn: ");
  }
  void arquivoRuimSaiComDois() {
    QFETCH(QString, programa);
    QFETCH(QString, mensagem);
    QTemporaryDir pasta;
    const QString figura = pasta.filePath(QStringLiteral("f.svg"));
    const TSaida s = Vren({QStringLiteral("--exportar"), figura, Dados + programa});
    QCOMPARE(s.status, 2);
    QVERIFY2(s.erro.contains(mensagem), qPrintable(s.erro));
    QVERIFY(!QFile::exists(figura));
  }

  // Two failures with different statuses: no program given is 2, like a program that cannot be
  // read, while a good program whose figure goes to a folder that does not exist is 1.
  void semProgramaOuSemPasta() {
    QTemporaryDir pasta;
    TSaida s = Vren({QStringLiteral("--exportar"), pasta.filePath(QStringLiteral("f.png"))});
    QCOMPARE(s.status, 2);
    QVERIFY(s.erro.contains(QStringLiteral("--exportar")));
    s = Vren({QStringLiteral("--exportar"), pasta.filePath(QStringLiteral("nao/ha/f.png")),
              Dados + QStringLiteral("/vrn/par.vrn")});
    QCOMPARE(s.status, 1);
    QVERIFY2(s.erro.contains(QStringLiteral("f.png: ")), qPrintable(s.erro));
  }

  // A figure name of no known form: status 64, the forms listed, nothing
  // written, before the program is even read.
  void formaDesconhecidaSaiCom64_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("programa");
    QTest::newRow(".xyz") << QStringLiteral("fig.xyz") << QStringLiteral("/vrn/par.vrn");
    QTest::newRow("no extension") << QStringLiteral("fig") << QStringLiteral("/vrn/par.vrn");
    // Refused here, although "Salva Figura" in the window accepts the same extension and writes a
    // bitmap under it.
    QTest::newRow(".wmf") << QStringLiteral("fig.wmf") << QStringLiteral("/vrn/par.vrn");
    // Both arguments are bad in this row. Getting 64 and not 2 shows that the figure's name is
    // judged first.
    QTest::newRow("unreadable program too")
        << QStringLiteral("fig.jpg") << QStringLiteral("/vrn/nao_existe.vrn");
  }
  void formaDesconhecidaSaiCom64() {
    QFETCH(QString, nome);
    QFETCH(QString, programa);
    QTemporaryDir pasta;
    const TSaida s = Vren({QStringLiteral("--exportar"), pasta.filePath(nome), Dados + programa});
    QCOMPARE(s.status, 64);
    for (const char* forma : {".bmp", ".png", ".svg", ".pdf", ".tex"})
      QVERIFY2(s.erro.contains(QLatin1String(forma)), qPrintable(s.erro));
    QVERIFY2(s.erro.startsWith(QStringLiteral("vren: ") + pasta.filePath(nome)), qPrintable(s.erro));
    // The whole folder is checked, not just the figure's name, so a file left under another name
    // would show too.
    QVERIFY(QDir(pasta.path()).isEmpty());
  }

  // Without a display the application says so in one message, status 1, as
  // does a display that cannot be reached; no abort of the toolkit.
  void semTelaSaiComUm_data() {
    QTest::addColumn<QStringList>("ambiente");
    QTest::newRow("no DISPLAY nor WAYLAND_DISPLAY") << QStringList();
    QTest::newRow("a DISPLAY that is not there") << QStringList{QStringLiteral("DISPLAY=:7391")};
  }
  void semTelaSaiComUm() {
    QFETCH(QStringList, ambiente);
    const TSaida s =
        Vren({QStringLiteral("--sem-abertura"), Dados + QStringLiteral("/vrn/par.vrn")}, ambiente);
    QCOMPARE(s.status, 1);
    QVERIFY2(s.erro.startsWith(QStringLiteral("vren: o simulador precisa de uma tela gráfica")),
             qPrintable(s.erro));
    QVERIFY2(s.erro.contains(QStringLiteral("vren --exportar")), qPrintable(s.erro));
    QVERIFY2(s.erro.contains(QStringLiteral("vren-run")), qPrintable(s.erro));
    // Exactly one line: a message of the toolkit's own next to the application's would raise the
    // count.
    QCOMPARE(s.erro.count(QLatin1Char('\n')), 1);
  }

  // "Salva Figura": the bitmap filters first and the bitmap the default, then
  // the other forms, each written by its extension.
  void salvaFiguraEmCadaForma() {
    // Declared before the application, which goes on asking it for answers, so that it is
    // destroyed after it.
    TDialogosRoteiro roteiro;
    TAplicacao aplicacao(vren::teste::OpcoesDeTeste(roteiro));
    QVERIFY(aplicacao.AbreFluxograma(Dados + QStringLiteral("/vrn/par.vrn")));
    QTemporaryDir pasta;
    // One answer for each click below, taken in this order. The first has no extension and must
    // come out as semnome.bmp.
    roteiro.Arquivos << pasta.filePath(QStringLiteral("semnome")) << pasta.filePath(QStringLiteral("a.svg"))
                     << pasta.filePath(QStringLiteral("a.pdf")) << pasta.filePath(QStringLiteral("a.tex"))
                     << pasta.filePath(QStringLiteral("a.wmf"));
    for (int i = 0; i < 5; ++i) aplicacao.BotaoSalvaFigClick();
    // The fifth call, for a.wmf. The name it proposes is still "semnome" after the saves under
    // other names.
    const auto chamada = roteiro.Chamadas.last();
    QCOMPARE(chamada.texto, QStringLiteral("Salvar Figura do Fluxograma VREN..."));
    QCOMPARE(chamada.filtros.mid(0, 2),
             (QStringList{QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("Metafiles (*.wmf)")}));
    for (const char* e : {"*.png", "*.svg", "*.pdf", "*.tex"})
      QVERIFY(chamada.filtros.join(QLatin1Char(' ')).contains(QLatin1String(e)));
    QCOMPARE(chamada.extensao, QStringLiteral("bmp"));
    QCOMPARE(chamada.nomeInicial, QStringLiteral("semnome"));
    QVERIFY(roteiro.Mensagens().isEmpty());
    const QImage& canvas = aplicacao.Trabalho()->PaintBox1->Imagem;
    QCOMPARE(
        QImage(pasta.filePath(QStringLiteral("semnome.bmp")), "BMP").convertToFormat(QImage::Format_RGB32),
        canvas);
    // The content is a bitmap in spite of the suffix, so the reader is told the format by name.
    QCOMPARE(QImage(pasta.filePath(QStringLiteral("a.wmf")), "BMP").convertToFormat(QImage::Format_RGB32),
             canvas);
    QVERIFY(Le(pasta.filePath(QStringLiteral("a.svg"))).contains("<title>par</title>"));
    QVERIFY(Le(pasta.filePath(QStringLiteral("a.pdf"))).startsWith("%PDF"));
    QVERIFY(Le(pasta.filePath(QStringLiteral("a.tex"))).contains("\\begin{tikzpicture}"));
  }

  // Every TikZ the program writes compiles with pdflatex: both forms of
  // --exportar, and "Salva Figura" while a run has "Partida" in yellow.
  void tikzCompilaComPdflatex() {
    // Skips the whole test, exports included, where there is no pdflatex.
    if (!vren::teste::TemPdflatex()) QSKIP("pdflatex não instalado (texlive-pictures): TikZ não compilado");
    QTemporaryDir pasta;
    const QString programa = Dados + QStringLiteral("/../../docs/exemplos/par-de-as.vrn");
    const QString pedaco = pasta.filePath(QStringLiteral("pedaco.tex"));
    const QString documento = pasta.filePath(QStringLiteral("documento.tex"));
    QCOMPARE(Vren({QStringLiteral("--exportar"), pedaco, programa}).status, 0);
    QCOMPARE(
        Vren({QStringLiteral("--exportar"), documento, QStringLiteral("--tikz-standalone"), programa}).status,
        0);

    TDialogosRoteiro roteiro;
    TAplicacao aplicacao(vren::teste::OpcoesDeTeste(roteiro));
    QVERIFY(aplicacao.AbreFluxograma(programa));
    const TRotulo* partida = aplicacao.Documento().Programa().RotuloPartida;
    QVERIFY(partida);
    // No run is started: painting the label directly gives the canvas the same highlight a run
    // would.
    aplicacao.Trabalho()->PintaRotulo(partida, display::CorAmarelo);
    const QString destaque = pasta.filePath(QStringLiteral("destaque.tex"));
    roteiro.Arquivos << destaque;
    aplicacao.BotaoSalvaFigClick();
    QVERIFY(roteiro.Mensagens().isEmpty());
    // Without this check the compilation below could pass on a figure with no highlight, and the
    // coloured case would go untested.
    QVERIFY(Le(destaque).contains("{rgb,255:red,255;green,255;blue,0}"));  // the yellow box is in it

    // Takes a document and, for a fragment, the figure it includes; a standalone document leaves
    // the second empty.
    auto compila = [](const QByteArray& doc, const QByteArray& fig = {}) {
      return vren::teste::CompilaLatex(doc.toStdString(), fig.toStdString());
    };
    const std::string inclui = vren::teste::DocumentoQueInclui("figura");
    // These two are fragments, so each is compiled inside the wrapper document. The standalone one
    // is compiled as it is, after the loop.
    for (const QString& nome : {pedaco, destaque}) {
      const vren::teste::TCompilacaoLatex r = compila(QByteArray::fromStdString(inclui), Le(nome));
      QVERIFY2(r.Compilou, qPrintable(nome + QLatin1Char('\n') + QString::fromStdString(r.Registro)));
    }
    const vren::teste::TCompilacaoLatex r = compila(Le(documento));
    QVERIFY2(r.Compilou, r.Registro.c_str());
  }

  // One copy must offer both forms at once, so that the program pasting can choose between pixels
  // and vectors.
  void copiaOfereceBitmapESvg() {
    TDialogosRoteiro roteiro;
    TAplicacao aplicacao(vren::teste::OpcoesDeTeste(roteiro));
    QVERIFY(aplicacao.AbreFluxograma(Dados + QStringLiteral("/vrn/par.vrn")));
    aplicacao.BotaoCopiaClick();
    const QMimeData* dados = QApplication::clipboard()->mimeData();
    QVERIFY(dados && dados->hasImage());
    QCOMPARE(qvariant_cast<QImage>(dados->imageData()).convertToFormat(QImage::Format_RGB32),
             aplicacao.Trabalho()->PaintBox1->Imagem);
    QVERIFY(dados->data(QStringLiteral("image/svg+xml")).contains("<svg"));
  }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
VREN_QTEST_MAIN(TTesteExportar)
#include "test_exportar.moc"
