// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up for the Qt test programs: one QApplication per program, made
// the same on every machine (offscreen, 96 dpi, no scaling, a fixed font), so
// pixel and layout expectations do not depend on where the tests run.
//
//   #include "tests/support/teste_qt.h"
//   class TTesteAlgo : public QObject { Q_OBJECT ... };
//   VREN_QTEST_MAIN(TTesteAlgo)   // also fails the program on a text shown cut
//   #include "teste_algo.moc"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QtTest/QtTest>
#include <algorithm>

#include "tests/support/textos_inteiros.h"

namespace vren::teste {

// Creates the application with the fixed environment. Call once, before any
// widget exists.
inline void PreparaAmbiente() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  qputenv("QT_SCALE_FACTOR", "1");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
  QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

inline void PreparaAplicacao() {
  QFont fonte(QStringLiteral("DejaVu Sans"));
  fonte.setPixelSize(12);
  QApplication::setFont(fonte);
  QApplication::setStyle(QStringLiteral("Fusion"));
}

// The offscreen platform cannot raise windows, grab the pointer or pass size
// hints on, and Qt says so whenever a window asks; that says nothing about the
// windows under test.
inline void IgnoraAvisoDeRaise() {
  static const QtMessageHandler anterior =
      qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        if (tipo == QtWarningMsg && (texto.contains(QLatin1String("does not support raise()")) ||
                                     texto.contains(QLatin1String("does not support grabbing")) ||
                                     texto.contains(QLatin1String("does not support propagateSizeHints"))))
          return;
        anterior(tipo, contexto, texto);
      });
}

// The colour of one pixel, as RGB (alpha ignored).
inline QRgb Pixel(const QImage& imagem, int x, int y) { return imagem.pixel(x, y) & 0x00FFFFFFu; }

// After the tests: what the watch over the windows' texts found fails the
// program, with one line per text shown cut.
inline int ConfereTextos(const TVigiaTextos& vigia, int resultado) {
  for (const QString& achado : vigia.Achados()) qCritical("Texto cortado: %s", qPrintable(achado));
  return vigia.Achados().isEmpty() ? resultado : std::max(resultado, 1);
}

}  // namespace vren::teste

// main() for a Qt test class, with the fixed environment above, and every
// window the tests show watched for texts shown cut.
#define VREN_QTEST_MAIN(Classe)                          \
  int main(int argc, char** argv) {                      \
    vren::teste::PreparaAmbiente();                      \
    QApplication aplicacao(argc, argv);                  \
    vren::teste::PreparaAplicacao();                     \
    vren::teste::TVigiaTextos vigia;                     \
    aplicacao.installEventFilter(&vigia);                \
    QTEST_DISABLE_KEYPAD_NAVIGATION                      \
    int resultado = 0;                                   \
    {                                                    \
      Classe teste;                                      \
      QTEST_SET_MAIN_SOURCE_PATH                         \
      resultado = QTest::qExec(&teste, argc, argv);      \
    }                                                    \
    aplicacao.removeEventFilter(&vigia);                 \
    return vren::teste::ConfereTextos(vigia, resultado); \
  }
