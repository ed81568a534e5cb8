// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/transicao.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <algorithm>

#include "editor/documento.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

// Shows the transitions leaving one label and turns a double-click on a row into a confirmed
// deletion in the document. Transies1Click picks the label, then Lista fills the list box and
// indiceLinha_ in step, so that row r stands for position indiceLinha_[r] of ListaTransicoes. The
// deletion leaves the rows alone: the document's Alterado signal calls Lista again, which rebuilds
// both from the program.
TFormTransicao::TFormTransicao(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai)
    : QWidget(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      documento_(documento),
      dialogos_(dialogos) {
  setObjectName(QStringLiteral("FormTransicao"));
  setWindowTitle(QCoreApplication::translate("transicao", "Transições"));
  MarcaComoJanela(*this);
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
  move(0, 368);
  resize(104, 157);

  Label1 = new QLabel(QCoreApplication::translate("transicao", "Transições:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(4, 8);
  Label1->adjustSize();
  Label2 = new QLabel(QStringLiteral("Label2"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->move(4, 24);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(4, 40, 69, 105);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setAccessibleName(QCoreApplication::translate("transicao", "Transições"));
  Label1->setBuddy(ListBox1);

  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
  // Any change of the flowchart (a deletion here, an undo, an edit on the
  // canvas) lists the label again, or empties the list once it is gone.
  connect(&documento_, &TDocumento::Alterado, this, [this](unsigned partes) {
    if ((partes & TDocumento::Fluxograma) && rotulo_) Lista();
  });
}

void TFormTransicao::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A spontaneous event comes from the window system, such as a restored window, and keeps the
  // width. The event Transies1Click builds by hand is not spontaneous, so it passes and refits.
  if (e->spontaneous()) return;
  // Wide enough for the title in a title bar and for the rows.
  const int titulo = LarguraDoTitulo(*this);
  int linhas = 0;
  for (int i = 0; i < ListBox1->count(); ++i)
    linhas = std::max(linhas, fontMetrics().horizontalAdvance(ListBox1->item(i)->text()) + 24);
  // With a widest row text of 100 pixels, linhas is 124 and the window gets 132 unless the title
  // or Label2 needs more; the list box then takes 124.
  const int largura = std::max({91, titulo, linhas + 8, Label2->width() + 8});
  resize(largura, height());
  ListBox1->resize(largura - 8, ListBox1->height());
}

void TFormTransicao::Transies1Click(int x, int y) {
  const TPrograma& p = documento_.Programa();
  const std::int32_t i = p.Arrastar(x, y);
  ListBox1->clear();
  indiceLinha_.clear();
  rotulo_ = i < 0 ? nullptr : p.ListaRotulos[static_cast<std::size_t>(i)];
  if (!rotulo_) return;
  Lista();
  if (isVisible()) {
    QShowEvent mostra;
    showEvent(&mostra);  // refit the width to the new rows
  }
  show();
  raise();
}

void TFormTransicao::Lista() {
  const TPrograma& p = documento_.Programa();
  ListBox1->clear();
  indiceLinha_.clear();
  // Asked before anything reads through rotulo_, whose label may have left the program since it
  // was picked. The null pointer makes later Alterado signals skip Lista.
  if (!p.ContemRotulo(rotulo_)) {
    rotulo_ = nullptr;
    Label2->setText(QString());
    return;
  }
  Label2->setText(ParaTela(rotulo_->Texto));
  Label2->adjustSize();
  // k counts over the whole program, not over this label's transitions: if 0, 2 and 5 leave the
  // label, row 1 maps to 2.
  for (std::size_t k = 0; k < p.ListaTransicoes.size(); ++k) {
    const TTransicao* t = p.ListaTransicoes[k];
    if (t->Origem != rotulo_) continue;
    QString linha = ParaTela(t->Destino->Texto);
    if (rotulo_->Tipo == trLer) linha += QStringLiteral(" (") + ParaTela(t->Simbolo) + QStringLiteral(")");
    ListBox1->addItem(linha);
    indiceLinha_.push_back(k);
  }
}

void TFormTransicao::ListBox1DblClick() {
  const int r = ListBox1->currentRow();
  if (r < 0 || static_cast<std::size_t>(r) >= indiceLinha_.size()) return;
  const std::size_t k = indiceLinha_[static_cast<std::size_t>(r)];
  const QString texto = ListBox1->item(r)->text();
  if (dialogos_.ConfirmaOkCancela(QCoreApplication::translate("transicao", "Deseja excluir a transição ") +
                                  texto + QStringLiteral("?"))) {
    // The rows follow the document, so the row still designates this one.
    documento_.ExcluiTransicao(k);
  }
  // Runs after a refusal too, not just after a deletion.
  documento_.PedeRedesenho();
}

}  // namespace vren
