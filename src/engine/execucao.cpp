// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/execucao.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <functional>
#include <new>
#include <unordered_map>

#include "model/idioma.h"

namespace vren {
namespace {

constexpr std::uint64_t BaseHash = 0x9E3779B97F4A7C15ull;  // odd, so invertible mod 2^64
// Beyond this, macro steps leave X to single steps (its counts stay far from overflow).
constexpr std::uint64_t MaiorX = std::uint64_t{1} << 62;
constexpr std::size_t TamanhoRegistro = std::bit_ceil(TTraco::MaxLinhasFim);
constexpr std::uint16_t OpInseriu = 0x100;
constexpr std::uint16_t OpRetirou = 0x200;

// 1 + q + ... + q^(n-1) and q^n, modulo 2^64, in O(log n).
struct TSomaPotencia {
  std::uint64_t soma = 0, potencia = 1;
};
TSomaPotencia Geometrica(std::uint64_t q, std::uint64_t n);

// The same for q = BaseHash, from the sums over 2^i terms: one step per bit set.
struct TTabelaBase {
  TSomaPotencia bits[64];
  TTabelaBase() {
    TSomaPotencia r{1, BaseHash};
    for (auto& b : bits) {
      b = r;
      r = {r.soma * (1 + r.potencia), r.potencia * r.potencia};
    }
  }
};
const TTabelaBase TabelaBase_;

TSomaPotencia GeometricaBase(std::uint64_t n) {
  TSomaPotencia r;
  for (; n != 0; n &= n - 1) {
    const TSomaPotencia& b = TabelaBase_.bits[std::countr_zero(n)];
    r.soma += r.potencia * b.soma;
    r.potencia *= b.potencia;
  }
  return r;
}

TSomaPotencia Geometrica(std::uint64_t q, std::uint64_t n) {
  TSomaPotencia r;  // over the bits of n read so far, from the top
  for (int bit = static_cast<int>(std::bit_width(n)) - 1; bit >= 0; --bit) {
    r.soma *= 1 + r.potencia;  // len -> 2 len
    r.potencia *= r.potencia;
    if ((n >> bit) & 1) {  // len -> len + 1
      r.soma = 1 + q * r.soma;
      r.potencia *= q;
    }
  }
  return r;
}

// --- What a label does --------------------------------------------------
// The one rule of a label's effect, shared by the fast loop, the general
// (macro) step and the single step. All inline, so that the fast loop keeps
// its state in registers: a read label takes the symbol at the front of X
// when it finds a target for it; an assignment appends its symbol; every
// label but a halt goes on to Seguinte (a read label to Leitura's target);
// a label that has nowhere to go ends the run with Fim.
using TNo = TProgramaCompilado::TNo;

inline bool Le(const TNo& no) {
  return no.tipo == TProgramaCompilado::tnLerByte || no.tipo == TProgramaCompilado::tnLer ||
         no.tipo == TProgramaCompilado::tnLerLista;
}

// The target a read label takes on byte `b` (`b` < 0: on an empty X), or -1.
[[gnu::always_inline]] inline std::int32_t Leitura(const TNo& no, int b, const std::int32_t* tabela,
                                                   const std::int32_t* lista, const std::uint16_t* classes,
                                                   std::size_t vazio) {
  if (no.tipo == TProgramaCompilado::tnLerByte) return tabela[no.tabela + (b < 0 ? 256 : b)];
  if (no.tipo == TProgramaCompilado::tnLer) {
    return tabela[static_cast<std::size_t>(no.tabela) + (b < 0 ? vazio : classes[b])];
  }
  const std::int32_t* l = lista + no.tabela;
  if (b < 0) return l[1];
  for (std::int32_t j = 0; j < l[0]; ++j) {
    if (l[2 + 2 * j] == b) return l[3 + 2 * j];
  }
  return -1;
}

// Where a label that does not read goes once executed, or -1.
inline std::int32_t Seguinte(const TNo& no) { return no.tipo == TProgramaCompilado::tnPara ? -1 : no.prox; }

// How the run ends at a label that has nowhere to go: a halt by its caption;
// a read label that finds no target is undefined when it has transitions to
// choose from, without a way out (as any other label) when it has none.
inline TResultado Fim(const TNo& no) {
  if (no.tipo == TProgramaCompilado::tnPara) return no.aceita ? TResultado::Aceita : TResultado::Rejeita;
  if (Le(no) && no.prox >= 0) return TResultado::Indefinicao;
  return TResultado::SemSaida;
}

}  // namespace

namespace {
// Every ending: the message the user reads and its code, by its place in
// CodigosResultado.
enum TIndiceCodigo : std::uint8_t { cAceita, cRejeitada, cIndefinicao, cLimite, cLaco, cSemSaida, cMemoria };
static_assert(std::size(CodigosResultado) == cMemoria + 1);
struct TDescricao {
  TResultado Resultado;
  std::string_view Mensagem;
  TIndiceCodigo Codigo;
};
constexpr TDescricao Descricoes[] = {
    {TResultado::Aceita, VREN_TR_NOOP("execucao", "Palavra Aceita"), cAceita},
    {TResultado::Rejeita, VREN_TR_NOOP("execucao", "Palavra Rejeitada"), cRejeitada},
    {TResultado::Indefinicao, VREN_TR_NOOP("execucao", "Palavra Rejeitada por Indefinição"), cIndefinicao},
    {TResultado::SemSaida, VREN_TR_NOOP("execucao", "Computação interrompida: rótulo sem transição de saída"),
     cSemSaida},
    {TResultado::SemPartida,
     VREN_TR_NOOP("execucao", "O rótulo Partida não tem transição de saída: a computação não começa"),
     cSemSaida},
    {TResultado::Limite, VREN_TR_NOOP("execucao", "Computação interrompida: limite de passos atingido"),
     cLimite},
    {TResultado::Laco,
     VREN_TR_NOOP(
         "execucao",
         "Laço infinito: a máquina voltou ao mesmo rótulo com o mesmo conteúdo de X e nunca vai parar"),
     cLaco},
    {TResultado::Memoria, VREN_TR_NOOP("execucao", "Computação interrompida: limite de memória atingido"),
     cMemoria},
};
const TDescricao* Descricao(TResultado resultado) {
  for (const TDescricao& d : Descricoes)
    if (d.Resultado == resultado) return &d;
  return nullptr;  // Continua: not an ending
}
}  // namespace

std::string_view Mensagem(TResultado resultado) {
  const TDescricao* d = Descricao(resultado);
  return d ? std::string_view(Traduz("execucao", d->Mensagem.data())) : std::string_view();
}

std::string_view Codigo(TResultado resultado) {
  const TDescricao* d = Descricao(resultado);
  return d ? CodigosResultado[d->Codigo] : std::string_view();
}

std::string ListaDeCodigos() {
  std::string lista;
  const std::size_t n = std::size(CodigosResultado);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) lista += i + 1 == n ? VREN_TR("lote", " ou ") : ", ";
    lista += CodigosResultado[i];
  }
  return lista;
}

// ---------------------------------------------------------------------------

TProgramaCompilado::TProgramaCompilado(const TPrograma& programa) {
  auto cria = [&](const TRotulo* r) {
    TNo n;
    switch (r->Tipo) {
      case trLer:
        n.tipo = tnLer;
        break;
      case trAtribuicao:
        n.tipo = tnAtribui;
        if (r->Texto.size() >= 9) n.simbolo = static_cast<unsigned char>(r->Texto[8]);
        break;
      case trParada:
        n.tipo = tnPara;
        break;
      default:
        n.tipo = tnNada;
        break;
    }
    n.aceita = r->Texto == TextoAceita;
    nos_.push_back(n);
    rotulos_.push_back(r);
  };

  // The node of each label, as (label, node) pairs sorted by label: a third
  // of the memory of a hash table, for programs of millions of labels.
  using TPar = std::pair<const TRotulo*, std::int32_t>;
  const std::less<const TRotulo*> antes;
  std::vector<TPar> indice;
  auto acha = [&](const TRotulo* r) -> std::int32_t {
    auto it = std::lower_bound(indice.begin(), indice.end(), r,
                               [&](const TPar& par, const TRotulo* x) { return antes(par.first, x); });
    return it != indice.end() && it->first == r ? it->second : -1;
  };
  // Nodes for labels not yet known, in the order they come (repeats ignored).
  auto acrescenta = [&](const std::vector<const TRotulo*>& novos) {
    std::vector<TPar> ordem;  // (label, first position)
    ordem.reserve(novos.size());
    for (std::size_t i = 0; i < novos.size(); ++i) ordem.emplace_back(novos[i], static_cast<std::int32_t>(i));
    std::sort(ordem.begin(), ordem.end(), [&](const TPar& x, const TPar& y) {
      return x.first != y.first ? antes(x.first, y.first) : x.second < y.second;
    });
    ordem.erase(std::unique(ordem.begin(), ordem.end(),
                            [](const TPar& x, const TPar& y) { return x.first == y.first; }),
                ordem.end());
    std::sort(ordem.begin(), ordem.end(), [](const TPar& x, const TPar& y) { return x.second < y.second; });
    for (TPar& par : ordem) {  // (none of them known yet)
      par.second = static_cast<std::int32_t>(nos_.size());
      cria(par.first);
      indice.push_back(par);
    }
    std::sort(indice.begin(), indice.end(),
              [&](const TPar& x, const TPar& y) { return antes(x.first, y.first); });
  };
  {
    std::vector<const TRotulo*> todos(programa.ListaRotulos.begin(), programa.ListaRotulos.end());
    if (programa.RotuloPartida) todos.push_back(programa.RotuloPartida);
    indice.reserve(todos.size());
    acrescenta(todos);
  }
  // Both ends of each transition; labels missing from the list get nodes too.
  std::vector<std::pair<std::int32_t, std::int32_t>> pontas(programa.ListaTransicoes.size());
  std::vector<const TRotulo*> faltam;
  for (std::size_t i = 0; i < pontas.size(); ++i) {
    const TTransicao* t = programa.ListaTransicoes[i];
    pontas[i] = {acha(t->Origem), acha(t->Destino)};
    if (pontas[i].first < 0) faltam.push_back(t->Origem);
    if (pontas[i].second < 0) faltam.push_back(t->Destino);
  }
  if (!faltam.empty()) {
    acrescenta(faltam);
    for (std::size_t i = 0; i < pontas.size(); ++i) {
      const TTransicao* t = programa.ListaTransicoes[i];
      pontas[i] = {acha(t->Origem), acha(t->Destino)};
    }
  }
  std::vector<TPar>().swap(indice);

  // The first outgoing transition of each label, the way out of the start
  // label, and the bytes the read labels read, each of which gets a class.
  std::vector<std::uint32_t> leituras(nos_.size(), 0);
  bool lido[256] = {};
  for (std::size_t i = 0; i < pontas.size(); ++i) {
    const TTransicao* t = programa.ListaTransicoes[i];
    const auto [o, d] = pontas[i];
    TNo& n = nos_[static_cast<std::size_t>(o)];
    if (n.prox < 0) n.prox = d;
    if (t->Origem == programa.RotuloPartida) inicio_ = d;
    if (n.tipo == tnLer) {
      ++leituras[static_cast<std::size_t>(o)];
      if (t->Simbolo.size() == 1) lido[static_cast<unsigned char>(t->Simbolo[0])] = true;
    }
  }
  std::uint16_t classes = 1;
  for (int b = 0; b < 256; ++b) {
    if (lido[b]) classe_[b] = classes++;
  }
  vazio_ = classes;
  // Tables by byte save a lookup per read; they are kept to programs where
  // they cost at most 256 bytes per transition, plus 256 KiB.
  std::size_t numLeituras = 0;
  for (const TNo& n : nos_) numLeituras += n.tipo == tnLer;
  const bool porByte = numLeituras * 257 <= 64 * programa.ListaTransicoes.size() + 65536;

  // A table over the classes costs vazio_ + 1 slots; a list, 2 per transition
  // and a scan. Lists only for labels of at most 8 transitions whose table
  // would be large next to them.
  for (std::size_t i = 0; i < nos_.size(); ++i) {
    TNo& n = nos_[i];
    if (n.tipo != tnLer) continue;
    if (porByte) {
      n.tipo = tnLerByte;
      n.tabela = static_cast<std::int32_t>(tabela_.size());
      tabela_.resize(tabela_.size() + 257, -1);
    } else if (leituras[i] > 8 || vazio_ + 1 <= 2 * static_cast<std::size_t>(leituras[i]) + 16) {
      n.tabela = static_cast<std::int32_t>(tabela_.size());
      tabela_.resize(tabela_.size() + vazio_ + 1, -1);
    } else {
      n.tipo = tnLerLista;
      n.tabela = static_cast<std::int32_t>(lista_.size());
      lista_.resize(lista_.size() + 2 + 2 * static_cast<std::size_t>(leituras[i]), -1);
      lista_[static_cast<std::size_t>(n.tabela)] = 0;
    }
  }

  // A read takes the first transition whose symbol equals the leftmost symbol
  // (one byte); on an empty X, the first whose symbol is empty or the
  // empty-word symbol.
  for (std::size_t i = 0; i < pontas.size(); ++i) {
    const TTransicao* t = programa.ListaTransicoes[i];
    const TNo& n = nos_[static_cast<std::size_t>(pontas[i].first)];
    const std::int32_t d = pontas[i].second;
    const bool vazio = t->Simbolo.empty() || t->Simbolo == programa.SimboloVazio;
    if (n.tipo == tnLer || n.tipo == tnLerByte) {
      const bool b = n.tipo == tnLerByte;
      std::int32_t* alvos = tabela_.data() + n.tabela;
      if (t->Simbolo.size() == 1) {
        const auto c = static_cast<unsigned char>(t->Simbolo[0]);
        std::int32_t& alvo = alvos[b ? c : classe_[c]];
        if (alvo < 0) alvo = d;
      }
      const std::size_t v = b ? 256 : vazio_;
      if (vazio && alvos[v] < 0) alvos[v] = d;
    } else if (n.tipo == tnLerLista) {
      std::int32_t* l = lista_.data() + n.tabela;
      if (t->Simbolo.size() == 1) {
        const auto b = static_cast<unsigned char>(t->Simbolo[0]);
        bool visto = false;
        for (std::int32_t j = 0; j < l[0] && !visto; ++j) visto = l[2 + 2 * j] == b;
        if (!visto) {
          l[2 + 2 * l[0]] = b;
          l[3 + 2 * l[0]] = d;
          ++l[0];
        }
      }
      if (vazio && l[1] < 0) l[1] = d;
    }
  }

  // The cycles: from each read label, each byte it reads, the labels that
  // follow up to the next read label; a cycle when that is the same label.
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < nos_.size(); ++i) {
    TNo& n = nos_[i];
    if (n.tipo != tnLer && n.tipo != tnLerLista && n.tipo != tnLerByte) continue;
    bytes.clear();
    if (n.tipo != tnLerLista) {
      for (int b = 0; b < 256; ++b) {
        if (classe_[b] != 0 && Alvo(n, b) >= 0) bytes.push_back(static_cast<std::uint8_t>(b));
      }
    } else {
      const std::int32_t* l = lista_.data() + n.tabela;
      for (std::int32_t j = 0; j < l[0]; ++j) bytes.push_back(static_cast<std::uint8_t>(l[2 + 2 * j]));
    }
    const auto primeiro = static_cast<std::int32_t>(ciclos_.size());
    for (std::uint8_t b : bytes) {
      std::int32_t atual = Alvo(n, b);
      TCiclo c;
      c.inicio = static_cast<std::uint32_t>(anexos_.size());
      c.passos = 1;
      c.simbolo = b;
      bool fecha = false;
      for (std::size_t k = 0; k <= MaxCiclo && atual >= 0; ++k) {
        if (static_cast<std::size_t>(atual) == i) {
          fecha = true;
          break;
        }
        const TNo& m = nos_[static_cast<std::size_t>(atual)];
        if (m.tipo != tnAtribui && m.tipo != tnNada) break;
        if (m.tipo == tnAtribui && m.simbolo >= 0) anexos_ += static_cast<char>(m.simbolo);
        ++c.passos;
        atual = m.prox;
      }
      if (!fecha) {
        anexos_.resize(c.inicio);
        continue;
      }
      c.tamanho = static_cast<std::uint32_t>(anexos_.size() - c.inicio);
      const std::string_view s = Anexo(c);
      c.uniforme = !s.empty() && s.find_first_not_of(s[0]) == std::string_view::npos;
      ciclos_.push_back(c);
    }
    if (ciclos_.size() > static_cast<std::size_t>(primeiro)) {
      n.ciclos = primeiro;
      n.simbolo = ciclos_.size() - static_cast<std::size_t>(primeiro) == 1 ? ciclos_.back().simbolo : -2;
      ciclos_.back().ultimo = true;
    }
  }
}

std::int32_t TProgramaCompilado::Alvo(const TNo& no, int b) const {
  if (!Le(no)) return -1;
  return Leitura(no, b, tabela_.data(), lista_.data(), classe_, vazio_);
}

const TProgramaCompilado::TCiclo* TProgramaCompilado::Ciclo(const TNo& no, unsigned char b) const {
  if (no.ciclos < 0) return nullptr;
  for (auto j = static_cast<std::size_t>(no.ciclos);; ++j) {
    const TCiclo& c = ciclos_[j];
    if (c.simbolo == b) return &c;
    if (c.ultimo) return nullptr;
  }
}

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

// ---------------------------------------------------------------------------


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

TResultado TExecucao::RodaMacro(std::uint64_t maxPassos) {
  // A slice may end past `maxPassos` by the rest of one macro step; the step
  // bound is never passed.
  const std::uint64_t fimFatia = passos_ + std::min(maxPassos, UINT64_MAX - passos_);
  const std::uint64_t limite = opcoes_.LimitePassos;
  for (;;) {
    if (limite != 0 && passos_ >= limite) return TResultado::Limite;
    if (passos_ >= fimFatia || (parada_ != 0 && passos_ >= parada_)) return TResultado::Continua;
    TResultado r;
    const bool plana = x_.Plana();
    if (x_.InicioNoAnel()) {
      // Single steps in the fast loop, over X all in its ring or over the ring
      // bytes at its front.
      std::uint64_t fim = fimFatia;
      TResultado aoFim = TResultado::Continua;
      if (parada_ != 0 && parada_ <= fim) fim = parada_;
      if (limite != 0 && limite <= fim) {
        fim = limite;
        aoFim = TResultado::Limite;
      }
      const bool laco = opcoes_.DetectaLaco;
      if (plana) {
        r = laco ? Roda<false, true, true, false>(fim, aoFim) : Roda<false, false, true, false>(fim, aoFim);
      } else {
        r = laco ? Roda<false, true, true, true>(fim, aoFim) : Roda<false, false, true, true>(fim, aoFim);
      }
      if (!desvio_) return r;
      desvio_ = false;
      r = PassoGeral(false);  // the loop check of this state is done
    } else {
      r = PassoGeral(true);
    }
    if (r != TResultado::Continua) return r;
  }
}

// The saved X: its bytes while X is all in its ring, else its runs.
void TExecucao::Salva() {
  salvoPlano_ = x_.Plana();
  if (salvoPlano_) {
    salvoConteudo_ = x_.Conteudo();
    salvoCorridas_.clear();
  } else {
    salvoCorridas_ = x_.Corridas();
    salvoConteudo_.clear();
  }
}

// X against the saved X, of the same length.
bool TExecucao::IgualSalvo() const {
  return salvoPlano_ ? x_.Conteudo() == salvoConteudo_ : x_.Corridas() == salvoCorridas_;
}

bool TExecucao::Laco() {
  const std::uint64_t tam = x_.TamanhoPalavra();
  if (corrente_ == salvoNo_ && tam == salvoTamanho_ && hash_ * salvoPot_ == salvoHash_ * potInicio_ &&
      IgualSalvo()) {
    return true;
  }
  if (++lambda_ >= potencia_) {
    Salva();
    salvoNo_ = corrente_;
    salvoTamanho_ = tam;
    salvoHash_ = hash_;
    salvoPot_ = potInicio_;
    if (potencia_ < (std::uint64_t{1} << 62)) potencia_ <<= 1;
    lambda_ = 0;
  }
  return false;
}

TResultado TExecucao::PassoGeral(bool verifica) {
  const bool laco = opcoes_.DetectaLaco;
  if (verifica && laco && Laco()) return TResultado::Laco;
  const TNo& no = programa_.Nos()[static_cast<std::size_t>(corrente_)];
  std::int32_t proximo;
  if (Le(no)) {
    // X is not empty here: this step runs only on X held in pieces (whose
    // runs are never empty) or on a run of at least four at the front.
    const auto b = static_cast<unsigned char>(x_.Simbolo(0));
    proximo = Leitura(no, b, programa_.Tabela().data(), programa_.Lista().data(), programa_.Classes(),
                      programa_.Vazio());
    if (proximo < 0) {
      ++passos_;
      return Fim(no);
    }
    if (opcoes_.Macro && no.ciclos >= 0) {
      if (const TProgramaCompilado::TCiclo* ciclo = programa_.Ciclo(no, b); ciclo && PassoMacro(*ciclo)) {
        return TResultado::Continua;
      }
      negNo_ = corrente_;
      negByte_ = b;
      negAte_ = passos_ + 1024;
    }
    x_.RetiraInicio(1);
    if (laco) {
      hash_ -= (b + 1ull) * potInicio_;
      potInicio_ *= BaseHash;
    }
  } else {
    if (no.tipo == TProgramaCompilado::tnAtribui && no.simbolo >= 0) {
      // Not executed: X stays as it is, and the label is not counted.
      if (x_.TamanhoPalavra() >= limiteX_) return TResultado::Memoria;
      x_.InsereSimbolo(static_cast<char>(no.simbolo));
      if (laco) {
        hash_ += (static_cast<std::uint64_t>(no.simbolo) + 1) * potFim_;
        potFim_ *= BaseHash;
      }
    }
    proximo = Seguinte(no);
  }
  ++passos_;
  if (proximo < 0) return Fim(no);
  corrente_ = proximo;
  return TResultado::Continua;
}

bool TExecucao::PassoMacro(const TProgramaCompilado::TCiclo& ciclo) {
  // Turns of the cycle that fit under the step bound and, when it appends more
  // than it reads, under the bounds on X: turn j takes X at most to
  // |X| + j (|s| - 1) symbols, just after its last append, which single steps
  // execute on X one shorter. Turns past the memory bound are left to single
  // steps, which end the run with Memoria at the assignment that meets it.
  const std::uint64_t comprimento = ciclo.passos;
  std::uint64_t limite = opcoes_.LimitePassos != 0 ? opcoes_.LimitePassos : UINT64_MAX;
  if (parada_ != 0) limite = std::min(limite, parada_);
  if (passos_ >= limite) return false;
  std::uint64_t voltas = (limite - passos_) / comprimento;
  const std::uint64_t m = ciclo.tamanho;
  if (m > 1) {
    const std::uint64_t maximo =
        std::min({opcoes_.MaximoX != 0 ? opcoes_.MaximoX : MaiorX, limiteX_, MaiorX});
    const std::uint64_t tamanho = x_.TamanhoPalavra();
    if (tamanho >= maximo) return false;
    voltas = std::min(voltas, (maximo - tamanho) / (m - 1));
  }
  if (voltas < 2) return false;
  voltas = x_.CorridaInicial(voltas);
  if (voltas < 2) return false;

  x_.RetiraInicio(voltas);
  const std::string_view s = programa_.Anexo(ciclo);
  if (ciclo.uniforme) {
    x_.InsereCorrida(s[0], m * voltas);
  } else if (m > 0) {
    for (std::uint64_t i = 0; i < voltas; ++i) x_.InsereSimbolo(s);
  }
  if (opcoes_.DetectaLaco) {
    const TSomaPotencia lidos = GeometricaBase(voltas);
    hash_ -= (ciclo.simbolo + 1ull) * potInicio_ * lidos.soma;
    potInicio_ *= lidos.potencia;
    if (ciclo.uniforme) {
      const TSomaPotencia anexos = GeometricaBase(m * voltas);
      hash_ += (static_cast<unsigned char>(s[0]) + 1ull) * potFim_ * anexos.soma;
      potFim_ *= anexos.potencia;
    } else if (m > 0) {
      std::uint64_t hs = 0, p = 1;
      for (char c : s) {
        hs += (static_cast<unsigned char>(c) + 1ull) * p;
        p *= BaseHash;
      }
      const TSomaPotencia anexos = Geometrica(p, voltas);
      hash_ += hs * potFim_ * anexos.soma;
      potFim_ *= anexos.potencia;
    }
    // The loop check before this step counted one label.
    lambda_ += comprimento * voltas - 1;
  }
  passos_ += comprimento * voltas;
  ++passosMacro_;
  return true;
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

// ---------------------------------------------------------------------------

void TExecucao::Prepara() {
  anterior_ = -1;
  atual_ = programa_.Inicio();
}

TExecucao::TPasso TExecucao::Passo() {
  TPasso passo;
  if (atual_ < 0) {
    passo.Resultado = TResultado::SemPartida;
    return passo;
  }
  const TNo& no = programa_.Nos()[static_cast<std::size_t>(atual_)];
  passo.Executado = programa_.Rotulo(atual_);
  std::int32_t proximo;
  if (Le(no)) {
    const int b = x_.Vazia() ? -1 : static_cast<unsigned char>(x_.Simbolo(0));
    proximo = programa_.Alvo(no, b);
    if (proximo >= 0 && b >= 0) x_.RetiraInicio(1);
  } else {
    if (no.tipo == TProgramaCompilado::tnAtribui && no.simbolo >= 0) {
      if (opcoes_.LimiteMemoria != 0 &&
          x_.TamanhoPalavra() >=
              MaiorXNoLimite(x_.Capacidade(), x_.TamanhoPalavra(), opcoes_.LimiteMemoria, false)) {
        passo.Resultado = TResultado::Memoria;
        return passo;
      }
      if (x_.AnelCheio() && !CresceX(false)) {
        passo.Resultado = TResultado::Memoria;
        return passo;
      }
      x_.InsereSimbolo(static_cast<char>(no.simbolo));
    }
    proximo = Seguinte(no);
  }
  if (proximo >= 0) {
    anterior_ = atual_;
    atual_ = proximo;
  } else {
    // A halt stays current (and is executed again); so does a read label
    // that found no target, which the window shows as just passed through.
    passo.Resultado = Fim(no);
    if (passo.Resultado == TResultado::Indefinicao) anterior_ = atual_;
  }
  if (traco_) traco_->AdicionaX(x_);
  return passo;
}

}  // namespace vren
