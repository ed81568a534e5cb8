// SPDX-License-Identifier: GPL-3.0-or-later
// The sample of longer words a grading with the model adds: words drawn from
// a seed (the same seed gives the same words), run on the model and kept with
// its answers, so that a program that only tabulates an exercise's words
// does not pass.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/exercicio.h"
#include "engine/exercicio_interno.h"
#include "model/idioma.h"

namespace vren {

using namespace interno;

// ---------------------------------------------------------------------------
// The sample

namespace {

// splitmix64: the same numbers on every machine and library.
class TSorteio {
 public:
  explicit TSorteio(std::uint64_t semente) : s_(semente) {}
  std::uint64_t Proximo() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // From 0 to n - 1 (n > 0).
  std::uint64_t Ate(std::uint64_t n) { return Proximo() % n; }
  // From a to b.
  unsigned Entre(unsigned a, unsigned b) { return a + static_cast<unsigned>(Ate(std::uint64_t(b) - a + 1)); }

 private:
  std::uint64_t s_;
};

std::string Aleatoria(TSorteio& r, std::string_view alfabeto, unsigned comprimento) {
  std::string p(comprimento, '\0');
  for (char& c : p) c = alfabeto[r.Ate(alfabeto.size())];
  return p;
}

// A word of one of the shapes, with a length from `minimo` to `maximo`.
std::string Forma(TSorteio& r, std::string_view alfabeto, unsigned minimo, unsigned maximo, unsigned forma) {
  const unsigned k = static_cast<unsigned>(alfabeto.size());
  switch (forma) {
    case 1: {  // runs of each symbol in the alphabet's order, of one length when it fits
      const unsigned de = (minimo + k - 1) / k, ate = maximo / k;
      std::vector<unsigned> blocos(k, 0);
      if (de <= ate && r.Ate(2) == 0) {
        std::fill(blocos.begin(), blocos.end(), r.Entre(de, ate));
      } else {
        const unsigned n = r.Entre(minimo, maximo);
        for (unsigned i = 0; i < n; ++i) ++blocos[r.Ate(k)];
      }
      std::string p;
      for (unsigned i = 0; i < k; ++i) p.append(blocos[i], alfabeto[i]);
      return p;
    }
    case 2: {  // a mirror: u, maybe one symbol, u reversed
      const unsigned n = r.Entre(minimo, maximo);
      std::string u = Aleatoria(r, alfabeto, n / 2);
      std::string p = u;
      if (n % 2) p += alfabeto[r.Ate(k)];
      p.append(u.rbegin(), u.rend());
      return p;
    }
    case 3: {  // a square: u twice
      const unsigned de = (minimo + 1) / 2, ate = maximo / 2;
      if (de > ate) break;
      const std::string u = Aleatoria(r, alfabeto, r.Entre(de, ate));
      return u + u;
    }
    case 4: {  // as many of each symbol, in any order
      const unsigned de = (minimo + k - 1) / k, ate = maximo / k;
      if (de > ate) break;
      const unsigned m = r.Entre(de, ate);
      std::string p;
      for (unsigned i = 0; i < k; ++i) p.append(m, alfabeto[i]);
      for (std::size_t i = p.size(); i > 1; --i) std::swap(p[i - 1], p[r.Ate(i)]);
      return p;
    }
    default:
      break;
  }
  return Aleatoria(r, alfabeto, r.Entre(minimo, maximo));
}

// One symbol changed, swapped with the next, added or taken away, within the
// lengths.
void Muda(TSorteio& r, std::string& p, std::string_view alfabeto, unsigned minimo, unsigned maximo) {
  const std::size_t k = alfabeto.size();
  switch (r.Ate(4)) {
    case 0:
      if (!p.empty() && k > 1) {
        char& c = p[r.Ate(p.size())];
        c = alfabeto[(alfabeto.find(c) + 1 + r.Ate(k - 1)) % k];
        return;
      }
      break;
    case 1:
      if (p.size() > 1) {
        const std::size_t i = r.Ate(p.size() - 1);
        std::swap(p[i], p[i + 1]);
        return;
      }
      break;
    case 2:
      if (p.size() < maximo) {
        p.insert(p.begin() + static_cast<std::ptrdiff_t>(r.Ate(p.size() + 1)), alfabeto[r.Ate(k)]);
        return;
      }
      break;
    default:
      if (p.size() > minimo) {
        p.erase(r.Ate(p.size()), 1);
        return;
      }
      break;
  }
  if (!p.empty()) p[r.Ate(p.size())] = alfabeto[r.Ate(k)];
}

}  // namespace

std::vector<std::string> GeraPalavrasAmostra(std::string_view alfabeto, unsigned minimo, unsigned maximo,
                                             std::uint64_t quantas, std::uint64_t semente) {
  std::vector<std::string> palavras;
  if (alfabeto.empty() || minimo > maximo) return palavras;
  TSorteio r(semente);
  std::unordered_set<std::string> vistas;
  // Small alphabets and narrow lengths hold few words: the draws stop after
  // a bounded number of repeats.
  const std::uint64_t tentativas = 20 * quantas + 1000;
  for (std::uint64_t t = 0; t < tentativas && palavras.size() < quantas; ++t) {
    const unsigned forma = static_cast<unsigned>(r.Ate(6));
    std::string p;
    if (forma == 5) {
      p = Forma(r, alfabeto, minimo, maximo, 1 + static_cast<unsigned>(r.Ate(4)));
      Muda(r, p, alfabeto, minimo, maximo);
    } else {
      p = Forma(r, alfabeto, minimo, maximo, forma);
    }
    if (p.size() < minimo || p.size() > maximo) continue;
    if (vistas.insert(p).second) palavras.push_back(std::move(p));
  }
  return palavras;
}

TCriacaoAmostra CriaAmostra(const TPrograma& modelo, const TExercicio& ex, const TOpcoesAmostra& opcoes) {
  TCriacaoAmostra c;
  const unsigned minimo = ex.Comprimento + 1;
  const unsigned maximo = opcoes.Maximo != 0 ? opcoes.Maximo : std::max(2 * ex.Comprimento, minimo);
  if (maximo < minimo || maximo > MaxComprimentoAmostra) {
    c.Erro = VREN_TR("exercicio", "o comprimento máximo da amostra (") + std::to_string(maximo) +
             VREN_TR("exercicio", ") precisa ir de ") + std::to_string(minimo) +
             VREN_TR("exercicio", " (um a mais que o do exercício) a ") +
             std::to_string(MaxComprimentoAmostra);
    return c;
  }
  if (opcoes.Quantas > MaxPalavrasAmostra) {
    c.Erro = VREN_TR("exercicio", "uma amostra tem no máximo ") + std::to_string(MaxPalavrasAmostra) +
             VREN_TR("exercicio", " palavras");
    return c;
  }
  std::vector<std::string> candidatas =
      GeraPalavrasAmostra(ex.Alfabeto, minimo, maximo, 4 * opcoes.Quantas, opcoes.Semente);
  {
    std::unordered_set<std::string> extras;
    for (const TPalavraExtra& x : ex.Extras) extras.insert(x.Palavra);
    std::erase_if(candidatas, [&](const std::string& p) { return extras.contains(p); });
  }
  const bool comX = ex.Criterio == TCriterio::XFinal;
  std::vector<TExecucaoPalavra> rodadas(candidatas.size());
  const TProgramaCompilado compilado(modelo);
  const TOpcoesExecucao execucao{opcoes.LimitePassosModelo, true, opcoes.LimiteMemoria};
  const bool ok =
      Paralelo(candidatas.size(), ThreadsDoLote(opcoes.Threads), compilado, opcoes.Parar, {},
               [&](const TProgramaCompilado& p, std::uint64_t i) {
                 rodadas[i] = ResumoDaRodada(RodaPalavra(p, candidatas[i], execucao, nullptr, opcoes.Parar),
                                             comX ? SIZE_MAX : 0);
                 return !rodadas[i].Interrompida;
               });
  if (!ok) {
    c.Interrompida = true;
    return c;
  }
  TAmostra a;
  a.Semente = opcoes.Semente;
  a.Pedidas = opcoes.Quantas;
  a.Minimo = minimo;
  a.Maximo = maximo;
  // The candidates by the model's ending, each group in the order drawn.
  std::vector<std::vector<std::size_t>> grupos(NumCodigos + 1);
  for (std::size_t i = 0; i < candidatas.size(); ++i) {
    const TResultado r = rodadas[i].Resultado;
    if (!Parou(r)) {
      ++a.Fora;
      continue;
    }
    grupos[EsperadoDe(r)].push_back(i);
  }
  std::vector<std::size_t> escolhidas;
  for (std::size_t volta = 0; escolhidas.size() < opcoes.Quantas; ++volta) {
    bool alguma = false;
    for (const auto& g : grupos) {
      if (volta >= g.size() || escolhidas.size() >= opcoes.Quantas) continue;
      escolhidas.push_back(g[volta]);
      alguma = true;
    }
    if (!alguma) break;
  }
  std::sort(escolhidas.begin(), escolhidas.end(), [&](std::size_t x, std::size_t y) {
    return MenorShortlexNoAlfabeto(candidatas[x], candidatas[y], ex.Alfabeto);
  });
  std::uint64_t maisPassos = 0;
  for (std::size_t i : escolhidas) {
    TPalavraExtra x;
    x.Palavra = std::move(candidatas[i]);
    x.Esperado = EsperadoDe(rodadas[i].Resultado);
    if (comX) x.X = std::move(rodadas[i].X);
    maisPassos = std::max(maisPassos, rodadas[i].Passos);
    a.Palavras.push_back(std::move(x));
  }
  a.LimitePassos =
      std::min(MaxPassosExercicio, std::max(ex.LimitePassos, 20 * std::max<std::uint64_t>(maisPassos, 1)));
  c.Amostra = std::move(a);
  return c;
}

}  // namespace vren
