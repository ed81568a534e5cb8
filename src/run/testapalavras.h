#pragma once
// The test window "Testar Palavras": runs many words over the program being
// edited, each from a fresh X, on worker threads over a copy of the compiled
// program, and shows the results in a sortable table with a summary; it also
// generates every word over the alphabet up to a length (and plots the steps
// against word length), compares the program with a reference file, and
// loads and saves the words with their expected results (the grading file of
// vren-run --expect). A double-click puts a row's word into X.

#include <QAbstractTableModel>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/lote.h"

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

// One word of a batch as the table shows it. Strings are Windows-1252.
struct TLinhaTeste {
  std::string Palavra;
  TResultado Resultado = TResultado::Continua;
  std::uint64_t Passos = 0;
  std::uint64_t TamanhoX = 0;
  std::string X;         // at most MaxXGuardado symbols of the final X
  std::string Esperado;  // a result code, or empty
};

// The table's rows, in the batch's order or sorted by a column.
class TModeloTeste : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Coluna { cPalavra, cResultado, cPassos, cX, cEsperado, cConfere, NumColunas };
  // Agreement of a row with its expected result.
  enum class TConfere { SemEsperado, Sim, Nao };

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
  // Column -1: the batch's order.
  void sort(int coluna, Qt::SortOrder ordem = Qt::AscendingOrder) override;

  void Limpa(bool comparacao);
  void Acrescenta(std::vector<TLinhaTeste>&& linhas);
  // Sorts again by the last column asked (rows appended since come in place).
  void Reordena();
  // The row shown at `linha`.
  const TLinhaTeste& Linha(int linha) const;
  static TConfere Confere(const TLinhaTeste& l);

  std::uint64_t Aprovadas() const { return aprovadas_; }
  std::uint64_t Reprovadas() const { return reprovadas_; }
  std::uint64_t SemEsperado() const { return semEsperado_; }

 private:
  std::vector<TLinhaTeste> linhas_;
  std::vector<std::uint32_t> ordem_;
  int colunaOrdem_ = -1;
  bool ordemNatural_ = true;  // ordem_ is the batch's order
  Qt::SortOrder sentido_ = Qt::AscendingOrder;
  bool comparacao_ = false;
  std::uint64_t aprovadas_ = 0, reprovadas_ = 0, semEsperado_ = 0;
};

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
  bool Ocupado() const { return thread_.joinable(); }

  // The most words the window runs and keeps at once, and the most differing
  // words a comparison lists.
  static constexpr std::uint64_t MaxPalavras = 1'000'000;
  static constexpr std::size_t MaxDiferencasListadas = 1000;

  // Threads of a batch: one per core but one, kept for this window.
  unsigned Threads = 0;
  // Rows go into the table LinhasPorVez at a time, for at most OrcamentoMs
  // per tick of the window's 16 ms timer.
  static constexpr std::size_t LinhasPorVez = 2048;
  static constexpr int OrcamentoMs = 8;

 signals:
  // The word of a row went into X.
  void XAlterado();
  // A batch ended (finished or cancelled) and its last rows are in the table.
  void LoteTerminado();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  enum class TTipo { Lista, Geradas, Comparacao };
  struct TCompartilhado;

  // The program compiled, or null after saying why it cannot run.
  std::unique_ptr<TProgramaCompilado> Compila(const TPrograma& programa, const QString& nome);
  bool Alfabeto(const TPrograma& programa, const QString& nome, std::string& simbolos);
  TOpcoesLote Opcoes();
  // On the worker: the rows of a block of records, whose words (and expected
  // results) `completa` gives, handed to the window.
  static void Entrega(TCompartilhado& c, std::vector<TRegistroPalavra>&& bloco,
                      const std::function<void(std::size_t, TLinhaTeste&)>& completa);
  void Inicia(TTipo tipo, std::uint64_t total, std::function<void(TCompartilhado&)> trabalho);
  void Consome();
  void Finaliza();
  void AtualizaResumo();
  void Habilita();
  void MostraLinhaErrada(std::uint64_t linha);

  const TPrograma& programa_;
  TDonoX& x_;
  TServicoDialogos& dialogos_;

  std::shared_ptr<TCompartilhado> compartilhado_;
  std::thread thread_;
  QTimer timer_;
  TTipo tipo_ = TTipo::Lista;
  std::uint64_t total_ = 0;
  std::vector<TPassosComprimento> passos_;
  // Rows taken from the workers and not yet in the table, from filaPos_ on.
  std::vector<TLinhaTeste> fila_;
  std::size_t filaPos_ = 0;
  QString referencia_;  // file name of the reference of a comparison
  unsigned comprimentoComparacao_ = 0;
  bool cancelado_ = false;
  TFormaTexto forma_;  // how the last file of words loaded was written
};

}  // namespace vren
