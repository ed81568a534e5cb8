// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise file (.vrnx): writing it, and reading it back with every
// field checked against the limits of an exercise, so that a damaged or
// hostile file is refused with the reason and where, before it takes memory
// or work. GravaExercicio(LeExercicio(b)) == b for every file read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/exercicio.h"
#include "engine/exercicio_interno.h"
#include "files/substitui.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren {

using namespace interno;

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

// Four characters with no terminating zero, so each use must give the length 4 itself: the memcmp
// in LeExercicio and the string built at the end of GravaExercicio.
constexpr char Magica[4] = {'V', 'R', 'N', 'X'};
// The two versions are also the ends of the range LeExercicio takes. A field added to the format
// needs a higher Versao and its own version test in both the writer and the reader, or files
// already written stop being readable.
constexpr std::uint16_t VersaoSimples = 1;
constexpr std::uint16_t Versao = 2;
constexpr std::size_t TamanhoCabecalho = 14;
// Bounds the size the header declares, before the buffer for it is taken. MaxArquivo bounds the
// compressed file instead, and is checked in LeArquivoExercicio alone, so a caller handing bytes
// to LeExercicio isn't held to it.
constexpr std::uint64_t MaxConteudo = std::uint64_t{512} << 20;
constexpr std::uint64_t MaxArquivo = std::uint64_t{256} << 20;

// Seven bits a byte, the lowest first, with the high bit set on all bytes but the last. 300 gives
// 0xAC 0x02: its low seven bits are 0x2C, marked with 0x80, and 300 >> 7 is 2. Zero skips the loop
// and is written as one byte. TLeitor::Numero reads it back.
void Varint(std::string& s, std::uint64_t v) {
  while (v >= 0x80) {
    s += static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  s += static_cast<char>(v);
}

// The length counts bytes, not characters, so text outside ASCII and zero bytes go through
// unchanged.
void Cadeia(std::string& s, std::string_view v) {
  Varint(s, v.size());
  s += v;
}

// Shifts instead of a memory copy keep the low byte first on any machine: 0x01020304 goes out as
// 04 03 02 01.
void U32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Checks no bounds: the caller must know that b holds four bytes from pos. The cast to unsigned
// char keeps a byte of 0x80 or more from being sign-extended over the bits above it.
std::uint32_t LeU32(std::string_view b, std::size_t pos) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(b[pos + i])) << (8 * i);
  return v;
}

// Reads the content, telling where it fails.
class TLeitor {
 public:
  // Keeps a view and not a copy, so the content must outlive the reader. The position moves
  // forward only, and a failed Numero leaves it past the bytes it took, so reading must stop at
  // the first failure.
  explicit TLeitor(std::string_view b) : b_(b) {}
  std::size_t Pos() const { return pos_; }
  // Equality is enough because Numero and Bytes test what is left before they move pos_, which
  // therefore never passes the end.
  bool Fim() const { return pos_ == b_.size(); }

  // A failure is reported at `inicio`, where the number starts, and not at the byte where decoding
  // stopped.
  bool Numero(std::uint64_t& v, const char* campo) {
    v = 0;
    const std::size_t inicio = pos_;
    for (unsigned desloc = 0;; desloc += 7) {
      if (pos_ == b_.size())
        return Falha(inicio, std::string(VREN_TR("exercicio", "o conteúdo acaba no meio de ")) + campo);
      const auto c = static_cast<unsigned char>(b_[pos_++]);
      // The tenth byte lands at bit 63, so only its lowest bit fits in 64 bits: any of bits 1 to 6
      // set would be lost in the shift. If it asks for an eleventh byte, the next turn has desloc
      // 70 and fails.
      if (desloc > 63 || (desloc == 63 && (c & 0x7E)))
        return Falha(inicio, std::string(campo) + VREN_TR("exercicio", " grande demais"));
      v |= std::uint64_t(c & 0x7F) << desloc;
      if (!(c & 0x80)) return true;
    }
  }
  bool Bytes(std::string& s, std::uint64_t n, const char* campo) {
    // Compared with what is left, not as pos_ + n, which could wrap around for a huge n. It also
    // comes before the copy, so a false length takes no memory.
    if (n > b_.size() - pos_)
      return Falha(pos_, std::string(VREN_TR("exercicio", "o conteúdo acaba no meio de ")) + campo);
    s.assign(b_.data() + pos_, n);
    pos_ += n;
    return true;
  }
  // Both steps report under the same field name, whether the length or the bytes are what is
  // missing.
  bool Cadeia(std::string& s, const char* campo) {
    std::uint64_t n = 0;
    return Numero(n, campo) && Bytes(s, n, campo);
  }
  // Only the first failure is kept, being the cause of what follows. The result is always false,
  // so that readers can return the call itself; LeExercicio also calls it for values that decode
  // well but aren't acceptable. The position counts in the decompressed content, whereas the
  // header's errors count in the file.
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


}  // namespace

// The fields carry no tags, so their order here must be the one LeExercicio reads: a change on one
// side alone shifts everything after it. Esperados must hold one result for each word of the
// enumeration, or the reader refuses the count.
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
  // Rounded up, so an odd count leaves the last high nibble zero, which LeExercicio insists on.
  // Three results 1, 2 and 3 become the bytes 0x21 and 0x03.
  c.append((e.Esperados.size() + 1) / 2, '\0');
  for (std::size_t i = 0; i < e.Esperados.size(); ++i)
    c[inicio + i / 2] = static_cast<char>(static_cast<unsigned char>(c[inicio + i / 2]) |
                                          ((e.Esperados[i] & 0x0F) << (i % 2 ? 4 : 0)));
  const bool comX = e.Criterio == TCriterio::XFinal;
  // Every word has its X here, even one whose result is EsperadoFora (CriaExercicio gives it an
  // empty one), because the reader takes exactly one string per word.
  if (comX) {
    for (std::size_t i = 0; i < e.Esperados.size(); ++i) Cadeia(c, e.XEsperado(i));
  }
  Varint(c, e.Extras.size());
  for (const TPalavraExtra& x : e.Extras) {
    Cadeia(c, x.Palavra);
    c += static_cast<char>(x.Esperado);
    if (comX) Cadeia(c, x.X);
  }
  // The version follows from the values and not from the file an exercise came from, so resetting
  // both fields brings it back to version 1.
  const std::uint16_t versao =
      e.MaxRotulos == 0 && e.Retorno == TNivelRetorno::Completo ? VersaoSimples : Versao;
  if (versao >= 2) {
    Varint(c, e.MaxRotulos);
    c += static_cast<char>(e.Retorno);
  }

  // compressBound gives room for the worst case, so compress2 can't fail for lack of output space
  // and memory is what remains to run out. `tamanho` goes in as that room and comes back as the
  // bytes written, to which z is then cut.
  uLongf tamanho = compressBound(static_cast<uLong>(c.size()));
  std::string z(tamanho, '\0');
  if (compress2(reinterpret_cast<Bytef*>(z.data()), &tamanho, reinterpret_cast<const Bytef*>(c.data()),
                static_cast<uLong>(c.size()), 9) != Z_OK)
    throw std::bad_alloc();
  z.resize(tamanho);

  std::string arquivo(Magica, 4);
  arquivo += static_cast<char>(versao & 0xFF);
  arquivo += static_cast<char>(versao >> 8);
  // Size and CRC are those of the uncompressed content: the reader needs the first to take its
  // buffer before inflating, and the second to check what came out.
  U32(arquivo, static_cast<std::uint32_t>(c.size()));
  U32(arquivo, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(c.data()), static_cast<uInt>(c.size()))));
  return arquivo + z;
}

// Works from the outside in: header, declared size, inflation, CRC, fields, and last the limits of
// the whole exercise. Each step relies on the ones before it. The exercise is moved into the
// result only at the end, so a refusal carries its reason and no half-read exercise. Memory
// running out is thrown and not reported as a damaged file.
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
  // Both offsets lie inside the 14 bytes checked above: the size takes bytes 6 to 9 and the CRC
  // bytes 10 to 13.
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
  // Exactly the declared size, so a stream that holds more stops with the buffer full instead of
  // growing it.
  std::string c(tamanho, '\0');
  uLongf obtido = tamanho;
  // Goes in as the compressed bytes available and comes back as those consumed, which gives the
  // position for the errors and shows whether something follows the stream.
  uLong lidos = static_cast<uLong>(b.size() - TamanhoCabecalho);
  const int z = uncompress2(reinterpret_cast<Bytef*>(c.data()), &obtido,
                            reinterpret_cast<const Bytef*>(b.data() + TamanhoCabecalho), &lidos);
  if (z == Z_MEM_ERROR) throw std::bad_alloc();
  if (z != Z_OK || obtido != tamanho) {
    const std::size_t onde = TamanhoCabecalho + lidos;
    // The buffer filled up before the stream ended: the header says 100 bytes, for example, and
    // the stream goes on past them.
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
  // zlib stops at the end of its own stream, so bytes appended to the file would otherwise go
  // unnoticed.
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
  // Tested before the cast, so e.Criterio can't hold a value outside the enumeration. The
  // criterion is the first field, hence position 0.
  if (v > 2) {
    l.Falha(0, VREN_TR("exercicio", "critério desconhecido (") + std::to_string(v) + ")");
    return falha(l.Erro());
  }
  e.Criterio = static_cast<TCriterio>(v);
  // Taken before a field is read: once the read succeeds, Pos() is already past it and would point
  // the error at the next field.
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
    // find gives the first place of the symbol, so a repeat shows as an earlier index: in "aba",
    // the symbol at 2 is found at 0. A repeated symbol would make different positions in the
    // enumeration give the same word.
    if (e.Alfabeto.find(e.Alfabeto[i]) != i) {
      l.Falha(onde, VREN_TR("exercicio", "o alfabeto repete um símbolo"));
      return falha(l.Erro());
    }
  }
  onde = l.Pos();
  if (!l.Cadeia(e.Enunciado, VREN_TR("exercicio", "o enunciado"))) return falha(l.Erro());
  if (!cp1252::Utf8Valido(e.Enunciado)) {
    l.Falha(onde, VREN_TR("exercicio", "o enunciado não é texto UTF-8 válido"));
    return falha(l.Erro());
  }
  const TEnumeracao palavras(e.Alfabeto, e.Comprimento);
  onde = l.Pos();
  if (!l.Numero(v, VREN_TR("exercicio", "o número de palavras"))) return falha(l.Erro());
  // The alphabet and the length already settle how many words there are, so the stored count must
  // match. Passing this test also bounds v, which sizes the packed bytes and Esperados just below.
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
    // The reverse of the packing in GravaExercicio: an even index is in the low nibble, an odd one
    // in the high.
    const unsigned n = (static_cast<unsigned char>(pacote[i / 2]) >> (i % 2 ? 4 : 0)) & 0x0F;
    if (n > NumCodigos) {
      l.Falha(onde + i / 2, VREN_TR("exercicio", "resultado desconhecido (") + std::to_string(n) +
                                VREN_TR("exercicio", ") da palavra ") + std::to_string(i + 1));
      return falha(l.Erro());
    }
    e.Esperados[i] = static_cast<TEsperado>(n);
  }
  // With an odd count the last high nibble belongs to no word. If it were let through, writing the
  // exercise again would lose it.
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
  // An extra takes more than one byte of content, so a count above the content's size can't be
  // true. The loop reads them one at a time and takes no room from the count itself.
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
    // Words up to this length are already in the enumeration, and one of them here would be
    // counted twice.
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
    // The order is strict, so a repeated word is refused as well. Comparing with the previous
    // extra is enough, since each one before it passed the same test.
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
    // EsperadoFora is allowed in the enumeration, where a word must keep its position, but an
    // extra without an expected result would have nothing to check. CriaExercicio leaves such
    // extras out.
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
  // The fields are sound one by one at this point; this is the same final test CriaExercicio
  // makes, so a file can't bring in an exercise that creation would refuse.
  if (std::string erro = ErroLimitesExercicio(e); !erro.empty()) return falha(std::move(erro));
  r.Exercicio = std::move(e);
  return r;
}

TLeituraExercicio LeArquivoExercicio(const std::string& caminho) {
  TLeituraExercicio r;
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO. The flag is taken
  // off once the descriptor is known to be a regular file.
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    r.Erro = errno == ENOENT
                 ? VREN_TR("exercicio", "Arquivo não encontrado")
                 : VREN_TR("exercicio", "Não foi possível abrir o arquivo: ") + MotivoSistema(errno);
    return r;
  }
  struct stat st {};
  // Asks the open descriptor and not the path, so the file checked is the one read even if the
  // path is replaced meanwhile.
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
    // A read may bring less than a block, so only zero ends the loop. One cut short by a signal
    // before any data is tried again.
    const ssize_t n = ::read(fd, bloco, sizeof bloco);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.Erro = VREN_TR("exercicio", "Erro ao ler o arquivo: ") + MotivoSistema(errno);
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    bytes.append(bloco, static_cast<std::size_t>(n));
    // The size was checked above, but the file can grow while it is read: this stops the buffer
    // within one block past the limit.
    if (bytes.size() > MaxArquivo) break;
  }
  ::close(fd);
  return LeExercicio(bytes);
}

// The bytes are complete in memory before SubstituiArquivo is called, so a failure while building
// them leaves the destination untouched.
bool GravaArquivoExercicio(const std::string& caminho, const TExercicio& e, std::string& erro) {
  return SubstituiArquivo(caminho, GravaExercicio(e), erro);
}

}  // namespace vren
