// SPDX-License-Identifier: GPL-3.0-or-later
// Breakpoints in the whole application: set from the canvas menu while the
// program runs, drawn as a mark that survives the highlight, a run stopped
// before the marked label, and the program file written afterwards the very
// bytes it was read from.

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <cmath>

#include "display/desenho.h"
#include "run/pontos.h"
#include "editor/trabalho.h"
#include "files/vrn.h"
#include "run/controle.h"
#include "run/formexecucao.h"
#include "run/verifica.h"
#include "shell/aplicacao.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "tests/run/ambiente_run.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;

namespace {

QString Dados(const char* nome) { return QStringLiteral(VREN_TEST_DATA "/vrn/") + QString::fromLatin1(nome); }

QByteArray Le(const QString& caminho) {
  QFile f(caminho);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

}  // namespace

class TTestePontos : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  std::unique_ptr<TAplicacao> app;

  void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  // "Ponto de Parada" from the pop-up menu of the label at (x, y).
  void Alterna(int x, int y, bool esperado) {
    QWidget* canvas = app->Trabalho()->PaintBox1;
    QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(x, y));
    QMenu* menu = app->Trabalho()->PopupMenu1;
    QVERIFY(menu->isVisible());
    QAction* ponto = app->Trabalho()->PontoParada1;
    QVERIFY(menu->actions().contains(ponto));
    QCOMPARE(ponto->text(), QStringLiteral("Ponto de Parada"));
    QCOMPARE(ponto->isChecked(), !esperado);
    ponto->trigger();
    QTest::mouseRelease(menu, Qt::RightButton, {}, QPoint(-5, -5));
    menu->hide();
    QCOMPARE(ponto->isChecked(), esperado);
  }

 private slots:
  void init() {
    roteiro = TDialogosRoteiro();
    app = std::make_unique<TAplicacao>(vren::teste::OpcoesDeTeste(roteiro));
    app->Mostra();
  }
  void cleanup() { app.reset(); }

  void paradaAntesDoRotuloMarcado() {
    const QString arquivo = Dados("paridade.vrn");
    QVERIFY(app->AbreFluxograma(arquivo));
    const TPrograma& p = app->Documento().Programa();
    // paridade: start; read 1 (a -> read 2, b -> itself, e -> accept); read 2
    // (a -> read 1, b -> itself, e -> reject).
    const TRotulo* le2 = p.ListaRotulos[2];
    QCOMPARE(le2->Tipo, std::uint8_t(trLer));
    app->X().DefinePalavra("abab");
    app->Principal()->AtualizaPalavra();
    Clica(app->Principal()->BotaoMonta);
    Clica(app->Verifica()->BitBtn1);
    TFormExecucao* e = app->Execucao();
    QVERIFY(e->isVisible());

    // Set while the execution window is open, when the canvas takes no edits.
    Alterna(le2->PosX + 30, le2->PosY + 20, true);
    QVERIFY(app->Pontos().Contem(le2));
    const QImage& imagem = app->Trabalho()->PaintBox1->Imagem;
    const QColor vermelho(220, 0, 0);
    QCOMPARE(imagem.pixelColor(le2->PosX, le2->PosY + 2), vermelho);  // the octagon, above its bar
    QCOMPARE(imagem.pixelColor(le2->PosX, le2->PosY + 6), QColor(Qt::white));

    Clica(e->BotaoExec);
    QTRY_VERIFY(!app->Controle().Rodando());
    QVERIFY(roteiro.Mensagens().isEmpty());
    QCOMPARE(app->Controle().RotuloAtual(), le2);  // stopped before it
    QCOMPARE(app->X().Conteudo(), std::string("bab"));
    QVERIFY(e->BotaoPasso->isEnabled());
    QVERIFY(e->BotaoVoltaPasso->isEnabled());
    // Highlighted, and still marked.
    QCOMPARE(imagem.pixelColor(le2->PosX + 50, le2->PosY + 28), display::CorAmarelo);
    QCOMPARE(imagem.pixelColor(le2->PosX, le2->PosY + 2), vermelho);

    // The file written now is the one read: breakpoints are not in it.
    QTemporaryDir pasta;
    const QString copia = pasta.filePath(QStringLiteral("copia.vrn"));
    roteiro.Arquivos.enqueue(copia);
    app->BotaoSalvarClick();
    QCOMPARE(Le(copia), Le(arquivo));

    // Unmarked, the run goes on to its end: the first mark was the only one.
    Alterna(le2->PosX + 30, le2->PosY + 20, false);
    QVERIFY(imagem.pixelColor(le2->PosX, le2->PosY + 2) != vermelho);                  // the mark is gone
    QCOMPARE(imagem.pixelColor(le2->PosX + 50, le2->PosY + 28), display::CorAmarelo);  // the highlight stays
    Clica(e->BotaoExec);
    QTRY_VERIFY(!app->Controle().Rodando());
    QCOMPARE(roteiro.Mensagens(), QStringList{QStringLiteral("Palavra Aceita")});

    // Open forgets them.
    app->Pontos().Define(le2, true);
    Clica(e->BotaoVoltar);
    QVERIFY(app->AbreFluxograma(arquivo));
    QVERIFY(app->Pontos().Vazio());
  }

  // The canvas shows one figure: the mark of a breakpoint is in it, so it
  // shows at every zoom, above the run's highlight, and the raster at 100 %
  // is that figure drawn, whatever painted it in between.
  void marcaEmTodoZoomEImagemDaFigura() {
    QVERIFY(app->AbreFluxograma(Dados("paridade.vrn")));
    const TPrograma& p = app->Documento().Programa();
    const TRotulo* le1 = p.ListaRotulos[1];
    const TRotulo* le2 = p.ListaRotulos[2];
    app->Pontos().Define(le2, true);
    app->X().DefinePalavra("abab");
    app->Principal()->AtualizaPalavra();
    Clica(app->Principal()->BotaoMonta);
    Clica(app->Verifica()->BitBtn1);
    Clica(app->Execucao()->BotaoPasso);
    Clica(app->Execucao()->BotaoPasso);  // le1 executed, le2 next: yellow
    TFormTrabalho* t = app->Trabalho();
    QImage desenhada(t->PaintBox1->Imagem.size(), QImage::Format_RGB32);
    display::Desenha(desenhada, t->Figura());
    QCOMPARE(t->PaintBox1->Imagem, desenhada);
    QCOMPARE(t->Vista().CorDe(le2).value_or(figura::Branco), figura::Amarelo);
    QCOMPARE(t->Vista().CorDe(le1).value_or(figura::Branco), figura::Vermelho);  // given its colour back

    const QColor vermelho(220, 0, 0);
    for (const int zoom : {100, 200, 400}) {
      t->DefineZoom(zoom);
      const QImage tela = t->PaintBox1->grab().toImage();
      const double z = zoom / 100.0;
      auto em = [&](double x, double y) {
        return tela.pixelColor(static_cast<int>(std::lround(x * z)), static_cast<int>(std::lround(y * z)));
      };
      QCOMPARE(em(le2->PosX, le2->PosY + 2), vermelho);               // the octagon, above its bar
      QCOMPARE(em(le2->PosX + 1, le2->PosY + 6), QColor(Qt::white));  // the bar
      QCOMPARE(em(le2->PosX + 50, le2->PosY + 28), display::CorAmarelo);
      QVERIFY(em(le1->PosX, le1->PosY + 2) != vermelho);  // no mark
    }
  }
};

VREN_QTEST_MAIN(TTestePontos)
#include "test_pontos.moc"
