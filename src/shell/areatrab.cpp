// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/areatrab.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "editor/documento.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

TFormAreaTrab::TFormAreaTrab(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      documento_(documento),
      dialogos_(dialogos) {
  setObjectName(QStringLiteral("FormAreaTrab"));
  setWindowTitle(QCoreApplication::translate("areatrab", "Definições da Área de Trabalho"));
  setModal(false);
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
  move(238, 176);

  auto rotulo = [this](const QString& texto, const char* nome, int x, int y) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nome));
    l->move(x, y);
    l->adjustSize();
    return l;
  };
  auto campo = [this](const char* nome, int x, int y) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    e->setGeometry(x, y, 50, 21);
    return e;
  };
  Label2 = rotulo(QCoreApplication::translate("areatrab", "Altura da Área de Trabalho:"), "Label2", 32, 40);
  Edit1 = campo("Edit1", 168, 40);
  Label1 = rotulo(QCoreApplication::translate("areatrab", "Largura da Área de Trabalho:"), "Label1", 24, 64);
  Edit2 = campo("Edit2", 168, 64);
  // The fields sit right of their captions, wherever a wider face ends them.
  const int direita = std::max(Label1->geometry().right(), Label2->geometry().right()) + 8;
  if (direita > 168) {
    Edit1->move(direita, 40);
    Edit2->move(direita, 64);
  }
  Label2->setBuddy(Edit1);
  Label1->setBuddy(Edit2);
  Edit1->setAccessibleName(Label2->text());
  Edit2->setAccessibleName(Label1->text());

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(40, 104, 75, 25);
  BitBtn1->setDefault(true);
  // The platform's Cancel button, in the platform's language.
  BitBtn2 = new QPushButton(QCoreApplication::translate("areatrab", "Cancelar"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(144, 104, 75, 25);
  const int largura = std::max({270, Edit1->geometry().right() + 24, LarguraDoTitulo(*this)});
  setFixedSize(largura, 150);
  // A window widened for its title keeps its buttons in the middle.
  for (QPushButton* b : {BitBtn1, BitBtn2}) b->move(b->x() + (largura - 270) / 2, b->y());

  connect(BitBtn1, &QPushButton::clicked, this, &TFormAreaTrab::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormAreaTrab::BitBtn2Click);
}

void TFormAreaTrab::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TFormAreaTrab::closeEvent(QCloseEvent* e) {
  // Only its own buttons close it; a window manager's close is its Cancel.
  e->accept();
}

void TFormAreaTrab::FormShow() {
  Edit1->setText(QString::number(documento_.Programa().Altura));
  Edit2->setText(QString::number(documento_.Programa().Largura));
  Edit1->setFocus(Qt::OtherFocusReason);
  Edit1->selectAll();
}

void TFormAreaTrab::BitBtn1Click() {
  // Each value is read in turn; one that is not a number stops the command
  // there, with the dialog still open.
  auto le = [this](QLineEdit* campo, int& valor) {
    bool ok = false;
    valor = campo->text().trimmed().toInt(&ok);
    if (!ok) {
      dialogos_.Erro(
          QCoreApplication::translate("areatrab", "'%1' não é um número inteiro válido").arg(campo->text()));
      campo->setFocus();
      return false;
    }
    if (valor > display::MaiorLadoCanvas) {
      dialogos_.Erro(QCoreApplication::translate(
                         "areatrab", "%1 é grande demais: a área de trabalho tem no máximo %2 pixels de lado")
                         .arg(valor)
                         .arg(display::MaiorLadoCanvas));
      campo->setFocus();
      return false;
    }
    return true;
  };
  // Both values are one step; a height read before a width that stops the
  // command is applied alone.
  int altura = 0;
  if (!le(Edit1, altura)) return;
  if (altura <= 300) altura = documento_.Programa().Altura;
  int largura = 0;
  const bool larguraLida = le(Edit2, largura);
  if (!larguraLida || largura <= 500) largura = documento_.Programa().Largura;
  documento_.DefineTamanho(largura, altura);
  if (larguraLida) hide();
}

void TFormAreaTrab::BitBtn2Click() { hide(); }

}  // namespace vren
