// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold for any bytes handed to the program file reader. Shared by the
// fuzz target and by the test that replays its corpus.

#include <cstddef>
#include <string>
#include <string_view>

#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/programa.h"

namespace vren::propriedades {

inline std::size_t IndiceDe(const TPrograma& p, const TRotulo* r) {
  for (std::size_t i = 0; i < p.ListaRotulos.size(); ++i) {
    if (p.ListaRotulos[i] == r) return i;
  }
  return static_cast<std::size_t>(-1);
}

// The first difference between two programs as the file holds them, or empty.
inline std::string Diferenca(const TPrograma& a, const TPrograma& b) {
  if (a.Nome != b.Nome) return "nome";
  if (a.Largura != b.Largura || a.Altura != b.Altura) return "tamanho da área de desenho";
  if (a.Alfabeto != b.Alfabeto) return "alfabeto";
  if (a.SimboloAuxiliar != b.SimboloAuxiliar) return "símbolo auxiliar";
  if (a.SimboloVazio != b.SimboloVazio) return "símbolo da palavra vazia";
  if (a.ListaRotulos.size() != b.ListaRotulos.size()) return "número de rótulos";
  for (std::size_t i = 0; i < a.ListaRotulos.size(); ++i) {
    const TRotulo& x = *a.ListaRotulos[i];
    const TRotulo& y = *b.ListaRotulos[i];
    if (x.Tipo != y.Tipo || x.PosX != y.PosX || x.PosY != y.PosY || x.Texto != y.Texto) {
      return "rótulo " + std::to_string(i);
    }
  }
  if ((a.RotuloPartida == nullptr) != (b.RotuloPartida == nullptr) ||
      (a.RotuloPartida && IndiceDe(a, a.RotuloPartida) != IndiceDe(b, b.RotuloPartida))) {
    return "rótulo de partida";
  }
  if (a.ListaTransicoes.size() != b.ListaTransicoes.size()) return "número de transições";
  for (std::size_t i = 0; i < a.ListaTransicoes.size(); ++i) {
    const TTransicao& x = *a.ListaTransicoes[i];
    const TTransicao& y = *b.ListaTransicoes[i];
    if (IndiceDe(a, x.Origem) != IndiceDe(b, y.Origem) || IndiceDe(a, x.Destino) != IndiceDe(b, y.Destino) ||
        x.Simbolo != y.Simbolo || x.Legenda != y.Legenda || x.Tipo != y.Tipo) {
      return "transição " + std::to_string(i);
    }
  }
  return {};
}

// Empty when the reader behaves on `bytes`, else what went wrong: a refusal
// names its line in a UTF-8 message; a program read is written and read back
// to the same program and the same bytes.
inline std::string Verifica(std::string_view bytes) {
  const TLeitura a = LeFluxograma(bytes);
  if (!a.Ok()) {
    if (a.Linha < 1) return "recusa sem linha";
    if (a.Erro.rfind("Linha " + std::to_string(a.Linha) + ": ", 0) != 0)
      return "recusa sem 'Linha N: ': " + a.Erro;
    if (!cp1252::DeUtf8(a.Erro)) return "mensagem que não é UTF-8";
    return {};
  }
  if (auto e = ErroGravacao(*a.Programa)) return "programa lido que não pode ser gravado: " + *e;
  const std::string gravado = GravaFluxograma(*a.Programa);
  const TLeitura b = LeFluxograma(gravado);
  if (!b.Ok()) return "a gravação não se lê de volta: " + b.Erro;
  if (std::string d = Diferenca(*a.Programa, *b.Programa); !d.empty()) return "a releitura difere em: " + d;
  if (GravaFluxograma(*b.Programa) != gravado) return "a segunda gravação difere da primeira";
  return {};
}

}  // namespace vren::propriedades
