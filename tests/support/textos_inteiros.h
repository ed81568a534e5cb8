// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check that every text a window shows is shown whole: no label, button,
// check box, radio button or group box narrower or lower than its text needs.
//
// TextosCortados(janela) checks one window now. TVigiaTextos, installed by
// VREN_QTEST_MAIN for every widget test program, checks each window the tests
// show (once its own show handling is done, and each text widget whenever it
// is painted) and collects what it finds; the program fails at its end when
// anything was cut.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace vren::teste {

// One line per text shown cut in the window (itself and what it shows), as
// "title: kind "text" is W x H, needs W' x H'"; empty when all show whole.
QStringList TextosCortados(const QWidget* janela);

// The same for one widget, checked as it stands (nothing when it is not a
// text widget or shows nothing).
QString TextoCortado(const QWidget* w);

class TVigiaTextos : public QObject {
 public:
  explicit TVigiaTextos(QObject* pai = nullptr);

  // What was found, with the test function that showed it.
  const QStringList& Achados() const { return achados_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Anota(const QString& achado);

  QStringList achados_;
  QSet<QString> vistos_;
};

}  // namespace vren::teste
