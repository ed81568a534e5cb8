#include "engine/execucao.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <functional>
#include <new>
#include <unordered_map>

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

// The fast loop's lookup for read labels by class or list, kept out of it so
// that it does not take registers from the loop.
[[gnu::noinline]] std::int32_t AlvoForaDoLaco(const TProgramaCompilado& p, const TProgramaCompilado::TNo& no,
                                              int b) {
  return p.Alvo(no, b);
}

// A read label that finds no target: undefined when it has transitions to
// choose from, without a way out (as any other label) when it has none.
TResultado SemAlvo(const TProgramaCompilado::TNo& no) {
  return no.prox < 0 ? TResultado::SemSaida : TResultado::Indefinicao;
}

}  // namespace

namespace {
// Every ending: the message the user reads and the code scripts read.
struct TDescricao {
  TResultado Resultado;
  std::string_view Mensagem;
  std::string_view Codigo;
};
constexpr TDescricao Descricoes[] = {
    {TResultado::Aceita, "Palavra Aceita", "ACEITA"},
    {TResultado::Rejeita, "Palavra Rejeitada", "REJEITADA"},
    {TResultado::Indefinicao, "Palavra Rejeitada por Indefinição", "INDEFINICAO"},
    {TResultado::SemSaida, "Computação interrompida: rótulo sem transição de saída", "SEM_SAIDA"},
    {TResultado::SemPartida, "O rótulo Partida não tem transição de saída: a computação não começa",
     "SEM_SAIDA"},
    {TResultado::Limite, "Computação interrompida: limite de passos atingido", "LIMITE"},
    {TResultado::Laco,
     "Laço infinito: a máquina voltou ao mesmo rótulo com o mesmo conteúdo de X e nunca vai parar", "LACO"},
    {TResultado::Memoria, "Computação interrompida: limite de memória atingido", "MEMORIA"},
};
const TDescricao* Descricao(TResultado resultado) {
  for (const TDescricao& d : Descricoes)
    if (d.Resultado == resultado) return &d;
  return nullptr;  // Continua: not an ending
}
}  // namespace

std::string_view Mensagem(TResultado resultado) {
  const TDescricao* d = Descricao(resultado);
  return d ? d->Mensagem : std::string_view();
}

std::string_view Codigo(TResultado resultado) {
  const TDescricao* d = Descricao(resultado);
  return d ? d->Codigo : std::string_view();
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
  if (no.tipo == tnLerByte) return tabela_[static_cast<std::size_t>(no.tabela) + (b < 0 ? 256 : b)];
  if (no.tipo == tnLer) {
    return tabela_[static_cast<std::size_t>(no.tabela) + (b < 0 ? vazio_ : classe_[b])];
  }
  if (no.tipo != tnLerLista) return -1;
  const std::int32_t* l = lista_.data() + no.tabela;
  if (b < 0) return l[1];
  for (std::int32_t j = 0; j < l[0]; ++j) {
    if (l[2 + 2 * j] == b) return l[3 + 2 * j];
  }
  return -1;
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

// ---------------------------------------------------------------------------

TExecucao::TExecucao(const TProgramaCompilado& programa, TVariavelX& x, TTraco* traco, TOpcoesExecucao opcoes)
    : programa_(programa), x_(x), traco_(traco), opcoes_(opcoes) {
  // Macro steps hold long runs as counts, but X is laid out in full to be
  // shown, compared or continued one label at a time: they never take X past
  // what the memory bound leaves room for (a byte per symbol, and the copies
  // loop detection keeps).
  if (opcoes_.MaximoX == 0 && opcoes_.LimiteMemoria != 0)
    opcoes_.MaximoX = opcoes_.LimiteMemoria / (opcoes_.DetectaLaco ? 3 : 2);
}

TResultado TExecucao::Inicia() {
  if (traco_) {
    traco_->Limpa();
    traco_->AdicionaPalavra(x_.Conteudo());
  }
  passos_ = 0;
  passosMacro_ = 0;
  pendentes_ = 0;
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
  const bool traco = traco_ != nullptr;
  const bool laco = opcoes_.DetectaLaco;
  TResultado r;
  try {
    if (opcoes_.Macro && !traco) {
      r = RodaMacro(maxPassos);
    } else {
      x_.Achata();
      std::uint64_t fim = passos_ + std::min(maxPassos, UINT64_MAX - passos_);
      TResultado aoFim = TResultado::Continua;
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
    if (passos_ >= fimFatia) return TResultado::Continua;
    TResultado r;
    const bool plana = x_.Plana();
    if (plana || (x_.trechos_.front().simbolo < 0 && x_.trechos_.front().n > 0)) {
      // Single steps in the fast loop, over X all in its ring or over the ring
      // bytes at its front.
      std::uint64_t fim = fimFatia;
      TResultado aoFim = TResultado::Continua;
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
  const TProgramaCompilado::TNo& no = programa_.Nos()[static_cast<std::size_t>(corrente_)];
  std::int32_t proximo;
  switch (no.tipo) {
    case TProgramaCompilado::tnLer:
    case TProgramaCompilado::tnLerByte:
    case TProgramaCompilado::tnLerLista: {
      if (x_.Vazia()) {
        proximo = programa_.Alvo(no, -1);
        ++passos_;
        if (proximo < 0) return SemAlvo(no);
        corrente_ = proximo;
        return TResultado::Continua;
      }
      const auto b = static_cast<unsigned char>(x_.Simbolo(0));
      proximo = programa_.Alvo(no, b);
      if (proximo < 0) {
        ++passos_;
        return SemAlvo(no);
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
      ++passos_;
      corrente_ = proximo;
      return TResultado::Continua;
    }
    case TProgramaCompilado::tnAtribui:
      if (no.simbolo >= 0) {
        x_.InsereSimbolo(static_cast<char>(no.simbolo));
        if (laco) {
          hash_ += (static_cast<std::uint64_t>(no.simbolo) + 1) * potFim_;
          potFim_ *= BaseHash;
        }
      }
      ++passos_;
      if (no.prox < 0) return TResultado::SemSaida;
      corrente_ = no.prox;
      return TResultado::Continua;
    case TProgramaCompilado::tnPara:
      ++passos_;
      return no.aceita ? TResultado::Aceita : TResultado::Rejeita;
    default:
      ++passos_;
      if (no.prox < 0) return TResultado::SemSaida;
      corrente_ = no.prox;
      return TResultado::Continua;
  }
}

bool TExecucao::PassoMacro(const TProgramaCompilado::TCiclo& ciclo) {
  // Turns of the cycle that fit under the step bound and, when it appends more
  // than it reads, under the bound on X: turn j takes X at most to
  // |X| + j (|s| - 1) symbols, just after its last append.
  const std::uint64_t comprimento = ciclo.passos;
  const std::uint64_t limite = opcoes_.LimitePassos != 0 ? opcoes_.LimitePassos : UINT64_MAX;
  if (passos_ >= limite) return false;
  std::uint64_t voltas = (limite - passos_) / comprimento;
  const std::uint64_t m = ciclo.tamanho;
  if (m > 1) {
    const std::uint64_t maximo = opcoes_.MaximoX != 0 ? std::min(opcoes_.MaximoX, MaiorX) : MaiorX;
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

void TExecucao::AnotaLinha() { traco_->AdicionaPalavra(x_.Conteudo()); }

bool TExecucao::CresceX(bool detectaLaco) {
  if (opcoes_.LimiteMemoria != 0 && MemoriaParaCrescer(x_.capacidade_, detectaLaco) > opcoes_.LimiteMemoria)
    return false;
  try {
    x_.Cresce(x_.tamanho_ + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

template <bool kTraco, bool kLaco, bool kMacro, bool kTrechos>
TResultado TExecucao::Roda(std::uint64_t fim, TResultado aoFim) {
  const TProgramaCompilado::TNo* const nos = programa_.Nos().data();
  const std::int32_t* const tabela = programa_.Tabela().data();

  // The whole state lives in locals for the length of the slice: X's buffer is
  // char, which may alias anything, so state read through `this` would be
  // reloaded after every store into X.
  char* buf = x_.buf_.get();
  std::size_t mascara = x_.mascara_;
  std::size_t ini = x_.inicio_;
  std::size_t tam = x_.tamanho_;
  std::int32_t L = corrente_;
  // Labels left before `fim` (one register fewer than a count and its end).
  std::uint64_t restantes = fim - passos_;

  std::uint64_t hash = hash_, potIni = potInicio_, potFim = potFim_;
  std::int32_t salvoNo = salvoNo_;
  std::size_t salvoTamanho = salvoTamanho_;
  std::uint64_t salvoHash = salvoHash_, salvoPot = salvoPot_;
  std::uint64_t potencia = potencia_, lambda = lambda_;

  bool cabecaAberta = kTraco && !traco_->InicioCompleto();
  if constexpr (kTraco) {
    if (!cabecaAberta && registro_.empty()) registro_.assign(TamanhoRegistro, 0);
  }
  std::uint16_t* registro = registro_.data();
  std::uint64_t pendentes = pendentes_;

  // X with runs (kTrechos): the loop reads the ring bytes of the front piece,
  // `frente` of them, and appends to a piece of ring bytes at the back; the
  // runs between stay as they are, `corrida` symbols in all.
  std::uint64_t frente = 0, anexados = 0, corrida = 0;
  if constexpr (kTrechos) {
    if (x_.trechos_.back().simbolo >= 0) x_.trechos_.push_back({0, -1});
    frente = x_.trechos_.front().n;
    corrida = x_.emCorridas_;
  }

  auto guarda = [&] {
    x_.inicio_ = ini;
    x_.tamanho_ = tam;
    if constexpr (kTrechos) {
      x_.trechos_.front().n = frente;
      x_.trechos_.back().n += anexados;
      anexados = 0;
    }
    corrente_ = L;
    passos_ = fim - restantes;
    hash_ = hash;
    potInicio_ = potIni;
    potFim_ = potFim;
    salvoNo_ = salvoNo;
    salvoTamanho_ = salvoTamanho;
    salvoHash_ = salvoHash;
    salvoPot_ = salvoPot;
    potencia_ = potencia;
    lambda_ = lambda;
    pendentes_ = pendentes;
  };

  TResultado resultado = TResultado::Continua;
  for (;;) {
    if (restantes == 0) {
      resultado = aoFim;
      break;
    }
    if constexpr (kLaco) {
      // The state is (label about to run, X); the machine is deterministic, so
      // meeting a saved state again proves an endless loop. The hash only
      // filters: the saved copy of X confirms.
      if (L == salvoNo && tam + corrida == salvoTamanho && hash * salvoPot == salvoHash * potIni) {
        guarda();
        if (kMacro ? IgualSalvo() : x_.Conteudo() == salvoConteudo_) {
          resultado = TResultado::Laco;
          break;
        }
      }
      // (A macro step may carry lambda past potencia.)
      if (kMacro ? ++lambda >= potencia : ++lambda == potencia) {
        guarda();
        if constexpr (kMacro) {
          Salva();
        } else {
          salvoConteudo_ = x_.Conteudo();
        }
        salvoNo = L;
        salvoTamanho = tam + corrida;
        salvoHash = hash;
        salvoPot = potIni;
        potencia <<= 1;
        if constexpr (kMacro) potencia = std::min(potencia, std::uint64_t{1} << 62);
        lambda = 0;
      }
    }

    const TProgramaCompilado::TNo& no = nos[L];
    --restantes;
    std::uint16_t op = 0;
    std::int32_t proximo;
    bool parou = false;
    // After the lookup of a read label's target on the front byte `b`.
    auto retira = [&](unsigned char b) {
      if (proximo >= 0) {
        if constexpr (kMacro) {
          // A run at the front that this label may cycle over: the general
          // step decides. The next byte first: it is in the ring even past
          // the end of X, and it rules out most steps at once.
          if (buf[(ini + 1) & mascara] == static_cast<char>(b) && no.ciclos >= 0 &&
              (no.simbolo == b || no.simbolo == -2) && (kTrechos ? frente : tam) >= 4 &&
              buf[(ini + 2) & mascara] == static_cast<char>(b) &&
              buf[(ini + 3) & mascara] == static_cast<char>(b) &&
              !(L == negNo_ && b == negByte_ && fim - restantes < negAte_)) {
            ++restantes;
            desvio_ = true;
            parou = true;
            return;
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
        resultado = SemAlvo(no);
        parou = true;
      }
    };
    // Few cases, so that the switch stays a short chain of tests: the read
    // labels of large programs (by class or list) go with the start label.
    switch (no.tipo) {
      case TProgramaCompilado::tnLerByte: {
        if constexpr (kTrechos) {
          if (frente == 0) {  // a run at the front: the general step reads it
            ++restantes;
            desvio_ = true;
            parou = true;
            break;
          }
        }
        if (tam != 0) {
          const auto b = static_cast<unsigned char>(buf[ini]);
          proximo = tabela[no.tabela + b];
          retira(b);
        } else {
          proximo = tabela[no.tabela + 256];
          if (proximo < 0) {
            resultado = SemAlvo(no);
            parou = true;
          }
        }
        break;
      }
      case TProgramaCompilado::tnAtribui: {
        if (no.simbolo >= 0) {
          if (tam == x_.capacidade_) {  // (read from X: one register fewer)
            guarda();
            if (!CresceX(kLaco)) {
              // The assignment does not execute: X and the trace stay as they
              // are. (Leaving by the loop's own exit keeps the loop as fast as
              // it was; an early return here cost 5-8% per step.)
              ++restantes;  // not executed: not counted
              resultado = TResultado::Memoria;
              goto fim;
            }
            buf = x_.buf_.get();
            mascara = x_.mascara_;
            ini = x_.inicio_;
          }
          const auto b = static_cast<unsigned char>(no.simbolo);
          buf[(ini + tam) & mascara] = static_cast<char>(b);
          ++tam;
          if constexpr (kTrechos) ++anexados;
          if constexpr (kLaco) {
            hash += (b + 1ull) * potFim;
            potFim *= BaseHash;
          }
          op = static_cast<std::uint16_t>(OpInseriu | b);
        }
        proximo = no.prox;
        break;
      }
      case TProgramaCompilado::tnPara:
        proximo = L;
        resultado = no.aceita ? TResultado::Aceita : TResultado::Rejeita;
        parou = true;
        break;
      default:
        if (no.tipo == TProgramaCompilado::tnLer || no.tipo == TProgramaCompilado::tnLerLista) {
          if (kTrechos && frente == 0) {
            ++restantes;
            desvio_ = true;
            parou = true;
          } else if (tam != 0) {
            const auto b = static_cast<unsigned char>(buf[ini]);
            proximo = AlvoForaDoLaco(programa_, no, b);
            retira(b);
          } else {
            proximo = AlvoForaDoLaco(programa_, no, -1);
            if (proximo < 0) {
              resultado = SemAlvo(no);
              parou = true;
            }
          }
        } else {  // start label (or a kind that executes nothing)
          proximo = no.prox;
        }
        break;
    }

    if constexpr (kTraco) {
      if (cabecaAberta) {
        guarda();
        AnotaLinha();
        cabecaAberta = !traco_->InicioCompleto();
        if (!cabecaAberta && registro_.empty()) {
          registro_.assign(TamanhoRegistro, 0);
          registro = registro_.data();
        }
      } else {
        registro[pendentes & (TamanhoRegistro - 1)] = op;
        ++pendentes;
      }
    }
    if (parou) break;
    if (proximo < 0) {
      resultado = TResultado::SemSaida;
      break;
    }
    L = proximo;
  }
fim:
  guarda();
  if constexpr (kTrechos) {
    if (x_.trechos_.front().n == 0) x_.trechos_.pop_front();
    if (x_.trechos_.back().n == 0) x_.trechos_.pop_back();
  }
  return resultado;
}

void TExecucao::SincronizaTraco() {
  if (!traco_ || pendentes_ == 0) return;
  // Walk back from the present X, undoing one change per line, as far as the
  // trace keeps last lines.
  const std::uint64_t n = pendentes_;
  const std::uint64_t maximo = std::min<std::uint64_t>(n, TTraco::MaxLinhasFim);
  std::deque<char> atual;
  for (std::size_t i = 0; i < x_.TamanhoPalavra(); ++i) atual.push_back(x_.Simbolo(i));
  std::vector<std::string> linhas;  // newest first
  std::size_t bytes = 0;
  for (std::uint64_t k = 0; k < maximo; ++k) {
    if (k > 0 && bytes + atual.size() > TTraco::MaxBytesFim) break;
    linhas.emplace_back(atual.begin(), atual.end());
    bytes += atual.size();
    const std::uint16_t op = registro_[(n - 1 - k) & (TamanhoRegistro - 1)];
    if (op & OpInseriu) {
      atual.pop_back();
    } else if (op & OpRetirou) {
      atual.push_front(static_cast<char>(op & 0xFF));
    }
  }
  traco_->Omite(n - linhas.size());
  for (auto it = linhas.rbegin(); it != linhas.rend(); ++it) traco_->AdicionaPalavra(std::move(*it));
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
  const auto& no = programa_.Nos()[static_cast<std::size_t>(atual_)];
  passo.Executado = programa_.Rotulo(atual_);
  std::int32_t lido = -1;
  bool parou = false;
  switch (no.tipo) {
    case TProgramaCompilado::tnLer:
    case TProgramaCompilado::tnLerByte:
    case TProgramaCompilado::tnLerLista: {
      if (!x_.Vazia()) {
        lido = programa_.Alvo(no, static_cast<unsigned char>(x_.Simbolo(0)));
        if (lido >= 0) x_.RetiraInicio(1);
      } else {
        lido = programa_.Alvo(no, -1);
      }
      break;
    }
    case TProgramaCompilado::tnAtribui:
      if (no.simbolo >= 0) {
        if (x_.tamanho_ == x_.capacidade_ && !CresceX(false)) {
          passo.Resultado = TResultado::Memoria;
          return passo;
        }
        x_.InsereSimbolo(static_cast<char>(no.simbolo));
      }
      break;
    case TProgramaCompilado::tnPara:
      parou = true;
      passo.Resultado = no.aceita ? TResultado::Aceita : TResultado::Rejeita;
      break;
    default:
      break;
  }
  if (!parou) {
    if (no.prox >= 0) {
      anterior_ = atual_;
      if (no.tipo == TProgramaCompilado::tnLer || no.tipo == TProgramaCompilado::tnLerByte ||
          no.tipo == TProgramaCompilado::tnLerLista) {
        if (lido >= 0) {
          atual_ = lido;
        } else {
          passo.Resultado = TResultado::Indefinicao;
        }
      } else {
        atual_ = no.prox;
      }
    } else {
      passo.Resultado = TResultado::SemSaida;
    }
  }
  if (traco_) traco_->AdicionaPalavra(x_.Conteudo());
  return passo;
}

}  // namespace vren
