// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/formexecucao.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "run/controle.h"
#include "run/verifica.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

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
  } else if (n == QLatin1String("volta-passo")) {
    p.setBrush(QColor(255, 220, 0));
    p.drawPolygon(QPolygonF({QPointF(17, 3), QPointF(7, 10), QPointF(17, 17)}));
    p.drawRect(QRectF(3, 3, 3, 14));
  } else if (n == QLatin1String("anima")) {
    p.setBrush(QColor(40, 160, 60));
    p.drawPolygon(QPolygonF({QPointF(2, 3), QPointF(10, 10), QPointF(2, 17)}));
    p.drawPolygon(QPolygonF({QPointF(10, 3), QPointF(18, 10), QPointF(10, 17)}));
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
  setWindowTitle(QCoreApplication::translate("formexecucao", "Executar Programa"));
  MarcaComoJanela(*this);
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
  auto* coluna = new QVBoxLayout(Panel1);
  coluna->setContentsMargins(4, 4, 4, 4);
  coluna->setSpacing(2);
  auto* linha = new QHBoxLayout;
  linha->setSpacing(2);
  coluna->addLayout(linha);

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
  BotaoPara =
      botao("BotaoPara", "para", QCoreApplication::translate("formexecucao", "Pára a Computação"), {}, 34);
  BotaoExec = botao("BotaoExec", "executa", QCoreApplication::translate("formexecucao", "Realiza Computação"),
                    {}, 34);
  BotaoPasso = botao("BotaoPasso", "passo",
                     QCoreApplication::translate("formexecucao", "Realiza Computação Passo a Passo"), {}, 34);
  BotaoVoltaPasso = botao("BotaoVoltaPasso", "volta-passo",
                          QCoreApplication::translate("formexecucao", "Voltar um Passo"), {}, 34);
  BotaoAnima =
      botao("BotaoAnima", "anima", QCoreApplication::translate("formexecucao", "Animar Computação"), {}, 34);
  BotaoLista = botao("BotaoLista", "lista", {}, QCoreApplication::translate("formexecucao", "Lista"), 56);
  BotaoSnp = botao("BotaoSnp", "snp", {}, QStringLiteral("SNP"), 52);
  BotaoVoltar = botao("BotaoVoltar", "voltar", {}, QCoreApplication::translate("formexecucao", "Voltar"), 60);

  QFont negrito = BotaoSnp->font();
  negrito.setBold(true);
  BotaoSnp->setFont(negrito);
  QPalette azul = BotaoSnp->palette();
  // Navy while it can be pressed; the style's grey when disabled.
  azul.setColor(QPalette::Active, QPalette::ButtonText, QColor(0, 0, 128));
  azul.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0, 0, 128));
  BotaoSnp->setPalette(azul);
  BotaoSnp->setEnabled(false);  // never enabled
  BotaoVoltaPasso->setEnabled(false);
  BotaoVoltaPasso->setAccessibleDescription(
      QCoreApplication::translate("formexecucao", "Voltar um Passo: Ctrl+Esquerda ou Backspace"));

  // Below the buttons: the animation's speed and the counter.
  auto* baixo = new QHBoxLayout;
  baixo->setSpacing(6);
  coluna->addLayout(baixo);
  Velocidade = new QSpinBox(Panel1);
  Velocidade->setObjectName(QStringLiteral("Velocidade"));
  Velocidade->setRange(1, 50);
  // Focus only when clicked: the window's Backspace stays a step back.
  Velocidade->setFocusPolicy(Qt::ClickFocus);
  Velocidade->setSuffix(QCoreApplication::translate("formexecucao", " rótulos/s"));
  Velocidade->setAccessibleName(QCoreApplication::translate("formexecucao", "Velocidade da Animação"));
  Velocidade->setToolTip(
      QCoreApplication::translate("formexecucao", "Velocidade da Animação (rótulos por segundo)"));
  Velocidade->setValue(QSettings(QStringLiteral("vren"), QStringLiteral("vren"))
                           .value(QStringLiteral("execucao/velocidade"), 5)
                           .toInt());
  controle_.DefineVelocidade(Velocidade->value());
  connect(Velocidade, &QSpinBox::valueChanged, this, [this](int v) {
    controle_.DefineVelocidade(v);
    QSettings(QStringLiteral("vren"), QStringLiteral("vren"))
        .setValue(QStringLiteral("execucao/velocidade"), v);
  });
  baixo->addWidget(Velocidade);
  Contador = new QLabel(Panel1);
  Contador->setObjectName(QStringLiteral("Contador"));
  Contador->setAccessibleName(QCoreApplication::translate("formexecucao", "Contador"));
  baixo->addWidget(Contador, 1);
  auto conta = [this](quint64 executados, quint64 tamanho) {
    Contador->setText(QCoreApplication::translate("formexecucao", "Rótulos executados: %1   |X| = %2")
                          .arg(executados)
                          .arg(tamanho));
  };
  Aviso = new QLabel(Panel1);
  Aviso->setObjectName(QStringLiteral("Aviso"));
  Aviso->setWordWrap(true);
  Aviso->setFocusPolicy(Qt::TabFocus);
  Aviso->hide();
  coluna->addWidget(Aviso);
  conta(controle_.Executados(), 0);
  connect(&controle_, &TControleExecucao::Contador, this, conta);
  // Whatever drove the controller, the buttons follow it.
  connect(&controle_, &TControleExecucao::Contador, this, &TFormExecucao::AtualizaBotoes);

  // Room for the added controls; never smaller than the window was.
  resize(std::max(307, sizeHint().width()), std::max(64, sizeHint().height()));

  // Backspace or Ctrl+Left while this window is active: one step back.
  for (const QKeySequence& tecla : {QKeySequence(Qt::CTRL | Qt::Key_Left), QKeySequence(Qt::Key_Backspace)}) {
    auto* atalho = new QShortcut(tecla, this);
    atalho->setContext(Qt::WindowShortcut);
    connect(atalho, &QShortcut::activated, this, [this] {
      if (BotaoVoltaPasso->isEnabled()) BotaoVoltaPasso->click();
    });
  }

  connect(BotaoPara, &QToolButton::clicked, this, &TFormExecucao::BotaoParaClick);
  connect(BotaoExec, &QToolButton::clicked, this, &TFormExecucao::BotaoExecClick);
  connect(BotaoPasso, &QToolButton::clicked, this, &TFormExecucao::BotaoPassoClick);
  connect(BotaoVoltaPasso, &QToolButton::clicked, this, &TFormExecucao::BotaoVoltaPassoClick);
  connect(BotaoAnima, &QToolButton::clicked, this, &TFormExecucao::BotaoAnimaClick);
  connect(BotaoLista, &QToolButton::clicked, this, &TFormExecucao::BotaoListaClick);
  connect(BotaoSnp, &QToolButton::clicked, this, &TFormExecucao::BotaoSnpClick);
  connect(BotaoVoltar, &QToolButton::clicked, this, &TFormExecucao::BotaoVoltarClick);
  connect(&controle_, &TControleExecucao::Terminada, this, &TFormExecucao::AoTerminar);
  connect(&controle_, &TControleExecucao::Suspendida, this, &TFormExecucao::AoSuspender);

  TestaPalavras1 = new QAction(QCoreApplication::translate("formexecucao", "Testar Palavras..."), this);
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
  execAntes_.clear();
  BotaoLista->setEnabled(false);
  Aviso->hide();
  AtualizaBotoes();
}

void TFormExecucao::AtualizaBotoes() {
  const bool rodando = controle_.Rodando();
  BotaoAnima->setEnabled(!rodando &&
                         (BotaoExec->isEnabled() || controle_.EmPassos() || controle_.Suspensa()));
  BotaoVoltaPasso->setEnabled(!rodando && controle_.PodeVoltar());
  // A disabled "Realiza Computação" says why where the student looks: its
  // tooltip and what a screen reader reads of it.
  const QString motivo = MotivoExecDesabilitada();
  if (BotaoExec->accessibleDescription() != motivo) {
    BotaoExec->setToolTip(motivo.isEmpty() ? BotaoExec->accessibleName()
                                           : BotaoExec->accessibleName() + QLatin1Char('\n') + motivo);
    BotaoExec->setAccessibleDescription(motivo);
  }
  if (motivo.isEmpty() && !Aviso->isHidden()) Aviso->hide();
}

QString TFormExecucao::MotivoExecDesabilitada() const {
  // Steps hold it back until one reaches a halt label; "Passo a Passo" is
  // enabled then (and disabled while a run or a step goes).
  if (BotaoExec->isEnabled() || controle_.Rodando() || !BotaoPasso->isEnabled()) return {};
  return QCoreApplication::translate("formexecucao",
                                     "Desabilitado depois de um passo, até um passo chegar a um rótulo de "
                                     "parada: siga com \"Passo a Passo\" (F10) ou \"Animar Computação\" "
                                     "(Ctrl+F5), ou recomece com \"Voltar\".");
}

void TFormExecucao::PedeExecucao() {
  if (!isVisible()) return;
  if (BotaoExec->isEnabled()) {
    BotaoExec->click();
    return;
  }
  const QString motivo = MotivoExecDesabilitada();
  if (motivo.isEmpty()) return;
  const QString texto = QCoreApplication::translate("formexecucao", "\"Realiza Computação\": %1").arg(motivo);
  Aviso->setText(texto);
  Aviso->show();
  resize(width(), std::max(height(), sizeHint().height()));
  emit ExecucaoRecusada(texto);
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

void TFormExecucao::Corre() {
  // What a run remembers comes on top: the steps before it are its own now.
  execAntes_.clear();
  BotaoExec->setEnabled(false);
  BotaoPasso->setEnabled(false);
  BotaoVoltar->setEnabled(false);
  BotaoAnima->setEnabled(false);
  BotaoVoltaPasso->setEnabled(false);
  // Stop must be at hand while the run goes, also after an idle press on it.
  BotaoPara->setEnabled(true);
}

void TFormExecucao::BotaoExecClick() {
  Corre();
  // From a pause or a breakpoint the run goes on from there.
  if (controle_.Suspensa()) {
    controle_.Prossegue();
  } else {
    controle_.Executa();
  }
  AtualizaBotoes();
}

void TFormExecucao::BotaoAnimaClick() {
  execTravado_ = !BotaoExec->isEnabled();
  Corre();
  controle_.Anima();
  AtualizaBotoes();
}

void TFormExecucao::AoTerminar(TResultado resultado) {
  dialogos_.Mensagem(TControleExecucao::MensagemFim(resultado));
  controle_.AposMensagem(resultado);
  execTravado_ = false;
  HabilitaFim();
}

void TFormExecucao::AoSuspender() {
  // Step mode where the computation stopped: step, step back, run on (but
  // not at full speed while steps hold "Realiza Computação" back).
  HabilitaFim();
  if (execTravado_) BotaoExec->setEnabled(false);
  AtualizaBotoes();
}

void TFormExecucao::HabilitaFim() {
  BotaoExec->setEnabled(true);
  BotaoPasso->setEnabled(true);
  BotaoPara->setEnabled(true);
  BotaoVoltar->setEnabled(true);
  BotaoLista->setEnabled(true);
  AtualizaBotoes();
}

void TFormExecucao::BotaoPassoClick() {
  // Only the newest remembered steps are this window's own: older ones were
  // forgotten, or taken by a run.
  const std::size_t lembrados = controle_.PassosLembrados();
  while (execAntes_.size() > lembrados) execAntes_.pop_front();
  const unsigned char execAntes = (BotaoExec->isEnabled() ? 1 : 0) | (BotaoLista->isEnabled() ? 2 : 0);
  const std::size_t antes = lembrados;
  // Both buttons are disabled while the step goes, which sends the window's
  // keyboard focus on to the next button: a focus on either comes back to it
  // after the step, or to "Passo" when steps keep "Realiza Computação"
  // disabled, so that the next step is one key away.
  QWidget* const focoAntes =
      focusWidget() == BotaoPasso || focusWidget() == BotaoExec ? focusWidget() : nullptr;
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
  if (controle_.PassosLembrados() > antes) execAntes_.push_back(execAntes);
  if (passo.Resultado == TResultado::Aceita || passo.Resultado == TResultado::Rejeita) {
    execTravado_ = false;
    HabilitaFim();
  }
  // From a pause, the run can still go on.
  if (controle_.Suspensa() && !execTravado_) BotaoExec->setEnabled(true);
  AtualizaBotoes();
  if (focoAntes) {
    QWidget* foco = focoAntes->isEnabled() ? focoAntes : BotaoPasso;
    if (foco->isEnabled()) foco->setFocus(Qt::OtherFocusReason);
  }
  emit PassoDado();
}

void TFormExecucao::BotaoVoltaPassoClick() {
  const std::size_t lembrados = controle_.PassosLembrados();
  while (execAntes_.size() > lembrados) execAntes_.pop_front();
  const bool deste = !execAntes_.empty();
  if (!controle_.VoltaPasso()) return;
  // A step taken here gives "Realiza Computação" and "Lista" back the state
  // they had before it; a run's step leaves the run able to go on.
  if (deste) {
    BotaoExec->setEnabled(execAntes_.back() & 1);
    BotaoLista->setEnabled(execAntes_.back() & 2);
    execAntes_.pop_back();
  }
  if (controle_.Suspensa() && !execTravado_) BotaoExec->setEnabled(true);
  AtualizaBotoes();
  emit PassoDado();
}

void TFormExecucao::BotaoListaClick() { emit ListaPedida(); }

void TFormExecucao::BotaoSnpClick() { OrdenaFluxograma(); }

void TFormExecucao::BotaoVoltarClick() {
  // The run is left: no label is current any more, no result stands.
  controle_.Sai();
  hide();
  emit PaletaVisivel(true);
  emit CanvasHabilitado(true);
  emit AtualizaTela();
  emit BotaoMontaHabilitado(true);
  emit EdicaoFechada(false);
}

}  // namespace vren
