// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStringView>
#include <QWidget>

#include "model/cp1252.h"
#include "ui/dialogos.h"

namespace vren {

namespace {
constexpr const char* PropriedadeJanela = "vrenJanela";

QAccessibleInterface* AcessoJanela(const QString&, QObject* objeto) {
  if (objeto && objeto->isWidgetType() && objeto->property(PropriedadeJanela).toBool())
    return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Window);
  return nullptr;
}
}  // namespace

void MarcaComoJanela(QWidget& janela) {
  static const bool fabrica = (QAccessible::installFactory(AcessoJanela), true);
  (void)fabrica;
  janela.setProperty(PropriedadeJanela, true);
}

int LarguraDoTitulo(const QWidget& janela) {
  QFont negrito = janela.font();
  negrito.setBold(true);
  // Measured under openbox: its bold title face runs about 1/8 wider than
  // ours, and its icon, three buttons and paddings take some 120 pixels.
  return QFontMetrics(negrito).horizontalAdvance(janela.windowTitle()) * 9 / 8 + 126;
}

QString MensagemCaractereInvalido(const QString& caractere) {
  return QCoreApplication::translate(
             "texto",
             "O caractere \"%1\" não pode ser usado: os programas são gravados com o conjunto "
             "de caracteres da Europa Ocidental, que não o contém.")
      .arg(caractere);
}

TGuardaCp1252::TGuardaCp1252(QLineEdit* campo, TServicoDialogos& dialogos)
    : QObject(campo), campo_(campo), dialogos_(dialogos), aceito_(campo->text()) {
  connect(campo, &QLineEdit::textChanged, this, [this](const QString& texto) {
    // Text set by the program (setText, clear) is taken as it is; what the
    // user types arrives through textEdited first and is checked there.
    if (ParaModelo(texto)) aceito_ = texto;
  });
  connect(campo, &QLineEdit::textEdited, this, &TGuardaCp1252::AoEditar);
}

void TGuardaCp1252::AoEditar(const QString& texto) {
  if (ParaModelo(texto) || Aceitos.contains(texto)) {
    aceito_ = texto;
    emit aceito(texto);
    return;
  }
  const QString invalido = PrimeiroCaractereInvalido(texto);
  const QString anterior = aceito_;
  if (campo_) {
    const int cursor = campo_->cursorPosition() - static_cast<int>(texto.size() - anterior.size());
    campo_->setText(anterior);
    campo_->setCursorPosition(qBound(0, cursor, static_cast<int>(anterior.size())));
  }
  if (antesDaMensagem) antesDaMensagem();
  dialogos_.Mensagem(MensagemCaractereInvalido(invalido.isEmpty() ? texto : invalido));
  if (depoisDaMensagem) depoisDaMensagem();
}

}  // namespace vren
