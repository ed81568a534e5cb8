// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/abertura.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <chrono>
#include <ctime>

namespace vren {

// Times the opening wait in whole seconds and shows the opening picture. TEsperaAbertura takes its
// clock as a function: Inicia stores the starting second, and TerminouEm compares a later reading
// with it. Espera does both, running an event loop between readings. TFormAbertura is separate and
// paints itself as soon as Mostra is called.
std::int64_t SegundosDesdeBoot() {
#if defined(CLOCK_BOOTTIME)
  // This clock also counts time spent suspended. If the call fails, the steady clock below
  // answers.
  timespec agora{};
  if (clock_gettime(CLOCK_BOOTTIME, &agora) == 0) return static_cast<std::int64_t>(agora.tv_sec);
#endif
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

TEsperaAbertura::TEsperaAbertura(int segundos, TRelogio relogio)
    : segundos_(segundos < 0 ? 0 : segundos), relogio_(std::move(relogio)) {}

// Must come before Terminou(); with no wait to make, the clock is not read at all.
void TEsperaAbertura::Inicia() { inicio_ = segundos_ == 0 ? 0 : relogio_(); }

bool TEsperaAbertura::TerminouEm(std::int64_t agora) const {
  // A clock that went back (it should not) would make the wait endless; the
  // wait is then taken as over.
  return segundos_ == 0 || agora < inicio_ || agora - inicio_ >= segundos_;
}

bool TEsperaAbertura::Terminou() const { return segundos_ == 0 || TerminouEm(relogio_()); }

void TEsperaAbertura::Espera(int intervaloMs) {
  leituras_ = 0;
  Inicia();
  if (segundos_ == 0) return;
  auto leAcabou = [this] {
    ++leituras_;
    return TerminouEm(relogio_());
  };
  // Checked once before the loop, so a wait already over does not last one more interval.
  if (leAcabou()) return;
  QEventLoop laco;
  QTimer relogio;
  relogio.setInterval(intervaloMs);
  QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
    if (leAcabou()) laco.quit();
  });
  relogio.start();
  // User input is held back during the wait, while timers and painting go on.
  laco.exec(QEventLoop::ExcludeUserInputEvents);
}

TFormAbertura::TFormAbertura(QWidget* pai)
    : QWidget(pai, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormAbertura"));
  setWindowTitle(QStringLiteral("VREN"));
  setAccessibleName(QStringLiteral("VREN"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(Largura, Altura);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(2);
  Panel1->setGeometry(rect());
  Panel1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TFormAbertura::Mostra() {
  if (QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->geometry();
    move(area.center() - QPoint(Largura / 2, Altura / 2));
  }
  show();
  raise();
  // Paints at once, since the application's event loop may not be running yet.
  repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormAbertura::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QSvgRenderer figura(QStringLiteral(":/icones/abertura.svg"));
  figura.render(&p, QRectF(rect()));
}

}  // namespace vren
