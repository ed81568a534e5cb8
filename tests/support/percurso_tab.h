// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Tab order of a window as a user meets it: the widgets Tab (or
// Shift+Tab) gives the keyboard to, one key at a time, from the focused one.

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QtTest/QtTest>

namespace vren::teste {

// The object names of the widgets `n` presses of Tab (Shift+Tab with
// `reverso`) visit from the focused widget; it stops early when the focus
// leaves `janela`. A combo box's line edit, which has no name of its own,
// stands for its box.
inline QStringList PercursoTab(QWidget* janela, int n, bool reverso = false) {
  QStringList nomes;
  for (int i = 0; i < n; ++i) {
    QWidget* f = QApplication::focusWidget();
    if (!f) break;
    QTest::keyClick(f, Qt::Key_Tab, reverso ? Qt::ShiftModifier : Qt::NoModifier);
    QWidget* agora = QApplication::focusWidget();
    if (!agora || agora->window() != janela) break;
    if (agora->objectName().isEmpty() && agora->parentWidget()) agora = agora->parentWidget();
    nomes << agora->objectName();
  }
  return nomes;
}

// A whole round: `ordem` lists the stops Tab visits from the focused widget
// (which is among them) until the first comes again; Shift+Tab must then
// walk the same round the other way. Empty when both hold, else what went
// wrong.
inline QString ConfereVoltaTab(QWidget* janela, const QStringList& ordem) {
  const QStringList ida = PercursoTab(janela, static_cast<int>(ordem.size()));
  if (ida != ordem)
    return QStringLiteral("Tab: %1, esperado %2")
        .arg(ida.join(QStringLiteral(", ")), ordem.join(QStringLiteral(", ")));
  QStringList esperada;
  for (qsizetype i = ordem.size() - 2; i >= 0; --i) esperada << ordem[i];
  const QStringList volta = PercursoTab(janela, static_cast<int>(esperada.size()), true);
  if (volta != esperada)
    return QStringLiteral("Shift+Tab: %1, esperado %2")
        .arg(volta.join(QStringLiteral(", ")), esperada.join(QStringLiteral(", ")));
  return {};
}

}  // namespace vren::teste
