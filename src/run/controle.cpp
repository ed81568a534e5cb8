#include "run/controle.h"

#include <algorithm>

#include "display/desenho.h"

namespace vren {

TControleExecucao::TControleExecucao(const TPrograma& programa, TVariavelX& x, QObject* pai)
    : QObject(pai), programa_(programa), x_(x) {
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &TControleExecucao::Fatia);
}

TControleExecucao::~TControleExecucao() = default;

QString TControleExecucao::MensagemFim(TResultado resultado) {
  if (resultado == TResultado::Continua) return QStringLiteral("Computação interrompida");
  const std::string_view texto = Mensagem(resultado);
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

const TRotulo* TControleExecucao::RotuloAtual() const {
  return execucao_ ? execucao_->RotuloAtual() : nullptr;
}

const TRotulo* TControleExecucao::RotuloAnterior() const {
  return execucao_ ? execucao_->RotuloAnterior() : nullptr;
}

const TRotulo* TControleExecucao::RotuloCorrente() const {
  return execucao_ ? execucao_->RotuloCorrente() : nullptr;
}

std::uint64_t TControleExecucao::Passos() const { return execucao_ ? execucao_->Passos() : 0; }

void TControleExecucao::Prepara() {
  if (rodando_) Para();
  execucao_.reset();
  compilado_ = std::make_unique<TProgramaCompilado>(programa_);
  // No step bound: a run that never halts is ended by the loop detection when
  // it provably repeats itself, or by the user's Stop.
  execucao_ = std::make_unique<TExecucao>(*compilado_, x_, &traco_, TOpcoesExecucao{0, true});
  execucao_->Prepara();
  emit AtualizaTela();
  if (programa_.RotuloPartida) emit PintaRotulo(programa_.RotuloPartida, display::CorAmarelo);
}

void TControleExecucao::Restaura(const TRotulo* rotulo) {
  // Only read and assignment labels get their colour back; a start label that
  // was passed through stays yellow until the next full redraw.
  if (!rotulo) return;
  if (rotulo->Tipo == trLer || rotulo->Tipo == trAtribuicao)
    emit PintaRotulo(rotulo, display::CorNormal(rotulo->Tipo));
}

void TControleExecucao::Executa() {
  if (rodando_) return;
  if (!execucao_) Prepara();
  resultado_ = TResultado::Continua;
  destacado_ = nullptr;
  const TResultado inicio = execucao_->Inicia();
  ++geracao_;
  emit TracoLimpo();
  if (programa_.RotuloPartida) emit PintaRotulo(programa_.RotuloPartida, display::CorAqua);
  if (inicio != TResultado::Continua) {
    Finaliza(inicio);
    return;
  }
  rodando_ = true;
  emit Iniciada();
  AtualizaDestaqueDaCorrida(true);
  emit TracoAlterado(traco_.TotalLinhas());
  desdeTela_.start();
  timer_.start();
}

void TControleExecucao::Fatia() {
  if (!rodando_) return;
  QElapsedTimer fatia;
  fatia.start();
  TResultado r = TResultado::Continua;
  do {
    const qint64 antes = fatia.nsecsElapsed();
    r = execucao_->Continua(lote_);
    const qint64 gasto = fatia.nsecsElapsed() - antes;
    // Keep one call near a millisecond, so that the slice ends close to its
    // time whatever a step costs (a long X makes the first lines dear).
    if (gasto < 500'000 && lote_ < (std::uint64_t{1} << 26)) {
      lote_ *= 2;
    } else if (gasto > 2'000'000 && lote_ > 1) {
      lote_ /= 2;
    }
  } while (r == TResultado::Continua && fatia.elapsed() < fatiaMs_);

  if (r != TResultado::Continua) {
    Finaliza(r);
    return;
  }
  if (desdeTela_.elapsed() >= telaMs_) {
    desdeTela_.restart();
    AtualizaDestaqueDaCorrida(false);
    emit XAlterado();
    emit TracoAlterado(traco_.TotalLinhas());
  }
}

void TControleExecucao::AtualizaDestaqueDaCorrida(bool forcado) {
  const TRotulo* corrente = execucao_->RotuloCorrente();
  if (!forcado && corrente == destacado_) return;
  const TRotulo* anterior = destacado_;
  if (anterior != corrente) Restaura(anterior);
  if (corrente) emit PintaRotulo(corrente, display::CorAmarelo);
  destacado_ = corrente;
  emit Destaque(corrente, anterior);
}

void TControleExecucao::Para() {
  if (!rodando_) return;
  Finaliza(TResultado::Continua);
}

void TControleExecucao::Finaliza(TResultado resultado) {
  timer_.stop();
  const bool rodava = rodando_;
  rodando_ = false;
  resultado_ = resultado;
  // A stopped run still has its last lines in the interpreter's log.
  execucao_->SincronizaTraco();

  const TRotulo* corrente = execucao_->RotuloCorrente();
  if (rodava && corrente) {
    const TRotulo* anterior = destacado_;
    if (anterior != corrente) Restaura(anterior);
    // The read label that found no transition gets its own colour back; every
    // other ending leaves the label where the run stopped in yellow.
    if (resultado == TResultado::Indefinicao) {
      emit PintaRotulo(corrente, display::CorNormal(corrente->Tipo));
    } else {
      emit PintaRotulo(corrente, display::CorAmarelo);
    }
    destacado_ = corrente;
    emit Destaque(corrente, anterior);
  }
  emit XAlterado();
  emit TracoAlterado(traco_.TotalLinhas());
  emit Terminada(resultado);
}

TExecucao::TPasso TControleExecucao::Passo() {
  if (rodando_) return {};
  if (!execucao_) Prepara();
  if (programa_.RotuloPartida) emit PintaRotulo(programa_.RotuloPartida, display::CorAqua);
  const TRotulo* anterior = execucao_->RotuloAnterior();
  Restaura(anterior);
  const TRotulo* atual = execucao_->RotuloAtual();
  if (atual) emit PintaRotulo(atual, display::CorAmarelo);
  const TExecucao::TPasso passo = execucao_->Passo();
  emit Destaque(atual, anterior);
  emit XAlterado();
  emit TracoAlterado(traco_.TotalLinhas());
  return passo;
}

void TControleExecucao::AposMensagem(TResultado resultado) {
  if (resultado != TResultado::Aceita && resultado != TResultado::Rejeita) return;
  emit AtualizaTela();
  if (programa_.RotuloPartida) emit PintaRotulo(programa_.RotuloPartida, display::CorAmarelo);
}

}  // namespace vren
