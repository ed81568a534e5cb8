// SPDX-License-Identifier: GPL-3.0-or-later
// The README against the application it describes: every menu path it writes
// in bold (**Arquivo > Novo...**) is a path of the main window's menus, every
// other name in bold (a button, a window, a menu item, a palette tool) is a
// text the application shows, and its keyboard table is the "Teclado" page,
// row for row. VREN_LEIAME names the README (README.md, the default, against
// the Portuguese application; README.en.md against the English one).
// VREN_LEIAME_LISTA=1 prints the names the application shows and its menu paths.

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <cstdio>
#include <functional>

#include "model/idioma.h"
#include "run/formexercicio.h"
#include "shell/aplicacao.h"
#include "shell/exercicios.h"
#include "shell/estilo.h"
#include "shell/idioma.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "shell/teclas.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;

namespace {

// A name as the README may write it: without the mnemonic's &, the
// shortcut after a tab, a trailing colon or ellipsis.
QString Normaliza(QString s) {
  s = s.section(QLatin1Char('\t'), 0, 0);
  s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  s.remove(QLatin1Char('&'));
  s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  s.replace(QChar(0x2026), QStringLiteral("..."));
  s = s.simplified();
  if (s.endsWith(QStringLiteral("..."))) s.chop(3);
  if (s.endsWith(QLatin1Char(':'))) s.chop(1);
  return s.trimmed();
}

QString LeLeiame() {
  const QString nome = qEnvironmentVariableIsEmpty("VREN_LEIAME") ? QStringLiteral("README.md")
                                                                  : qEnvironmentVariable("VREN_LEIAME");
  QFile f(QStringLiteral(VREN_FONTES "/") + nome);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

bool Ingles() { return qEnvironmentVariable("VREN_LEIAME").endsWith(QStringLiteral(".en.md")); }

// The README's text outside code: indented blocks and `code` are left out.
QString Prosa(const QString& leiame) {
  QStringList linhas;
  bool cerca = false;
  for (const QString& l : leiame.split(QLatin1Char('\n'))) {
    if (l.startsWith(QStringLiteral("```"))) {
      cerca = !cerca;
      continue;
    }
    if (cerca || l.startsWith(QStringLiteral("    ")) || l.startsWith(QLatin1Char('\t'))) {
      linhas << QString();
      continue;
    }
    linhas << l;
  }
  QString t = linhas.join(QLatin1Char('\n'));
  t.remove(QRegularExpression(QStringLiteral("`[^`\n]*`")));
  return t;
}

// The spans in bold, each on one line.
QStringList Negritos(const QString& leiame) {
  QStringList l;
  static const QRegularExpression negrito(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
  for (auto it = negrito.globalMatch(Prosa(leiame)); it.hasNext();) l << it.next().captured(1).simplified();
  return l;
}

// The rows of the README's keyboard table: the first Markdown table after a
// heading that names it.
QList<QPair<QString, QString>> TabelaDoLeiame(const QString& leiame, const QString& titulo) {
  QList<QPair<QString, QString>> linhas;
  bool naSecao = false;
  for (const QString& l : leiame.split(QLatin1Char('\n'))) {
    if (l.startsWith(QLatin1Char('#'))) {
      if (!linhas.isEmpty()) break;
      naSecao = l.contains(titulo);
      continue;
    }
    if (!naSecao || !l.startsWith(QLatin1Char('|'))) {
      if (!linhas.isEmpty()) break;
      continue;
    }
    QStringList c = l.split(QLatin1Char('|'));
    if (c.size() < 4 || c[1].trimmed().startsWith(QStringLiteral("---"))) continue;
    linhas.append({c[1].trimmed(), c[2].trimmed()});
  }
  if (!linhas.isEmpty()) linhas.removeFirst();  // the header
  return linhas;
}

// The rows of the application's "Teclado" page.
QList<QPair<QString, QString>> TabelaDaAplicacao() {
  QList<QPair<QString, QString>> linhas;
  static const QRegularExpression linha(QStringLiteral("<tr><td><b>(.*?)</b></td><td>(.*?)</td></tr>"));
  for (auto it = linha.globalMatch(TTeclas::TextoTeclado()); it.hasNext();) {
    const auto m = it.next();
    linhas.append({QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText(),
                   QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText()});
  }
  return linhas;
}

}  // namespace

class TTesteLeiame : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  std::unique_ptr<TAplicacao> app;
  QString leiame;

  // Every text a window, a menu or a control of the application shows.
  QSet<QString> Nomes() const {
    QSet<QString> nomes;
    auto junta = [&nomes](const QString& t) {
      const QString n = Normaliza(t);
      if (!n.isEmpty()) nomes.insert(n);
    };
    auto juntaAcao = [&junta](const QAction* a) {
      junta(a->text());
      junta(a->toolTip());
      junta(a->iconText());
    };
    for (QWidget* w : QApplication::allWidgets()) {
      if (w->isWindow() || qobject_cast<QDockWidget*>(w)) junta(w->windowTitle());
      junta(w->accessibleName());
      junta(w->toolTip());
      if (auto* b = qobject_cast<QAbstractButton*>(w)) junta(b->text());
      if (auto* l = qobject_cast<QLabel*>(w)) junta(l->text());
      if (auto* g = qobject_cast<QGroupBox*>(w)) junta(g->title());
      if (auto* m = qobject_cast<QMenu*>(w)) junta(m->title());
      if (auto* t = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i) junta(t->tabText(i));
      for (const QAction* a : w->actions()) juntaAcao(a);
      for (const QAction* a : w->findChildren<QAction*>()) juntaAcao(a);
    }
    for (const QAction* a : app->findChildren<QAction*>()) juntaAcao(a);
    return nomes;
  }

  // The menu item a path names, or nullptr: "Arquivo > Novo" is the item
  // "Novo..." of the menu "&Arquivo".
  QAction* Caminho(const QString& caminho) const {
    const QStringList partes = caminho.split(QStringLiteral(" > "));
    QList<QAction*> itens = app->Principal()->menuBar()->actions();
    QAction* achado = nullptr;
    for (const QString& parte : partes) {
      achado = nullptr;
      for (QAction* a : itens) {
        if (!a->isSeparator() && Normaliza(a->text()) == Normaliza(parte)) {
          achado = a;
          break;
        }
      }
      if (!achado) return nullptr;
      itens = achado->menu() ? achado->menu()->actions() : QList<QAction*>();
    }
    return achado;
  }

 private slots:
  void initTestCase() {
    if (Ingles()) QVERIFY(CarregaTraducoes(*qApp, TIdioma::Ingles));
    leiame = LeLeiame();
    QVERIFY2(!leiame.isEmpty(), "the README cannot be read");
    app = std::make_unique<TAplicacao>(vren::teste::OpcoesDeTeste(roteiro));
    app->Mostra();
    if (qEnvironmentVariableIntValue("VREN_LEIAME_LISTA")) {
      QStringList l(Nomes().begin(), Nomes().end());
      l.sort();
      for (const QString& n : l) std::printf("%s\n", qPrintable(n));
      std::function<void(const QString&, const QList<QAction*>&)> menus = [&menus](const QString& acima,
                                                                               const QList<QAction*>& itens) {
        for (const QAction* a : itens) {
          if (a->isSeparator()) continue;
          const QString caminho = acima.isEmpty() ? Normaliza(a->text()) : acima + QStringLiteral(" > ") + a->text();
          std::printf("%s\n", qPrintable(caminho));
          if (a->menu()) menus(caminho, a->menu()->actions());
        }
      };
      menus(QString(), app->Principal()->menuBar()->actions());
    }
  }
  void cleanupTestCase() {
    app.reset();
    DefineIdioma(TIdioma::Portugues);
  }

  void MenusQueOLeiameNomeia() {
    QStringList caminhos;
    for (const QString& n : Negritos(leiame))
      if (n.contains(QStringLiteral(" > "))) caminhos << n;
    QVERIFY2(!caminhos.isEmpty(), "the README names no menu path in bold");
    QStringList faltam;
    for (const QString& c : caminhos)
      if (!Caminho(c)) faltam << c;
    QVERIFY2(faltam.isEmpty(), qPrintable(QStringLiteral("menu paths the application does not have: ") +
                                          faltam.join(QStringLiteral("; "))));
  }

  void NomesQueOLeiameDa() {
    const QSet<QString> nomes = Nomes();
    QStringList faltam;
    int vistos = 0;
    for (const QString& n : Negritos(leiame)) {
      if (n.contains(QStringLiteral(" > "))) continue;
      ++vistos;
      if (!nomes.contains(Normaliza(n))) faltam << n;
    }
    QVERIFY2(vistos > 0, "the README names nothing in bold");
    QVERIFY2(faltam.isEmpty(), qPrintable(QStringLiteral("names the application does not show: ") +
                                          faltam.join(QStringLiteral("; "))));
  }

  void TecladoDoLeiameEODaAplicacao() {
    const auto doLeiame = TabelaDoLeiame(leiame, Ingles() ? QStringLiteral("Keyboard") : QStringLiteral("Teclado"));
    const auto daAplicacao = TabelaDaAplicacao();
    QVERIFY(!daAplicacao.isEmpty());
    QCOMPARE(doLeiame.size(), daAplicacao.size());
    for (int i = 0; i < daAplicacao.size(); ++i) {
      QCOMPARE(doLeiame[i].first, daAplicacao[i].first);
      QCOMPARE(doLeiame[i].second, daAplicacao[i].second);
    }
  }

  // One action, one name: the menu item that opens a comparison with a model
  // program says what the exercise pane's button for it says.
  void UmNomeParaCompararComModelo() {
    QAction* item = app->Exercicios()->MenuExercicios->findChild<QAction*>(QStringLiteral("CompararModelo1"));
    if (!item) {
      for (QAction* a : app->Exercicios()->MenuExercicios->actions())
        if (a->objectName() == QStringLiteral("CompararModelo1")) item = a;
    }
    QVERIFY(item);
    QCOMPARE(Normaliza(item->text()), Normaliza(app->Exercicios()->Form->BotaoModelo->text()));
  }
};

VREN_QTEST_MAIN(TTesteLeiame)
#include "test_leiame.moc"
