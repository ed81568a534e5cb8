// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/verifica.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "display/desenho.h"
#include "engine/verificacao.h"
#include "ui/texto.h"

namespace vren {

// Shows the result of the integrity checks and lets the user act on it with a single button. Each
// time the window is opened, showEvent runs FormShow, which checks the program afresh and sets the
// list, the failing label and the button. The click then either asks for the execution window or
// hides this one and points at the label. The window changes nothing outside itself; it only emits
// signals.
QIcon TFormVerifica::Icone(bool ok) {
  // The tick when every check passed, the cross when one failed.
  const QString icone =
      ok ? QStringLiteral(":/icones/verifica.svg") : QStringLiteral(":/icones/verifica-erro.svg");
  return QFile::exists(icone) ? QIcon(icone) : QIcon();
}

TFormVerifica::TFormVerifica(const TPrograma& programa, QWidget* pai)
    : QWidget(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      programa_(programa) {
  setWindowTitle(QCoreApplication::translate("verifica", "Verificando Integridade dos Dados..."));
  MarcaComoJanela(*this);
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
  // Wide enough for the title in a title bar; the controls stay centred.
  const int largura = std::max(253, LarguraDoTitulo(*this));
  // Half of the extra width shifts both controls: a window 301 wide gives a margin of 24, so the
  // memo starts at 40 and not 16.
  const int margem = (largura - 253) / 2;
  setFixedSize(largura, 190);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(16 + margem, 24, 209, 113);
  Memo1->setReadOnly(true);
  Memo1->setAccessibleName(QCoreApplication::translate("verifica", "Verificação"));

  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(88 + margem, 152, 75, 25);
  BitBtn1->setIcon(Icone(true));
  BitBtn1->setEnabled(false);
  connect(BitBtn1, &QPushButton::clicked, this, &TFormVerifica::BitBtn1Click);
}

void TFormVerifica::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Spontaneous events come from the window system, as when a minimised window is restored; those
  // keep the results already listed.
  if (!e->spontaneous()) FormShow();
}

void TFormVerifica::FormShow() {
  // Cleared first so that no label of an earlier check survives into this one.
  RotuloComErro = nullptr;
  Memo1->clear();
  const TVerificacao v = Verifica(programa_);
  QStringList linhas;
  for (const std::string& l : v.Linhas)
    linhas.append(QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size())));
  Memo1->setPlainText(linhas.join(QLatin1Char('\n')));
  RotuloComErro = v.RotuloComErro;
  const QString texto = QString::fromUtf8(Traduz("verificacao", v.Ok ? TextoBotaoOk : TextoBotaoErro));
  BitBtn1->setText(texto);
  BitBtn1->setAccessibleName(texto);
  BitBtn1->setIcon(Icone(v.Ok));
  BitBtn1->setEnabled(true);
}

void TFormVerifica::BitBtn1Click() {
  // The caption set by FormShow is what tells success from failure here, so both places must use
  // the same translated text.
  if (BitBtn1->text() == QString::fromUtf8(Traduz("verificacao", TextoBotaoOk))) {
    emit PaletaVisivel(false);
    emit ExecucaoPedida();
    emit BotaoMontaHabilitado(false);
    return;
  }
  hide();
  if (RotuloComErro) {
    // The redraw has to come first, or it would paint over the yellow label.
    emit AtualizaTela();
    emit PintaRotulo(RotuloComErro, display::CorAmarelo);
  }
}

}  // namespace vren
