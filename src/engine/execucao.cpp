#include "engine/execucao.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <new>
#include <unordered_map>

namespace vren {
namespace {

constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;  // odd, so invertible mod 2^64
constexpr std::size_t kVazio = 256;                     // slot of the empty-X target
constexpr std::size_t kRegistro = std::bit_ceil(TTraco::MaxLinhasFim);
constexpr std::uint16_t kInseriu = 0x100;
constexpr std::uint16_t kRetirou = 0x200;

}  // namespace

std::string_view Mensagem(TResultado resultado) {
  switch (resultado) {
    case TResultado::Aceita:
      return "Palavra Aceita";
    case TResultado::Rejeita:
      return "Palavra Rejeitada";
    case TResultado::Indefinicao:
      return "Palavra Rejeitada por Indefinição";
    case TResultado::SemSaida:
      return "Computação interrompida: rótulo sem transição de saída";
    case TResultado::SemPartida:
      return "O rótulo Partida não tem transição de saída: a computação não começa";
    case TResultado::Limite:
      return "Computação interrompida: limite de passos atingido";
    case TResultado::Laco:
      return "Laço infinito: a máquina voltou ao mesmo rótulo com o mesmo conteúdo de X e nunca vai parar";
    case TResultado::Memoria:
      return "Computação interrompida: limite de memória atingido";
    case TResultado::Continua:
      break;
  }
  return "";
}

std::string_view Codigo(TResultado resultado) {
  switch (resultado) {
    case TResultado::Aceita:
      return "ACEITA";
    case TResultado::Rejeita:
      return "REJEITADA";
    case TResultado::Indefinicao:
      return "INDEFINICAO";
    case TResultado::SemSaida:
    case TResultado::SemPartida:
      return "SEM_SAIDA";
    case TResultado::Limite:
      return "LIMITE";
    case TResultado::Laco:
      return "LACO";
    case TResultado::Memoria:
      return "MEMORIA";
    case TResultado::Continua:
      break;
  }
  return "";
}

// ---------------------------------------------------------------------------

TProgramaCompilado::TProgramaCompilado(const TPrograma& programa) {
  std::unordered_map<const TRotulo*, std::int32_t> indice;
  indice.reserve(programa.ListaRotulos.size() * 2 + 1);
  auto no = [&](const TRotulo* r) -> std::int32_t {
    auto [it, novo] = indice.try_emplace(r, static_cast<std::int32_t>(nos_.size()));
    if (novo) {
      TNo n;
      n.tipo = r->Tipo;
      if (r->Tipo == trAtribuicao && r->Texto.size() >= 9)
        n.simbolo = static_cast<unsigned char>(r->Texto[8]);
      n.aceita = r->Texto == TextoAceita;
      if (r->Tipo == trLer) {
        n.tabela = static_cast<std::int32_t>(tabela_.size());
        tabela_.resize(tabela_.size() + kVazio + 1, -1);
      }
      nos_.push_back(n);
      rotulos_.push_back(r);
    }
    return it->second;
  };

  for (const TRotulo* r : programa.ListaRotulos) no(r);
  if (programa.RotuloPartida) no(programa.RotuloPartida);

  for (const TTransicao* t : programa.ListaTransicoes) {
    const std::int32_t o = no(t->Origem);
    const std::int32_t d = no(t->Destino);
    TNo& n = nos_[static_cast<std::size_t>(o)];
    if (n.prox < 0) n.prox = d;
    if (t->Origem == programa.RotuloPartida) inicio_ = d;
    if (n.tipo == trLer) {
      std::int32_t* alvos = tabela_.data() + n.tabela;
      // A read takes the first transition whose symbol equals the leftmost
      // symbol (one byte); on an empty X, the first whose symbol is empty or
      // the empty-word symbol.
      if (t->Simbolo.size() == 1) {
        std::int32_t& alvo = alvos[static_cast<unsigned char>(t->Simbolo[0])];
        if (alvo < 0) alvo = d;
      }
      if ((t->Simbolo.empty() || t->Simbolo == programa.SimboloVazio) && alvos[kVazio] < 0) alvos[kVazio] = d;
    }
  }
}

std::int32_t TProgramaCompilado::No(const TRotulo* rotulo) const {
  if (!rotulo) return -1;
  auto it = std::find(rotulos_.begin(), rotulos_.end(), rotulo);
  return it == rotulos_.end() ? -1 : static_cast<std::int32_t>(it - rotulos_.begin());
}

std::uint64_t MemoriaParaCrescer(std::size_t capacidade, bool detectaLaco) {
  // TVariavelX::Cresce starts at 16 bytes and doubles.
  const std::uint64_t nova = capacidade == 0 ? 16 : 2 * std::uint64_t{capacidade};
  return detectaLaco ? 3 * nova : capacidade + nova;
}

// ---------------------------------------------------------------------------

TExecucao::TExecucao(const TProgramaCompilado& programa, TVariavelX& x, TTraco* traco, TOpcoesExecucao opcoes)
    : programa_(programa), x_(x), traco_(traco), opcoes_(opcoes) {}

TResultado TExecucao::Inicia() {
  if (traco_) {
    traco_->Limpa();
    traco_->AdicionaPalavra(x_.Conteudo());
  }
  passos_ = 0;
  pendentes_ = 0;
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
  for (std::size_t i = 0; i < x_.TamanhoPalavra(); ++i) {
    hash_ += (static_cast<unsigned char>(x_.Simbolo(i)) + 1ull) * potFim_;
    potFim_ *= kBase;
  }
  salvoNo_ = -1;
  // The first checkpoint comes only after |X| steps, so that saving copies of
  // X costs O(1) per step amortized.
  potencia_ = std::bit_ceil(x_.TamanhoPalavra() + 1);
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
    if (traco && laco) {
      r = Roda<true, true>(maxPassos);
    } else if (traco) {
      r = Roda<true, false>(maxPassos);
    } else if (laco) {
      r = Roda<false, true>(maxPassos);
    } else {
      r = Roda<false, false>(maxPassos);
    }
  } catch (const std::bad_alloc&) {
    // A copy of X (loop detection, trace) found no memory. Roda saved its
    // state before each such copy, so the count of executed labels is exact.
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

template <bool kTraco, bool kLaco>
TResultado TExecucao::Roda(std::uint64_t maxPassos) {
  const TProgramaCompilado::TNo* const nos = programa_.Nos().data();
  const std::int32_t* const tabela = programa_.Tabela().data();

  // The whole state lives in locals for the length of the slice: X's buffer is
  // char, which may alias anything, so state read through `this` would be
  // reloaded after every store into X.
  char* buf = x_.buf_.get();
  std::size_t mascara = x_.mascara_;
  std::size_t cap = x_.capacidade_;
  std::size_t ini = x_.inicio_;
  std::size_t tam = x_.tamanho_;
  std::int32_t L = corrente_;
  std::uint64_t passos = passos_;

  std::uint64_t hash = hash_, potIni = potInicio_, potFim = potFim_;
  std::int32_t salvoNo = salvoNo_;
  std::size_t salvoTamanho = salvoTamanho_;
  std::uint64_t salvoHash = salvoHash_, salvoPot = salvoPot_;
  std::uint64_t potencia = potencia_, lambda = lambda_;

  bool cabecaAberta = kTraco && !traco_->InicioCompleto();
  if constexpr (kTraco) {
    if (!cabecaAberta && registro_.empty()) registro_.assign(kRegistro, 0);
  }
  std::uint16_t* registro = registro_.data();
  std::uint64_t pendentes = pendentes_;

  std::uint64_t fim = passos + std::min(maxPassos, UINT64_MAX - passos);
  TResultado limite = TResultado::Continua;
  if (opcoes_.LimitePassos != 0 && opcoes_.LimitePassos <= fim) {
    fim = std::max(passos, opcoes_.LimitePassos);
    limite = TResultado::Limite;
  }

  auto guarda = [&] {
    x_.inicio_ = ini;
    x_.tamanho_ = tam;
    corrente_ = L;
    passos_ = passos;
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
    if (passos == fim) {
      resultado = limite;
      break;
    }
    if constexpr (kLaco) {
      // The state is (label about to run, X); the machine is deterministic, so
      // meeting a saved state again proves an endless loop. The hash only
      // filters: the saved copy of X confirms.
      if (L == salvoNo && tam == salvoTamanho && hash * salvoPot == salvoHash * potIni) {
        guarda();
        if (x_.Conteudo() == salvoConteudo_) {
          resultado = TResultado::Laco;
          break;
        }
      }
      if (++lambda == potencia) {
        guarda();
        salvoConteudo_ = x_.Conteudo();
        salvoNo = L;
        salvoTamanho = tam;
        salvoHash = hash;
        salvoPot = potIni;
        potencia <<= 1;
        lambda = 0;
      }
    }

    const TProgramaCompilado::TNo& no = nos[L];
    ++passos;
    std::uint16_t op = 0;
    std::int32_t proximo;
    bool parou = false;
    switch (no.tipo) {
      case trLer: {
        if (tam != 0) {
          const auto b = static_cast<unsigned char>(buf[ini]);
          proximo = tabela[no.tabela + b];
          if (proximo >= 0) {
            ini = (ini + 1) & mascara;
            --tam;
            if constexpr (kLaco) {
              hash -= (b + 1ull) * potIni;
              potIni *= kBase;
            }
            op = static_cast<std::uint16_t>(kRetirou | b);
          }
        } else {
          proximo = tabela[no.tabela + kVazio];
        }
        if (proximo < 0) {
          // A read label with no outgoing transition at all has no way out,
          // as any other label: only one that has transitions is undefined.
          resultado = no.prox < 0 ? TResultado::SemSaida : TResultado::Indefinicao;
          parou = true;
        }
        break;
      }
      case trAtribuicao: {
        if (no.simbolo >= 0) {
          if (tam == cap) {
            guarda();
            if (!CresceX(kLaco)) {
              // The assignment does not execute: X and the trace stay as they
              // are. (Leaving by the loop's own exit keeps the loop as fast as
              // it was; an early return here cost 5-8% per step.)
              --passos;
              resultado = TResultado::Memoria;
              goto fim;
            }
            buf = x_.buf_.get();
            mascara = x_.mascara_;
            cap = x_.capacidade_;
            ini = x_.inicio_;
          }
          const auto b = static_cast<unsigned char>(no.simbolo);
          buf[(ini + tam) & mascara] = static_cast<char>(b);
          ++tam;
          if constexpr (kLaco) {
            hash += (b + 1ull) * potFim;
            potFim *= kBase;
          }
          op = static_cast<std::uint16_t>(kInseriu | b);
        }
        proximo = no.prox;
        break;
      }
      case trParada:
        proximo = L;
        resultado = no.aceita ? TResultado::Aceita : TResultado::Rejeita;
        parou = true;
        break;
      default:  // start label (or a kind that executes nothing)
        proximo = no.prox;
        break;
    }

    if constexpr (kTraco) {
      if (cabecaAberta) {
        guarda();
        AnotaLinha();
        cabecaAberta = !traco_->InicioCompleto();
        if (!cabecaAberta && registro_.empty()) {
          registro_.assign(kRegistro, 0);
          registro = registro_.data();
        }
      } else {
        registro[pendentes & (kRegistro - 1)] = op;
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
    const std::uint16_t op = registro_[(n - 1 - k) & (kRegistro - 1)];
    if (op & kInseriu) {
      atual.pop_back();
    } else if (op & kRetirou) {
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
    case trLer: {
      const std::int32_t* alvos = programa_.Tabela().data() + no.tabela;
      if (!x_.Vazia()) {
        lido = alvos[static_cast<unsigned char>(x_.Simbolo(0))];
        if (lido >= 0) x_.RetiraSimbolo();
      } else {
        lido = alvos[kVazio];
      }
      break;
    }
    case trAtribuicao:
      if (no.simbolo >= 0) {
        if (x_.TamanhoPalavra() == x_.capacidade_ && !CresceX(false)) {
          passo.Resultado = TResultado::Memoria;
          return passo;
        }
        x_.InsereSimbolo(static_cast<char>(no.simbolo));
      }
      break;
    case trParada:
      parou = true;
      passo.Resultado = no.aceita ? TResultado::Aceita : TResultado::Rejeita;
      break;
    default:
      break;
  }
  if (!parou) {
    if (no.prox >= 0) {
      anterior_ = atual_;
      if (no.tipo == trLer) {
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
