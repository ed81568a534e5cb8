// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the exercise's files share: the count of ending codes, which endings
// halt, the UTF-8 check of a statement, and the pool of threads that runs the
// words of an exercise. Only exercicio*.cpp include this.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/execucao.h"

namespace vren::interno {

inline constexpr std::size_t NumCodigos = std::size(CodigosResultado);

// The endings where the run halted (with or without an answer).
inline bool Parou(TResultado r) {
  return r == TResultado::Aceita || r == TResultado::Rejeita || r == TResultado::Indefinicao ||
         r == TResultado::SemSaida || r == TResultado::SemPartida;
}

inline constexpr std::uint64_t PalavrasPorBloco = 512;

// Blocks of [0, total) handed out in order to the threads, each with its own
// copy of the compiled program; `faz(copia, indice)` fills the entry of one
// word. Returns false when `parar` stopped it. An exception in a worker stops
// the others and is thrown here.
template <class Faz>
bool Paralelo(std::uint64_t total, unsigned threads, const TProgramaCompilado& programa,
              const std::function<bool()>& parar, const std::function<void(std::uint64_t)>& progresso,
              Faz faz) {
  std::atomic<std::uint64_t> proximo{0}, feitas{0};
  std::atomic<bool> parado{false};
  std::mutex mutex;
  std::exception_ptr falha;
  const std::uint64_t blocos = (total + PalavrasPorBloco - 1) / PalavrasPorBloco;
  auto trabalha = [&] {
    try {
      const TProgramaCompilado copia = programa;
      for (;;) {
        const std::uint64_t k = proximo.fetch_add(1);
        if (k >= blocos || parado.load()) break;
        if (parar && parar()) {
          parado = true;
          break;
        }
        const std::uint64_t fim = std::min(total, (k + 1) * PalavrasPorBloco);
        for (std::uint64_t i = k * PalavrasPorBloco; i < fim; ++i) {
          if (!faz(copia, i)) {
            parado = true;
            return;
          }
        }
        const std::uint64_t n = feitas.fetch_add(fim - k * PalavrasPorBloco) + (fim - k * PalavrasPorBloco);
        if (progresso) progresso(n);
      }
    } catch (...) {
      std::lock_guard<std::mutex> trava(mutex);
      if (!falha) falha = std::current_exception();
      parado = true;
    }
  };
  const unsigned n =
      std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::uint64_t>(1, blocos))));
  if (n == 1) {
    trabalha();
  } else {
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; ++i) pool.emplace_back(trabalha);
    for (std::thread& t : pool) t.join();
  }
  if (falha) std::rethrow_exception(falha);
  return !parado.load();
}

}  // namespace vren::interno
