// SPDX-License-Identifier: GPL-3.0-or-later
// The application's figure commands: print the flowchart, copy its figure
// to the clipboard, save it as a picture or a drawing.
#include "shell/aplicacao.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>
#include <QPrinter>

#include "display/desenho.h"
#include "display/exporta.h"
#include "editor/trabalho.h"
#include "run/lista.h"
#include "shell/figura.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

namespace {

// The two bitmap filters first, bitmap the default; then the forms for
// documents and slides, each by its extension.
QStringList FiltrosFigura() {
  return {QCoreApplication::translate("aplicacao", "Bitmaps (*.bmp)"),
          QCoreApplication::translate("aplicacao", "Metafiles (*.wmf)"),
          QCoreApplication::translate("aplicacao", "Imagens PNG (*.png)"),
          QCoreApplication::translate("aplicacao", "Desenhos SVG (*.svg)"),
          QCoreApplication::translate("aplicacao", "Documentos PDF (*.pdf)"),
          QCoreApplication::translate("aplicacao", "Figuras TikZ para LaTeX (*.tex)")};
}

}  // namespace

// ---------------------------------------------------------------------------
// The figure

QImage TAplicacao::ImagemDaFigura() const {
  // The canvas is at least the figure's size (it also fills its window); the
  // figure is its top-left part, as the canvas shows it.
  const QSize tamanho = display::TamanhoFigura(documento_.Programa());
  return trabalho_->PaintBox1->Imagem.copy(QRect(QPoint(0, 0), tamanho));
}

figura::TFigura TAplicacao::FiguraVetorial() const {
  figura::TFigura f = trabalho_->Figura();
  const QSize tamanho = display::TamanhoFigura(documento_.Programa());
  f.Largura = tamanho.width();
  f.Altura = tamanho.height();
  return f;
}

void TAplicacao::BotaoPrintClick() {
  if (!trabalho_) return;
  QPrinter impressora(QPrinter::HighResolution);
  // No title of its own: the job carries the one the printer was last given.
  impressora.setDocName(TituloDaImpressora());
  if (!dialogos_->Imprime(impressora)) return;
  HabilitaCanvas(false);
  principal_->DefineTextoStatus(
      QCoreApplication::translate("aplicacao", "PREPARANDO FIGURA PARA IMPRESSÃO - AGUARDE..."));
  const QImage figura = FiguraImpressao(ImagemDaFigura(), ParaTela(documento_.Programa().Nome));
  principal_->DefineTextoStatus(QCoreApplication::translate("aplicacao", "IMPRIMINDO FIGURA - AGUARDE..."));
  trabalho_->AtualizaTela();
  const int dpiTela = principal_->logicalDpiX();
  QString erro;
  const bool ok = ImprimeFigura(impressora, figura, dpiTela, erro);
  // Whatever happened, the editor is usable again before any message.
  principal_->DefineTextoStatus(QString());
  HabilitaCanvas(true);
  if (!ok) dialogos_->Erro(erro);
}

void TAplicacao::BotaoCopiaClick() {
  if (!trabalho_) return;
  // The canvas picture as a bitmap, and the same figure as SVG for the
  // programs that take vectors.
  auto* dados = new QMimeData;
  dados->setImageData(ImagemDaFigura());
  dados->setData(QStringLiteral("image/svg+xml"),
                 display::SvgDaFigura(FiguraVetorial(), ParaTela(documento_.Programa().Nome)));
  QApplication::clipboard()->setMimeData(dados);
}

void TAplicacao::BotaoSalvaFigClick() {
  if (!trabalho_) return;
  const QString nome = dialogos_->SalvaArquivo(
      QCoreApplication::translate("aplicacao", "Salvar Figura do Fluxograma VREN..."), FiltrosFigura(),
      QCoreApplication::translate("aplicacao", "semnome"), QStringLiteral("bmp"));
  if (nome.isEmpty()) return;
  HabilitaCanvas(false);
  principal_->DefineTextoStatus(QCoreApplication::translate("aplicacao", "SALVANDO FIGURA - AGUARDE..."));
  // The bitmap and PNG from the canvas picture; SVG, PDF and TikZ from what
  // it shows.
  QString erro;
  display::TOpcoesFigura opcoes;
  opcoes.Titulo = ParaTela(documento_.Programa().Nome);
  const bool ok = display::SalvaFigura(nome, ImagemDaFigura(), FiguraVetorial(), opcoes, erro);
  principal_->DefineTextoStatus(QString());
  HabilitaCanvas(true);
  if (!ok) dialogos_->Erro(CaminhoCurto(nome) + QStringLiteral(":\n") + erro);
}

}  // namespace vren
