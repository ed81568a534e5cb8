#include "run/formexecucao.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QToolButton>

#include "editor/dialogos.h"
#include "run/controle.h"
#include "run/verifica.h"

namespace vren {

namespace {

// A plain stand-in drawn here for a picture missing from the resources, so
// that a button never shows up blank.
QIcon Substituto(const char* nome) {
  QPixmap figura(20, 20);
  figura.fill(Qt::transparent);
  QPainter p(&figura);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  const QString n = QLatin1String(nome);
  if (n == QLatin1String("para")) {
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(4, 4, 12, 12), 2, 2);
  } else if (n == QLatin1String("executa")) {
    p.setBrush(QColor(40, 160, 60));
    p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(17, 10), QPointF(5, 17)}));
  } else if (n == QLatin1String("passo")) {
    p.setBrush(QColor(255, 220, 0));
    p.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(13, 10), QPointF(3, 17)}));
    p.drawRect(QRectF(14, 3, 3, 14));
  } else if (n == QLatin1String("lista")) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 12, 16));
    for (int y = 6; y <= 14; y += 4) p.drawLine(QPointF(7, y), QPointF(13, y));
  } else if (n == QLatin1String("voltar")) {
    p.setBrush(QColor(0, 200, 200));
    p.drawPolygon(QPolygonF({QPointF(2, 10), QPointF(10, 3), QPointF(10, 7), QPointF(18, 7), QPointF(18, 13),
                             QPointF(10, 13), QPointF(10, 17)}));
  } else {
    p.setBrush(QColor(0, 200, 200));
    p.drawEllipse(QRectF(4, 4, 12, 12));
  }
  p.end();
  return QIcon(figura);
}

// The button pictures live in the application's resources.
QIcon Icone(const char* nome) {
  const QString caminho = QStringLiteral(":/icones/") + QLatin1String(nome) + QStringLiteral(".svg");
  return QFile::exists(caminho) ? QIcon(caminho) : Substituto(nome);
}

}  // namespace

TFormExecucao::TFormExecucao(TControleExecucao& controle, TServicoDialogos& dialogos, TFormVerifica* verifica,
                             QWidget* pai)
    : QWidget(pai, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint),
      controle_(controle),
      dialogos_(dialogos),
      verifica_(verifica) {
  setWindowTitle(QStringLiteral("Executar Programa"));
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
  move(451, 24);
  resize(307, 64);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  auto* fora = new QHBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  fora->addWidget(Panel1);
  auto* linha = new QHBoxLayout(Panel1);
  linha->setContentsMargins(4, 4, 4, 4);
  linha->setSpacing(2);

  auto botao = [&](const char* nome, const char* icone, const QString& dica, const QString& texto,
                   int largura) {
    auto* b = new QToolButton(Panel1);
    b->setObjectName(QLatin1String(nome));
    b->setAutoRaise(true);
    b->setIcon(Icone(icone));
    b->setIconSize(QSize(20, 20));
    b->setMinimumSize(largura, 34);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    if (texto.isEmpty()) {
      // A picture only: the hint names it, for the eye and for a screen reader.
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
      b->setToolTip(dica);
      b->setAccessibleName(dica);
    } else {
      b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
      b->setText(texto);
      b->setAccessibleName(texto);
    }
    linha->addWidget(b);
    return b;
  };
  BotaoPara = botao("BotaoPara", "para", QStringLiteral("Pára a Computação"), {}, 34);
  BotaoExec = botao("BotaoExec", "executa", QStringLiteral("Realiza Computação"), {}, 34);
  BotaoPasso = botao("BotaoPasso", "passo", QStringLiteral("Realiza Computação Passo a Passo"), {}, 34);
  BotaoLista = botao("BotaoLista", "lista", {}, QStringLiteral("Lista"), 56);
  BotaoSnp = botao("BotaoSnp", "snp", {}, QStringLiteral("SNP"), 52);
  BotaoVoltar = botao("BotaoVoltar", "voltar", {}, QStringLiteral("Voltar"), 60);

  QFont negrito = BotaoSnp->font();
  negrito.setBold(true);
  BotaoSnp->setFont(negrito);
  QPalette azul = BotaoSnp->palette();
  // Navy while it can be pressed; the style's grey when disabled.
  azul.setColor(QPalette::Active, QPalette::ButtonText, QColor(0, 0, 128));
  azul.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0, 0, 128));
  BotaoSnp->setPalette(azul);
  BotaoSnp->setEnabled(false);  // never enabled

  connect(BotaoPara, &QToolButton::clicked, this, &TFormExecucao::BotaoParaClick);
  connect(BotaoExec, &QToolButton::clicked, this, &TFormExecucao::BotaoExecClick);
  connect(BotaoPasso, &QToolButton::clicked, this, &TFormExecucao::BotaoPassoClick);
  connect(BotaoLista, &QToolButton::clicked, this, &TFormExecucao::BotaoListaClick);
  connect(BotaoSnp, &QToolButton::clicked, this, &TFormExecucao::BotaoSnpClick);
  connect(BotaoVoltar, &QToolButton::clicked, this, &TFormExecucao::BotaoVoltarClick);
  connect(&controle_, &TControleExecucao::Terminada, this, &TFormExecucao::AoTerminar);

  TestaPalavras1 = new QAction(QStringLiteral("Testar Palavras..."), this);
  TestaPalavras1->setObjectName(QStringLiteral("TestaPalavras1"));
  TestaPalavras1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  addAction(TestaPalavras1);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(TestaPalavras1, &QAction::triggered, this, &TFormExecucao::TestaPalavrasPedido);

  if (verifica_) connect(verifica_, &TFormVerifica::ExecucaoPedida, this, &QWidget::show);
}

void TFormExecucao::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TFormExecucao::FormShow() {
  emit CanvasHabilitado(false);
  emit EdicaoFechada(true);
  if (verifica_) verifica_->hide();
  controle_.Prepara();
  BotaoLista->setEnabled(false);
}

void TFormExecucao::closeEvent(QCloseEvent* e) {
  // The title bar's close is the way back to editing too: without it the
  // palette, the canvas and "Verifica Programa" would stay out of reach.
  // A run that goes is stopped first.
  if (controle_.Rodando()) controle_.Para();
  if (isVisible()) BotaoVoltarClick();
  e->accept();
}

void TFormExecucao::BotaoParaClick() {
  BotaoPara->setEnabled(false);
  controle_.Para();
}

void TFormExecucao::BotaoExecClick() {
  BotaoExec->setEnabled(false);
  BotaoPasso->setEnabled(false);
  BotaoVoltar->setEnabled(false);
  // Stop must be at hand while the run goes, also after an idle press on it.
  BotaoPara->setEnabled(true);
  controle_.Executa();
}

void TFormExecucao::AoTerminar(TResultado resultado) {
  dialogos_.Mensagem(TControleExecucao::MensagemFim(resultado));
  controle_.AposMensagem(resultado);
  HabilitaFim();
}

void TFormExecucao::HabilitaFim() {
  BotaoExec->setEnabled(true);
  BotaoPasso->setEnabled(true);
  BotaoPara->setEnabled(true);
  BotaoVoltar->setEnabled(true);
  BotaoLista->setEnabled(true);
}

void TFormExecucao::BotaoPassoClick() {
  BotaoPasso->setEnabled(false);
  BotaoExec->setEnabled(false);
  const TExecucao::TPasso passo = controle_.Passo();
  switch (passo.Resultado) {
    case TResultado::Aceita:
    case TResultado::Rejeita:
    case TResultado::Indefinicao:
    case TResultado::SemPartida:
      dialogos_.Mensagem(TControleExecucao::MensagemFim(passo.Resultado));
      controle_.AposMensagem(passo.Resultado);
      break;
    default:  // a label without an exit: the step stays on it and says nothing
      break;
  }
  BotaoPasso->setEnabled(true);
  if (passo.Resultado == TResultado::Aceita || passo.Resultado == TResultado::Rejeita) HabilitaFim();
}

void TFormExecucao::BotaoListaClick() { emit ListaPedida(); }

void TFormExecucao::BotaoSnpClick() { OrdenaFluxograma(); }

void TFormExecucao::BotaoVoltarClick() {
  hide();
  emit PaletaVisivel(true);
  emit CanvasHabilitado(true);
  emit AtualizaTela();
  emit BotaoMontaHabilitado(true);
  emit EdicaoFechada(false);
}

}  // namespace vren
