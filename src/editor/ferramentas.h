// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The palette's six tools, in one table that the palette, the canvas and the
// dialogs share, and the canvas's cursor identifiers.

#include <QtGlobal>
#include <array>
#include <cstdint>

#include "model/rotulo.h"

namespace vren {

enum class TFerramenta { Partida, Ler, Atrib, Parada, ExRot, Trans };

// Cursor identifiers, with the platform's standard values.
enum TCursor : std::int16_t { crDefault = 0, crArrow = -2, crCross = -3 };

struct TDadosFerramenta {
  TFerramenta Ferramenta;
  const char* Nome;   // the button's object name
  const char* Dica;   // its hint, which is also its accessible name (UTF-8)
  const char* Icone;  // its picture in the resources
  int Topo, Altura;   // its place on the palette
  int TipoRotulo;     // the kind of label it places, or -1
};

inline constexpr std::array<TDadosFerramenta, 6> TabelaFerramentas{{
    {TFerramenta::Partida, "BotaoPartida", QT_TRANSLATE_NOOP("ferramentas", "Rótulo Partida"),
     ":/icones/partida.svg", 8, 25, trPartida},
    {TFerramenta::Ler, "BotaoLer", QT_TRANSLATE_NOOP("ferramentas", "Rótulo Ler"), ":/icones/ler.svg", 40, 25,
     trLer},
    {TFerramenta::Atrib, "BotaoAtrib", QT_TRANSLATE_NOOP("ferramentas", "Rótulo Atribuição"),
     ":/icones/atribuicao.svg", 72, 25, trAtribuicao},
    {TFerramenta::Parada, "BotaoParada", QT_TRANSLATE_NOOP("ferramentas", "Rótulo Parada (Aceita/Rejeita)"),
     ":/icones/parada.svg", 104, 25, trParada},
    {TFerramenta::ExRot, "BotaoExRot", QT_TRANSLATE_NOOP("ferramentas", "Exclui Rótulo"),
     ":/icones/exclui.svg", 136, 25, -1},
    {TFerramenta::Trans, "BotaoTrans", QT_TRANSLATE_NOOP("ferramentas", "Inclui Transação"),
     ":/icones/transicao.svg", 178, 23, -1},
}};

inline const TDadosFerramenta& DadosFerramenta(TFerramenta f) {
  return TabelaFerramentas[static_cast<std::size_t>(f)];
}

}  // namespace vren
