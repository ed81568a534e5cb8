// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scripted session of tests/data/sessao/roteiro.txt: its actions, and the
// pieces of the log every edition writes after each one (the core's, the
// desktop's and the page's runners must give the same lines).

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vren::teste {

struct TAcao {
  std::string Verbo;
  std::vector<std::string> Argumentos;
  std::string Linha;  // as written
};

inline std::vector<TAcao> LeRoteiro(const std::string& caminho) {
  std::ifstream in(caminho);
  std::vector<TAcao> acoes;
  std::string linha;
  while (std::getline(in, linha)) {
    const auto fim = linha.find('#');
    if (fim != std::string::npos) linha.erase(fim);
    std::istringstream campos(linha);
    TAcao a;
    if (!(campos >> a.Verbo)) continue;
    for (std::string c; campos >> c;) a.Argumentos.push_back(c);
    while (!linha.empty() && linha.back() == ' ') linha.pop_back();
    a.Linha = linha;
    acoes.push_back(std::move(a));
  }
  return acoes;
}

inline std::string Hex(const std::string& bytes) {
  std::string s;
  char b[3];
  for (unsigned char c : bytes) {
    std::snprintf(b, sizeof b, "%02x", c);
    s += b;
  }
  return s;
}

// A text on one line of the log: new lines as " / ".
inline std::string UmaLinha(std::string texto) {
  std::string s;
  for (char c : texto) {
    if (c == '\n') {
      s += " / ";
    } else {
      s += c;
    }
  }
  return s;
}

inline std::vector<std::string> LeLinhas(const std::string& caminho) {
  std::ifstream in(caminho);
  std::vector<std::string> l;
  for (std::string s; std::getline(in, s);) l.push_back(s);
  return l;
}

}  // namespace vren::teste
