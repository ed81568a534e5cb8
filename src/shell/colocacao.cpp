// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/colocacao.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMdiArea>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include <QScrollArea>

#include "editor/trabalho.h"
#include "model/programa.h"
#include "shell/palavra.h"
#include "shell/principal.h"

namespace vren {

namespace {

// A window's place on the screen with its frame: from its position (which is
// its frame's), at least as large as a window manager's usual frame (a title
// bar and thin borders), whose size is not known before the first showing.
QRect ComMoldura(const QWidget* w) {
  return {w->pos(), w->frameGeometry().size().expandedTo(w->size() + QSize(8, 32))};
}

// What a frame adds to a window's own size (at least the usual one).
QSize Moldura(const QWidget* w) { return ComMoldura(w).size() - w->size(); }

}  // namespace

QRect RotulosNaTela(const TFormTrabalho* trabalho, const TPrograma& programa) {
  if (!trabalho || !trabalho->isVisible()) return {};
  QRect area;
  for (const TRotulo* r : programa.ListaRotulos) {
    const QPoint canto = trabalho->PaintBox1->DeCanvas(r->PosX, r->PosY);
    const QPoint fim = trabalho->PaintBox1->DeCanvas(r->PosX + LarguraRotulo + 1, r->PosY + AlturaRotulo + 1);
    area |= QRect(trabalho->PaintBox1->mapToGlobal(canto), trabalho->PaintBox1->mapToGlobal(fim));
  }
  const QRect vista(trabalho->Rolagem->viewport()->mapToGlobal(QPoint(0, 0)), trabalho->Rolagem->viewport()->size());
  return area.intersected(vista);
}

TColocacao::TColocacao(TFontes fontes, QObject* pai) : QObject(pai), f_(std::move(fontes)) {
  for (QWidget* w : f_.Janelas) w->installEventFilter(this);
  // The palette keeps to its strip as the main window is laid out, moved or
  // resized.
  f_.Principal->installEventFilter(this);
  f_.Principal->FaixaPaleta->installEventFilter(this);
  // The message boxes, which come and go, are seen as they show.
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

bool TColocacao::eventFilter(QObject* objeto, QEvent* e) {
  const QEvent::Type t = e->type();
  if (objeto == f_.Principal || objeto == f_.Principal->FaixaPaleta) {
    if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show) PoePaleta();
    return QObject::eventFilter(objeto, e);
  }
  if (t != QEvent::Show || e->spontaneous() || !objeto->isWidgetType()) return QObject::eventFilter(objeto, e);
  auto* w = static_cast<QWidget*>(objeto);
  // Placed before the window system maps it; again once it has shown (some
  // fit their size to what they show as they do), and once more when a
  // window manager has framed it, which may have put the frame where the
  // window was meant to be.
  if (f_.Janelas.contains(w)) {
    ColocaJanela(w);
    for (const int ms : {0, 250})
      QTimer::singleShot(ms, w, [this, w] {
        if (w->isVisible()) ColocaJanela(w);
      });
  } else if (qobject_cast<QMessageBox*>(w) && w->isWindow()) {
    QPointer<QWidget> caixa(w);
    AfastaDosPaineis(w);
    for (const int ms : {0, 250})
      QTimer::singleShot(ms, this, [this, caixa] {
        if (caixa && caixa->isVisible()) AfastaDosPaineis(caixa);
      });
  }
  return QObject::eventFilter(objeto, e);
}

QRect TColocacao::Tela() const {
  return f_.Principal->screen() ? f_.Principal->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
}

QList<QRect> TColocacao::Paineis() const {
  QList<QRect> paineis;
  for (const QDockWidget* d : f_.Principal->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (d->isVisible() && !d->isFloating()) paineis.append(QRect(d->mapToGlobal(QPoint(0, 0)), d->size()));
  return paineis;
}

QRect TColocacao::Campo() const {
  const QRect tela = Tela();
  QRect campo = tela;
  for (const QRect& p : Paineis()) {
    if (p.center().x() >= tela.center().x())
      campo.setRight(std::min(campo.right(), p.left() - 1));
    else
      campo.setLeft(std::max(campo.left(), p.right() + 1));
  }
  return campo;
}

void TColocacao::PosicionaJanelas(const QList<QPair<QWidget*, int>>& passos) {
  // The tool windows open beside the flowchart window, in a column at its
  // right, so that none covers the labels being edited.
  QWidget* moldura = f_.Fluxograma();
  if (!moldura) return;
  const QPoint canto = moldura->mapToGlobal(QPoint(moldura->width() + 12, 0));
  const QRect campo = Campo();
  // Room for the widest of them, the first.
  const int largura = passos.isEmpty() ? 330 : std::max(330, passos.first().first->width() + 16);
  const int x = std::min(canto.x(), campo.right() - largura);
  // A window already on the screen stays where the user has it.
  for (const auto& [w, dy] : passos)
    if (!w->isVisible()) w->move(x, canto.y() + dy);
  PoePaleta();
}

void TColocacao::PoePaleta() {
  // The palette in its strip at the frame's left, beside the canvas.
  if (f_.Paleta && f_.Principal->FaixaPaleta->isVisible())
    f_.Paleta->move(f_.Principal->FaixaPaleta->mapToGlobal(QPoint(6, 8)));
}

void TColocacao::ColocaJanela(QWidget* janela) {
  const QRect campo = Campo();
  // A window larger than the room left of the panels is made to fit, where
  // it can be resized.
  const QSize sala = campo.size() - Moldura(janela);
  if (janela->width() > sala.width() || janela->height() > sala.height()) {
    const QSize menor = janela->size().boundedTo(sala).expandedTo(janela->minimumSize());
    if (menor != janela->size() && janela->maximumSize() != janela->minimumSize()) janela->resize(menor);
  }
  QList<QRect> ocupado;
  for (QWidget* w : f_.Janelas) {
    if (janela == f_.QuemOculta && w == f_.Oculta) continue;
    // A margin as wide as the bottom handle and borders some window managers
    // add to the frame the window system reports.
    if (w != janela && w->isVisible()) ocupado.append(ComMoldura(w).adjusted(-8, -8, 8, 8));
  }
  if (f_.Paleta && f_.Paleta->isVisible()) ocupado.append(ComMoldura(f_.Paleta).adjusted(-8, -8, 8, 8));
  // What must stay in view: the labels and the docked panels.
  QList<QRect> visto;
  const QRect rotulos = f_.Rotulos();
  if (!rotulos.isEmpty()) visto.append(rotulos.adjusted(-8, -8, 8, 8));
  visto += Paineis();
  auto livre = [&](const QRect& r) {
    if (!campo.contains(r)) return false;
    for (const QRect& o : ocupado + visto)
      if (o.intersects(r)) return false;
    return true;
  };
  // How much of what is there a place would cover; what must stay in view
  // weighs more than a window, which can be brought forward.
  auto cobre = [&](const QRect& r) {
    qint64 area = 0;
    for (const QRect& o : ocupado) {
      const QRect i = o.intersected(r);
      if (!i.isEmpty()) area += qint64(i.width()) * i.height();
    }
    for (const QRect& o : visto) {
      const QRect i = o.intersected(r);
      if (!i.isEmpty()) area += qint64(i.width()) * i.height() * 8;
    }
    return area;
  };
  // A window not framed yet may get its frame above the place it was given:
  // a window manager can put the title bar over it rather than move it down.
  // Such a window needs its place free a title bar higher too.
  const bool semMoldura = janela->frameGeometry().size() == janela->size();
  auto onde = [semMoldura](const QRect& r) { return semMoldura ? r.adjusted(0, -32, 0, 0) : r; };
  const QRect agora = ComMoldura(janela);
  // Where it is, when that is free (the user may have put it there).
  if (livre(onde(agora))) return;
  // Otherwise the first free place in columns from the flowchart window's
  // right edge to the room's, then leftwards, each from the top down.
  QWidget* sub = f_.Fluxograma();
  const int inicioX = sub ? sub->mapToGlobal(QPoint(sub->width() + 8, 0)).x() : campo.left();
  const int topo = std::max(campo.top(), f_.Principal->AreaMdi->mapToGlobal(QPoint(0, 0)).y());
  QList<int> colunas;
  const int ultimaX = campo.right() + 1 - agora.width();
  for (int x = inicioX; x <= ultimaX; x += 24) colunas.append(x);
  colunas.append(ultimaX);
  for (int x = std::min(inicioX, ultimaX) - 24; x >= campo.left(); x -= 24)
    colunas.append(x);
  // With no free place, the one that covers least.
  QRect melhor;
  qint64 menos = -1;
  for (const int x : colunas) {
    for (int y = topo; y + agora.height() <= campo.bottom() + 1; y += 16) {
      const QRect r(QPoint(x, y), agora.size());
      if (livre(onde(r)) || (semMoldura && y == topo && livre(r))) {
        janela->move(r.topLeft());  // a window's position is its frame's
        return;
      }
      if (!campo.contains(r)) continue;
      const qint64 c = cobre(onde(r));
      if (menos < 0 || c < menos) {
        menos = c;
        melhor = r;
      }
    }
  }
  if (menos >= 0 && menos < cobre(onde(agora))) janela->move(melhor.topLeft());
}

void TColocacao::AfastaDosPaineis(QWidget* caixa) {
  const QRect tela = Tela();
  QRect r = ComMoldura(caixa);
  for (const QRect& p : Paineis()) {
    if (!r.intersects(p)) continue;
    const int x = p.center().x() >= tela.center().x() ? p.left() - r.width() - 8 : p.right() + 8;
    r.moveLeft(std::clamp(x, tela.left(), std::max(tela.left(), tela.right() - r.width())));
  }
  if (r.topLeft() != caixa->pos()) caixa->move(r.topLeft());
}

}  // namespace vren
