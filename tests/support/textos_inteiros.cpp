// SPDX-License-Identifier: GPL-3.0-or-later
// The check that every text a window shows is shown whole.

#include "tests/support/textos_inteiros.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QtTest>

namespace vren::teste {

namespace {

// A button's text as drawn: the mnemonic's & gone, && as one &.
QString Visivel(QString texto) {
  texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  texto.remove(QLatin1Char('&'));
  texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return texto;
}

QString Descreve(const QWidget* w, const QString& texto, QSize tem, QSize precisa) {
  QString curto = texto.simplified();
  if (curto.size() > 60) curto = curto.left(57) + QStringLiteral("...");
  const QString titulo = w->window()->windowTitle().remove(QStringLiteral("[*]"));
  return QStringLiteral("\"%1\": %2 \"%3\" tem %4 x %5, precisa de %6 x %7")
      .arg(titulo, QString::fromLatin1(w->metaObject()->className()), curto)
      .arg(tem.width())
      .arg(tem.height())
      .arg(precisa.width())
      .arg(precisa.height());
}

// Cut when the place is narrower or lower than the need.
QString Compara(const QWidget* w, const QString& texto, QSize tem, QSize precisa) {
  if (tem.width() >= precisa.width() && tem.height() >= precisa.height()) return {};
  return Descreve(w, texto, tem, precisa);
}

QString Rotulo(const QLabel* l) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
  if (l->wordWrap()) {
    // Any width down to its longest word, and then as tall as the wrapped
    // text is at that width.
    const QSize precisa(l->minimumSizeHint().width(), l->heightForWidth(l->width()));
    return Compara(l, l->text(), l->size(), precisa);
  }
  return Compara(l, l->text(), l->size(), l->sizeHint());
}

// The room a button's style gives its text, against the text's size.
QString Botao(const QAbstractButton* b) {
  const QString texto = Visivel(b->text());
  if (texto.isEmpty()) return {};
  const QFontMetrics fm = b->fontMetrics();
  QSize precisa(fm.horizontalAdvance(texto), fm.height());
  const bool comIcone = !b->icon().isNull();
  if (const auto* t = qobject_cast<const QToolButton*>(b)) {
    if (t->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
    if (t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && comIcone)
      precisa.rwidth() += t->iconSize().width() + 2;
    if (t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && comIcone)
      precisa.rheight() += t->iconSize().height();
    return Compara(b, texto, b->size(), precisa);
  }
  QStyleOptionButton opcao;
  opcao.initFrom(b);
  opcao.text = b->text();
  opcao.icon = b->icon();
  opcao.iconSize = b->iconSize();
  QStyle::SubElement conteudo = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(b)) conteudo = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(b)) conteudo = QStyle::SE_RadioButtonContents;
  if (comIcone) precisa.rwidth() += b->iconSize().width() + 4;
  const QRect lugar = b->style()->subElementRect(conteudo, &opcao, b);
  return Compara(b, texto, lugar.size(), precisa);
}

QString Grupo(const QGroupBox* g) {
  const QString titulo = Visivel(g->title());
  if (titulo.isEmpty()) return {};
  QStyleOptionGroupBox opcao;
  opcao.initFrom(g);
  opcao.text = g->title();
  opcao.lineWidth = 1;
  opcao.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  if (g->isCheckable()) opcao.subControls |= QStyle::SC_GroupBoxCheckBox;
  const QRect rotulo = g->style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, g);
  // The style sizes the title's place to the text; what the box cannot hold
  // of it is cut.
  const QRect dentro = rotulo.intersected(g->rect());
  return Compara(g, titulo, dentro.size(), rotulo.size());
}

bool DeTexto(const QObject* o) {
  return qobject_cast<const QLabel*>(o) || qobject_cast<const QAbstractButton*>(o) ||
         qobject_cast<const QGroupBox*>(o);
}

// The controls that, laid over a text, hide it.
bool Controle(const QWidget* w) {
  return DeTexto(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

QString Texto(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return Visivel(b->text());
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return Visivel(g->title());
  return {};
}

bool Observada(const QWidget* janela) {
  const Qt::WindowType tipo = janela->windowType();
  return tipo != Qt::ToolTip && tipo != Qt::Popup && tipo != Qt::Desktop;
}

}  // namespace

QString TextoCortado(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return Rotulo(l);
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return Botao(b);
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return Grupo(g);
  return {};
}

QStringList TextosCortados(const QWidget* janela) {
  QStringList achados;
  if (!janela) return achados;
  QList<const QWidget*> todos{janela};
  for (const QWidget* w : janela->findChildren<QWidget*>()) {
    if (w->window() == janela && w->isVisibleTo(janela)) todos.append(w);
  }
  for (const QWidget* w : todos) {
    const QString achado = TextoCortado(w);
    if (!achado.isEmpty()) achados.append(achado);
    // A text covered by a control beside it is cut as well.
    if (!DeTexto(w) || w == janela || Texto(w).isEmpty()) continue;
    for (const QObject* o : w->parentWidget()->children()) {
      const auto* irmao = qobject_cast<const QWidget*>(o);
      if (!irmao || irmao == w || !irmao->isVisibleTo(janela) || !Controle(irmao)) continue;
      const QRect comum = irmao->geometry().intersected(w->geometry());
      if (!comum.isEmpty())
        achados.append(Descreve(w, Texto(w), w->size(), w->size()) +
                       QStringLiteral(", coberto por %1 em %2 x %3")
                           .arg(QString::fromLatin1(irmao->metaObject()->className()))
                           .arg(comum.width())
                           .arg(comum.height()));
    }
  }
  return achados;
}

TVigiaTextos::TVigiaTextos(QObject* pai) : QObject(pai) {}

void TVigiaTextos::Anota(const QString& achado) {
  if (achado.isEmpty() || vistos_.contains(achado)) return;
  vistos_.insert(achado);
  const char* funcao = QTest::currentTestFunction();
  achados_.append(QStringLiteral("%1 (em %2)").arg(achado, QString::fromLatin1(funcao ? funcao : "?")));
}

bool TVigiaTextos::eventFilter(QObject* objeto, QEvent* evento) {
  if (!objeto->isWidgetType()) return QObject::eventFilter(objeto, evento);
  auto* w = static_cast<QWidget*>(objeto);
  // Checked once what is pending has been handled (a window sizes itself as
  // it shows, a layout follows a new text), so a passing state between two
  // events is not taken for what the user sees.
  if (evento->type() == QEvent::Paint && DeTexto(w) && w->isVisible() && Observada(w->window()) &&
      !TextoCortado(w).isEmpty()) {
    QPointer<QWidget> texto(w);
    QTimer::singleShot(0, this, [this, texto] {
      if (texto && texto->isVisible()) Anota(TextoCortado(texto));
    });
  } else if (evento->type() == QEvent::Show && w->isWindow() && Observada(w)) {
    QPointer<QWidget> janela(w);
    QTimer::singleShot(0, this, [this, janela] {
      if (!janela || !janela->isVisible()) return;
      for (const QString& achado : TextosCortados(janela)) Anota(achado);
    });
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace vren::teste
