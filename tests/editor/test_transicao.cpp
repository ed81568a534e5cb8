// SPDX-License-Identifier: GPL-3.0-or-later
// The transition list through the real widgets: the canvas menu lists a
// label's outgoing transitions, a double-click deletes one after the
// confirmation, the captions of its parallel siblings are repaired, and the
// list always designates what it shows.

#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "ambiente.h"
#include "editor/transicao.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using vren::teste::TAmbienteEditor;

namespace {
QStringList Linhas(const QListWidget* lista) {
  QStringList linhas;
  for (int i = 0; i < lista->count(); ++i) linhas << lista->item(i)->text();
  return linhas;
}
}  // namespace

class TTesteTransicao : public QObject {
  Q_OBJECT

  std::unique_ptr<TAmbienteEditor> a;
  std::unique_ptr<TFormTransicao> lista;

  // "Transições..." from the canvas menu over the label's centre.
  void Lista(const TRotulo* r) {
    a->Pressiona(r->PosX + 30, r->PosY + 20, Qt::RightButton);
    a->Solta(r->PosX + 30, r->PosY + 20, Qt::RightButton);
    a->trabalho->Transies1->trigger();
    a->trabalho->PopupMenu1->hide();
  }
  void ClicaDuasVezes(int linha) {
    QListWidget* l = lista->ListBox1;
    const QRect area = l->visualItemRect(l->item(linha));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, area.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, area.center());
  }

 private slots:
  void init() {
    a = std::make_unique<TAmbienteEditor>();
    lista = std::make_unique<TFormTransicao>(a->documento, a->roteiro);
    connect(a->trabalho.get(), &TFormTrabalho::TransicoesPedidas, lista.get(),
            &TFormTransicao::Transies1Click);
    a->Define({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("cd")});
  }
  void cleanup() {
    lista.reset();
    a.reset();
  }

  void LinhasPorTipoDeRotulo() {
    TRotulo* p = a->Coloca(trPartida, 100, 60);
    TRotulo* l = a->Coloca(trLer, 100, 160);
    TRotulo* h = a->Coloca(trParada, 100, 300);
    a->Liga(p, l);
    a->Liga(l, l, QStringLiteral("a"));
    a->Liga(l, h, QStringLiteral("b"));
    Lista(l);
    QVERIFY(lista->isVisible());
    QCOMPARE(lista->windowTitle(), QStringLiteral("Transições"));
    QCOMPARE(lista->Label2->text(), QStringLiteral("X <--- ler(X)"));
    QCOMPARE(Linhas(lista->ListBox1),
             (QStringList{QStringLiteral("X <--- ler(X) (a)"), QStringLiteral("Aceita (b)")}));
    Lista(p);
    QCOMPARE(Linhas(lista->ListBox1), QStringList{QStringLiteral("X <--- ler(X)")});
    Lista(h);  // only entering transitions: none listed
    QCOMPARE(lista->Label2->text(), QStringLiteral("Aceita"));
    QCOMPARE(lista->ListBox1->count(), 0);
  }

  // Deleting a read transition takes its symbol, as a whole entry, out of
  // the captions of its siblings between the same two labels, and of no other
  // transition; Cancel deletes nothing.
  void ExcluiComReparoDasLegendas() {
    TRotulo* l = a->Coloca(trLer, 100, 100);
    TRotulo* h = a->Coloca(trParada, 100, 250);
    TRotulo* r = a->Coloca(trParada, 300, 250, {}, false);
    a->Liga(l, h, QStringLiteral("a"));
    a->Liga(l, h, QStringLiteral("cd"));
    a->Liga(l, h, QStringLiteral("b"));
    a->Liga(l, r, QStringLiteral("cd"));
    const auto& ts = a->programa.ListaTransicoes;
    QCOMPARE(ts[0]->Legenda, std::string("b,cd,a"));
    QCOMPARE(ts[2]->Legenda, std::string("b,cd,a"));
    Lista(l);
    QCOMPARE(lista->ListBox1->count(), 4);

    a->roteiro.Confirmacoes.enqueue(false);
    ClicaDuasVezes(1);
    QCOMPARE(a->roteiro.Textos(TDialogosRoteiro::Tipo::ConfirmaOkCancela),
             QStringList{QStringLiteral("Deseja excluir a transição Aceita (cd)?")});
    QCOMPARE(ts.size(), 4u);

    ClicaDuasVezes(1);  // OK this time
    QCOMPARE(ts.size(), 3u);
    QCOMPARE(ts[0]->Legenda, std::string("b,a"));
    QCOMPARE(ts[1]->Legenda, std::string("b,a"));
    QCOMPARE(ts[2]->Legenda, std::string("cd"));  // to another target: kept
    // The list was made again: its rows are the transitions that are left.
    QCOMPARE(Linhas(lista->ListBox1), (QStringList{QStringLiteral("Aceita (a)"), QStringLiteral("Aceita (b)"),
                                                   QStringLiteral("Rejeita (cd)")}));
    ClicaDuasVezes(0);
    QCOMPARE(ts[0]->Legenda, std::string("b"));
    ClicaDuasVezes(0);
    QCOMPARE(Linhas(lista->ListBox1), QStringList{QStringLiteral("Rejeita (cd)")});
    // Each deletion is one step back.
    a->documento.Desfaz();
    a->documento.Desfaz();
    QCOMPARE(ts[0]->Legenda, std::string("b,a"));
    QCOMPARE(lista->ListBox1->count(), 3);
  }

  // More rows than any fixed table would hold, at list positions past 254:
  // the row deleted is the one shown.
  void MuitasTransicoes() {
    TRotulo* s = a->Coloca(trPartida, 60, 40);
    TRotulo* h = a->Coloca(trParada, 200, 40);
    for (int i = 0; i < 300; ++i) a->documento.CriaTransicao(h, s, 0, {});
    for (int i = 0; i < 130; ++i) a->documento.CriaTransicao(s, h, 0, {});
    Lista(s);
    QCOMPARE(lista->ListBox1->count(), 130);
    QCOMPARE(lista->IndiceLinha().back(), 429u);
    const TTransicao* ultima = a->programa.ListaTransicoes.back();
    lista->ListBox1->setCurrentRow(129);
    lista->ListBox1DblClick();
    QCOMPARE(a->programa.ListaTransicoes.size(), 429u);
    QVERIFY(!a->programa.ListaTransicoes.empty() && a->programa.ListaTransicoes.back() != ultima);
    QCOMPARE(lista->ListBox1->count(), 129);
  }

  // A label deleted from the canvas empties the list; nothing selected
  // deletes nothing.
  void RotuloExcluidoEsvaziaALista() {
    TRotulo* p = a->Coloca(trPartida, 100, 60);
    TRotulo* h = a->Coloca(trParada, 100, 200);
    a->Liga(p, h);
    Lista(p);
    QCOMPARE(lista->ListBox1->count(), 1);
    a->Clica(a->opcoes->BotaoExRot);
    a->Clique(100, 60);
    QCOMPARE(lista->ListBox1->count(), 0);
    lista->ListBox1DblClick();
    QVERIFY(a->roteiro.Chamadas.isEmpty());
  }
};

VREN_QTEST_MAIN(TTesteTransicao)
#include "test_transicao.moc"
