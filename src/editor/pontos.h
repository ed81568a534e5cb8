#pragma once
// Breakpoints: the labels where a run or an animated run stops before
// executing them. They belong to the session, not to the program: they are
// not saved in the program file, and New or Open forgets them.

#include <QImage>
#include <QObject>
#include <unordered_set>

#include "model/programa.h"

namespace vren {

class TPontosParada : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool Contem(const TRotulo* rotulo) const { return rotulos_.count(rotulo) != 0; }
  bool Vazio() const { return rotulos_.empty(); }
  std::size_t Tamanho() const { return rotulos_.size(); }
  void Define(const TRotulo* rotulo, bool marcado);
  void Alterna(const TRotulo* rotulo) { Define(rotulo, !Contem(rotulo)); }
  void Limpa();

 signals:
  void Alterados();

 private:
  std::unordered_set<const TRotulo*> rotulos_;
};

// Draws the mark of every marked label of the program's list onto the canvas
// picture: a red octagon with a black outline and a white bar across it (a
// stop sign), on the label's top left corner, so that the shape tells it also
// without colour.
void DesenhaPontos(QImage& imagem, const TPrograma& programa, const TPontosParada& pontos);
// The mark of one label.
void DesenhaPonto(QImage& imagem, const TRotulo& rotulo);

}  // namespace vren
