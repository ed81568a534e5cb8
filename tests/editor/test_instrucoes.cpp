// SPDX-License-Identifier: GPL-3.0-or-later
// The palette and its three dialogs through their real widgets: arming,
// combo box filling, OK, Cancel and the loss of activation, the pending read
// transition.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QLabel>

#include "ambiente.h"
#include "session/texto.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using vren::teste::TAmbienteEditor;

namespace {
// Lists the items in their order, so a comparison checks the order as well. The text in the edit
// field is not part of the result.
QStringList Itens(const QComboBox* combo) {
  QStringList itens;
  for (int i = 0; i < combo->count(); ++i) itens << combo->itemText(i);
  return itens;
}
}  // namespace

class TTesteInstrucoes : public QObject {
  Q_OBJECT

  std::unique_ptr<TAmbienteEditor> a;

  // Searches by object name and gives null when no button has it, so the caller has to check the
  // result.
  QToolButton* Botao(const QString& nome) { return a->opcoes->findChild<QToolButton*>(nome); }

 private slots:
  // Defining the program enables the palette. One of the symbols has two characters, so the combo
  // boxes are also tested with a symbol longer than one letter.
  void init() {
    a = std::make_unique<TAmbienteEditor>();
    a->Define({QStringLiteral("a"), QStringLiteral("bc")});
  }
  // A failed check returns from the test at once and can leave a press on the canvas without its
  // release. The button is released here, before the reset, because the canvas must still exist.
  void cleanup() {
    if (QTest::currentTestFailed()) QTest::mouseRelease(a->Canvas(), Qt::LeftButton);
    a.reset();
  }

  void PaletaEDicas() {
    QCOMPARE(a->opcoes->windowTitle(), QStringLiteral("Instruções"));
    // Wide enough for its title in a title bar.
    QVERIFY(a->opcoes->width() >= a->opcoes->fontMetrics().horizontalAdvance(a->opcoes->windowTitle()) + 20);
    QVERIFY(a->opcoes->windowFlags() & Qt::WindowStaysOnTopHint);
    const QList<QPair<QToolButton*, QString>> dicas = {
        {a->opcoes->BotaoPartida, QStringLiteral("Rótulo Partida")},
        {a->opcoes->BotaoLer, QStringLiteral("Rótulo Ler")},
        {a->opcoes->BotaoAtrib, QStringLiteral("Rótulo Atribuição")},
        {a->opcoes->BotaoParada, QStringLiteral("Rótulo Parada (Aceita/Rejeita)")},
        {a->opcoes->BotaoExRot, QStringLiteral("Exclui Rótulo")},
        {a->opcoes->BotaoTrans, QStringLiteral("Inclui Transação")}};
    // A failure inside the loop ends the whole test, so the buttons after it are not checked in
    // that run.
    for (const auto& [botao, dica] : dicas) {
      QCOMPARE(botao->toolTip(), dica);
      QVERIFY(!botao->icon().isNull());
      QVERIFY(botao->isEnabled());  // the program is defined
    }
  }

  // The last column names the dialog that must appear; an empty one means that no dialog may. The
  // assignment row expects the default cursor because this tool does not set the cursor when it is
  // armed, and Arma sets that value beforehand.
  void Arma_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("dialogo");
    QTest::newRow("partida") << QStringLiteral("BotaoPartida") << int(crCross) << QString();
    QTest::newRow("ler") << QStringLiteral("BotaoLer") << int(crCross) << QString();
    QTest::newRow("atribuicao") << QStringLiteral("BotaoAtrib") << int(crDefault)
                                << QStringLiteral("FormAtribuicao");
    QTest::newRow("parada") << QStringLiteral("BotaoParada") << int(crCross) << QStringLiteral("FormParada");
    QTest::newRow("exclui") << QStringLiteral("BotaoExRot") << int(crCross) << QString();
    QTest::newRow("transicao") << QStringLiteral("BotaoTrans") << int(crCross) << QString();
  }
  void Arma() {
    QFETCH(QString, botao);
    QFETCH(int, cursor);
    QFETCH(QString, dialogo);
    a->trabalho->DefineCursor(crDefault);  // the assignment tool leaves it alone
    QToolButton* b = Botao(botao);
    QVERIFY(b);
    TAmbienteEditor::Clica(b);
    QVERIFY(!b->isEnabled());  // armed: disabled, shown pressed
    QVERIFY(b->isChecked());
    QCOMPARE(int(a->Estado().CursorTrabalho), cursor);
    // Both dialogs are checked in each row: the named one must be visible and the other hidden. An
    // empty name matches neither, so both must be hidden. The list's type is spelled out because
    // the two pointers differ in type.
    for (QWidget* d : std::initializer_list<QWidget*>{a->atribuicao.get(), a->parada.get()})
      QCOMPARE(d->isVisible(), d->objectName() == dialogo);
    TAmbienteEditor::Clica(b);  // a disabled button ignores the click
    QVERIFY(b->isChecked());
  }

  void CaixasDeSimbolos() {
    a->Edita().SimboloAuxiliar = std::string(1, '$');
    a->Clica(a->opcoes->BotaoAtrib);
    QCOMPARE(Itens(a->atribuicao->ComboBox1),
             (QStringList{QStringLiteral("a"), QStringLiteral("bc"), QStringLiteral("$")}));
    QCOMPARE(a->atribuicao->ComboBox1->currentIndex(), -1);
    QCOMPARE(a->atribuicao->ComboBox1->currentText(), QString());

    TRotulo* l = a->Coloca(trLer, 100, 100);
    a->Clica(a->opcoes->BotaoTrans);
    a->Clique(100, 100);
    QVERIFY(a->transLer->isVisible());
    // The empty word is offered as ε.
    QCOMPARE(Itens(a->transLer->ComboBox1), (QStringList{QStringLiteral("a"), QStringLiteral("bc"),
                                                         QStringLiteral("$"), QStringLiteral("ε")}));
    QCOMPARE(a->transLer->ComboBox1->currentIndex(), -1);
    QCOMPARE(a->transLer->ComboBox1->currentText(), QString());
    QCOMPARE(a->transLer->OrigemPendente, l);
    QCOMPARE(a->transLer->DestinoPendente, l);
    QCOMPARE(int(a->transLer->TipoPendente), 1);
  }

  void AtribuicaoOkArmaComOSimbolo() {
    a->Clica(a->opcoes->BotaoAtrib);
    QVERIFY(a->atribuicao->BitBtn1->isDefault());
    // The two symbols of the alphabet and the auxiliary symbol.
    QCOMPARE(a->atribuicao->ComboBox1->count(), 3);
    QTest::keyClick(a->atribuicao->ComboBox1, Qt::Key_Down);  // picks the first item
    QCOMPARE(a->atribuicao->ComboBox1->currentText(), QStringLiteral("a"));
    a->Clica(a->atribuicao->BitBtn1);
    QVERIFY(a->atribuicao->Confirmado);
    QVERIFY(a->atribuicao->isHidden());
    QVERIFY(a->opcoes->Armado(TFerramenta::Atrib));
    QCOMPARE(a->Estado().CursorTrabalho, std::int16_t(crCross));
    // Moves the activation away from the dialog on purpose. Losing it disarms the tool when the
    // dialog is unconfirmed, so this shows that Confirmado prevents that.
    a->trabalho->activateWindow();
    // Activation is granted by the window system some time after the request, so the test has to
    // wait before it looks at the tool.
    QVERIFY(QTest::qWaitForWindowActive(a->trabalho.get()));
    QVERIFY(a->opcoes->Armado(TFerramenta::Atrib));  // no disarm after OK
    a->Clique(200, 100);
    QCOMPARE(a->programa.ListaRotulos.size(), 1u);
    QCOMPARE(a->programa.ListaRotulos[0]->Texto, std::string("X <--- Xa"));
    // One press places one label and uses the tool up; a second label needs the tool armed again.
    QVERIFY(!a->opcoes->Armado(TFerramenta::Atrib));
  }

  // The assignment accepts an OK without a symbol, unlike the read dialog, whose OK stays disabled
  // until there is one.
  void AtribuicaoVaziaDaSoOPrefixo() {
    a->Clica(a->opcoes->BotaoAtrib);
    a->Clica(a->atribuicao->BitBtn1);
    a->Clique(200, 100);
    QCOMPARE(a->programa.ListaRotulos.at(0)->Texto, std::string("X <--- X"));
  }

  // Cancel, Esc, the close box, another window activated, a press on the
  // canvas: each leaves the dialog unconfirmed, so its tool is disarmed and
  // the next press places nothing.
  void AbandonoDosDialogos_data() {
    QTest::addColumn<bool>("parada");
    QTest::addColumn<QString>("como");
    // Two dialogs and five ways to leave them give ten rows, with names such as "parada: esc".
    for (bool parada : {false, true}) {
      const char* nome = parada ? "parada" : "atribuicao";
      for (const char* como : {"cancelar", "esc", "fechar", "outra janela", "canvas"})
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(nome), QLatin1String(como))))
            << parada << QString::fromLatin1(como);
    }
  }
  void AbandonoDosDialogos() {
    QFETCH(bool, parada);
    QFETCH(QString, como);
    // The two branches have unrelated pointer types; casting one to the common base lets the
    // conditional expression compile.
    TDialogoEditor* dialogo = parada ? static_cast<TDialogoEditor*>(a->parada.get()) : a->atribuicao.get();
    QPushButton* cancelar = parada ? a->parada->BitBtn2 : a->atribuicao->BitBtn2;
    const TFerramenta f = parada ? TFerramenta::Parada : TFerramenta::Atrib;
    a->trabalho->DefineCursor(crCross);
    a->Clica(a->opcoes->Botao(f));
    // The dialog must really be active first, otherwise there would be no activation to lose in
    // the cases below.
    QVERIFY(QTest::qWaitForWindowActive(dialogo));
    QVERIFY(a->opcoes->Armado(f));

    // "canvas" has no branch here: the press further down is itself the way of leaving the dialog.
    if (como == QLatin1String("cancelar")) {
      a->Clica(cancelar);
    } else if (como == QLatin1String("esc")) {
      QTest::keyClick(dialogo, Qt::Key_Escape);
    } else if (como == QLatin1String("fechar")) {
      dialogo->close();
    } else if (como == QLatin1String("outra janela")) {
      a->trabalho->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(a->trabalho.get()));
    }
    // For "canvas" nothing has happened yet, so the tool is still armed at this point and is
    // checked after the press.
    if (como != QLatin1String("canvas")) QVERIFY(!a->opcoes->Armado(f));
    // Cancel, Esc and the close box hide the dialog. Losing the activation disarms the tool but
    // leaves the dialog on screen.
    if (como == QLatin1String("cancelar") || como == QLatin1String("esc") || como == QLatin1String("fechar"))
      QVERIFY(dialogo->isHidden());
    else
      QVERIFY(dialogo->isVisible());

    // With a disarmed tool this press places nothing. In the "canvas" case the same press takes
    // the activation from the dialog, so it must disarm the tool before it can place a label.
    a->Clique(150, 150);
    QVERIFY(a->programa.ListaRotulos.empty());
    QVERIFY(!a->opcoes->Armado(f));
    QVERIFY(a->opcoes->Botao(f)->isEnabled());
    // The halt dialog's deactivation sets the default cursor; the
    // assignment's leaves it (the canvas press then sets the arrow).
    a->trabalho->DefineCursor(crCross);
    // Two of the five ways leave the dialog open; hiding it gives every row the same start for the
    // cursor check.
    dialogo->hide();
    a->Clica(a->opcoes->Botao(f));
    a->Clica(cancelar);
    // The cursor was set to the cross just before, so the default one can only come from the halt
    // dialog.
    QCOMPARE(a->Estado().CursorTrabalho, std::int16_t(parada ? crDefault : crCross));
  }

  // ItemIndex() is -1 with no choice, 0 for "Aceita" and 1 for "Rejeita". An OK with -1 writes
  // "Rejeita".
  void ParadaSemEscolhaRejeitaEAEscolhaFica() {
    QCOMPARE(a->parada->ItemIndex(), -1);
    TRotulo* r = a->Coloca(trParada, 100, 100);  // chooses "Aceita"
    QCOMPARE(r->Texto, std::string("Aceita"));
    a->Clica(a->opcoes->BotaoParada);
    // Each showing clears the confirmation but keeps the radio choice. If the confirmation stayed
    // from the last time, an abandoned dialog would leave its tool armed.
    QVERIFY(!a->parada->Confirmado);
    QCOMPARE(a->parada->ItemIndex(), 0);  // kept from the previous showing
    a->Clica(a->parada->BitBtn1);
    a->Clique(200, 200);
    QCOMPARE(a->programa.ListaRotulos.at(1)->Texto, std::string("Aceita"));

    // A second environment is needed because the choice made above stays in the first one's
    // dialog.
    TAmbienteEditor b;  // a fresh dialog: nothing ever chosen
    b.Define();
    b.Clica(b.opcoes->BotaoParada);
    b.Clica(b.parada->BitBtn1);
    b.Clique(100, 100);
    QCOMPARE(b.programa.ListaRotulos.at(0)->Texto, std::string("Rejeita"));
  }

  // A tool is armed the same way by a click, by Space on the focused button
  // and by a screen reader's action: the assignment dialog shows each time.
  void ArmaPorTecladoEAcessibilidade_data() {
    // The value is passed on as it stands: "espaco" selects the key, and the other row holds the
    // action name that Qt defines, which goes straight to doAction().
    QTest::addColumn<QString>("como");
    QTest::newRow("espaco") << QStringLiteral("espaco");
    QTest::newRow("acao de alternar") << QAccessibleActionInterface::toggleAction();
  }
  void ArmaPorTecladoEAcessibilidade() {
    QFETCH(QString, como);
    QToolButton* b = a->opcoes->BotaoAtrib;
    // Space acts on the button that has the focus, so the button must be reachable with Tab.
    QVERIFY(b->focusPolicy() & Qt::TabFocus);
    if (como == QLatin1String("espaco")) {
      b->setFocus();
      QTest::keyClick(b, Qt::Key_Space);
    } else {
      // Qt's accessibility cache owns this interface, so the test must not delete it.
      QAccessibleInterface* acesso = QAccessible::queryAccessibleInterface(b);
      QVERIFY(acesso && acesso->actionInterface());
      // Checks that the button offers the action before asking for it, so a missing action fails
      // here and not at the vaguer check of the tool.
      QVERIFY(acesso->actionInterface()->actionNames().contains(como));
      acesso->actionInterface()->doAction(como);
    }
    QVERIFY(a->opcoes->Armado(TFerramenta::Atrib));
    QVERIFY(a->atribuicao->isVisible());
  }

  // The palette is a window to a screen reader, and no close can take it out
  // of reach.
  void PaletaEJanelaQueNaoSeFecha() {
    QAccessibleInterface* acesso = QAccessible::queryAccessibleInterface(a->opcoes.get());
    QCOMPARE(acesso->role(), QAccessible::Window);
    QCOMPARE(acesso->text(QAccessible::Name), QStringLiteral("Instruções"));
    // close() returns false when the window ignores the close event, so a close that does not come
    // from a title bar button is refused too.
    QVERIFY(!a->opcoes->close());
    QVERIFY(a->opcoes->isVisible());
    QVERIFY(!(a->opcoes->windowFlags() & Qt::WindowCloseButtonHint));
  }

  // At every showing the typing goes into the symbol field: a typed symbol
  // and Enter give the assignment that symbol.
  void AtribuicaoFocoNoSimbolo() {
    // The second round shows that nothing is left of the first: with the old text still in the
    // field, typing "a" would not give a label ending in "a" alone.
    for (const char* simbolo : {"b", "a"}) {
      a->Clica(a->opcoes->BotaoAtrib);
      QWidget* foco = a->atribuicao->focusWidget();
      QCOMPARE(foco, a->atribuicao->ComboBox1);
      // The keys go to whatever widget has the focus, as a user's typing would, and not to a field
      // picked by the test.
      QTest::keyClicks(foco, QString::fromLatin1(simbolo));
      QTest::keyClick(foco, Qt::Key_Return);
      QVERIFY(a->atribuicao->isHidden());
      QVERIFY(a->atribuicao->Confirmado);
      // Each label goes 60 pixels below the previous one, at y 100 and then 160, so the second
      // press does not land on the first label.
      a->Clique(100, 100 + 60 * int(a->programa.ListaRotulos.size()));
      QCOMPARE(a->programa.ListaRotulos.back()->Texto, std::string("X <--- X") + simbolo);
    }
    QCOMPARE(a->atribuicao->ComboBox1->accessibleName(), a->atribuicao->Label1->text());
  }

  // In the halt dialog the arrows move within the radio group only: Down on
  // OK does not move to Cancel, so Enter still confirms.
  void ParadaSetasNoGrupo() {
    // By default Qt lets the arrow keys move the focus between neighbouring buttons, so the dialog
    // has to prevent this for OK and Cancel.
    a->Clica(a->opcoes->BotaoParada);
    QVERIFY(QTest::qWaitForWindowActive(a->parada.get()));
    a->parada->BitBtn1->setFocus();
    QTest::keyClick(a->parada->BitBtn1, Qt::Key_Down);
    // Right is tried as well as Down, since either could lead to the button beside OK.
    QTest::keyClick(a->parada->BitBtn1, Qt::Key_Right);
    QCOMPARE(a->parada->focusWidget(), a->parada->BitBtn1);
    a->parada->ItemAceita->setFocus();
    a->parada->ItemAceita->setChecked(true);
    QTest::keyClick(a->parada->ItemAceita, Qt::Key_Down);
    // Within the group the arrow still works and moves the choice from 0 to 1.
    QCOMPARE(a->parada->ItemIndex(), 1);
    // The radio items lie below the group's title.
    QVERIFY(a->parada->ItemAceita->y() >= a->parada->RadioGroup1->fontMetrics().height());
  }

  // The keyboard starts on the group; while no item is chosen it stops on the
  // group itself (no item looks chosen) and the group says that OK then
  // makes "Rejeita"; the arrows choose an item as in any radio group, from
  // the group or from either item; Enter is OK.
  void ParadaPeloTeclado_data() {
    QTest::addColumn<int>("antes");  // the item chosen at an earlier showing, -1 none
    QTest::addColumn<int>("seta");   // 0: none pressed
    QTest::addColumn<QByteArray>("criado");
    QTest::newRow("nada escolhido, Enter") << -1 << 0 << QByteArray("Rejeita");
    QTest::newRow("nada escolhido, acima") << -1 << int(Qt::Key_Up) << QByteArray("Aceita");
    QTest::newRow("nada escolhido, esquerda") << -1 << int(Qt::Key_Left) << QByteArray("Aceita");
    QTest::newRow("nada escolhido, abaixo") << -1 << int(Qt::Key_Down) << QByteArray("Rejeita");
    QTest::newRow("nada escolhido, direita") << -1 << int(Qt::Key_Right) << QByteArray("Rejeita");
    QTest::newRow("Aceita, abaixo") << 0 << int(Qt::Key_Down) << QByteArray("Rejeita");
    QTest::newRow("Rejeita, acima") << 1 << int(Qt::Key_Up) << QByteArray("Aceita");
    QTest::newRow("Aceita, Enter") << 0 << 0 << QByteArray("Aceita");
  }
  void ParadaPeloTeclado() {
    QFETCH(int, antes);
    QFETCH(int, seta);
    QFETCH(QByteArray, criado);
    TFormParada* d = a->parada.get();
    if (antes >= 0) (antes == 0 ? d->ItemAceita : d->ItemRejeita)->setChecked(true);
    a->Clica(a->opcoes->BotaoParada);
    QVERIFY(QTest::qWaitForWindowActive(d));
    const QString descricao = d->RadioGroup1->accessibleDescription();
    if (antes < 0) {
      QCOMPARE(d->focusWidget(), d->RadioGroup1);
      QCOMPARE(descricao, QStringLiteral("Nenhum item escolhido: com OK, a parada será \"Rejeita\"."));
      // Neither item takes the keyboard until one is chosen.
      QVERIFY(!(d->ItemAceita->focusPolicy() & Qt::TabFocus));
      QVERIFY(!(d->ItemRejeita->focusPolicy() & Qt::TabFocus));
    } else {
      QCOMPARE(d->focusWidget(), antes == 0 ? d->ItemAceita : d->ItemRejeita);
      QVERIFY(descricao.isEmpty());
      QVERIFY(!(d->RadioGroup1->focusPolicy() & Qt::TabFocus));
    }
    if (seta) {
      QTest::keyClick(d->focusWidget(), Qt::Key(seta));
      QCOMPARE(d->focusWidget(), d->ItemIndex() == 0 ? d->ItemAceita : d->ItemRejeita);
      QVERIFY(d->RadioGroup1->accessibleDescription().isEmpty());
    }
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    QVERIFY(d->isHidden());
    QVERIFY(d->Confirmado);
    a->Clique(100, 100);
    QCOMPARE(QByteArray::fromStdString(a->programa.ListaRotulos.at(0)->Texto), criado);
  }

  void TitulosEBotoes() {
    QCOMPARE(a->atribuicao->windowTitle(), QStringLiteral("Atribuição"));
    QCOMPARE(a->parada->windowTitle(), QStringLiteral("Condição de Parada"));
    QCOMPARE(a->transLer->windowTitle(), QStringLiteral("Símbolo da Transição"));
    QCOMPARE(a->atribuicao->Label1->text(), QStringLiteral("Símbolo a ser concatenado na Variável X:"));
    QCOMPARE(a->parada->Label1->text(), QStringLiteral("Que tipo de condição de parada você deseja?"));
    QCOMPARE(a->transLer->Label1->text(), QStringLiteral("Símbolo a ser inserido na transição:"));
    QCOMPARE(a->parada->RadioGroup1->title(), QStringLiteral("Parada"));
    QCOMPARE(a->parada->ItemAceita->text(), QStringLiteral("Aceita"));
    QCOMPARE(a->parada->ItemRejeita->text(), QStringLiteral("Rejeita"));
    QCOMPARE(a->atribuicao->BitBtn2->text(), QStringLiteral("Cancelar"));
    QCOMPARE(a->parada->BitBtn2->text(), QStringLiteral("Cancel"));
    QCOMPARE(a->transLer->BitBtn2->text(), QStringLiteral("Cancelar"));
    for (QDialog* d :
         std::initializer_list<QDialog*>{a->atribuicao.get(), a->parada.get(), a->transLer.get()}) {
      // The dialogs must not block the other windows, because the canvas and the palette are used
      // while one of them is open.
      QVERIFY(!d->isModal());
      QVERIFY(d->windowFlags() & Qt::Tool);
    }
  }

  // OK of the read dialog is available only while there is a symbol, whether picked from the list
  // or typed. The test goes through two showings to see that the first leaves nothing behind for
  // the second.
  void OkDaLeituraPedeUmSimbolo() {
    TRotulo* l = a->Coloca(trLer, 100, 100);
    TRotulo* d = a->Coloca(trParada, 100, 250);
    a->Clica(a->opcoes->BotaoTrans);
    a->Clique(100, 100);
    QVERIFY(a->transLer->isVisible());
    QVERIFY(!a->transLer->BitBtn1->isEnabled());
    a->Clica(a->transLer->BitBtn1);  // a disabled OK does nothing
    QVERIFY(a->transLer->isVisible());
    QVERIFY(a->programa.ListaTransicoes.empty());
    // Down picks the first item, "a", and having a symbol enables OK.
    QTest::keyClick(a->transLer->ComboBox1, Qt::Key_Down);
    QVERIFY(a->transLer->BitBtn1->isEnabled());
    a->Clica(a->transLer->BitBtn1);
    QCOMPARE(a->programa.ListaTransicoes.size(), 1u);
    QCOMPARE(a->programa.ListaTransicoes[0]->Simbolo, std::string("a"));

    // The next showing starts empty, with OK disabled and the focus in the
    // symbol: typing and Enter create the transition with that symbol.
    a->Clica(a->opcoes->BotaoTrans);
    // Pressing on one label and releasing on another sets origin and destination: here from the
    // read label to the halt label 150 pixels below.
    a->Pressiona(100, 100);
    a->Solta(100, 250);
    QVERIFY(a->transLer->isVisible());
    QVERIFY(!a->transLer->BitBtn1->isEnabled());
    QWidget* foco = a->transLer->focusWidget();
    QCOMPARE(foco, a->transLer->ComboBox1);
    // OK is disabled, so Return has no button to press, and the list keeps its one transition.
    QTest::keyClick(foco, Qt::Key_Return);
    QCOMPARE(a->programa.ListaTransicoes.size(), 1u);  // Enter on no symbol does nothing
    QTest::keyClicks(foco, QStringLiteral("b"));
    QVERIFY(a->transLer->BitBtn1->isEnabled());
    QTest::keyClick(foco, Qt::Key_Return);
    QCOMPARE(a->programa.ListaTransicoes.size(), 2u);
    const TTransicao* t = a->programa.ListaTransicoes[1];
    QCOMPARE(t->Origem, l);
    QCOMPARE(t->Destino, d);
    QCOMPARE(t->Simbolo, std::string("b"));
  }

  // The empty word is offered and typed as ε, which makes a transition on
  // the program's empty-word symbol; the symbol itself typed does the same.
  void VaziaComoEpsilon_data() {
    QTest::addColumn<QString>("digitado");  // empty: the list's last item, chosen
    QTest::addColumn<QByteArray>("vazio");   // the program's symbol for the empty word
    QTest::newRow("ε digitado") << QStringLiteral("ε") << QByteArray("e");
    QTest::newRow("ε da lista") << QString() << QByteArray("e");
    QTest::newRow("e digitado") << QStringLiteral("e") << QByteArray("e");
    QTest::newRow("ε com outro símbolo") << QStringLiteral("ε") << QByteArray("#");
  }
  void VaziaComoEpsilon() {
    QFETCH(QString, digitado);
    QFETCH(QByteArray, vazio);
    a->Edita().SimboloVazio = vazio.toStdString();
    a->Coloca(trLer, 100, 100);
    a->Clica(a->opcoes->BotaoTrans);
    a->Clique(100, 100);
    QVERIFY(a->transLer->isVisible());
    QWidget* campo = a->transLer->ComboBox1->lineEdit();
    if (digitado.isEmpty()) {
      a->transLer->ComboBox1->setCurrentIndex(a->transLer->ComboBox1->count() - 1);
      QCOMPARE(a->transLer->ComboBox1->currentText(), QStringLiteral("ε"));
    } else {
      // Typed as a keyboard with the letter sends it (testlib's key names are ASCII).
      for (QChar c : digitado) QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QCOMPARE(a->transLer->ComboBox1->currentText(), digitado);
    }
    QVERIFY(a->roteiro.Mensagens().isEmpty());  // nothing refused
    QVERIFY(a->transLer->BitBtn1->isEnabled());
    QTest::keyClick(campo, Qt::Key_Return);
    QCOMPARE(a->programa.ListaTransicoes.size(), 1u);
    QCOMPARE(QByteArray::fromStdString(a->programa.ListaTransicoes[0]->Simbolo), vazio);
    // The text of the program says it as ε too.
    const auto linhas = sessao::TransicoesEmTexto(a->programa, a->programa.ListaRotulos[0]);
    QCOMPARE(linhas.size(), 1u);
    QVERIFY2(linhas[0].rfind("com ε vai para ", 0) == 0, linhas[0].c_str());
  }

  // There is room for one pending pair. A second drag while the dialog is open replaces the first
  // pair, and one OK then creates one transition, from l to d2.
  void SegundaTransicaoSubstituiAPendente() {
    TRotulo* l = a->Coloca(trLer, 100, 100);
    TRotulo* d1 = a->Coloca(trParada, 60, 250);
    TRotulo* d2 = a->Coloca(trParada, 200, 250);
    a->Clica(a->opcoes->BotaoTrans);
    a->Pressiona(100, 100);
    a->Solta(60, 250);
    // Typed for the first pair and not confirmed; the text must survive the second drag.
    QTest::keyClicks(a->transLer->ComboBox1->lineEdit(), QStringLiteral("bc"));
    // The dialog is still open, and the tool is armed again for the second drag.
    a->Clica(a->opcoes->BotaoTrans);
    a->Pressiona(100, 100);
    a->Solta(200, 250);
    QCOMPARE(a->transLer->DestinoPendente, d2);
    QCOMPARE(a->transLer->ComboBox1->currentText(), QStringLiteral("bc"));  // not refilled
    a->Clica(a->transLer->BitBtn1);
    QCOMPARE(a->programa.ListaTransicoes.size(), 1u);
    QCOMPARE(a->programa.ListaTransicoes[0]->Origem, l);
    QCOMPARE(a->programa.ListaTransicoes[0]->Destino, d2);
    QCOMPARE(a->programa.ListaTransicoes[0]->Simbolo, std::string("bc"));
    // d1 only serves as the target of the first drag; this keeps the compiler from warning about
    // it.
    Q_UNUSED(d1);
  }

  // Cancel with a symbol already typed creates nothing, and the transition tool is left disarmed
  // and ready to be chosen again.
  void CancelarDaLeituraDescartaAPendente() {
    a->Coloca(trLer, 100, 100);
    a->Clica(a->opcoes->BotaoTrans);
    a->Clique(100, 100);
    QTest::keyClicks(a->transLer->ComboBox1->lineEdit(), QStringLiteral("a"));
    a->Clica(a->transLer->BitBtn2);
    QVERIFY(a->transLer->isHidden());
    QVERIFY(a->programa.ListaTransicoes.empty());
    QVERIFY(a->opcoes->BotaoTrans->isEnabled());
    QVERIFY(!a->opcoes->Armado(TFerramenta::Trans));
  }

  // Esc is the dialog's Cancelar: the tool is disarmed and the pending pair
  // forgotten, so a later OK of the dialog links nothing.
  void EscDaLeituraDescartaAPendente() {
    a->Coloca(trLer, 100, 100);
    a->Clica(a->opcoes->BotaoTrans);
    a->Clique(100, 100);
    QVERIFY(a->transLer->isVisible());
    QTest::keyClicks(a->transLer->ComboBox1->lineEdit(), QStringLiteral("a"));
    // The key goes to the inner line edit, where a user's focus is, so it has to find its way up
    // to the dialog.
    QTest::keyClick(a->transLer->ComboBox1->lineEdit(), Qt::Key_Escape);
    QVERIFY(a->transLer->isHidden());
    // Null in both ends means that nothing is pending.
    QCOMPARE(a->transLer->OrigemPendente, nullptr);
    QCOMPARE(a->transLer->DestinoPendente, nullptr);
    QVERIFY(!a->opcoes->Armado(TFerramenta::Trans));
    QVERIFY(a->opcoes->BotaoTrans->isEnabled());
    // The dialog is hidden, so the handler is called directly. A symbol had been typed, so only
    // the forgotten pair can stop it from creating a transition.
    a->transLer->BitBtn1Click();
    QVERIFY(a->programa.ListaTransicoes.empty());
  }

  // A blank typed as the symbol is that symbol, never the empty word's.
  void SimboloEmBrancoNaoViraVazio() {
    TRotulo* l = a->Coloca(trLer, 100, 100);
    TRotulo* d = a->Coloca(trParada, 100, 250);
    a->Clica(a->opcoes->BotaoTrans);
    a->Pressiona(100, 100);
    a->Solta(100, 250);
    // The text must not be trimmed on its way: a trimmed blank would be empty, and OK would have
    // no symbol to give.
    QTest::keyClicks(a->transLer->ComboBox1->lineEdit(), QStringLiteral(" "));
    a->Clica(a->transLer->BitBtn1);
    QCOMPARE(a->programa.ListaTransicoes.size(), 1u);
    QCOMPARE(a->programa.ListaTransicoes[0]->Destino, d);
    QCOMPARE(a->programa.ListaTransicoes[0]->Origem, l);
    QCOMPARE(a->programa.ListaTransicoes[0]->Simbolo, std::string(" "));
    // Compares with the model's own empty-word symbol, so the check holds whatever that symbol is.
    QVERIFY(a->programa.ListaTransicoes[0]->Simbolo != a->programa.SimboloVazio);
  }

  // The dialog is modeless, so an end of the pending transition may
  // be deleted before OK; then OK creates nothing.
  void OkDaLeituraNaoLigaRotuloExcluido_data() {
    // Either end can be the one that is deleted, and OK must notice both cases.
    QTest::addColumn<bool>("excluiOrigem");
    QTest::newRow("destino excluido") << false;
    QTest::newRow("origem excluida") << true;
  }
  void OkDaLeituraNaoLigaRotuloExcluido() {
    QFETCH(bool, excluiOrigem);
    TRotulo* l = a->Coloca(trLer, 100, 100);
    TRotulo* d = a->Coloca(trAtribuicao, 100, 250);
    // d is an assignment label, so this link needs no symbol and no dialog. It runs opposite to
    // the pending one, and so touches both labels.
    a->Liga(d, l);  // a plain transition that stays
    a->Clica(a->opcoes->BotaoTrans);
    a->Pressiona(100, 100);
    a->Solta(100, 250);
    QVERIFY(a->transLer->isVisible());
    QTest::keyClicks(a->transLer->ComboBox1->lineEdit(), QStringLiteral("a"));
    a->Clica(a->opcoes->BotaoExRot);
    const TRotulo* excluido = excluiOrigem ? l : d;
    // The offset from the label's position puts the click inside the label, which the deletion
    // tool needs to find it.
    a->Clique(excluido->PosX + 30, excluido->PosY + 20);
    QVERIFY(!a->programa.ContemRotulo(excluido));
    // Deleting either label also removes the d to l transition, so the list is empty before OK and
    // anything found in it afterwards would come from OK.
    QVERIFY(a->programa.ListaTransicoes.empty());
    // OK still closes the dialog as usual; it only leaves out the transition.
    a->Clica(a->transLer->BitBtn1);
    QVERIFY(a->transLer->isHidden());
    QVERIFY(a->programa.ListaTransicoes.empty());
  }
};

// As the class with Q_OBJECT is defined in this .cpp file, its moc output must be included below
// it.
VREN_QTEST_MAIN(TTesteInstrucoes)
#include "test_instrucoes.moc"
