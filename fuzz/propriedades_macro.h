// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Macro steps against single steps. Some bytes describe a small flowchart
// (2 or 3 symbols and a mark, read labels with rotations, marks, rewrites and
// branches, chains of assignments), a word made of runs and a step bound; both ways of
// running must end alike, and alike with a plain interpreter that walks the
// program's own lists. Shared by the fuzz target and by the tests that replay
// its seeds and random inputs.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/execucao.h"
#include "engine/traco.h"
#include "model/variavel_x.h"
#include "tests/support/construtor.h"

namespace vren::propriedades {

// A run as the labels of the program define it, one label per step, straight
// from ListaRotulos and ListaTransicoes.
struct TFimSimples {
  TResultado Resultado = TResultado::Continua;
  std::uint64_t Passos = 0;
  std::string X;
};

inline TFimSimples Referencia(const TPrograma& p, std::string_view palavra, std::uint64_t limite) {
  std::unordered_map<const TRotulo*, std::vector<const TTransicao*>> saidas;
  const TRotulo* atual = nullptr;
  for (const TTransicao* t : p.ListaTransicoes) {
    saidas[t->Origem].push_back(t);
    if (p.RotuloPartida && t->Origem == p.RotuloPartida) atual = t->Destino;
  }
  std::deque<char> x(palavra.begin(), palavra.end());
  TFimSimples fim;
  auto termina = [&](TResultado r) {
    fim.Resultado = r;
    fim.X.assign(x.begin(), x.end());
    return fim;
  };
  if (!atual) return termina(TResultado::SemPartida);
  for (;;) {
    if (limite != 0 && fim.Passos == limite) return termina(TResultado::Limite);
    ++fim.Passos;
    const std::vector<const TTransicao*>& s = saidas[atual];
    switch (atual->Tipo) {
      case trLer: {
        const TTransicao* escolhida = nullptr;
        for (const TTransicao* t : s) {
          const bool casa = x.empty() ? t->Simbolo.empty() || t->Simbolo == p.SimboloVazio
                                      : t->Simbolo.size() == 1 && t->Simbolo[0] == x.front();
          if (casa) {
            escolhida = t;
            break;
          }
        }
        // No transition at all: no way out, as any other label; some but
        // none that matches: undefined.
        if (!escolhida) return termina(s.empty() ? TResultado::SemSaida : TResultado::Indefinicao);
        if (!x.empty()) x.pop_front();
        atual = escolhida->Destino;
        break;
      }
      case trAtribuicao:
        if (atual->Texto.size() >= 9) x.push_back(atual->Texto[8]);
        if (s.empty()) return termina(TResultado::SemSaida);
        atual = s.front()->Destino;
        break;
      case trParada:
        return termina(atual->Texto == TextoAceita ? TResultado::Aceita : TResultado::Rejeita);
      default:
        if (s.empty()) return termina(TResultado::SemSaida);
        atual = s.front()->Destino;
        break;
    }
  }
}

// Reads the description; past its end every byte is 0.
class TLeitorBytes {
 public:
  explicit TLeitorBytes(std::string_view b) : b_(b) {}
  unsigned Byte() { return i_ < b_.size() ? static_cast<unsigned char>(b_[i_++]) : 0u; }
  unsigned Ate(unsigned n) { return Byte() % n; }

 private:
  std::string_view b_;
  std::size_t i_ = 0;
};

struct TCasoMacro {
  teste::Construtor c;
  std::string palavra;
  std::uint64_t limite = 0;
  std::uint64_t maximoX = 0;
  std::uint64_t memoria = 0;  // LimiteMemoria, or 0
};

inline void Monta(std::string_view bytes, TCasoMacro& caso) {
  TLeitorBytes r(bytes);
  teste::Construtor& c = caso.c;
  const std::string simbolos = std::string("abc").substr(0, 2 + r.Ate(2)) + "#";
  const unsigned numLeituras = 1 + r.Ate(4);
  const unsigned numAtribuicoes = r.Ate(7);

  TRotulo* partida = c.Partida();
  std::vector<TRotulo*> leituras, atribuicoes;
  for (unsigned i = 0; i < numLeituras; ++i) leituras.push_back(c.Ler());
  for (unsigned i = 0; i < numAtribuicoes; ++i) {
    const unsigned s = r.Ate(static_cast<unsigned>(simbolos.size()) + 1);
    atribuicoes.push_back(c.Atribui(s < simbolos.size() ? std::string(1, simbolos[s]) : std::string()));
  }
  TRotulo* aceita = c.Aceita();
  TRotulo* rejeita = c.Rejeita();
  c.Simples(partida, r.Byte() < 224 || atribuicoes.empty() ? leituras[0] : atribuicoes[0]);

  // Assignments go on mostly to a read label, so that cycles close.
  for (TRotulo* a : atribuicoes) {
    const unsigned v = r.Byte();
    TRotulo* d = nullptr;
    if (v < 160) {
      d = leituras[v % numLeituras];
    } else if (v < 220) {
      d = atribuicoes[v % numAtribuicoes];
    } else if (v < 235) {
      d = aceita;
    } else if (v < 245) {
      d = rejeita;
    } else if (v < 250) {
      d = partida;
    }
    if (d) c.Simples(a, d);
  }
  // Read transitions: on most symbols and the mark, then a few more on any of
  // them, the empty word or its symbol (a repeated one is never taken).
  const std::string lidos[] = {"a", "b", "c", "#", "", "e"};
  auto alvo = [&](TRotulo* l) -> TRotulo* {
    const unsigned v = r.Byte();
    if (v < 80 && !atribuicoes.empty()) return atribuicoes[v % numAtribuicoes];
    if (v < 120) return leituras[v % numLeituras];
    if (v < 150) return l;
    if (v < 205) {
      // A chain of one to three assignments of its own back to this label: a
      // rotation, a mark or a rewrite.
      TRotulo* primeiro = nullptr;
      TRotulo* anterior = nullptr;
      for (unsigned k = 0, n = 1 + r.Ate(3); k < n; ++k) {
        const unsigned s = r.Ate(static_cast<unsigned>(simbolos.size()) + 1);
        TRotulo* a = c.Atribui(s < simbolos.size() ? std::string(1, simbolos[s]) : std::string());
        if (anterior) {
          c.Simples(anterior, a);
        } else {
          primeiro = a;
        }
        anterior = a;
      }
      c.Simples(anterior, l);
      return primeiro;
    }
    return v < 225 ? aceita : rejeita;
  };
  for (TRotulo* l : leituras) {
    for (char s : simbolos) {
      if (r.Byte() < 216) c.Le(l, std::string(1, s), alvo(l));
    }
    for (unsigned k = r.Ate(3); k > 0; --k) {
      const unsigned s = r.Byte();
      c.Le(l, lidos[s < 160 ? s % simbolos.size() : 4 + s % 2], alvo(l));
    }
  }
  // The word: runs of one to three symbols, or of up to 400.
  const unsigned corridas = r.Ate(7);
  for (unsigned k = 0; k < corridas; ++k) {
    const char s = simbolos[r.Ate(static_cast<unsigned>(simbolos.size()))];
    const unsigned v = r.Byte();
    caso.palavra.append(v < 96 ? 1 + v % 3 : 1 + (v * 37) % 400, s);
  }
  switch (r.Ate(4)) {
    case 0:
      caso.limite = 1 + r.Ate(64);
      break;
    case 1:
      caso.limite = 1 + r.Byte() * r.Byte();
      break;
    case 2:
      caso.limite = 20'000;
      break;
    default:
      caso.limite = 100'000;
      break;
  }
  if (r.Byte() < 64) caso.maximoX = 1 + 4 * r.Byte();
  // A memory bound, from none of X's buffer to more than the case needs (a
  // description that ends before this byte has none).
  if (const unsigned v = r.Byte(); v >= 128) {
    constexpr std::uint64_t memorias[] = {47, 48, 100, 500, 2000, 4096, 16384, 65536};
    caso.memoria = memorias[v % 8];
  }
}

struct TFimExecucao {
  TResultado Resultado;
  std::uint64_t Passos;
  std::string X;
};

inline TFimExecucao Roda(const TProgramaCompilado& p, std::string_view palavra, TOpcoesExecucao o,
                         TTraco* traco = nullptr) {
  TVariavelX x(palavra);
  TExecucao e(p, x, traco, o);
  const TResultado r = e.Executa();
  // X read in order and cell by cell, however the run left it held, is its
  // content.
  std::string x1 = x.Conteudo(), x2, x3;
  x.Copia(0, x.TamanhoPalavra(), x2);
  for (std::size_t i = 0; i < x.TamanhoPalavra(); i += 1 + i / 7) x3 += x.Simbolo(i);
  std::string x4;
  for (std::size_t i = 0; i < x1.size(); i += 1 + i / 7) x4 += x1[i];
  if (x2 != x1 || x3 != x4) x1 = "(a leitura de X difere do seu conteúdo)";
  return {r, e.Passos(), x1};
}

inline std::string Descreve(const char* nome, TResultado r, std::uint64_t passos, const std::string& x) {
  return std::string(nome) + " " + std::string(Codigo(r)) + " em " + std::to_string(passos) +
         " passos, |X| " + std::to_string(x.size());
}

inline std::string Difere(const char* a, const TFimExecucao& fa, const char* b, const TFimExecucao& fb) {
  if (fa.Resultado == fb.Resultado && fa.Passos == fb.Passos && fa.X == fb.X) return {};
  return Descreve(a, fa.Resultado, fa.Passos, fa.X) + " / " + Descreve(b, fb.Resultado, fb.Passos, fb.X);
}

// Empty when every way of running the described case agrees, else the first
// disagreement.
inline std::string VerificaMacro(std::string_view bytes) {
  TCasoMacro caso;
  Monta(bytes, caso);
  const TPrograma& programa = caso.c.p;
  const TProgramaCompilado compilado(programa);
  const std::uint64_t limite = caso.limite;

  // Without loop detection: the plain interpreter, single steps and macro
  // steps (with and without a bound on X) end exactly alike.
  const TFimSimples ref = Referencia(programa, caso.palavra, limite);
  const TFimExecucao referencia{ref.Resultado, ref.Passos, ref.X};
  const TFimExecucao simples =
      Roda(compilado, caso.palavra, {.LimitePassos = limite, .DetectaLaco = false, .Macro = false});
  if (auto d = Difere("referência", referencia, "passo simples", simples); !d.empty()) return d;
  const TFimExecucao macro =
      Roda(compilado, caso.palavra, {.LimitePassos = limite, .DetectaLaco = false, .Macro = true});
  if (auto d = Difere("passo simples", simples, "macro", macro); !d.empty()) return d;

  // With loop detection: a run that halts or meets the bound ends as above;
  // a loop is reported only where the run never halts, and by both ways.
  const TFimExecucao simplesLaco = Roda(compilado, caso.palavra, {.LimitePassos = limite, .Macro = false});
  const TFimExecucao macroLaco = Roda(compilado, caso.palavra, {.LimitePassos = limite, .Macro = true});
  for (const TFimExecucao* f : {&simplesLaco, &macroLaco}) {
    if (f->Resultado == TResultado::Laco) {
      if (simples.Resultado != TResultado::Limite)
        return "laço relatado numa execução que termina: " + Difere("sem laço", simples, "com laço", *f);
    } else if (auto d = Difere("sem detecção de laço", simples, "com detecção", *f); !d.empty()) {
      return d;
    }
  }
  // Macro steps compare states at their boundaries only, so they may prove a
  // loop some steps later than single steps: given room, they prove it too.
  if (simplesLaco.Resultado == TResultado::Laco && macroLaco.Resultado != TResultado::Laco) {
    const std::uint64_t folga = 64 * simplesLaco.Passos + 10'000;
    const TFimExecucao depois = Roda(compilado, caso.palavra, {.LimitePassos = folga, .Macro = true});
    if (depois.Resultado != TResultado::Laco)
      return "laço que só o passo simples prova: " + Difere("passo simples", simplesLaco, "macro", depois);
  }

  // A bound on X: no macro step takes X past it, and the run ends as before.
  if (caso.maximoX != 0) {
    TVariavelX x(caso.palavra);
    TExecucao e(compilado, x, nullptr,
                {.LimitePassos = limite, .DetectaLaco = false, .MaximoX = caso.maximoX});
    TResultado r = e.Inicia();
    while (r == TResultado::Continua) {
      const std::uint64_t antes = e.Passos();
      const std::size_t tamanho = x.TamanhoPalavra();
      r = e.Continua(1);
      if (e.Passos() > antes + 1 && x.TamanhoPalavra() > std::max<std::uint64_t>(tamanho, caso.maximoX))
        return "um macro passo levou X além do limite: " + std::to_string(x.TamanhoPalavra());
    }
    if (auto d = Difere("passo simples", simples, "macro com limite de X", {r, e.Passos(), x.Conteudo()});
        !d.empty())
      return d;
  }

  // A memory bound: macro steps end the run where single steps end it, with
  // the same count and X; with loop detection too, unless a loop is proven.
  if (caso.memoria != 0) {
    const TFimExecucao a =
        Roda(compilado, caso.palavra,
             {.LimitePassos = limite, .DetectaLaco = false, .LimiteMemoria = caso.memoria, .Macro = false});
    const TFimExecucao b =
        Roda(compilado, caso.palavra,
             {.LimitePassos = limite, .DetectaLaco = false, .LimiteMemoria = caso.memoria});
    if (auto d = Difere("passo simples com limite de memória", a, "macro", b); !d.empty()) return d;
    const TFimExecucao c = Roda(compilado, caso.palavra,
                                {.LimitePassos = limite, .LimiteMemoria = caso.memoria, .Macro = false});
    const TFimExecucao d =
        Roda(compilado, caso.palavra, {.LimitePassos = limite, .LimiteMemoria = caso.memoria});
    if (c.Resultado != TResultado::Laco && d.Resultado != TResultado::Laco) {
      if (auto e = Difere("passo simples com limite de memória e laço", c, "macro", d); !e.empty()) return e;
    }
  }

  // Slices: each ends by at most one macro step past its bound, and the run
  // ends as a whole run does.
  {
    TVariavelX x(caso.palavra);
    TExecucao e(compilado, x, nullptr, {.LimitePassos = limite, .DetectaLaco = false});
    const std::uint64_t fatia = 1 + bytes.size() % 50;
    TResultado r = e.Inicia();
    while (r == TResultado::Continua) {
      const std::uint64_t antes = e.Passos();
      r = e.Continua(fatia);
      if (e.Passos() > limite) return "uma fatia passou do limite de passos";
      if (r == TResultado::Continua && e.Passos() < antes + fatia) return "uma fatia parou antes do seu fim";
    }
    if (auto d = Difere("execução inteira", macro, "em fatias", {r, e.Passos(), x.Conteudo()}); !d.empty())
      return d;
  }

  // The trace is made of single steps either way.
  if (limite <= 2000) {
    TTraco t1, t2;
    Roda(compilado, caso.palavra, {.LimitePassos = limite, .Macro = false}, &t1);
    Roda(compilado, caso.palavra, {.LimitePassos = limite, .Macro = true}, &t2);
    if (t1.Linhas() != t2.Linhas()) return "traços diferentes";
  }
  return {};
}

}  // namespace vren::propriedades
