// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as text: the lines a screen reader reads and the keyboard
// walks, the same on the desktop's "Programa em Texto" panel and on the
// page. One line per label in list order, with its kind, caption, position
// and transitions (target and symbol); the start label, the breakpoints and,
// during a run, the label executed last are marked. Every text is UTF-8, in
// the language the program speaks (model/idioma.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/programa.h"

namespace vren::sessao {

using TMarcados = std::unordered_set<const TRotulo*>;

// "Partida", "Ler", "Atribuição", "Parada".
std::string NomeTipo(std::uint8_t tipo);
// "3. Ler: X <--- ler(X)": the label's place in the list (from 1; 0 for a
// label no longer in it), its kind and its caption.
std::string NomeRotulo(const TPrograma& programa, const TRotulo* rotulo);
// The label's transitions in list order: "vai para …", "com a vai para …".
// A transition's symbol as the texts show it (UTF-8): the empty word's
// symbol as ε, which is what it means; any other as it is.
std::string SimboloEmTexto(const TPrograma& programa, const std::string& simbolo);
std::vector<std::string> TransicoesEmTexto(const TPrograma& programa, const TRotulo* rotulo);
// One transition as the label's line lists it: "vai para …", "com a vai
// para …".
std::string TransicaoEmTexto(const TPrograma& programa, const TTransicao* transicao);
// "1.234" / "1,234": a count as the language writes it.
std::string Inteiro(std::uint64_t n);
// One label's line: name, place, marks ("rótulo de partida", "ponto de
// parada", "em execução") and transitions, or "sem transições".
std::string LinhaRotulo(const TPrograma& programa, const TRotulo* rotulo, const TMarcados* pontos,
                        const TRotulo* atual);
// The program's summary: name, alphabet, symbols, how many labels and
// transitions, the start label.
std::string ResumoPrograma(const TPrograma& programa);
// What "Copiar como Texto" copies: the summary, then each label (without the
// run's mark) followed by its transitions, indented, one per line.
std::string TextoPrograma(const TPrograma& programa, const TMarcados* pontos);
// During a run: "Executado: <label>. X = <x>" (X in UTF-8, "vazio" when
// empty).
std::string LinhaExecutado(const TPrograma& programa, const TRotulo* executado, std::string_view xUtf8);

// `modelo` with %1, %2, ... replaced by the arguments, in one pass (an
// argument's own "%1" stays as it is).
std::string Preenche(std::string_view modelo, const std::vector<std::string>& argumentos);

}  // namespace vren::sessao
