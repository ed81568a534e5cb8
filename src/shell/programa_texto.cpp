// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programa_texto.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/documento.h"
#include "editor/teclado.h"
#include "run/pontos.h"
#include "session/texto.h"
#include "ui/texto.h"

namespace vren {

// Keeps a dockable text view of the document: a summary, a list and a line for the last step of a
// run. Row i of the list stands for element i of ListaRotulos, and both directions of the focus
// link rest on that match. Document and breakpoint signals lead to Atualiza, which rebuilds all
// rows, while DefineAtual rewrites just the two rows whose execution mark changes. The wording
// comes from the sessao functions. sincronizando_ is raised while code changes the list, so that
// those selection changes are not sent back to the canvas as if the user had made them.
TProgramaTexto::TProgramaTexto(TDocumento& documento, const TPontosParada* pontos, QWidget* pai)
    : QDockWidget(QCoreApplication::translate("programa_texto", "Programa em Texto"), pai),
      documento_(documento),
      pontos_(pontos) {
  setObjectName(QStringLiteral("ProgramaTexto"));
  setAccessibleName(QCoreApplication::translate("programa_texto", "Programa em Texto"));
  auto* corpo = new QWidget(this);
  auto* layout = new QVBoxLayout(corpo);
  layout->setContentsMargins(4, 4, 4, 4);
  Resumo = new QLabel(corpo);
  Resumo->setObjectName(QStringLiteral("Resumo"));
  Resumo->setWordWrap(true);
  Resumo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  // Must follow setTextInteractionFlags, which sets a focus policy of its own; with TabFocus the
  // keyboard can reach the label.
  Resumo->setFocusPolicy(Qt::TabFocus);
  auto* legenda = new QLabel(QCoreApplication::translate("programa_texto", "&Rótulos:"), corpo);
  Lista = new QListWidget(corpo);
  Lista->setObjectName(QStringLiteral("ListaRotulosTexto"));
  Lista->setAccessibleName(QCoreApplication::translate("programa_texto", "Rótulos do programa"));
  Lista->setWordWrap(true);
  // The mnemonic in the caption moves the focus to its buddy, the list.
  legenda->setBuddy(Lista);
  Execucao = new QLabel(corpo);
  Execucao->setObjectName(QStringLiteral("ExecucaoTexto"));
  Execucao->setWordWrap(true);
  Execucao->setFocusPolicy(Qt::TabFocus);
  Execucao->hide();
  BotaoCopiar = new QPushButton(QCoreApplication::translate("programa_texto", "Copiar como &Texto"), corpo);
  BotaoCopiar->setObjectName(QStringLiteral("BotaoCopiarTexto"));
  BotaoCopiar->setAccessibleName(QCoreApplication::translate("programa_texto", "Copiar como Texto"));
  BotaoCopiar->setAutoDefault(false);
  layout->addWidget(Resumo);
  layout->addWidget(legenda);
  layout->addWidget(Lista, 1);
  layout->addWidget(Execucao);
  layout->addWidget(BotaoCopiar, 0, Qt::AlignLeft);
  setWidget(corpo);
  setMinimumWidth(240);

  connect(BotaoCopiar, &QPushButton::clicked, this, &TProgramaTexto::CopiarComoTexto);
  connect(&documento_, &TDocumento::Alterado, this, &TProgramaTexto::Atualiza);
  connect(&documento_, &TDocumento::Reiniciado, this, &TProgramaTexto::Atualiza);
  connect(&documento_, &TDocumento::Aberto, this, &TProgramaTexto::Atualiza);
  // Without breakpoints the panel still works; its rows are then built from a null set.
  if (pontos) connect(pontos, &TPontosParada::Alterados, this, &TProgramaTexto::Atualiza);
  connect(Lista, &QListWidget::currentRowChanged, this, [this](int linha) {
    // The signal also fires for clear() and setCurrentRow(), so changes made by code stop here.
    if (sincronizando_ || !teclado_) return;
    const auto& rotulos = documento_.Programa().ListaRotulos;
    // The row is -1 when nothing is selected, hence the check before the cast to an unsigned
    // index.
    if (linha >= 0 && static_cast<std::size_t>(linha) < rotulos.size())
      teclado_->DefineFoco(rotulos[static_cast<std::size_t>(linha)]);
  });
  // Enter on a row takes the keyboard to that label on the canvas.
  connect(Lista, &QListWidget::itemActivated, this, [this] {
    if (teclado_ && teclado_->parent()) {
      if (auto* canvas = teclado_->Marca()->parentWidget()) {
        // The window is activated first, because a focused widget gets no keys while its window is
        // inactive.
        canvas->window()->activateWindow();
        if (auto* pb = canvas->findChild<QWidget*>(QStringLiteral("PaintBox1")))
          pb->setFocus(Qt::OtherFocusReason);
      }
    }
  });
  Atualiza();
}

void TProgramaTexto::LigaTeclado(TTeclado* teclado) {
  // Drops every connection from the previous keyboard object, so that a single canvas drives the
  // list.
  if (teclado_) disconnect(teclado_, nullptr, this, nullptr);
  teclado_ = teclado;
  if (teclado) connect(teclado, &TTeclado::FocoAlterado, this, &TProgramaTexto::FocoDoCanvas);
}

void TProgramaTexto::FocoDoCanvas(TRotulo* rotulo) {
  const auto& rotulos = documento_.Programa().ListaRotulos;
  const auto it = std::find(rotulos.begin(), rotulos.end(), rotulo);
  sincronizando_ = true;
  // A null label, or one outside the program, is not found and clears the selection.
  if (it == rotulos.end())
    Lista->setCurrentRow(-1);
  else
    Lista->setCurrentRow(static_cast<int>(it - rotulos.begin()));
  sincronizando_ = false;
}

QStringList TProgramaTexto::Transicoes(const TPrograma& programa, const TRotulo* rotulo) {
  QStringList linhas;
  for (const std::string& t : sessao::TransicoesEmTexto(programa, rotulo)) linhas << QString::fromStdString(t);
  return linhas;
}

QString TProgramaTexto::Linha(const TPrograma& programa, const TRotulo* rotulo, const TPontosParada* pontos,
                              const TRotulo* atual) {
  return QString::fromStdString(sessao::LinhaRotulo(programa, rotulo, pontos ? &pontos->Rotulos() : nullptr, atual));
}

void TProgramaTexto::Atualiza() {
  const TPrograma& programa = documento_.Programa();
  const auto& rotulos = programa.ListaRotulos;
  Resumo->setText(QString::fromStdString(sessao::ResumoPrograma(programa)));
  // atual_ is a plain pointer, so it is checked against the program before the loop below hands it
  // to Linha.
  if (atual_ && !programa.ContemRotulo(atual_)) atual_ = nullptr;
  // Saved because clear() loses it. It is an index, not a label: if row 3 was current and three
  // rows remain, 3 < 3 fails and nothing is selected.
  const int linha = Lista->currentRow();
  sincronizando_ = true;
  Lista->clear();
  for (const TRotulo* r : rotulos) Lista->addItem(Linha(programa, r, pontos_, atual_));
  if (linha >= 0 && linha < Lista->count()) Lista->setCurrentRow(linha);
  sincronizando_ = false;
  // The canvas focus, when there is a keyboard object, overrides the restored row. FocoDoCanvas
  // raises and lowers the flag itself.
  if (teclado_) FocoDoCanvas(teclado_->Foco());
}

void TProgramaTexto::DefineAtual(const TRotulo* atual, const QString& x) {
  const TPrograma& programa = documento_.Programa();
  const auto& rotulos = programa.ListaRotulos;
  // Finds the row by comparing pointers, without reading the label, so a null or removed one is
  // simply skipped.
  auto refaz = [&](const TRotulo* r) {
    const auto it = std::find(rotulos.begin(), rotulos.end(), r);
    if (it == rotulos.end()) return;
    if (QListWidgetItem* item = Lista->item(static_cast<int>(it - rotulos.begin())))
      item->setText(Linha(programa, r, pontos_, atual_));
  };
  const TRotulo* antes = atual_;
  // A label outside the program is treated like null, which ends the display.
  atual_ = atual && programa.ContemRotulo(atual) ? atual : nullptr;
  if (antes != atual_) {
    // atual_ already holds the new value, so the old row is rewritten without its mark and the new
    // row with it.
    refaz(antes);
    refaz(atual_);
  }
  if (!atual_) {
    Execucao->hide();
    return;
  }
  // A name change of a visible label: what a screen reader announces.
  const QString texto = QString::fromStdString(sessao::LinhaExecutado(programa, atual_, x.toStdString()));
  Execucao->setText(texto);
  Execucao->setAccessibleName(texto);
  Execucao->show();
}

// Built afresh from the program instead of the list rows, and the executed label is not passed on.
QString TProgramaTexto::Texto() const {
  return QString::fromStdString(
      sessao::TextoPrograma(documento_.Programa(), pontos_ ? &pontos_->Rotulos() : nullptr));
}

void TProgramaTexto::CopiarComoTexto() { QApplication::clipboard()->setText(Texto()); }

}  // namespace vren
