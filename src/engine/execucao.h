// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interpreter: runs a program over X, all at once or one label per step.
//
// Its parts live a file each: the compiler (compilacao.cpp), the run
// (execucao.cpp), the fast loop (laco_rapido.cpp), loop detection
// (deteccao_laco.cpp), macro steps (passo_macro.cpp), the single step
// (passo.cpp), the saved states (estado.cpp) and the endings' messages and
// codes (resultado.cpp).
//
// A program is compiled once (TProgramaCompilado) so that a step costs O(1)
// whatever the size of the flowchart and of X: per label its first outgoing
// transition, and per read label the target that each symbol selects and the
// target taken on an empty X, in a table over the symbols the program reads
// (or, for a label with few transitions among many symbols, a short list), so
// that the compiled program grows with the number of transitions.
//
// With macro steps (TOpcoesExecucao::Macro), a read label that starts a cycle
// of the flowchart on the symbol at the front of X executes the whole run of
// that symbol at once: k turns of a cycle that reads c, appends s and comes
// back remove c^k and append s^k, k times the cycle's labels. Everything else,
// and every turn that would read past the run, goes one label at a time, so
// result, step count and X are those of single steps. Loop detection compares
// states where macro steps end, so it may prove a loop some steps later than
// single steps do (and, close to the step bound, the run then ends Limite).

#include <cstdint>
#include <memory>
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

// The codes scripts and grading files read, one per ending they tell apart,
// in the order exercise files number them. The only place they are written:
// every list of them (messages, help texts) is made from this table.
inline constexpr std::string_view CodigosResultado[] = {"ACEITA", "REJEITADA", "INDEFINICAO", "LIMITE",
                                                        "LACO",   "SEM_SAIDA", "MEMORIA"};

// The message shown to the user (UTF-8).
std::string_view Mensagem(TResultado resultado);
// The code of an ending, one of CodigosResultado (empty for Continua). A
// start label with no exit is told apart by its message only: its code is
// SEM_SAIDA, so the two compare as the same result.
std::string_view Codigo(TResultado resultado);
// CodigosResultado as a sentence: "ACEITA, REJEITADA, ... ou MEMORIA" (the
// last joint in the current language).
std::string ListaDeCodigos();

class TProgramaCompilado {
 public:
  explicit TProgramaCompilado(const TPrograma& programa);

  // Kinds of node, as the run loop dispatches on them.
  enum TTipoNo : std::uint8_t {
    tnNada = 0,      // start label (or a kind that executes nothing)
    tnLerByte = 1,   // read label with a table indexed by byte (small programs)
    tnAtribui = 2,   // assignment
    tnPara = 3,      // halt
    tnLerLista = 4,  // read label with a short list of (byte, target)
    tnLer = 5,       // read label with a table indexed by symbol class
  };

  struct TNo {
    std::int32_t prox = -1;    // target of the first outgoing transition
    std::int32_t tabela = -1;  // read label: offset of its targets in Tabela() or Lista()
    std::int32_t ciclos = -1;  // read label: offset of its cycles in Ciclos(), or -1
    // Assignment: the byte appended, or -1. Read label with cycles: the byte
    // of its only cycle, or -2 for several.
    std::int16_t simbolo = -1;
    std::uint8_t tipo = tnNada;
    bool aceita = false;
  };

  // A cycle of the flowchart through one read label: reading `simbolo` there
  // leads through labels that do not read (assignments, start labels) back to
  // the same read label, having appended `Anexo()` and executed `passos`
  // labels (the read included).
  struct TCiclo {
    std::uint32_t inicio = 0;  // of the appended bytes, which Anexo() gives
    std::uint32_t tamanho = 0;
    std::uint32_t passos = 0;
    std::uint8_t simbolo = 0;
    bool uniforme = false;  // the appended bytes are all one symbol (and there is one at least)
    bool ultimo = false;    // the last cycle of its read label in Ciclos()
  };

  std::int32_t Inicio() const { return inicio_; }
  const TRotulo* Rotulo(std::int32_t no) const {
    return no < 0 ? nullptr : rotulos_[static_cast<std::size_t>(no)];
  }
  const std::vector<TNo>& Nos() const { return nos_; }

  // Read tables (tnLer): per label, one target per symbol class and then the
  // target on an empty X; Classes() maps each byte to its class (0: a byte no
  // transition reads). A small program's read labels (tnLerByte) index by byte
  // instead: 256 targets and then the one on an empty X.
  const std::vector<std::int32_t>& Tabela() const { return tabela_; }
  const std::uint16_t* Classes() const { return classe_; }
  std::size_t Vazio() const { return vazio_; }
  // Read lists (tnLerLista): per label, n, the target on an empty X, then n
  // pairs (byte, target) in the order the transitions were drawn.
  const std::vector<std::int32_t>& Lista() const { return lista_; }

  // The target a read label takes on byte `b` (on `b` < 0: on an empty X), or -1.
  std::int32_t Alvo(const TNo& no, int b) const;

  const std::vector<TCiclo>& Ciclos() const { return ciclos_; }
  std::string_view Anexo(const TCiclo& c) const { return {anexos_.data() + c.inicio, c.tamanho}; }
  // The cycle a read label closes on byte `b`, or null.
  const TCiclo* Ciclo(const TNo& no, unsigned char b) const;

  // Longest chain of labels, after the read, that a cycle may have.
  static constexpr std::size_t MaxCiclo = 64;

 private:
  std::vector<TNo> nos_;
  std::vector<const TRotulo*> rotulos_;
  std::vector<std::int32_t> tabela_;
  std::vector<std::int32_t> lista_;
  std::uint16_t classe_[256] = {};
  std::size_t vazio_ = 1;  // slot of the empty-X target in each table: the number of classes
  std::vector<TCiclo> ciclos_;
  std::string anexos_;
  std::int32_t inicio_ = -1;  // target of the last transition leaving RotuloPartida
};

struct TOpcoesExecucao {
  std::uint64_t LimitePassos = 0;  // executed labels; 0: no bound
  bool DetectaLaco = true;
  // Bytes the run may hold for X (see MemoriaParaCrescer); 0: no bound. An
  // assignment that would need more ends the run with Memoria before it
  // executes: X keeps its content and the label is not counted as executed.
  std::uint64_t LimiteMemoria = 0;
  // Runs of one symbol at the front of X that a cycle of the flowchart rotates
  // or rewrites are executed as one step each, with the exact count and X
  // single steps give. Not while the trace is on (TracoLigado), whose lines
  // are written by single steps; a traced run may turn it off in the middle
  // (DesligaTraco) to go on with macro steps.
  bool Macro = true;
  // A step of many labels never takes X past this many symbols (0: no bound
  // but the memory bound's); past it, the run goes on one label at a time.
  std::uint64_t MaximoX = 0;
};

// The bytes a run holds for X once X's buffer grows from `capacidade` bytes to
// the next size: while the symbols move, the old and the new buffer are both
// alive; with loop detection, the saved copy of X and the copy compared with it
// can each be as long as the new buffer.
std::uint64_t MemoriaParaCrescer(std::size_t capacidade, bool detectaLaco);

// The longest X a run one label at a time reaches under the memory bound
// `limite` (not 0), from X of `tamanho` symbols whose buffer holds
// `capacidade` bytes (or, when it holds runs, the buffer laying it out would
// take): that buffer doubled while MemoriaParaCrescer allows. An assignment
// on an X this long ends the run with Memoria, however X is held, so that
// macro steps end exactly where single steps do.
std::uint64_t MaiorXNoLimite(std::size_t capacidade, std::uint64_t tamanho, std::uint64_t limite,
                             bool detectaLaco);

class TExecucao {
 public:
  // `programa` and `x` must outlive the execution; `traco` may be null.
  TExecucao(const TProgramaCompilado& programa, TVariavelX& x, TTraco* traco = nullptr,
            TOpcoesExecucao opcoes = {});
  ~TExecucao();
  TExecucao(const TExecucao&) = delete;
  TExecucao& operator=(const TExecucao&) = delete;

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
  // Macro steps among them (each counted once, however many labels it ran).
  std::uint64_t PassosMacro() const { return passosMacro_; }
  // Brings the trace up to date with the run (its last lines are kept as a log
  // of X's changes while the run goes and written out here). Continua does it
  // itself when the run ends.
  void SincronizaTraco();

  // --- Shortening a traced run ------------------------------------------
  // A stop at a step: the run pauses (Continua) exactly when Passos() reaches
  // `passo`, macro steps included; 0: none. The step bound still ends the
  // run with Limite when it comes first or at the same step.
  void DefineParada(std::uint64_t passo) { parada_ = passo; }
  // Turns the trace off during a run (its last lines are written out first):
  // Continua then runs as without one, with macro steps when the options
  // allow. LigaTraco turns it on again, the labels executed meanwhile counted
  // as left-out lines, so that the lines written next stand where single
  // steps would have written them.
  void DesligaTraco();
  void LigaTraco();
  bool TracoLigado() const { return traco_ != nullptr && !tracoDesligado_; }
  // Macro steps on or off from here on (TOpcoesExecucao::Macro): the run's
  // count, X and ending are the same either way.
  void DefineMacro(bool macro) { opcoes_.Macro = macro; }
  bool Macro() const { return opcoes_.Macro; }

  // Saved states of the run (X included), taken with the trace off, to go
  // back to: a run restored to one goes on exactly as from its step, but
  // for the loop detection, which starts afresh there (and so proves a loop
  // later than the run would have, if at all). Kept: the first, the newest,
  // and one at least TTraco::MaxLinhasFim steps behind the newest. Inicia
  // forgets them.
  void GuardaEstado();
  // Back to the latest saved state at step `passo` or before (the first one
  // when none is): X, the position and the count as they were; the trace
  // stays off. Returns its step.
  std::uint64_t VoltaAoEstado(std::uint64_t passo);
  // The step of the first saved state (0 when none is saved).
  std::uint64_t PassosPrimeiroEstado() const;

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
  // transition gives SemSaida: it is executed (an assignment still appends,
  // and the trace gets its line) but RotuloAtual and RotuloAnterior stay; the
  // window shows no message for it. An assignment that X's memory bound (or
  // the allocator) refuses gives Memoria, adds no trace line and changes
  // nothing.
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
  template <bool kTraco, bool kLaco, bool kMacro, bool kTrechos>
  TResultado Roda(std::uint64_t fim, TResultado aoFim);
  TResultado RodaMacro(std::uint64_t maxPassos);
  // One step over X held in any form: a macro step when one applies (and
  // `macro`), else one label. `verifica`: check for a loop first.
  TResultado PassoGeral(bool verifica);
  bool Laco();  // loop check and checkpoint at the current state
  void Salva();
  bool IgualSalvo() const;
  // Runs turns of `ciclo` over the run at the front of X; false when fewer
  // than two turns would run, and then nothing changed.
  bool PassoMacro(const TProgramaCompilado::TCiclo& ciclo);
  void AnotaLinha();
  struct TEstado;
  void Restaura(const TEstado& estado);
  void EsqueceEstados();
  // Makes room in X for one more symbol; false, X unchanged, when the memory
  // bound or the allocator refuses.
  bool CresceX(bool detectaLaco);

  const TProgramaCompilado& programa_;
  TVariavelX& x_;
  TTraco* traco_;
  TOpcoesExecucao opcoes_;
  bool tracoDesligado_ = false;
  std::uint64_t parada_ = 0;
  // The first saved state, the newest, and the newest before it that is
  // at least TTraco::MaxLinhasFim steps behind it.
  std::unique_ptr<TEstado> estadoPrimeiro_, estadoAtras_, estadoUltimo_;

  // Run.
  std::int32_t corrente_ = -1;
  std::uint64_t passos_ = 0;
  std::uint64_t passosMacro_ = 0;
  // An assignment on X of this many symbols ends the run with Memoria
  // (MaiorXNoLimite; no bound: the largest count).
  std::uint64_t limiteX_ = UINT64_MAX;
  bool terminada_ = true;
  TResultado resultado_ = TResultado::Continua;

  // The trace's last lines during a run: one entry per executed label, 0 (X
  // unchanged), 0x100 | byte (appended) or 0x200 | byte (removed).
  std::vector<std::uint16_t> registro_;
  std::uint64_t pendentes_ = 0;

  // Loop detection (Brent): a saved state and a rolling hash of X, in which
  // the byte at absolute queue position p weighs BaseHash^p.
  std::uint64_t hash_ = 0, potInicio_ = 1, potFim_ = 1;
  std::int32_t salvoNo_ = -1;
  std::size_t salvoTamanho_ = 0;
  std::uint64_t salvoHash_ = 0, salvoPot_ = 1;
  std::string salvoConteudo_;
  std::vector<TVariavelX::TCorrida> salvoCorridas_;  // the saved X when it held runs
  bool salvoPlano_ = true;
  std::uint64_t potencia_ = 1, lambda_ = 0;
  bool desvio_ = false;  // the fast loop stopped before a read that may start a macro step
  // The last read label and byte where no macro step applied, until step
  // negAte_: the fast loop does not stop there again meanwhile.
  std::int32_t negNo_ = -1;
  std::int16_t negByte_ = -1;
  std::uint64_t negAte_ = 0;

  // Step.
  std::int32_t atual_ = -1;
  std::int32_t anterior_ = -1;
};

}  // namespace vren
