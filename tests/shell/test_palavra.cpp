// SPDX-License-Identifier: GPL-3.0-or-later
// The grid Palavra over X, and the word entry dialog "Inserir Palavra",
// driven through their widgets with the scripted dialog service.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "model/variavel_x.h"
#include "run/dono_x.h"
#include "shell/palavra.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;

namespace {

// What the grid shows, cell by cell, for its first `n` cells.
QStringList Celulas(const TGradePalavra& grade, int n) {
  QStringList celulas;
  for (int i = 0; i < n; ++i) celulas << grade.model()->index(0, i).data().toString();
  return celulas;
}

QString Repete(QChar c, int n) { return QString(n, c); }

// Types `texto` key by key, accented letters included.
void Digita(QWidget* campo, const QString& texto) {
  for (const QChar c : texto)
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

class TTestePalavra : public QObject {
  Q_OBJECT

 private slots:
  void GradeDeUmaLinha() {
    TVariavelX x("abc");
    TGradePalavra grade(x);
    grade.resize(729, 51);
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    QCOMPARE(grade.objectName(), QStringLiteral("Palavra"));
    QCOMPARE(grade.model()->rowCount(), 1);
    QCOMPARE(grade.model()->columnCount(), 100);
    QCOMPARE(grade.columnWidth(0), 14);
    QCOMPARE(grade.columnWidth(99), 14);
    QCOMPARE(grade.rowHeight(0), 30);
    QCOMPARE(grade.font().pointSize(), 10);
    QVERIFY(!grade.showGrid());
    QVERIFY(grade.horizontalHeader()->isHidden());
    QVERIFY(grade.verticalHeader()->isHidden());
    QVERIFY(grade.horizontalScrollBar()->isVisible());
    QVERIFY(grade.horizontalScrollBar()->maximum() > 0);
    QVERIFY(!grade.verticalScrollBar()->isVisible());
    QVERIFY(!grade.accessibleName().isEmpty());
    QCOMPARE(Celulas(grade, 4),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), {}}));
  }

  // The grid follows X when told: it grows past 100 cells with X, and goes
  // back to 100 when X shrinks; cells past the end are empty.
  void AcompanhaX_data() {
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("depois");
    QTest::addColumn<int>("colunas");
    QTest::newRow("vazio") << 5 << 0 << 100;
    QTest::newRow("cem") << 3 << 100 << 100;
    QTest::newRow("cento e um") << 3 << 101 << 101;
    QTest::newRow("cresce muito") << 150 << 5000 << 5000;
    QTest::newRow("encolhe") << 5000 << 120 << 120;
    QTest::newRow("volta a cem") << 5000 << 7 << 100;
  }
  void AcompanhaX() {
    QFETCH(int, antes);
    QFETCH(int, depois);
    QFETCH(int, colunas);
    TVariavelX x(std::string(static_cast<std::size_t>(antes), 'a'));
    TGradePalavra grade(x);
    grade.resize(729, 51);
    grade.show();
    std::string palavra;
    for (int i = 0; i < depois; ++i) palavra += static_cast<char>('a' + i % 3);
    x.DefinePalavra(palavra);
    grade.AtualizaPalavra();
    QCOMPARE(grade.model()->columnCount(), colunas);
    QCOMPARE(grade.horizontalHeader()->count(), colunas);
    if (depois > 0) {
      QCOMPARE(grade.model()->index(0, depois - 1).data().toString(),
               QString(QChar::fromLatin1('a' + (depois - 1) % 3)));
    }
    if (depois < colunas) QCOMPARE(grade.model()->index(0, depois).data().toString(), QString());
    QCOMPARE(grade.Texto(depois + 10),
             QString::fromLatin1(palavra.data(), static_cast<qsizetype>(palavra.size())));
  }

  // A queue's head moves: the cells shift left as symbols are taken, and a
  // symbol appended shows at the end.
  void SegueAFila() {
    TVariavelX x("abc");
    TGradePalavra grade(x);
    QCOMPARE(x.RetiraSimbolo(), std::string("a"));
    x.InsereSimbolo('d');
    grade.AtualizaPalavra();
    QCOMPARE(Celulas(grade, 4),
             (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QString()}));
  }

  // Between two refreshes X may have shrunk: the cells the view still knows
  // of read as empty instead of reading past the word.
  void LeituraAntesDaAtualizacao() {
    TVariavelX x(std::string(300, 'z'));
    TGradePalavra grade(x);
    x.DefinePalavra("q");
    QCOMPARE(grade.model()->columnCount(), 300);
    QCOMPARE(grade.model()->index(0, 0).data().toString(), QStringLiteral("q"));
    QCOMPARE(grade.model()->index(0, 299).data().toString(), QString());
  }

  // Windows-1252 symbols show as their characters.
  void SimbolosDoCp1252() {
    TVariavelX x(std::string("\xE7\x80", 2));  // ç, €
    TGradePalavra grade(x);
    QCOMPARE(Celulas(grade, 2), (QStringList{QStringLiteral("ç"), QStringLiteral("€")}));
  }

  // A million symbols: the model reports them all and the grid scrolls to the
  // last one, which shows.
  void UmMilhaoDeSimbolos() {
    TVariavelX x;
    TGradePalavra grade(x);
    grade.resize(729, 51);
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    std::string palavra(1'000'000, 'a');
    palavra.back() = 'b';
    x.DefinePalavra(palavra);
    grade.AtualizaPalavra();
    QCOMPARE(grade.model()->columnCount(), 1'000'000);
    QCOMPARE(grade.model()->index(0, 999'999).data().toString(), QStringLiteral("b"));
    grade.scrollTo(grade.model()->index(0, 999'999));
    QApplication::processEvents();
    const QRect celula = grade.visualRect(grade.model()->index(0, 999'999));
    QVERIFY(grade.viewport()->rect().contains(celula.center()));
    QCOMPARE(grade.indexAt(celula.center()).column(), 999'999);
  }

  // Past two million symbols the grid stops growing: the first symbols show,
  // the last cell says there is more, and shrinking brings the word back.
  void XMaiorQueAGrade() {
    TVariavelX x;
    TGradePalavra grade(x);
    const int maximo = TModeloPalavra::ColunasMaximas;
    x.DefinePalavra(std::string(static_cast<std::size_t>(maximo) + 500, 'a'));
    grade.AtualizaPalavra();
    QCOMPARE(grade.model()->columnCount(), maximo);
    QCOMPARE(grade.model()->index(0, maximo - 2).data().toString(), QStringLiteral("a"));
    QCOMPARE(grade.model()->index(0, maximo - 1).data().toString(), TModeloPalavra::Reticencias);
    QVERIFY(grade.model()
                ->index(0, maximo - 1)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("2000500")));
    x.DefinePalavra(std::string(static_cast<std::size_t>(maximo), 'b'));
    grade.AtualizaPalavra();
    QCOMPARE(grade.model()->index(0, maximo - 1).data().toString(), QStringLiteral("b"));
    QVERIFY(grade.model()->index(0, maximo - 1).data(Qt::ToolTipRole).isNull());
  }

  void DialogoInserirPalavra() {
    TDonoX x;
    TDialogosRoteiro roteiro;
    TFormInserePalavra forma(x, roteiro);
    QCOMPARE(forma.windowTitle(), QStringLiteral("Inserir Palavra"));
    QCOMPARE(forma.size(), QSize(264, 142));
    QCOMPARE(forma.Label1->text(), QStringLiteral("Digite a palavra a ser inserida:"));
    QCOMPARE(forma.BitBtn1->text(), QStringLiteral("OK"));
    QVERIFY(forma.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!forma.isModal());
    QVERIFY(forma.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!forma.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!forma.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!forma.Edit1->accessibleName().isEmpty());
    // Nothing is cut: every control fits inside the dialog.
    for (QWidget* w : {static_cast<QWidget*>(forma.Label1), static_cast<QWidget*>(forma.Edit1),
                       static_cast<QWidget*>(forma.BitBtn1)})
      QVERIFY2(forma.rect().contains(w->geometry()), qPrintable(w->objectName()));
    QVERIFY(forma.Label1->width() >= forma.Label1->sizeHint().width());
  }

  // OK replaces X by what was typed, one character per cell, spaces and
  // characters outside the alphabet included; an empty field empties X.
  void OkSubstituiX_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QByteArray>("x");
    QTest::newRow("abc") << QStringLiteral("abc") << QByteArray("abc");
    QTest::newRow("vazio") << QString() << QByteArray();
    QTest::newRow("espaços") << QStringLiteral("a b ") << QByteArray("a b ");
    QTest::newRow("acentos") << QStringLiteral("çã€") << QByteArray("\xE7\xE3\x80");
    QTest::newRow("mais de cem") << Repete(QLatin1Char('b'), 150) << QByteArray(150, 'b');
  }
  void OkSubstituiX() {
    QFETCH(QString, digitado);
    QFETCH(QByteArray, x);
    TDonoX variavel(std::string(250, 'z'));  // longer than what is typed
    TDialogosRoteiro roteiro;
    TFormInserePalavra forma(variavel, roteiro);
    TGradePalavra grade(variavel.X());
    QObject::connect(&variavel, &TDonoX::Alterado, &grade, &TGradePalavra::AtualizaPalavra);
    QSignalSpy alterado(&variavel, &TDonoX::Alterado);
    forma.Mostra();
    Digita(forma.Edit1, digitado);
    QTest::mouseClick(forma.BitBtn1, Qt::LeftButton);
    QCOMPARE(QByteArray::fromStdString(variavel.Conteudo()), x);
    QCOMPARE(variavel.TamanhoPalavra(), static_cast<std::size_t>(x.size()));
    QCOMPARE(alterado.count(), 1);
    QVERIFY(!forma.isVisible());
    QCOMPARE(grade.model()->columnCount(), std::max<int>(100, static_cast<int>(x.size())));
    QCOMPARE(grade.Texto(400), digitado);
    QVERIFY(roteiro.Chamadas.isEmpty());
  }

  // Enter in the field is OK.
  void EnterConfirma() {
    TDonoX x;
    TDialogosRoteiro roteiro;
    TFormInserePalavra forma(x, roteiro);
    forma.Mostra();
    QVERIFY(QTest::qWaitForWindowActive(&forma));
    QTest::keyClicks(forma.Edit1, QStringLiteral("ab"));
    QTest::keyClick(forma.Edit1, Qt::Key_Return);
    QCOMPARE(x.Conteudo(), std::string("ab"));
    QVERIFY(!forma.isVisible());
  }

  // The field has the focus whenever the dialog opens, also when it was left
  // from another control: what is typed to the window goes into it.
  void FocoNoCampoAoAbrir() {
    TDonoX x;
    TDialogosRoteiro roteiro;
    TFormInserePalavra forma(x, roteiro);
    for (int vez = 0; vez < 2; ++vez) {
      forma.Mostra();
      QVERIFY(QTest::qWaitForWindowActive(&forma));
      QCOMPARE(QApplication::focusWidget(), forma.Edit1);
      forma.BitBtn1->setFocus(Qt::TabFocusReason);
      forma.close();
    }
    forma.Mostra();
    QVERIFY(QTest::qWaitForWindowActive(&forma));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ba"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(x.Conteudo(), std::string("ba"));
  }

  // Each show starts from an empty field.
  void MostrarEsvaziaOCampo() {
    TDonoX x;
    TDialogosRoteiro roteiro;
    TFormInserePalavra forma(x, roteiro);
    forma.Mostra();
    QTest::keyClicks(forma.Edit1, QStringLiteral("abc"));
    forma.close();
    forma.Mostra();
    QCOMPARE(forma.Edit1->text(), QString());
    QTest::keyClicks(forma.Edit1, QStringLiteral("xy"));
    QTest::mouseClick(forma.BitBtn1, Qt::LeftButton);
    forma.Mostra();
    QCOMPARE(forma.Edit1->text(), QString());
  }

  // The close box and Esc hide the dialog and leave X as it was.
  void FecharNaoMudaX_data() {
    QTest::addColumn<bool>("esc");
    QTest::newRow("caixa de fechar") << false;
    QTest::newRow("Esc") << true;
  }
  void FecharNaoMudaX() {
    QFETCH(bool, esc);
    TDonoX x("abba");
    TDialogosRoteiro roteiro;
    TFormInserePalavra forma(x, roteiro);
    QSignalSpy alterado(&x, &TDonoX::Alterado);
    forma.Mostra();
    QVERIFY(QTest::qWaitForWindowActive(&forma));
    QTest::keyClicks(forma.Edit1, QStringLiteral("zz"));
    if (esc)
      QTest::keyClick(forma.Edit1, Qt::Key_Escape);
    else
      forma.close();
    QVERIFY(!forma.isVisible());
    QCOMPARE(x.Conteudo(), std::string("abba"));
    QCOMPARE(alterado.count(), 0);
  }

  // The flowchart is redrawn after OK only while a program is being edited.
  void RedesenhaSoComProgramaEmEdicao_data() {
    QTest::addColumn<bool>("emEdicao");
    QTest::newRow("sem programa") << false;
    QTest::newRow("programa em edição") << true;
  }
  void RedesenhaSoComProgramaEmEdicao() {
    QFETCH(bool, emEdicao);
    TDonoX x;
    TDialogosRoteiro roteiro;
    TFormInserePalavra forma(x, roteiro);
    forma.ProgramaEmEdicao = [emEdicao] { return emEdicao; };
    QList<QString> ordem;
    QObject::connect(&x, &TDonoX::Alterado, [&] { ordem << QStringLiteral("X"); });
    QObject::connect(&forma, &TFormInserePalavra::RedesenhaFluxograma,
                     [&] { ordem << QStringLiteral("fluxograma"); });
    forma.Mostra();
    QTest::keyClicks(forma.Edit1, QStringLiteral("a"));
    QTest::mouseClick(forma.BitBtn1, Qt::LeftButton);
    QCOMPARE(ordem, emEdicao ? (QList<QString>{QStringLiteral("X"), QStringLiteral("fluxograma")})
                             : QList<QString>{QStringLiteral("X")});
  }

  // A character Windows-1252 cannot hold is refused where it is typed, with
  // the message; what was typed before stays, and OK takes it.
  void RecusaForaDoCp1252() {
    TDonoX x("old");
    TDialogosRoteiro roteiro;
    TFormInserePalavra forma(x, roteiro);
    forma.Mostra();
    QTest::keyClicks(forma.Edit1, QStringLiteral("ab"));
    Digita(forma.Edit1, QStringLiteral("\u03b5"));  // ε
    QCOMPARE(forma.Edit1->text(), QStringLiteral("ab"));
    QCOMPARE(roteiro.Mensagens().size(), 1);
    QVERIFY(roteiro.Mensagens().first().contains(QStringLiteral("\u03b5")));
    QTest::mouseClick(forma.BitBtn1, Qt::LeftButton);
    QCOMPARE(x.Conteudo(), std::string("ab"));
  }

  // A word pasted in whole is taken whole, however long (a line edit keeps
  // 32,767 characters unless told otherwise).
  void PalavraLongaColadaInteira() {
    TDonoX x;
    TDialogosRoteiro roteiro;
    TFormInserePalavra forma(x, roteiro);
    forma.Mostra();
    const QString longa = Repete(QLatin1Char('a'), 100'000) + QStringLiteral("b");
    forma.Edit1->insert(longa);  // as a paste does
    QTest::mouseClick(forma.BitBtn1, Qt::LeftButton);
    QCOMPARE(x.TamanhoPalavra(), std::size_t{100'001});
    QCOMPARE(x.X().Simbolo(100'000), 'b');
  }
};

VREN_QTEST_MAIN(TTestePalavra)
#include "test_palavra.moc"
