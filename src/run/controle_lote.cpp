// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/controle_lote.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <algorithm>
#include <mutex>

#include "model/cp1252.h"
#include "model/idioma.h"
#include "model/programa.h"

namespace vren {

// ---------------------------------------------------------------------------
// The batch

// What the worker thread and the controller share: rows that arrived and are
// not yet in the model, the count of words done, and the flags.
struct TControleLote::TCompartilhado {
  // Guards Chegadas alone. The counts and flags are atomic, and the plain fields below are the
  // worker's until it has ended.
  std::mutex Mutex;
  std::vector<TLinhaTeste> Chegadas;
  std::atomic<bool> Cancelar{false};
  std::atomic<bool> Terminou{false};
  std::atomic<std::uint64_t> Feitas{0};
  // The words in the batch, once the worker knows them.
  std::atomic<std::uint64_t> Total{0};
  // Set by the worker before Terminou: a comparison's outcome; why a list
  // could not run (and its line), or a note that it was empty.
  TComparacao Comparacao;
  bool Interrompido = false;
  QString Erro, Aviso;
  std::uint64_t LinhaErrada = 0;
};

// A thread count of 8 leaves 7 for the batch; a count of 1 still gives 1, never 0.
TControleLote::TControleLote(QObject* pai)
    : QObject(pai), Modelo(new TModeloTeste(this)), Threads(std::max(1u, ThreadsDoLote(0) - 1)) {
  timer_.setInterval(16);
  connect(&timer_, &QTimer::timeout, this, &TControleLote::Consome);
}

// The flag goes first so that the join is short: the destructor waits for the worker to notice it.
// Destroying a std::thread that is still joinable would end the program.
TControleLote::~TControleLote() {
  if (compartilhado_) compartilhado_->Cancelar = true;
  if (thread_.joinable()) thread_.join();
}

// Stays true after a cancelled batch has ended, until the next batch replaces compartilhado_.
bool TControleLote::CancelamentoPedido() const { return compartilhado_ && compartilhado_->Cancelar.load(); }

// Ocupado() holds until Finaliza joins the thread, so a cancel that comes after the last word but
// before the last rows are shown still marks the batch as cancelled.
void TControleLote::Cancela() {
  if (compartilhado_ && Ocupado()) compartilhado_->Cancelar = true;
}

// Call it only after compartilhado_ has been renewed: the callbacks keep their own pointer to the
// state current now, and would otherwise watch the previous batch's flags.
TOpcoesLote TControleLote::Opcoes() {
  // The same bounds as vren-run's, the memory bound shared by the threads.
  TOpcoesLote o;
  o.Threads = Threads;
  // Each thread gets an equal part of the default memory bound: with 4 threads, a quarter each.
  // The outer max keeps the part from reaching 0.
  o.Execucao = {10'000'000, true, std::max<std::uint64_t>(1, MemoriaPadrao() / std::max(1u, Threads))};
  auto c = compartilhado_;
  o.Parar = [c] { return c->Cancelar.load(); };
  o.Progresso = [c](std::uint64_t feitas) { c->Feitas = feitas; };
  return o;
}

// Needs a fresh compartilhado_ and no joinable thread_, since assigning over a running std::thread
// ends the program; the callers see to both. Everything the last batch left is reset before the
// worker starts.
void TControleLote::Inicia(TTipoLote tipo, std::uint64_t total,
                           std::function<void(TCompartilhado&)> trabalho) {
  tipo_ = tipo;
  total_ = total;
  progresso_ = 0;
  cancelado_ = false;
  erro_.clear();
  aviso_.clear();
  linhaErrada_ = 0;
  passos_.clear();
  Modelo->Limpa(tipo == TTipoLote::Comparacao);
  auto c = compartilhado_;
  // Stored before the thread exists, so that it cannot overwrite the total a list's worker stores
  // later.
  c->Total = total;
  thread_ = std::thread([c, trabalho = std::move(trabalho)] {
    try {
      trabalho(*c);
    } catch (const std::bad_alloc&) {
      // An exception that left the thread's function would end the program, so running out of
      // memory becomes the batch's error and the rows already delivered stay.
      c->Erro = QCoreApplication::translate(
          "testapalavras", "Memória insuficiente: o teste parou; as palavras já testadas estão na tabela.");
    }
    // Must be the last store: whoever reads it as true may count on the rows and results written
    // before it.
    c->Terminou = true;
  });
  emit Iniciado();
  timer_.start();
}

// The timer's tick on the window's side: takes arrived rows, moves some into the model, updates
// the progress, and either ends the batch or announces Andamento.
void TControleLote::Consome() {
  if (!compartilhado_) return;

  TCompartilhado& c = *compartilhado_;
  // Read before taking the rows: once it is set, every row is in Chegadas.
  const bool terminou = c.Terminou.load();
  // New rows are taken only when the previous lot is used up. The swap keeps the lock short
  // however many rows wait, and hands the emptied vector back to the worker.
  if (filaPos_ == fila_.size()) {
    fila_.clear();
    filaPos_ = 0;
    std::lock_guard<std::mutex> trava(c.Mutex);
    fila_.swap(c.Chegadas);
  }
  // Rows go into the model a share at a time for at most OrcamentoMs per
  // tick, so that the window keeps answering however fast the workers are.
  QElapsedTimer relogio;
  relogio.start();
  // The clock is read between shares, so one share may overrun the budget. A lot of 5000 rows goes
  // in as 2048, 2048 and 904, over several ticks if time runs out.
  while (filaPos_ < fila_.size() && relogio.elapsed() < OrcamentoMs) {
    const std::size_t fim = std::min(fila_.size(), filaPos_ + LinhasPorVez);
    std::vector<TLinhaTeste> novas(
        std::make_move_iterator(fila_.begin() + static_cast<std::ptrdiff_t>(filaPos_)),
        std::make_move_iterator(fila_.begin() + static_cast<std::ptrdiff_t>(fim)));
    filaPos_ = fim;
    // Steps are added up before the rows are moved away. A comparison is left out because its rows
    // are only the words that differ, which would skew the figures by length.
    if (tipo_ != TTipoLote::Comparacao) {
      for (const TLinhaTeste& l : novas) {
        TRegistroPalavra r;
        r.Resultado = l.Resultado;
        r.Passos = l.Passos;
        AcumulaPassos(passos_, l.Palavra.size(), r);
      }
    }
    Modelo->Acrescenta(std::move(novas));
  }
  total_ = c.Total.load();
  // The workers may be ahead of the table, so progress counts no more words than there are rows. A
  // comparison lists only differences, so there the workers' own count is used.
  const std::uint64_t feitas = std::min<std::uint64_t>(c.Feitas.load(), Modelo->rowCount());
  const std::uint64_t base = tipo_ == TTipoLote::Comparacao ? c.Feitas.load() : feitas;
  // With 300 words done of 1200 this gives 250 thousandths; a total of 0 gives 1000 instead of a
  // division by zero.
  progresso_ = total_ == 0 ? 1000 : static_cast<int>(std::min<std::uint64_t>(1000, base * 1000 / total_));
  bool vazia = filaPos_ == fila_.size();
  // An empty fila_ is not enough: if this tick began with rows left over, no swap took place, and
  // the last rows may still be in Chegadas.
  if (terminou && vazia) {
    std::lock_guard<std::mutex> trava(c.Mutex);
    vazia = c.Chegadas.empty();
  }
  if (terminou && vazia) {
    Finaliza();
  } else {
    emit Andamento();
  }
}

// The join comes before the plain shared fields are read, and also makes Ocupado() false, so a
// slot of Terminado may start the next batch. compartilhado_ is kept, since Resumo still reads the
// comparison from it.
void TControleLote::Finaliza() {
  timer_.stop();
  if (thread_.joinable()) thread_.join();
  fila_ = {};  // its room too
  filaPos_ = 0;
  TCompartilhado& c = *compartilhado_;
  total_ = c.Total.load();
  cancelado_ = c.Cancelar.load() || c.Interrompido;
  erro_ = c.Erro;
  aviso_ = c.Aviso;
  linhaErrada_ = c.LinhaErrada;
  Modelo->Reordena();
  // A list that ended with only a note also counts as complete; a cancelled or failed batch keeps
  // the share it had reached.
  if (!cancelado_ && erro_.isEmpty()) progresso_ = 1000;
  emit Terminado();
}

// Only a comparison's text is put together here; for the other batches the model's session writes
// it.
QString TControleLote::Resumo() const {
  auto aprovadas = [](std::uint64_t sim, std::uint64_t nao) {
    return Conta(sim, QCoreApplication::translate("testapalavras", "aprovada"),
                 QCoreApplication::translate("testapalavras", "aprovadas")) +
           QStringLiteral(", ") +
           Conta(nao, QCoreApplication::translate("testapalavras", "reprovada"),
                 QCoreApplication::translate("testapalavras", "reprovadas"));
  };
  QString texto;
  if (tipo_ == TTipoLote::Comparacao && compartilhado_) {
    const TComparacao& c = compartilhado_->Comparacao;
    // While the worker runs, Comparacao is its to write, so only the atomic count is read here.
    if (Ocupado()) {
      texto = QCoreApplication::translate("testapalavras", "Comparando com %1: %2 de %3...")
                  .arg(referencia_, Inteiro(compartilhado_->Feitas.load()),
                       Conta(total_, QCoreApplication::translate("testapalavras", "palavra"),
                             QCoreApplication::translate("testapalavras", "palavras")));
    } else {
      // The table lists the words that differ: the failed ones.
      const std::uint64_t iguais = c.Examinadas - c.Diferentes;
      // The reference's name goes in with the last arg() call, which replaces its places in one
      // pass, so a "%1" inside the name stays as it is.
      texto = QCoreApplication::translate("testapalavras", "%1 até o comprimento %2 %3 com %4: %5")
                  .arg(Conta(c.Examinadas, QCoreApplication::translate("testapalavras", "palavra"),
                             QCoreApplication::translate("testapalavras", "palavras")))
                  .arg(comprimentoComparacao_)
                  .arg(c.Examinadas == 1 ? QCoreApplication::translate("testapalavras", "comparada")
                                         : QCoreApplication::translate("testapalavras", "comparadas"),
                       referencia_, aprovadas(iguais, c.Diferentes));
      // Diferentes counts past the listing cap: with 1200 differing words the text tells that the
      // table has only 1000 of them.
      if (c.Diferentes == 0) {
        texto += QCoreApplication::translate("testapalavras", ": os programas concordam");
      } else if (c.Diferentes > MaxDiferencasListadas) {
        texto += QCoreApplication::translate("testapalavras", " (na tabela, as %1 menores reprovadas)")
                     .arg(Inteiro(MaxDiferencasListadas));
      } else {
        texto += c.Diferentes == 1
                     ? QCoreApplication::translate("testapalavras", " (a reprovada está na tabela)")
                     : QCoreApplication::translate("testapalavras", " (as reprovadas estão na tabela)");
      }
      if (c.AmbosNoLimite != 0)
        texto += QCoreApplication::translate("testapalavras",
                                             "; em %1 as duas execuções atingiram o limite de passos")
                     .arg(Conta(c.AmbosNoLimite, QCoreApplication::translate("testapalavras", "palavra"),
                                QCoreApplication::translate("testapalavras", "palavras")));
    }
  } else {
    // A list's or the generated words: the session's summary.
    return Utf8(Modelo->Sessao().Resumo(total_, cancelado_ && !Ocupado()));
  }
  if (cancelado_ && !Ocupado()) texto += QCoreApplication::translate("testapalavras", " — cancelado");
  return texto;
}

// `completa` is called once per record, in rising order of j, which TestaGeradas's cursor relies
// on. The rows are built before the lock is taken, so the window waits only while they are moved
// over.
void TControleLote::Entrega(TCompartilhado& c, std::vector<TRegistroPalavra>&& bloco,
                            const std::function<void(std::size_t, TLinhaTeste&)>& completa) {
  std::vector<TLinhaTeste> linhas(bloco.size());
  for (std::size_t j = 0; j < bloco.size(); ++j) {
    TLinhaTeste& l = linhas[j];
    completa(j, l);
    l.Resultado = bloco[j].Resultado;
    l.Passos = bloco[j].Passos;
    l.TamanhoX = bloco[j].TamanhoX;
    l.X = std::move(bloco[j].X);
  }
  std::lock_guard<std::mutex> trava(c.Mutex);
  for (TLinhaTeste& l : linhas) c.Chegadas.push_back(std::move(l));
}

// ---------------------------------------------------------------------------
// The batches

bool TControleLote::TestaLista(std::shared_ptr<const TProgramaCompilado> programa, QByteArray textoUtf8) {
  if (Ocupado()) return false;
  // The words are read on the worker too: a long list costs the window
  // nothing but taking its text.
  auto texto = std::make_shared<const QByteArray>(std::move(textoUtf8));
  compartilhado_ = std::make_shared<TCompartilhado>();
  const TOpcoesLote opcoes = Opcoes();
  // The total starts at 0 because the words are counted only once the worker has read the text.
  Inicia(TTipoLote::Lista, 0, [programa, texto, opcoes](TCompartilhado& c) {
    TListaPalavras lista =
        LeListaPalavras(std::string_view(texto->constData(), static_cast<std::size_t>(texto->size())));
    if (!lista.Ok()) {
      // Any bad line refuses the whole list before a word is run; the line kept is that of the
      // first entry in Ruins.
      c.LinhaErrada = lista.Ruins.front().Linha;
      c.Erro = lista.Ruins.size() == 1
                   ? QCoreApplication::translate("testapalavras", "Palavras, ") + ListaRuins(lista)
                   : QCoreApplication::translate(
                         "testapalavras", "Palavras: %1 linhas com problema; corrija-as e teste de novo:\n")
                             .arg(Inteiro(lista.Ruins.size())) +
                         ListaRuins(lista);
      return;
    }
    if (lista.Palavras.empty()) {
      c.Aviso = QCoreApplication::translate(
          "testapalavras", "Não há palavras para testar: escreva uma por linha, ou carregue um arquivo.");
      return;
    }
    if (lista.Palavras.size() > MaxPalavras) {
      c.Erro = QCoreApplication::translate("testapalavras",
                                           "São %1 palavras; esta janela testa até %2 de uma vez.")
                   .arg(Inteiro(lista.Palavras.size()), Inteiro(MaxPalavras));
      return;
    }
    // Parallel vectors: entry i of both belongs to word i. They live in the worker's function, so
    // they outlast the ExecutaLote call that points to them.
    std::vector<std::string> palavras, esperados;
    palavras.reserve(lista.Palavras.size());
    esperados.reserve(lista.Palavras.size());
    for (TExpectativa& e : lista.Palavras) {
      // In CP1252 a character is one byte, so the steps are grouped by characters: "ação" has
      // length 4, where its UTF-8 form has 6 bytes.
      palavras.push_back(*cp1252::DeUtf8(e.Palavra));  // LeListaPalavras checked it
      esperados.push_back(std::move(e.Codigo));
    }
    c.Total = palavras.size();
    const bool ok = ExecutaLote(*programa, TPalavrasLote{&palavras, nullptr}, opcoes,
                                [&](std::uint64_t inicio, std::vector<TRegistroPalavra>&& bloco) {
                                  Entrega(c, std::move(bloco), [&](std::size_t j, TLinhaTeste& l) {
                                    // `inicio` is the block's place in the batch: in a block that
                                    // starts at 2048, j = 3 is word 2051.
                                    l.Palavra = palavras[inicio + j];
                                    l.Esperado = esperados[inicio + j];
                                  });
                                });
    c.Interrompido = !ok;
  });
  return true;
}

bool TControleLote::TestaGeradas(std::shared_ptr<const TProgramaCompilado> programa,
                                 std::shared_ptr<const TEnumeracao> enumeracao) {
  if (Ocupado()) return false;
  compartilhado_ = std::make_shared<TCompartilhado>();
  const TOpcoesLote opcoes = Opcoes();
  Inicia(TTipoLote::Geradas, enumeracao->Total(), [programa, enumeracao, opcoes](TCompartilhado& c) {
    const bool ok = ExecutaLote(*programa, TPalavrasLote{nullptr, enumeracao.get()}, opcoes,
                                [&](std::uint64_t inicio, std::vector<TRegistroPalavra>&& bloco) {
                                  // A cursor of its own for each block, placed at the block's
                                  // first word, so no block depends on another having been handled
                                  // before it.
                                  TEnumeracao::TCursor cursor(*enumeracao, inicio);
                                  Entrega(c, std::move(bloco), [&](std::size_t j, TLinhaTeste& l) {
                                    // The cursor already stands on the word for j = 0, so it moves
                                    // only from the second row on; moving first would pair every
                                    // record with the next word.
                                    if (j) cursor.Proxima();
                                    l.Palavra = cursor.Palavra();
                                  });
                                });
    c.Interrompido = !ok;
  });
  return true;
}

bool TControleLote::Compara(std::shared_ptr<const TPrograma> referencia,
                            std::shared_ptr<const TProgramaCompilado> ref,
                            std::shared_ptr<const TProgramaCompilado> programa,
                            std::shared_ptr<const TEnumeracao> enumeracao, const QString& nome) {
  if (Ocupado()) return false;
  // Set before Inicia, because a slot of Iniciado may already ask for Resumo, which uses both.
  referencia_ = nome;
  comprimentoComparacao_ = enumeracao->Maximo();
  compartilhado_ = std::make_shared<TCompartilhado>();
  const TOpcoesLote opcoes = Opcoes();
  // `referencia` is captured though the body does not use it: the capture keeps the labels alive
  // for as long as the worker uses `ref`.
  Inicia(TTipoLote::Comparacao, enumeracao->Total(),
         [referencia, ref, programa, enumeracao, opcoes](TCompartilhado& c) {
           std::size_t listadas = 0;
           TComparacao r =
               vren::Compara(*ref, *programa, *enumeracao, opcoes, true, [&](const TDiferenca& d) {
                 // Only the listing stops at the cap; the comparison goes on to its end.
                 if (listadas >= MaxDiferencasListadas) return;
                 ++listadas;
                 TLinhaTeste l;
                 l.Palavra = d.Palavra;
                 l.Resultado = d.Programa;
                 l.Passos = d.PassosPrograma;
                 l.TamanhoX = d.TamanhoXPrograma;
                 l.X = d.XPrograma;
                 // The reference's result takes the place of the expected one, so the row sets it
                 // beside the tested program's own.
                 l.Esperado = std::string(Codigo(d.Referencia));
                 std::lock_guard<std::mutex> trava(c.Mutex);
                 c.Chegadas.push_back(std::move(l));
               });
           // Read before the move below, which gives r's contents away.
           c.Interrompido = r.Interrompida;
           c.Comparacao = std::move(r);
         });
  return true;
}

}  // namespace vren
