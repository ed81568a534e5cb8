// SPDX-License-Identifier: GPL-3.0-or-later
// "Guia do Aluno..." in "?": the guide in the interface's language, opened at
// its students' section with its pictures, its own links going to their
// section, one window however often it is asked for, and a clear message
// when the guide is not installed.

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

#include "model/idioma.h"
#include "shell/aplicacao.h"
#include "shell/guia.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;

Q_DECLARE_METATYPE(TIdioma)

namespace {

// The source tree holds the guide as it is installed: the READMEs with docs/
// beside them.
const QString Fontes = QStringLiteral(VREN_TEST_DATA "/../..");

QString BlocoDoCursor(const TFormGuia* g) { return g->Texto->textCursor().block().text(); }

}  // namespace

class TTesteGuia : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  std::unique_ptr<TAplicacao> app;
  TIdioma antes = Idioma();

  void Inicia(const QString& pasta) {
    auto opcoes = teste::OpcoesDeTeste(roteiro);
    opcoes.PastaGuia = pasta;
    app = std::make_unique<TAplicacao>(opcoes);
    app->Mostra();
  }

 private slots:
  void init() { roteiro = TDialogosRoteiro(); }
  void cleanup() {
    app.reset();
    DefineIdioma(antes);
  }

  void AbreNaSecaoDoAluno_data() {
    QTest::addColumn<TIdioma>("idioma");
    QTest::addColumn<QString>("secao");
    QTest::addColumn<QString>("figura");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("destino");
    QTest::newRow("português") << TIdioma::Portugues << QStringLiteral("Guia do aluno")
                               << QStringLiteral("docs/execucao.png") << QStringLiteral("#teclado")
                               << QStringLiteral("Teclado");
    QTest::newRow("English") << TIdioma::Ingles << QStringLiteral("Student's guide")
                             << QStringLiteral("docs/en/execucao.png") << QStringLiteral("#keyboard")
                             << QStringLiteral("Keyboard");
  }
  void AbreNaSecaoDoAluno() {
    QFETCH(TIdioma, idioma);
    QFETCH(QString, secao);
    QFETCH(QString, figura);
    QFETCH(QString, link);
    QFETCH(QString, destino);
    DefineIdioma(idioma);
    Inicia(Fontes);
    QVERIFY(app->Principal()->GuiaAluno1->isEnabled());
    app->Principal()->GuiaAluno1->trigger();
    TFormGuia* guia = app->Guia();
    QVERIFY(guia);
    QVERIFY(QTest::qWaitForWindowExposed(guia));
    QVERIFY(roteiro.Chamadas.isEmpty());
    // At the section, its heading at the top of the view.
    QCOMPARE(BlocoDoCursor(guia), secao);
    const QRect cursor = guia->Texto->cursorRect();
    QVERIFY2(cursor.top() >= 0 && cursor.top() < 40, qPrintable(QString::number(cursor.top())));
    // The pictures beside the guide are found.
    const QVariant imagem = guia->Texto->document()->resource(QTextDocument::ImageResource, QUrl(figura));
    QVERIFY(imagem.isValid() && !imagem.value<QImage>().isNull());
    // Pictures wider than the view are drawn to its width: the text never
    // scrolls sideways.
    QVERIFY(imagem.value<QImage>().width() > guia->Texto->viewport()->width());
    QTRY_COMPARE(guia->Texto->horizontalScrollBar()->maximum(), 0);
    // A link of the table of contents goes to its section, in the window.
    emit guia->Texto->anchorClicked(QUrl(link));
    QCOMPARE(BlocoDoCursor(guia), destino);
    // Asked again: the same window, brought forward.
    app->GuiaAluno1Click();
    QCOMPARE(app->Guia(), guia);
  }

  void SemGuiaInstalado() {
    QTemporaryDir vazia;
    Inicia(vazia.path());
    app->GuiaAluno1Click();
    QVERIFY(!app->Guia());
    const QStringList erros = roteiro.Textos(TDialogosRoteiro::Tipo::Erro);
    QCOMPARE(erros.size(), 1);
    QVERIFY2(erros[0].startsWith(QStringLiteral("O guia do aluno não foi encontrado.")), qPrintable(erros[0]));
    QVERIFY2(erros[0].contains(QStringLiteral("README.md")), qPrintable(erros[0]));
  }
};

VREN_QTEST_MAIN(TTesteGuia)
#include "test_guia.moc"
