// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/estilo.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace vren {

namespace {

// Fixes the application's look and language, independently of the desktop it runs on. The
// environment step, DefineLocalidade, edits variables that Qt reads when it starts, so it has to
// run before the application object is built. AplicaEstilo and CarregaTraducoes need that object:
// the first hands it style, palette, font and icon, the second parents translators to it and
// installs them. The palette built here goes in through AplicaEstilo, and the icon functions all
// end in the same resource folder.
QPalette PaletaClara() {
  QPalette p;
  const QColor janela(0xef, 0xef, 0xef);
  const QColor texto(0x1e, 0x1e, 0x1e);
  const QColor destaque(0x30, 0x8c, 0xc6);
  p.setColor(QPalette::Window, janela);
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
  p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
  p.setColor(QPalette::ToolTipText, texto);
  p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Text, texto);
  p.setColor(QPalette::Button, janela);
  p.setColor(QPalette::ButtonText, texto);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Light, Qt::white);
  p.setColor(QPalette::Midlight, QColor(0xe3, 0xe3, 0xe3));
  p.setColor(QPalette::Mid, QColor(0xb8, 0xb8, 0xb8));
  p.setColor(QPalette::Dark, QColor(0x9f, 0x9f, 0x9f));
  p.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
  p.setColor(QPalette::Highlight, destaque);
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(0x00, 0x5a, 0xb4));
  p.setColor(QPalette::LinkVisited, QColor(0x6a, 0x1b, 0x9a));
  // The setColor calls without a group write the role in every colour group, so the Disabled
  // entries must come after them; placed earlier they would be overwritten.
  const QColor apagado(0x9a, 0x9a, 0x9a);
  p.setColor(QPalette::Disabled, QPalette::WindowText, apagado);
  p.setColor(QPalette::Disabled, QPalette::Text, apagado);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, apagado);
  p.setColor(QPalette::Disabled, QPalette::Base, janela);
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xb0, 0xb0, 0xb0));
  return p;
}

}  // namespace

void AplicaEstilo(QApplication& aplicacao) {
  // The factory returns null for a style it does not have, and the current style then stays. The
  // application takes ownership of the style object.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) aplicacao.setStyle(fusion);
  aplicacao.setPalette(PaletaClara());
  QFont fonte(QStringLiteral("DejaVu Sans"));
  fonte.setPointSize(9);
  aplicacao.setFont(fonte);
  aplicacao.setWindowIcon(IconeAplicacao());
}

namespace {

// The few texts of the toolkit its Brazilian Portuguese catalogue leaves in
// English: the kinds of file in the file dialog's list.
class TTraducoesQueFaltam : public QTranslator {
 public:
  using QTranslator::QTranslator;
  // No catalogue file is loaded into this translator, so the base class would report it as empty,
  // and installTranslator returns false for an empty translator without announcing a language
  // change.
  bool isEmpty() const override { return false; }
  QString translate(const char* contexto, const char* texto, const char* desambiguacao,
                    int n) const override {
    Q_UNUSED(desambiguacao);
    Q_UNUSED(n);
    // A null string means "not found here", and Qt goes on to the next translator. "File" in this
    // context gives "Arquivo"; the same word in another context gives null.
    if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) return {};
    static const struct {
      const char* ingles;
      const char* portugues;
    } tabela[] = {{"Folder", "Pasta"},
                  {"Drive", "Unidade"},
                  {"File", "Arquivo"},
                  {"%1 File", "Arquivo %1"},
                  {"Shortcut", "Atalho"}};
    for (const auto& t : tabela)
      if (qstrcmp(texto, t.ingles) == 0) return QString::fromUtf8(t.portugues);
    return {};
  }
};

}  // namespace

bool CarregaTraducoes(QApplication& aplicacao, TIdioma idioma) {
  DefineIdioma(idioma);
  if (idioma == TIdioma::Ingles) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto* ingles = new QTranslator(&aplicacao);
    // Installed whether or not the load worked: an empty catalogue finds nothing, so lookups fall
    // through to the source texts, and the result tells the caller.
    const bool ok = ingles->load(QStringLiteral(":/traducoes/vren_en.qm"));
    aplicacao.installTranslator(ingles);
    return ok;
  }
  // Dates, numbers and month names in Portuguese, whatever the session's
  // language (the file dialog reads the session's own, see DefineLocalidade).
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  // Qt asks the translator installed last first. This one goes in before the qtbase catalogue, so
  // it only answers what the catalogue leaves untranslated, and it stays installed when that
  // catalogue is not found.
  aplicacao.installTranslator(new TTraducoesQueFaltam(&aplicacao));
  auto* traducao = new QTranslator(&aplicacao);
  if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Not installed yet, so it can go at once instead of lingering until its parent, the
    // application, is destroyed.
    delete traducao;
    return false;
  }
  aplicacao.installTranslator(traducao);
  return true;
}

void DefineLocalidade(TIdioma idioma) {
  // The file dialog writes its dates in the session's locale, which the
  // toolkit reads from these variables; a session in another language gets
  // the dates of the chosen one, and nothing else changes.
  if (!qEnvironmentVariableIsEmpty("LC_ALL")) return;
  // LC_TIME outranks LANG, so LANG counts only when LC_TIME is unset or empty. With
  // LANG=de_DE.UTF-8 alone and Portuguese chosen, LC_TIME becomes pt_BR.UTF-8; with pt_PT.UTF-8
  // the prefix already matches and nothing is written.
  const QByteArray datas = qEnvironmentVariableIsEmpty("LC_TIME") ? qgetenv("LANG") : qgetenv("LC_TIME");
  if (idioma == TIdioma::Ingles) {
    if (!datas.startsWith("en")) qputenv("LC_TIME", "en_GB.UTF-8");
    return;
  }
  if (!datas.startsWith("pt")) qputenv("LC_TIME", "pt_BR.UTF-8");
}

QIcon IconeProprio(const QString& nome) { return QIcon(QStringLiteral(":/icones/%1.svg").arg(nome)); }

QIcon IconePadrao(const QString& nomeFreedesktop) {
  return QIcon::fromTheme(nomeFreedesktop, IconeProprio(nomeFreedesktop));
}

QIcon IconeAplicacao() { return IconeProprio(QStringLiteral("vren")); }

QColor CorFundoMdi() { return QColor(0xd8, 0xdb, 0xdf); }

}  // namespace vren
