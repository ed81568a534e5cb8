// SPDX-License-Identifier: GPL-3.0-or-later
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

// What deleting a label took with it, so that putting it back restores the
// lists exactly: the label's index, and every transition removed with its
// index in the list as it was before the deletion (ascending).
struct TExclusaoRotulo {
  std::size_t Indice = 0;
  TRotulo* Rotulo = nullptr;
  std::vector<std::pair<std::size_t, TTransicao*>> Transicoes;
};

// A caption that an edit changed, with its text before the edit.
struct TLegendaAnterior {
  TTransicao* Transicao = nullptr;
  std::string Legenda;
};

// What deleting a transition changed: its index, and the captions of its
// siblings from which its symbol was taken out.
struct TExclusaoTransicao {
  std::size_t Indice = 0;
  TTransicao* Transicao = nullptr;
  std::vector<TLegendaAnterior> Legendas;
};

class TPrograma {
  // The lists and the start label are declared first: the read-only views
  // below refer to them.
  TListaRotulos listaRotulos_;
  TListaTransicoes listaTransicoes_;
  TRotulo* rotuloPartida_ = nullptr;

 public:
  TPrograma();
  TPrograma(TPrograma&& outro) noexcept;
  TPrograma& operator=(TPrograma&& outro) noexcept;
  TPrograma(const TPrograma&) = delete;
  TPrograma& operator=(const TPrograma&) = delete;

  // Machine definition. All strings are Windows-1252 bytes.
  std::vector<std::string> Alfabeto;  // one symbol per grid column; NumSimbolos() of them
  std::string SimboloAuxiliar = "#";
  std::string SimboloVazio = "e";
  std::string Nome;
  std::int32_t Largura = 534;  // canvas size, as the program file stores it
  std::int32_t Altura = 346;

  // The flowchart, read-only: it changes only through the edits below, so
  // that each edit has one place (and an exact inverse).
  const TListaRotulos& ListaRotulos{listaRotulos_};
  const TListaTransicoes& ListaTransicoes{listaTransicoes_};
  TRotulo* const& RotuloPartida{rotuloPartida_};

  int NumSimbolos() const { return static_cast<int>(Alfabeto.size()); }

  // Builds a label centred on (x, y): PosX = x - 30, PosY = y - 20. The caption
  // follows the kind: an assignment gets "X <--- X" + simboloAtribuicao, a halt
  // gets "Aceita" when paradaAceita and "Rejeita" otherwise. The label is owned
  // by this program but not appended to ListaRotulos, nor made RotuloPartida.
  TRotulo* CriaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y,
                      std::string_view simboloAtribuicao = {}, bool paradaAceita = false);

  // Builds a transition (read when ler == 1, reading `simbolo`). A read
  // transition between two labels merges its caption with the first transition
  // in ListaTransicoes that joins the same two labels; when `alterada` is given
  // it receives that sibling and its caption before the merge. Not appended to
  // the list.
  TTransicao* CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler,
                            std::string_view simbolo = {}, TLegendaAnterior* alterada = nullptr);

  // Index in ListaRotulos of the last label whose box strictly contains the
  // point, or -1.
  std::int32_t Arrastar(std::int32_t x, std::int32_t y) const;

  // Removes the label at the index and every transition that touches it,
  // keeping the order of the others. The objects stay alive. Returns what
  // DesfazExclusao needs to put everything back (nothing for a bad index).
  TExclusaoRotulo ExcluiRotulo(std::size_t indice);
  void DesfazExclusao(const TExclusaoRotulo& exclusao);

  // Removes the transition at the index; when it is a read transition, its
  // symbol is taken out, as a whole comma-separated entry, of the captions of
  // the other transitions with the same origin and target.
  TExclusaoTransicao ExcluiTransicao(std::size_t indice);
  void DesfazExclusao(const TExclusaoTransicao& exclusao);

  // The list primitives, each the inverse of the other. The index must be
  // within the list (at most its size for an insertion).
  void InsereRotulo(std::size_t indice, TRotulo* rotulo);
  TRotulo* RetiraRotulo(std::size_t indice);
  void InsereTransicao(std::size_t indice, TTransicao* transicao);
  TTransicao* RetiraTransicao(std::size_t indice);
  void AdicionaRotulo(TRotulo* rotulo) { InsereRotulo(listaRotulos_.size(), rotulo); }
  void AdicionaTransicao(TTransicao* transicao) { InsereTransicao(listaTransicoes_.size(), transicao); }
  // RotuloPartida: the start label the execution begins from (may be null, or
  // a label no longer in the list).
  void DefinePartida(TRotulo* rotulo) { rotuloPartida_ = rotulo; }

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
  // The definition, both lists and the start label of `outro`, whose lists
  // are left empty and start label null (the move and Assume share it).
  void TomaDefinicao(TPrograma& outro);

  std::vector<std::unique_ptr<TRotulo>> rotulos_;
  std::vector<std::unique_ptr<TTransicao>> transicoes_;
};

}  // namespace vren
