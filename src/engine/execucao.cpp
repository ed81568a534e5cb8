// SPDX-License-Identifier: GPL-3.0-or-later
// A run: Inicia, Continua (which picks the loop for the options: the fast
// loop of laco_rapido.cpp, or with macro steps that of passo_macro.cpp) and
// Executa; the memory bound on X; and the trace's last lines, rebuilt at a
// run's end from the record the fast loop keeps (SincronizaTraco). Loop
// detection is in deteccao_laco.cpp, the single step in passo.cpp, the saved
// states in estado.cpp.
#include <algorithm>
#include <bit>
#include <new>
#include <string>
#include <vector>

#include "engine/execucao.h"
#include "engine/execucao_interna.h"

namespace vren {

using namespace interno;

std::uint64_t MemoriaParaCrescer(std::size_t capacidade, bool detectaLaco) {
  // TVariavelX::Cresce starts at 16 bytes and doubles.
  const std::uint64_t nova = capacidade == 0 ? 16 : 2 * std::uint64_t{capacidade};
  return detectaLaco ? 3 * nova : capacidade + nova;
}

std::uint64_t MaiorXNoLimite(std::size_t capacidade, std::uint64_t tamanho, std::uint64_t limite,
                             bool detectaLaco) {
  // TVariavelX::Cresce: from 16 bytes (or the buffer there is), doubling.
  std::uint64_t c = capacidade;
  if (c < tamanho) {
    if (c == 0) c = 16;
    while (c < tamanho) c *= 2;
  }
  while (c < MaiorX && MemoriaParaCrescer(c, detectaLaco) <= limite) c = c == 0 ? 16 : 2 * c;
  return c;
}

TResultado TExecucao::Inicia() {
  if (traco_) {
    traco_->Limpa();
    traco_->AdicionaX(x_);
  }
  passos_ = 0;
  passosMacro_ = 0;
  pendentes_ = 0;
  tracoDesligado_ = false;
  EsqueceEstados();
  // Macro steps hold long runs as counts, but the bound is on the length of
  // X: the run ends where single steps, which hold a byte per symbol, end.
  limiteX_ = opcoes_.LimiteMemoria == 0 ? UINT64_MAX
                                        : MaiorXNoLimite(x_.Capacidade(), x_.TamanhoPalavra(),
                                                         opcoes_.LimiteMemoria, opcoes_.DetectaLaco);
  desvio_ = false;
  negNo_ = -1;
  corrente_ = programa_.Inicio();
  if (corrente_ < 0) {
    terminada_ = true;
    resultado_ = TResultado::SemPartida;
    return resultado_;
  }
  terminada_ = false;
  resultado_ = TResultado::Continua;

  // The hash of the queue as it stands, positions counted from its head.
  hash_ = 0;
  potInicio_ = 1;
  potFim_ = 1;
  if (x_.Plana()) {
    for (std::size_t i = 0; i < x_.TamanhoPalavra(); ++i) {
      hash_ += (static_cast<unsigned char>(x_.Simbolo(i)) + 1ull) * potFim_;
      potFim_ *= BaseHash;
    }
  } else {
    for (const TVariavelX::TCorrida& c : x_.Corridas()) {
      const TSomaPotencia g = GeometricaBase(c.Quantidade);
      hash_ += (static_cast<unsigned char>(c.Simbolo) + 1ull) * potFim_ * g.soma;
      potFim_ *= g.potencia;
    }
  }
  salvoNo_ = -1;
  // The first checkpoint comes only after as many steps as X has pieces, so
  // that saving copies of X costs O(1) per step amortized.
  potencia_ = std::bit_ceil(x_.Pecas() + 1);
  lambda_ = 0;
  return resultado_;
}

TResultado TExecucao::Executa() {
  if (Inicia() != TResultado::Continua) return resultado_;
  while (Continua(UINT64_MAX) == TResultado::Continua) {
  }
  return resultado_;
}

TResultado TExecucao::Continua(std::uint64_t maxPassos) {
  if (terminada_) return resultado_;
  const bool traco = TracoLigado();
  const bool laco = opcoes_.DetectaLaco;
  TResultado r;
  try {
    if (opcoes_.Macro && !traco) {
      r = RodaMacro(maxPassos);
    } else {
      x_.Achata();
      std::uint64_t fim = passos_ + std::min(maxPassos, UINT64_MAX - passos_);
      TResultado aoFim = TResultado::Continua;
      if (parada_ != 0 && parada_ <= fim) fim = std::max(passos_, parada_);
      if (opcoes_.LimitePassos != 0 && opcoes_.LimitePassos <= fim) {
        fim = std::max(passos_, opcoes_.LimitePassos);
        aoFim = TResultado::Limite;
      }
      if (traco && laco) {
        r = Roda<true, true, false, false>(fim, aoFim);
      } else if (traco) {
        r = Roda<true, false, false, false>(fim, aoFim);
      } else if (laco) {
        r = Roda<false, true, false, false>(fim, aoFim);
      } else {
        r = Roda<false, false, false, false>(fim, aoFim);
      }
    }
  } catch (const std::bad_alloc&) {
    // A copy of X (loop detection, trace, laying runs out) found no memory.
    // The run saved its state before each such copy, so the count of
    // executed labels is exact.
    r = TResultado::Memoria;
  }
  if (r != TResultado::Continua) {
    terminada_ = true;
    resultado_ = r;
    try {
      SincronizaTraco();
    } catch (const std::bad_alloc&) {
      // The last lines cannot be rebuilt: the trace counts them as left out.
      traco_->Omite(pendentes_);
      pendentes_ = 0;
    }
  }
  return r;
}

void TExecucao::AnotaLinha() { traco_->AdicionaX(x_); }

bool TExecucao::CresceX(bool detectaLaco) {
  if (opcoes_.LimiteMemoria != 0 && MemoriaParaCrescer(x_.Capacidade(), detectaLaco) > opcoes_.LimiteMemoria)
    return false;
  try {
    x_.CresceAnel();
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void TExecucao::SincronizaTraco() {
  if (!traco_ || pendentes_ == 0) return;
  // Walk back from the present X, undoing one change per line, as far as the
  // trace keeps last lines. Every line is a stretch [a, b) of one tape: X as
  // it is now at positions 0 on, and left of it the symbols the lines took
  // away, the newest at -1. Undoing an append moves b one to the left, undoing
  // a removal moves a. Only what the trace keeps of each line is read.
  const std::uint64_t n = pendentes_;
  const std::uint64_t maximo = std::min<std::uint64_t>(n, TTraco::MaxLinhasFim);
  std::vector<char> retirados;  // the symbol at position -1 - k
  auto simbolo = [&](std::int64_t p) {
    return p >= 0 ? x_.Simbolo(static_cast<std::size_t>(p)) : retirados[static_cast<std::size_t>(-1 - p)];
  };
  auto trecho = [&](std::int64_t de, std::size_t quantos) {
    std::string s(quantos, '\0');
    for (std::size_t i = 0; i < quantos; ++i) s[i] = simbolo(de + static_cast<std::int64_t>(i));
    return s;
  };
  std::int64_t a = 0;
  auto b = static_cast<std::int64_t>(x_.TamanhoPalavra());
  std::vector<std::string> linhas;  // newest first
  std::size_t bytes = 0;
  for (std::uint64_t k = 0; k < maximo; ++k) {
    const auto tamanho = static_cast<std::size_t>(b - a);
    std::string linha =
        tamanho <= std::max(traco_->Limites().SimbolosLinha, TTraco::MaxSimbolosLinha)
            ? trecho(a, tamanho)
            : TTraco::Encurta(trecho(a, TTraco::Ponta),
                              trecho(b - static_cast<std::int64_t>(TTraco::Ponta), TTraco::Ponta), tamanho);
    if (k > 0 && bytes + linha.size() > traco_->Limites().BytesFim) break;
    bytes += linha.size();
    linhas.push_back(std::move(linha));
    const std::uint16_t op = registro_[(n - 1 - k) & (TamanhoRegistro - 1)];
    if (op & OpInseriu) {
      --b;
    } else if (op & OpRetirou) {
      retirados.push_back(static_cast<char>(op & 0xFF));
      --a;
    }
  }
  traco_->Omite(n - linhas.size());
  for (auto it = linhas.rbegin(); it != linhas.rend(); ++it) traco_->AdicionaGuardada(std::move(*it));
  pendentes_ = 0;
}

}  // namespace vren
