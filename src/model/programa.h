#pragma once
// The machine program: its definition (alphabet, symbols, name, canvas size)
// and its flowchart, with the constructors and the hit test every layer uses.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/rotulo.h"

namespace vren {

inline constexpr const char* TextoPartida = "Partida";
inline constexpr const char* TextoLer = "X <--- ler(X)";
inline constexpr const char* PrefixoAtribuicao = "X <--- X";
inline constexpr const char* TextoAceita = "Aceita";
inline constexpr const char* TextoRejeita = "Rejeita";

class TPrograma {
 public:
  TPrograma();
  TPrograma(TPrograma&&) noexcept = default;
  TPrograma& operator=(TPrograma&&) noexcept = default;
  TPrograma(const TPrograma&) = delete;
  TPrograma& operator=(const TPrograma&) = delete;

  // Machine definition. All strings are Windows-1252 bytes.
  std::vector<std::string> Alfabeto;  // one symbol per grid column; NumSimbolos() of them
  std::string SimboloAuxiliar = "#";
  std::string SimboloVazio = "e";
  std::string Nome;
  std::int32_t Largura = 534;  // canvas size, as the program file stores it
  std::int32_t Altura = 346;
  std::string SimboloTransicao;  // symbol handed to the next read transition

  TListaRotulos ListaRotulos;
  TListaTransicoes ListaTransicoes;
  TRotulo* RotuloPartida = nullptr;

  int NumSimbolos() const { return static_cast<int>(Alfabeto.size()); }

  // Builds a label centred on (x, y): PosX = x - 30, PosY = y - 20. The caption
  // follows the kind: an assignment gets "X <--- X" + simboloAtribuicao, a halt
  // gets "Aceita" when paradaAceita and "Rejeita" otherwise. The label is owned
  // by this program but not appended to ListaRotulos, nor made RotuloPartida.
  TRotulo* CriaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y,
                      std::string_view simboloAtribuicao = {}, bool paradaAceita = false);

  // Builds a transition (read when ler == 1, using SimboloTransicao). A read
  // transition between two labels merges its caption with the first transition
  // in ListaTransicoes that joins the same two labels. Not appended to the list.
  TTransicao* CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler);

  // Index in ListaRotulos of the last label whose box strictly contains the
  // point, or -1.
  std::int32_t Arrastar(std::int32_t x, std::int32_t y) const;

  // Removes the label at the index and every transition that touches it,
  // keeping the order of the others. The objects stay alive.
  void ExcluiRotulo(std::size_t indice);

  // Empties both lists, the labels from the last to the first and then the
  // transitions; the objects stay alive.
  void EsvaziaListas();

  // True when the label is in ListaRotulos.
  bool ContemRotulo(const TRotulo* rotulo) const;

  // Takes over everything of `outro` (definition, lists, start label and its
  // objects). The objects this program created before stay alive, so any
  // reference that still names one of them stays valid.
  void Assume(TPrograma&& outro);

 private:
  std::vector<std::unique_ptr<TRotulo>> rotulos_;
  std::vector<std::unique_ptr<TTransicao>> transicoes_;
};

}  // namespace vren
