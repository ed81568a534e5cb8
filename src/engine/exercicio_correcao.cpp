// SPDX-License-Identifier: GPL-3.0-or-later
// Making an exercise from a model answer, and checking a program against
// one: the runs of the words on a pool of threads (exercicio_interno.h), the
// agreement under each criterion, the score and the first difference of each
// kind. A word is run to its end by RodaPalavra (lote.h), the same run as
// every batch's.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <unordered_set>

#include "engine/exercicio.h"
#include "engine/exercicio_interno.h"
#include "engine/correcao.h"
#include "model/cp1252.h"
#include "model/idioma.h"
#include "model/variavel_x.h"

namespace vren {

using namespace interno;

// ---------------------------------------------------------------------------
// Runs

namespace {

// The word at index `i` of the enumeration, then of the extras.
struct TFonte {
  // References to locals of CriaExercicio, which must live until the parallel run ends. With 7
  // words in the enumeration, index 6 is its last word and index 7 is Extras[0]; the result arrays
  // there use the same numbering.
  const TEnumeracao& Enumeracao;
  const std::vector<std::string>& Extras;
  std::string Palavra(std::uint64_t i) const {
    return i < Enumeracao.Total() ? Enumeracao.Palavra(i) : Extras[i - Enumeracao.Total()];
  }
};

}  // namespace

// Keeps of a run what the callers compare or show. TamanhoX is the full length of X even when
// `maxX` cuts the copy, so a caller can still tell a long X from one that matches. A `maxX` of 0
// copies nothing.
TExecucaoPalavra ResumoDaRodada(const TRodada& rodada, std::size_t maxX) {
  TExecucaoPalavra r;
  r.Resultado = rodada.Resultado;
  r.Passos = rodada.Passos;
  r.RotuloFinal = rodada.RotuloFinal;
  r.Interrompida = rodada.Interrompida;
  r.TamanhoX = rodada.X.TamanhoPalavra();
  try {
    // The copy of X can be very large. If there is no memory for it, this word ends as Memoria and
    // the other words go on, instead of the exception leaving the whole batch.
    rodada.X.Copia(0, std::min<std::uint64_t>(r.TamanhoX, maxX), r.X);
  } catch (const std::bad_alloc&) {
    r.Resultado = TResultado::Memoria;
    r.X.clear();
  }
  return r;
}

// A word with no expected result agrees with anything. ConfereExercicio leaves such words out
// before it gets here, so they don't raise the score.
bool Concorda(TCriterio criterio, TEsperado esperado, std::string_view xEsperado, TResultado obtido,
              std::string_view xObtido, std::uint64_t tamanhoX) {
  if (esperado == EsperadoFora) return true;
  switch (criterio) {
    case TCriterio::Aceitacao: {
      // Running out of steps or memory, or being caught in a loop, isn't a way of stopping: it
      // differs even when the expected result isn't acceptance.
      const bool parou = obtido == TResultado::Aceita || obtido == TResultado::Rejeita ||
                         obtido == TResultado::Indefinicao || obtido == TResultado::SemSaida ||
                         obtido == TResultado::SemPartida;
      // Only accepting or not counts: a program that ends in Rejeita agrees with an expected
      // Indefinicao, since neither is Aceita.
      return parou &&
             (obtido == TResultado::Aceita) == (CodigoEsperado(esperado) == Codigo(TResultado::Aceita));
    }
    case TCriterio::Resultado:
      return Codigo(obtido) == CodigoEsperado(esperado);
    // The length is compared as well because xObtido may be just the beginning of X.
    case TCriterio::XFinal:
      return Codigo(obtido) == CodigoEsperado(esperado) && tamanhoX == xEsperado.size() &&
             xObtido == xEsperado;
  }
  return false;
}

// Checks the input, runs the model on every word, then turns the results into an exercise. The
// enumeration and the extras share one index from 0 to total - 1, the extras after the first n.
// c.Exercicio is filled only at the very end; an error or an interruption returns before it.
TCriacao CriaExercicio(const TPrograma& modelo, std::string enunciado, const std::vector<std::string>& extras,
                       const TOpcoesCriacao& opcoes) {
  TCriacao c;
  std::string erro;
  int coluna = 0;
  const auto alfabeto = AlfabetoEntrada(modelo, erro, coluna);
  if (!alfabeto) {
    c.Erro = erro;
    return c;
  }
  if (!cp1252::Utf8Valido(enunciado)) {
    c.Erro = VREN_TR("exercicio", "o enunciado não é texto UTF-8 válido");
    return c;
  }
  const TEnumeracao palavras(*alfabeto, opcoes.Comprimento);
  // Tested before the arrays are sized by this total. Cabe() comes first, so the total isn't
  // relied on when it doesn't fit.
  if (!palavras.Cabe() || palavras.Total() > MaxPalavrasExercicio) {
    c.Erro = VREN_TR("exercicio", "há palavras demais até o comprimento ") +
             std::to_string(opcoes.Comprimento) + VREN_TR("exercicio", " sobre ") +
             std::to_string(alfabeto->size()) + VREN_TR("exercicio", " símbolos (um exercício tem até ") +
             std::to_string(MaxPalavrasExercicio) + VREN_TR("exercicio", "); use um comprimento menor");
    return c;
  }
  // The extras: over the alphabet, longer than the length, in shortlex order,
  // each once.
  std::vector<std::string> longas;
  // A foreign symbol refuses the whole creation, naming the word by its place in the list given,
  // counted from 1; a word that is merely short is skipped.
  for (std::size_t i = 0; i < extras.size(); ++i) {
    const std::string& p = extras[i];
    const std::size_t fora = p.find_first_not_of(*alfabeto);
    if (fora != std::string::npos) {
      c.Erro = VREN_TR("exercicio", "palavra extra ") + std::to_string(i + 1) + ", " +
               Aspas(cp1252::ParaUtf8(p)) + VREN_TR("exercicio", ": o símbolo ") +
               Aspas(cp1252::ParaUtf8(p.substr(fora, 1))) +
               VREN_TR("exercicio", " não é do alfabeto de entrada do modelo");
      return c;
    }
    // Already covered by the enumeration, so it counts as a repeat.
    if (p.size() <= opcoes.Comprimento) {
      ++c.ExtrasRepetidas;
      continue;
    }
    longas.push_back(p);
  }
  std::sort(longas.begin(), longas.end(),
            [&](const std::string& a, const std::string& b) { return MenorShortlexNoAlfabeto(a, b, *alfabeto); });
  // unique drops only neighbours, hence the sort before it. Three copies of a word add 2 to
  // ExtrasRepetidas.
  const std::size_t antes = longas.size();
  longas.erase(std::unique(longas.begin(), longas.end()), longas.end());
  c.ExtrasRepetidas += antes - longas.size();

  const std::uint64_t n = palavras.Total();
  const std::uint64_t total = n + longas.size();
  const bool comX = opcoes.Criterio == TCriterio::XFinal;
  std::vector<TResultado> resultados(total, TResultado::Continua);
  // Takes room only when X is compared; under the other criteria it stays empty and must not be
  // indexed.
  std::vector<std::string> xs(comX ? total : 0);
  std::vector<std::uint64_t> passos(total, 0);
  const TFonte fonte{palavras, longas};
  const TProgramaCompilado compilado(modelo);
  // Each call writes to the slots of its own index and to nothing else shared, so the threads need
  // no lock and the outcome doesn't depend on the order they finish in.
  const bool ok = Paralelo(total, ThreadsDoLote(opcoes.Threads), compilado, opcoes.Parar, {},
                           [&](const TProgramaCompilado& p, std::uint64_t i) {
                             const TExecucaoPalavra r = ResumoDaRodada(
                                 RodaPalavra(p, fonte.Palavra(i), opcoes.Execucao, nullptr, opcoes.Parar),
                                 comX ? SIZE_MAX : 0);
                             // An interrupted run says nothing about the word, so its slots are
                             // left alone.
                             if (r.Interrompida) return false;
                             resultados[i] = r.Resultado;
                             passos[i] = r.Passos;
                             if (comX) xs[i] = r.X;
                             return true;
                           });
  if (!ok) {
    c.Interrompida = true;
    return c;
  }
  TExercicio e;
  e.Enunciado = std::move(enunciado);
  e.Alfabeto = *alfabeto;
  e.Comprimento = opcoes.Comprimento;
  e.Criterio = opcoes.Criterio;
  e.Esperados.resize(n);
  e.MaxRotulos = opcoes.MaxRotulos;
  e.Retorno = opcoes.Retorno;
  if (comX) e.FimXEsperado.reserve(n);
  // Done after the threads end and in index order, because the X strings are appended one after
  // the other and the extras must stay sorted.
  for (std::uint64_t i = 0; i < total; ++i) {
    const TResultado r = resultados[i];
    TEsperado esperado = EsperadoDe(r);
    // The model gave no answer for this word. One of the enumeration keeps its position, marked
    // EsperadoFora; an extra is left out. Either way it is counted under its cause, and its steps
    // don't enter MaisPassos.
    if (r == TResultado::Limite || r == TResultado::Laco || r == TResultado::Memoria) {
      esperado = EsperadoFora;
      ++(r == TResultado::Limite ? c.ForaLimite : r == TResultado::Laco ? c.ForaLaco : c.ForaMemoria);
    } else {
      c.MaisPassos = std::max(c.MaisPassos, passos[i]);
    }
    if (i < n) {
      e.Esperados[i] = esperado;
      if (comX) {
        // A word left out still appends an empty X, or the X of all the words after it would move
        // by one place.
        e.AnexaXEsperado(esperado != EsperadoFora ? std::string_view(xs[i]) : std::string_view());
        // Swapping with an empty string frees the memory at once, so two full copies of all the X
        // strings aren't held together.
        std::string().swap(xs[i]);
      }
    } else if (esperado != EsperadoFora) {
      TPalavraExtra x;
      x.Palavra = longas[i - n];
      x.Esperado = esperado;
      if (comX) x.X = std::move(xs[i]);
      e.Extras.push_back(std::move(x));
    }
  }
  // Unless a limit was given, programs get twenty times the steps of the model's longest finished
  // run, and at least 10,000. With 300 steps the product is 6,000 and the limit stays at 10,000;
  // with 2,000 steps it is 40,000.
  e.LimitePassos = opcoes.LimiteDado
                       ? opcoes.Execucao.LimitePassos
                       : std::max<std::uint64_t>(10'000, 20 * std::max<std::uint64_t>(c.MaisPassos, 1));
  if (std::string erro = ErroLimitesExercicio(e); !erro.empty()) {
    c.Erro = std::move(erro);
    return c;
  }
  c.Exercicio = std::move(e);
  return c;
}

double TConferencia::Nota() const {
  if (NotaDada) return *NotaDada;
  double soma = 0;
  std::size_t n = 0;
  for (const auto* tabela : {&PorComprimento, &PorComprimentoAmostra}) {
    for (const TNotaComprimento& l : *tabela) {
      if (l.Palavras == 0) continue;
      soma += l.Parte();
      ++n;
    }
  }
  // No word checked proves nothing: such a check earns nothing (the files
  // that would lead to one are refused).
  return n == 0 ? 0.0 : 100.0 * soma / double(n);
}

// ConfereExercicio stores at most one difference of each kind, so the first match is the only one.
// The pointer leads into Contraexemplos and is lost if that vector changes.
const TPrimeiraDiferenca* TConferencia::Contraexemplo(TTipoDiferenca t) const {
  for (const TPrimeiraDiferenca& d : Contraexemplos)
    if (d.Tipo == t) return &d;
  return nullptr;
}

// 99.96 shows as 99.9, so a program with a difference isn't shown a full score by rounding. The
// margin lets a sum that should be 100 but came out a hair below still show as 100.0.
std::string NotaTexto(double nota) {
  // Rounded down to a tenth, with a margin for the sum's rounding error.
  const double d = std::floor(nota * 10.0 + 1e-6) / 10.0;
  char s[32];
  std::snprintf(s, sizeof s, "%.1f", d);
  return s;
}

namespace {

// A word longer than the exercise's length: an extra or a word of the sample.
struct TLonga {
  // Points into the exercise or the sample, which must outlive the list and stay unchanged while
  // it is in use.
  const TPalavraExtra* Palavra;
  bool DaAmostra;
};

// The extras and the sample merged in shortlex order.
std::vector<TLonga> Longas(const TExercicio& ex, const TAmostra* amostra) {
  // Without a sample the extras keep the order they have in the exercise and nothing is sorted.
  std::vector<TLonga> v;
  v.reserve(ex.Extras.size() + (amostra ? amostra->Palavras.size() : 0));
  for (const TPalavraExtra& x : ex.Extras) v.push_back({&x, false});
  if (amostra) {
    for (const TPalavraExtra& x : amostra->Palavras) v.push_back({&x, true});
    // Stable, so if a word were in both lists, the extra would come before the one of the sample.
    std::stable_sort(v.begin(), v.end(), [&](const TLonga& a, const TLonga& b) {
      return MenorShortlexNoAlfabeto(a.Palavra->Palavra, b.Palavra->Palavra, ex.Alfabeto);
    });
  }
  return v;
}

// What the check keeps of a word: the kind of its difference, or one of these.
constexpr std::uint8_t VereditoConcorda = NumTiposDiferenca;
// Both special values lie past the last kind of difference, so any verdict below NumTiposDiferenca
// can be used directly as an index into `primeiras`.
constexpr std::uint8_t VereditoFora = NumTiposDiferenca + 1;

}  // namespace

// Works in three passes: the words run in parallel and leave one byte of verdict each; a single
// thread counts the verdicts by length and finds the first word of each kind of difference; those
// few words run again for their details. Keeping only a byte per word is what makes the second run
// necessary. The sample goes through the same passes with its own table and step limit.
TConferencia ConfereExercicio(const TExercicio& ex, const TProgramaCompilado& programa,
                              const TOpcoesConferencia& opcoes) {
  TConferencia c;
  const TEnumeracao palavras(ex.Alfabeto, ex.Comprimento);
  const std::uint64_t n = ex.Esperados.size();
  const std::vector<TLonga> longas = Longas(ex, opcoes.Amostra);
  const std::uint64_t total = n + longas.size();
  const bool comX = ex.Criterio == TCriterio::XFinal;
  auto palavra = [&](std::uint64_t i) {
    return i < n ? palavras.Palavra(i) : longas[i - n].Palavra->Palavra;
  };
  auto esperado = [&](std::uint64_t i) { return i < n ? ex.Esperados[i] : longas[i - n].Palavra->Esperado; };
  auto xEsperado = [&](std::uint64_t i) -> std::string_view {
    if (!comX) return {};
    return i < n ? ex.XEsperado(i) : std::string_view(longas[i - n].Palavra->X);
  };
  auto daAmostra = [&](std::uint64_t i) { return i >= n && longas[i - n].DaAmostra; };

  TOpcoesExecucao execucao{ex.LimitePassos, true, opcoes.LimiteMemoria};
  execucao.Macro = opcoes.Macro;
  // Differs in the step limit alone: the sample's words are longer than the exercise's length, and
  // CriaAmostra sets a limit from the model's runs on them.
  TOpcoesExecucao execucaoAmostra = execucao;
  if (opcoes.Amostra) execucaoAmostra.LimitePassos = opcoes.Amostra->LimitePassos;
  auto opcoesDe = [&](std::uint64_t i) -> const TOpcoesExecucao& {
    return daAmostra(i) ? execucaoAmostra : execucao;
  };
  // Starts as VereditoFora, so a word skipped for want of an expected result needs nothing
  // written.
  std::vector<std::uint8_t> veredito(total, VereditoFora);
  const bool ok = Paralelo(total, ThreadsDoLote(opcoes.Threads), programa, opcoes.Parar, opcoes.Progresso,
                           [&](const TProgramaCompilado& p, std::uint64_t i) {
                             const TEsperado e = esperado(i);
                             if (e == EsperadoFora) return true;
                             // Of X, only as much as the comparison needs.
                             const std::string_view xe = xEsperado(i);
                             // One byte more than the expected X is enough to show that the
                             // obtained one goes on, and a program that leaves a huge X doesn't
                             // cost its copy.
                             const TExecucaoPalavra r =
                                 ResumoDaRodada(RodaPalavra(p, palavra(i), opcoesDe(i), nullptr, opcoes.Parar),
                                                comX ? xe.size() + 1 : 0);
                             if (r.Interrompida) return false;
                             veredito[i] =
                                 Concorda(ex.Criterio, e, xe, r.Resultado, r.X, r.TamanhoX)
                                     ? VereditoConcorda
                                     : static_cast<std::uint8_t>(TipoDiferenca(ex.Criterio, e, r.Resultado));
                             return true;
                           });
  if (!ok) {
    c.Interrompida = true;
    return c;
  }
  std::vector<TNotaComprimento> tabela, tabelaAmostra;
  // Adds rows up to the length asked for, so that the index of a row is its length. The rows with
  // no words are dropped when the tables are copied to the result. The reference holds only until
  // the next call, which may move the vector.
  auto linha = [](std::vector<TNotaComprimento>& t, std::size_t comprimento) -> TNotaComprimento& {
    while (t.size() <= comprimento) {
      TNotaComprimento l;
      l.Comprimento = static_cast<unsigned>(t.size());
      t.push_back(l);
    }
    return t[comprimento];
  };
  // Follows i upward instead of working out each word's length. If Primeira(1) is 1 and
  // Primeira(2) is 3, index 2 falls in row 1 and index 3 moves it on to row 2.
  unsigned comprimento = 0;
  // The scan below goes up by index and sets each entry once, so the first difference is the same
  // whatever order the threads ran in.
  std::optional<std::uint64_t> primeiras[NumTiposDiferenca];
  for (std::uint64_t i = 0; i < total; ++i) {
    if (i < n) {
      while (comprimento < ex.Comprimento && palavras.Primeira(comprimento + 1) <= i) ++comprimento;
    }
    // A word left out by the model enters no count, neither as agreeing nor as differing, and so
    // doesn't touch the score.
    const std::uint8_t v = veredito[i];
    if (v == VereditoFora) continue;
    const bool amostra = daAmostra(i);
    TNotaComprimento& l =
        linha(amostra ? tabelaAmostra : tabela, i < n ? comprimento : longas[i - n].Palavra->Palavra.size());
    ++l.Palavras;
    ++c.Palavras;
    if (amostra) ++c.PalavrasAmostra;
    if (v == VereditoConcorda) {
      ++l.Concordam;
      ++c.Concordam;
      if (amostra) ++c.ConcordamAmostra;
    } else if (!primeiras[v]) {
      primeiras[v] = i;
    }
  }
  for (TNotaComprimento& l : tabela)
    if (l.Palavras != 0) c.PorComprimento.push_back(l);
  for (TNotaComprimento& l : tabelaAmostra)
    if (l.Palavras != 0) c.PorComprimentoAmostra.push_back(l);
  for (std::size_t k = 0; k < NumTiposDiferenca; ++k) {
    if (!primeiras[k]) continue;
    // The words told in full: run again, for their X and their last label.
    const std::uint64_t i = *primeiras[k];
    TPrimeiraDiferenca d;
    d.Indice = i;
    d.Palavra = palavra(i);
    d.Esperado = esperado(i);
    d.XEsperado = std::string(xEsperado(i));
    d.Tipo = static_cast<TTipoDiferenca>(k);
    d.DaAmostra = daAmostra(i);
    // Copies enough of X to show it, and at least one byte past the expected one, so that the
    // place where they part is included even when the expected X is long.
    d.Obtido = ResumoDaRodada(RodaPalavra(programa, d.Palavra, opcoesDe(i), nullptr, opcoes.Parar),
                              std::max(MaxXMostrado, d.XEsperado.size() + 1));
    // The counts are complete by now, but the list of differences isn't, so the whole check is
    // marked as interrupted.
    if (d.Obtido.Interrompida) {
      c.Interrompida = true;
      return c;
    }
    // The kinds are visited by number and not by word, so the earliest difference overall has to
    // be picked by index. The copy must come before the move below empties d.
    if (!c.Primeira || i < c.Primeira->Indice) c.Primeira = d;
    c.Contraexemplos.push_back(std::move(d));
  }
  return c;
}

}  // namespace vren
