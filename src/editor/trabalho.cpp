#include "editor/trabalho.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollArea>
#include <QToolButton>

#include "display/desenho.h"
#include "editor/atribuicao.h"
#include "editor/editor.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/transler.h"

namespace vren {

// ---------------------------------------------------------------------------
// TPaintBox

TPaintBox::TPaintBox(TFormTrabalho& forma, QWidget* pai) : QWidget(pai), forma_(forma) {
  setObjectName(QStringLiteral("PaintBox1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // every move sets the cursor, with or without a button
}

void TPaintBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect(), Imagem, e->rect());
  // Outside the image (a canvas smaller than the widget) stays white.
  const QRegion fora = QRegion(e->rect()).subtracted(QRegion(Imagem.rect()));
  for (const QRect& r : fora) p.fillRect(r, Qt::white);
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
  // A second button pressed while a gesture holds the first is not a new
  // press: the gesture goes on to its release (a menu opened now would take
  // that release and leave a drag unfinished, with the canvas disabled).
  if (e->buttons() & ~e->button()) return;
  const QPoint p = e->position().toPoint();
  forma_.PaintBox1MouseDown(e->button(), p.x(), p.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  // With no button held no gesture is in progress, whatever became of the
  // release of the last one.
  if (e->buttons() == Qt::NoButton) forma_.gestoEmCurso_ = false;
  const QPoint p = e->position().toPoint();
  forma_.PaintBox1MouseMove(p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  forma_.PaintBox1MouseUp(p.x(), p.y());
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

TFormTrabalho::TFormTrabalho(TEditor& editor, QWidget* pai) : QWidget(pai), editor_(editor) {
  editor_.Trabalho = this;
  setObjectName(QStringLiteral("FormTrabalho"));
  setWindowTitle(QStringLiteral("Fluxograma"));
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
  Shape1 = new TShape(Panel1);
  Shape1->raise();
  Rolagem->setWidget(Panel1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Transies1 = PopupMenu1->addAction(QStringLiteral("Transições..."));
  Transies1->setObjectName(QStringLiteral("Transies1"));
  Help1 = PopupMenu1->addAction(QStringLiteral("Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  connect(Transies1, &QAction::triggered, this, &TFormTrabalho::Transies1Click);

  AplicaCursor(CursorTrabalho);
  AjustaCanvas();
  display::AtualizaTela(PaintBox1->Imagem, editor_.Programa);
}

TFormTrabalho::~TFormTrabalho() = default;

void TFormTrabalho::AjustaCanvas() {
  const QSize tamanho(std::max(1, editor_.Programa.Largura), std::max(1, editor_.Programa.Altura));
  if (PaintBox1->Imagem.size() != tamanho) {
    PaintBox1->Imagem = QImage(tamanho, QImage::Format_RGB32);
    PaintBox1->Imagem.fill(Qt::white);
    PaintBox1->resize(tamanho);
    Panel1->resize(tamanho + QSize(2, 2));
  }
}

void TFormTrabalho::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Rolagem->setGeometry(rect());
  AtualizaTela();
}

void TFormTrabalho::AtualizaTela() {
  AjustaCanvas();
  display::AtualizaTela(PaintBox1->Imagem, editor_.Programa);
  PaintBox1->update();
}

void TFormTrabalho::AtualizaTela2() {
  AjustaCanvas();
  display::AtualizaTela2(PaintBox1->Imagem, editor_.Programa);
  PaintBox1->update();
}

std::int32_t TFormTrabalho::Arrastar(std::int32_t x, std::int32_t y) const {
  return editor_.Programa.Arrastar(x, y);
}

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

TRotulo* TFormTrabalho::CriaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y) {
  std::string simbolo;
  bool aceita = false;
  if (tipo == trAtribuicao && editor_.Atribuicao) simbolo = editor_.Atribuicao->Simbolo();
  if (tipo == trParada && editor_.Parada) aceita = editor_.Parada->Aceita();
  TRotulo* r = editor_.Programa.CriaRotulo(tipo, x, y, simbolo, aceita);

  // First drawing: start and halt in aqua, read and assignment in white; the
  // full redraw that follows gives the read label its red.
  const bool aqua = tipo == trPartida || tipo == trParada;
  display::PintaRotulo(PaintBox1->Imagem, r->Texto, r->Tipo, r->PosX, r->PosY,
                       aqua ? display::CorAqua : display::CorBranco);
  PaintBox1->update();

  if (TFormOpcoes* opcoes = editor_.Opcoes) {
    switch (tipo) {
      case trPartida:
        opcoes->Desarma(TFerramenta::Partida);
        opcoes->BotaoPartida->hide();
        break;
      case trLer:
        opcoes->Desarma(TFerramenta::Ler);
        break;
      case trAtribuicao:
        opcoes->Desarma(TFerramenta::Atrib);
        break;
      case trParada:
        opcoes->Desarma(TFerramenta::Parada);
        break;
      default:
        break;
    }
  }
  return r;
}

TTransicao* TFormTrabalho::CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler) {
  TTransicao* t = editor_.Programa.CriaTransicao(origem, destino, ler);
  display::PintaTransicao(PaintBox1->Imagem, *t);
  PaintBox1->update();
  return t;
}

void TFormTrabalho::PaintBox1MouseDown(Qt::MouseButton botao, int X, int Y) {
  // A press on the canvas takes the activation from an open tool dialog
  // before it reaches the canvas (the window system may tell them later).
  if (editor_.Atribuicao) editor_.Atribuicao->PerdeAtivacao();
  if (editor_.Parada) editor_.Parada->PerdeAtivacao();

  // A disabled canvas takes no press, except within a gesture it began.
  if (!canvasHabilitado_ && !gestoEmCurso_) return;
  gestoEmCurso_ = true;
  ArrastandoRotulo = false;

  if (botao != Qt::LeftButton) {
    if (Arrastar(X, Y) == -1) return;
    PontoMenuX = X;
    PontoMenuY = Y;
    gestoEmCurso_ = false;  // the menu takes the rest of this gesture, release included
    PopupMenu1->popup(PaintBox1->mapToGlobal(QPoint(X, Y)));
    return;
  }

  TFormOpcoes* opcoes = editor_.Opcoes;
  auto armado = [opcoes](TFerramenta f) { return opcoes && opcoes->Armado(f); };
  if (armado(TFerramenta::Partida) || armado(TFerramenta::Ler) || armado(TFerramenta::Atrib) ||
      armado(TFerramenta::Parada) || armado(TFerramenta::Trans)) {
    CasoCriacao(X, Y);
  } else if (armado(TFerramenta::ExRot)) {
    CasoExclusao(X, Y);
  } else {
    CasoArrasto(X, Y);
  }
}

void TFormTrabalho::CasoCriacao(int X, int Y) {
  TFormOpcoes* opcoes = editor_.Opcoes;
  TRotulo* construido = nullptr;
  // The palette arms one tool at a time, so at most one label is built here.
  const std::pair<TFerramenta, std::uint8_t> ferramentas[] = {{TFerramenta::Partida, trPartida},
                                                              {TFerramenta::Ler, trLer},
                                                              {TFerramenta::Atrib, trAtribuicao},
                                                              {TFerramenta::Parada, trParada}};
  for (const auto& [ferramenta, tipo] : ferramentas) {
    if (opcoes->Armado(ferramenta)) construido = CriaRotulo(tipo, X, Y);
  }

  if (opcoes->Armado(TFerramenta::Trans)) {
    const std::int32_t i = Arrastar(X, Y);
    if (i != -1) {
      IndiceSelecionado = i;
      RotuloSelecionado = editor_.Programa.ListaRotulos[static_cast<std::size_t>(i)];
      UltimoX = RotuloSelecionado->SaidaX();
      UltimoY = RotuloSelecionado->SaidaY();
      CriandoTransicao = true;
    }
    opcoes->Desarma(TFerramenta::Trans);  // at the press, whatever its outcome
  }

  CursorTrabalho = crArrow;
  if (!construido) return;
  editor_.Programa.AdicionaRotulo(construido);
  if (construido->Tipo == trPartida) editor_.Programa.DefinePartida(construido);
  AtualizaTela();
}

void TFormTrabalho::CasoExclusao(int X, int Y) {
  TFormOpcoes* opcoes = editor_.Opcoes;
  TPrograma& programa = editor_.Programa;
  if (programa.ListaRotulos.empty()) {
    editor_.Dialogos.Informacao(QStringLiteral("Não existe Rótulo"));
    opcoes->Desarma(TFerramenta::ExRot);
    return;
  }
  const std::int32_t i = Arrastar(X, Y);
  if (i == -1) {
    opcoes->Desarma(TFerramenta::ExRot);
    return;
  }
  IndiceSelecionado = i;
  // RotuloPartida keeps naming the removed start label.
  if (programa.ListaRotulos[static_cast<std::size_t>(i)]->Tipo == trPartida) opcoes->BotaoPartida->show();
  programa.ExcluiRotulo(static_cast<std::size_t>(i));
  ArrastandoRotulo = false;
  opcoes->Desarma(TFerramenta::ExRot);
  AtualizaTela();
}

void TFormTrabalho::CasoArrasto(int X, int Y) {
  const std::int32_t i = Arrastar(X, Y);
  if (i == -1) return;
  ArrastandoRotulo = true;
  RotuloSelecionado = editor_.Programa.ListaRotulos[static_cast<std::size_t>(i)];
  IndiceSelecionado = i;
  // Shape1 takes the label's position as it stands, in the panel's
  // coordinates (the canvas lies at (1, 1) inside the panel's border).
  Shape1->move(RotuloSelecionado->PosX, RotuloSelecionado->PosY);
  AplicaCursor(crCross);  // until the next move sets CursorTrabalho back
  canvasHabilitado_ = false;
  Shape1->show();
  Shape1->raise();
  AtualizaTela2();
}

void TFormTrabalho::PaintBox1MouseMove(int X, int Y) {
  if (!canvasHabilitado_ && !gestoEmCurso_) return;
  AplicaCursor(CursorTrabalho);
  if (ArrastandoRotulo) {
    AtualizaTela2();
    Shape1->move(X - 30, Y - 20);
  }
  if (CriandoTransicao && RotuloSelecionado) {
    AtualizaTela();
    const int ax = RotuloSelecionado->SaidaX();
    const int ay = RotuloSelecionado->SaidaY();
    // Erase the segment of the previous move, then the dotted one to the pointer.
    display::Linha(PaintBox1->Imagem, ax, ay, UltimoX, UltimoY, display::CorBranco);
    display::Linha(PaintBox1->Imagem, ax, ay, X, Y, display::CorPreto, true);
    UltimoX = X;
    UltimoY = Y;
  }
}

void TFormTrabalho::PaintBox1MouseUp(int X, int Y) {
  if (!canvasHabilitado_ && !gestoEmCurso_) return;
  gestoEmCurso_ = false;
  CursorTrabalho = crArrow;
  Shape1->hide();

  TPrograma& programa = editor_.Programa;
  const bool indiceValido =
      IndiceSelecionado >= 0 && static_cast<std::size_t>(IndiceSelecionado) < programa.ListaRotulos.size();
  if (ArrastandoRotulo && indiceValido) {
    TRotulo* r = programa.ListaRotulos[static_cast<std::size_t>(IndiceSelecionado)];
    r->PosX = X - 30;  // not clamped to the canvas
    r->PosY = Y - 20;
  }
  if (CriandoTransicao && indiceValido) {
    const std::int32_t j = Arrastar(X, Y);
    TRotulo* origem = programa.ListaRotulos[static_cast<std::size_t>(IndiceSelecionado)];
    if (j == IndiceSelecionado) {
      if (origem->Tipo == trLer) MostraTransLer(origem, origem);
    } else if (j != -1) {
      TRotulo* destino = programa.ListaRotulos[static_cast<std::size_t>(j)];
      if (origem->Tipo == trLer) {
        MostraTransLer(origem, destino);
      } else {
        programa.AdicionaTransicao(CriaTransicao(origem, destino, 0));
      }
    }
  }
  canvasHabilitado_ = true;
  AtualizaTela();
  ArrastandoRotulo = false;
  CriandoTransicao = false;
}

void TFormTrabalho::MostraTransLer(TRotulo* origem, TRotulo* destino) {
  TFormTransLer* dialogo = editor_.TransLer;
  if (!dialogo) return;
  dialogo->Mostra();
  dialogo->CriarTransicaoLer(origem, destino, 1);
}

void TFormTrabalho::Transies1Click() { emit TransicoesPedidas(PontoMenuX, PontoMenuY); }

}  // namespace vren
