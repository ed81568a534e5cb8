// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/exercicio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_set>

#include "engine/correcao.h"
#include "files/substitui.h"
#include "model/cp1252.h"
#include "model/idioma.h"
#include "model/variavel_x.h"

namespace vren {

// ---------------------------------------------------------------------------
// Criteria and expected endings

std::string_view NomeCriterio(TCriterio c) {
  switch (c) {
    case TCriterio::Aceitacao:
      return "aceitacao";
    case TCriterio::Resultado:
      return "resultado";
    case TCriterio::XFinal:
      return "x-final";
  }
  return {};
}

std::optional<TCriterio> CriterioDoNome(std::string_view nome) {
  for (TCriterio c : {TCriterio::Aceitacao, TCriterio::Resultado, TCriterio::XFinal})
    if (nome == NomeCriterio(c)) return c;
  return std::nullopt;
}

std::string NomeLegivelCriterio(TCriterio c) {
  switch (c) {
    case TCriterio::Aceitacao:
      return VREN_TR("exercicio", "aceitação");
    case TCriterio::Resultado:
      return VREN_TR("exercicio", "resultado");
    case TCriterio::XFinal:
      return VREN_TR("exercicio", "X final");
  }
  return {};
}

std::string_view NomeNivelRetorno(TNivelRetorno n) {
  switch (n) {
    case TNivelRetorno::Nota:
      return "nota";
    case TNivelRetorno::Palavra:
      return "palavra";
    case TNivelRetorno::Completo:
      return "completo";
  }
  return {};
}

std::optional<TNivelRetorno> NivelRetornoDoNome(std::string_view nome) {
  for (TNivelRetorno n : {TNivelRetorno::Nota, TNivelRetorno::Palavra, TNivelRetorno::Completo})
    if (nome == NomeNivelRetorno(n)) return n;
  return std::nullopt;
}

std::string NomeLegivelCodigo(std::string_view codigo) {
  struct {
    std::string_view Codigo;
    const char* Nome;
  } static const nomes[] = {
      {"ACEITA", VREN_TR_NOOP("exercicio", "aceita")},
      {"REJEITADA", VREN_TR_NOOP("exercicio", "rejeitada")},
      {"INDEFINICAO", VREN_TR_NOOP("exercicio", "rejeitada por indefinição")},
      {"LIMITE", VREN_TR_NOOP("exercicio", "limite de passos atingido")},
      {"LACO", VREN_TR_NOOP("exercicio", "laço infinito")},
      {"SEM_SAIDA", VREN_TR_NOOP("exercicio", "rótulo sem saída")},
      {"MEMORIA", VREN_TR_NOOP("exercicio", "memória esgotada")},
  };
  for (const auto& n : nomes)
    if (n.Codigo == codigo) return Traduz("exercicio", n.Nome);
  return std::string(codigo);
}

std::string NomeLegivelResultado(TResultado r) { return NomeLegivelCodigo(Codigo(r)); }

std::string_view ChaveTipoDiferenca(TTipoDiferenca t) {
  switch (t) {
    case TTipoDiferenca::AceitaIndevidamente:
      return "aceita-indevidamente";
    case TTipoDiferenca::RejeitaIndevidamente:
      return "rejeita-indevidamente";
    case TTipoDiferenca::NaoPara:
      return "nao-para";
    case TTipoDiferenca::OutroFim:
      return "outro-fim";
    case TTipoDiferenca::OutroX:
      return "outro-x";
  }
  return {};
}

std::string NomeLegivelTipoDiferenca(TTipoDiferenca t) {
  switch (t) {
    case TTipoDiferenca::AceitaIndevidamente:
      return VREN_TR("exercicio", "aceita indevidamente");
    case TTipoDiferenca::RejeitaIndevidamente:
      return VREN_TR("exercicio", "rejeitada indevidamente");
    case TTipoDiferenca::NaoPara:
      return VREN_TR("exercicio", "o programa não para");
    case TTipoDiferenca::OutroFim:
      return VREN_TR("exercicio", "outro fim");
    case TTipoDiferenca::OutroX:
      return VREN_TR("exercicio", "outro X final");
  }
  return {};
}

namespace {
bool Parou(TResultado r) {
  return r == TResultado::Aceita || r == TResultado::Rejeita || r == TResultado::Indefinicao ||
         r == TResultado::SemSaida || r == TResultado::SemPartida;
}
}  // namespace

TTipoDiferenca TipoDiferenca(TCriterio, TEsperado esperado, TResultado obtido) {
  if (!Parou(obtido)) return TTipoDiferenca::NaoPara;
  const bool aceitou = obtido == TResultado::Aceita;
  const bool deviaAceitar = CodigoEsperado(esperado) == Codigo(TResultado::Aceita);
  if (aceitou && !deviaAceitar) return TTipoDiferenca::AceitaIndevidamente;
  if (!aceitou && deviaAceitar) return TTipoDiferenca::RejeitaIndevidamente;
  if (Codigo(obtido) != CodigoEsperado(esperado)) return TTipoDiferenca::OutroFim;
  return TTipoDiferenca::OutroX;
}

namespace {
constexpr std::size_t NumCodigos = sizeof CodigosResultado / sizeof CodigosResultado[0];
}

TEsperado EsperadoDe(TResultado r) {
  const std::string_view c = Codigo(r);
  for (std::size_t i = 0; i < NumCodigos; ++i)
    if (c == CodigosResultado[i]) return static_cast<TEsperado>(i + 1);
  return EsperadoFora;
}

std::string_view CodigoEsperado(TEsperado e) {
  if (e == EsperadoFora || e > NumCodigos) return {};
  return CodigosResultado[e - 1];
}

std::string TExercicio::Titulo() const {
  std::string_view t = Enunciado;
  if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
  t = t.substr(0, t.find('\n'));
  while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == '\t')) t.remove_suffix(1);
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '#')) t.remove_prefix(1);
  return std::string(t);
}

std::uint64_t TExercicio::Fora() const {
  return static_cast<std::uint64_t>(std::count(Esperados.begin(), Esperados.end(), EsperadoFora));
}

std::uint64_t TExercicio::Palavras() const { return Esperados.size() - Fora() + Extras.size(); }

std::string_view TExercicio::XEsperado(std::size_t i) const {
  if (i >= FimXEsperado.size()) return {};
  const std::size_t inicio = i == 0 ? 0 : FimXEsperado[i - 1];
  return std::string_view(XsEsperados).substr(inicio, FimXEsperado[i] - inicio);
}

void TExercicio::AnexaXEsperado(std::string_view x) {
  XsEsperados += x;
  FimXEsperado.push_back(static_cast<std::uint32_t>(XsEsperados.size()));
}

std::string TExercicio::ExcessoDeRotulos(const TPrograma& programa) const {
  const std::uint64_t n = programa.ListaRotulos.size();
  if (MaxRotulos == 0 || n <= MaxRotulos) return {};
  return VREN_TR("exercicio", "o programa tem ") + std::to_string(n) +
         VREN_TR("exercicio", " rótulos, e o exercício permite no máximo ") + std::to_string(MaxRotulos);
}

std::string ErroLimitesExercicio(const TExercicio& e) {
  if (e.Palavras() == 0)
    return VREN_TR("exercicio",
                   "o exercício não tem nenhuma palavra para conferir: o modelo não parou em nenhuma (todas "
                   "ficaram de fora), e então todo programa tiraria 100");
  if (e.LimitePassos == 0 || e.LimitePassos > MaxPassosExercicio)
    return VREN_TR("exercicio", "o limite de passos do exercício (") + std::to_string(e.LimitePassos) +
           VREN_TR("exercicio", ") precisa ir de 1 a ") + std::to_string(MaxPassosExercicio);
  if (e.Palavras() > MaxTrabalhoExercicio / e.LimitePassos)
    return VREN_TR("exercicio", "conferir um programa pode custar ") + std::to_string(e.Palavras()) +
           VREN_TR("exercicio", " palavras × ") + std::to_string(e.LimitePassos) +
           VREN_TR("exercicio",
                   " passos, mais que o limite de 2^40 rótulos executados; use um comprimento "
                   "ou um limite de passos menor");
  return {};
}

bool PareceExercicio(std::string_view bytes) { return bytes.starts_with("VRNX"); }

// ---------------------------------------------------------------------------
// The file
//
// A header of 14 bytes: "VRNX", the version (2 bytes, little-endian), the
// length of the content (4 bytes) and its CRC-32 (4 bytes); then the content
// compressed as one zlib stream. The content: numbers as LEB128 varints,
// strings as a varint length and the bytes. Version 2 adds, after the extras,
// the label budget (a varint) and the feedback level (a byte); an exercise
// that uses neither is written as version 1, which older readers take.

namespace {

constexpr char Magica[4] = {'V', 'R', 'N', 'X'};
constexpr std::uint16_t VersaoSimples = 1;
constexpr std::uint16_t Versao = 2;
constexpr std::size_t TamanhoCabecalho = 14;
constexpr std::uint64_t MaxConteudo = std::uint64_t{512} << 20;
constexpr std::uint64_t MaxArquivo = std::uint64_t{256} << 20;

void Varint(std::string& s, std::uint64_t v) {
  while (v >= 0x80) {
    s += static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  s += static_cast<char>(v);
}

void Cadeia(std::string& s, std::string_view v) {
  Varint(s, v.size());
  s += v;
}

void U32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint32_t LeU32(std::string_view b, std::size_t pos) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(b[pos + i])) << (8 * i);
  return v;
}

// Reads the content, telling where it fails.
class TLeitor {
 public:
  explicit TLeitor(std::string_view b) : b_(b) {}
  std::size_t Pos() const { return pos_; }
  bool Fim() const { return pos_ == b_.size(); }

  bool Numero(std::uint64_t& v, const char* campo) {
    v = 0;
    const std::size_t inicio = pos_;
    for (unsigned desloc = 0;; desloc += 7) {
      if (pos_ == b_.size())
        return Falha(inicio, std::string(VREN_TR("exercicio", "o conteúdo acaba no meio de ")) + campo);
      const auto c = static_cast<unsigned char>(b_[pos_++]);
      if (desloc > 63 || (desloc == 63 && (c & 0x7E)))
        return Falha(inicio, std::string(campo) + VREN_TR("exercicio", " grande demais"));
      v |= std::uint64_t(c & 0x7F) << desloc;
      if (!(c & 0x80)) return true;
    }
  }
  bool Bytes(std::string& s, std::uint64_t n, const char* campo) {
    if (n > b_.size() - pos_)
      return Falha(pos_, std::string(VREN_TR("exercicio", "o conteúdo acaba no meio de ")) + campo);
    s.assign(b_.data() + pos_, n);
    pos_ += n;
    return true;
  }
  bool Cadeia(std::string& s, const char* campo) {
    std::uint64_t n = 0;
    return Numero(n, campo) && Bytes(s, n, campo);
  }
  bool Falha(std::size_t onde, const std::string& porque) {
    if (erro_.empty())
      erro_ = "byte " + std::to_string(onde) + VREN_TR("exercicio", " do conteúdo descomprimido: ") + porque;
    return false;
  }
  const std::string& Erro() const { return erro_; }

 private:
  std::string_view b_;
  std::size_t pos_ = 0;
  std::string erro_;
};

bool Utf8Valido(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t ponto = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
      ponto = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      ponto = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      ponto = c & 0x07;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      ponto = (ponto << 6) | (d & 0x3F);
    }
    const char32_t minimo = n == 1 ? 0x80 : n == 2 ? 0x800 : 0x10000;
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

std::string GravaExercicio(const TExercicio& e) {
  std::string c;
  c += static_cast<char>(e.Criterio);
  Varint(c, e.Comprimento);
  Varint(c, e.LimitePassos);
  Cadeia(c, e.Alfabeto);
  Cadeia(c, e.Enunciado);
  Varint(c, e.Esperados.size());
  // Two words a byte, the first in the low nibble.
  const std::size_t inicio = c.size();
  c.append((e.Esperados.size() + 1) / 2, '\0');
  for (std::size_t i = 0; i < e.Esperados.size(); ++i)
    c[inicio + i / 2] = static_cast<char>(static_cast<unsigned char>(c[inicio + i / 2]) |
                                          ((e.Esperados[i] & 0x0F) << (i % 2 ? 4 : 0)));
  const bool comX = e.Criterio == TCriterio::XFinal;
  if (comX) {
    for (std::size_t i = 0; i < e.Esperados.size(); ++i) Cadeia(c, e.XEsperado(i));
  }
  Varint(c, e.Extras.size());
  for (const TPalavraExtra& x : e.Extras) {
    Cadeia(c, x.Palavra);
    c += static_cast<char>(x.Esperado);
    if (comX) Cadeia(c, x.X);
  }
  const std::uint16_t versao =
      e.MaxRotulos == 0 && e.Retorno == TNivelRetorno::Completo ? VersaoSimples : Versao;
  if (versao >= 2) {
    Varint(c, e.MaxRotulos);
    c += static_cast<char>(e.Retorno);
  }

  uLongf tamanho = compressBound(static_cast<uLong>(c.size()));
  std::string z(tamanho, '\0');
  if (compress2(reinterpret_cast<Bytef*>(z.data()), &tamanho, reinterpret_cast<const Bytef*>(c.data()),
                static_cast<uLong>(c.size()), 9) != Z_OK)
    throw std::bad_alloc();
  z.resize(tamanho);

  std::string arquivo(Magica, 4);
  arquivo += static_cast<char>(versao & 0xFF);
  arquivo += static_cast<char>(versao >> 8);
  U32(arquivo, static_cast<std::uint32_t>(c.size()));
  U32(arquivo, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(c.data()), static_cast<uInt>(c.size()))));
  return arquivo + z;
}

TLeituraExercicio LeExercicio(std::string_view b) {
  TLeituraExercicio r;
  auto falha = [&r](std::string erro) {
    r.Erro = std::move(erro);
    return r;
  };
  if (b.size() < 4 || std::memcmp(b.data(), Magica, 4) != 0)
    return falha(
        VREN_TR("exercicio", "byte 0: o arquivo não começa com \"VRNX\"; não é um exercício do simulador"));
  if (b.size() < TamanhoCabecalho)
    return falha("byte " + std::to_string(b.size()) +
                 VREN_TR("exercicio", ": o arquivo acaba no cabeçalho, que tem ") +
                 std::to_string(TamanhoCabecalho) + VREN_TR("exercicio", " bytes"));
  const unsigned versao =
      static_cast<unsigned char>(b[4]) | (unsigned(static_cast<unsigned char>(b[5])) << 8);
  if (versao < VersaoSimples || versao > Versao)
    return falha(VREN_TR("exercicio", "byte 4: o arquivo é da versão ") + std::to_string(versao) +
                 VREN_TR("exercicio", " do formato de exercícios, e este programa lê as versões 1 a ") +
                 std::to_string(Versao));
  const std::uint32_t tamanho = LeU32(b, 6);
  const std::uint32_t crc = LeU32(b, 10);
  if (tamanho > MaxConteudo)
    return falha(VREN_TR("exercicio", "byte 6: o conteúdo diz ter ") + std::to_string(tamanho) +
                 VREN_TR("exercicio", " bytes, mais que o limite de ") + std::to_string(MaxConteudo >> 20) +
                 " MiB");

  // Deflate shrinks at most about 1032 to 1: a header that claims more than
  // the stream can hold is refused before its room is taken.
  if (tamanho > (b.size() - TamanhoCabecalho) * 1032 + 64)
    return falha(VREN_TR("exercicio", "byte 6: o conteúdo diz ter ") + std::to_string(tamanho) +
                 VREN_TR("exercicio", " bytes, mais do que ") + std::to_string(b.size() - TamanhoCabecalho) +
                 VREN_TR("exercicio", " bytes comprimidos podem conter"));
  std::string c(tamanho, '\0');
  uLongf obtido = tamanho;
  uLong lidos = static_cast<uLong>(b.size() - TamanhoCabecalho);
  const int z = uncompress2(reinterpret_cast<Bytef*>(c.data()), &obtido,
                            reinterpret_cast<const Bytef*>(b.data() + TamanhoCabecalho), &lidos);
  if (z == Z_MEM_ERROR) throw std::bad_alloc();
  if (z != Z_OK || obtido != tamanho) {
    const std::size_t onde = TamanhoCabecalho + lidos;
    if (z == Z_BUF_ERROR && obtido == tamanho)
      return falha("byte " + std::to_string(onde) +
                   VREN_TR("exercicio", ": o conteúdo comprimido passa do tamanho que o cabeçalho diz (") +
                   std::to_string(tamanho) + VREN_TR("exercicio", " bytes)"));
    // All the input taken and still short: the file was cut.
    if (z == Z_BUF_ERROR || z == Z_OK || onde == b.size())
      return falha("byte " + std::to_string(b.size()) +
                   VREN_TR("exercicio", ": o conteúdo comprimido acaba antes do fim (") +
                   std::to_string(obtido) + VREN_TR("exercicio", " de ") + std::to_string(tamanho) +
                   VREN_TR("exercicio", " bytes); o arquivo está cortado"));
    return falha(
        "byte " + std::to_string(onde) +
        VREN_TR("exercicio", ": o conteúdo comprimido está danificado (zlib: ") +
        (z == Z_DATA_ERROR ? std::string(VREN_TR("exercicio", "dados inválidos")) : std::to_string(z)) + ")");
  }
  if (TamanhoCabecalho + lidos != b.size())
    return falha("byte " + std::to_string(TamanhoCabecalho + lidos) + VREN_TR("exercicio", ": há ") +
                 std::to_string(b.size() - TamanhoCabecalho - lidos) +
                 VREN_TR("exercicio", " bytes depois do fim do conteúdo"));
  if (crc32(0, reinterpret_cast<const Bytef*>(c.data()), static_cast<uInt>(c.size())) != crc)
    return falha(VREN_TR(
        "exercicio",
        "byte 10: a soma de verificação (CRC-32) do conteúdo não confere; o arquivo está danificado"));

  TExercicio e;
  TLeitor l(c);
  std::uint64_t v = 0;
  if (!l.Numero(v, VREN_TR("exercicio", "o critério"))) return falha(l.Erro());
  if (v > 2) {
    l.Falha(0, VREN_TR("exercicio", "critério desconhecido (") + std::to_string(v) + ")");
    return falha(l.Erro());
  }
  e.Criterio = static_cast<TCriterio>(v);
  std::size_t onde = l.Pos();
  if (!l.Numero(v, VREN_TR("exercicio", "o comprimento"))) return falha(l.Erro());
  if (v > 64) {
    l.Falha(onde, "comprimento " + std::to_string(v) + VREN_TR("exercicio", " maior que 64"));
    return falha(l.Erro());
  }
  e.Comprimento = static_cast<unsigned>(v);
  if (!l.Numero(e.LimitePassos, VREN_TR("exercicio", "o limite de passos"))) return falha(l.Erro());
  onde = l.Pos();
  if (!l.Cadeia(e.Alfabeto, VREN_TR("exercicio", "o alfabeto"))) return falha(l.Erro());
  for (std::size_t i = 0; i < e.Alfabeto.size(); ++i) {
    if (e.Alfabeto.find(e.Alfabeto[i]) != i) {
      l.Falha(onde, VREN_TR("exercicio", "o alfabeto repete um símbolo"));
      return falha(l.Erro());
    }
  }
  onde = l.Pos();
  if (!l.Cadeia(e.Enunciado, VREN_TR("exercicio", "o enunciado"))) return falha(l.Erro());
  if (!Utf8Valido(e.Enunciado)) {
    l.Falha(onde, VREN_TR("exercicio", "o enunciado não é texto UTF-8 válido"));
    return falha(l.Erro());
  }
  const TEnumeracao palavras(e.Alfabeto, e.Comprimento);
  onde = l.Pos();
  if (!l.Numero(v, VREN_TR("exercicio", "o número de palavras"))) return falha(l.Erro());
  if (!palavras.Cabe() || v != palavras.Total() || v > MaxPalavrasExercicio) {
    l.Falha(onde, VREN_TR("exercicio", "o número de palavras (") + std::to_string(v) +
                      VREN_TR("exercicio", ") não é o das palavras até o comprimento ") +
                      std::to_string(e.Comprimento) + VREN_TR("exercicio", " sobre ") +
                      std::to_string(e.Alfabeto.size()) + VREN_TR("exercicio", " símbolos"));
    return falha(l.Erro());
  }
  onde = l.Pos();
  std::string pacote;
  if (!l.Bytes(pacote, (v + 1) / 2, VREN_TR("exercicio", "os resultados"))) return falha(l.Erro());
  e.Esperados.resize(v);
  for (std::size_t i = 0; i < v; ++i) {
    const unsigned n = (static_cast<unsigned char>(pacote[i / 2]) >> (i % 2 ? 4 : 0)) & 0x0F;
    if (n > NumCodigos) {
      l.Falha(onde + i / 2, VREN_TR("exercicio", "resultado desconhecido (") + std::to_string(n) +
                                VREN_TR("exercicio", ") da palavra ") + std::to_string(i + 1));
      return falha(l.Erro());
    }
    e.Esperados[i] = static_cast<TEsperado>(n);
  }
  if (v % 2 && (static_cast<unsigned char>(pacote.back()) >> 4) != 0) {
    l.Falha(onde + pacote.size() - 1, VREN_TR("exercicio", "sobra um resultado depois da última palavra"));
    return falha(l.Erro());
  }
  const bool comX = e.Criterio == TCriterio::XFinal;
  if (comX) {
    e.FimXEsperado.reserve(v);
    std::string x;
    for (std::size_t i = 0; i < v; ++i) {
      if (!l.Cadeia(x, VREN_TR("exercicio", "o X final esperado"))) return falha(l.Erro());
      e.AnexaXEsperado(x);
    }
  }
  std::uint64_t extras = 0;
  onde = l.Pos();
  if (!l.Numero(extras, VREN_TR("exercicio", "o número de palavras extras"))) return falha(l.Erro());
  if (extras > c.size()) {
    l.Falha(onde,
            VREN_TR("exercicio", "número de palavras extras impossível (") + std::to_string(extras) + ")");
    return falha(l.Erro());
  }
  for (std::uint64_t k = 0; k < extras; ++k) {
    TPalavraExtra x;
    onde = l.Pos();
    if (!l.Cadeia(x.Palavra, VREN_TR("exercicio", "uma palavra extra"))) return falha(l.Erro());
    const std::string numero = VREN_TR("exercicio", "palavra extra ") + std::to_string(k + 1);
    if (x.Palavra.size() <= e.Comprimento) {
      l.Falha(onde, VREN_TR("exercicio", "a ") + numero +
                        VREN_TR("exercicio", " não é mais longa que o comprimento ") +
                        std::to_string(e.Comprimento));
      return falha(l.Erro());
    }
    if (x.Palavra.find_first_not_of(e.Alfabeto) != std::string::npos) {
      l.Falha(onde,
              VREN_TR("exercicio", "a ") + numero + VREN_TR("exercicio", " tem um símbolo fora do alfabeto"));
      return falha(l.Erro());
    }
    if (!e.Extras.empty() && !MenorShortlexNoAlfabeto(e.Extras.back().Palavra, x.Palavra, e.Alfabeto)) {
      l.Falha(onde, VREN_TR("exercicio", "a ") + numero +
                        VREN_TR("exercicio", " está fora da ordem de tamanho e do alfabeto"));
      return falha(l.Erro());
    }
    onde = l.Pos();
    std::string resultado;
    if (!l.Bytes(resultado, 1, VREN_TR("exercicio", "o resultado de uma palavra extra")))
      return falha(l.Erro());
    x.Esperado = static_cast<TEsperado>(static_cast<unsigned char>(resultado[0]));
    if (x.Esperado == EsperadoFora || x.Esperado > NumCodigos) {
      l.Falha(onde, VREN_TR("exercicio", "resultado desconhecido (") + std::to_string(x.Esperado) +
                        VREN_TR("exercicio", ") da ") + numero);
      return falha(l.Erro());
    }
    if (comX && !l.Cadeia(x.X, VREN_TR("exercicio", "o X final esperado de uma palavra extra")))
      return falha(l.Erro());
    e.Extras.push_back(std::move(x));
  }
  if (versao >= 2) {
    if (!l.Numero(e.MaxRotulos, VREN_TR("exercicio", "o limite de rótulos"))) return falha(l.Erro());
    onde = l.Pos();
    std::string nivel;
    if (!l.Bytes(nivel, 1, VREN_TR("exercicio", "o nível de retorno"))) return falha(l.Erro());
    const auto n = static_cast<unsigned char>(nivel[0]);
    if (n > static_cast<unsigned>(TNivelRetorno::Completo)) {
      l.Falha(onde, VREN_TR("exercicio", "nível de retorno desconhecido (") + std::to_string(n) + ")");
      return falha(l.Erro());
    }
    e.Retorno = static_cast<TNivelRetorno>(n);
  }
  if (!l.Fim()) {
    l.Falha(l.Pos(), std::to_string(c.size() - l.Pos()) +
                         VREN_TR("exercicio", " bytes a mais depois do último campo"));
    return falha(l.Erro());
  }
  if (std::string erro = ErroLimitesExercicio(e); !erro.empty()) return falha(std::move(erro));
  r.Exercicio = std::move(e);
  return r;
}

TLeituraExercicio LeArquivoExercicio(const std::string& caminho) {
  TLeituraExercicio r;
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    r.Erro = errno == ENOENT
                 ? VREN_TR("exercicio", "Arquivo não encontrado")
                 : VREN_TR("exercicio", "Não foi possível abrir o arquivo: ") + MotivoSistema(errno);
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    r.Erro = VREN_TR("exercicio", "Não foi possível abrir o arquivo: não é um arquivo comum");
    return r;
  }
  if (static_cast<std::uint64_t>(st.st_size) > MaxArquivo) {
    ::close(fd);
    r.Erro = VREN_TR("exercicio", "O arquivo é grande demais para um exercício: tem ") +
             std::to_string(st.st_size) + VREN_TR("exercicio", " bytes, e o limite é de 256 MiB");
    return r;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string bytes;
  char bloco[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, bloco, sizeof bloco);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.Erro = VREN_TR("exercicio", "Erro ao ler o arquivo: ") + MotivoSistema(errno);
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    bytes.append(bloco, static_cast<std::size_t>(n));
    if (bytes.size() > MaxArquivo) break;
  }
  ::close(fd);
  return LeExercicio(bytes);
}

bool GravaArquivoExercicio(const std::string& caminho, const TExercicio& e, std::string& erro) {
  return SubstituiArquivo(caminho, GravaExercicio(e), erro);
}

// ---------------------------------------------------------------------------
// Runs

namespace {

constexpr std::uint64_t PalavrasPorBloco = 512;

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

// The word at index `i` of the enumeration, then of the extras.
struct TFonte {
  const TEnumeracao& Enumeracao;
  const std::vector<std::string>& Extras;
  std::string Palavra(std::uint64_t i) const {
    return i < Enumeracao.Total() ? Enumeracao.Palavra(i) : Extras[i - Enumeracao.Total()];
  }
};

}  // namespace

TExecucaoPalavra ResumoDaRodada(const TRodada& rodada, std::size_t maxX) {
  TExecucaoPalavra r;
  r.Resultado = rodada.Resultado;
  r.Passos = rodada.Passos;
  r.RotuloFinal = rodada.RotuloFinal;
  r.Interrompida = rodada.Interrompida;
  r.TamanhoX = rodada.X.TamanhoPalavra();
  try {
    rodada.X.Copia(0, std::min<std::uint64_t>(r.TamanhoX, maxX), r.X);
  } catch (const std::bad_alloc&) {
    r.Resultado = TResultado::Memoria;
    r.X.clear();
  }
  return r;
}

bool Concorda(TCriterio criterio, TEsperado esperado, std::string_view xEsperado, TResultado obtido,
              std::string_view xObtido, std::uint64_t tamanhoX) {
  if (esperado == EsperadoFora) return true;
  switch (criterio) {
    case TCriterio::Aceitacao: {
      const bool parou = obtido == TResultado::Aceita || obtido == TResultado::Rejeita ||
                         obtido == TResultado::Indefinicao || obtido == TResultado::SemSaida ||
                         obtido == TResultado::SemPartida;
      return parou &&
             (obtido == TResultado::Aceita) == (CodigoEsperado(esperado) == Codigo(TResultado::Aceita));
    }
    case TCriterio::Resultado:
      return Codigo(obtido) == CodigoEsperado(esperado);
    case TCriterio::XFinal:
      return Codigo(obtido) == CodigoEsperado(esperado) && tamanhoX == xEsperado.size() &&
             xObtido == xEsperado;
  }
  return false;
}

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
  if (!Utf8Valido(enunciado)) {
    c.Erro = VREN_TR("exercicio", "o enunciado não é texto UTF-8 válido");
    return c;
  }
  const TEnumeracao palavras(*alfabeto, opcoes.Comprimento);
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
    if (p.size() <= opcoes.Comprimento) {
      ++c.ExtrasRepetidas;
      continue;
    }
    longas.push_back(p);
  }
  std::sort(longas.begin(), longas.end(),
            [&](const std::string& a, const std::string& b) { return MenorShortlexNoAlfabeto(a, b, *alfabeto); });
  const std::size_t antes = longas.size();
  longas.erase(std::unique(longas.begin(), longas.end()), longas.end());
  c.ExtrasRepetidas += antes - longas.size();

  const std::uint64_t n = palavras.Total();
  const std::uint64_t total = n + longas.size();
  const bool comX = opcoes.Criterio == TCriterio::XFinal;
  std::vector<TResultado> resultados(total, TResultado::Continua);
  std::vector<std::string> xs(comX ? total : 0);
  std::vector<std::uint64_t> passos(total, 0);
  const TFonte fonte{palavras, longas};
  const TProgramaCompilado compilado(modelo);
  const bool ok = Paralelo(total, ThreadsDoLote(opcoes.Threads), compilado, opcoes.Parar, {},
                           [&](const TProgramaCompilado& p, std::uint64_t i) {
                             const TExecucaoPalavra r = ResumoDaRodada(
                                 RodaPalavra(p, fonte.Palavra(i), opcoes.Execucao, nullptr, opcoes.Parar),
                                 comX ? SIZE_MAX : 0);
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
  for (std::uint64_t i = 0; i < total; ++i) {
    const TResultado r = resultados[i];
    TEsperado esperado = EsperadoDe(r);
    if (r == TResultado::Limite || r == TResultado::Laco || r == TResultado::Memoria) {
      esperado = EsperadoFora;
      ++(r == TResultado::Limite ? c.ForaLimite : r == TResultado::Laco ? c.ForaLaco : c.ForaMemoria);
    } else {
      c.MaisPassos = std::max(c.MaisPassos, passos[i]);
    }
    if (i < n) {
      e.Esperados[i] = esperado;
      if (comX) {
        e.AnexaXEsperado(esperado != EsperadoFora ? std::string_view(xs[i]) : std::string_view());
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

const TPrimeiraDiferenca* TConferencia::Contraexemplo(TTipoDiferenca t) const {
  for (const TPrimeiraDiferenca& d : Contraexemplos)
    if (d.Tipo == t) return &d;
  return nullptr;
}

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
  const TPalavraExtra* Palavra;
  bool DaAmostra;
};

// The extras and the sample merged in shortlex order.
std::vector<TLonga> Longas(const TExercicio& ex, const TAmostra* amostra) {
  std::vector<TLonga> v;
  v.reserve(ex.Extras.size() + (amostra ? amostra->Palavras.size() : 0));
  for (const TPalavraExtra& x : ex.Extras) v.push_back({&x, false});
  if (amostra) {
    for (const TPalavraExtra& x : amostra->Palavras) v.push_back({&x, true});
    std::stable_sort(v.begin(), v.end(), [&](const TLonga& a, const TLonga& b) {
      return MenorShortlexNoAlfabeto(a.Palavra->Palavra, b.Palavra->Palavra, ex.Alfabeto);
    });
  }
  return v;
}

// What the check keeps of a word: the kind of its difference, or one of these.
constexpr std::uint8_t VereditoConcorda = NumTiposDiferenca;
constexpr std::uint8_t VereditoFora = NumTiposDiferenca + 1;

}  // namespace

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
  TOpcoesExecucao execucaoAmostra = execucao;
  if (opcoes.Amostra) execucaoAmostra.LimitePassos = opcoes.Amostra->LimitePassos;
  auto opcoesDe = [&](std::uint64_t i) -> const TOpcoesExecucao& {
    return daAmostra(i) ? execucaoAmostra : execucao;
  };
  std::vector<std::uint8_t> veredito(total, VereditoFora);
  const bool ok = Paralelo(total, ThreadsDoLote(opcoes.Threads), programa, opcoes.Parar, opcoes.Progresso,
                           [&](const TProgramaCompilado& p, std::uint64_t i) {
                             const TEsperado e = esperado(i);
                             if (e == EsperadoFora) return true;
                             // Of X, only as much as the comparison needs.
                             const std::string_view xe = xEsperado(i);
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
  auto linha = [](std::vector<TNotaComprimento>& t, std::size_t comprimento) -> TNotaComprimento& {
    while (t.size() <= comprimento) {
      TNotaComprimento l;
      l.Comprimento = static_cast<unsigned>(t.size());
      t.push_back(l);
    }
    return t[comprimento];
  };
  unsigned comprimento = 0;
  std::optional<std::uint64_t> primeiras[NumTiposDiferenca];
  for (std::uint64_t i = 0; i < total; ++i) {
    if (i < n) {
      while (comprimento < ex.Comprimento && palavras.Primeira(comprimento + 1) <= i) ++comprimento;
    }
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
    d.Obtido = ResumoDaRodada(RodaPalavra(programa, d.Palavra, opcoesDe(i), nullptr, opcoes.Parar),
                              std::max(MaxXMostrado, d.XEsperado.size() + 1));
    if (d.Obtido.Interrompida) {
      c.Interrompida = true;
      return c;
    }
    if (!c.Primeira || i < c.Primeira->Indice) c.Primeira = d;
    c.Contraexemplos.push_back(std::move(d));
  }
  return c;
}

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

// ---------------------------------------------------------------------------
// What a student reads

TConferencia ParaAluno(TConferencia c, TNivelRetorno nivel) {
  if (nivel == TNivelRetorno::Completo) return c;
  if (nivel == TNivelRetorno::Nota) {
    c.NotaDada = c.Nota();
    c.PorComprimento.clear();
    c.PorComprimentoAmostra.clear();
    c.Primeira.reset();
    c.Contraexemplos.clear();
    return c;
  }
  c.Contraexemplos.clear();
  if (c.Primeira) {
    TPrimeiraDiferenca d;
    d.Indice = c.Primeira->Indice;
    d.Palavra = std::move(c.Primeira->Palavra);
    d.Tipo = c.Primeira->Tipo;
    d.DaAmostra = c.Primeira->DaAmostra;
    c.Primeira = std::move(d);
  }
  return c;
}

namespace {

std::string PalavraLegivel(std::string_view palavra) {
  if (palavra.empty()) return VREN_TR("exercicio", "ε (a palavra vazia)");
  return Aspas(cp1252::ParaUtf8(palavra));
}

std::string XLegivel(std::string_view x, std::uint64_t tamanho) {
  std::string s = Aspas(cp1252::ParaUtf8(x));
  if (tamanho > x.size()) s += "... (" + std::to_string(tamanho) + VREN_TR("exercicio", " símbolos)");
  return s;
}

std::string FraseContraexemplo(TTipoDiferenca t) {
  switch (t) {
    case TTipoDiferenca::AceitaIndevidamente:
      return VREN_TR("exercicio", "A menor palavra aceita indevidamente: ");
    case TTipoDiferenca::RejeitaIndevidamente:
      return VREN_TR("exercicio", "A menor palavra rejeitada indevidamente: ");
    case TTipoDiferenca::NaoPara:
      return VREN_TR("exercicio", "A menor palavra em que o programa não para: ");
    case TTipoDiferenca::OutroFim:
      return VREN_TR("exercicio", "A menor palavra com outro fim: ");
    case TTipoDiferenca::OutroX:
      return VREN_TR("exercicio", "A menor palavra com outro X final: ");
  }
  return {};
}

std::string Porcao(const std::vector<TNotaComprimento>& tabela) {
  std::string s;
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const TNotaComprimento& l = tabela[i];
    if (i) s += "; ";
    s += VREN_TR("exercicio", "comprimento ") + std::to_string(l.Comprimento) + ": " +
         std::to_string(l.Concordam) + "/" + std::to_string(l.Palavras);
  }
  return s;
}

}  // namespace

std::string TextoRetorno(const TExercicio& ex, const TConferencia& conferencia, TNivelRetorno nivel,
                         const TPrograma* programa) {
  const TConferencia c = ParaAluno(conferencia, nivel);
  const std::string nota =
      VREN_TR("exercicio", "Nota: ") + NotaTexto(c.Nota()) + VREN_TR("exercicio", " de 100");
  std::string s;
  if (c.Correto()) {
    s = VREN_TR("exercicio", "Correto: as ") + std::to_string(c.Palavras - c.PalavrasAmostra) +
        VREN_TR("exercicio", " palavras até o tamanho ") + std::to_string(ex.Comprimento) +
        VREN_TR("exercicio", " conferem");
    if (!ex.Extras.empty())
      s += VREN_TR("exercicio", " (com ") + std::to_string(ex.Extras.size()) +
           VREN_TR("exercicio", " palavras mais longas)");
    if (c.PalavrasAmostra != 0)
      s += VREN_TR("exercicio", ", e também as ") + std::to_string(c.PalavrasAmostra) +
           VREN_TR("exercicio", " palavras mais longas da amostra");
    return s + ".\n" + nota + ".\n";
  }
  if (nivel == TNivelRetorno::Nota || !c.Primeira) {
    return nota + " (" + std::to_string(c.Concordam) + VREN_TR("exercicio", " de ") +
           std::to_string(c.Palavras) + VREN_TR("exercicio", " palavras conferem).\n");
  }
  const TPrimeiraDiferenca& d = *c.Primeira;
  s = VREN_TR("exercicio", "A menor palavra em que o programa difere: ") + PalavraLegivel(d.Palavra);
  if (nivel == TNivelRetorno::Completo) s += " (" + NomeLegivelTipoDiferenca(d.Tipo) + ")";
  s += ".\n";
  if (nivel == TNivelRetorno::Palavra)
    return s + nota + " (" + std::to_string(c.Concordam) + VREN_TR("exercicio", " de ") +
           std::to_string(c.Palavras) + VREN_TR("exercicio", " palavras conferem).\n");
  const bool comX = ex.Criterio == TCriterio::XFinal;
  auto descreve = [&](const TPrimeiraDiferenca& x) {
    std::string t = VREN_TR("exercicio", "esperado: ") + NomeLegivelCodigo(CodigoEsperado(x.Esperado));
    if (comX) t += ", X = " + XLegivel(x.XEsperado, x.XEsperado.size());
    t += VREN_TR("exercicio", "; o programa: ") + NomeLegivelResultado(x.Obtido.Resultado) +
         VREN_TR("exercicio", ", após ") + std::to_string(x.Obtido.Passos) +
         (x.Obtido.Passos == 1 ? VREN_TR("exercicio", " passo") : VREN_TR("exercicio", " passos"));
    if (comX) t += ", X = " + XLegivel(x.Obtido.X, x.Obtido.TamanhoX);
    return t;
  };
  std::string t = descreve(d);
  t[0] = static_cast<char>(t[0] - 'a' + 'A');
  s += t + ".\n";
  if (programa && d.Obtido.RotuloFinal) {
    const auto& l = programa->ListaRotulos;
    const auto it = std::find(l.begin(), l.end(), d.Obtido.RotuloFinal);
    if (it != l.end())
      s += VREN_TR("exercicio", "A execução terminou no rótulo ") + std::to_string(it - l.begin()) + " (" +
           Aspas(cp1252::ParaUtf8(d.Obtido.RotuloFinal->Texto)) + ").\n";
  }
  // The shortest word of each other kind (the first is told above).
  for (const TPrimeiraDiferenca& x : c.Contraexemplos)
    if (x.Indice != d.Indice)
      s += FraseContraexemplo(x.Tipo) + PalavraLegivel(x.Palavra) + " (" + descreve(x) + ").\n";
  s += nota +
       VREN_TR("exercicio", " (a média, entre os comprimentos, da parte das palavras que conferem): ") +
       Porcao(c.PorComprimento);
  if (!c.PorComprimentoAmostra.empty())
    s += VREN_TR("exercicio", "; na amostra, ") + Porcao(c.PorComprimentoAmostra);
  return s + ".\n";
}

}  // namespace vren
