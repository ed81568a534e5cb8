// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/lote.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <thread>

#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren {

// ---------------------------------------------------------------------------
// The alphabet of the words

std::optional<std::string> AlfabetoEntrada(const TPrograma& programa, std::string& erro, int& coluna) {
  std::string simbolos;
  for (std::size_t i = 0; i < programa.Alfabeto.size(); ++i) {
    const std::string& s = programa.Alfabeto[i];
    if (s.empty()) continue;
    if (s.size() > 1) {
      coluna = static_cast<int>(i) + 1;
      erro = VREN_TR("lote", "o símbolo ") + std::to_string(i + 1) + VREN_TR("lote", " do alfabeto, ") +
             Aspas(cp1252::ParaUtf8(s)) +
             VREN_TR("lote", ", tem mais de um caractere; cada símbolo de uma palavra é um caractere de X");
      return std::nullopt;
    }
    // A repeated symbol keeps its first position: cells a, b, a give "ab". TEnumeracao uses
    // positions in this string as digits, so a repeat would produce the same word under two
    // indices.
    if (simbolos.find(s[0]) == std::string::npos) simbolos += s[0];
  }
  return simbolos;
}

// ---------------------------------------------------------------------------
// The words over an alphabet

TEnumeracao::TEnumeracao(std::string simbolos, unsigned maximo)
    : simbolos_(std::move(simbolos)), maximo_(maximo) {
  // Entries the loop below does not reach keep UINT64_MAX, which ends the length search in
  // Palavra.
  primeira_.assign(maximo_ + 2, UINT64_MAX);
  const std::uint64_t k = simbolos_.size();
  std::uint64_t deste = 1;  // words of the current length
  std::uint64_t soma = 0;
  for (unsigned n = 0; n <= maximo_; ++n) {
    primeira_[n] = soma;
    // Both overflows are tested before they happen: adding this length's words to the sum, and
    // multiplying for the next length. The second matters only if a next length exists, and k > 1
    // also keeps a zero k out of the division. With two symbols and maximo_ 2, primeira_ becomes
    // 0, 1, 3 and then 7, the total; with no symbols the total is 1, the empty word.
    if (soma > UINT64_MAX - deste || (n < maximo_ && k > 1 && deste > UINT64_MAX / k)) {
      cabe_ = false;
      break;
    }
    soma += deste;
    deste *= k;
  }
  if (cabe_) primeira_[maximo_ + 1] = soma;
  total_ = cabe_ ? soma : UINT64_MAX;
}

std::string TEnumeracao::Palavra(std::uint64_t indice) const {
  // The length is the last n whose first index does not exceed indice; what remains is the word's
  // rank among those of that length.
  unsigned n = 0;
  while (n < maximo_ && primeira_[n + 1] <= indice) ++n;
  std::uint64_t resto = indice - primeira_[n];
  std::string p(n, '\0');
  const std::uint64_t k = simbolos_.size();
  // The rank is written in base k from the right, so the last symbol varies fastest. Over "ab",
  // index 5 has length 2 and rank 5 - 3 = 2: 2 % 2 gives a at the end, then 1 gives b in front,
  // hence "ba".
  for (unsigned i = n; i-- > 0;) {
    p[i] = simbolos_[resto % k];
    resto /= k;
  }
  return p;
}

TEnumeracao::TCursor::TCursor(const TEnumeracao& e, std::uint64_t indice)
    : e_(e), palavra_(e.Palavra(indice)) {
  // The position of each symbol is kept beside the word, so that Proxima can advance without
  // searching the alphabet. Distinct one-byte symbols have positions up to 255, which fit the
  // digit type.
  digitos_.resize(palavra_.size());
  for (std::size_t i = 0; i < palavra_.size(); ++i)
    digitos_[i] = static_cast<std::uint8_t>(e_.simbolos_.find(palavra_[i]));
}

// Adds one to the word as to a number in base k, carrying leftwards: over "ab", "ab" becomes "ba"
// and "bb" becomes "aaa". It does not test the maximum length, so the caller has to stop at the
// last word it wants.
void TEnumeracao::TCursor::Proxima() {
  const std::size_t k = e_.simbolos_.size();
  for (std::size_t i = palavra_.size(); i-- > 0;) {
    if (digitos_[i] + 1u < k) {
      ++digitos_[i];
      palavra_[i] = e_.simbolos_[digitos_[i]];
      return;
    }
    digitos_[i] = 0;
    palavra_[i] = e_.simbolos_[0];
  }
  // Past the last word of this length: the first of the next.
  digitos_.assign(palavra_.size() + 1, 0);
  palavra_.assign(palavra_.size() + 1, k == 0 ? '\0' : e_.simbolos_[0]);
}

// ---------------------------------------------------------------------------
// Running words

std::uint64_t MemoriaPadrao() {
  std::uint64_t total = std::uint64_t{4} << 30;  // when the system does not say
  const long paginas = ::sysconf(_SC_PHYS_PAGES);
  const long pagina = ::sysconf(_SC_PAGESIZE);
  // Each factor is widened before the product, which could overflow a 32-bit long.
  if (paginas > 0 && pagina > 0)
    total = static_cast<std::uint64_t>(paginas) * static_cast<std::uint64_t>(pagina);
  // The smallest finite soft limit wins over the physical memory: 8 GiB of memory under a 2 GiB
  // limit gives a bound of 512 MiB.
  for (int recurso : {RLIMIT_AS, RLIMIT_DATA}) {
    struct rlimit limite {};
    if (::getrlimit(recurso, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY)
      total = std::min<std::uint64_t>(total, limite.rlim_cur);
  }
  // The result stays at least 1 because a LimiteMemoria of 0 turns the bound off.
  return std::max<std::uint64_t>(total / 4, 1);
}

// With alphabet "ba", "b" comes before "a", and "a" before "bb". A symbol outside the alphabet
// sorts after those in it, since find gives npos, the largest value.
bool MenorShortlexNoAlfabeto(std::string_view a, std::string_view b, std::string_view alfabeto) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return alfabeto.find(a[i]) < alfabeto.find(b[i]);
  }
  // Equal words must give false, as the strict ordering of the standard sorts requires.
  return false;
}

bool MenorShortlexPorBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size();
  // Plain char may be signed, and then an accented letter such as 0xE7 would be negative and sort
  // before "a"; the casts compare 0xE7 as 231.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

TRodada RodaPalavra(const TProgramaCompilado& programa, std::string_view palavra,
                    const TOpcoesExecucao& opcoes, TTraco* traco, const std::function<bool()>& parar) {
  constexpr std::uint64_t PassosPorFatia = std::uint64_t{1} << 20;
  TRodada r;
  // The execution works on r.X itself, so the word is set through r.X and the final X is already
  // in the returned record.
  TExecucao execucao(programa, r.X, traco, opcoes);
  try {
    // Setting the word can allocate too, so it stands inside the try and its failure is reported
    // as Memoria like any other.
    r.X.DefinePalavra(palavra);
    // Inicia may already give a final result; the loop is then skipped and parar is not asked.
    TResultado resultado = execucao.Inicia();
    while (resultado == TResultado::Continua) {
      // An interrupted run leaves Resultado at Continua, so callers must look at Interrompida
      // before using the result.
      if (parar && parar()) {
        r.Interrompida = true;
        break;
      }
      resultado = execucao.Continua(PassosPorFatia);
    }
    r.Resultado = resultado;
  } catch (const std::bad_alloc&) {
    r.Resultado = TResultado::Memoria;
  }
  // Read after the try, so that steps and label are filled in however the run ended, memory
  // failure included.
  r.Passos = execucao.Passos();
  r.RotuloFinal = execucao.RotuloCorrente();
  return r;
}

unsigned ThreadsDoLote(unsigned pedidas) {
  if (pedidas != 0) return pedidas;
  // hardware_concurrency may return 0 when the number of cores is unknown.
  return std::max(1u, std::thread::hardware_concurrency());
}

std::uint64_t TPalavrasLote::Total() const {
  // The list takes precedence when both sources are set, as in Percorre. With neither, the total
  // is 0 and no block is started.
  if (Lista) return Lista->size();
  return Enumeracao ? Enumeracao->Total() : 0;
}

namespace {

// Workers meet at the shared counter and the lock once per block, not once per word. A larger
// block makes that rarer but delays progress and delivery.
constexpr std::uint64_t PalavrasPorBloco = 1024;

// The pool: blocks of PalavrasPorBloco indices of [0, total) handed out in order to
// `threads` workers, each with its own state from `cria`; `faz` fills a block's
// result; `entrega` receives the results in the order of the blocks, under a
// lock, and returns false to stop the batch. Blocks that start at or past
// `limite` are not started (a worker lowers it to stop the others early).
// Returns false when Parar stopped the batch.
template <class TEstado, class TBloco, class Cria, class Faz, class Entrega>
bool Paralelo(std::uint64_t total, unsigned threads, std::atomic<std::uint64_t>& limite,
              const std::function<bool()>& parar, Cria cria, Faz faz, Entrega entrega) {
  std::atomic<std::uint64_t> proximo{0};
  std::atomic<bool> parado{false};
  std::mutex mutex;
  // Blocks finished ahead of their turn wait here. The map, aEntregar, entregaAcabou and falha are
  // touched by workers only under the mutex.
  std::map<std::uint64_t, TBloco> prontos;
  std::uint64_t aEntregar = 0;
  bool entregaAcabou = false;
  std::exception_ptr falha;  // the first exception a worker met (memory ran out)

  auto trabalha = [&] {
    // The state is created on the worker's own thread and inside protegido, so a failed copy is
    // reported like a failure in the work.
    TEstado estado = cria();
    for (;;) {
      const std::uint64_t k = proximo.fetch_add(1);
      const std::uint64_t inicio = k * PalavrasPorBloco;
      // Blocks are claimed in rising order, so when one starts at or past limite, those before it
      // have already been claimed and this worker can leave.
      if (k >= (total + PalavrasPorBloco - 1) / PalavrasPorBloco || inicio >= limite.load()) break;
      if (parar && parar()) {
        // The claimed block k is abandoned, so later blocks can no longer be delivered and what
        // was delivered stays an unbroken prefix. Lowering limite keeps the other workers from
        // starting new blocks.
        parado = true;
        limite = 0;
        break;
      }
      TBloco bloco;
      const std::uint64_t fim = std::min(total, inicio + PalavrasPorBloco);
      // The work runs outside the lock; only the delivery below is serialized.
      faz(estado, inicio, fim, bloco);
      std::lock_guard<std::mutex> trava(mutex);
      // Delivery ended while this block was being computed, so its result is dropped.
      if (entregaAcabou) break;
      prontos.emplace(k, std::move(bloco));
      // Delivers the longest run of consecutive blocks now ready. If block 1 finishes first it
      // waits; when block 0 arrives, both go out, 0 then 1.
      for (auto it = prontos.begin(); it != prontos.end() && it->first == aEntregar; it = prontos.erase(it)) {
        ++aEntregar;
        if (!entrega(it->first * PalavrasPorBloco, std::move(it->second))) {
          entregaAcabou = true;
          limite = 0;
          // Clearing the map invalidates the iterator, so the break must follow before the loop
          // header can erase through it.
          prontos.clear();
          break;
        }
      }
      if (entregaAcabou) break;
    }
  };
  // An exception stops every worker and reaches the caller, on its thread.
  auto protegido = [&] {
    // An exception that left a thread's function would end the whole process.
    try {
      trabalha();
    } catch (...) {
      // Unwinding has already released the lock taken in trabalha, so taking the same mutex here
      // does not deadlock, even when entrega threw.
      std::lock_guard<std::mutex> trava(mutex);
      if (!falha) falha = std::current_exception();
      entregaAcabou = true;
      limite = 0;
    }
  };

  const unsigned n = std::max(1u, threads);
  // A single worker runs on the calling thread, without creating one.
  if (n == 1) {
    protegido();
  } else {
    std::vector<std::thread> pool;
    pool.reserve(n);
    for (unsigned i = 0; i < n; ++i) pool.emplace_back(protegido);
    // The workers hold references to this function's locals, so it cannot return before they have
    // all ended. After the joins falha can be read without the lock.
    for (std::thread& t : pool) t.join();
  }
  if (falha) std::rethrow_exception(falha);
  // False comes only from Parar being asked between blocks. A stop requested by entrega still
  // gives true, so the callers record an interruption inside a word themselves.
  return !parado.load();
}

// Walks the words of [inicio, fim), calling `f(indice, palavra)`; stops when
// `f` returns false.
template <class F>
void Percorre(const TPalavrasLote& palavras, std::uint64_t inicio, std::uint64_t fim, F f) {
  if (palavras.Lista) {
    for (std::uint64_t i = inicio; i < fim; ++i) {
      if (!f(i, std::string_view((*palavras.Lista)[i]))) return;
    }
    return;
  }
  // Only the first word is computed from its index; the others come from stepping the cursor.
  TEnumeracao::TCursor cursor(*palavras.Enumeracao, inicio);
  for (std::uint64_t i = inicio; i < fim; ++i, cursor.Proxima()) {
    // The view points into the cursor's word, which Proxima changes in place, so f must copy what
    // it wants to keep.
    if (!f(i, std::string_view(cursor.Palavra()))) return;
    if (i + 1 == fim) break;  // no step past the last word asked for
  }
}

TRegistroPalavra Registro(const TRodada& r) {
  TRegistroPalavra g;
  g.Resultado = r.Resultado;
  g.Passos = r.Passos;
  g.TamanhoX = r.X.TamanhoPalavra();
  // Caps what a batch stores per word: a final X of 300 symbols is recorded with TamanhoX 300 and
  // its first 256 symbols.
  const std::size_t n = std::min<std::size_t>(r.X.TamanhoPalavra(), MaxXGuardado);
  g.X.reserve(n);
  r.X.Copia(0, n, g.X);
  return g;
}

}  // namespace

bool ExecutaLote(
    const TProgramaCompilado& programa, const TPalavrasLote& palavras, const TOpcoesLote& opcoes,
    const std::function<void(std::uint64_t inicio, std::vector<TRegistroPalavra>&& bloco)>& entrega) {
  struct TBloco {
    std::vector<TRegistroPalavra> Registros;
    bool Interrompido = false;
  };
  std::atomic<std::uint64_t> limite{UINT64_MAX};
  bool interrompido = false;
  const bool ok = Paralelo<TProgramaCompilado, TBloco>(
      palavras.Total(), ThreadsDoLote(opcoes.Threads), limite, opcoes.Parar, [&] { return programa; },
      [&](const TProgramaCompilado& copia, std::uint64_t inicio, std::uint64_t fim, TBloco& bloco) {
        bloco.Registros.reserve(fim - inicio);
        Percorre(palavras, inicio, fim, [&](std::uint64_t, std::string_view p) {
          const TRodada r = RodaPalavra(copia, p, opcoes.Execucao, nullptr, opcoes.Parar);
          // The unfinished word gets no record, so the block holds exactly the words completed
          // before it.
          if (r.Interrompida) {
            bloco.Interrompido = true;
            return false;
          }
          bloco.Registros.push_back(Registro(r));
          return true;
        });
      },
      [&](std::uint64_t inicio, TBloco&& bloco) {
        // The count is taken before the records are moved away. A block starting at 1024 with 10
        // records reports 1034.
        const std::uint64_t feitas = inicio + bloco.Registros.size();
        if (!bloco.Registros.empty()) entrega(inicio, std::move(bloco.Registros));
        if (opcoes.Progresso) opcoes.Progresso(feitas);
        if (bloco.Interrompido) interrompido = true;
        return !bloco.Interrompido;
      });
  // Parar can stop the batch between blocks, which ok shows, or inside a word, which interrompido
  // shows.
  return ok && !interrompido;
}

// ---------------------------------------------------------------------------
// Comparing two programs

bool ResultadosIguais(TResultado a, TResultado b) { return Codigo(a) == Codigo(b); }

TComparacao Compara(const TProgramaCompilado& referencia, const TProgramaCompilado& programa,
                    const TEnumeracao& palavras, const TOpcoesLote& opcoes, bool todas,
                    const std::function<void(const TDiferenca&)>& aoDiferir) {
  struct TEstado {
    TProgramaCompilado Referencia, Programa;
  };
  struct TBloco {
    std::vector<TDiferenca> Diferencas;
    std::uint64_t Feitas = 0;
    std::uint64_t AmbosNoLimite = 0;
    bool Interrompido = false;
  };
  TComparacao c;
  c.Total = palavras.Total();
  std::atomic<std::uint64_t> limite{UINT64_MAX};
  const TPalavrasLote fonte{nullptr, &palavras};
  const bool ok = Paralelo<TEstado, TBloco>(
      c.Total, ThreadsDoLote(opcoes.Threads), limite, opcoes.Parar,
      [&] {
        return TEstado{referencia, programa};
      },
      [&](const TEstado& e, std::uint64_t inicio, std::uint64_t fim, TBloco& bloco) {
        Percorre(fonte, inicio, fim, [&](std::uint64_t i, std::string_view p) {
          // A difference at a lower index makes this word irrelevant. Relaxed order is enough, as
          // a stale value only costs some extra runs.
          if (!todas && i >= limite.load(std::memory_order_relaxed)) return false;
          const TRodada a = RodaPalavra(e.Referencia, p, opcoes.Execucao, nullptr, opcoes.Parar);
          const TRodada b =
              a.Interrompida ? TRodada{} : RodaPalavra(e.Programa, p, opcoes.Execucao, nullptr, opcoes.Parar);
          if (a.Interrompida || b.Interrompida) {
            bloco.Interrompido = true;
            return false;
          }
          // A word counts as examined only once both programs have finished it.
          ++bloco.Feitas;
          if (!ResultadosIguais(a.Resultado, b.Resultado)) {
            const TRegistroPalavra rb = Registro(b);
            bloco.Diferencas.push_back(
                {i, std::string(p), a.Resultado, b.Resultado, a.Passos, b.Passos, rb.TamanhoX, rb.X});
            if (!todas) {
              // Words past this one need not be run by anyone.
              std::uint64_t atual = limite.load();
              // Lowers limite to the smallest i + 1 seen; a failed exchange reloads atual, and a
              // higher index never raises it. After differences at 5000 and 3000 it is 3001 in
              // whichever order they were found, and words below 3000 still run, so an earlier
              // difference can still turn up.
              while (i + 1 < atual && !limite.compare_exchange_weak(atual, i + 1)) {
              }
              return false;
            }
          } else if (a.Resultado == TResultado::Limite) {
            ++bloco.AmbosNoLimite;
          }
          return true;
        });
      },
      [&](std::uint64_t, TBloco&& bloco) {
        // The totals need no atomics because Paralelo calls this under its lock.
        c.Examinadas += bloco.Feitas;
        c.AmbosNoLimite += bloco.AmbosNoLimite;
        if (opcoes.Progresso) opcoes.Progresso(c.Examinadas);
        for (const TDiferenca& d : bloco.Diferencas) {
          ++c.Diferentes;
          // Blocks arrive in index order and each lists its differences in that order, so the
          // first one seen here has the lowest index.
          if (!c.Primeira) c.Primeira = d;
          if (aoDiferir) aoDiferir(d);
          if (!todas) return false;
        }
        // Differences found before the interruption have been reported by now; only then is the
        // comparison marked as cut short.
        if (bloco.Interrompido) {
          c.Interrompida = true;
          return false;
        }
        return true;
      });
  if (!ok) c.Interrompida = true;
  return c;
}

// ---------------------------------------------------------------------------
// Steps against word length

void AcumulaPassos(std::vector<TPassosComprimento>& tabela, std::size_t comprimento,
                   const TRegistroPalavra& r) {
  // Fills in the missing rows so that a row's position equals its length: length 3 on an empty
  // table adds rows 0 to 3.
  while (tabela.size() <= comprimento) {
    TPassosComprimento linha;
    linha.Comprimento = static_cast<unsigned>(tabela.size());
    tabela.push_back(linha);
  }
  // Taken after the growth, since push_back may move the rows.
  TPassosComprimento& l = tabela[comprimento];
  ++l.Palavras;
  l.Maximo = std::max(l.Maximo, r.Passos);
  l.Soma += r.Passos;
  // Any result outside these five counts as not halting, though its steps are already in Maximo
  // and Soma.
  if (r.Resultado != TResultado::Aceita && r.Resultado != TResultado::Rejeita &&
      r.Resultado != TResultado::Indefinicao && r.Resultado != TResultado::SemSaida &&
      r.Resultado != TResultado::SemPartida)
    ++l.SemParada;
}

std::vector<TPassosComprimento> PassosPorComprimento(const TProgramaCompilado& programa,
                                                     const TEnumeracao& palavras, const TOpcoesLote& opcoes,
                                                     bool* interrompida) {
  std::vector<TPassosComprimento> tabela;
  // Rows are created up front, so an interrupted batch still returns one for each length, with
  // zero counts where no word was delivered.
  for (unsigned n = 0; n <= palavras.Maximo(); ++n) {
    TPassosComprimento l;
    l.Comprimento = n;
    tabela.push_back(l);
  }
  const bool ok = ExecutaLote(programa, TPalavrasLote{nullptr, &palavras}, opcoes,
                              [&](std::uint64_t inicio, std::vector<TRegistroPalavra>&& bloco) {
                                // The length is recovered from the index, starting over in each
                                // block and only rising within it. Over two symbols the first
                                // indices are 0, 1 and 3, so indices 1 and 2 go to length 1 and
                                // index 3 to length 2.
                                unsigned n = 0;
                                for (std::size_t j = 0; j < bloco.size(); ++j) {
                                  const std::uint64_t i = inicio + j;
                                  while (n < palavras.Maximo() && palavras.Primeira(n + 1) <= i) ++n;
                                  AcumulaPassos(tabela, n, bloco[j]);
                                }
                              });
  if (interrompida) *interrompida = !ok;
  return tabela;
}

}  // namespace vren
