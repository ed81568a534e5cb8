// SPDX-License-Identifier: GPL-3.0-or-later
// The test window's batch without the window: a list with expected results,
// a list refused by its bad lines, an empty list, generated words with their
// steps by length, a comparison with a reference, and Cancel, each seen
// through the model, the summary and the controller's signals.

#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "engine/lote.h"
#include "model/programa.h"
#include "run/controle_lote.h"
#include "tests/support/construtor.h"

using namespace vren;
using namespace vren::teste;

namespace {

// A list of UTF-8 texts.
QStringList L(std::initializer_list<const char*> textos) {
  QStringList l;
  for (const char* t : textos) l << QString::fromUtf8(t);
  return l;
}

std::shared_ptr<const TProgramaCompilado> Paridade(Construtor& c, bool errado = false) {
  ParidadeAbc(c, errado);
  return std::make_shared<const TProgramaCompilado>(c.p);
}

// Waits for the end of the batch just started; false if it never ends.
bool Espera(TControleLote& lote, QSignalSpy& fim) {
  if (fim.isEmpty() && !fim.wait(20000)) return false;
  return !lote.Ocupado();
}

QStringList Coluna(const TControleLote& lote, int coluna) {
  QStringList l;
  for (int i = 0; i < lote.Modelo->rowCount(); ++i)
    l << lote.Modelo->data(lote.Modelo->index(i, coluna)).toString();
  return l;
}

}  // namespace

class TTesteControleLote : public QObject {
  Q_OBJECT

 private slots:
  void listaComEsperados() {
    Construtor c;
    TControleLote lote;
    lote.Threads = 2;
    QSignalSpy inicio(&lote, &TControleLote::Iniciado);
    QSignalSpy fim(&lote, &TControleLote::Terminado);
    QVERIFY(lote.TestaLista(Paridade(c), QByteArray("aa\tACEITA\nab\tACEITA\n\tACEITA\nbab\n")));
    QCOMPARE(inicio.count(), 1);
    QVERIFY(lote.Ocupado());
    // One batch at a time.
    QVERIFY(!lote.TestaLista(Paridade(c), QByteArray("a\n")));
    QVERIFY(Espera(lote, fim));
    QCOMPARE(fim.count(), 1);
    QCOMPARE(lote.Tipo(), TTipoLote::Lista);
    QCOMPARE(lote.Total(), 4u);
    QCOMPARE(lote.Progresso(), 1000);
    QVERIFY(!lote.Cancelado());
    QVERIFY(lote.Erro().isEmpty());
    QCOMPARE(Coluna(lote, TModeloTeste::cPalavra), L({"aa", "ab", "(vazia)", "bab"}));
    QCOMPARE(Coluna(lote, TModeloTeste::cResultado), L({"ACEITA", "REJEITADA", "ACEITA", "REJEITADA"}));
    QCOMPARE(lote.Modelo->Aprovadas(), 2u);
    QCOMPARE(lote.Modelo->Reprovadas(), 1u);
    QCOMPARE(lote.Modelo->SemEsperado(), 1u);
    QCOMPARE(lote.Resumo(),
             QString::fromUtf8("2 aprovadas, 1 reprovada, 1 sem resultado esperado (4 de 4 palavras)"));
  }

  // Bad lines refuse the whole list and name the first; an empty list is a
  // note; neither leaves rows behind.
  void listaRecusada() {
    Construtor c;
    TControleLote lote;
    QSignalSpy fim(&lote, &TControleLote::Terminado);
    QVERIFY(lote.TestaLista(Paridade(c), QByteArray("aa\tACEITA\nab\tTALVEZ\nb\tx\ty\n")));
    QVERIFY(Espera(lote, fim));
    QVERIFY2(lote.Erro().contains(QStringLiteral("linha 2")), qPrintable(lote.Erro()));
    QVERIFY2(lote.Erro().contains(QStringLiteral("linha 3")), qPrintable(lote.Erro()));
    QCOMPARE(lote.LinhaErrada(), 2u);
    QCOMPARE(lote.Modelo->rowCount(), 0);

    fim.clear();
    QVERIFY(lote.TestaLista(Paridade(c), QByteArray("\n\n")));
    QVERIFY(Espera(lote, fim));
    QVERIFY(lote.Erro().isEmpty());
    QCOMPARE(lote.LinhaErrada(), 0u);
    QVERIFY(lote.Aviso().startsWith(QString::fromUtf8("Não há palavras para testar")));
    QCOMPARE(lote.Modelo->rowCount(), 0);
  }

  // Every word up to length 2 in shortlex order, and the steps by length:
  // n + 2 labels for a word of n symbols.
  void geradas() {
    Construtor c;
    TControleLote lote;
    QSignalSpy fim(&lote, &TControleLote::Terminado);
    auto palavras = std::make_shared<const TEnumeracao>("abc", 2);
    QVERIFY(lote.TestaGeradas(Paridade(c), palavras));
    QVERIFY(Espera(lote, fim));
    QCOMPARE(lote.Tipo(), TTipoLote::Geradas);
    QCOMPARE(lote.Modelo->rowCount(), 13);
    QCOMPARE(Coluna(lote, TModeloTeste::cPalavra).mid(0, 5), L({"(vazia)", "a", "b", "c", "aa"}));
    const auto& passos = lote.Passos();
    QCOMPARE(passos.size(), 3u);
    for (unsigned n = 0; n < 3; ++n) {
      QCOMPARE(passos[n].Palavras, std::uint64_t{n == 0 ? 1u : n == 1 ? 3u : 9u});
      QCOMPARE(passos[n].Maximo, std::uint64_t{n + 2});
      QCOMPARE(passos[n].SemParada, 0u);
    }
  }

  // The rows of a comparison are the differing words, each with the
  // reference's result as the expected one.
  void comparacao() {
    Construtor certo, errado;
    auto referencia = Paridade(certo);
    auto programa = Paridade(errado, true);
    TControleLote lote;
    QSignalSpy fim(&lote, &TControleLote::Terminado);
    // The reference's labels are `certo`'s, alive through the test.
    QVERIFY(lote.Compara(nullptr, referencia, programa, std::make_shared<const TEnumeracao>("abc", 2),
                         QStringLiteral("ref.vrn")));
    QVERIFY(Espera(lote, fim));
    QCOMPARE(lote.Tipo(), TTipoLote::Comparacao);
    // After one a, "ac" is taken for "aa": only that word of length 2 differs.
    QCOMPARE(Coluna(lote, TModeloTeste::cPalavra), L({"ac"}));
    QCOMPARE(Coluna(lote, TModeloTeste::cResultado), L({"ACEITA"}));
    QCOMPARE(Coluna(lote, TModeloTeste::cEsperado), L({"REJEITADA"}));
    QVERIFY2(lote.Resumo().contains(QStringLiteral("ref.vrn")), qPrintable(lote.Resumo()));
    QVERIFY2(lote.Resumo().startsWith(QStringLiteral("13 palavras")), qPrintable(lote.Resumo()));
  }

  // Cancel stops the workers: the batch ends with fewer rows than words, and
  // the summary says so.
  void cancela() {
    Construtor c;
    TControleLote lote;
    lote.Threads = 1;
    QSignalSpy fim(&lote, &TControleLote::Terminado);
    auto palavras = std::make_shared<const TEnumeracao>("abc", 12);
    QVERIFY(lote.TestaGeradas(Paridade(c), palavras));
    lote.Cancela();
    QVERIFY(lote.CancelamentoPedido());
    QVERIFY(Espera(lote, fim));
    QVERIFY(lote.Cancelado());
    QVERIFY(static_cast<std::uint64_t>(lote.Modelo->rowCount()) < palavras->Total());
    QVERIFY(lote.Progresso() < 1000);
    QVERIFY2(lote.Resumo().endsWith(QString::fromUtf8(" — cancelado")), qPrintable(lote.Resumo()));
  }
};

QTEST_MAIN(TTesteControleLote)
#include "test_controle_lote.moc"
