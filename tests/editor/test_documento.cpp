// SPDX-License-Identifier: GPL-3.0-or-later
// The document and its history: every edit undone and redone to the byte (the
// file the writer makes), a drag as one step, the undo and redo commands, the
// clean state, the palette after undo, and editing closed.

#include <QAction>
#include <QSignalSpy>
#include <functional>
#include <random>

#include "ambiente.h"
#include "files/vrn.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using vren::teste::TAmbienteEditor;

namespace {

std::string Bytes(const TDocumento& d) { return GravaFluxograma(d.Programa()); }

// One random edit through the document's entry points; false when it could
// not be made (nothing to delete, say).
bool EditaAoAcaso(TDocumento& d, std::mt19937& g) {
  const TPrograma& p = d.Programa();
  const auto n = p.ListaRotulos.size();
  const auto k = p.ListaTransicoes.size();
  auto qualquer = [&g](std::size_t m) { return std::uniform_int_distribution<std::size_t>(0, m - 1)(g); };
  switch (std::uniform_int_distribution<int>(0, 9)(g)) {
    case 0:
    case 1: {
      const auto tipo = static_cast<std::uint8_t>(qualquer(4));
      return d.ColocaRotulo(tipo, 40 + static_cast<int>(qualquer(400)), 30 + static_cast<int>(qualquer(300)),
                            std::string(1, "ab#"[qualquer(3)]), qualquer(2) == 0) != nullptr;
    }
    case 2:
      if (n == 0) return false;
      d.MoveRotulo(p.ListaRotulos[qualquer(n)], static_cast<int>(qualquer(500)),
                   static_cast<int>(qualquer(300)));
      return true;
    case 3:
      if (n == 0) return false;
      d.ExcluiRotulo(qualquer(n));
      return true;
    case 4:
    case 5: {
      if (n == 0) return false;
      TRotulo* o = p.ListaRotulos[qualquer(n)];
      TRotulo* de = p.ListaRotulos[qualquer(n)];
      return d.CriaTransicao(o, de, o->Tipo == trLer ? 1 : 0, std::string(1, "abe"[qualquer(3)])) != nullptr;
    }
    case 6:
      if (k == 0) return false;
      d.ExcluiTransicao(qualquer(k));
      return true;
    case 7:
      if (qualquer(2) == 0 || p.Alfabeto.empty()) {
        d.AdicionaSimbolo(std::string(1, static_cast<char>('a' + qualquer(26))));
      } else {
        d.ExcluiSimbolo(qualquer(p.Alfabeto.size()));
      }
      return true;
    case 8:
      if (qualquer(2) == 0) {
        d.DefineNome(p.Nome + static_cast<char>('A' + qualquer(26)));
      } else {
        d.DefineSimboloVazio(std::string(1, "evl"[qualquer(3)]));
      }
      return true;
    default:
      d.DefineTamanho(500 + static_cast<int>(qualquer(600)), 300 + static_cast<int>(qualquer(400)));
      return true;
  }
}

}  // namespace

class TTesteDocumento : public QObject {
  Q_OBJECT

 private slots:
  // After any sequence of edits, undoing them one by one gives back every
  // earlier file byte for byte, and redoing them gives back every later one.
  void DesfazERefazAoByte_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<unsigned>("semente");
    for (const char* f : {"paridade.vrn", "detalhes.vrn", "laco.vrn", "vazio_novo.vrn"}) {
      for (unsigned semente : {1u, 2u, 3u}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 #%2").arg(QString::fromLatin1(f)).arg(semente)))
            << QString::fromLatin1(f) << semente;
      }
    }
  }
  void DesfazERefazAoByte() {
    QFETCH(QString, arquivo);
    QFETCH(unsigned, semente);
    TLeitura leitura = LeArquivoFluxograma(std::string(VREN_TEST_DATA "/vrn/") + arquivo.toStdString());
    QVERIFY2(leitura.Ok(), leitura.Erro.c_str());
    TDocumento d;
    d.Assume(std::move(*leitura.Programa), arquivo);
    QCOMPARE(static_cast<int>(d.Pilha().Quantos()), 0);
    QVERIFY(!d.Modificado());

    std::mt19937 g(semente);
    std::vector<std::string> estados{Bytes(d)};
    for (int i = 0; i < 300; ++i) {
      EditaAoAcaso(d, g);
      // A new step, a change merged into the last one, or a merge that came
      // back to where it started and left no step at all.
      const auto topo = d.Pilha().Indice();
      estados.resize(topo + 1);
      estados[topo] = Bytes(d);
    }
    QVERIFY(static_cast<int>(d.Pilha().Indice()) > 100);
    for (int i = static_cast<int>(d.Pilha().Indice()); i > 0; --i) {
      d.Desfaz();
      QVERIFY2(Bytes(d) == estados[static_cast<std::size_t>(i - 1)],
               qPrintable(QStringLiteral("undo %1").arg(i)));
    }
    QVERIFY(!d.Modificado());
    while (d.Pilha().PodeRefazer()) {
      d.Refaz();
      QVERIFY(Bytes(d) == estados[d.Pilha().Indice()]);
    }
    QCOMPARE(Bytes(d), estados.back());
  }

  // A drag through the real canvas is one step, undone to the byte; a click
  // that leaves the label where it was is none.
  void ArrastoEUmPasso() {
    TAmbienteEditor a;
    a.Define();
    TRotulo* p = a.Coloca(trPartida, 100, 60);
    TRotulo* l = a.Coloca(trLer, 100, 200);
    a.Liga(p, l);
    const std::string antes = Bytes(a.documento);
    const int passos = static_cast<int>(a.documento.Pilha().Indice());
    a.Pressiona(100, 200);
    for (int y = 200; y < 300; y += 10) a.Move(150, y);
    a.Solta(300, 300);
    QCOMPARE(l->PosX, 270);
    QCOMPARE(static_cast<int>(a.documento.Pilha().Indice()), passos + 1);
    QCOMPARE(a.documento.NomeDesfazer(), QStringLiteral("Mover Rótulo"));
    a.documento.Desfaz();
    QCOMPARE(Bytes(a.documento), antes);
    a.Clique(100, 60);  // on the start label's centre: it stays
    QCOMPARE(static_cast<int>(a.documento.Pilha().Indice()), passos);
  }

  // The two commands name the step, follow the stack and are disabled while
  // editing is closed; their shortcuts are the usual ones.
  void AcoesDesfazerRefazer() {
    TAmbienteEditor a;
    QAction* desfaz = a.documento.CriaAcaoDesfazer(&a.documento);
    QAction* refaz = a.documento.CriaAcaoRefazer(&a.documento);
    QVERIFY(!desfaz->isEnabled());
    QVERIFY(!refaz->isEnabled());
    QCOMPARE(desfaz->text(), QStringLiteral("Desfazer"));
    a.Define();
    QCOMPARE(desfaz->text(), QStringLiteral("Desfazer Criar Programa"));
    QCOMPARE(desfaz->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // A menu shows an action's first shortcut: Redo's is the taught Ctrl+Y,
    // and Ctrl+Shift+Z still works.
    QCOMPARE(refaz->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    QVERIFY(refaz->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));

    TRotulo* r = a.Coloca(trLer, 100, 100);
    QVERIFY(desfaz->isEnabled());
    QCOMPARE(desfaz->text(), QStringLiteral("Desfazer Colocar Rótulo"));
    a.Pressiona(100, 100);
    a.Solta(200, 150);
    QCOMPARE(desfaz->text(), QStringLiteral("Desfazer Mover Rótulo"));
    desfaz->trigger();
    QCOMPARE(r->PosX, 70);
    QVERIFY(refaz->isEnabled());
    QCOMPARE(refaz->text(), QStringLiteral("Refazer Mover Rótulo"));

    a.documento.FechaEdicao(true);
    QVERIFY(!desfaz->isEnabled());
    QVERIFY(!refaz->isEnabled());
    a.documento.FechaEdicao(false);
    QVERIFY(desfaz->isEnabled());
    QVERIFY(refaz->isEnabled());
    refaz->trigger();
    QCOMPARE(r->PosX, 170);
    QVERIFY(!refaz->isEnabled());
    QCOMPARE(refaz->text(), QStringLiteral("Refazer"));
  }

  // Unsaved changes are the history away from its clean state: undoing back
  // to the save leaves nothing unsaved, and the title shows it.
  void EstadoLimpoAposDesfazerAteOSalvo() {
    TAmbienteEditor a;
    a.Define();
    a.Coloca(trLer, 100, 100);
    QVERIFY(a.documento.Modificado());
    QVERIFY(a.trabalho->isWindowModified());
    a.documento.MarcaSalvo();
    QVERIFY(!a.trabalho->isWindowModified());
    a.Coloca(trParada, 200, 200);
    QVERIFY(a.documento.Modificado());
    a.documento.Desfaz();
    QVERIFY(!a.documento.Modificado());
    QVERIFY(!a.trabalho->isWindowModified());
    a.documento.Desfaz();
    QVERIFY(a.documento.Modificado());
    // New starts an empty, clean history.
    a.Novo();
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 0);
    QVERIFY(!a.documento.Modificado());
  }

  // The start tool follows whether a start label exists, through undo and
  // redo of its placing and of its deletion.
  void FerramentaPartidaAposDesfazer() {
    TAmbienteEditor a;
    a.Define();
    TRotulo* p = a.Coloca(trPartida, 100, 60);
    QVERIFY(a.opcoes->BotaoPartida->isHidden());
    a.documento.Desfaz();
    QVERIFY(!a.opcoes->BotaoPartida->isHidden());
    QVERIFY(a.opcoes->BotaoPartida->isEnabled());
    QCOMPARE(a.programa.RotuloPartida, nullptr);
    a.documento.Refaz();
    QVERIFY(a.opcoes->BotaoPartida->isHidden());
    QCOMPARE(a.programa.RotuloPartida, p);

    a.Clica(a.opcoes->BotaoExRot);
    a.Clique(100, 60);
    QVERIFY(!a.opcoes->BotaoPartida->isHidden());
    // Armed when the deleted start label comes back: disarmed and hidden, so
    // that no second start label can be placed.
    a.Clica(a.opcoes->BotaoPartida);
    QVERIFY(a.opcoes->Armado(TFerramenta::Partida));
    a.documento.Desfaz();
    QVERIFY(a.opcoes->BotaoPartida->isHidden());
    QVERIFY(!a.opcoes->Armado(TFerramenta::Partida));
    a.Clique(300, 200);
    QCOMPARE(a.programa.ListaRotulos.size(), 1u);
  }

  // What "Criar Programa" did between its showing and its OK is one step
  // named after it, undone and redone whole; the next showing is a step of its
  // own, and so is what follows an undo or a save made meanwhile.
  void CriarProgramaEUmPasso() {
    TAmbienteEditor a;
    const std::string vazio = Bytes(a.documento);
    a.fluxograma->show();
    QTest::keyClicks(a.fluxograma->Edit4, QStringLiteral("Par"));
    a.Insere({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QTest::keyClick(a.fluxograma->Edit3, Qt::Key_Return);  // empty: nothing
    a.fluxograma->StringGrid1->setCurrentCell(0, 1);
    a.fluxograma->StringGrid1DblClick();  // deletes b
    a.fluxograma->Edit2->selectAll();
    QTest::keyClicks(a.fluxograma->Edit2, QStringLiteral("v"));
    QTest::keyClicks(a.fluxograma->Edit4, QStringLiteral("es"));
    a.Clica(a.fluxograma->BitBtn1);
    QCOMPARE(a.programa.Alfabeto, (std::vector<std::string>{"a", "c"}));
    QCOMPARE(a.programa.Nome, std::string("Pares"));
    QCOMPARE(a.programa.SimboloVazio, std::string("v"));
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 1);
    QCOMPARE(a.documento.NomeDesfazer(), QStringLiteral("Criar Programa"));
    const std::string definido = Bytes(a.documento);
    a.documento.Desfaz();
    QCOMPARE(Bytes(a.documento), vazio);
    QCOMPARE(a.fluxograma->Edit4->text(), QString());
    QCOMPARE(a.fluxograma->StringGrid1->item(0, 0), nullptr);
    a.documento.Refaz();
    QCOMPARE(Bytes(a.documento), definido);

    // Edits elsewhere in between are steps of their own.
    a.Coloca(trLer, 100, 100);
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 2);
    // Shown again: a new step, however the dialog was left.
    a.fluxograma->show();
    a.Insere({QStringLiteral("d")});
    a.Clica(a.fluxograma->BitBtn2);
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 3);
    a.fluxograma->show();
    a.Insere({QStringLiteral("e")});
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 4);
    // An undo or a save while it is open: what follows is a new step.
    a.documento.Desfaz();
    a.Insere({QStringLiteral("f")});
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 4);
    a.documento.MarcaSalvo();
    a.Insere({QStringLiteral("g")});
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 5);
    QVERIFY(a.documento.Modificado());
    a.documento.Desfaz();
    QVERIFY(!a.documento.Modificado());
    QCOMPARE(a.programa.Alfabeto, (std::vector<std::string>{"a", "c", "d", "f"}));
  }

  // Editing closed during a drag: the release moves nothing, and does not
  // open the canvas again.
  void EdicaoFechadaSobreviveASoltura() {
    TAmbienteEditor a;
    a.Define();
    TRotulo* r = a.Coloca(trLer, 100, 100);
    const int passos = static_cast<int>(a.documento.Pilha().Indice());
    a.Pressiona(100, 100);
    a.documento.FechaEdicao(true);
    a.trabalho->HabilitaCanvas(false);
    a.Solta(300, 300);
    QCOMPARE(r->PosX, 70);
    QVERIFY(!a.trabalho->CanvasHabilitado());
    a.Clica(a.opcoes->BotaoLer);
    a.Clique(250, 250);
    QCOMPARE(a.programa.ListaRotulos.size(), 1u);
    QCOMPARE(static_cast<int>(a.documento.Pilha().Indice()), passos);
    // Nor can the document be edited or its history moved meanwhile.
    QCOMPARE(a.documento.ColocaRotulo(trLer, 300, 300, {}, false), nullptr);
    a.documento.FechaEdicao(false);
    a.trabalho->HabilitaCanvas(true);
    a.Clique(250, 250);
    QCOMPARE(a.programa.ListaRotulos.size(), 2u);
  }

  // Typing a field back to the text it had leaves no step, on its own and in
  // the dialog's step.
  void CampoDeVoltaAoTextoNaoDeixaPasso() {
    TAmbienteEditor a;
    const std::string antes = Bytes(a.documento);
    a.documento.DefineNome("Pa");
    a.documento.DefineNome("P");
    a.documento.DefineNome("");
    QCOMPARE(Bytes(a.documento), antes);
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 0);
    QVERIFY(!a.documento.Modificado());

    a.fluxograma->show();
    QTest::keyClicks(a.fluxograma->Edit4, QStringLiteral("Pa"));
    QTest::keyClick(a.fluxograma->Edit4, Qt::Key_Backspace);
    QTest::keyClick(a.fluxograma->Edit4, Qt::Key_Backspace);
    a.fluxograma->Edit2->selectAll();
    QTest::keyClicks(a.fluxograma->Edit2, QStringLiteral("v"));
    a.fluxograma->Edit2->selectAll();
    QTest::keyClicks(a.fluxograma->Edit2, QStringLiteral("e"));
    QCOMPARE(Bytes(a.documento), antes);
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 0);
    QVERIFY(!a.documento.Modificado());
    // A change that stays is one step.
    QTest::keyClicks(a.fluxograma->Edit4, QStringLiteral("Q"));
    QCOMPARE(static_cast<int>(a.documento.Pilha().Quantos()), 1);
  }

  // While editing is closed the document refuses every edit: nothing
  // changes, nothing is recorded, nothing is announced.
  void EdicaoFechadaRecusaCadaEdicao() {
    TAmbienteEditor a;
    a.Define();
    TRotulo* ler = a.Coloca(trLer, 100, 100);
    TRotulo* xa = a.Coloca(trAtribuicao, 100, 250);
    a.documento.CriaTransicao(ler, xa, 1, "a");
    a.documento.AdicionaSimbolo("a");
    struct Caso {
      const char* nome;
      std::function<bool(TDocumento&)> edita;  // true when the edit says it did nothing
    };
    const Caso casos[] = {
        {"ColocaRotulo", [](TDocumento& d) { return d.ColocaRotulo(trLer, 300, 300, {}, false) == nullptr; }},
        {"MoveRotulo",
         [ler](TDocumento& d) {
           d.MoveRotulo(ler, 10, 10);
           return true;
         }},
        {"ExcluiRotulo",
         [](TDocumento& d) {
           d.ExcluiRotulo(0);
           return true;
         }},
        {"CriaTransicao", [ler, xa](TDocumento& d) { return d.CriaTransicao(xa, ler, 0, {}) == nullptr; }},
        {"ExcluiTransicao",
         [](TDocumento& d) {
           d.ExcluiTransicao(0);
           return true;
         }},
        {"AdicionaSimbolo",
         [](TDocumento& d) {
           d.AdicionaSimbolo("b");
           return true;
         }},
        {"ExcluiSimbolo",
         [](TDocumento& d) {
           d.ExcluiSimbolo(0);
           return true;
         }},
        {"DefineSimboloVazio",
         [](TDocumento& d) {
           d.DefineSimboloVazio("v");
           return true;
         }},
        {"DefineNome",
         [](TDocumento& d) {
           d.DefineNome("Outro");
           return true;
         }},
        {"DefineTamanho",
         [](TDocumento& d) {
           d.DefineTamanho(900, 900);
           return true;
         }},
    };
    a.documento.FechaEdicao(true);
    const std::string antes = Bytes(a.documento);
    const int passos = static_cast<int>(a.documento.Pilha().Quantos());
    QSignalSpy avisos(&a.documento, &TDocumento::Alterado);
    for (const Caso& c : casos) {
      QVERIFY2(c.edita(a.documento), c.nome);
      QVERIFY2(Bytes(a.documento) == antes, c.nome);
      QVERIFY2(static_cast<int>(a.documento.Pilha().Quantos()) == passos, c.nome);
      QVERIFY2(avisos.isEmpty(), c.nome);
    }
    a.documento.FechaEdicao(false);
    for (const Caso& c : casos) c.edita(a.documento);
    QVERIFY(Bytes(a.documento) != antes);
    QVERIFY(static_cast<int>(a.documento.Pilha().Quantos()) > passos);
  }
};

VREN_QTEST_MAIN(TTesteDocumento)
#include "test_documento.moc"
