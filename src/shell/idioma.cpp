// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/idioma.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include <QString>
#include <cstring>

#include "ui/dialogos.h"

namespace vren {

namespace {

// Chooses the language at start-up and lets the user change it for the next one. IdiomaDaPartida
// tries the command line, then the stored setting, then the environment. The menu writes that same
// setting through GuardaIdioma, so a choice made there counts at the next start unless the command
// line names a language.
const char* const ChaveIdioma = "interface/idioma";

// QSettings cannot be copied; the returned object is built in place in the caller. It lives until
// the end of that statement, and its destructor writes out pending changes.
QSettings Configuracoes() { return QSettings(QStringLiteral("vren"), QStringLiteral("vren")); }

// The value of --idioma in argv, or null.
const char* ValorNaLinha(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "--") == 0) break;
    // Skipping one dash lets both spellings share the tests below: "--idioma=en" becomes
    // "-idioma=en", and the text after its 8 characters is "en".
    if (a[0] == '-' && a[1] == '-') ++a;
    if (std::strcmp(a, "-idioma") == 0) return i + 1 < argc ? argv[i + 1] : "";
    if (std::strncmp(a, "-idioma=", 8) == 0) return a + 8;
  }
  return nullptr;
}

}  // namespace

TIdioma IdiomaDaPartida(int argc, char** argv) {
  if (const char* v = ValorNaLinha(argc, argv)) {
    // A name that is not recognised is ignored, and the search goes on with the stored setting.
    if (const auto idioma = IdiomaPorNome(v)) return *idioma;
  }
  if (const auto guardado = IdiomaGuardado()) return *guardado;
  return IdiomaDoAmbiente();
}

std::optional<TIdioma> IdiomaGuardado() {
  const QString nome = Configuracoes().value(QLatin1String(ChaveIdioma)).toString();
  return IdiomaPorNome(nome.toStdString());
}

void GuardaIdioma(TIdioma idioma) {
  Configuracoes().setValue(QLatin1String(ChaveIdioma),
                           idioma == TIdioma::Ingles ? QStringLiteral("en") : QStringLiteral("pt"));
}

void AcrescentaMenuIdioma(QMenu* menu, TServicoDialogos& dialogos, TIdioma atual) {
  QMenu* idiomas = menu->addMenu(QCoreApplication::translate("idioma", "&Idioma"));
  idiomas->setObjectName(QStringLiteral("Idioma1"));
  // An action group is exclusive by default, so checking one language unchecks the other.
  auto* grupo = new QActionGroup(idiomas);
  // Each language by its own name, to be found whatever the current one.
  const struct {
    TIdioma Idioma;
    const char* Nome;
    const char* Texto;
  } opcoes[] = {{TIdioma::Portugues, "Portugues1", "Português"}, {TIdioma::Ingles, "English1", "English"}};
  for (const auto& o : opcoes) {
    QAction* a = idiomas->addAction(QString::fromUtf8(o.Texto));
    a->setObjectName(QString::fromLatin1(o.Nome));
    a->setCheckable(true);
    a->setChecked(o.Idioma == atual);
    grupo->addAction(a);
    const TIdioma idioma = o.Idioma;
    // The dialog service is held by reference and must outlive the menu.
    QObject::connect(a, &QAction::triggered, idiomas, [&dialogos, idioma, atual] {
      // Stored even when it equals the running language: choosing English and then Portuguese
      // again in a Portuguese session must put "pt" back, though no message is due.
      GuardaIdioma(idioma);
      if (idioma == atual) return;
      // Said in both languages: the one of the windows and the one chosen.
      dialogos.Informacao(
          idioma == TIdioma::Ingles
              ? QStringLiteral("O simulador fala inglês a partir da próxima vez que for aberto.\n"
                               "The simulator speaks English from the next time it starts.")
              : QStringLiteral("O simulador fala português a partir da próxima vez que for "
                               "aberto.\nThe simulator speaks Portuguese from the next time it "
                               "starts."));
    });
  }
}

}  // namespace vren
