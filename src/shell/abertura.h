// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window "VREN" shown while the application starts, and the
// start-up wait that keeps it on the screen. At start-up:
//
//   TFormAbertura abertura;
//   abertura.Mostra();                 // painted at once
//   ... create the main window ...
//   TEsperaAbertura(semAbertura ? 0 : TEsperaAbertura::SegundosPadrao).Espera();
//   ... create the other windows, close the splash, show the main window ...

#include <QWidget>
#include <cstdint>
#include <functional>

class QFrame;

namespace vren {

// The system's uptime in whole seconds.
std::int64_t SegundosDesdeBoot();

// The start-up wait: from the whole second in which it begins, it lasts until
// the uptime clock reads that second plus `segundos` (so more than
// `segundos` - 1 and at most `segundos` seconds). The clock is injected so
// that tests can drive it; a zero wait ends at once.
class TEsperaAbertura {
 public:
  using TRelogio = std::function<std::int64_t()>;

  static constexpr int SegundosPadrao = 4;

  explicit TEsperaAbertura(int segundos = SegundosPadrao, TRelogio relogio = SegundosDesdeBoot);

  int Segundos() const { return segundos_; }

  // Takes the current second as the start.
  void Inicia();
  // The wait is over at clock reading `agora`.
  bool TerminouEm(std::int64_t agora) const;
  // The wait is over now (reads the clock).
  bool Terminou() const;

  // Begins and waits to the end. The event loop runs meanwhile, without user
  // input, so windows already shown (the splash) stay painted; the clock is
  // read every `intervaloMs` milliseconds.
  void Espera(int intervaloMs = 20);

  // How many times the clock was read by Espera.
  int Leituras() const { return leituras_; }

 private:
  int segundos_;
  TRelogio relogio_;
  std::int64_t inicio_ = 0;
  int leituras_ = 0;
};

// The splash: 320 x 239, no border or title bar, on top, centred on the
// screen, a picture of the machine inside a raised frame. It takes no input.
class TFormAbertura : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Largura = 320;
  static constexpr int Altura = 239;

  explicit TFormAbertura(QWidget* pai = nullptr);

  QFrame* Panel1;  // the raised frame that holds the picture

  // Shows the splash centred on the primary screen and paints it at once.
  void Mostra();

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace vren
