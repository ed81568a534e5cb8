// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test window "Testar Palavras": runs many words over the program being
// edited (the batch is a TControleLote's) and shows the results in a sortable
// table with a summary; it also
// generates every word over the alphabet up to a length (and plots the steps
// against word length), compares the program with a reference file, and
// loads and saves the words with their expected results (the grading file of
// vren-run --expect). A double-click puts a row's word into X.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/lote.h"
#include "run/controle_lote.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

#include "run/dono_x.h"

namespace vren {

class TGraficoPassos;
class TServicoDialogos;
class TPrograma;
class TVariavelX;

class TFormTestaPalavras : public QWidget {
  Q_OBJECT

 public:
  TFormTestaPalavras(const TPrograma& programa, TDonoX& x, TServicoDialogos& dialogos,
                     QWidget* pai = nullptr);
  ~TFormTestaPalavras() override;

  // While it says true, a double-click leaves X alone: a run is using it.
  std::function<bool()> XOcupado;

  QPlainTextEdit* Palavras;
  QPushButton* BotaoCarregar;
  QPushButton* BotaoSalvar;
  QPushButton* BotaoTestar;
  QSpinBox* Comprimento;
  QPushButton* BotaoGerar;
  QPushButton* BotaoComparar;
  QProgressBar* Progresso;
  QPushButton* BotaoCancelar;
  QTabWidget* Abas;
  QTableView* Tabela;
  TModeloTeste* Modelo;
  QLabel* Resumo;
  TGraficoPassos* Grafico;

  void BotaoTestarClick();
  void BotaoGerarClick();
  void BotaoCompararClick();
  void BotaoCarregarClick();
  void BotaoSalvarClick();
  void BotaoCancelarClick();
  void TabelaDoubleClick(const QModelIndex& indice);

  // A batch is running.
  bool Ocupado() const { return controle_.Ocupado(); }
  // The batch behind the window.
  TControleLote& Controle() { return controle_; }

  static constexpr std::uint64_t MaxPalavras = TControleLote::MaxPalavras;
  static constexpr std::size_t MaxDiferencasListadas = TControleLote::MaxDiferencasListadas;

  // Threads of a batch: one per core but one, kept for this window.
  unsigned Threads = 0;

 signals:
  // The word of a row went into X.
  void XAlterado();
  // A batch ended (finished or cancelled) and its last rows are in the table.
  void LoteTerminado();

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Esc closes the window when no batch runs (the words and the results
  // stay); Enter presses the focused button, or "Testar" outside the words
  // and the table.
  void keyPressEvent(QKeyEvent* e) override;
  // Ctrl+Tab and Ctrl+Shift+Tab leave the words, where Tab is typed.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The program compiled, or null after saying why it cannot run.
  std::unique_ptr<TProgramaCompilado> Compila(const TPrograma& programa, const QString& nome);
  bool Alfabeto(const TPrograma& programa, const QString& nome, std::string& simbolos);
  void Iniciado();
  void Andamento();
  void Terminado();
  void AtualizaResumo();
  void Habilita();
  void MostraLinhaErrada(std::uint64_t linha);

  const TPrograma& programa_;
  TDonoX& x_;
  TServicoDialogos& dialogos_;
  TControleLote controle_;
  TFormaTexto forma_;  // how the last file of words loaded was written
};

}  // namespace vren
