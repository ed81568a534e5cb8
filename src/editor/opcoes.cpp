#include "editor/opcoes.h"

#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

#include "editor/atribuicao.h"
#include "editor/editor.h"
#include "editor/parada.h"
#include "editor/trabalho.h"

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
QIcon Glifo(TFerramenta f) {
  const QPixmap cor = DesenhaGlifo(f);
  QIcon icone;
  icone.addPixmap(cor, QIcon::Normal, QIcon::Off);
  icone.addPixmap(cor, QIcon::Normal, QIcon::On);
  icone.addPixmap(cor, QIcon::Disabled, QIcon::On);
  icone.addPixmap(Apagado(cor), QIcon::Disabled, QIcon::Off);
  return icone;
}

}  // namespace

TFormOpcoes::TFormOpcoes(TEditor& editor, QWidget* pai)
    : QWidget(pai, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      editor_(editor) {
  editor_.Opcoes = this;
  setWindowTitle(QStringLiteral("Instruções"));
  setObjectName(QStringLiteral("FormOpcoes"));
  move(1, 131);
  resize(112, 237);

  // A pressed, tinted frame marks the armed tool whatever the style.
  setStyleSheet(
      QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 2px; }"
                     "QToolButton:enabled:hover { border: 1px solid #808080; }"
                     "QToolButton:checked { border: 1px solid #404040; border-top-color: #202020; "
                     "border-left-color: #202020; background: #b8d4f0; }"));

  auto cria = [this](TFerramenta f, const char* nome, const QString& dica, int y, int altura) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(8, y, 49, altura);
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(Glifo(f));
    b->setIconSize(QSize(LarguraGlifo, AlturaGlifo));
    b->setToolTip(dica);
    b->setAccessibleName(dica);
    b->setEnabled(false);  // no program is defined yet
    return b;
  };
  BotaoPartida = cria(TFerramenta::Partida, "BotaoPartida", QStringLiteral("Rótulo Partida"), 8, 25);
  BotaoLer = cria(TFerramenta::Ler, "BotaoLer", QStringLiteral("Rótulo Ler"), 40, 25);
  BotaoAtrib = cria(TFerramenta::Atrib, "BotaoAtrib", QStringLiteral("Rótulo Atribuição"), 72, 25);
  BotaoParada =
      cria(TFerramenta::Parada, "BotaoParada", QStringLiteral("Rótulo Parada (Aceita/Rejeita)"), 104, 25);
  BotaoExRot = cria(TFerramenta::ExRot, "BotaoExRot", QStringLiteral("Exclui Rótulo"), 136, 25);
  Splitter1 = new QFrame(this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setGeometry(8, 168, 49, 3);
  Splitter1->setFrameShape(QFrame::HLine);
  Splitter1->setFrameShadow(QFrame::Sunken);
  Splitter1->setCursor(Qt::SplitHCursor);
  BotaoTrans = cria(TFerramenta::Trans, "BotaoTrans", QStringLiteral("Inclui Transação"), 178, 23);

  // A click on a disabled button never arrives, and an armed button is
  // disabled: the handlers run only for available tools.
  connect(BotaoPartida, &QToolButton::clicked, this, &TFormOpcoes::BotaoPartidaClick);
  connect(BotaoLer, &QToolButton::clicked, this, &TFormOpcoes::BotaoLerClick);
  connect(BotaoAtrib, &QToolButton::clicked, this, &TFormOpcoes::BotaoAtribClick);
  connect(BotaoParada, &QToolButton::clicked, this, &TFormOpcoes::BotaoParadaClick);
  connect(BotaoExRot, &QToolButton::clicked, this, &TFormOpcoes::BotaoExRotClick);
  connect(BotaoTrans, &QToolButton::clicked, this, &TFormOpcoes::BotaoTransClick);

  FormCreate();
}

TFormOpcoes::~TFormOpcoes() = default;

void TFormOpcoes::FormCreate() { resize(70, height()); }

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
  b->setChecked(false);
  b->setEnabled(true);
}

void TFormOpcoes::DefineDisponivel(TFerramenta f, bool disponivel) {
  QToolButton* b = Botao(f);
  b->setChecked(false);
  b->setEnabled(disponivel);
}

void TFormOpcoes::DefineTodasDisponiveis(bool disponivel) {
  for (TFerramenta f : {TFerramenta::Partida, TFerramenta::Ler, TFerramenta::Atrib, TFerramenta::Parada,
                        TFerramenta::ExRot, TFerramenta::Trans}) {
    DefineDisponivel(f, disponivel);
  }
}

void TFormOpcoes::Arma(TFerramenta f) {
  QToolButton* b = Botao(f);
  // The toggle already checked the button; an unavailable or armed button is
  // disabled and cannot get here by a click.
  for (TFerramenta outra : {TFerramenta::Partida, TFerramenta::Ler, TFerramenta::Atrib, TFerramenta::Parada,
                            TFerramenta::ExRot, TFerramenta::Trans}) {
    if (outra != f) Desarma(outra);
  }
  b->setChecked(true);
  b->setEnabled(false);
}

namespace {
void CursorCruz(TEditor& editor) {
  if (editor.Trabalho) editor.Trabalho->CursorTrabalho = crCross;
}
}  // namespace

void TFormOpcoes::BotaoPartidaClick() {
  Arma(TFerramenta::Partida);
  CursorCruz(editor_);
}

void TFormOpcoes::BotaoLerClick() {
  Arma(TFerramenta::Ler);
  CursorCruz(editor_);
}

void TFormOpcoes::BotaoAtribClick() {
  Arma(TFerramenta::Atrib);
  if (editor_.Atribuicao) editor_.Atribuicao->Mostra();
}

void TFormOpcoes::BotaoParadaClick() {
  Arma(TFerramenta::Parada);
  if (editor_.Parada) editor_.Parada->Mostra();
  CursorCruz(editor_);
}

void TFormOpcoes::BotaoExRotClick() {
  Arma(TFerramenta::ExRot);
  CursorCruz(editor_);
}

void TFormOpcoes::BotaoTransClick() {
  Arma(TFerramenta::Trans);
  CursorCruz(editor_);
}

}  // namespace vren
