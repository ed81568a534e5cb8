// SPDX-License-Identifier: GPL-3.0-or-later
// The fast loop: single steps with the whole state in locals (Roda), for
// every run: with or without a trace, loop detection and macro steps, over X
// all in its ring or over the ring bytes at its front (kTrechos). Invariants:
// - nothing inside the inner loop calls out, so that the state stays in
//   registers; it stops (and hands over to the general step or the caller)
//   before an assignment that needs room in X, before a read that may start
//   a macro step or that meets a run at the front, at the bound, at a
//   possible loop (the hash's quick check) and at the next checkpoint;
// - a label is counted once, when executed; one that stopped the loop before
//   executing is executed by whoever the loop handed over to;
// - with a trace, the first lines are written whole, one per label, and the
//   last ones recorded as changes of X (registro_), rebuilt by
//   SincronizaTraco.
#include <algorithm>

#include "engine/execucao.h"
#include "engine/execucao_interna.h"

namespace vren {

using namespace interno;

template <bool kTraco, bool kLaco, bool kMacro, bool kTrechos>
TResultado TExecucao::Roda(std::uint64_t fim, TResultado aoFim) {
  const TProgramaCompilado::TNo* const nos = programa_.Nos().data();
  const std::int32_t* const tabela = programa_.Tabela().data();
  const std::int32_t* const lista = programa_.Lista().data();
  const std::uint16_t* const classes = programa_.Classes();
  const std::size_t vazio = programa_.Vazio();

  bool cabecaAberta = kTraco && !traco_->InicioCompleto();
  if constexpr (kTraco) {
    if (!cabecaAberta && registro_.empty()) registro_.assign(TamanhoRegistro, 0);
  }

  // Why the steps in registers stopped.
  enum TEvento : std::uint8_t {
    evProximo,  // the next state needs the checks before a step in full
    evCresce,   // an assignment needs room in X: not executed yet
    evDesvio,   // a read the general step takes: not executed yet
    evTermina,  // the run is over
  };

  TResultado resultado = TResultado::Continua;
  bool verificado = false;  // the checks before the current state's step are done
  for (;;) {
    // Before a step: the bound, then the loop check and the checkpoint. The
    // state is (label about to run, X); the machine is deterministic, so
    // meeting a saved state again proves an endless loop.
    if (!verificado) {
      if (passos_ >= fim) {
        resultado = aoFim;
        break;
      }
      if constexpr (kLaco) {
        if (Laco()) {
          resultado = TResultado::Laco;
          break;
        }
      }
    }
    verificado = false;

    // Then steps with the whole state in locals, as many as may go before the
    // bound or the next checkpoint, until one needs more than the quick loop
    // check. Nothing here calls out, so that the state stays in registers
    // (X's buffer is char, which may alias anything: state read through
    // `this` would be reloaded after every store into X).
    const std::uint64_t n = kLaco ? std::min(fim - passos_, potencia_ - lambda_) : fim - passos_;
    // X with runs (kTrechos): the loop reads the ring bytes of the front piece
    // and appends to a piece of ring bytes at the back; the runs between stay
    // as they are.
    TVariavelX::TAnel anel = x_.AbreAnel();
    char* const buf = anel.buf;
    const std::size_t mascara = anel.mascara;
    const std::size_t cap = anel.capacidade;
    std::size_t ini = anel.inicio;
    std::size_t tam = anel.tamanho;
    std::int32_t L = corrente_;
    std::uint64_t cont = n;
    std::uint64_t hash = hash_, potIni = potInicio_, potFim = potFim_;
    const std::int32_t salvoNo = salvoNo_;
    const std::uint64_t salvoTamanho = salvoTamanho_;
    const std::uint64_t salvoHash = salvoHash_, salvoPot = salvoPot_;
    std::uint16_t* const registro = registro_.data();
    std::uint64_t pendentes = pendentes_;
    // kTrechos: `frente` ring bytes of the front piece left to read, and the
    // symbols held in runs between.
    std::uint64_t frente = 0, corrida = 0, limiteX = 0;
    if constexpr (kTrechos) {
      frente = anel.frente;
      corrida = anel.corrida;
      limiteX = limiteX_;
    }

    TEvento ev;
    for (;;) {
      const TProgramaCompilado::TNo& no = nos[L];
      --cont;
      std::uint16_t op = 0;
      std::int32_t proximo;
      // Few cases, so that the switch stays a short chain of tests: the read
      // labels of large programs (by class or list) go with the start label.
      switch (no.tipo) {
        case TProgramaCompilado::tnLerByte:
        case TProgramaCompilado::tnLer:
        case TProgramaCompilado::tnLerLista:
          if (kTrechos && frente == 0) {  // a run at the front: the general step reads it
            ++cont;
            ev = evDesvio;
            goto sai;
          }
          if (tam != 0) {
            const auto b = static_cast<unsigned char>(buf[ini]);
            proximo = Leitura(no, b, tabela, lista, classes, vazio);
            if (proximo < 0) break;  // no target: the run ends here
            if constexpr (kMacro) {
              // A run at the front that this label may cycle over: the general
              // step decides. The next byte first: it is in the ring even past
              // the end of X, and it rules out most steps at once.
              if (buf[(ini + 1) & mascara] == static_cast<char>(b) && no.ciclos >= 0 &&
                  (no.simbolo == b || no.simbolo == -2) && (kTrechos ? frente : tam) >= 4 &&
                  buf[(ini + 2) & mascara] == static_cast<char>(b) &&
                  buf[(ini + 3) & mascara] == static_cast<char>(b) &&
                  !(L == negNo_ && b == negByte_ && passos_ + (n - cont) - 1 < negAte_)) {
                ++cont;
                ev = evDesvio;
                goto sai;
              }
            }
            ini = (ini + 1) & mascara;
            --tam;
            if constexpr (kTrechos) --frente;
            if constexpr (kLaco) {
              hash -= (b + 1ull) * potIni;
              potIni *= BaseHash;
            }
            op = static_cast<std::uint16_t>(OpRetirou | b);
          } else {
            proximo = Leitura(no, -1, tabela, lista, classes, vazio);
          }
          break;
        case TProgramaCompilado::tnAtribui:
          if (no.simbolo >= 0) {
            if (tam == cap || (kTrechos && tam + corrida >= limiteX)) {
              ++cont;  // not executed yet
              ev = evCresce;
              goto sai;
            }
            const auto b = static_cast<unsigned char>(no.simbolo);
            buf[(ini + tam) & mascara] = static_cast<char>(b);
            ++tam;
            if constexpr (kLaco) {
              hash += (b + 1ull) * potFim;
              potFim *= BaseHash;
            }
            op = static_cast<std::uint16_t>(OpInseriu | b);
          }
          proximo = Seguinte(no);
          break;
        default:  // a halt, the start label (or a kind that executes nothing)
          proximo = Seguinte(no);
          break;
      }
      if constexpr (kTraco) {
        if (!cabecaAberta) {
          registro[pendentes & (TamanhoRegistro - 1)] = op;
          ++pendentes;
        }
      }
      if (proximo < 0) {
        // The run ends at this label, which stays current: a halt, a read
        // without a target, or a label without a way out.
        resultado = Fim(no);
        ev = evTermina;
        goto sai;
      }
      L = proximo;
      ev = evProximo;
      if (cont == 0) break;
      if constexpr (kTraco) {
        if (cabecaAberta) break;  // the line of each of the first steps is written whole
      }
      if constexpr (kLaco) {
        // The hash only filters: the general check compares the saved copy.
        if (L == salvoNo && tam + corrida == salvoTamanho && hash * salvoPot == salvoHash * potIni) break;
      }
    }
  sai:
    const std::uint64_t feitos = n - cont;
    anel.inicio = ini;
    anel.tamanho = tam;
    anel.frente = frente;
    x_.DevolveAnel(anel);
    corrente_ = L;
    passos_ += feitos;
    hash_ = hash;
    potInicio_ = potIni;
    potFim_ = potFim;
    pendentes_ = pendentes;
    // The states after the first that passed the quick check count for the
    // checkpoint; one that stopped the loop gets the full check next.
    if constexpr (kLaco) lambda_ += ev == evCresce || ev == evDesvio ? feitos : feitos - 1;

    if constexpr (kTraco) {
      // The first steps' lines are written whole, one by one.
      if (cabecaAberta && feitos > 0) {
        AnotaLinha();
        cabecaAberta = !traco_->InicioCompleto();
        if (!cabecaAberta && registro_.empty()) registro_.assign(TamanhoRegistro, 0);
      }
    }
    if (ev == evTermina) break;
    if (ev == evDesvio) {
      desvio_ = true;
      break;
    }
    if (ev == evCresce) {
      // The memory bound counts the length of X however X is held; the ring
      // grows as single steps would grow it.
      if (x_.TamanhoPalavra() >= limiteX_ || (x_.AnelCheio() && !CresceX(kLaco))) {
        // The assignment does not execute: X and the trace stay as they are.
        resultado = TResultado::Memoria;
        break;
      }
      verificado = true;
    }
  }
  return resultado;
}

// The loops Continua and RodaMacro run.
template TResultado TExecucao::Roda<true, true, false, false>(std::uint64_t, TResultado);
template TResultado TExecucao::Roda<true, false, false, false>(std::uint64_t, TResultado);
template TResultado TExecucao::Roda<false, true, false, false>(std::uint64_t, TResultado);
template TResultado TExecucao::Roda<false, false, false, false>(std::uint64_t, TResultado);
template TResultado TExecucao::Roda<false, true, true, false>(std::uint64_t, TResultado);
template TResultado TExecucao::Roda<false, false, true, false>(std::uint64_t, TResultado);
template TResultado TExecucao::Roda<false, true, true, true>(std::uint64_t, TResultado);
template TResultado TExecucao::Roda<false, false, true, true>(std::uint64_t, TResultado);

}  // namespace vren
