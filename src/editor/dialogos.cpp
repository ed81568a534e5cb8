// The real Qt dialogs behind TServicoDialogos.

#include "editor/dialogos.h"

#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace vren {

namespace {

// Wide enough for its title "VREN!!!" beside a window manager's buttons.
void AlargaParaOTitulo(QMessageBox& caixa) {
  caixa.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 160px; }"));
}

// Shows a box captioned "VREN!!!" and returns the button that closed it.
QMessageBox::StandardButton MostraCaixa(QWidget* pai, QMessageBox::Icon icone, const QString& texto,
                                        QMessageBox::StandardButtons botoes,
                                        QMessageBox::StandardButton padrao) {
  QMessageBox caixa(icone, TituloAplicacao, texto, botoes, pai);
  AlargaParaOTitulo(caixa);
  caixa.setDefaultButton(padrao);
  return static_cast<QMessageBox::StandardButton>(caixa.exec());
}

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

}  // namespace

void TDialogosQt::Mensagem(const QString& texto) {
  MostraCaixa(pai_, QMessageBox::NoIcon, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void TDialogosQt::Informacao(const QString& texto) {
  MostraCaixa(pai_, QMessageBox::Information, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void TDialogosQt::Erro(const QString& texto) {
  MostraCaixa(pai_, QMessageBox::Critical, texto, QMessageBox::Ok, QMessageBox::Ok);
}

bool TDialogosQt::ConfirmaOkCancela(const QString& texto) {
  return MostraCaixa(pai_, QMessageBox::Question, texto, QMessageBox::Ok | QMessageBox::Cancel,
                     QMessageBox::Ok) == QMessageBox::Ok;
}

TServicoDialogos::Resposta TDialogosQt::PerguntaSimNao(const QString& texto) {
  QMessageBox caixa(QMessageBox::Question, TituloAplicacao, texto, QMessageBox::Yes | QMessageBox::No, pai_);
  AlargaParaOTitulo(caixa);
  caixa.setDefaultButton(QMessageBox::Yes);  // Enter
  caixa.setEscapeButton(QMessageBox::No);    // Esc
  TDetectaFechamento detector;
  caixa.installEventFilter(&detector);
  const int botao = caixa.exec();
  // A close from the title bar also ends the box with its escape button, so
  // the close event seen on the way is what tells the two apart.
  if (detector.fechou && caixa.clickedButton() == caixa.button(QMessageBox::No)) return Resposta::Fechou;
  return botao == QMessageBox::Yes ? Resposta::Sim : Resposta::Nao;
}

QString TDialogosQt::AbreArquivo(const QString& titulo, const QStringList& filtros) {
  QFileDialog dialogo(pai_, titulo);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  dialogo.setNameFilters(filtros);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

QString TDialogosQt::SalvaArquivo(const QString& titulo, const QStringList& filtros,
                                  const QString& nomeInicial, const QString& extensao) {
  QFileDialog dialogo(pai_, titulo);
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
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

bool TDialogosQt::Imprime(QPrinter& impressora) {
  QPrintDialog dialogo(&impressora, pai_);
  return dialogo.exec() == QDialog::Accepted;
}

}  // namespace vren
