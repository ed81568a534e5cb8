// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks to its user: Portuguese, the default, or
// English. One choice for the whole process, made once at start-up; the
// machine-readable codes (ACEITA, REJEITADA, ...) never change with it.
//
// A message of the core is written in Portuguese and marked with VREN_TR
// (context, text): in Portuguese it is the text itself, in English the
// translation the catalogue translations/vren_en.ts has for it (compiled into
// the core), or the Portuguese text when the catalogue has none.

#include <optional>
#include <string_view>

namespace vren {

enum class TIdioma { Portugues, Ingles };

TIdioma Idioma();
void DefineIdioma(TIdioma idioma);

// "pt" or "en" (also "pt_BR", "en_GB", ...); nothing for any other name.
std::optional<TIdioma> IdiomaPorNome(std::string_view nome);

// The language of a session's locale variables: the first one set of
// LC_ALL, LC_MESSAGES and LANG decides; Portuguese for pt*, and also for no
// locale at all or the C/POSIX locale (scripts and CI keep their Portuguese);
// English for any other.
TIdioma IdiomaDoAmbiente(const char* lcAll, const char* lcMessages, const char* lang);
// The same, read from this process's environment.
TIdioma IdiomaDoAmbiente();

// `texto` in the chosen language (see above). The pointer lives as long as
// the program.
const char* Traduz(const char* contexto, const char* texto);

}  // namespace vren

#define VREN_TR(contexto, texto) ::vren::Traduz(contexto, texto)
// A text of a table, translated where it is used (Traduz).
#define VREN_TR_NOOP(contexto, texto) texto
