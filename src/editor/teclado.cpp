// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/teclado.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "editor/documento.h"
#include "editor/opcoes.h"
#include "editor/trabalho.h"
#include "session/texto.h"
#include "ui/texto.h"

namespace vren {

namespace {

// The margin of the focus mark around a label's box, in canvas pixels.
constexpr int Margem = 4;

QPoint Centro(const TRotulo* r) { return {r->PosX + LarguraRotulo / 2, r->PosY + AlturaRotulo / 2}; }

// Integer division rounded down and up, for either sign.
int PisoDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
int TetoDiv(int a, int b) { return -PisoDiv(-a, b); }

// The first of `rotulos` whose box meets the box of a label centred at `c`
// (both LarguraRotulo + 1 pixels wide and AlturaRotulo + 1 high), or null.
const TRotulo* RotuloSob(QPoint c, const TListaRotulos& rotulos) {
  for (const TRotulo* r : rotulos) {
    const QPoint o = Centro(r);
    if (std::abs(o.x() - c.x()) <= LarguraRotulo && std::abs(o.y() - c.y()) <= AlturaRotulo) return r;
  }
  return nullptr;
}

// The centres a placed label may take on a canvas of `tamanho`: its whole box
// inside the canvas, as the mouse path places it.
QRect Centros(QSize tamanho) {
  const int x = LarguraRotulo / 2, y = AlturaRotulo / 2;
  return QRect(QPoint(x, y),
               QPoint(std::max(x, tamanho.width() - 1 - x), std::max(y, tamanho.height() - 1 - y)));
}

// `p` kept inside `centros` and on the grid of `passo` pixels: the nearest
// grid line inside on each axis (the edge itself when no grid line is inside).
QPoint NaGrade(QPoint p, QRect centros, int passo) {
  auto eixo = [passo](int v, int menor, int maior) {
    const int primeira = (menor + passo - 1) / passo * passo, ultima = maior / passo * passo;
    return primeira <= ultima ? std::clamp(v, primeira, ultima) : std::clamp(v, menor, maior);
  };
  return {eixo(p.x(), centros.left(), centros.right()), eixo(p.y(), centros.top(), centros.bottom())};
}

// The grid spot nearest `inicio` (steps of `passo` from it, inside
// `centros`) where a new label's box overlaps none of `rotulos`; `inicio`
// itself when there is none. Equally near spots go lower first, then
// further right: a flowchart grows downwards. Costs the spots of the canvas
// and a few per label, however crowded.
QPoint LugarLivre(QPoint inicio, QRect centros, int passo, const TListaRotulos& rotulos) {
  // The grid through `inicio`: column i at x0 + i * passo, row j at y0 + j * passo.
  const int x0 = inicio.x() - (inicio.x() - centros.left()) / passo * passo;
  const int y0 = inicio.y() - (inicio.y() - centros.top()) / passo * passo;
  const int nx = (centros.right() - x0) / passo + 1;
  const int ny = (centros.bottom() - y0) / passo + 1;
  std::vector<bool> ocupado(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny));
  for (const TRotulo* r : rotulos) {
    // The centres whose box meets r's box (both LarguraRotulo + 1 pixels wide
    // and AlturaRotulo + 1 high).
    const QPoint c = Centro(r);
    const int i0 = std::max(0, TetoDiv(c.x() - LarguraRotulo - x0, passo));
    const int i1 = std::min(nx - 1, PisoDiv(c.x() + LarguraRotulo - x0, passo));
    const int j0 = std::max(0, TetoDiv(c.y() - AlturaRotulo - y0, passo));
    const int j1 = std::min(ny - 1, PisoDiv(c.y() + AlturaRotulo - y0, passo));
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) ocupado[static_cast<std::size_t>(j) * nx + i] = true;
  }
  const int ii = (inicio.x() - x0) / passo, jj = (inicio.y() - y0) / passo;
  int melhor = -1, melhorI = 0, melhorJ = 0;  // distance in grid steps, squared
  auto olha = [&](int di, int dj) {
    const int i = ii + di, j = jj + dj;
    if (i < 0 || j < 0 || i >= nx || j >= ny || ocupado[static_cast<std::size_t>(j) * nx + i]) return;
    const int d = di * di + dj * dj;
    if (melhor < 0 || d < melhor || (d == melhor && (dj > melhorJ || (dj == melhorJ && di > melhorI)))) {
      melhor = d;
      melhorI = di;
      melhorJ = dj;
    }
  };
  // Ring by ring outwards (ring r: the spots r steps away across or down,
  // whichever is more). No spot of ring r is nearer than r steps, so the
  // search ends at the ring past the nearest free spot.
  for (int r = 0; melhor < 0 || r * r <= melhor; ++r) {
    if (ii - r < 0 && jj - r < 0 && ii + r >= nx && jj + r >= ny) break;  // past every edge
    for (int dj = -r; dj <= r; ++dj) {
      if (dj == -r || dj == r) {
        for (int di = -r; di <= r; ++di) olha(di, dj);
      } else {
        olha(-r, dj);
        olha(r, dj);
      }
    }
  }
  if (melhor < 0) return inicio;
  return {x0 + (ii + melhorI) * passo, y0 + (jj + melhorJ) * passo};
}

// The list a target label is chosen from.
class TEscolheRotulo : public QDialog {
 public:
  TEscolheRotulo(const TPrograma& programa, const TRotulo* origem, QWidget* pai)
      : QDialog(pai, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("EscolheRotulo"));
    setWindowTitle(QCoreApplication::translate("teclado", "Ligar Rótulo"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* legenda = new QLabel(
        QCoreApplication::translate("teclado", "&Ligar %1 a:").arg(TTeclado::NomeRotulo(programa, origem)),
        this);
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("ListaDestinos"));
    Lista->setAccessibleName(QCoreApplication::translate("teclado", "Rótulo de destino"));
    legenda->setBuddy(Lista);
    for (TRotulo* r : programa.ListaRotulos) {
      auto* item = new QListWidgetItem(TTeclado::NomeRotulo(programa, r), Lista);
      item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(r)));
    }
    Lista->setCurrentRow(0);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BotaoOK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("teclado", "Cancelar"));
    botoes->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BotaoCancelar"));
    layout->addWidget(legenda);
    layout->addWidget(Lista);
    layout->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Lista, &QListWidget::itemActivated, this, &QDialog::accept);
    Lista->setFocus();
  }

  TRotulo* Escolhido() const {
    const QListWidgetItem* item = Lista->currentItem();
    return item ? static_cast<TRotulo*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
  }

  QListWidget* Lista;
};

}  // namespace

// ---------------------------------------------------------------------------
// TMarcaFoco

TMarcaFoco::TMarcaFoco(TTeclado& teclado, QWidget* pai) : QWidget(pai), teclado_(teclado) {
  setObjectName(QStringLiteral("MarcaFoco"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TMarcaFoco::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRect r = rect().adjusted(1, 1, -2, -2);
  if (teclado_.Colocando() && teclado_.trabalho_.PaintBox1->hasFocus()) {
    // Where Enter places the label: its box, dashed, and a cross at its centre.
    p.setPen(QPen(QColor(0, 90, 200), 2, Qt::DashLine));
    p.drawRect(r);
    const QPoint c = r.center();
    p.setPen(QPen(QColor(0, 90, 200), 2));
    p.drawLine(c.x() - 6, c.y(), c.x() + 6, c.y());
    p.drawLine(c.x(), c.y() - 6, c.x(), c.y() + 6);
    return;
  }
  // The focused label: a blue frame around its box, wider while the canvas
  // itself has the keyboard.
  const bool ativo = teclado_.trabalho_.PaintBox1->hasFocus();
  p.setPen(QPen(QColor(0, 90, 200), ativo ? 3 : 1, ativo ? Qt::SolidLine : Qt::DotLine));
  p.drawRect(r);
}

// ---------------------------------------------------------------------------
// TTeclado

TTeclado::TTeclado(TFormTrabalho& trabalho, TDocumento& documento, TFormOpcoes* opcoes)
    : QObject(&trabalho), trabalho_(trabalho), documento_(documento), opcoes_(opcoes) {
  setObjectName(QStringLiteral("Teclado"));
  // The canvas is the flowchart window's one stop for Tab: the view scrolls
  // to keep the keyboard focus in sight, and Page Up and Down on the canvas
  // reach the scroll area, which is no stop of its own.
  trabalho_.PaintBox1->setFocusPolicy(Qt::StrongFocus);
  trabalho_.Rolagem->setFocusPolicy(Qt::NoFocus);
  trabalho_.PaintBox1->installEventFilter(this);
  marca_ = new TMarcaFoco(*this, trabalho_.Panel1);
  connect(&documento_, &TDocumento::Alterado, this, [this] {
    // A focused label that left the flowchart (deleted, undone) takes the
    // focus off; the mark follows a moved one.
    if (foco_ && !documento_.Programa().ContemRotulo(foco_)) DefineFoco(nullptr);
    Atualiza();
  });
  connect(&documento_, &TDocumento::Reiniciado, this, [this] { DefineFoco(nullptr); });
  connect(&documento_, &TDocumento::Aberto, this, [this] { DefineFoco(nullptr); });
  connect(&trabalho_, &TFormTrabalho::ZoomAlterado, this, &TTeclado::Atualiza);
  if (opcoes_) {
    connect(opcoes_, &TFormOpcoes::FerramentaArmada, this, [this] {
      cursorPosto_ = false;
      Atualiza();
    });
  }
}

TTeclado::~TTeclado() = default;

TRotulo* TTeclado::Foco() const { return foco_; }

void TTeclado::DefineFoco(TRotulo* rotulo) {
  if (rotulo && !documento_.Programa().ContemRotulo(rotulo)) rotulo = nullptr;
  const bool mudou = rotulo != foco_;
  foco_ = rotulo;
  Atualiza();
  if (foco_) MostraNaVista();
  if (mudou) emit FocoAlterado(foco_);
}

bool TTeclado::Colocando() const {
  if (!opcoes_) return false;
  for (const TDadosFerramenta& d : TabelaFerramentas)
    if (d.TipoRotulo >= 0 && opcoes_->Armado(d.Ferramenta)) return true;
  return false;
}

bool TTeclado::Editavel() const { return trabalho_.AceitaEdicao(); }

QString TTeclado::NomeTipo(std::uint8_t tipo) { return QString::fromStdString(sessao::NomeTipo(tipo)); }

QString TTeclado::NomeRotulo(const TPrograma& programa, const TRotulo* rotulo) {
  return QString::fromStdString(sessao::NomeRotulo(programa, rotulo));
}

void TTeclado::IniciaCursor() {
  if (cursorPosto_) return;
  cursorPosto_ = true;
  // Below the focused label, or in the middle of what the view shows, on the
  // grid and inside the canvas; then the nearest spot there where Enter does
  // not place the label over another.
  QPoint inicio;
  if (foco_) {
    inicio = Centro(foco_) + QPoint(0, 3 * Passo + AlturaRotulo / 2);
  } else {
    const QWidget* vista = trabalho_.Rolagem->viewport();
    const QPoint meio = trabalho_.PaintBox1->mapFrom(vista, vista->rect().center());
    inicio = trabalho_.PaintBox1->ParaCanvas(QPointF(meio));
  }
  inicio = {inicio.x() / Passo * Passo, inicio.y() / Passo * Passo};
  const QRect centros = Centros(trabalho_.PaintBox1->Imagem.size());
  inicio = NaGrade(inicio, centros, Passo);
  cursor_ = LugarLivre(inicio, centros, Passo, documento_.Programa().ListaRotulos);
}

void TTeclado::Atualiza() {
  QRect caixa;  // in canvas pixels
  bool cursorNovo = false;
  if (Colocando() && trabalho_.PaintBox1->hasFocus()) {
    cursorNovo = !cursorPosto_;
    IniciaCursor();
    caixa =
        QRect(cursor_.x() - LarguraRotulo / 2, cursor_.y() - AlturaRotulo / 2, LarguraRotulo, AlturaRotulo);
  } else if (foco_) {
    caixa = QRect(foco_->PosX, foco_->PosY, LarguraRotulo, AlturaRotulo);
  }
  Descreve();
  if (caixa.isNull()) {
    marca_->hide();
    return;
  }
  caixa.adjust(-Margem, -Margem, Margem + 1, Margem + 1);
  const QPoint a = trabalho_.PaintBox1->DeCanvas(caixa.left(), caixa.top());
  const QPoint b = trabalho_.PaintBox1->DeCanvas(caixa.right() + 1, caixa.bottom() + 1);
  marca_->setGeometry(QRect(a, b).translated(trabalho_.PaintBox1->pos()));
  marca_->show();
  marca_->raise();
  if (trabalho_.Shape1) trabalho_.Shape1->raise();
  marca_->update();
  if (cursorNovo) MostraNaVista();
}

void TTeclado::Descreve() {
  // What a screen reader says of the canvas while the keys work on it: where
  // the placement cursor is (a new label's corner, as the file keeps it) and
  // what it is over, or the focused label.
  QString texto;
  if (Colocando() && cursorPosto_) {
    texto = QCoreApplication::translate("teclado", "Cursor de colocação em x = %1, y = %2")
                .arg(cursor_.x() - LarguraRotulo / 2)
                .arg(cursor_.y() - AlturaRotulo / 2);
    if (const TRotulo* sob = RotuloSob(cursor_, documento_.Programa().ListaRotulos))
      texto += QCoreApplication::translate("teclado", ", sobre o rótulo %1")
                   .arg(NomeRotulo(documento_.Programa(), sob));
    else
      texto += QCoreApplication::translate("teclado", ", lugar livre");
  } else if (foco_) {
    texto = QCoreApplication::translate("teclado", "Rótulo em foco: %1").arg(NomeRotulo(documento_.Programa(), foco_));
  }
  trabalho_.DescreveTeclado(texto);
}

void TTeclado::Avisa(const QString& texto) {
  // Shown at the cursor and told as the canvas's description, which a screen
  // reader speaks as it changes.
  trabalho_.DescreveTeclado(texto);
  const QRect g = marca_->isVisible() ? marca_->geometry() : trabalho_.PaintBox1->rect();
  QToolTip::showText(trabalho_.PaintBox1->mapToGlobal(g.bottomLeft()), texto, trabalho_.PaintBox1);
  emit Aviso(texto);
}

void TTeclado::MostraNaVista() {
  const QRect g = marca_->isVisible() ? marca_->geometry() : QRect();
  if (g.isNull()) return;
  trabalho_.Rolagem->ensureVisible(g.center().x(), g.center().y(), g.width() / 2 + 8, g.height() / 2 + 8);
}

void TTeclado::MoveFoco(TDirecao d) {
  const auto& rotulos = documento_.Programa().ListaRotulos;
  if (rotulos.empty()) return;
  if (!foco_) {
    FocoNaPartida();
    return;
  }
  const QPoint c = Centro(foco_);
  TRotulo* melhor = nullptr;
  double melhorCusto = std::numeric_limits<double>::max();
  // The nearest label whose centre lies that way; one inside the 45° cone of
  // the direction beats any outside it.
  for (TRotulo* r : rotulos) {
    if (r == foco_) continue;
    const QPoint v = Centro(r) - c;
    double ao = 0, lado = 0;
    switch (d) {
      case Esquerda:
        ao = -v.x(), lado = v.y();
        break;
      case Direita:
        ao = v.x(), lado = v.y();
        break;
      case Acima:
        ao = -v.y(), lado = v.x();
        break;
      case Abaixo:
        ao = v.y(), lado = v.x();
        break;
    }
    if (ao <= 0) continue;
    double custo = ao + 2 * std::abs(lado);
    if (std::abs(lado) > ao) custo += 1e6;
    if (custo < melhorCusto) {
      melhorCusto = custo;
      melhor = r;
    }
  }
  if (melhor) DefineFoco(melhor);
}

void TTeclado::FocoNaPartida() {
  const TPrograma& programa = documento_.Programa();
  if (programa.ListaRotulos.empty()) return;
  TRotulo* partida = programa.RotuloPartida;
  if (!partida || !programa.ContemRotulo(partida)) {
    partida = programa.ListaRotulos.front();
    for (TRotulo* r : programa.ListaRotulos)
      if (r->Tipo == trPartida) {
        partida = r;
        break;
      }
  }
  DefineFoco(partida);
}

void TTeclado::MoveCursor(TDirecao d) {
  IniciaCursor();
  switch (d) {
    case Esquerda:
      cursor_.rx() -= Passo;
      break;
    case Direita:
      cursor_.rx() += Passo;
      break;
    case Acima:
      cursor_.ry() -= Passo;
      break;
    case Abaixo:
      cursor_.ry() += Passo;
      break;
  }
  const QRect centros = Centros(trabalho_.PaintBox1->Imagem.size());
  // Clamped to the canvas, the cursor stays on the grid.
  cursor_ = NaGrade(cursor_, centros, Passo);
  Atualiza();
  MostraNaVista();
}

void TTeclado::Coloca() {
  if (!Editavel() || !Colocando()) return;
  IniciaCursor();
  // A label dropped by the keys never lands on another one: the student may
  // not see that it would.
  if (const TRotulo* sob = RotuloSob(cursor_, documento_.Programa().ListaRotulos)) {
    Avisa(QCoreApplication::translate("teclado",
                                      "O rótulo não foi colocado: ele cobriria o rótulo %1. Mova o cursor "
                                      "com as setas para um lugar livre.")
              .arg(NomeRotulo(documento_.Programa(), sob)));
    return;
  }
  const std::size_t antes = documento_.Programa().ListaRotulos.size();
  // The mouse's own path: a press and a release at the cursor.
  trabalho_.PaintBox1MouseDown(Qt::LeftButton, cursor_.x(), cursor_.y());
  trabalho_.PaintBox1MouseUp(cursor_.x(), cursor_.y());
  const auto& rotulos = documento_.Programa().ListaRotulos;
  cursorPosto_ = false;
  if (rotulos.size() > antes) DefineFoco(rotulos.back());
  Atualiza();
}

void TTeclado::MoveRotulo(TDirecao d) {
  if (!foco_ || !Editavel()) return;
  int x = foco_->PosX, y = foco_->PosY;
  switch (d) {
    case Esquerda:
      x -= Passo;
      break;
    case Direita:
      x += Passo;
      break;
    case Acima:
      y -= Passo;
      break;
    case Abaixo:
      y += Passo;
      break;
  }
  const QSize tamanho = trabalho_.PaintBox1->Imagem.size();
  x = std::clamp(x, 0, std::max(0, tamanho.width() - LarguraRotulo - 1));
  y = std::clamp(y, 0, std::max(0, tamanho.height() - AlturaRotulo - 1));
  documento_.MoveRotulo(foco_, x, y);
  MostraNaVista();
}

void TTeclado::Exclui() {
  if (!foco_ || !Editavel()) return;
  const auto& rotulos = documento_.Programa().ListaRotulos;
  const auto it = std::find(rotulos.begin(), rotulos.end(), foco_);
  if (it == rotulos.end()) return;
  const auto indice = static_cast<std::size_t>(it - rotulos.begin());
  // The focus goes to the label after it in the list, or the one before.
  TRotulo* proximo = nullptr;
  if (indice + 1 < rotulos.size())
    proximo = rotulos[indice + 1];
  else if (indice > 0)
    proximo = rotulos[indice - 1];
  documento_.ExcluiRotulo(indice);
  if (opcoes_) opcoes_->Desarma(TFerramenta::ExRot);
  DefineFoco(proximo);
}

void TTeclado::AbreMenu() {
  if (!foco_) return;
  const QPoint c = Centro(foco_);
  trabalho_.PaintBox1MouseDown(Qt::RightButton, c.x(), c.y());
}

void TTeclado::PedeLigacao() {
  if (!foco_ || !Editavel()) return;
  auto* dialogo = new TEscolheRotulo(documento_.Programa(), foco_, trabalho_.window());
  QPointer<TEscolheRotulo> guarda(dialogo);
  connect(dialogo, &QDialog::accepted, this, [this, guarda] {
    if (guarda) Liga(guarda->Escolhido());
  });
  // Beside the flowchart window, clear of the labels it shows.
  dialogo->adjustSize();
  QPoint canto = trabalho_.mapToGlobal(QPoint(trabalho_.width() + 12, 0));
  if (const QScreen* tela = trabalho_.screen()) {
    const QRect area = tela->availableGeometry();
    canto.setX(std::min(canto.x(), area.right() - dialogo->width()));
    canto.setY(std::clamp(canto.y(), area.top(), std::max(area.top(), area.bottom() - dialogo->height())));
  }
  dialogo->move(canto);
  dialogo->open();
  dialogo->activateWindow();
  dialogo->Lista->setFocus();
}

void TTeclado::Liga(TRotulo* destino) {
  TRotulo* origem = foco_;
  const TPrograma& programa = documento_.Programa();
  if (!origem || !destino || !Editavel() || !programa.ContemRotulo(origem) || !programa.ContemRotulo(destino))
    return;
  if (opcoes_) opcoes_->Desarma(TFerramenta::Trans);
  if (origem->Tipo == trLer) {
    emit TransicaoLerPedida(origem, destino);
  } else if (origem != destino) {
    documento_.CriaTransicao(origem, destino, 0, {});
  }
}

bool TTeclado::Tecla(QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
  TDirecao d{};
  bool seta = true;
  switch (e->key()) {
    case Qt::Key_Left:
      d = Esquerda;
      break;
    case Qt::Key_Right:
      d = Direita;
      break;
    case Qt::Key_Up:
      d = Acima;
      break;
    case Qt::Key_Down:
      d = Abaixo;
      break;
    default:
      seta = false;
  }
  if (seta) {
    if (m == Qt::ShiftModifier)
      MoveRotulo(d);
    else if (m == Qt::NoModifier && Colocando())
      MoveCursor(d);
    else if (m == Qt::NoModifier)
      MoveFoco(d);
    else
      return false;
    return true;
  }
  switch (e->key()) {
    case Qt::Key_Home:
      if (m != Qt::NoModifier) return false;
      FocoNaPartida();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Colocando()) {
        Coloca();
      } else if (opcoes_ && opcoes_->Armado(TFerramenta::ExRot)) {
        Exclui();
      } else if (opcoes_ && opcoes_->Armado(TFerramenta::Trans)) {
        PedeLigacao();
      }
      return true;
    case Qt::Key_Delete:
      Exclui();
      return true;
    case Qt::Key_Escape: {
      // Esc puts an armed tool down.
      bool algum = false;
      for (const TDadosFerramenta& d : TabelaFerramentas)
        if (opcoes_ && opcoes_->Armado(d.Ferramenta)) {
          opcoes_->Desarma(d.Ferramenta);
          algum = true;
        }
      if (algum) Atualiza();
      return algum;
    }
    case Qt::Key_Menu:
      AbreMenu();
      return true;
    case Qt::Key_F10:
      if (m != Qt::ShiftModifier) return false;
      AbreMenu();
      return true;
    default:
      return false;
  }
}

bool TTeclado::eventFilter(QObject* alvo, QEvent* e) {
  if (alvo != trabalho_.PaintBox1) return false;
  switch (e->type()) {
    case QEvent::ShortcutOverride: {
      // The canvas's own keys come before any shortcut of the application.
      auto* k = static_cast<QKeyEvent*>(e);
      const int t = k->key();
      const bool nossa = t == Qt::Key_Left || t == Qt::Key_Right || t == Qt::Key_Up || t == Qt::Key_Down ||
                         t == Qt::Key_Home || t == Qt::Key_Delete || t == Qt::Key_Return ||
                         t == Qt::Key_Enter || t == Qt::Key_Menu || t == Qt::Key_Escape ||
                         (t == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier);
      if (nossa && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        e->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress:
      return Tecla(static_cast<QKeyEvent*>(e));
    case QEvent::MouseButtonPress:
      // The mouse takes over: no keyboard focus is drawn.
      if (foco_) DefineFoco(nullptr);
      cursorPosto_ = false;
      return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      Atualiza();
      return false;
    default:
      return false;
  }
}

}  // namespace vren
