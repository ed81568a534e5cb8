// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flowchart window "Fluxograma" and its canvas controller: presses, moves
// and releases on PaintBox1 become labels placed, dragged and deleted, and
// transitions drawn with a rubber band. Every edit goes to the document; the
// window redraws when the document says the flowchart changed.

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <unordered_set>

#include "editor/ferramentas.h"
#include "figure/geometria.h"
#include "figure/vista.h"
#include "model/programa.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;

namespace vren {

class TDocumento;
class TFormTrabalho;
class TFormOpcoes;
class TFormAtribuicao;
class TFormParada;
class TServicoDialogos;

// The canvas: shows the window's figure, at 100 % (on a screen of one device
// pixel per pixel) as its exact raster of the canvas size, so the picture
// survives other windows passing over it; zoomed in, or on a denser screen,
// as vectors, larger. It hands the mouse to the window in canvas pixels.
class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  TPaintBox(TFormTrabalho& forma, QWidget* pai);

  // The figure's exact raster at its real size: what figure export, print
  // and the clipboard read, whatever the zoom. Only the window writes it,
  // from its figure.
  QImage Imagem;

  // A widget point in canvas pixels.
  QPoint ParaCanvas(const QPointF& p) const;
  // A canvas point in widget pixels.
  QPoint DeCanvas(int x, int y) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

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

// What the pointer is doing on the canvas: nothing; a press whose release is
// awaited (a label placed or deleted, a press on no label); a label dragged
// from its press to its release; a transition's rubber band following the
// pointer from its source label to the release.
enum class TGesto : std::uint8_t { Nenhum, Pressao, Arrasto, Ligacao };

// The canvas controller's state, as the window keeps it between events: its
// one input state is whether the canvas takes new presses (Habilitado) and the
// gesture under way. A gesture begun while presses were taken runs to its
// release whatever happens meanwhile (editing closed during a drag: the
// release then edits nothing); a gesture whose release never came (a move or
// a press with no button held) is dropped without an edit.
struct TEstadoCanvas {
  bool Habilitado = false;
  TGesto Gesto = TGesto::Nenhum;
  // The editor's two flags, read from the gesture: a label drag is in
  // progress; a transition is being drawn (the rubber band shown).
  bool ArrastandoRotulo() const { return Gesto == TGesto::Arrasto; }
  bool CriandoTransicao() const { return Gesto == TGesto::Ligacao; }
  TRotulo* RotuloSelecionado = nullptr;
  std::int32_t IndiceSelecionado = -1;
  std::int16_t CursorTrabalho = crArrow;
  std::int32_t PontoMenuX = 0;
  std::int32_t PontoMenuY = 0;
  std::int32_t UltimoX = 0;
  std::int32_t UltimoY = 0;
};

class TFormTrabalho : public QWidget {
  Q_OBJECT

 public:
  TFormTrabalho(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai = nullptr);
  ~TFormTrabalho() override;

  // Where the canvas reads the tool state: which tool is armed, the symbol of
  // the next assignment label, the kind of the next halt label.
  void DefineFerramentas(const TFormOpcoes* opcoes, const TFormAtribuicao* atribuicao,
                         const TFormParada* parada);

  QScrollArea* Rolagem;  // lets a canvas larger than the window scroll
  QFrame* Panel1;
  TPaintBox* PaintBox1;
  TShape* Shape1;
  QMenu* PopupMenu1;
  QAction* Transies1;
  QAction* Help1;
  QAction* PontoParada1;  // "Ponto de Parada", checked on a marked label

  const TEstadoCanvas& Estado() const { return estado_; }

  // Whether the canvas takes new presses (while editing is open too): not
  // before a program is defined, nor while a run or a figure's printing holds
  // the flowchart. The widget itself stays enabled, so that a gesture begun
  // before gets its moves and its release.
  bool CanvasHabilitado() const { return estado_.Habilitado; }
  void HabilitaCanvas(bool habilitado) { estado_.Habilitado = habilitado; }
  // Whether a press now would edit: the canvas takes presses, editing is
  // open and no gesture is under way (what the keyboard's edits ask too).
  bool AceitaEdicao() const;
  // Drops the gesture under way without an edit: the outline and the rubber
  // band go, and the full picture is back.
  void AbandonaGesto();

  // The caption follows the document's file: "Fluxograma", or "Fluxograma - "
  // and the program's name while the program has a file; the title bar also
  // marks unsaved changes.

  // What the canvas shows is one figure, built from the program and the view
  // state; these change the view state and show the figure anew.
  // Full redraw: every label in its own colour, then the transitions.
  void AtualizaTela();
  // Labels only (while a label is dragged).
  void AtualizaTela2();
  // One label shown in a fill colour (the execution's highlight, the
  // verification's failing label, an exercise's ending) until the next full
  // redraw.
  void PintaRotulo(const TRotulo* rotulo, const QColor& cor);
  // The view state and the figure built from it with the program: what the
  // canvas shows at every zoom, and what printing and every export draw.
  const figura::TVista& Vista() const { return vista_; }
  const figura::TFigura& Figura() const;

  // Zoom of the canvas, in percent: 100 (the real size, the canvas's exact
  // pixels) to 400. Ctrl + wheel, Ctrl++ and Ctrl+- step through the levels,
  // Ctrl+0 goes back to 100. The wheel zooms about the pointer; the keys
  // about the label being executed or the one last picked, when it is in
  // view, and otherwise about the top-left corner of what the view shows of
  // the drawing, which so stays in view.
  static constexpr int ZoomMinimo = 100;
  static constexpr int ZoomMaximo = 400;
  int Zoom() const { return zoom_; }
  void DefineZoom(int percentual);
  // The canvas point the keys zoom about.
  QPointF PontoFixoDoZoom() const;
  void AumentaZoom();
  void DiminuiZoom();
  QAction* AcaoAumentaZoom;
  QAction* AcaoDiminuiZoom;
  QAction* AcaoZoomReal;
  QLabel* IndicadorZoom;  // the level, shown while it is not 100 %

  // Index in ListaRotulos of the label under the canvas point, or -1.
  std::int32_t Arrastar(std::int32_t x, std::int32_t y) const;

  // The canvas's mouse handlers, in canvas pixels.
  void PaintBox1MouseDown(Qt::MouseButton botao, int X, int Y);
  void PaintBox1MouseMove(int X, int Y);
  void PaintBox1MouseUp(int X, int Y);

  // "Transições...": asks for the list of the label under the menu's point.
  void Transies1Click();

  // "Ponto de Parada" in the pop-up menu (also while the canvas takes no
  // editing), checked on a marked label; the menu asks with
  // PontoParadaPedido.
  void OferecePontos(bool oferece);
  // The labels the canvas shows marked as breakpoints.
  void MostraPontos(std::unordered_set<const TRotulo*> marcados);

  // What the keys are at on the canvas (the placement cursor, the focused
  // label), which the canvas's description then says instead of the labels'
  // count; empty gives that back.
  void DescreveTeclado(const QString& texto);
  // CursorTrabalho: the shape the canvas takes at the next pointer move.
  void DefineCursor(std::int16_t cursor) { estado_.CursorTrabalho = cursor; }

 signals:
  void ZoomAlterado(int percentual);
  // A tool did its work (or was spent by a press) and is disarmed.
  void FerramentaUsada(TFerramenta f);
  // A transition from a read label was drawn: its symbol is asked for.
  void TransicaoLerPedida(TRotulo* origem, TRotulo* destino);
  // A press reached the canvas (the canvas's window takes the activation).
  void Pressionado();
  void TransicoesPedidas(int x, int y);
  // "Ponto de Parada" on the label under the menu's point.
  void PontoParadaPedido(const vren::TRotulo* rotulo, bool marcado);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class TPaintBox;
  void AjustaCanvas();
  // The window's visible canvas size at 100 %, the least the canvas has.
  QSize VisivelReal();
  // The widgets' sizes and places at the zoom.
  void AplicaZoom();
  void DefineZoom(int percentual, QPointF fixo);
  QRectF VistaNoCanvas() const;
  void PosicionaIndicador();
  void MoveShape(int x, int y);
  void AplicaCursor(std::int16_t cursor);
  // The corner a label centred on (x, y) gets, kept inside the canvas so that
  // it can always be seen and reached.
  QPoint CantoNoCanvas(int x, int y) const;
  TRotulo* CriaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y);
  void CasoCriacao(int X, int Y);
  void CasoExclusao(int X, int Y);
  void CasoArrasto(int X, int Y);
  bool Armado(TFerramenta f) const;
  void AtualizaTitulo();
  // The figure from the program and the view state, and its raster.
  void Redesenha();
  void DescreveCanvas();
  void MostraMenu(int X, int Y, bool edicao);

  TDocumento& documento_;
  TServicoDialogos& dialogos_;
  QPointer<const TFormOpcoes> opcoes_;
  QPointer<const TFormAtribuicao> atribuicao_;
  QPointer<const TFormParada> parada_;
  bool pontosOferecidos_ = false;
  QString descricaoTeclado_;
  TEstadoCanvas estado_;
  figura::TVista vista_;
  mutable figura::TFigura figura_;
  mutable bool figuraAtual_ = false;  // figura_ is built from the program and vista_ as they are
  int zoom_ = 100;
  const TRotulo* escolhido_ = nullptr;  // the label under the last press, for the keys' zoom
  QPoint cantoShape_;                   // where the drag outline is, in canvas pixels
  QSize visivel100_;                    // what the window showed of the canvas at 100 %
};

}  // namespace vren
