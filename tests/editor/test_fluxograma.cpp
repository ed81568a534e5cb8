// SPDX-License-Identifier: GPL-3.0-or-later
// The definition dialog "Criar Programa", New, and the refusal of text that
// Windows-1252 cannot hold, through the real widgets.

#include <QLabel>
#include <QSignalSpy>

#include "ambiente.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using vren::teste::Pixel;
using vren::teste::TAmbienteEditor;

namespace {
// Reads row 0 as it is displayed, one string for each column. A column without an item gives an
// empty string, so a grid with one bare column reads as {""} and not as {}; this is why an empty
// alphabet is compared with QStringList{QString()}.
QStringList Colunas(const QTableWidget* grade) {
  QStringList colunas;
  for (int c = 0; c < grade->columnCount(); ++c) {
    const QTableWidgetItem* item = grade->item(0, c);
    colunas << (item ? item->text() : QString());
  }
  return colunas;
}
// Turns the expected symbols into the model's type. toStdString() gives UTF-8, which equals the
// model's Windows-1252 bytes for ASCII only, so pass ASCII symbols here.
std::vector<std::string> Alfabeto(const QStringList& simbolos) {
  std::vector<std::string> alfabeto;
  for (const QString& s : simbolos) alfabeto.push_back(s.toStdString());
  return alfabeto;
}
// Splits at commas and drops empty parts: "a,b,a" gives three symbols, "ab" gives one of two
// characters. A symbol that is itself a comma cannot be written this way.
QStringList Lista(const char* simbolos) {
  return QString::fromLatin1(simbolos).split(QLatin1Char(','), Qt::SkipEmptyParts);
}
}  // namespace

// Qt Test calls init() before and cleanup() after each test slot and each data row, so no state
// passes from one case to the next. A slot whose name ends in _data supplies the rows that the
// slot of the same name fetches. The tests act on the widgets and then compare both sides, what
// the widgets show and what a->programa holds.
class TTesteFluxograma : public QObject {
  Q_OBJECT

  std::unique_ptr<TAmbienteEditor> a;

  // visualItemRect() answers in viewport coordinates, so the event is sent to the viewport and not
  // to the table itself. It needs an item in the cell: item() returns null for a cell that was
  // never filled.
  void DuploClique(int coluna) {
    QTableWidget* g = a->fluxograma->StringGrid1;
    const QRect celula = g->visualItemRect(g->item(0, coluna));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celula.center());
  }

 private slots:
  // The dialog is already on screen when a test begins, so those that press OK or Cancel can see
  // it hide.
  void init() {
    a = std::make_unique<TAmbienteEditor>();
    a->fluxograma->show();
  }
  // Ends the old environment before init() builds the next one. Without this, make_unique would
  // construct the new windows while the old ones still existed.
  void cleanup() { a.reset(); }

  void Controles() {
    TFormFluxograma* f = a->fluxograma.get();
    QCOMPARE(f->windowTitle(), QStringLiteral("Criar Programa"));
    // text() includes the '&' that marks a shortcut letter. Removing it, from the returned copy
    // only, lets the caption be compared whichever letter carries the shortcut.
    QCOMPARE(f->Label1->text().remove(QLatin1Char('&')), QStringLiteral("Alfabeto de Entrada"));
    QCOMPARE(f->SpeedButton1->text().remove(QLatin1Char('&')), QStringLiteral("Inserir"));
    QCOMPARE(f->Label2->text().remove(QLatin1Char('&')), QStringLiteral("Símbolo Auxiliar"));
    QCOMPARE(f->Label3->text().remove(QLatin1Char('&')), QStringLiteral("Símbolo para a Palavra Vazia"));
    QCOMPARE(f->Label4->text().remove(QLatin1Char('&')), QStringLiteral("Nome do programa:"));
    QCOMPARE(f->BitBtn1->text(), QStringLiteral("OK"));
    QCOMPARE(f->BitBtn2->text(), QStringLiteral("Cancelar"));
    QCOMPARE(f->Edit1->text(), QStringLiteral("#"));
    QVERIFY(f->Edit1->isReadOnly());
    QCOMPARE(f->Edit2->text(), QStringLiteral("e"));
    QCOMPARE(f->Edit4->text(), QString());
    QCOMPARE(f->StringGrid1->rowCount(), 1);
    QCOMPARE(f->StringGrid1->columnCount(), 1);
    QCOMPARE(f->StringGrid1->columnWidth(0), 40);
    QCOMPARE(f->StringGrid1->rowHeight(0), 30);
    // Modeless, so the other editor windows can still be used while the dialog is open.
    QVERIFY(!f->isModal());
  }

  // An empty field inserts nothing, "ab" goes in as a single symbol, and a repeated symbol is
  // kept: a,b,a stays three entries.
  void Inserir_data() {
    QTest::addColumn<QStringList>("digitados");
    QTest::addColumn<QStringList>("alfabeto");
    QTest::newRow("campo vazio") << QStringList{QString()} << QStringList{};
    QTest::newRow("um simbolo de dois caracteres") << Lista("ab") << Lista("ab");
    QTest::newRow("tres, com repeticao") << Lista("a,b,a") << Lista("a,b,a");
  }
  void Inserir() {
    QFETCH(QStringList, digitados);
    QFETCH(QStringList, alfabeto);
    a->Insere(digitados);
    QCOMPARE(a->programa.Alfabeto, Alfabeto(alfabeto));
    QCOMPARE(a->fluxograma->NumSimbolos(), alfabeto.size());
    // The grid keeps at least one column: no symbols give max(1, 0) = 1, three give 3. The
    // explicit int lets max() take the literal and size() although their types may differ.
    QCOMPARE(a->fluxograma->StringGrid1->columnCount(), std::max<int>(1, alfabeto.size()));
    QCOMPARE(Colunas(a->fluxograma->StringGrid1), alfabeto.isEmpty() ? QStringList{QString()} : alfabeto);
    // The field is cleared by the insertion, ready for the next symbol.
    QCOMPARE(a->fluxograma->Edit3->text(), QString());
  }

  // A double click removes the symbol in that column and closes the gap, so a,b,c without column 1
  // becomes a,c. The last remaining symbol cannot be removed in this way.
  void ExcluiSimbolo_data() {
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QStringList>("depois");
    QTest::newRow("do meio") << Lista("a,b,c") << 1 << Lista("a,c");
    QTest::newRow("o primeiro") << Lista("a,b,c") << 0 << Lista("b,c");
    QTest::newRow("o ultimo") << Lista("a,b,c") << 2 << Lista("a,b");
    QTest::newRow("o unico fica") << Lista("a") << 0 << Lista("a");
    QTest::newRow("grade vazia") << QStringList{} << 0 << QStringList{};
  }
  void ExcluiSimbolo() {
    QFETCH(QStringList, antes);
    QFETCH(int, coluna);
    QFETCH(QStringList, depois);
    a->Insere(antes);
    // With no symbol inserted the cell may have no item, and DuploClique needs one to find the
    // rectangle to click.
    if (antes.isEmpty()) a->fluxograma->StringGrid1->setItem(0, 0, new QTableWidgetItem);
    DuploClique(coluna);
    QCOMPARE(a->programa.Alfabeto, Alfabeto(depois));
    // The symbol count is not the column count: in the empty case it is 0 while the grid still has
    // its one blank column.
    QCOMPARE(a->fluxograma->NumSimbolos(), depois.size());
    QCOMPARE(Colunas(a->fluxograma->StringGrid1), depois.isEmpty() ? QStringList{QString()} : depois);
  }

  // A refused OK must change nothing: the dialog stays open, the canvas and the tools stay
  // disabled, and the document sends no signal.
  void OkRecusaAlfabetoVazio() {
    // The spy records only what is sent after its construction, so it has to exist before the
    // click.
    QSignalSpy monta(&a->documento, &TDocumento::DefinidoAlterado);
    a->Clica(a->fluxograma->BitBtn1);
    QCOMPARE(a->roteiro.Textos(TDialogosRoteiro::Tipo::Mensagem),
             QStringList{QStringLiteral("Insira o alfabeto de entrada")});
    QVERIFY(a->fluxograma->isVisible());
    QVERIFY(!a->trabalho->CanvasHabilitado());
    QVERIFY(!a->opcoes->BotaoLer->isEnabled());
    QCOMPARE(monta.size(), 0);
  }

  void OkDefineOPrograma() {
    QSignalSpy monta(&a->documento, &TDocumento::DefinidoAlterado);
    a->Insere({QStringLiteral("a")});
    a->Clica(a->fluxograma->BitBtn1);
    // No dialog call at all was recorded, so a successful OK is silent.
    QVERIFY(a->roteiro.Chamadas.isEmpty());
    QVERIFY(a->fluxograma->isHidden());
    QVERIFY(a->trabalho->CanvasHabilitado());
    QCOMPARE(monta.size(), 1);
    // The first index picks the emission, the second its argument; true tells the listeners that
    // the program is now defined.
    QCOMPARE(monta[0][0].toBool(), true);
    // Going through the tool table means that a tool added there is checked here too. OK makes
    // each tool available but arms none.
    for (const TDadosFerramenta& d : TabelaFerramentas) {
      const TFerramenta f = d.Ferramenta;
      QVERIFY(a->opcoes->Botao(f)->isEnabled());
      QVERIFY(!a->opcoes->Armado(f));
    }
  }

  // Placing the start label hides its button. A second OK enables the tools again, and this must
  // not bring the button back: enabled and hidden are separate states, and both are checked.
  void OkComRotuloDePartidaDeixaOBotaoEscondido() {
    a->Define({QStringLiteral("a")});
    a->Coloca(trPartida, 100, 100);
    QVERIFY(a->opcoes->BotaoPartida->isHidden());
    a->fluxograma->show();
    a->Clica(a->fluxograma->BitBtn1);
    QVERIFY(a->opcoes->BotaoPartida->isEnabled());
    QVERIFY(a->opcoes->BotaoPartida->isHidden());
  }

  // Cancel only hides the dialog. The symbol and the name are already in the model by then, but
  // the program does not become defined, so canvas and tools remain disabled.
  void CancelarEsconde() {
    a->Insere({QStringLiteral("a")});
    QTest::keyClicks(a->fluxograma->Edit4, QStringLiteral("Par"));
    a->Clica(a->fluxograma->BitBtn2);
    QVERIFY(a->fluxograma->isHidden());
    QVERIFY(!a->trabalho->CanvasHabilitado());
    QVERIFY(!a->opcoes->BotaoLer->isEnabled());
    // Nothing entered is undone, and it comes back with the dialog.
    a->fluxograma->show();
    QCOMPARE(Colunas(a->fluxograma->StringGrid1), QStringList{QStringLiteral("a")});
    QCOMPARE(a->fluxograma->Edit4->text(), QStringLiteral("Par"));
    QCOMPARE(a->programa.Nome, std::string("Par"));
  }

  // The model is the truth: typing writes it, and the dialog shows what the
  // model holds whenever it is shown.
  void CamposEscrevemEMostramOModelo() {
    // Backspace removes the initial "e" first, so the field ends up with "v" alone.
    QTest::keyClick(a->fluxograma->Edit2, Qt::Key_Backspace);
    QTest::keyClicks(a->fluxograma->Edit2, QStringLiteral("v"));
    QTest::keyClicks(a->fluxograma->Edit4, QStringLiteral("Paridade"));
    QCOMPARE(a->programa.SimboloVazio, std::string("v"));
    QCOMPARE(a->programa.Nome, std::string("Paridade"));

    // The model is replaced while the dialog is hidden, so the values checked below can only be
    // right if showing the dialog reads them again.
    a->fluxograma->hide();
    TPrograma outro;
    outro.Alfabeto = {"0", "1"};
    outro.SimboloVazio = "E";
    outro.Nome = "Bin\xE1rio";  // Windows-1252
    a->documento.Assume(std::move(outro), {});
    a->fluxograma->show();
    // The extra parentheses keep the comma inside the braces from being taken as a separator of
    // macro arguments.
    QCOMPARE(Colunas(a->fluxograma->StringGrid1), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    QCOMPARE(a->fluxograma->Edit2->text(), QStringLiteral("E"));
    // The stored byte E1 must appear as á, whose UTF-8 form is C3 A1. The field therefore shows
    // decoded text, not the model's raw bytes.
    QCOMPARE(a->fluxograma->Edit4->text(), QString::fromUtf8("Bin\xC3\xA1rio"));
  }

  // Text outside Windows-1252 is refused where it is typed; the rest of it
  // (accents, the euro sign) is kept as Windows-1252 bytes.
  void TextoWindows1252_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QByteArray>("guardado");  // empty: refused
    // The first three are object names, looked up later with findChild. The other two select the
    // combo boxes of the assignment and read dialogs.
    const QString simbolos[] = {QStringLiteral("Edit3"), QStringLiteral("Edit2"), QStringLiteral("Edit4"),
                                QStringLiteral("atribuicao"), QStringLiteral("leitura")};
    // Five fields with three texts each give fifteen rows.
    for (const QString& campo : simbolos) {
      // The euro sign (UTF-8 E2 82 AC) becomes byte 80 and ç (C3 A7) becomes E7, so two characters
      // are stored as two bytes.
      QTest::newRow(qPrintable(campo + QStringLiteral(": euro e acento")))
          << campo << QString::fromUtf8("\xE2\x82\xAC\xC3\xA7") << QByteArray("\x80\xE7");
      QTest::newRow(qPrintable(campo + QStringLiteral(": grego")))
          << campo << QString::fromUtf8("\xCE\xB5") << QByteArray();
      // An emoji takes two UTF-16 units in a QString, so this row also shows that the pair is
      // refused as a whole.
      QTest::newRow(qPrintable(campo + QStringLiteral(": emoji")))
          << campo << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray();
    }
  }
  // Each row opens one field, types an accepted "x", sends the text in question, checks the field
  // and then follows it into the model by that field's own route.
  void TextoWindows1252() {
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QByteArray, guardado);
    // The canvas and the palette need a defined program, so the alphabet is confirmed first even
    // for the rows that test the definition dialog itself.
    a->Insere({QStringLiteral("a")});
    a->Clica(a->fluxograma->BitBtn1);
    TRotulo* l = a->Coloca(trLer, 100, 100);

    QLineEdit* linha = nullptr;
    if (campo == QLatin1String("atribuicao")) {
      a->Clica(a->opcoes->BotaoAtrib);
      linha = a->atribuicao->ComboBox1->lineEdit();
    } else if (campo == QLatin1String("leitura")) {
      a->Clica(a->opcoes->BotaoTrans);
      // A click that begins and ends on the read label asks for a transition from l to itself,
      // which opens the read dialog.
      a->Clique(100, 100);
      linha = a->transLer->ComboBox1->lineEdit();
    } else {
      // The OK above hid this dialog.
      a->fluxograma->show();
      linha = a->fluxograma->findChild<QLineEdit*>(campo);
      // Edit2 starts with "e"; clearing makes the expected text exactly "x" plus what was
      // accepted.
      linha->clear();
    }
    // This letter is there so that a refusal can be seen to keep what was typed before it.
    QTest::keyClicks(linha, QStringLiteral("x"));
    // QTest types ASCII only; a keyboard sends other text as the key's text.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, digitado);
    // sendEvent() delivers at once, so a local event object is enough and any message is already
    // recorded on return.
    QApplication::sendEvent(linha, &tecla);

    const QStringList mensagens = a->roteiro.Textos(TDialogosRoteiro::Tipo::Mensagem);
    if (guardado.isEmpty()) {
      QCOMPARE(linha->text(), QStringLiteral("x"));
      // One message for each refused text, not one for each UTF-16 unit of it.
      QCOMPARE(mensagens.size(), 1);
      QVERIFY2(mensagens[0].contains(digitado), qPrintable(mensagens[0]));
      // Said so that a student understands it: no code page's name.
      QVERIFY(mensagens[0].contains(QStringLiteral("Europa Ocidental")));
      QVERIFY(!mensagens[0].contains(QStringLiteral("Windows-1252")));
    } else {
      QCOMPARE(linha->text(), QStringLiteral("x") + digitado);
      QVERIFY(mensagens.isEmpty());
    }
    // What the model gets.
    const std::string esperado = "x" + guardado.toStdString();
    // The fields reach the model at different moments: Edit3 on the insert button, Edit2 and Edit4
    // while typing, the assignment when its label is placed, and the read symbol on its dialog's
    // OK. After a refusal the model gets just "x".
    if (campo == QLatin1String("Edit3")) {
      a->Clica(a->fluxograma->SpeedButton1);
      // The alphabet already holds "a", so the new symbol is the last one.
      QCOMPARE(a->programa.Alfabeto.back(), esperado);
    } else if (campo == QLatin1String("Edit2")) {
      QCOMPARE(a->programa.SimboloVazio, esperado);
    } else if (campo == QLatin1String("Edit4")) {
      QCOMPARE(a->programa.Nome, esperado);
    } else if (campo == QLatin1String("atribuicao")) {
      QVERIFY(a->atribuicao->isVisible());  // the message did not abandon the dialog
      a->Clica(a->atribuicao->BitBtn1);
      // The assignment's OK creates no label yet; the press on a free spot of the canvas does.
      a->Clique(250, 250);
      QCOMPARE(a->programa.ListaRotulos.back()->Texto, "X <--- X" + esperado);
    } else {
      a->Clica(a->transLer->BitBtn1);
      QCOMPARE(a->programa.ListaTransicoes.at(0)->Simbolo, esperado);
      QCOMPARE(a->programa.ListaTransicoes.at(0)->Origem, l);
    }
  }

  // Fills in everything that New resets and everything it keeps, then checks the two groups
  // separately.
  void Novo() {
    // Created before Define so that both signals are counted: true from the definition, false from
    // New.
    QSignalSpy monta(&a->documento, &TDocumento::DefinidoAlterado);
    a->Define({QStringLiteral("a"), QStringLiteral("b")});
    QTest::keyClicks(a->fluxograma->Edit4, QStringLiteral("P"));
    TRotulo* p = a->Coloca(trPartida, 100, 60);
    TRotulo* l = a->Coloca(trLer, 100, 160);
    a->Liga(p, l);
    a->documento.DefineArquivo(QStringLiteral("par.vrn"));
    // The y is moved away from 0 so that its return can be seen, while the x is remembered because
    // New must leave it alone.
    a->trabalho->move(a->trabalho->x(), 200);
    const int esquerda = a->trabalho->x();
    a->Edita().Largura = 600;
    a->x.DefinePalavra("abba");
    a->Clica(a->opcoes->BotaoLer);  // an armed tool becomes unavailable too

    a->Novo();

    QVERIFY(a->programa.ListaRotulos.empty());
    QVERIFY(a->programa.ListaTransicoes.empty());
    QCOMPARE(Pixel(a->Imagem(), 72, 60), 0xFFFFFFu);  // redrawn empty
    QCOMPARE(a->x.TamanhoPalavra(), 0u);
    // An empty size alone would not show where the next symbol goes. Here 'b' must land in cell 0,
    // where the old word "abba" had its 'a'.
    a->x.InsereSimbolo('b');
    QCOMPARE(a->x.Celula(0), std::string("b"));
    QVERIFY(a->programa.Alfabeto.empty());
    QCOMPARE(a->fluxograma->StringGrid1->columnCount(), 1);
    QCOMPARE(Colunas(a->fluxograma->StringGrid1), QStringList{QString()});
    QCOMPARE(a->programa.Nome, std::string());
    QCOMPARE(a->fluxograma->Edit4->text(), QString());
    QCOMPARE(monta.size(), 2);
    QCOMPARE(monta.last()[0].toBool(), false);
    // Placing the start label had hidden this button; New shows it again, though disabled like the
    // others.
    QVERIFY(!a->opcoes->BotaoPartida->isHidden());
    for (const TDadosFerramenta& d : TabelaFerramentas) {
      const TFerramenta f = d.Ferramenta;
      QVERIFY(!a->opcoes->Botao(f)->isEnabled());
      QVERIFY(!a->opcoes->Armado(f));
    }
    // The file name "par.vrn" is no longer in the title. The [*] is Qt's placeholder for the
    // modified mark, and windowTitle() returns it unreplaced.
    QCOMPARE(a->trabalho->windowTitle(), QStringLiteral("Fluxograma[*]"));
    QCOMPARE(a->trabalho->y(), 0);
    QCOMPARE(a->trabalho->x(), esquerda);
    // Kept: the symbols, the canvas and its state, the start label.
    QCOMPARE(a->programa.SimboloAuxiliar, std::string("#"));
    QCOMPARE(a->programa.SimboloVazio, std::string("e"));
    QCOMPARE(a->programa.Largura, 600);
    QVERIFY(a->trabalho->CanvasHabilitado());
    QCOMPARE(a->programa.RotuloPartida, p);

    // OK right after New refuses.
    a->fluxograma->show();
    // The canvas stayed enabled, but the alphabet is empty again. The recorded list holds this one
    // message, so New itself and the steps before it gave none.
    a->Clica(a->fluxograma->BitBtn1);
    QCOMPARE(a->roteiro.Textos(TDialogosRoteiro::Tipo::Mensagem),
             QStringList{QStringLiteral("Insira o alfabeto de entrada")});
  }

  // Every field and the grid carry their captions for a screen reader; the
  // focus starts in the next symbol, where Enter inserts.
  void CamposNomeadosEFocoNoSimbolo() {
    a->fluxograma->show();
    const QList<QPair<QWidget*, QString>> nomes = {
        {a->fluxograma->Edit3, QStringLiteral("Alfabeto de Entrada")},
        {a->fluxograma->Edit1, QStringLiteral("Símbolo Auxiliar")},
        {a->fluxograma->Edit2, QStringLiteral("Símbolo para a Palavra Vazia")},
        {a->fluxograma->Edit4, QStringLiteral("Nome do programa:")},
        {a->fluxograma->StringGrid1, QStringLiteral("Alfabeto")}};
    for (const auto& [campo, nome] : nomes) QCOMPARE(campo->accessibleName(), nome);
    // focusWidget() on a window names the child that has or would get the focus, so the check does
    // not depend on the window being active.
    QCOMPARE(a->fluxograma->focusWidget(), a->fluxograma->Edit3);
    QTest::keyClicks(a->fluxograma->Edit3, QStringLiteral("0"));
    // Return is the key of the main block and Enter the one of the keypad; Qt reports them as
    // different keys, so both are tried.
    QTest::keyClick(a->fluxograma->Edit3, Qt::Key_Return);
    QTest::keyClicks(a->fluxograma->Edit3, QStringLiteral("1"));
    QTest::keyClick(a->fluxograma->Edit3, Qt::Key_Enter);
    QCOMPARE(a->programa.Alfabeto, (std::vector<std::string>{"0", "1"}));
    QVERIFY(a->fluxograma->isVisible());  // Enter inserted; it did not press OK
    a->Clica(a->fluxograma->BitBtn2);
    // Leaves the focus on the grid while the dialog is hidden, so the next showing has to move it
    // back to Edit3.
    a->fluxograma->StringGrid1->setFocus();
    a->fluxograma->show();
    QCOMPARE(a->fluxograma->focusWidget(), a->fluxograma->Edit3);
  }

  // The empty-word symbol is shown in the letters of the Symbol face and kept
  // as typed.
  void SimboloVazioNaFaceSymbol() {
    // Single letters are mapped, e to ε and l to λ, while text such as "#1" comes back unchanged.
    QCOMPARE(TextoSymbol(QStringLiteral("e")), QStringLiteral("ε"));
    QCOMPARE(TextoSymbol(QStringLiteral("l")), QStringLiteral("λ"));
    QCOMPARE(TextoSymbol(QStringLiteral("#1")), QStringLiteral("#1"));
    QVERIFY(qobject_cast<TCampoSymbol*>(a->fluxograma->Edit2));
    a->fluxograma->show();
    // With everything selected, the typed letter replaces the "e" instead of joining it.
    a->fluxograma->Edit2->selectAll();
    QTest::keyClicks(a->fluxograma->Edit2, QStringLiteral("l"));
    QCOMPARE(a->fluxograma->Edit2->text(), QStringLiteral("l"));
    QCOMPARE(a->programa.SimboloVazio, std::string("l"));
  }

  // Marks one pixel by hand: a redraw would paint over the mark, so its survival shows that New on
  // a flowchart without labels leaves the image alone.
  void NovoSemRotulosNaoRedesenha() {
    a->Novo();
    // This must be a reference. On a copy, setPixel() would mark another image and the check would
    // prove nothing.
    QImage& img = a->trabalho->PaintBox1->Imagem;
    img.setPixel(10, 10, qRgb(1, 2, 3));
    a->Novo();
    // qRgb() sets the alpha byte, giving FF010203, while Pixel gives the colour without it; the
    // mask leaves 010203.
    QCOMPARE(Pixel(img, 10, 10), qRgb(1, 2, 3) & 0xFFFFFFu);
  }
};

// The test class is declared in a .cpp file, so its moc output has to be included after the class.
VREN_QTEST_MAIN(TTesteFluxograma)
#include "test_fluxograma.moc"
