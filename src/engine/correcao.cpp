// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/correcao.h"

#include <cstdio>

#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren {

namespace {

// The length of the UTF-8 sequence that starts at `i` (1 to 4), or 0 when
// the bytes there are not one (a stray continuation byte, an overlong form, a
// surrogate, a cut sequence).
std::size_t SequenciaUtf8(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // An ASCII byte, NUL included, is a sequence of its own, so callers decide what to do with
  // control characters.
  if (c < 0x80) return 1;
  std::size_t n = 0;
  char32_t ponto = 0;
  // Lead bytes start at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII.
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
    return 0;
  }
  // The last continuation byte sits at i + n, so that index must lie inside the string: E2 82 at i
  // = 0 has n = 2 and size 2, and is refused as cut.
  if (i + n >= s.size()) return 0;
  for (std::size_t k = 1; k <= n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    // Six bits come in per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
    ponto = (ponto << 6) | (d & 0x3F);
  }
  // The lead byte alone does not rule out overlong three- and four-byte forms: E0 80 80 gets this
  // far with ponto 0, below the 0x800 that three bytes need.
  const char32_t minimo = n == 1 ? 0x80 : n == 2 ? 0x800 : 0x10000;
  if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return 0;
  return n + 1;
}

// The unsigned parameter keeps %02X at exactly two digits, so the text is four characters and its
// terminator, within the buffer.
void AnexaByteEscapado(std::string& s, unsigned char b) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", b);
  s += hex;
}

}  // namespace

void AnexaJson(std::string& s, std::string_view utf8, bool aspas) {
  if (aspas) s += '"';
  // The loop has no step of its own: each path below advances i, by one byte or by a whole
  // sequence.
  for (std::size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80) {
      const std::size_t n = SequenciaUtf8(utf8, i);
      if (n == 0) {
        // Not text: the byte as the four characters \xHH, so that the
        // string stays valid JSON and the name can still be told apart.
        s += '\\';
        AnexaByteEscapado(s, b);
        ++i;
      } else {
        s.append(utf8, i, n);
        i += n;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        s += "\\\"";
        break;
      case '\\':
        s += "\\\\";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      case '\t':
        s += "\\t";
        break;
      default:
        if (b < 0x20 || b == 0x7F) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\u%04x", b);
          s += hex;
        } else {
          s += c;
        }
    }
  }
  if (aspas) s += '"';
}

std::string Aspas(std::string_view utf8) {
  std::string s;
  AnexaJson(s, utf8);
  return s;
}

// Escapes TAB, CR and LF so that a value cannot break its column or row. The backslash is doubled
// to keep the escapes distinct from text: a stray byte 0xFF gives \xFF, while those four
// characters typed in the text give \\xFF.
void AnexaTsv(std::string& s, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const std::size_t n = SequenciaUtf8(utf8, i);
      if (n == 0) {
        AnexaByteEscapado(s, static_cast<unsigned char>(c));
        ++i;
      } else {
        s.append(utf8, i, n);
        i += n;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '\\':
        s += "\\\\";
        break;
      case '\t':
        s += "\\t";
        break;
      case '\r':
        s += "\\r";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\0':
        s += "\\0";
        break;
      default:
        s += c;
    }
  }
}

// Control characters become \xHH, line breaks among them, so the result stays on one line; TAB
// passes as it is. Backslashes are not doubled, so the result cannot be turned back into the
// original bytes.
std::string TextoSeguro(std::string_view bytes) {
  std::string s;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const std::size_t n = SequenciaUtf8(bytes, i);
    if (n == 0 || (n == 1 && (b < 0x20 || b == 0x7F) && b != '\t')) {
      AnexaByteEscapado(s, b);
      ++i;
    } else {
      s.append(bytes, i, n);
      i += n;
    }
  }
  return s;
}

// `erro` is written only when the conversion fails.
std::optional<std::string> ConvertePalavra(std::string_view utf8, std::string& erro) {
  if (auto w = cp1252::DeUtf8(utf8)) return w;
  const std::string c = cp1252::PrimeiroInvalido(utf8);
  // These bytes are U+FFFD, taken here as the mark of input that is not UTF-8, when there is no
  // character to quote.
  if (c == "\xEF\xBF\xBD") {
    erro = VREN_TR("lote", "a palavra não é texto UTF-8 válido");
  } else {
    erro = VREN_TR("lote", "a palavra ") + Aspas(utf8) + VREN_TR("lote", " tem o caractere '") + c +
           VREN_TR("lote", "', que não existe em Windows-1252");
  }
  return std::nullopt;
}

namespace {

// A result code as the file may write it: blanks around, any case.
std::string CodigoEscrito(std::string_view codigo) {
  while (!codigo.empty() && codigo.back() == ' ') codigo.remove_suffix(1);
  while (!codigo.empty() && codigo.front() == ' ') codigo.remove_prefix(1);
  std::string maiusculo(codigo);
  // Only ASCII letters change, whatever the locale.
  for (char& c : maiusculo) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return maiusculo;
}

// The comparison is exact, so callers pass the code through CodigoEscrito first.
bool CodigoConhecido(std::string_view maiusculo) {
  for (std::string_view k : CodigosResultado)
    if (maiusculo == k) return true;
  return false;
}

}  // namespace

// Returns an empty string on success and the message otherwise; `e` is changed only on success,
// and its Linha is left to the caller. With tabOpcional, a missing or blank result is accepted and
// leaves Codigo empty.
std::string LeLinhaExpectativa(std::string_view linha, TExpectativa& e, bool tabOpcional) {
  const std::size_t tab = linha.find('\t');
  if (tab == std::string_view::npos) {
    if (!tabOpcional) return VREN_TR("lote", "falta o TAB entre a palavra e o resultado esperado");
    e.Palavra = std::string(linha);
    e.Codigo.clear();
    return {};
  }
  // Blanks and TABs at the end are dropped next, so trailing empty columns do not count as extra
  // fields.
  std::string_view resto = linha.substr(tab + 1);
  while (!resto.empty() && (resto.back() == ' ' || resto.back() == '\t')) resto.remove_suffix(1);
  std::string_view codigo = resto.substr(0, resto.find('\t'));
  if (codigo.size() < resto.size()) {
    // A word may hold a TAB (such a symbol can reach X through the
    // alphabet): a line whose last field is a result is that word, up to its
    // last TAB, and that result.
    const std::size_t ultimo = tab + 1 + resto.rfind('\t');
    // The length stops where the trimmed `resto` ends. For "a", TAB, "b", TAB, "ok": tab = 1,
    // resto has 4 characters and its last TAB at 1, so ultimo = 3 and the field is the 2
    // characters from index 4.
    std::string fim = CodigoEscrito(linha.substr(ultimo + 1, tab + 1 + resto.size() - (ultimo + 1)));
    if (CodigoConhecido(fim)) {
      e.Palavra = std::string(linha.substr(0, ultimo));
      e.Codigo = std::move(fim);
      return {};
    }
    // Each TAB left in `resto` opens one field beyond the result.
    std::size_t mais = 0;
    for (char c : resto) mais += c == '\t';
    const std::string_view extra = resto.substr(codigo.size() + 1);
    return VREN_TR("lote", "a linha tem ") +
           (mais == 1 ? std::string(VREN_TR("lote", "um campo"))
                      : std::to_string(mais) + VREN_TR("lote", " campos")) +
           VREN_TR("lote", " a mais depois do resultado esperado (") + Aspas(extra) +
           VREN_TR("lote", "); cada linha é a palavra, um TAB e o resultado esperado");
  }
  // The code is normalised for the comparison, while `codigo` itself is only trimmed below, so
  // that the message quotes it in the case it was written.
  std::string maiusculo = CodigoEscrito(codigo);
  while (!codigo.empty() && codigo.back() == ' ') codigo.remove_suffix(1);
  while (!codigo.empty() && codigo.front() == ' ') codigo.remove_prefix(1);
  if (!(tabOpcional && maiusculo.empty()) && !CodigoConhecido(maiusculo)) {
    return VREN_TR("lote", "resultado esperado desconhecido ") + Aspas(codigo) + VREN_TR("lote", "; use ") +
           ListaDeCodigos();
  }
  // The word keeps its blanks, which may be symbols of it.
  e.Palavra = std::string(linha.substr(0, tab));
  e.Codigo = std::move(maiusculo);
  return {};
}

std::string DecodificaTexto(std::string_view bytes, TFormaTexto& forma) {
  forma = {};
  const std::size_t lf = bytes.find('\n');
  // The first line break alone decides the form for the whole text; the CRs themselves stay in the
  // returned string.
  forma.Crlf = lf != std::string_view::npos && lf > 0 && bytes[lf - 1] == '\r';
  if (bytes.starts_with("\xEF\xBB\xBF") && cp1252::Utf8Valido(bytes.substr(3))) {
    forma.Codificacao = TCodificacao::Utf8ComBom;
    return std::string(bytes.substr(3));
  }
  // UTF-8 is tried before Windows-1252, so pure ASCII and empty text count as UTF-8. A text that
  // starts with the BOM but is invalid after it fails here too and is read as Windows-1252, those
  // three bytes included.
  if (cp1252::Utf8Valido(bytes)) return std::string(bytes);
  forma.Codificacao = TCodificacao::Windows1252;
  return cp1252::ParaUtf8(bytes);
}

std::optional<std::string> CodificaTexto(std::string_view utf8, const TFormaTexto& forma, std::string& erro) {
  std::string texto;
  if (forma.Codificacao == TCodificacao::Windows1252) {
    std::optional<std::string> w = cp1252::DeUtf8(utf8);
    if (!w) {
      // Find the line of the first character that does not fit.
      std::uint64_t numero = 0;
      // The conversion does not say where it failed, so the lines are checked one by one until the
      // first that does not fit.
      for (std::string_view resto = utf8; !resto.empty();) {
        const std::size_t fim = resto.find('\n');
        const std::string_view linha = resto.substr(0, fim);
        ++numero;
        if (const std::string c = cp1252::PrimeiroInvalido(linha); !c.empty()) {
          erro = "linha " + std::to_string(numero) +
                 (c == "\xEF\xBF\xBD" ? std::string(VREN_TR("lote", ": o texto não é UTF-8 válido"))
                                      : VREN_TR("lote", ": o caractere '") + c +
                                            VREN_TR("lote", "' não existe em Windows-1252"));
          break;
        }
        // Without the npos case, fim + 1 would wrap to 0 and the last line would be examined
        // forever.
        resto = fim == std::string_view::npos ? std::string_view{} : resto.substr(fim + 1);
      }
      if (erro.empty()) erro = VREN_TR("lote", "o texto não cabe em Windows-1252");
      return std::nullopt;
    }
    texto = std::move(*w);
  } else {
    if (forma.Codificacao == TCodificacao::Utf8ComBom) texto = "\xEF\xBB\xBF";
    texto += utf8;
  }
  if (!forma.Crlf) return texto;
  std::string crlf;
  crlf.reserve(texto.size() + texto.size() / 8);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // A CR goes in only where the LF lacks one, so existing CRLF pairs are not doubled and mixed
    // line ends come out uniform.
    if (texto[i] == '\n' && (i == 0 || texto[i - 1] != '\r')) crlf += '\r';
    crlf += texto[i];
  }
  return crlf;
}

// A bad line is recorded in Ruins and reading goes on, so one pass reports them all. Blank lines
// are skipped but still counted, which keeps the numbers equal to those an editor shows.
TListaPalavras LeListaPalavras(std::string_view texto) {
  TListaPalavras lista;
  std::uint64_t numero = 0;
  // `numero` is captured by reference, so the message carries the line being read at the time of
  // the call.
  auto ruim = [&](const std::string& porque) {
    lista.Ruins.push_back({numero, "linha " + std::to_string(numero) + ": " + porque});
  };
  while (!texto.empty()) {
    const std::size_t lf = texto.find('\n');
    std::string_view linha = texto.substr(0, lf);
    texto = lf == std::string_view::npos ? std::string_view{} : texto.substr(lf + 1);
    ++numero;
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    // The BOM goes before the blank test, so a first line holding nothing else is skipped.
    if (numero == 1 && linha.starts_with("\xEF\xBB\xBF")) linha.remove_prefix(3);
    if (linha.empty()) continue;
    TExpectativa e;
    e.Linha = numero;
    if (std::string erro = LeLinhaExpectativa(linha, e, true); !erro.empty()) {
      ruim(erro);
      continue;
    }
    std::string porque;
    // Only the check matters here: the converted word is discarded and the list keeps the UTF-8
    // one.
    if (!ConvertePalavra(e.Palavra, porque)) {
      ruim(porque);
      continue;
    }
    lista.Palavras.push_back(std::move(e));
  }
  return lista;
}

}  // namespace vren
