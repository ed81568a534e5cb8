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
#include "ui/texto.h"

namespace vren {

// Keeps a dock panel of text in step with the document: a summary, a list of labels, a line for
// the run and a copy button. Signals from the document and the breakpoints lead to a full rebuild,
// while a run's step rewrites just the rows whose mark changed. List row i stands for
// ListaRotulos[i], and both directions of the focus link rely on it. Since moving the row in code
// also fires the list's signal, sincronizando_ is raised around such moves so that they don't
// travel back to the canvas.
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
  // Must follow setTextInteractionFlags, which sets a click-only focus policy for
  // keyboard-selectable text; without this line Tab would skip the summary.
  Resumo->setFocusPolicy(Qt::TabFocus);
  auto* legenda = new QLabel(QCoreApplication::translate("programa_texto", "&Rótulos:"), corpo);
  Lista = new QListWidget(corpo);
  Lista->setObjectName(QStringLiteral("ListaRotulosTexto"));
  Lista->setAccessibleName(QCoreApplication::translate("programa_texto", "Rótulos do programa"));
  Lista->setWordWrap(true);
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
  if (pontos) connect(pontos, &TPontosParada::Alterados, this, &TProgramaTexto::Atualiza);
  connect(Lista, &QListWidget::currentRowChanged, this, [this](int linha) {
    // Only a move made by the user goes on to the canvas; a row set by Atualiza or FocoDoCanvas
    // stops here.
    if (sincronizando_ || !teclado_) return;
    const auto& rotulos = documento_.Programa().ListaRotulos;
    // The row is -1 when nothing is current, so it is checked before the cast to an unsigned
    // index.
    if (linha >= 0 && static_cast<std::size_t>(linha) < rotulos.size())
      teclado_->DefineFoco(rotulos[static_cast<std::size_t>(linha)]);
  });
  // Enter on a row takes the keyboard to that label on the canvas.
  connect(Lista, &QListWidget::itemActivated, this, [this] {
    if (teclado_ && teclado_->parent()) {
      if (auto* canvas = teclado_->Marca()->parentWidget()) {
        // The panel may float as a window of its own, so the canvas's window is activated before
        // its widget takes the focus. That widget is found by its object name, which must stay
        // "PaintBox1" for Enter to work.
        canvas->window()->activateWindow();
        if (auto* pb = canvas->findChild<QWidget*>(QStringLiteral("PaintBox1")))
          pb->setFocus(Qt::OtherFocusReason);
      }
    }
  });
  // The signals tell only of later changes, so the first fill is made here.
  Atualiza();
}

void TProgramaTexto::LigaTeclado(TTeclado* teclado) {
  // Drops the former keyboard's signals, so that it no longer moves the list; linking the same one
  // twice also leaves a single connection.
  if (teclado_) disconnect(teclado_, nullptr, this, nullptr);
  teclado_ = teclado;
  if (teclado) connect(teclado, &TTeclado::FocoAlterado, this, &TProgramaTexto::FocoDoCanvas);
}

void TProgramaTexto::FocoDoCanvas(TRotulo* rotulo) {
  const auto& rotulos = documento_.Programa().ListaRotulos;
  const auto it = std::find(rotulos.begin(), rotulos.end(), rotulo);
  sincronizando_ = true;
  // A null label, or one not in the program, leaves the list without a current row.
  if (it == rotulos.end())
    Lista->setCurrentRow(-1);
  else
    Lista->setCurrentRow(static_cast<int>(it - rotulos.begin()));
  sincronizando_ = false;
}

QStringList TProgramaTexto::Transicoes(const TPrograma& programa, const TRotulo* rotulo) {
  QStringList linhas;
  // Scans every transition of the program for each label asked about; the lines come out in the
  // order of ListaTransicoes.
  for (const TTransicao* t : programa.ListaTransicoes) {
    if (t->Origem != rotulo) continue;
    const QString destino = TTeclado::NomeRotulo(programa, t->Destino);
    if (t->Tipo == ttSimples)
      linhas << QCoreApplication::translate("programa_texto", "vai para %1").arg(destino);
    else
      linhas << QCoreApplication::translate("programa_texto", "com %1 vai para %2")
                    .arg(ParaTela(t->Simbolo), destino);
  }
  return linhas;
}

QString TProgramaTexto::Linha(const TPrograma& programa, const TRotulo* rotulo, const TPontosParada* pontos,
                              const TRotulo* atual) {
  QString linha = QCoreApplication::translate("programa_texto", "%1, em (%2, %3)")
                      .arg(TTeclado::NomeRotulo(programa, rotulo))
                      .arg(rotulo->PosX)
                      .arg(rotulo->PosY);
  // The marks come in a fixed order: start, breakpoint, executing, then the transitions. With
  // names L1 and L2, a start label at (40, 60) with one simple transition reads "L1, em (40, 60);
  // rótulo de partida; vai para L2".
  if (rotulo == programa.RotuloPartida)
    linha += QCoreApplication::translate("programa_texto", "; rótulo de partida");
  if (pontos && pontos->Contem(rotulo))
    linha += QCoreApplication::translate("programa_texto", "; ponto de parada");
  if (rotulo == atual) linha += QCoreApplication::translate("programa_texto", "; em execução");
  const QStringList t = Transicoes(programa, rotulo);
  if (t.isEmpty())
    linha += QCoreApplication::translate("programa_texto", "; sem transições");
  else
    linha += QStringLiteral("; ") + t.join(QStringLiteral("; "));
  return linha;
}

// Rebuilds the summary and all rows from the document instead of patching them, so any kind of
// change can be connected to it.
void TProgramaTexto::Atualiza() {
  const TPrograma& programa = documento_.Programa();
  QStringList alfabeto;
  for (const std::string& s : programa.Alfabeto) alfabeto << ParaTela(s);
  const auto& rotulos = programa.ListaRotulos;
  // A start pointer whose label is not in the program counts as no start, and is not passed on to
  // NomeRotulo.
  const QString partida = programa.RotuloPartida && programa.ContemRotulo(programa.RotuloPartida)
                              ? TTeclado::NomeRotulo(programa, programa.RotuloPartida)
                              : QCoreApplication::translate("programa_texto", "nenhum");
  // The first arg call fills %1 to %4 together; each later one fills the lowest marker left, so %5
  // counts labels, %6 counts transitions and %7 is the start.
  Resumo->setText(
      QCoreApplication::translate("programa_texto",
                                  "Programa: %1. Alfabeto de entrada: {%2}. Símbolo auxiliar: %3. "
                                  "Palavra vazia: %4. %5 rótulos, %6 transições. Partida: %7.")
          .arg(programa.Nome.empty() ? QCoreApplication::translate("programa_texto", "sem nome")
                                     : ParaTela(programa.Nome),
               alfabeto.join(QStringLiteral(", ")), ParaTela(programa.SimboloAuxiliar),
               ParaTela(programa.SimboloVazio))
          .arg(rotulos.size())
          .arg(programa.ListaTransicoes.size())
          .arg(partida));
  // atual_ is a plain pointer, so it is dropped once its label leaves the program; kept, it could
  // match a new label placed at the same address.
  if (atual_ && !programa.ContemRotulo(atual_)) atual_ = nullptr;
  // clear() loses the current row, so its number is saved first. It is a position, not a label:
  // with row 4 saved and 3 rows left, nothing is restored.
  const int linha = Lista->currentRow();
  sincronizando_ = true;
  Lista->clear();
  for (const TRotulo* r : rotulos) Lista->addItem(Linha(programa, r, pontos_, atual_));
  if (linha >= 0 && linha < Lista->count()) Lista->setCurrentRow(linha);
  sincronizando_ = false;
  // The canvas has the last word on the current row. This comes after the guard is lowered because
  // FocoDoCanvas raises and lowers it itself.
  if (teclado_) FocoDoCanvas(teclado_->Foco());
}

void TProgramaTexto::DefineAtual(const TRotulo* atual, const QString& x) {
  const TPrograma& programa = documento_.Programa();
  const auto& rotulos = programa.ListaRotulos;
  // Rewrites one label's row in place, keeping the list's current row. Null, or a label that has
  // left the program, is not found and changes nothing.
  auto refaz = [&](const TRotulo* r) {
    const auto it = std::find(rotulos.begin(), rotulos.end(), r);
    if (it == rotulos.end()) return;
    if (QListWidgetItem* item = Lista->item(static_cast<int>(it - rotulos.begin())))
      item->setText(Linha(programa, r, pontos_, atual_));
  };
  const TRotulo* antes = atual_;
  // Set before the rows are redone: refaz reads atual_ when called, so the former label's row
  // loses its mark and the new one gains it. A label outside the program is treated as null.
  atual_ = atual && programa.ContemRotulo(atual) ? atual : nullptr;
  // Two steps in a row on the same label leave the rows alone, yet the line below still gets the
  // new X.
  if (antes != atual_) {
    refaz(antes);
    refaz(atual_);
  }
  if (!atual_) {
    Execucao->hide();
    return;
  }
  // A name change of a visible label: what a screen reader announces.
  const QString texto = QCoreApplication::translate("programa_texto", "Executado: %1. X = %2")
                            .arg(TTeclado::NomeRotulo(programa, atual_),
                                 x.isEmpty() ? QCoreApplication::translate("programa_texto", "vazio") : x);
  Execucao->setText(texto);
  Execucao->setAccessibleName(texto);
  Execucao->show();
}

// Starts from the summary as Atualiza last wrote it and reads the labels afresh. Unlike Linha, it
// leaves out the executing mark, puts each transition on its own indented line and adds nothing
// for a label without transitions.
QString TProgramaTexto::Texto() const {
  const TPrograma& programa = documento_.Programa();
  QStringList linhas{Resumo->text()};
  for (const TRotulo* r : programa.ListaRotulos) {
    QString linha = QCoreApplication::translate("programa_texto", "%1, em (%2, %3)")
                        .arg(TTeclado::NomeRotulo(programa, r))
                        .arg(r->PosX)
                        .arg(r->PosY);
    if (r == programa.RotuloPartida)
      linha += QCoreApplication::translate("programa_texto", "; rótulo de partida");
    if (pontos_ && pontos_->Contem(r))
      linha += QCoreApplication::translate("programa_texto", "; ponto de parada");
    linhas << linha;
    for (const QString& t : Transicoes(programa, r)) linhas << QStringLiteral("    ") + t;
  }
  return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TProgramaTexto::CopiarComoTexto() { QApplication::clipboard()->setText(Texto()); }

}  // namespace vren
