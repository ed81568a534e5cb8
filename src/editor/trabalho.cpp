// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/trabalho.h"

#include <QAccessible>

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <unordered_set>

#include "display/desenho.h"
#include "display/vetor.h"
#include "editor/atribuicao.h"
#include "editor/documento.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

namespace {

// The zoom levels Ctrl++ and Ctrl+- step through, in percent.
constexpr int NiveisZoom[] = {100, 125, 150, 200, 250, 300, 400};

int Escala(int v, int zoom) { return static_cast<int>(std::ceil(static_cast<double>(v) * zoom / 100.0)); }

}  // namespace

// ---------------------------------------------------------------------------
// TPaintBox

TPaintBox::TPaintBox(TFormTrabalho& forma, QWidget* pai) : QWidget(pai), forma_(forma) {
  setObjectName(QStringLiteral("PaintBox1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // every move sets the cursor, with or without a button
}

void TPaintBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const int zoom = forma_.zoom_;
  // The exact raster where one of its pixels is one of the screen's; larger,
  // the same figure as vectors, so it stays sharp.
  if (zoom == 100 && devicePixelRatioF() <= 1.0) {
    p.drawImage(e->rect(), Imagem, e->rect());
    // Outside the image (a canvas smaller than the widget) stays white.
    const QRegion fora = QRegion(e->rect()).subtracted(QRegion(Imagem.rect()));
    for (const QRect& r : fora) p.fillRect(r, Qt::white);
    return;
  }
  p.fillRect(e->rect(), Qt::white);
  const qreal z = zoom / 100.0;
  p.scale(z, z);
  const QRectF r(e->rect());
  display::DesenhaVetorial(p, forma_.Figura(), QRectF(r.topLeft() / z, r.size() / z).adjusted(-2, -2, 2, 2));
}

QPoint TPaintBox::ParaCanvas(const QPointF& p) const {
  const int zoom = forma_.zoom_;
  if (zoom == 100) return p.toPoint();
  return {static_cast<int>(std::floor(p.x() * 100.0 / zoom)),
          static_cast<int>(std::floor(p.y() * 100.0 / zoom))};
}

QPoint TPaintBox::DeCanvas(int x, int y) const {
  const double z = forma_.zoom_ / 100.0;
  return {static_cast<int>(std::lround(x * z)), static_cast<int>(std::lround(y * z))};
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
  // A second button pressed while a gesture holds the first is not a new
  // press: the gesture goes on to its release (a menu opened now would take
  // that release and leave a drag unfinished, with the canvas disabled).
  if (e->buttons() & ~e->button()) return;
  const QPoint p = ParaCanvas(e->position());
  forma_.PaintBox1MouseDown(e->button(), p.x(), p.y());
  // The label under the press is the picked one, until a press elsewhere.
  const std::int32_t i = forma_.Arrastar(p.x(), p.y());
  forma_.escolhido_ =
      i >= 0 ? forma_.documento_.Programa().ListaRotulos[static_cast<std::size_t>(i)] : nullptr;
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  // With no button held no gesture is in progress: one still under way lost
  // its release (to a grab elsewhere) and is dropped.
  if (e->buttons() == Qt::NoButton && forma_.estado_.Gesto != TGesto::Nenhum) forma_.AbandonaGesto();
  const QPoint p = ParaCanvas(e->position());
  forma_.PaintBox1MouseMove(p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = ParaCanvas(e->position());
  forma_.PaintBox1MouseUp(p.x(), p.y());
}

void TPaintBox::wheelEvent(QWheelEvent* e) {
  if (!(e->modifiers() & Qt::ControlModifier) || e->angleDelta().y() == 0) {
    e->ignore();  // the scroll area scrolls
    return;
  }
  // The canvas point under the pointer stays under it.
  const QPoint canvas = ParaCanvas(e->position());
  const QPoint naTela = mapTo(forma_.Rolagem->viewport(), e->position().toPoint());
  if (e->angleDelta().y() > 0)
    forma_.AumentaZoom();
  else
    forma_.DiminuiZoom();
  const QPoint agora = DeCanvas(canvas.x(), canvas.y()) + QPoint(1, 1);  // inside the panel's border
  forma_.Rolagem->horizontalScrollBar()->setValue(agora.x() - naTela.x());
  forma_.Rolagem->verticalScrollBar()->setValue(agora.y() - naTela.y());
  e->accept();
}

// ---------------------------------------------------------------------------
// TShape

TShape::TShape(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("Shape1"));
  resize(61, 41);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.setBrush(Qt::white);
  p.drawRect(0, 0, width() - 1, height() - 1);
}

// ---------------------------------------------------------------------------
// TFormTrabalho

TFormTrabalho::TFormTrabalho(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai)
    : QWidget(pai), documento_(documento), dialogos_(dialogos) {
  setObjectName(QStringLiteral("FormTrabalho"));
  AtualizaTitulo();
  resize(544, 375);

  Rolagem = new QScrollArea(this);
  Rolagem->setFrameShape(QFrame::NoFrame);
  Rolagem->setWidgetResizable(false);
  QPalette branco = Rolagem->palette();
  branco.setColor(QPalette::Window, Qt::white);
  branco.setColor(QPalette::Base, Qt::white);
  Rolagem->setPalette(branco);
  Rolagem->viewport()->setAutoFillBackground(true);
  Rolagem->viewport()->setPalette(branco);

  Panel1 = new QFrame;
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Box);
  Panel1->setLineWidth(1);
  Panel1->setAutoFillBackground(true);
  QPalette painel = branco;
  painel.setColor(QPalette::WindowText, QColor(160, 160, 160));
  Panel1->setPalette(painel);

  PaintBox1 = new TPaintBox(*this, Panel1);
  PaintBox1->move(1, 1);  // inside the panel's one-pixel border
  PaintBox1->setAccessibleName(QCoreApplication::translate("trabalho", "Fluxograma"));
  Shape1 = new TShape(Panel1);
  Shape1->raise();
  Rolagem->setWidget(Panel1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->setAccessibleName(QCoreApplication::translate("trabalho", "Menu do Rótulo"));
  Transies1 = PopupMenu1->addAction(QCoreApplication::translate("trabalho", "Transições..."));
  Transies1->setObjectName(QStringLiteral("Transies1"));
  Help1 = PopupMenu1->addAction(QStringLiteral("Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  connect(Transies1, &QAction::triggered, this, &TFormTrabalho::Transies1Click);
  // In the menu once there are breakpoints to set (OferecePontos).
  PontoParada1 = new QAction(QCoreApplication::translate("trabalho", "Ponto de Parada"), this);
  PontoParada1->setObjectName(QStringLiteral("PontoParada1"));
  PontoParada1->setCheckable(true);
  connect(PontoParada1, &QAction::triggered, this, [this](bool marcado) {
    const std::int32_t i = Arrastar(estado_.PontoMenuX, estado_.PontoMenuY);
    if (i >= 0)
      emit PontoParadaPedido(documento_.Programa().ListaRotulos[static_cast<std::size_t>(i)], marcado);
  });

  AcaoAumentaZoom = new QAction(QCoreApplication::translate("trabalho", "Aumentar Zoom"), this);
  AcaoAumentaZoom->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  AcaoDiminuiZoom = new QAction(QCoreApplication::translate("trabalho", "Diminuir Zoom"), this);
  AcaoDiminuiZoom->setShortcuts({QKeySequence(QKeySequence::ZoomOut)});
  AcaoZoomReal = new QAction(QCoreApplication::translate("trabalho", "Tamanho Real"), this);
  AcaoZoomReal->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_0)});
  for (QAction* a : {AcaoAumentaZoom, AcaoDiminuiZoom, AcaoZoomReal}) {
    a->setShortcutContext(Qt::ApplicationShortcut);  // also from the palette and the tool windows
    addAction(a);
  }
  connect(AcaoAumentaZoom, &QAction::triggered, this, &TFormTrabalho::AumentaZoom);
  connect(AcaoDiminuiZoom, &QAction::triggered, this, &TFormTrabalho::DiminuiZoom);
  connect(AcaoZoomReal, &QAction::triggered, this, [this] { DefineZoom(100); });

  IndicadorZoom = new QLabel(this);
  IndicadorZoom->setObjectName(QStringLiteral("IndicadorZoom"));
  IndicadorZoom->setAccessibleName(QCoreApplication::translate("trabalho", "Zoom"));
  IndicadorZoom->setAttribute(Qt::WA_TransparentForMouseEvents);
  IndicadorZoom->setAutoFillBackground(true);
  IndicadorZoom->setMargin(3);
  IndicadorZoom->setFrameShape(QFrame::Box);
  IndicadorZoom->hide();

  connect(&documento_, &TDocumento::Alterado, this, [this](unsigned partes) {
    if (partes & (TDocumento::Fluxograma | TDocumento::Tamanho)) {
      AtualizaTela();
      DescreveCanvas();
    }
  });
  connect(&documento_, &TDocumento::RedesenhoPedido, this, &TFormTrabalho::AtualizaTela);
  connect(&documento_, &TDocumento::ModificadoAlterado, this, &QWidget::setWindowModified);
  connect(&documento_, &TDocumento::ProgramaDefinido, this, [this] { HabilitaCanvas(true); });
  connect(&documento_, &TDocumento::ArquivoAlterado, this, &TFormTrabalho::AtualizaTitulo);
  connect(&documento_, &TDocumento::Reiniciado, this, [this] {
    // To the top edge of the frame (the MDI sub-window, when there is one).
    QWidget* moldura = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!moldura) moldura = this;
    moldura->move(moldura->x(), 0);
  });
  setWindowModified(documento_.Modificado());

  AplicaCursor(estado_.CursorTrabalho);
  DescreveCanvas();
  Redesenha();
}

TFormTrabalho::~TFormTrabalho() = default;

void TFormTrabalho::DescreveTeclado(const QString& texto) {
  if (texto == descricaoTeclado_) {
    // The same words again (a refused command repeated) are told again.
    if (!texto.isEmpty()) {
      QAccessibleEvent evento(PaintBox1, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&evento);
    }
    return;
  }
  descricaoTeclado_ = texto;
  DescreveCanvas();
}

void TFormTrabalho::DescreveCanvas() {
  // What a screen reader says of the canvas: where the keys are at, or how
  // many labels there are and the first of them in list order.
  if (!descricaoTeclado_.isEmpty()) {
    PaintBox1->setAccessibleDescription(descricaoTeclado_);
    return;
  }
  const auto& rotulos = documento_.Programa().ListaRotulos;
  QString texto = rotulos.size() == 1
                      ? QCoreApplication::translate("trabalho", "1 rótulo")
                      : QCoreApplication::translate("trabalho", "%1 rótulos").arg(rotulos.size());
  const std::size_t n = std::min<std::size_t>(rotulos.size(), 40);
  for (std::size_t i = 0; i < n; ++i) {
    texto += i == 0 ? QStringLiteral(": ") : QStringLiteral("; ");
    texto += ParaTela(rotulos[i]->Texto);
  }
  if (n < rotulos.size()) texto += QStringLiteral("; ...");
  PaintBox1->setAccessibleDescription(texto);
}

void TFormTrabalho::DefineFerramentas(const TFormOpcoes* opcoes, const TFormAtribuicao* atribuicao,
                                      const TFormParada* parada) {
  opcoes_ = opcoes;
  atribuicao_ = atribuicao;
  parada_ = parada;
}

void TFormTrabalho::AtualizaTitulo() {
  const std::string& nome = documento_.NomePrograma();
  const QString legenda = !documento_.TemArquivo() || nome.empty()
                              ? QCoreApplication::translate("trabalho", "Fluxograma")
                              : QCoreApplication::translate("trabalho", "Fluxograma - ") + ParaTela(nome);
  setWindowTitle(legenda + QStringLiteral("[*]"));
}

QSize TFormTrabalho::VisivelReal() {
  // Zoomed in, the scroll bars are there for the zoom: the canvas keeps the
  // size it had at 100 %.
  // (The size the scroll area gives its view, right also before its first
  // layout.)
  if (zoom_ == 100) visivel100_ = Rolagem->maximumViewportSize() - QSize(2, 2);
  return visivel100_;
}

void TFormTrabalho::AjustaCanvas() {
  // The canvas is the program's size, and at least what the window shows, so
  // that every visible point takes clicks.
  const QSize figura = display::TamanhoFigura(documento_.Programa());
  const QSize visivel = VisivelReal();
  const QSize tamanho(std::min(display::MaiorLadoCanvas, std::max(figura.width(), visivel.width())),
                      std::min(display::MaiorLadoCanvas, std::max(figura.height(), visivel.height())));
  if (PaintBox1->Imagem.size() != tamanho) {
    PaintBox1->Imagem = QImage(tamanho, QImage::Format_RGB32);
    PaintBox1->Imagem.fill(Qt::white);
    figuraAtual_ = false;
    AplicaZoom();
  }
}

void TFormTrabalho::AplicaZoom() {
  const QSize tamanho = PaintBox1->Imagem.size();
  const QSize naTela(Escala(tamanho.width(), zoom_), Escala(tamanho.height(), zoom_));
  PaintBox1->resize(naTela);
  Panel1->resize(naTela + QSize(2, 2));
  MoveShape(cantoShape_.x(), cantoShape_.y());
}

void TFormTrabalho::MoveShape(int x, int y) {
  // At 100 % the outline is 61 x 41 at (x, y) of the panel; zoomed, as much
  // larger.
  cantoShape_ = QPoint(x, y);
  const QPoint canto = PaintBox1->DeCanvas(x, y);
  Shape1->setGeometry(canto.x(), canto.y(), Escala(61, zoom_), Escala(41, zoom_));
}

void TFormTrabalho::DefineZoom(int percentual) { DefineZoom(percentual, PontoFixoDoZoom()); }

QRectF TFormTrabalho::VistaNoCanvas() const {
  const double z = zoom_ / 100.0;
  const QSize vista = Rolagem->viewport()->size();
  return {Rolagem->horizontalScrollBar()->value() / z, Rolagem->verticalScrollBar()->value() / z,
          vista.width() / z, vista.height() / z};
}

QPointF TFormTrabalho::PontoFixoDoZoom() const {
  const QRectF vista = VistaNoCanvas();
  const TPrograma& programa = documento_.Programa();
  auto centroVisivel = [&](double x, double y) -> std::optional<QPointF> {
    const QRectF caixa(x, y, LarguraRotulo, AlturaRotulo);
    if (!vista.intersects(caixa)) return std::nullopt;
    return caixa.center();
  };
  // The label a run shows in yellow (the last one painted so)...
  const auto& pintados = vista_.Pintados();
  for (auto it = pintados.rbegin(); it != pintados.rend(); ++it) {
    if (it->second == figura::Amarelo) {
      if (const auto c = centroVisivel(it->first->PosX, it->first->PosY)) return *c;
      break;
    }
  }
  // ... the one last pressed on...
  if (const TRotulo* r = escolhido_; r && programa.ContemRotulo(r))
    if (const auto c = centroVisivel(r->PosX, r->PosY)) return *c;
  // ... or the top-left corner of the drawing's part in view (loops and
  // routed lines reach 50 pixels left of their labels).
  double x = vista.right(), y = vista.bottom();
  bool algum = false;
  for (const TRotulo* r : programa.ListaRotulos) {
    const QRectF caixa(r->PosX - 50, r->PosY, LarguraRotulo + 90, AlturaRotulo);
    const QRectF visivel = caixa.intersected(vista);
    if (visivel.isEmpty()) continue;
    algum = true;
    x = std::min(x, visivel.left());
    y = std::min(y, visivel.top());
  }
  return algum ? QPointF(x, y) : vista.topLeft();
}

void TFormTrabalho::DefineZoom(int percentual, QPointF fixo) {
  percentual = std::clamp(percentual, ZoomMinimo, ZoomMaximo);
  if (percentual == zoom_) return;
  // The canvas point `fixo` stays where the view shows it.
  const double zAntes = zoom_ / 100.0;
  const QPointF naVista(fixo.x() * zAntes - Rolagem->horizontalScrollBar()->value(),
                        fixo.y() * zAntes - Rolagem->verticalScrollBar()->value());
  zoom_ = percentual;
  // The canvas keeps its size and its picture (a highlight stays), unless the
  // window's own size asks for another.
  const QSize antes = PaintBox1->Imagem.size();
  AjustaCanvas();
  if (PaintBox1->Imagem.size() != antes) AtualizaTela();
  AplicaZoom();
  const double zDepois = zoom_ / 100.0;
  Rolagem->horizontalScrollBar()->setValue(static_cast<int>(std::lround(fixo.x() * zDepois - naVista.x())));
  Rolagem->verticalScrollBar()->setValue(static_cast<int>(std::lround(fixo.y() * zDepois - naVista.y())));
  IndicadorZoom->setText(QStringLiteral("%1 %").arg(zoom_));
  IndicadorZoom->setVisible(zoom_ != 100);
  PosicionaIndicador();
  IndicadorZoom->raise();
  PaintBox1->update();
  emit ZoomAlterado(zoom_);
}

void TFormTrabalho::AumentaZoom() {
  for (const int n : NiveisZoom)
    if (n > zoom_) return DefineZoom(n);
}

void TFormTrabalho::DiminuiZoom() {
  for (auto it = std::rbegin(NiveisZoom); it != std::rend(NiveisZoom); ++it)
    if (*it < zoom_) return DefineZoom(*it);
}

void TFormTrabalho::PosicionaIndicador() {
  IndicadorZoom->adjustSize();
  const QRect vista = Rolagem->viewport()->geometry();
  IndicadorZoom->move(vista.right() - IndicadorZoom->width() - 4,
                      vista.bottom() - IndicadorZoom->height() - 4);
}

void TFormTrabalho::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Rolagem->setGeometry(rect());
  AtualizaTela();
  PosicionaIndicador();
}

void TFormTrabalho::AtualizaTela() {
  vista_.Limpa();
  Redesenha();
}

void TFormTrabalho::AtualizaTela2() {
  vista_.SoRotulos();
  Redesenha();
}

const figura::TFigura& TFormTrabalho::Figura() const {
  if (!figuraAtual_) {
    // Built again in the room of the last one.
    figura_.Limpa();
    figura_.Largura = PaintBox1->Imagem.width();
    figura_.Altura = PaintBox1->Imagem.height();
    figura::MontaFigura(figura_, documento_.Programa(), vista_);
    figuraAtual_ = true;
  }
  return figura_;
}

void TFormTrabalho::Redesenha() {
  AjustaCanvas();
  figuraAtual_ = false;
  display::Desenha(PaintBox1->Imagem, Figura());
  PaintBox1->update();
}

void TFormTrabalho::PintaRotulo(const TRotulo* rotulo, const QColor& cor) {
  if (!rotulo) return;
  const QSize antes = PaintBox1->Imagem.size();
  AjustaCanvas();
  vista_.Pinta(rotulo, {static_cast<std::uint8_t>(cor.red()), static_cast<std::uint8_t>(cor.green()),
                        static_cast<std::uint8_t>(cor.blue())});
  if (PaintBox1->Imagem.size() != antes) return Redesenha();
  // The raster follows without drawing all of the figure again: the box goes
  // over everything at its place, and there the marks of the figure go over
  // it, as the figure has them after the boxes.
  figuraAtual_ = false;
  display::PintaRotulo(PaintBox1->Imagem, rotulo->Texto, rotulo->Tipo, rotulo->PosX, rotulo->PosY, cor);
  const QRect caixa(rotulo->PosX, rotulo->PosY, LarguraRotulo, AlturaRotulo);
  if (vista_.TemPontos()) {
    for (const TRotulo* r : documento_.Programa().ListaRotulos)
      if (vista_.Marcado(r)) display::DesenhaMarca(PaintBox1->Imagem, {r->PosX, r->PosY}, &caixa);
  }
  PaintBox1->update(QRect(PaintBox1->DeCanvas(caixa.x(), caixa.y()),
                          PaintBox1->DeCanvas(caixa.right() + 2, caixa.bottom() + 2)));
}

void TFormTrabalho::OferecePontos(bool oferece) {
  pontosOferecidos_ = oferece;
  if (oferece) {
    PopupMenu1->addAction(PontoParada1);
  } else {
    PopupMenu1->removeAction(PontoParada1);
  }
}

void TFormTrabalho::MostraPontos(std::unordered_set<const TRotulo*> marcados) {
  vista_.DefinePontos(std::move(marcados));
  Redesenha();
}

void TFormTrabalho::MostraMenu(int X, int Y, bool edicao) {
  estado_.PontoMenuX = X;
  estado_.PontoMenuY = Y;
  const std::int32_t i = Arrastar(X, Y);
  Transies1->setEnabled(edicao);
  if (pontosOferecidos_ && i >= 0)
    PontoParada1->setChecked(vista_.Marcado(documento_.Programa().ListaRotulos[static_cast<std::size_t>(i)]));
  PopupMenu1->popup(PaintBox1->mapToGlobal(PaintBox1->DeCanvas(X, Y)));
}

std::int32_t TFormTrabalho::Arrastar(std::int32_t x, std::int32_t y) const {
  return documento_.Programa().Arrastar(x, y);
}

bool TFormTrabalho::Armado(TFerramenta f) const { return opcoes_ && opcoes_->Armado(f); }

void TFormTrabalho::AplicaCursor(std::int16_t cursor) {
  switch (cursor) {
    case crCross:
      PaintBox1->setCursor(Qt::CrossCursor);
      break;
    case crArrow:
      PaintBox1->setCursor(Qt::ArrowCursor);
      break;
    default:  // crDefault: the canvas's own cursor
      PaintBox1->unsetCursor();
      break;
  }
}

QPoint TFormTrabalho::CantoNoCanvas(int x, int y) const {
  const QSize tamanho = PaintBox1->Imagem.size();
  const int maxX = std::max(0, tamanho.width() - LarguraRotulo - 1);
  const int maxY = std::max(0, tamanho.height() - AlturaRotulo - 1);
  return {std::clamp(x - LarguraRotulo / 2, 0, maxX), std::clamp(y - AlturaRotulo / 2, 0, maxY)};
}

TRotulo* TFormTrabalho::CriaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y) {
  std::string simbolo;
  bool aceita = false;
  if (tipo == trAtribuicao && atribuicao_) simbolo = atribuicao_->Simbolo();
  if (tipo == trParada && parada_) aceita = parada_->Aceita();
  const QPoint canto = CantoNoCanvas(x, y);
  return documento_.ColocaRotulo(tipo, canto.x() + LarguraRotulo / 2, canto.y() + AlturaRotulo / 2, simbolo,
                                 aceita);
}

void TFormTrabalho::PaintBox1MouseDown(Qt::MouseButton botao, int X, int Y) {
  // A press on the canvas takes the activation from an open tool dialog
  // before it reaches the canvas (the window system may tell them later).
  emit Pressionado();
  // A gesture still under way here lost its release.
  if (estado_.Gesto != TGesto::Nenhum) AbandonaGesto();

  // A canvas that takes no presses, or a closed editing, takes none.
  if (!estado_.Habilitado || documento_.EdicaoFechada()) {
    // Breakpoints can be set while a program runs: the menu then offers only
    // that.
    if (botao == Qt::RightButton && pontosOferecidos_ && Arrastar(X, Y) != -1) MostraMenu(X, Y, false);
    return;
  }

  if (botao != Qt::LeftButton) {
    if (Arrastar(X, Y) == -1) {
      estado_.Gesto = TGesto::Pressao;
      return;
    }
    MostraMenu(X, Y, true);  // the menu takes the rest of this gesture, release included
    return;
  }

  estado_.Gesto = TGesto::Pressao;
  bool criacao = false;
  for (const TDadosFerramenta& d : TabelaFerramentas) {
    if (d.Ferramenta != TFerramenta::ExRot && Armado(d.Ferramenta)) criacao = true;
  }
  if (criacao) {
    CasoCriacao(X, Y);
  } else if (Armado(TFerramenta::ExRot)) {
    CasoExclusao(X, Y);
  } else {
    CasoArrasto(X, Y);
  }
}

bool TFormTrabalho::AceitaEdicao() const {
  return estado_.Habilitado && !documento_.EdicaoFechada() && estado_.Gesto == TGesto::Nenhum;
}

void TFormTrabalho::AbandonaGesto() {
  if (estado_.Gesto == TGesto::Nenhum) return;
  estado_.Gesto = TGesto::Nenhum;
  estado_.CursorTrabalho = crArrow;
  Shape1->hide();
  AtualizaTela();
}

void TFormTrabalho::CasoCriacao(int X, int Y) {
  // The palette arms one tool at a time, so at most one label is built here.
  for (const TDadosFerramenta& d : TabelaFerramentas) {
    if (d.TipoRotulo < 0 || !Armado(d.Ferramenta)) continue;
    CriaRotulo(static_cast<std::uint8_t>(d.TipoRotulo), X, Y);
    emit FerramentaUsada(d.Ferramenta);
  }

  if (Armado(TFerramenta::Trans)) {
    const std::int32_t i = Arrastar(X, Y);
    if (i != -1) {
      estado_.IndiceSelecionado = i;
      estado_.RotuloSelecionado = documento_.Programa().ListaRotulos[static_cast<std::size_t>(i)];
      estado_.UltimoX = estado_.RotuloSelecionado->SaidaX();
      estado_.UltimoY = estado_.RotuloSelecionado->SaidaY();
      estado_.Gesto = TGesto::Ligacao;
    }
    emit FerramentaUsada(TFerramenta::Trans);  // at the press, whatever its outcome
  }

  estado_.CursorTrabalho = crArrow;
}

void TFormTrabalho::CasoExclusao(int X, int Y) {
  const TPrograma& programa = documento_.Programa();
  if (programa.ListaRotulos.empty()) {
    dialogos_.Informacao(QCoreApplication::translate("trabalho", "Não existe Rótulo"));
    emit FerramentaUsada(TFerramenta::ExRot);
    return;
  }
  const std::int32_t i = Arrastar(X, Y);
  if (i == -1) {
    emit FerramentaUsada(TFerramenta::ExRot);
    return;
  }
  estado_.IndiceSelecionado = i;
  // RotuloPartida keeps naming a deleted start label; the palette shows the
  // start tool again once no start label is left. The document's notice of
  // the deletion redraws the flowchart.
  documento_.ExcluiRotulo(static_cast<std::size_t>(i));
  emit FerramentaUsada(TFerramenta::ExRot);
}

void TFormTrabalho::CasoArrasto(int X, int Y) {
  const std::int32_t i = Arrastar(X, Y);
  if (i == -1) return;
  estado_.Gesto = TGesto::Arrasto;
  estado_.RotuloSelecionado = documento_.Programa().ListaRotulos[static_cast<std::size_t>(i)];
  estado_.IndiceSelecionado = i;
  // Shape1 takes the label's position as it stands, in the panel's
  // coordinates (the canvas lies at (1, 1) inside the panel's border).
  MoveShape(estado_.RotuloSelecionado->PosX, estado_.RotuloSelecionado->PosY);
  AplicaCursor(crCross);  // until the next move sets CursorTrabalho back
  Shape1->show();
  Shape1->raise();
  AtualizaTela2();
}

void TFormTrabalho::PaintBox1MouseMove(int X, int Y) {
  if (estado_.Gesto == TGesto::Nenhum && !estado_.Habilitado) return;
  AplicaCursor(estado_.CursorTrabalho);
  if (estado_.ArrastandoRotulo()) {
    AtualizaTela2();
    MoveShape(X - 30, Y - 20);
  }
  if (estado_.CriandoTransicao() && estado_.RotuloSelecionado) {
    // The full figure; over it a white segment where the band of the previous
    // move was, then the dotted one to the pointer.
    vista_.Limpa();
    const figura::TPonto ancora{estado_.RotuloSelecionado->SaidaX(), estado_.RotuloSelecionado->SaidaY()};
    vista_.DefineElastico({ancora, {estado_.UltimoX, estado_.UltimoY}, {X, Y}});
    Redesenha();
    estado_.UltimoX = X;
    estado_.UltimoY = Y;
  }
}

void TFormTrabalho::PaintBox1MouseUp(int X, int Y) {
  // Only the release of a gesture the canvas took counts.
  const TGesto gesto = estado_.Gesto;
  if (gesto == TGesto::Nenhum) return;
  estado_.Gesto = TGesto::Nenhum;
  estado_.CursorTrabalho = crArrow;
  Shape1->hide();

  const TPrograma& programa = documento_.Programa();
  const bool indiceValido =
      estado_.IndiceSelecionado >= 0 &&
      static_cast<std::size_t>(estado_.IndiceSelecionado) < programa.ListaRotulos.size();
  // Editing closed during the gesture: it ends without an edit.
  const bool edita = !documento_.EdicaoFechada() && indiceValido;
  if (gesto == TGesto::Arrasto && edita) {
    TRotulo* r = programa.ListaRotulos[static_cast<std::size_t>(estado_.IndiceSelecionado)];
    const QPoint canto = CantoNoCanvas(X, Y);
    documento_.MoveRotulo(r, canto.x(), canto.y());
  }
  if (gesto == TGesto::Ligacao && edita) {
    const std::int32_t j = Arrastar(X, Y);
    TRotulo* origem = programa.ListaRotulos[static_cast<std::size_t>(estado_.IndiceSelecionado)];
    if (j == estado_.IndiceSelecionado) {
      if (origem->Tipo == trLer) emit TransicaoLerPedida(origem, origem);
    } else if (j != -1) {
      TRotulo* destino = programa.ListaRotulos[static_cast<std::size_t>(j)];
      if (origem->Tipo == trLer) {
        emit TransicaoLerPedida(origem, destino);
      } else {
        documento_.CriaTransicao(origem, destino, 0, {});
      }
    }
  }
  // Every release ends with a full redraw.
  AtualizaTela();
}

void TFormTrabalho::Transies1Click() { emit TransicoesPedidas(estado_.PontoMenuX, estado_.PontoMenuY); }

}  // namespace vren
