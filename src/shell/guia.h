// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student's guide, opened from "?": the user's guide installed with the
// program (README.md, or README.en.md in English, with its pictures), shown
// in a window of its own at its "Guia do aluno" section. Links inside the
// guide go to their section; links out of it open in the desktop's browser.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "model/idioma.h"

class QTextBrowser;

namespace vren {

class TFormGuia : public QDialog {
  Q_OBJECT

 public:
  // `arquivo`: the guide's Markdown file.
  explicit TFormGuia(const QString& arquivo, QWidget* pai = nullptr);

  QTextBrowser* Texto;

  // Shows the section whose heading is `titulo`; false when there is none.
  bool VaiPara(const QString& titulo);

  // Where the guide of `idioma` is looked for, in order: in `pasta` alone
  // when given; otherwise the installed documentation beside the program
  // (../share/doc/vren), then the build folder's copy (guia/ beside the
  // program).
  static QStringList Lugares(TIdioma idioma, const QString& pasta = {});
  // The first of those that exists, or empty.
  static QString Arquivo(TIdioma idioma, const QString& pasta = {});
  // The heading of the students' section in `idioma`'s guide.
  static QString SecaoDoAluno(TIdioma idioma);

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void AjustaFiguras();
};

}  // namespace vren
