// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sobre.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace vren {

// Lays out a fixed-size box by coordinates, from top to bottom. Each text is placed under the
// measured bottom of the one before, then the panel, the button and the box take their sizes from
// the result, so the order of the steps matters. The box is modeless and deletes itself when
// closed.
TAboutBox::TAboutBox(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QCoreApplication::translate("sobre", "Sobre o Simulador Vren..."));
  // Closing destroys the object, so it must be created with new, and a pointer to it is not valid
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // Set before the labels exist, because they inherit this font and are measured with it as they
  // are created.
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);

  auto* painel = new QFrame(this);
  painel->setObjectName(QStringLiteral("Panel1"));
  painel->setGeometry(8, 8, 345, 257);
  painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  painel->setLineWidth(1);
  // Sits 2 pixels inside the panel on each side (345 - 4 = 341, 257 - 4 = 253). Created before the
  // panel's other children, it stays beneath them.
  auto* dentro = new QFrame(painel);
  dentro->setGeometry(2, 2, 341, 253);
  dentro->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ProgramIcon = new QLabel(painel);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(16, 16, 32, 32);
  const QString icone = QStringLiteral(":/icones/vren.svg");
  ProgramIcon->setPixmap((QFile::exists(icone) ? QIcon(icone) : QApplication::windowIcon()).pixmap(32, 32));
  ProgramIcon->setAccessibleName(QCoreApplication::translate("sobre", "Ícone do Simulador"));

  auto texto = [painel](const QString& t, const char* nome, int y, bool negrito = false) {
    auto* l = new QLabel(t, painel);
    l->setObjectName(QString::fromLatin1(nome));
    // The weight is applied before the height is measured, since bold text is wider and may wrap
    // onto more lines.
    QFont f = l->font();
    f.setBold(negrito);
    l->setFont(f);
    l->setWordWrap(true);
    // As tall as the text wrapped at the panel's width.
    l->setGeometry(88, y, 241, l->heightForWidth(241));
    return l;
  };
  ProductName =
      texto(QCoreApplication::translate("sobre", "Simulador de Máquina de VREN"), "ProductName", 16, true);
  // bottom() is the last row inside the label, so adding 9 leaves 8 free rows: a title at 16 that
  // is 13 high ends at 28, and this one starts at 37.
  Version = texto(QCoreApplication::translate("sobre", "Versão %1").arg(QApplication::applicationVersion()),
                  "Version", ProductName->geometry().bottom() + 9);
  Comments = texto(QCoreApplication::translate(
                       "sobre",
                       "Um simulador da máquina de fila VREN para o ensino da teoria da computação: "
                       "desenhe o fluxograma, escreva a palavra em X, verifique o programa e "
                       "execute-o de uma vez ou passo a passo, acompanhando o traço de X.\n\n"
                       "Os alunos desenham e executam programas; os professores avaliam muitas "
                       "palavras de uma vez com vren-run.\n\n"
                       "Programa livre, feito com C++ e Qt.\n"
                       "Licença: GPL-3.0-or-later."),
                   "Comments", Version->geometry().bottom() + 17);
  // A face larger than the one the box was drawn for makes the panel, and the
  // box, as much taller: the credits show whole.
  const int falta = Comments->geometry().bottom() + 16 - painel->height();
  // If the credits end at 260, falta is 260 + 16 - 257 = 19 and both frames grow by it, keeping
  // their margin. Shorter text gives zero or less and the panel keeps its height.
  if (falta > 0) {
    painel->resize(painel->width(), painel->height() + falta);
    dentro->resize(dentro->width(), dentro->height() + falta);
  }

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  // With the panel at its first height its bottom is 264, so the button starts at 276, ends at 300
  // and the box is 318 high.
  OKButton->setGeometry(143, painel->geometry().bottom() + 12, 75, 25);
  setFixedSize(363, OKButton->geometry().bottom() + 18);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

  // Centring needs the final size, so it comes after setFixedSize.
  if (const QScreen* tela = QApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
}

}  // namespace vren
