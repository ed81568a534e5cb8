#pragma once
// The interpreter: runs a program over X, all at once or one label per step.
//
// A program is compiled once (TProgramaCompilado) so that a step costs O(1)
// whatever the size of the flowchart and of X: per label its first outgoing
// transition, and per read label the target that each byte selects and the
// target taken on an empty X.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/traco.h"
#include "model/programa.h"
#include "model/variavel_x.h"

namespace vren {

enum class TResultado : std::uint8_t {
  Continua,     // not finished: a slice of a run ended, or a step did not halt
  Aceita,       // a halt label captioned "Aceita"
  Rejeita,      // any other halt label
  Indefinicao,  // a read label found no matching transition among its own
  SemSaida,     // a label other than a halt label (a read label too) has no
                // outgoing transition at all
  SemPartida,   // the start label has no outgoing transition: nothing runs
  Limite,       // the step bound ended the run
  Laco,         // the run came back to a label with the same X: it never halts
  Memoria,      // X would outgrow the memory bound, or memory ran out
};

// The message shown to the user (UTF-8).
std::string_view Mensagem(TResultado resultado);
// The code scripts read: ACEITA, REJEITADA, INDEFINICAO, LIMITE, LACO, SEM_SAIDA,
// MEMORIA.
std::string_view Codigo(TResultado resultado);

class TProgramaCompilado {
 public:
  explicit TProgramaCompilado(const TPrograma& programa);

  struct TNo {
    std::int32_t prox = -1;     // target of the first outgoing transition
    std::int32_t tabela = -1;   // read label: offset of its 257 targets in tabela_
    std::int16_t simbolo = -1;  // assignment: the byte appended, or -1
    std::uint8_t tipo = 0;
    bool aceita = false;
  };

  std::int32_t Inicio() const { return inicio_; }
  std::int32_t No(const TRotulo* rotulo) const;  // -1 when unknown
  const TRotulo* Rotulo(std::int32_t no) const {
    return no < 0 ? nullptr : rotulos_[static_cast<std::size_t>(no)];
  }
  const std::vector<TNo>& Nos() const { return nos_; }
  const std::vector<std::int32_t>& Tabela() const { return tabela_; }

 private:
  std::vector<TNo> nos_;
  std::vector<const TRotulo*> rotulos_;
  std::vector<std::int32_t> tabela_;  // 256 byte targets + 1 empty-X target per read label
  std::int32_t inicio_ = -1;          // target of the last transition leaving RotuloPartida
};

struct TOpcoesExecucao {
  std::uint64_t LimitePassos = 0;  // executed labels; 0: no bound
  bool DetectaLaco = true;
  // Bytes the run may hold for X (see MemoriaParaCrescer); 0: no bound. An
  // assignment that would need more ends the run with Memoria before it
  // executes: X keeps its content and the label is not counted as executed.
  std::uint64_t LimiteMemoria = 0;
};

// The bytes a run holds for X once X's buffer grows from `capacidade` bytes to
// the next size: while the symbols move, the old and the new buffer are both
// alive; with loop detection, the saved copy of X and the copy compared with it
// can each be as long as the new buffer.
std::uint64_t MemoriaParaCrescer(std::size_t capacidade, bool detectaLaco);

class TExecucao {
 public:
  // `programa` and `x` must outlive the execution; `traco` may be null.
  TExecucao(const TProgramaCompilado& programa, TVariavelX& x, TTraco* traco = nullptr,
            TOpcoesExecucao opcoes = {});

  // --- Run ---------------------------------------------------------------
  // Starts a run: clears the trace and records X as its first line, then
  // enters the target of the last transition leaving the start label.
  // Returns Continua, or SemPartida when there is no such transition.
  TResultado Inicia();
  // Executes at most `maxPassos` labels; Continua when the run is not over.
  // Memory that runs out during the slice ends the run with Memoria; Passos()
  // then counts the labels executed before it.
  TResultado Continua(std::uint64_t maxPassos);
  // Inicia, then Continua to the end (bounded by LimitePassos).
  TResultado Executa();

  // The label the run executes next, or the one that ended it.
  const TRotulo* RotuloCorrente() const { return programa_.Rotulo(corrente_); }
  // Labels executed since Inicia.
  std::uint64_t Passos() const { return passos_; }
  // Brings the trace up to date with the run (its last lines are kept as a log
  // of X's changes while the run goes and written out here). Continua does it
  // itself when the run ends.
  void SincronizaTraco();

  // --- Step --------------------------------------------------------------
  // Prepares stepping: RotuloAnterior empty, RotuloAtual the target of the
  // last transition leaving the start label (empty when there is none).
  void Prepara();

  struct TPasso {
    TResultado Resultado = TResultado::Continua;
    const TRotulo* Executado = nullptr;
  };
  // Executes RotuloAtual and moves on; appends X to the trace (never clears
  // it). A halt label stays current (the next step executes it again); after
  // Indefinicao the read label stays current. A label without an outgoing
  // transition gives SemSaida and changes nothing; the window shows no message
  // for it. An assignment that X's memory bound (or the allocator) refuses
  // gives Memoria, adds no trace line and changes nothing.
  TPasso Passo();

  // Puts the step position back (a step taken back): RotuloAtual and
  // RotuloAnterior become the compiled program's labels `noAtual` and
  // `noAnterior` (-1: empty).
  void Reposiciona(std::int32_t noAtual, std::int32_t noAnterior) {
    atual_ = noAtual;
    anterior_ = noAnterior;
  }

  const TRotulo* RotuloAtual() const { return programa_.Rotulo(atual_); }
  const TRotulo* RotuloAnterior() const { return programa_.Rotulo(anterior_); }

 private:
  template <bool kTraco, bool kLaco>
  TResultado Roda(std::uint64_t maxPassos);
  void AnotaLinha();
  // Makes room in X for one more symbol; false, X unchanged, when the memory
  // bound or the allocator refuses.
  bool CresceX(bool detectaLaco);

  const TProgramaCompilado& programa_;
  TVariavelX& x_;
  TTraco* traco_;
  TOpcoesExecucao opcoes_;

  // Run.
  std::int32_t corrente_ = -1;
  std::uint64_t passos_ = 0;
  bool terminada_ = true;
  TResultado resultado_ = TResultado::Continua;

  // The trace's last lines during a run: one entry per executed label, 0 (X
  // unchanged), 0x100 | byte (appended) or 0x200 | byte (removed).
  std::vector<std::uint16_t> registro_;
  std::uint64_t pendentes_ = 0;

  // Loop detection (Brent): a saved state and a rolling hash of X, in which
  // the byte at absolute queue position p weighs kBase^p.
  std::uint64_t hash_ = 0, potInicio_ = 1, potFim_ = 1;
  std::int32_t salvoNo_ = -1;
  std::size_t salvoTamanho_ = 0;
  std::uint64_t salvoHash_ = 0, salvoPot_ = 1;
  std::string salvoConteudo_;
  std::uint64_t potencia_ = 1, lambda_ = 0;

  // Step.
  std::int32_t atual_ = -1;
  std::int32_t anterior_ = -1;
};

}  // namespace vren
