// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/guia.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QVBoxLayout>
#include <algorithm>

namespace vren {

namespace {

// A heading as the guide's own links name it ("#guia-do-aluno"): lower case,
// spaces as hyphens, punctuation left out, letters with accents kept.
QString Ancora(const QString& titulo) {
  QString a;
  // Each space gives its own hyphen, even beside dropped punctuation: "Student's guide" becomes
  // "students-guide", and "A / B" becomes "a--b".
  for (const QChar c : titulo.toLower()) {
    if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
      a += c;
    else if (c.isSpace())
      a += QLatin1Char('-');
  }
  return a;
}

}  // namespace

void TFormGuia::AjustaFiguras() {
  // The pictures no wider than the view, so that the text never scrolls
  // sideways; a picture keeps its proportions.
  QTextDocument* doc = Texto->document();
  // With a view 740 wide and a margin of 4, this gives 740 - 8 - 24 = 708. The floor of 120 keeps
  // the width positive in a very narrow view.
  const int largura =
      std::max(120, Texto->viewport()->width() - 2 * static_cast<int>(doc->documentMargin()) - 24);
  // Collected first and changed afterwards, because setting a format edits the document under the
  // block iterators. A format change moves no text, so the stored positions stay good.
  QList<QPair<QTextFragment, QTextImageFormat>> figuras;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        figuras.append({it.fragment(), it.fragment().charFormat().toImageFormat()});
  for (auto& [pedaco, formato] : figuras) {
    const QImage imagem = doc->resource(QTextDocument::ImageResource, QUrl(formato.name())).value<QImage>();
    if (imagem.isNull()) continue;
    // Measured from the picture itself, not from its current format, so a shrunken picture grows
    // back with the window, up to its own width. At 708, a 1000 by 500 picture is shown 708 by
    // 354.
    const int w = std::min(imagem.width(), largura);
    // A new layout can resize the viewport and lead back here; leaving fitted pictures alone lets
    // that end.
    if (qFuzzyCompare(formato.width(), double(w))) continue;
    formato.setWidth(w);
    formato.setHeight(double(imagem.height()) * w / imagem.width());
    QTextCursor c(doc);
    c.setPosition(pedaco.position());
    c.setPosition(pedaco.position() + pedaco.length(), QTextCursor::KeepAnchor);
    c.setCharFormat(formato);
  }
}

bool TFormGuia::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == Texto->viewport() && e->type() == QEvent::Resize) AjustaFiguras();
  return QDialog::eventFilter(objeto, e);
}

TFormGuia::TFormGuia(const QString& arquivo, QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormGuia"));
  setWindowTitle(QCoreApplication::translate("guia", "Guia do Aluno"));
  // Closing the window deletes it, so it must be created with new, and a plain pointer to it is
  // dangling afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  Texto = new QTextBrowser(this);
  Texto->setObjectName(QStringLiteral("Texto"));
  Texto->setAccessibleName(QCoreApplication::translate("guia", "Guia do Aluno"));
  // The browser must not follow links itself; the handler below decides where each one goes.
  Texto->setOpenLinks(false);
  const QFileInfo info(arquivo);
  Texto->setSearchPaths({info.absolutePath()});
  // The absolute path also makes source() a usable base for resolving the guide's relative links.
  Texto->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::MarkdownResource);
  connect(Texto, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // The guide's own table of contents and cross references: to the section
    // whose heading makes that name.
    if (url.hasFragment() && (url.isRelative() || url.matches(Texto->source(), QUrl::RemoveFragment))) {
      // Decoded so that accents written as percent codes match the letters Ancora keeps.
      const QString alvo = url.fragment(QUrl::FullyDecoded);
      for (QTextBlock b = Texto->document()->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0 && Ancora(b.text()) == alvo) {
          VaiPara(b.text());
          return;
        }
      return;
    }
    QDesktopServices::openUrl(url.isRelative() ? Texto->source().resolved(url) : url);
  });
  // Installed only once Texto is set, since the filter reads it. The resize on first showing fits
  // the pictures for the first time.
  Texto->viewport()->installEventFilter(this);
  layout->addWidget(Texto);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
  botoes->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("guia", "Fechar"));
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::close);
  layout->addWidget(botoes);
  resize(760, 640);
}

bool TFormGuia::VaiPara(const QString& titulo) {
  for (QTextBlock b = Texto->document()->begin(); b.isValid(); b = b.next()) {
    // The match is exact, capitals included, and the first of several equal headings is taken.
    if (b.blockFormat().headingLevel() == 0 || b.text() != titulo) continue;
    QTextCursor c(b);
    Texto->setTextCursor(c);
    // The heading at the top of the view, not merely somewhere in it.
    Texto->verticalScrollBar()->setValue(Texto->verticalScrollBar()->maximum());
    // From the bottom, the view scrolls up only until the heading appears, which leaves it at the
    // top. A heading on the last page is already visible and stays lower down.
    Texto->ensureCursorVisible();
    return true;
  }
  return false;
}

QStringList TFormGuia::Lugares(TIdioma idioma, const QString& pasta) {
  const QString nome = idioma == TIdioma::Ingles ? QStringLiteral("README.en.md") : QStringLiteral("README.md");
  if (!pasta.isEmpty()) return {pasta + QLatin1Char('/') + nome};
  const QString programa = QCoreApplication::applicationDirPath();
  return {programa + QStringLiteral("/../share/doc/vren/") + nome, programa + QStringLiteral("/guia/") + nome};
}

QString TFormGuia::Arquivo(TIdioma idioma, const QString& pasta) {
  // The canonical path follows symbolic links, so the constructor looks for pictures beside the
  // real file.
  for (const QString& lugar : Lugares(idioma, pasta))
    if (QFileInfo(lugar).isFile()) return QFileInfo(lugar).canonicalFilePath();
  return {};
}

QString TFormGuia::SecaoDoAluno(TIdioma idioma) {
  // These must equal the headings in the guide files, because VaiPara compares whole texts; they
  // are therefore not passed through translate.
  return idioma == TIdioma::Ingles ? QStringLiteral("Student's guide") : QStringLiteral("Guia do aluno");
}

}  // namespace vren
