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

#include "files/substitui.h"
#include "model/cp1252.h"
#include "model/idioma.h"
#include "model/variavel_x.h"

namespace vren {

// ---------------------------------------------------------------------------
// Criteria and expected endings

std::string_view NomeCriterio(TCriterio c) {
  // The switch has no default, so a value outside the three enumerators falls through to the empty
  // name below, which CriterioDoNome compares with nothing.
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

// The inverse of NomeCriterio, found by trying the name of each criterion, so the spellings are
// written in one place. The match is exact: case counts, and an unknown name gives nullopt.
std::optional<TCriterio> CriterioDoNome(std::string_view nome) {
  for (TCriterio c : {TCriterio::Aceitacao, TCriterio::Resultado, TCriterio::XFinal})
    if (nome == NomeCriterio(c)) return c;
  return std::nullopt;
}

namespace {
// Seven today. It is also the largest valid TEsperado, and a result is stored in four bits, so the
// table cannot grow past 15 codes without a change of the file format.
constexpr std::size_t NumCodigos = sizeof CodigosResultado / sizeof CodigosResultado[0];
}

// An expected ending is the position of its code in CodigosResultado counted from 1: Rejeita has
// the code "REJEITADA" at index 1 and becomes 2. SemPartida shares SEM_SAIDA and so becomes the
// same value as SemSaida. Continua has an empty code, which matches no entry and gives
// EsperadoFora. Since exercise files store these numbers, reordering the table would change the
// meaning of files already written.
TEsperado EsperadoDe(TResultado r) {
  const std::string_view c = Codigo(r);
  for (std::size_t i = 0; i < NumCodigos; ++i)
    if (c == CodigosResultado[i]) return static_cast<TEsperado>(i + 1);
  return EsperadoFora;
}

// Undoes EsperadoDe: 2 gives CodigosResultado[1], "REJEITADA". The test comes first because the
// index is e - 1, which must stay inside the table.
std::string_view CodigoEsperado(TEsperado e) {
  if (e == EsperadoFora || e > NumCodigos) return {};
  return CodigosResultado[e - 1];
}

// Takes the first line of the statement and trims it, so that a Markdown heading such as "## Soma"
// followed by CR LF gives "Soma". An empty statement gives an empty title.
std::string TExercicio::Titulo() const {
  std::string_view t = Enunciado;
  // The byte order mark goes first; left in place, it would stop the trimming of blanks and '#' at
  // the front.
  if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
  // Without a line break, find returns npos and substr keeps the whole text.
  t = t.substr(0, t.find('\n'));
  while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == '\t')) t.remove_suffix(1);
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '#')) t.remove_prefix(1);
  return std::string(t);
}

// Only the enumerated words are counted: a left-out extra is dropped by CriaExercicio and refused
// by LeExercicio, while an enumerated word has to keep its slot.
std::uint64_t TExercicio::Fora() const {
  return static_cast<std::uint64_t>(std::count(Esperados.begin(), Esperados.end(), EsperadoFora));
}

std::uint64_t TExercicio::Palavras() const { return Esperados.size() - Fora() + Extras.size(); }

// ---------------------------------------------------------------------------
// The file
//
// A header of 14 bytes: "VRNX", the version (2 bytes, little-endian), the
// length of the content (4 bytes) and its CRC-32 (4 bytes); then the content
// compressed as one zlib stream. The content: numbers as LEB128 varints,
// strings as a varint length and the bytes.

namespace {

constexpr char Magica[4] = {'V', 'R', 'N', 'X'};
constexpr std::uint16_t Versao = 1;
constexpr std::size_t TamanhoCabecalho = 14;
// Bounds on what a reader accepts: 512 MiB once decompressed, and 256 MiB for the file on disk.
// The message in LeArquivoExercicio spells out the second number, so the two must change together.
constexpr std::uint64_t MaxConteudo = std::uint64_t{512} << 20;
constexpr std::uint64_t MaxArquivo = std::uint64_t{256} << 20;

// Seven bits a byte, lowest first, with the high bit set on each byte but the last: 300 is written
// as 0xAC 0x02. Zero still takes one byte.
void Varint(std::string& s, std::uint64_t v) {
  while (v >= 0x80) {
    s += static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  s += static_cast<char>(v);
}

// The length in front lets a string hold any byte, zeros and line breaks included, with no
// escaping.
void Cadeia(std::string& s, std::string_view v) {
  Varint(s, v.size());
  s += v;
}

// Shifts rather than a copy of memory, so the bytes are little-endian on any machine.
void U32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The caller must have checked that four bytes exist at `pos`. The cast to unsigned char keeps a
// byte of 0x80 or more from being sign-extended over the other bits.
std::uint32_t LeU32(std::string_view b, std::size_t pos) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(b[pos + i])) << (8 * i);
  return v;
}

// Reads the content, telling where it fails.
class TLeitor {
 public:
  // Only a view is kept, so the buffer must outlive the reader.
  explicit TLeitor(std::string_view b) : b_(b) {}
  std::size_t Pos() const { return pos_; }
  bool Fim() const { return pos_ == b_.size(); }

  // Reads what Varint writes and leaves the position after it. A failure is reported at the first
  // byte of the number, not at the byte where it was noticed.
  bool Numero(std::uint64_t& v, const char* campo) {
    v = 0;
    const std::size_t inicio = pos_;
    for (unsigned desloc = 0;; desloc += 7) {
      if (pos_ == b_.size())
        return Falha(inicio, std::string(VREN_TR("exercicio", "o conteúdo acaba no meio de ")) + campo);
      const auto c = static_cast<unsigned char>(b_[pos_++]);
      // Nine bytes fill bits 0 to 62, so the tenth, at shift 63, may add a single bit; anything
      // more would be lost off the top of the 64 bits. A tenth byte that asks for an eleventh is
      // caught by the first test on the next turn.
      if (desloc > 63 || (desloc == 63 && (c & 0x7E)))
        return Falha(inicio, std::string(campo) + VREN_TR("exercicio", " grande demais"));
      v |= std::uint64_t(c & 0x7F) << desloc;
      if (!(c & 0x80)) return true;
    }
  }
  bool Bytes(std::string& s, std::uint64_t n, const char* campo) {
    // `n` comes from the file and may be huge. Comparing it with what remains, instead of adding
    // it to pos_, cannot overflow, and it happens before any room is taken for the string.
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
  // Keeps the first error only, since that is where the content went wrong. It returns false so
  // that a reading method can end with it; LeExercicio also calls it directly to give its own
  // checks the same "byte N" form.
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

// Shorter words come first; words of one length are ordered by the place of their first differing
// symbol in the alphabet, not by byte value. Over "ba", "b" comes before "a", and both before
// "bb". Equal words give false, which std::sort requires and which lets LeExercicio refuse a
// repeated word with the same test. Both words must be made of symbols of the alphabet.
bool MenorShortlex(std::string_view a, std::string_view b, const std::string& alfabeto) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return alfabeto.find(a[i]) < alfabeto.find(b[i]);
  }
  return false;
}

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
    // The lead byte gives the number of continuation bytes and the first bits of the code point.
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards only code points past
    // U+10FFFF, so they fall to the last branch, as does a continuation byte with no lead.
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
    // i + n is the index of the last continuation byte; a sequence cut by the end of the text is
    // invalid.
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      ponto = (ponto << 6) | (d & 0x3F);
    }
    // The smallest code point that needs this many bytes. E0 80 80 decodes to 0, below 0x800, and
    // is refused as overlong; ED A0 80 decodes to 0xD800, a surrogate, and is refused by the range
    // test.
    const char32_t minimo = n == 1 ? 0x80 : n == 2 ? 0x800 : 0x10000;
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

// Writes the fields in exactly the order LeExercicio reads them; the format has no tags, so a
// change here needs the same change there and a new Versao. Nothing is validated on this side: an
// exercise that breaks a rule of the reader is written all the same and refused when it is read
// back. Throws bad_alloc when zlib cannot compress.
std::string GravaExercicio(const TExercicio& e) {
  std::string c;
  // One raw byte, which LeExercicio reads as a varint: the two forms are the same for values below
  // 128.
  c += static_cast<char>(e.Criterio);
  Varint(c, e.Comprimento);
  Varint(c, e.LimitePassos);
  Cadeia(c, e.Alfabeto);
  Cadeia(c, e.Enunciado);
  Varint(c, e.Esperados.size());
  // Two words a byte, the first in the low nibble.
  const std::size_t inicio = c.size();
  // An odd count rounds up: 5 words take 3 bytes. The zero fill matters twice, because the loop
  // only ORs bits in and because the reader demands that the unused half of the last byte be zero.
  c.append((e.Esperados.size() + 1) / 2, '\0');
  // Results 1, 2, 1 become the bytes 0x21 and 0x01.
  for (std::size_t i = 0; i < e.Esperados.size(); ++i)
    c[inicio + i / 2] = static_cast<char>(static_cast<unsigned char>(c[inicio + i / 2]) |
                                          ((e.Esperados[i] & 0x0F) << (i % 2 ? 4 : 0)));
  const bool comX = e.Criterio == TCriterio::XFinal;
  // The final X values are present only under this criterion, and then there is one for each
  // enumerated word, left-out ones included: a missing entry is written as an empty string to keep
  // the count the reader expects.
  if (comX) {
    for (std::size_t i = 0; i < e.Esperados.size(); ++i)
      Cadeia(c, i < e.XEsperados.size() ? std::string_view(e.XEsperados[i]) : std::string_view());
  }
  Varint(c, e.Extras.size());
  for (const TPalavraExtra& x : e.Extras) {
    Cadeia(c, x.Palavra);
    c += static_cast<char>(x.Esperado);
    if (comX) Cadeia(c, x.X);
  }

  // compressBound gives the largest size the compressed form can take, so the buffer is not too
  // small. compress2 then replaces `tamanho` with the size really used, to which the string is
  // cut.
  uLongf tamanho = compressBound(static_cast<uLong>(c.size()));
  std::string z(tamanho, '\0');
  if (compress2(reinterpret_cast<Bytef*>(z.data()), &tamanho, reinterpret_cast<const Bytef*>(c.data()),
                static_cast<uLong>(c.size()), 9) != Z_OK)
    throw std::bad_alloc();
  z.resize(tamanho);

  std::string arquivo(Magica, 4);
  arquivo += static_cast<char>(Versao & 0xFF);
  arquivo += static_cast<char>(Versao >> 8);
  U32(arquivo, static_cast<std::uint32_t>(c.size()));
  // The checksum covers the content before compression, so the reader can check it only after
  // decompressing.
  U32(arquivo, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(c.data()), static_cast<uInt>(c.size()))));
  return arquivo + z;
}

// Checks from the outside in: magic, version, sizes, the zlib stream, the CRC, then each field in
// file order. The result holds either a message in Erro or the whole exercise; a half-read
// exercise is not handed out, because `e` is moved into the result only on the last step. Running
// out of memory is thrown as bad_alloc, not reported as an error of the file.
TLeituraExercicio LeExercicio(std::string_view b) {
  TLeituraExercicio r;
  auto falha = [&r](std::string erro) {
    r.Erro = std::move(erro);
    return r;
  };
  // Tested before the header's length, so that a short file of another kind is called foreign
  // rather than cut.
  if (b.size() < 4 || std::memcmp(b.data(), Magica, 4) != 0)
    return falha(
        VREN_TR("exercicio", "byte 0: o arquivo não começa com \"VRNX\"; não é um exercício do simulador"));
  if (b.size() < TamanhoCabecalho)
    return falha("byte " + std::to_string(b.size()) +
                 VREN_TR("exercicio", ": o arquivo acaba no cabeçalho, que tem ") +
                 std::to_string(TamanhoCabecalho) + VREN_TR("exercicio", " bytes"));
  const unsigned versao =
      static_cast<unsigned char>(b[4]) | (unsigned(static_cast<unsigned char>(b[5])) << 8);
  if (versao != Versao)
    return falha(VREN_TR("exercicio", "byte 4: o arquivo é da versão ") + std::to_string(versao) +
                 VREN_TR("exercicio", " do formato de exercícios, e este programa lê a versão ") +
                 std::to_string(Versao));
  const std::uint32_t tamanho = LeU32(b, 6);
  const std::uint32_t crc = LeU32(b, 10);
  // The size is a claim of the file, so it is bounded before the string of that size is allocated.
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
  // An in-out argument: uncompress2 replaces it with the number of compressed bytes it consumed,
  // from which the messages below work out the position in the file.
  uLong lidos = static_cast<uLong>(b.size() - TamanhoCabecalho);
  const int z = uncompress2(reinterpret_cast<Bytef*>(c.data()), &obtido,
                            reinterpret_cast<const Bytef*>(b.data() + TamanhoCabecalho), &lidos);
  if (z == Z_MEM_ERROR) throw std::bad_alloc();
  // Z_OK alone is not enough: a stream that ends properly but gives fewer bytes than the header
  // says leaves `obtido` short of `tamanho`.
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
    // What remains is an error met before the end of the input, so the position points near the
    // damage.
    return falha(
        "byte " + std::to_string(onde) +
        VREN_TR("exercicio", ": o conteúdo comprimido está danificado (zlib: ") +
        (z == Z_DATA_ERROR ? std::string(VREN_TR("exercicio", "dados inválidos")) : std::to_string(z)) + ")");
  }
  // zlib stops at the end of its own stream and says nothing of what follows, so bytes appended to
  // the file show up only in this count.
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
  // Checked before the cast to the enumeration, which would take any number.
  if (v > 2) {
    l.Falha(0, VREN_TR("exercicio", "critério desconhecido (") + std::to_string(v) + ")");
    return falha(l.Erro());
  }
  e.Criterio = static_cast<TCriterio>(v);
  // The position is saved before a field is read, so that an error in its value points to where
  // the field starts rather than past it. The later fields do the same.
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
  // find returns the first occurrence, so it differs from i exactly when the symbol came earlier:
  // in "aba", index 2 finds 0. A repeated symbol would make different positions spell the same
  // word.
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
  // The count already follows from the alphabet and the length, and is stored as a cross-check.
  // Because it must match and stay within MaxPalavrasExercicio, it also bounds the vectors sized
  // from `v` below.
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
    // Word 3 (counting from 0) is the high half of byte 1, and word 2 its low half.
    const unsigned n = (static_cast<unsigned char>(pacote[i / 2]) >> (i % 2 ? 4 : 0)) & 0x0F;
    // A left-out word is legal here, unlike among the extras below.
    if (n > NumCodigos) {
      l.Falha(onde + i / 2, VREN_TR("exercicio", "resultado desconhecido (") + std::to_string(n) +
                                VREN_TR("exercicio", ") da palavra ") + std::to_string(i + 1));
      return falha(l.Erro());
    }
    e.Esperados[i] = static_cast<TEsperado>(n);
  }
  // With an odd count the last byte has one half to spare. It must be zero, so that a result
  // written past the last word does not go unnoticed.
  if (v % 2 && (static_cast<unsigned char>(pacote.back()) >> 4) != 0) {
    l.Falha(onde + pacote.size() - 1, VREN_TR("exercicio", "sobra um resultado depois da última palavra"));
    return falha(l.Erro());
  }
  const bool comX = e.Criterio == TCriterio::XFinal;
  if (comX) {
    e.XEsperados.resize(v);
    for (std::size_t i = 0; i < v; ++i)
      if (!l.Cadeia(e.XEsperados[i], VREN_TR("exercicio", "o X final esperado"))) return falha(l.Erro());
  }
  std::uint64_t extras = 0;
  onde = l.Pos();
  if (!l.Numero(extras, VREN_TR("exercicio", "o número de palavras extras"))) return falha(l.Erro());
  // Each extra takes at least one byte of content, so a larger count is impossible. This refuses
  // an absurd number at once instead of at the first extra that cannot be read.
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
    // A word up to the exercise's length is already in the enumeration and would be counted twice.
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
    // The order must be strict, so this one test refuses both a misplaced word and a repeated one.
    if (!e.Extras.empty() && !MenorShortlex(e.Extras.back().Palavra, x.Palavra, e.Alfabeto)) {
      l.Falha(onde, VREN_TR("exercicio", "a ") + numero +
                        VREN_TR("exercicio", " está fora da ordem de tamanho e do alfabeto"));
      return falha(l.Erro());
    }
    onde = l.Pos();
    std::string resultado;
    if (!l.Bytes(resultado, 1, VREN_TR("exercicio", "o resultado de uma palavra extra")))
      return falha(l.Erro());
    x.Esperado = static_cast<TEsperado>(static_cast<unsigned char>(resultado[0]));
    // Extras carry their own word, so there is no slot to keep for one left out; such an entry has
    // no meaning here.
    if (x.Esperado == EsperadoFora || x.Esperado > NumCodigos) {
      l.Falha(onde, VREN_TR("exercicio", "resultado desconhecido (") + std::to_string(x.Esperado) +
                        VREN_TR("exercicio", ") da ") + numero);
      return falha(l.Erro());
    }
    if (comX && !l.Cadeia(x.X, VREN_TR("exercicio", "o X final esperado de uma palavra extra")))
      return falha(l.Erro());
    e.Extras.push_back(std::move(x));
  }
  // Bytes left over mean that the fields were not what the writer meant, even though the CRC
  // matched.
  if (!l.Fim()) {
    l.Falha(l.Pos(), "sobram " + std::to_string(c.size() - l.Pos()) +
                         VREN_TR("exercicio", " bytes depois da última palavra extra"));
    return falha(l.Erro());
  }
  r.Exercicio = std::move(e);
  return r;
}

TLeituraExercicio LeArquivoExercicio(const std::string& caminho) {
  TLeituraExercicio r;
  // O_NONBLOCK keeps the open from hanging on a FIFO with no writer. The fstat below then refuses
  // everything but a regular file, and the flag is cleared before reading.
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
      // A signal interrupted the read before any data came; it is simply tried again.
      if (errno == EINTR) continue;
      r.Erro = VREN_TR("exercicio", "Erro ao ler o arquivo: ") + MotivoSistema(errno);
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    bytes.append(bloco, static_cast<std::size_t>(n));
    // The file may grow after fstat measured it. The loop stops once past the limit, so at most
    // one block more than that is held.
    if (bytes.size() > MaxArquivo) break;
  }
  ::close(fd);
  return LeExercicio(bytes);
}

// Returns what SubstituiArquivo returns, with the reason in `erro`. The bytes are built whole
// before it is called, so a bad_alloc from GravaExercicio leaves here as an exception before the
// file is touched.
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
  // Rounded up: 1300 words make 3 blocks, the last with 276 words. No words give no blocks, and
  // the call returns true.
  const std::uint64_t blocos = (total + PalavrasPorBloco - 1) / PalavrasPorBloco;
  auto trabalha = [&] {
    try {
      // Copied inside the try, so that running out of memory here also reaches the caller as an
      // exception.
      const TProgramaCompilado copia = programa;
      for (;;) {
        // The atomic increment gives each block to exactly one thread. Since each index is then
        // handled once, `faz` may write to its own entry of a vector sized beforehand without a
        // lock.
        const std::uint64_t k = proximo.fetch_add(1);
        if (k >= blocos || parado.load()) break;
        // Called from several threads at once, as `progresso` is, so both must bear that.
        if (parar && parar()) {
          parado = true;
          break;
        }
        const std::uint64_t fim = std::min(total, (k + 1) * PalavrasPorBloco);
        for (std::uint64_t i = k * PalavrasPorBloco; i < fim; ++i) {
          // The other threads notice `parado` only between blocks, so they may still finish the
          // one they hold.
          if (!faz(copia, i)) {
            parado = true;
            return;
          }
        }
        // fetch_add returns the value before the addition, so the block is added once more to get
        // the running total. Threads may report out of order: a smaller total can arrive after a
        // larger one.
        const std::uint64_t n = feitas.fetch_add(fim - k * PalavrasPorBloco) + (fim - k * PalavrasPorBloco);
        if (progresso) progresso(n);
      }
    } catch (...) {
      // An exception that left a thread's function would end the process, so it is kept for the
      // caller. Only the first one is; later ones are dropped.
      std::lock_guard<std::mutex> trava(mutex);
      if (!falha) falha = std::current_exception();
      parado = true;
    }
  };
  // No more threads than blocks, and at least one even if `threads` is 0 or there is nothing to
  // do. A single one runs on the calling thread.
  const unsigned n =
      std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::uint64_t>(1, blocos))));
  if (n == 1) {
    trabalha();
  } else {
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; ++i) pool.emplace_back(trabalha);
    for (std::thread& t : pool) t.join();
  }
  // Read without the mutex, since the workers have been joined by now.
  if (falha) std::rethrow_exception(falha);
  return !parado.load();
}

// The word at index `i` of the enumeration, then of the extras.
struct TFonte {
  // Both are references: the enumeration and the list must outlive the source and stay unchanged
  // while threads read it.
  const TEnumeracao& Enumeracao;
  const std::vector<std::string>& Extras;
  std::string Palavra(std::uint64_t i) const {
    // With 7 enumerated words, index 7 is the first extra.
    return i < Enumeracao.Total() ? Enumeracao.Palavra(i) : Extras[i - Enumeracao.Total()];
  }
};

}  // namespace

TExecucaoPalavra ExecutaPalavra(const TProgramaCompilado& programa, std::string_view palavra,
                                const TOpcoesExecucao& opcoes, const std::function<bool()>& parar,
                                std::size_t maxX) {
  // About a million labels run between two calls of `parar`, so a long run can be interrupted
  // without the test weighing on each step. Slicing does not change the result, because the
  // execution keeps its state between calls.
  constexpr std::uint64_t PassosPorFatia = std::uint64_t{1} << 20;
  TExecucaoPalavra r;
  TVariavelX x;
  TExecucao execucao(programa, x, nullptr, opcoes);
  try {
    x.DefinePalavra(palavra);
    TResultado resultado = execucao.Inicia();
    while (resultado == TResultado::Continua) {
      if (parar && parar()) {
        // Resultado is left at its initial value, so a caller must look at Interrompida first.
        r.Interrompida = true;
        break;
      }
      resultado = execucao.Continua(PassosPorFatia);
    }
    r.Resultado = resultado;
    r.TamanhoX = x.TamanhoPalavra();
    // `maxX` cuts only the copy; TamanhoX keeps the real length. With 0 no symbol is copied, which
    // is what the criteria that ignore X ask for.
    const std::size_t n = std::min<std::uint64_t>(r.TamanhoX, maxX);
    r.X.resize(n);
    for (std::size_t i = 0; i < n; ++i) r.X[i] = x.Simbolo(i);
  } catch (const std::bad_alloc&) {
    // Covers loading the word and copying X at the end, besides the run itself: a failure in any
    // of them counts as Memoria for this word and does not stop the others.
    r.Resultado = TResultado::Memoria;
  }
  // Read after the catch, so that the steps and the last label are also given when memory ran out.
  r.Passos = execucao.Passos();
  r.RotuloFinal = execucao.RotuloCorrente();
  return r;
}

bool Concorda(TCriterio criterio, TEsperado esperado, std::string_view xEsperado, TResultado obtido,
              std::string_view xObtido, std::uint64_t tamanhoX) {
  if (esperado == EsperadoFora) return true;
  switch (criterio) {
    // Only acceptance matters here: an expected REJEITADA agrees with Indefinicao or SemSaida,
    // since neither accepts. A run ended by Limite, Laco or Memoria did not stop by itself, so it
    // agrees with no expected ending, not even with a rejection.
    case TCriterio::Aceitacao: {
      const bool parou = obtido == TResultado::Aceita || obtido == TResultado::Rejeita ||
                         obtido == TResultado::Indefinicao || obtido == TResultado::SemSaida ||
                         obtido == TResultado::SemPartida;
      return parou &&
             (obtido == TResultado::Aceita) == (CodigoEsperado(esperado) == Codigo(TResultado::Aceita));
    }
    case TCriterio::Resultado:
      // Compared by code and not by TResultado, so SemPartida and SemSaida agree.
      return Codigo(obtido) == CodigoEsperado(esperado);
    // `xObtido` may be a cut copy, so the real length is compared as well: a longer X whose copied
    // beginning equals the expected one must not agree.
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
  // Cabe is tested first, so that Total is not relied on when the count does not fit.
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
    // Already in the enumeration, so it is skipped and counted as a repeated extra instead of
    // being an error.
    if (p.size() <= opcoes.Comprimento) {
      ++c.ExtrasRepetidas;
      continue;
    }
    longas.push_back(p);
  }
  // Sorting puts equal words side by side, which std::unique needs, and gives the strict order
  // LeExercicio demands. All symbols were checked against the alphabet above, as MenorShortlex
  // requires.
  std::sort(longas.begin(), longas.end(),
            [&](const std::string& a, const std::string& b) { return MenorShortlex(a, b, *alfabeto); });
  const std::size_t antes = longas.size();
  longas.erase(std::unique(longas.begin(), longas.end()), longas.end());
  c.ExtrasRepetidas += antes - longas.size();

  const std::uint64_t n = palavras.Total();
  const std::uint64_t total = n + longas.size();
  const bool comX = opcoes.Criterio == TCriterio::XFinal;
  // Sized in full before the threads start, with one slot per word, so the vectors do not move
  // while the workers write to them.
  std::vector<TResultado> resultados(total, TResultado::Continua);
  std::vector<std::string> xs(comX ? total : 0);
  std::vector<std::uint64_t> passos(total, 0);
  const TFonte fonte{palavras, longas};
  const TProgramaCompilado compilado(modelo);
  const bool ok = Paralelo(total, ThreadsDoLote(opcoes.Threads), compilado, opcoes.Parar, {},
                           [&](const TProgramaCompilado& p, std::uint64_t i) {
                             // The final X is copied whole only when the criterion stores it;
                             // otherwise just its length is taken.
                             const TExecucaoPalavra r = ExecutaPalavra(p, fonte.Palavra(i), opcoes.Execucao,
                                                                       opcoes.Parar, comX ? SIZE_MAX : 0);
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
  if (comX) e.XEsperados.resize(n);
  for (std::uint64_t i = 0; i < total; ++i) {
    const TResultado r = resultados[i];
    TEsperado esperado = EsperadoDe(r);
    // These endings depend on the bounds or show no stop, so the model gives no answer to compare
    // with. The word is left out and counted by cause.
    if (r == TResultado::Limite || r == TResultado::Laco || r == TResultado::Memoria) {
      esperado = EsperadoFora;
      // The conditional picks one of three counters, and the increment applies to that one.
      ++(r == TResultado::Limite ? c.ForaLimite : r == TResultado::Laco ? c.ForaLaco : c.ForaMemoria);
    } else {
      // Only the words that stay in the exercise count, so that a run cut by the bound does not
      // inflate the limit derived below.
      c.MaisPassos = std::max(c.MaisPassos, passos[i]);
    }
    if (i < n) {
      // An enumerated word is known by its index alone, so a left-out one keeps its slot. A
      // left-out extra is just not added.
      e.Esperados[i] = esperado;
      if (comX && esperado != EsperadoFora) e.XEsperados[i] = std::move(xs[i]);
    } else if (esperado != EsperadoFora) {
      TPalavraExtra x;
      x.Palavra = longas[i - n];
      x.Esperado = esperado;
      if (comX) x.X = std::move(xs[i]);
      e.Extras.push_back(std::move(x));
    }
  }
  // Unless the caller set a bound, programs under test get 20 times the steps of the model's
  // longest kept word, and at least 10,000: 300 steps give 10,000, and 2,000 give 40,000.
  e.LimitePassos = opcoes.LimiteDado
                       ? opcoes.Execucao.LimitePassos
                       : std::max<std::uint64_t>(10'000, 20 * std::max<std::uint64_t>(c.MaisPassos, 1));
  c.Exercicio = std::move(e);
  return c;
}

// The mean of the parts of each length, so every length weighs the same however many words it has:
// parts of 1 and 0.5 give 75. Otherwise the longest words, by far the most numerous, would decide
// the grade. With no word to compare the grade is 100.
double TConferencia::Nota() const {
  double soma = 0;
  std::size_t n = 0;
  for (const TNotaComprimento& l : PorComprimento) {
    if (l.Palavras == 0) continue;
    soma += l.Parte();
    ++n;
  }
  return n == 0 ? 100.0 : 100.0 * soma / double(n);
}

// Rounding down keeps 99.96 at "99.9", so that "100.0" is not shown for a program that misses a
// word by a visible margin. The small term rescues a sum such as 57.9999999999, which is shown as
// "58.0".
std::string NotaTexto(double nota) {
  // Rounded down to a tenth, with a margin for the sum's rounding error.
  const double d = std::floor(nota * 10.0 + 1e-6) / 10.0;
  char s[32];
  std::snprintf(s, sizeof s, "%.1f", d);
  return s;
}

TConferencia ConfereExercicio(const TExercicio& ex, const TProgramaCompilado& programa,
                              const TOpcoesConferencia& opcoes) {
  TConferencia c;
  const TEnumeracao palavras(ex.Alfabeto, ex.Comprimento);
  const std::uint64_t n = ex.Esperados.size();
  const std::uint64_t total = n + ex.Extras.size();
  std::vector<std::string> extras;
  extras.reserve(ex.Extras.size());
  for (const TPalavraExtra& x : ex.Extras) extras.push_back(x.Palavra);
  const TFonte fonte{palavras, extras};
  const bool comX = ex.Criterio == TCriterio::XFinal;
  auto esperado = [&](std::uint64_t i) { return i < n ? ex.Esperados[i] : ex.Extras[i - n].Esperado; };
  auto xEsperado = [&](std::uint64_t i) -> std::string_view {
    // XEsperados is filled only under the XFinal criterion, so it must not be indexed under the
    // others.
    if (!comX) return {};
    return i < n ? std::string_view(ex.XEsperados[i]) : std::string_view(ex.Extras[i - n].X);
  };

  // The values are positional: step bound, loop detection on, memory bound. The step bound comes
  // from the exercise, not from the caller, so that a program is judged by the same limit wherever
  // it is checked.
  TOpcoesExecucao execucao{ex.LimitePassos, true, opcoes.LimiteMemoria};
  execucao.Macro = opcoes.Macro;
  // 1: agrees, 0: differs, 2: left out.
  std::vector<std::uint8_t> concorda(total, 2);
  const bool ok = Paralelo(total, ThreadsDoLote(opcoes.Threads), programa, opcoes.Parar, opcoes.Progresso,
                           [&](const TProgramaCompilado& p, std::uint64_t i) {
                             const TEsperado e = esperado(i);
                             // The entry keeps its initial 2, and the word is not even run.
                             if (e == EsperadoFora) return true;
                             // Of X, only as much as the comparison needs.
                             const std::string_view xe = xEsperado(i);
                             // The copy holds at most one symbol more than the expected X, so a
                             // program that builds a huge X does not have it copied for each word.
                             const TExecucaoPalavra r = ExecutaPalavra(
                                 p, fonte.Palavra(i), execucao, opcoes.Parar, comX ? xe.size() + 1 : 0);
                             if (r.Interrompida) return false;
                             // One byte per word rather than packed bits, so that threads writing
                             // neighbouring entries do not touch the same memory location.
                             concorda[i] = Concorda(ex.Criterio, e, xe, r.Resultado, r.X, r.TamanhoX) ? 1 : 0;
                             return true;
                           });
  if (!ok) {
    c.Interrompida = true;
    return c;
  }
  std::vector<TNotaComprimento> tabela;
  // Adds the missing rows up to the asked length, each row sitting at its length's index. The
  // reference it returns is valid only until a later call grows the table.
  auto linha = [&](std::size_t comprimento) -> TNotaComprimento& {
    while (tabela.size() <= comprimento) {
      TNotaComprimento l;
      l.Comprimento = static_cast<unsigned>(tabela.size());
      tabela.push_back(l);
    }
    return tabela[comprimento];
  };
  // The index only goes up, so the current length is found by moving forward past the first word
  // of each next length, with no search per word.
  unsigned comprimento = 0;
  std::optional<std::uint64_t> primeira;
  for (std::uint64_t i = 0; i < total; ++i) {
    if (i < n) {
      while (comprimento < ex.Comprimento && palavras.Primeira(comprimento + 1) <= i) ++comprimento;
    }
    if (concorda[i] == 2) continue;
    TNotaComprimento& l = linha(i < n ? comprimento : ex.Extras[i - n].Palavra.size());
    ++l.Palavras;
    ++c.Palavras;
    if (concorda[i] == 1) {
      ++l.Concordam;
      ++c.Concordam;
    } else if (!primeira) {
      // Taken in this sequential pass and not in the workers, so the first difference is the
      // lowest index whatever order the threads finished in.
      primeira = i;
    }
  }
  // Rows created only to reach a longer length, or whose words were all left out, have nothing to
  // grade and are dropped.
  for (TNotaComprimento& l : tabela)
    if (l.Palavras != 0) c.PorComprimento.push_back(l);
  if (primeira) {
    // The one word told in full: run again, for its X and its last label.
    TPrimeiraDiferenca d;
    d.Indice = *primeira;
    d.Palavra = fonte.Palavra(*primeira);
    d.Esperado = esperado(*primeira);
    d.XEsperado = std::string(xEsperado(*primeira));
    // Copies enough of X both to show it and to see that it runs past the expected one.
    d.Obtido = ExecutaPalavra(programa, d.Palavra, execucao, opcoes.Parar,
                              std::max(MaxXMostrado, d.XEsperado.size() + 1));
    if (d.Obtido.Interrompida) {
      // The counts and the table are already filled in at this point; only Primeira is missing.
      c.Interrompida = true;
      return c;
    }
    c.Primeira = std::move(d);
  }
  return c;
}

}  // namespace vren
