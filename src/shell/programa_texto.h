// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Programa em Texto": the program as lines a screen reader reads and the
// keyboard walks. One row per label in list order, with its kind, caption,
// position and transitions (target and symbol); the start label, the
// breakpoints and, during a run, the label being executed are marked. Moving
// in the list moves the canvas's keyboard focus, and the other way round.
// "Copiar como Texto" puts the whole text on the clipboard.

#include <QDockWidget>
#include <QPointer>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace vren {

class TDocumento;
class TPontosParada;
class TTeclado;
struct TRotulo;
class TPrograma;

class TProgramaTexto : public QDockWidget {
  Q_OBJECT

 public:
  TProgramaTexto(TDocumento& documento, const TPontosParada* pontos, QWidget* pai = nullptr);

  QLabel* Resumo;      // name, alphabet, symbols, how many labels, the start
  QListWidget* Lista;  // one row per label
  QLabel* Execucao;    // the label executed last and X, during a run
  QPushButton* BotaoCopiar;

  // The canvas whose keyboard focus the list follows (null: none).
  void LigaTeclado(TTeclado* teclado);

  // The whole text, as "Copiar como Texto" puts it on the clipboard.
  QString Texto() const;
  // A run's step: the label executed (null: the run is over) and X after it.
  void DefineAtual(const TRotulo* atual, const QString& x);

  void CopiarComoTexto();

  // One label's row, and its transitions as lines.
  static QString Linha(const TPrograma& programa, const TRotulo* rotulo, const TPontosParada* pontos,
                       const TRotulo* atual);
  static QStringList Transicoes(const TPrograma& programa, const TRotulo* rotulo);

 private:
  void Atualiza();
  void FocoDoCanvas(TRotulo* rotulo);

  TDocumento& documento_;
  QPointer<const TPontosParada> pontos_;
  QPointer<TTeclado> teclado_;
  const TRotulo* atual_ = nullptr;
  bool sincronizando_ = false;
};

}  // namespace vren
