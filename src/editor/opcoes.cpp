// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/opcoes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "editor/documento.h"
#include "ui/texto.h"

namespace vren {

namespace {

constexpr int LarguraGlifo = 36;
constexpr int AlturaGlifo = 18;

// The glyphs: small pictures of what each tool puts on the canvas.
QPixmap DesenhaGlifo(TFerramenta f) {
  QPixmap pm(LarguraGlifo, AlturaGlifo);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  const QColor aqua(0, 255, 255);
  const QColor vermelho(255, 0, 0);
  switch (f) {
    case TFerramenta::Partida:
      p.setBrush(aqua);
      p.drawRoundedRect(QRect(5, 1, 26, 11), 3, 3);
      p.drawLine(18, 12, 18, 17);
      break;
    case TFerramenta::Ler:
      p.setBrush(vermelho);
      p.drawLine(18, 0, 18, 3);
      p.drawRect(QRect(5, 3, 26, 11));
      p.drawLine(18, 14, 18, 17);
      break;
    case TFerramenta::Atrib:
      p.setBrush(Qt::white);
      p.drawLine(18, 0, 18, 3);
      p.drawRect(QRect(5, 3, 26, 11));
      p.drawLine(18, 14, 18, 17);
      p.drawLine(10, 9, 16, 9);  // a small left arrow: X <--- X.s
      p.drawLine(10, 9, 12, 7);
      p.drawLine(10, 9, 12, 11);
      p.drawLine(20, 7, 26, 7);
      p.drawLine(20, 11, 26, 11);
      break;
    case TFerramenta::Parada:
      p.setBrush(aqua);
      p.drawLine(18, 0, 18, 5);
      p.drawRoundedRect(QRect(5, 5, 26, 11), 3, 3);
      break;
    case TFerramenta::ExRot: {
      p.setBrush(Qt::white);
      p.drawRect(QRect(5, 3, 26, 11));
      QPen cruz(vermelho, 2);
      p.setPen(cruz);
      p.drawLine(9, 1, 27, 16);
      p.drawLine(27, 1, 9, 16);
      break;
    }
    case TFerramenta::Trans: {
      p.drawLine(4, 3, 4, 9);
      p.drawLine(4, 9, 28, 9);
      p.setBrush(Qt::black);
      const QPoint ponta[] = {QPoint(32, 9), QPoint(26, 5), QPoint(26, 13)};
      p.drawPolygon(ponta, 3);
      break;
    }
  }
  return pm;
}

QPixmap Apagado(const QPixmap& origem) {
  QImage img = origem.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int cinza = 128 + qGray(linha[x]) / 2;
      linha[x] = qRgba(cinza, cinza, cinza, qAlpha(linha[x]) / 2);
    }
  }
  return QPixmap::fromImage(img);
}

// Available: the coloured glyph. Armed (disabled and checked): the coloured
// glyph on the pressed button. Unavailable (disabled, unchecked): greyed.
QIcon Glifo(TFerramenta f, const QString& recurso) {
  // The drawn picture in the resources when there is one.
  const QPixmap cor =
      QFile::exists(recurso) ? QIcon(recurso).pixmap(LarguraGlifo, AlturaGlifo) : DesenhaGlifo(f);
  QIcon icone;
  icone.addPixmap(cor, QIcon::Normal, QIcon::Off);
  icone.addPixmap(cor, QIcon::Normal, QIcon::On);
  icone.addPixmap(cor, QIcon::Disabled, QIcon::On);
  icone.addPixmap(Apagado(cor), QIcon::Disabled, QIcon::Off);
  return icone;
}

}  // namespace

TFormOpcoes::TFormOpcoes(TDocumento& documento, QWidget* pai)
    : QWidget(pai, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      documento_(documento) {
  MarcaComoJanela(*this);
  setWindowTitle(QCoreApplication::translate("opcoes", "Instruções"));
  setObjectName(QStringLiteral("FormOpcoes"));
  setAccessibleName(windowTitle());
  move(1, 131);
  resize(112, 237);

  // A pressed, tinted frame marks the armed tool whatever the style.
  setStyleSheet(
      QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 2px; }"
                     "QToolButton:enabled:hover { border: 1px solid #808080; }"
                     "QToolButton:focus { border: 1px dotted #404040; }"
                     "QToolButton:checked { border: 1px solid #404040; border-top-color: #202020; "
                     "border-left-color: #202020; background: #b8d4f0; }"));

  QToolButton** botoes[] = {&BotaoPartida, &BotaoLer, &BotaoAtrib, &BotaoParada, &BotaoExRot, &BotaoTrans};
  for (const TDadosFerramenta& d : TabelaFerramentas) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(d.Nome));
    b->setGeometry(8, d.Topo, 49, d.Altura);
    b->setAutoRaise(true);
    b->setCheckable(true);
    // Reachable by Tab, and armed by Space as by a click.
    b->setFocusPolicy(Qt::TabFocus);
    b->setIcon(Glifo(d.Ferramenta, QString::fromLatin1(d.Icone)));
    b->setIconSize(QSize(LarguraGlifo, AlturaGlifo));
    const QString dica = QCoreApplication::translate("ferramentas", d.Dica);
    b->setToolTip(dica);
    b->setAccessibleName(dica);
    b->setEnabled(false);  // no program is defined yet
    *botoes[static_cast<std::size_t>(d.Ferramenta)] = b;
    // A click, Space and the accessibility action all toggle the button on;
    // that arms the tool. (Arma's own checking is not a new arming.)
    const TFerramenta f = d.Ferramenta;
    connect(b, &QToolButton::toggled, this, [this, f](bool ligado) {
      if (!ligado || armando_) return;
      switch (f) {
        case TFerramenta::Partida:
          BotaoPartidaClick();
          break;
        case TFerramenta::Ler:
          BotaoLerClick();
          break;
        case TFerramenta::Atrib:
          BotaoAtribClick();
          break;
        case TFerramenta::Parada:
          BotaoParadaClick();
          break;
        case TFerramenta::ExRot:
          BotaoExRotClick();
          break;
        case TFerramenta::Trans:
          BotaoTransClick();
          break;
      }
    });
  }
  Splitter1 = new QFrame(this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setGeometry(8, 168, 49, 3);
  Splitter1->setFrameShape(QFrame::HLine);
  Splitter1->setFrameShadow(QFrame::Sunken);
  Splitter1->setCursor(Qt::SplitHCursor);

  connect(&documento_, &TDocumento::ProgramaDefinido, this, [this] {
    DefineTodasDisponiveis(true);
    AtualizaPartida();
  });
  connect(&documento_, &TDocumento::Aberto, this, [this] {
    // Every tool becomes available; the start tool only matters when the
    // file holds no start label, and then it is shown.
    DefineTodasDisponiveis(true);
    AtualizaPartida();
  });
  connect(&documento_, &TDocumento::Reiniciado, this, [this] {
    DefineTodasDisponiveis(false);
    AtualizaPartida();
  });
  connect(&documento_, &TDocumento::Alterado, this, [this](unsigned partes) {
    if (partes & TDocumento::Fluxograma) AtualizaPartida();
  });

  FormCreate();
}

TFormOpcoes::~TFormOpcoes() = default;

void TFormOpcoes::FormCreate() {
  // Wide enough for the title "Instruções" in a title bar (it has no
  // buttons there); the buttons stay in one centred column.
  const int largura = std::max(70, fontMetrics().horizontalAdvance(windowTitle()) * 11 / 10 + 24);
  resize(largura, height());
  for (QWidget* w : std::initializer_list<QWidget*>{BotaoPartida, BotaoLer, BotaoAtrib, BotaoParada,
                                                    BotaoExRot, Splitter1, BotaoTrans}) {
    w->move((largura - 49) / 2, w->y());
  }
}

void TFormOpcoes::closeEvent(QCloseEvent* e) {
  // The palette has no close box; a window manager's close (Alt+F4) must not
  // take it out of reach, since nothing else shows it while editing. It is
  // taken as the wish to leave the application (the application itself only
  // ever hides the palette).
  e->ignore();
  emit FechamentoPedido();
}

QToolButton* TFormOpcoes::Botao(TFerramenta f) const {
  switch (f) {
    case TFerramenta::Partida:
      return BotaoPartida;
    case TFerramenta::Ler:
      return BotaoLer;
    case TFerramenta::Atrib:
      return BotaoAtrib;
    case TFerramenta::Parada:
      return BotaoParada;
    case TFerramenta::ExRot:
      return BotaoExRot;
    case TFerramenta::Trans:
      return BotaoTrans;
  }
  return BotaoPartida;
}

bool TFormOpcoes::Armado(TFerramenta f) const {
  const QToolButton* b = Botao(f);
  return b->isChecked() && !b->isEnabled();
}

void TFormOpcoes::Desarma(TFerramenta f) {
  if (!Armado(f)) return;
  QToolButton* b = Botao(f);
  const QSignalBlocker bloqueio(b);
  b->setChecked(false);
  b->setEnabled(true);
}

void TFormOpcoes::DefineDisponivel(TFerramenta f, bool disponivel) {
  QToolButton* b = Botao(f);
  const QSignalBlocker bloqueio(b);
  b->setChecked(false);
  b->setEnabled(disponivel);
}

void TFormOpcoes::DefineTodasDisponiveis(bool disponivel) {
  for (const TDadosFerramenta& d : TabelaFerramentas) DefineDisponivel(d.Ferramenta, disponivel);
}

void TFormOpcoes::AtualizaPartida() {
  const auto& rotulos = documento_.Programa().ListaRotulos;
  const bool existe =
      std::any_of(rotulos.begin(), rotulos.end(), [](const TRotulo* r) { return r->Tipo == trPartida; });
  // A start tool armed when a start label comes back (undo) is disarmed, so
  // that a second start label cannot be placed.
  if (existe) Desarma(TFerramenta::Partida);
  BotaoPartida->setVisible(!existe);
}

void TFormOpcoes::Arma(TFerramenta f) {
  QToolButton* b = Botao(f);
  armando_ = true;
  for (const TDadosFerramenta& d : TabelaFerramentas) {
    if (d.Ferramenta != f) Desarma(d.Ferramenta);
  }
  b->setChecked(true);
  b->setEnabled(false);
  armando_ = false;
}

void TFormOpcoes::BotaoPartidaClick() {
  Arma(TFerramenta::Partida);
  emit FerramentaArmada(TFerramenta::Partida);
}

void TFormOpcoes::BotaoLerClick() {
  Arma(TFerramenta::Ler);
  emit FerramentaArmada(TFerramenta::Ler);
}

void TFormOpcoes::BotaoAtribClick() {
  Arma(TFerramenta::Atrib);
  emit FerramentaArmada(TFerramenta::Atrib);
}

void TFormOpcoes::BotaoParadaClick() {
  Arma(TFerramenta::Parada);
  emit FerramentaArmada(TFerramenta::Parada);
}

void TFormOpcoes::BotaoExRotClick() {
  Arma(TFerramenta::ExRot);
  emit FerramentaArmada(TFerramenta::ExRot);
}

void TFormOpcoes::BotaoTransClick() {
  Arma(TFerramenta::Trans);
  emit FerramentaArmada(TFerramenta::Trans);
}

}  // namespace vren
