// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Breakpoints as the windows share them: the core's set
// (sessao::TPontosParada), whose changes are a Qt signal here. They belong to
// the session, not to the program: they are not saved in the program file,
// and New or Open forgets them. The canvas shows them as a mark on the label
// (figura::MarcaPonto).

#include <QObject>
#include <unordered_set>

#include "model/programa.h"
#include "session/pontos.h"

namespace vren {

class TPontosParada : public QObject {
  Q_OBJECT

 public:
  explicit TPontosParada(QObject* pai = nullptr);

  // The core's set, for the run session.
  const sessao::TPontosParada& Nucleo() const { return nucleo_; }
  sessao::TPontosParada& Nucleo() { return nucleo_; }

  bool Contem(const TRotulo* rotulo) const { return nucleo_.Contem(rotulo); }
  bool Vazio() const { return nucleo_.Vazio(); }
  std::size_t Tamanho() const { return nucleo_.Tamanho(); }
  const std::unordered_set<const TRotulo*>& Rotulos() const { return nucleo_.Rotulos(); }
  void Define(const TRotulo* rotulo, bool marcado) { nucleo_.Define(rotulo, marcado); }
  void Alterna(const TRotulo* rotulo) { nucleo_.Alterna(rotulo); }
  void Limpa() { nucleo_.Limpa(); }

 signals:
  void Alterados();

 private:
  sessao::TPontosParada nucleo_;
  sessao::TLigacao ligacao_;
};

}  // namespace vren
