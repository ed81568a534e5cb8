// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt dialogs behind TServicoDialogos.

#include "ui/dialogos.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

#include "ui/texto.h"

namespace vren {

namespace {

// Makes the box at least as wide as its title drawn by a window manager
// (bold, beside an icon and its buttons). The box itself then wraps a long
// text at about 500 pixels and grows as tall as the text needs; nothing here
// caps its width or its height. Measured as the box shows, once polished,
// just before it sizes itself.
class TLarguraDoTitulo : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* caixa = qobject_cast<QMessageBox*>(objeto);
    if (caixa && evento->type() == QEvent::Show) {
      auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QLayout* grade = caixa->layout();
      if (rotulo && grade) {
        // What the box measures before it decides on wrapping: its layout's
        // least width with the text on one line. The text's row is widened
        // until the box is as wide as the title (the buttons' row may have
        // been the wider one).
        rotulo->setMinimumWidth(0);
        rotulo->setWordWrap(false);
        const int titulo = LarguraDoTitulo(*caixa);
        for (int vez = 0; vez < 4; ++vez) {
          grade->invalidate();
          grade->activate();
          const int falta = titulo - grade->totalMinimumSize().width();
          if (falta <= 0) break;
          rotulo->setMinimumWidth(std::max(rotulo->minimumWidth(), rotulo->minimumSizeHint().width()) +
                                  falta);
        }
      }
    }
    return QObject::eventFilter(objeto, evento);
  }
};

void AlargaParaOTitulo(QMessageBox& caixa) { caixa.installEventFilter(new TLarguraDoTitulo(&caixa)); }

// Notes a close request that reaches the box itself. Pressing a button or Esc
// ends the box without one; only the title bar's close (or close()) sends it.
class TDetectaFechamento : public QObject {
 public:
  using QObject::QObject;
  bool fechou = false;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Close) fechou = true;
    return QObject::eventFilter(objeto, evento);
  }
};

// A window that can own a box: shown, and neither a pop-up nor a box or
// dialog on its way out.
bool PodeSerDono(const QWidget* w) {
  return w && w->isWindow() && w->isVisible() && !(w->windowType() == Qt::Popup) &&
         !(w->windowType() == Qt::ToolTip) && !qobject_cast<const QMessageBox*>(w);
}

// Gives the owner back the activation once the box or dialog has closed, so
// the next click or key goes where the user was.
void DevolveAoDono(const QPointer<QWidget>& dono) {
  if (!dono || !dono->isVisible()) return;
  dono->raise();
  dono->activateWindow();
}

}  // namespace

// The window that last took a press or a key, for when the window system
// tells of no active window (an X server without a window manager).
class TDialogosQt::TUltimaJanela : public QObject {
 public:
  using QObject::QObject;
  QPointer<QWidget> janela;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type t = evento->type();
    if ((t == QEvent::MouseButtonPress || t == QEvent::KeyPress) && objeto->isWidgetType()) {
      QWidget* w = static_cast<QWidget*>(objeto)->window();
      // A menu's press belongs to the window it drops from.
      while (w && w->windowType() == Qt::Popup && w->parentWidget()) w = w->parentWidget()->window();
      if (PodeSerDono(w)) janela = w;
    }
    return QObject::eventFilter(objeto, evento);
  }
};

TDialogosQt::TDialogosQt(QWidget* pai) : pai_(pai), ultima_(new TUltimaJanela) {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(ultima_);
}

TDialogosQt::~TDialogosQt() { delete ultima_; }

QWidget* TDialogosQt::Dono() const {
  QWidget* ativa = QApplication::activeWindow();
  if (PodeSerDono(ativa)) return ativa;
  if (PodeSerDono(ultima_->janela)) return ultima_->janela;
  return pai_;
}

namespace {

// Shows a box captioned "VREN!!!" over `dono` and returns the button that
// closed it.
QMessageBox::StandardButton MostraCaixa(QWidget* dono, QMessageBox::Icon icone, const QString& texto,
                                        QMessageBox::StandardButtons botoes,
                                        QMessageBox::StandardButton padrao) {
  QPointer<QWidget> guarda(dono);
  QMessageBox caixa(icone, TituloAplicacao, texto, botoes, dono);
  AlargaParaOTitulo(caixa);
  caixa.setDefaultButton(padrao);
  const auto botao = static_cast<QMessageBox::StandardButton>(caixa.exec());
  DevolveAoDono(guarda);
  return botao;
}

}  // namespace

QString CaminhoCurto(const QString& caminho) {
  const QString nativo = QDir::toNativeSeparators(caminho);
  return QFontMetrics(QApplication::font()).elidedText(nativo, Qt::ElideMiddle, 440);
}

void TDialogosQt::Mensagem(const QString& texto) {
  MostraCaixa(Dono(), QMessageBox::NoIcon, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void TDialogosQt::Informacao(const QString& texto) {
  MostraCaixa(Dono(), QMessageBox::Information, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void TDialogosQt::Erro(const QString& texto) {
  MostraCaixa(Dono(), QMessageBox::Critical, texto, QMessageBox::Ok, QMessageBox::Ok);
}

bool TDialogosQt::ConfirmaOkCancela(const QString& texto) {
  return MostraCaixa(Dono(), QMessageBox::Question, texto, QMessageBox::Ok | QMessageBox::Cancel,
                     QMessageBox::Ok) == QMessageBox::Ok;
}

TServicoDialogos::Resposta TDialogosQt::PerguntaSimNao(const QString& texto) {
  QPointer<QWidget> dono(Dono());
  QMessageBox caixa(QMessageBox::Question, TituloAplicacao, texto, QMessageBox::Yes | QMessageBox::No, dono);
  AlargaParaOTitulo(caixa);
  caixa.setDefaultButton(QMessageBox::Yes);  // Enter
  caixa.setEscapeButton(QMessageBox::No);    // Esc
  TDetectaFechamento detector;
  caixa.installEventFilter(&detector);
  const int botao = caixa.exec();
  DevolveAoDono(dono);
  // A close from the title bar also ends the box with its escape button, so
  // the close event seen on the way is what tells the two apart.
  if (detector.fechou && caixa.clickedButton() == caixa.button(QMessageBox::No)) return Resposta::Fechou;
  return botao == QMessageBox::Yes ? Resposta::Sim : Resposta::Nao;
}

TServicoDialogos::Resposta TDialogosQt::PerguntaSimNaoCancela(const QString& texto) {
  // Esc and the title bar's close end the box with its Cancel button.
  switch (MostraCaixa(Dono(), QMessageBox::Question, texto,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return Resposta::Sim;
    case QMessageBox::No:
      return Resposta::Nao;
    default:
      return Resposta::Cancela;
  }
}

namespace {

// Ends a box without a button on Esc and on the title bar's close, which a
// box without a Cancel ignores.
class TFechaSemBotao : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* caixa = qobject_cast<QMessageBox*>(objeto);
    if (!caixa) return QObject::eventFilter(objeto, evento);
    const bool esc = evento->type() == QEvent::KeyPress &&
                     static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Cancel);
    if (esc || evento->type() == QEvent::Close) {
      caixa->done(-1);
      return true;
    }
    return QObject::eventFilter(objeto, evento);
  }
};

}  // namespace

TServicoDialogos::Resposta TDialogosQt::PerguntaRecupera(const QString& texto) {
  QPointer<QWidget> dono(Dono());
  QMessageBox caixa(QMessageBox::Question, TituloAplicacao, texto, QMessageBox::NoButton, dono);
  AlargaParaOTitulo(caixa);
  QPushButton* recupera =
      caixa.addButton(QCoreApplication::translate("dialogos", "Recuperar"), QMessageBox::AcceptRole);
  QPushButton* descarta =
      caixa.addButton(QCoreApplication::translate("dialogos", "Descartar"), QMessageBox::DestructiveRole);
  caixa.setDefaultButton(recupera);  // Enter
  TFechaSemBotao fecha;
  caixa.installEventFilter(&fecha);
  caixa.exec();
  DevolveAoDono(dono);
  if (caixa.clickedButton() == recupera) return Resposta::Sim;
  if (caixa.clickedButton() == descarta) return Resposta::Nao;
  return Resposta::Fechou;
}

namespace {

// Runs a dialog over its owner, wide enough for its title, and gives the
// owner back the activation.
int Executa(QDialog& dialogo, const QPointer<QWidget>& dono) {
  dialogo.ensurePolished();
  // The toolkit's own dialogs lay out some captions narrower than their text
  // (the print dialog's, which it fills as it shows): once shown, none gets
  // less than its text needs.
  QTimer::singleShot(0, &dialogo, [&dialogo] {
    for (QLabel* rotulo : dialogo.findChildren<QLabel*>())
      if (!rotulo->wordWrap() && !rotulo->text().isEmpty())
        rotulo->setMinimumWidth(std::max(rotulo->minimumWidth(), rotulo->sizeHint().width()));
  });
  // (A minimum, not a size: the dialog still opens at the size its layout
  // asks for, which is never less.)
  dialogo.setMinimumWidth(std::max(dialogo.minimumWidth(), LarguraDoTitulo(dialogo)));
  const int resultado = dialogo.exec();
  DevolveAoDono(dono);
  return resultado;
}

}  // namespace

int TDialogosQt::ExecutaDialogo(QDialog& dialogo, const QPointer<QWidget>& dono) {
  const int resultado = Executa(dialogo, dono);
  // The dialog, the window that last took a key, goes once this call
  // returns; a box that follows before the window system has given its owner
  // back the activation belongs to that owner too.
  if (dono) ultima_->janela = dono;
  return resultado;
}

QString TDialogosQt::AbreArquivo(const QString& titulo, const QStringList& filtros) {
  QPointer<QWidget> dono(Dono());
  QFileDialog dialogo(dono, titulo);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  dialogo.setNameFilters(filtros);
  if (ExecutaDialogo(dialogo, dono) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

QString TDialogosQt::SalvaArquivo(const QString& titulo, const QStringList& filtros,
                                  const QString& nomeInicial, const QString& extensao) {
  QPointer<QWidget> dono(Dono());
  QFileDialog dialogo(dono, titulo);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setNameFilters(filtros);
  dialogo.setDefaultSuffix(extensao);
  // A name typed without an extension takes the chosen filter's.
  QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& filtro) {
    static const QRegularExpression padrao(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = padrao.match(filtro);
    if (m.hasMatch()) dialogo.setDefaultSuffix(m.captured(1));
  });
  if (!nomeInicial.isEmpty()) dialogo.selectFile(nomeInicial);
  if (ExecutaDialogo(dialogo, dono) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

bool TDialogosQt::Imprime(QPrinter& impressora) {
  QPointer<QWidget> dono(Dono());
  QPrintDialog dialogo(&impressora, dono);
  return ExecutaDialogo(dialogo, dono) == QDialog::Accepted;
}

}  // namespace vren
