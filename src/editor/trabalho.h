#pragma once
// The flowchart window "Fluxograma" and its canvas controller: presses, moves
// and releases on PaintBox1 become labels placed, dragged and deleted, and
// transitions drawn with a rubber band.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "model/programa.h"

class QAction;
class QFrame;
class QMenu;
class QScrollArea;

namespace vren {

class TEditor;
class TFormTrabalho;

// Cursor identifiers, with the platform's standard values.
enum TCursor : std::int16_t { crDefault = 0, crArrow = -2, crCross = -3 };

// The canvas: shows an off-screen image of the canvas size, so the picture
// survives other windows passing over it, and hands the mouse to the window.
class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  TPaintBox(TFormTrabalho& forma, QWidget* pai);

  QImage Imagem;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TFormTrabalho& forma_;
};

// The drag outline: a 61 x 41 rectangle with a dashed black pen and a white
// fill, above the canvas.
class TShape : public QWidget {
  Q_OBJECT

 public:
  explicit TShape(QWidget* pai);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TFormTrabalho : public QWidget {
  Q_OBJECT

 public:
  explicit TFormTrabalho(TEditor& editor, QWidget* pai = nullptr);
  ~TFormTrabalho() override;

  QScrollArea* Rolagem;  // lets a canvas larger than the window scroll
  QFrame* Panel1;
  TPaintBox* PaintBox1;
  TShape* Shape1;
  QMenu* PopupMenu1;
  QAction* Transies1;
  QAction* Help1;
  QString NomeArquivo;

  // Editor state.
  TRotulo* RotuloSelecionado = nullptr;
  std::int32_t IndiceSelecionado = -1;
  bool ArrastandoRotulo = false;
  bool CriandoTransicao = false;
  std::int16_t CursorTrabalho = crArrow;
  std::int32_t PontoMenuX = 0;
  std::int32_t PontoMenuY = 0;
  std::int32_t UltimoX = 0;
  std::int32_t UltimoY = 0;

  // Whether PaintBox1 is enabled: the canvas takes presses only while it is.
  // The widget itself stays enabled so that a gesture begun before the canvas
  // was disabled (a drag disables it at the press) still gets its moves and
  // its release.
  bool CanvasHabilitado() const { return canvasHabilitado_; }
  void HabilitaCanvas(bool habilitado) { canvasHabilitado_ = habilitado; }

  // Full redraw (clear to white, labels, transitions) and labels-only redraw,
  // onto the canvas image, which the widget then shows.
  void AtualizaTela();
  void AtualizaTela2();

  // Index in ListaRotulos of the label under the canvas point, or -1.
  std::int32_t Arrastar(std::int32_t x, std::int32_t y) const;

  // Label constructor as the canvas uses it: the caption's operand comes from
  // the assignment and halt dialogs; the new label is drawn once, and the
  // palette tool of its kind is disarmed (the start button is hidden too).
  // Neither appended nor made the start label.
  TRotulo* CriaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y);
  // Transition constructor: builds it in the model and draws it once. Not
  // appended.
  TTransicao* CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler);

  // The canvas's mouse handlers, in canvas pixels.
  void PaintBox1MouseDown(Qt::MouseButton botao, int X, int Y);
  void PaintBox1MouseMove(int X, int Y);
  void PaintBox1MouseUp(int X, int Y);

  // "Transições...": asks for the list of the label under the menu's point.
  void Transies1Click();

  TEditor& Editor() { return editor_; }

 signals:
  void TransicoesPedidas(int x, int y);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class TPaintBox;
  void AjustaCanvas();
  void AplicaCursor(std::int16_t cursor);
  void CasoCriacao(int X, int Y);
  void CasoExclusao(int X, int Y);
  void CasoArrasto(int X, int Y);
  void MostraTransLer(TRotulo* origem, TRotulo* destino);

  TEditor& editor_;
  bool canvasHabilitado_ = false;
  bool gestoEmCurso_ = false;  // a press was taken and its release is awaited
};

}  // namespace vren
