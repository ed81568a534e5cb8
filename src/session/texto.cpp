// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/texto.h"

#include <algorithm>

#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren::sessao {

// Turns the program model into readable UTF-8 lines. The sentences are translated templates filled
// by Preenche, so a translation can put the arguments in another order, and the model's strings
// are converted from cp1252 on the way. NomeRotulo names a label and TransicaoEmTexto builds on
// it; LinhaRotulo joins a label's heading and transitions in one line, while TextoPrograma spreads
// them below the summary.
std::string Preenche(std::string_view modelo, const std::vector<std::string>& argumentos) {
  std::string s;
  s.reserve(modelo.size() + 32);
  for (std::size_t i = 0; i < modelo.size(); ++i) {
    if (modelo[i] == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(modelo[i + 1] - '1');
      // A number without an argument stays as written: with two arguments, "%3" is copied. Just
      // one digit is read, so "%10" gives the first argument and then "0".
      if (k < argumentos.size()) {
        s += argumentos[k];
        // Steps over the digit; the loop's own increment steps past the '%'.
        ++i;
        continue;
      }
    }
    s += modelo[i];
  }
  return s;
}

std::string NomeTipo(std::uint8_t tipo) {
  switch (tipo) {
    case trPartida:
      return VREN_TR("teclado", "Partida");
    case trLer:
      return VREN_TR("teclado", "Ler");
    case trAtribuicao:
      return VREN_TR("teclado", "Atribuição");
    // Every other kind is named as a stop label.
    default:
      return VREN_TR("teclado", "Parada");
  }
}

std::string NomeRotulo(const TPrograma& programa, const TRotulo* rotulo) {
  const auto& rotulos = programa.ListaRotulos;
  const auto it = std::find(rotulos.begin(), rotulos.end(), rotulo);
  // The third label is at offset 2 and gets 3. A label not found gets 0 but is still read below,
  // so the pointer must be valid even then.
  const long n = it == rotulos.end() ? 0 : static_cast<long>(it - rotulos.begin()) + 1;
  return std::to_string(n) + ". " + NomeTipo(rotulo->Tipo) + ": " + cp1252::ParaUtf8(rotulo->Texto);
}

std::string SimboloEmTexto(const TPrograma& programa, const std::string& simbolo) {
  // The comparison is made on the model's own bytes, before the conversion.
  return simbolo == programa.SimboloVazio ? std::string("\u03b5") : cp1252::ParaUtf8(simbolo);
}

std::string TransicaoEmTexto(const TPrograma& programa, const TTransicao* t) {
  // The target is read here for both kinds of transition, so it must not be null.
  const std::string destino = NomeRotulo(programa, t->Destino);
  if (t->Tipo == ttSimples) return Preenche(VREN_TR("programa_texto", "vai para %1"), {destino});
  return Preenche(VREN_TR("programa_texto", "com %1 vai para %2"), {SimboloEmTexto(programa, t->Simbolo), destino});
}

std::vector<std::string> TransicoesEmTexto(const TPrograma& programa, const TRotulo* rotulo) {
  std::vector<std::string> linhas;
  // Walks the program's whole list for each label, which keeps the list's order.
  for (const TTransicao* t : programa.ListaTransicoes)
    if (t->Origem == rotulo) linhas.push_back(TransicaoEmTexto(programa, t));
  return linhas;
}

std::string Inteiro(std::uint64_t n) {
  const char separador = Idioma() == TIdioma::Ingles ? ',' : '.';
  std::string d = std::to_string(n);
  // Goes from right to left, so an insertion never shifts the places still to come: 1234567
  // becomes 1234.567 and then 1.234.567. Up to three digits, nothing is inserted.
  for (std::size_t i = d.size(); i > 3; i -= 3) d.insert(i - 3, 1, separador);
  return d;
}

namespace {
std::string Cabeca(const TPrograma& programa, const TRotulo* rotulo, const TMarcados* pontos) {
  std::string linha = Preenche(VREN_TR("programa_texto", "%1, em (%2, %3)"),
                               {NomeRotulo(programa, rotulo), std::to_string(rotulo->PosX),
                                std::to_string(rotulo->PosY)});
  if (rotulo == programa.RotuloPartida) linha += VREN_TR("programa_texto", "; rótulo de partida");
  // A null set means that no breakpoints are marked.
  if (pontos && pontos->count(rotulo)) linha += VREN_TR("programa_texto", "; ponto de parada");
  return linha;
}
}  // namespace

std::string LinhaRotulo(const TPrograma& programa, const TRotulo* rotulo, const TMarcados* pontos,
                        const TRotulo* atual) {
  std::string linha = Cabeca(programa, rotulo, pontos);
  if (rotulo == atual) linha += VREN_TR("programa_texto", "; em execução");
  const std::vector<std::string> t = TransicoesEmTexto(programa, rotulo);
  if (t.empty()) {
    linha += VREN_TR("programa_texto", "; sem transições");
  } else {
    for (const std::string& l : t) linha += "; " + l;
  }
  return linha;
}

std::string ResumoPrograma(const TPrograma& programa) {
  std::string alfabeto;
  for (const std::string& s : programa.Alfabeto) {
    if (!alfabeto.empty()) alfabeto += ", ";
    alfabeto += cp1252::ParaUtf8(s);
  }
  // Membership is tested first, so a start label that is no longer in the list is reported as none
  // and its pointer is not read.
  const std::string partida = programa.RotuloPartida && programa.ContemRotulo(programa.RotuloPartida)
                                  ? NomeRotulo(programa, programa.RotuloPartida)
                                  : std::string(VREN_TR("programa_texto", "nenhum"));
  return Preenche(VREN_TR("programa_texto",
                          "Programa: %1. Alfabeto de entrada: {%2}. Símbolo auxiliar: %3. "
                          "Palavra vazia: %4. %5 rótulos, %6 transições. Partida: %7."),
                  {programa.Nome.empty() ? std::string(VREN_TR("programa_texto", "sem nome"))
                                         : cp1252::ParaUtf8(programa.Nome),
                   alfabeto, cp1252::ParaUtf8(programa.SimboloAuxiliar), cp1252::ParaUtf8(programa.SimboloVazio),
                   std::to_string(programa.ListaRotulos.size()), std::to_string(programa.ListaTransicoes.size()),
                   partida});
}

std::string TextoPrograma(const TPrograma& programa, const TMarcados* pontos) {
  std::string s = ResumoPrograma(programa) + '\n';
  for (const TRotulo* r : programa.ListaRotulos) {
    s += Cabeca(programa, r, pontos) + '\n';
    // A label without transitions gets just its heading here, unlike in LinhaRotulo, which says
    // so.
    for (const std::string& t : TransicoesEmTexto(programa, r)) s += "    " + t + '\n';
  }
  return s;
}

std::string LinhaExecutado(const TPrograma& programa, const TRotulo* executado, std::string_view xUtf8) {
  // X arrives already in UTF-8 and is not converted again.
  return Preenche(VREN_TR("programa_texto", "Executado: %1. X = %2"),
                  {NomeRotulo(programa, executado),
                   xUtf8.empty() ? std::string(VREN_TR("programa_texto", "vazia")) : std::string(xUtf8)});
}

}  // namespace vren::sessao
