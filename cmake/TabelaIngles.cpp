// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the core's English table (see src/model/idioma.h) from the
// catalogue: TabelaIngles TS CPP. Only translations marked finished are
// taken; a text without one stays Portuguese.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string Desfaz(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      r += s[i];
      continue;
    }
    const std::size_t fim = s.find(';', i);
    const std::string e = s.substr(i + 1, fim - i - 1);
    if (e == "lt")
      r += '<';
    else if (e == "gt")
      r += '>';
    else if (e == "amp")
      r += '&';
    else if (e == "quot")
      r += '"';
    else if (e == "apos")
      r += '\'';
    else if (!e.empty() && e[0] == '#') {
      unsigned long c =
          e.size() > 1 && e[1] == 'x' ? std::stoul(e.substr(2), nullptr, 16) : std::stoul(e.substr(1));
      if (c < 0x80) {
        r += static_cast<char>(c);
      } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    i = fim;
  }
  return r;
}

std::string Literal(const std::string& s) {
  std::string r = "\"";
  for (unsigned char c : s) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      r += static_cast<char>(c);
    } else {
      char o[5];
      std::snprintf(o, sizeof o, "\\%03o", c);
      r += o;
    }
  }
  return r + "\"";
}

// The text between <marca ...> and </marca> from `de`; npos when none.
std::size_t Entre(const std::string& t, const std::string& marca, std::size_t de, std::size_t ate,
                  std::string& texto, std::string& atributos) {
  const std::size_t a = t.find("<" + marca, de);
  if (a == std::string::npos || a >= ate) return std::string::npos;
  const std::size_t fimAbre = t.find('>', a);
  atributos = t.substr(a + 1 + marca.size(), fimAbre - a - 1 - marca.size());
  if (t[fimAbre - 1] == '/') {
    texto.clear();
    return fimAbre + 1;
  }
  const std::size_t b = t.find("</" + marca + ">", fimAbre);
  texto = Desfaz(t.substr(fimAbre + 1, b - fimAbre - 1));
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "uso: TabelaIngles CATALOGO.ts SAIDA.cpp\n";
    return 64;
  }
  std::ifstream entrada(argv[1], std::ios::binary);
  std::stringstream ss;
  ss << entrada.rdbuf();
  const std::string t = ss.str();
  std::ostringstream saida;
  saida
      << "// Generated from " << argv[1] << "; do not edit.\n"
      << "namespace vren {\nextern const char* const TabelaIngles[];\nconst char* const TabelaIngles[] = {\n";
  std::size_t c = 0;
  while ((c = t.find("<context>", c)) != std::string::npos) {
    const std::size_t fimC = t.find("</context>", c);
    std::string nome, attr;
    Entre(t, "name", c, fimC, nome, attr);
    std::size_t m = c;
    while ((m = t.find("<message", m)) != std::string::npos && m < fimC) {
      const std::size_t fimM = t.find("</message>", m);
      std::string fonte, traducao, a;
      Entre(t, "source", m, fimM, fonte, a);
      Entre(t, "translation", m, fimM, traducao, a);
      if (!traducao.empty() && a.find("type=") == std::string::npos)
        saida << "    " << Literal(nome + '\004' + fonte) << ", " << Literal(traducao) << ",\n";
      m = fimM;
    }
    c = fimC;
  }
  saida << "    nullptr, nullptr};\n}  // namespace vren\n";
  std::ofstream(argv[2], std::ios::binary) << saida.str();
  return 0;
}
