// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the canvas shows beyond the program itself, as plain state: labels
// painted in a colour of their own (the run's yellow, the verification's
// failing label, an exercise's ending), the breakpoints, the rubber band of a
// transition being drawn, and whether the transitions are hidden (a label is
// being dragged). The canvas's figure is built from the program and this
// state alone; whoever changes what is shown changes this state and never
// draws.

#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "figure/geometria.h"
#include "model/programa.h"

namespace vren::figura {

// The rubber band: the dotted segment from a label's exit anchor to the
// pointer, drawn after a white one to where the pointer was before.
struct TElastico {
  TPonto Ancora;
  TPonto Anterior;
  TPonto Ponta;
};

class TVista {
 public:
  // A label shown in `cor`: its box is drawn again over the flowchart, and
  // stays so until the next full redraw (a label given back its own colour
  // thus still covers what passes over its box, as a label painted over the
  // picture does). Painted again, it is drawn last.
  void Pinta(const TRotulo* rotulo, TCor cor);
  // A full redraw: every label in its own colour, the transitions shown, no
  // rubber band. Breakpoints stay.
  void Limpa();
  // Labels only, until the next full redraw (a drag).
  void SoRotulos() {
    Limpa();
    soRotulos_ = true;
  }
  void DefineElastico(const TElastico& e) { elastico_ = e; }

  void DefinePontos(std::unordered_set<const TRotulo*> pontos) { pontos_ = std::move(pontos); }
  bool Marcado(const TRotulo* rotulo) const { return pontos_.count(rotulo) != 0; }
  bool TemPontos() const { return !pontos_.empty(); }

  // The labels painted, oldest first.
  const std::vector<std::pair<const TRotulo*, TCor>>& Pintados() const { return pintados_; }
  // The colour a label is shown in now, if it was painted.
  std::optional<TCor> CorDe(const TRotulo* rotulo) const;
  bool SoRotulosAtivo() const { return soRotulos_; }
  // Nothing beyond a full redraw (breakpoints aside).
  bool Vazia() const { return pintados_.empty() && !soRotulos_ && !elastico_; }
  const std::optional<TElastico>& Elastico() const { return elastico_; }

 private:
  std::vector<std::pair<const TRotulo*, TCor>> pintados_;
  std::unordered_set<const TRotulo*> pontos_;
  bool soRotulos_ = false;
  std::optional<TElastico> elastico_;
};

// The figure the canvas shows, onto an empty `f`: the labels (and, unless
// only labels are shown, the transitions) as a full redraw makes them; the
// painted labels over them, oldest first, each replacing the box of its
// place; the marks of the breakpoints of labels in the list, in list order;
// the rubber band last.
void MontaFigura(TFigura& f, const TPrograma& programa, const TVista& vista);

}  // namespace vren::figura
