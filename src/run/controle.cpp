// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/controle.h"

#include <QCoreApplication>

#include "display/desenho.h"
#include "run/pontos.h"

namespace vren {

namespace {
// The session's text for a stop, for the catalogue.
[[maybe_unused]] constexpr const char* TextoParada = QT_TRANSLATE_NOOP("controle", "Computação interrompida");
}  // namespace

// Wires the session both ways: PedeAvanco sets the timer, whose timeout calls Avanca, and the
// other announcements are passed on as Qt signals.
TControleExecucao::TControleExecucao(const TPrograma& programa, TDonoX& x, QObject* pai)
    : QObject(pai), sessao_(programa, x.Nucleo()) {
  // One request gives one Avanca; a repeating timer would go on calling a session that had not
  // asked again.
  timer_.setSingleShot(true);
  // An animation's frames are due at their milliseconds.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { sessao_.Avanca(); });
  ligacoes_ += sessao_.PedeAvanco.Liga([this](int ms) {
    // A negative delay withdraws the pending call. With 0 the timer fires on the next pass of the
    // event loop, so clicks and repaints get their turn between two slices.
    if (ms < 0) {
      timer_.stop();
    } else {
      timer_.start(ms);
    }
  });
  ligacoes_ += sessao_.PintaRotulo.Liga(
      [this](const TRotulo* r, figura::TCor cor) { emit PintaRotulo(r, display::Cor(cor)); });
  ligacoes_ += sessao_.AtualizaTela.Liga([this] { emit AtualizaTela(); });
  ligacoes_ += sessao_.Destaque.Liga([this](const TRotulo* a, const TRotulo* b) { emit Destaque(a, b); });
  ligacoes_ += sessao_.TracoLimpo.Liga([this] { emit TracoLimpo(); });
  ligacoes_ += sessao_.TracoAlterado.Liga([this](std::uint64_t n) { emit TracoAlterado(n); });
  ligacoes_ += sessao_.Iniciada.Liga([this] { emit Iniciada(); });
  ligacoes_ += sessao_.Terminada.Liga([this](TResultado r) { emit Terminada(r); });
  ligacoes_ += sessao_.Suspendida.Liga([this](const TRotulo* r, bool ponto) { emit Suspendida(r, ponto); });
  ligacoes_ += sessao_.Contador.Liga(
      [this](std::uint64_t executados, std::uint64_t x) { emit Contador(executados, x); });
  ligacoes_ += sessao_.Saiu.Liga([this] { emit Saiu(); });
}

// Disconnecting in the body, before any member is destroyed, keeps a late PedeAvanco from reaching
// a timer_ that is gone.
TControleExecucao::~TControleExecucao() {
  // Nothing is told while the controller goes.
  ligacoes_.Desliga();
}

// The session gets the address of the set inside `pontos`, not a copy made here; null passes on as
// no set.
void TControleExecucao::DefinePontos(const TPontosParada* pontos) {
  sessao_.DefinePontos(pontos ? &pontos->Nucleo() : nullptr);
}

// For Continua the session's text is itself the catalogue key, so it must match TextoParada letter
// for letter, and translate() needs it null-terminated.
QString TControleExecucao::MensagemFim(TResultado resultado) {
  const std::string_view texto = sessao::TSessaoExecucao::MensagemFim(resultado);
  // A stop is the session's own text; the others come translated from the
  // interpreter.
  if (resultado == TResultado::Continua) return QCoreApplication::translate("controle", texto.data());
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

}  // namespace vren
