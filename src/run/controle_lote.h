// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch of the test window "Testar Palavras", without its widgets: runs
// many words over a compiled program, each from a fresh X, on worker threads,
// and brings their rows into the table's model (modelo_teste.h) a share at a
// time, so that the window keeps answering however fast the workers are. It
// also runs every word over an alphabet up to a length (counting steps
// against word length) and compares a program with a reference, and it can
// be cancelled at any time (the words already done stay in the table).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/lote.h"
#include "run/modelo_teste.h"
#include "session/palavras.h"

namespace vren {

class TPrograma;

// What a batch runs over.
enum class TTipoLote { Lista, Geradas, Comparacao };

class TControleLote : public QObject {
  Q_OBJECT

 public:
  explicit TControleLote(QObject* pai = nullptr);
  ~TControleLote() override;

  // The rows of the last batch (or of the one running).
  TModeloTeste* const Modelo;

  // Threads of a batch: one per core but one, kept for the window.
  unsigned Threads = 0;

  // The most words a list or a generation runs and keeps at once, and the
  // most differing words a comparison lists.
  static constexpr std::uint64_t MaxPalavras = 1'000'000;
  static constexpr std::size_t MaxDiferencasListadas = 1000;
  // Rows go into the model LinhasPorVez at a time, for at most OrcamentoMs
  // per tick of a 16 ms timer.
  static constexpr std::size_t LinhasPorVez = 2048;
  static constexpr int OrcamentoMs = 8;

  // Each starts a batch unless one is running (then it returns false). A
  // list is the text of the words, one per line, each maybe with its expected
  // result after a TAB; it is read on the worker, and a list that cannot run
  // ends the batch with Erro() (and LinhaErrada()) or Aviso().
  bool TestaLista(std::shared_ptr<const TProgramaCompilado> programa, QByteArray textoUtf8);
  bool TestaGeradas(std::shared_ptr<const TProgramaCompilado> programa,
                    std::shared_ptr<const TEnumeracao> palavras);
  // `fonte` keeps the reference's labels alive as long as its compiled form;
  // `nome` names it in the summary.
  bool Compara(std::shared_ptr<const TPrograma> fonte, std::shared_ptr<const TProgramaCompilado> referencia,
               std::shared_ptr<const TProgramaCompilado> programa,
               std::shared_ptr<const TEnumeracao> palavras, const QString& nome);
  // Asks the workers to stop; Terminado follows once they have.
  void Cancela();

  bool Ocupado() const { return thread_.joinable(); }
  TTipoLote Tipo() const { return tipo_; }
  // Words in the batch (0 while a list is still being read).
  std::uint64_t Total() const { return total_; }
  // The share of the words done, in thousandths.
  int Progresso() const { return progresso_; }
  // The last batch was cancelled (or a run asked to stop it).
  bool Cancelado() const { return cancelado_; }
  bool CancelamentoPedido() const;
  // Steps against word length over the rows so far (not for a comparison).
  const std::vector<TPassosComprimento>& Passos() const { return passos_; }
  // Why the last batch could not run, or a note about it, and the line of
  // the list at fault (1-based; 0: none).
  const QString& Erro() const { return erro_; }
  const QString& Aviso() const { return aviso_; }
  std::uint64_t LinhaErrada() const { return linhaErrada_; }
  // The summary of the batch as it stands ("3 aprovadas, 1 reprovada ...").
  QString Resumo() const;

 signals:
  // A batch started: the model is empty.
  void Iniciado();
  // Rows came into the model, or the progress moved.
  void Andamento();
  // The batch ended (finished, cancelled, or refused) and its last rows are in
  // the model.
  void Terminado();

 private:
  struct TCompartilhado;

  TOpcoesLote Opcoes();
  // On the worker: the rows of a block of records, whose words (and expected
  // results) `completa` gives, handed to the window.
  static void Entrega(TCompartilhado& c, std::vector<TRegistroPalavra>&& bloco,
                      const std::function<void(std::size_t, TLinhaTeste&)>& completa);
  void Inicia(TTipoLote tipo, std::uint64_t total, std::function<void(TCompartilhado&)> trabalho);
  void Consome();
  void Finaliza();

  std::shared_ptr<TCompartilhado> compartilhado_;
  std::thread thread_;
  QTimer timer_;
  TTipoLote tipo_ = TTipoLote::Lista;
  std::uint64_t total_ = 0;
  int progresso_ = 0;
  std::vector<TPassosComprimento> passos_;
  // Rows taken from the workers and not yet in the model, from filaPos_ on.
  std::vector<TLinhaTeste> fila_;
  std::size_t filaPos_ = 0;
  QString referencia_;  // name of the reference of a comparison
  unsigned comprimentoComparacao_ = 0;
  bool cancelado_ = false;
  QString erro_, aviso_;
  std::uint64_t linhaErrada_ = 0;
};

}  // namespace vren
