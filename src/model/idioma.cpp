// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/idioma.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

namespace vren {

// The English texts of the core, generated from the catalogue at build time:
// pairs of (context + '\x04' + Portuguese text, English text), ended by two
// null pointers.
extern const char* const TabelaIngles[];

namespace {

TIdioma Idioma_ = TIdioma::Portugues;

const std::unordered_map<std::string_view, const char*>& Tabela() {
  static const std::unordered_map<std::string_view, const char*> tabela = [] {
    std::unordered_map<std::string_view, const char*> t;
    for (const char* const* p = TabelaIngles; p[0] != nullptr; p += 2) t.emplace(p[0], p[1]);
    return t;
  }();
  return tabela;
}

}  // namespace

TIdioma Idioma() { return Idioma_; }
void DefineIdioma(TIdioma idioma) { Idioma_ = idioma; }

std::optional<TIdioma> IdiomaPorNome(std::string_view nome) {
  auto comeca = [&](std::string_view prefixo) {
    return nome.substr(0, 2) == prefixo && (nome.size() == 2 || nome[2] == '_' || nome[2] == '-');
  };
  if (comeca("pt")) return TIdioma::Portugues;
  if (comeca("en")) return TIdioma::Ingles;
  return std::nullopt;
}

TIdioma IdiomaDoAmbiente(const char* lcAll, const char* lcMessages, const char* lang) {
  const char* local = nullptr;
  for (const char* v : {lcAll, lcMessages, lang}) {
    if (v != nullptr && *v != '\0') {
      local = v;
      break;
    }
  }
  if (local == nullptr) return TIdioma::Portugues;
  const std::string_view nome(local);
  if (nome.substr(0, 2) == "pt") return TIdioma::Portugues;
  if (nome == "C" || nome == "POSIX" || nome.substr(0, 2) == "C.") return TIdioma::Portugues;
  return TIdioma::Ingles;
}

TIdioma IdiomaDoAmbiente() {
  return IdiomaDoAmbiente(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

const char* Traduz(const char* contexto, const char* texto) {
  if (Idioma_ == TIdioma::Portugues) return texto;
  // One buffer per thread: a message per word of a batch costs no allocation.
  thread_local std::string chave;
  chave.assign(contexto);
  chave += '\x04';
  chave += texto;
  const auto& t = Tabela();
  const auto i = t.find(chave);
  return i == t.end() ? texto : i->second;
}

}  // namespace vren
