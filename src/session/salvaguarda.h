// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that survives a crash: a few seconds after each change, the program
// being edited (the .vrn bytes as the writer makes them) and its file's
// identity are written to one file of the user's state folder, atomically;
// saving the work, discarding it or undoing back to the saved state removes
// that file. At the next start the files whose process is gone are offered
// back. Each process writes its own file, named after its machine and pid, and
// a file is offered only when the process that wrote it no longer runs, so
// that two instances never take each other's work.
//
// The record: a first line "vren-salvaguarda 1", then one "key=value" line
// each (maquina, boot, pid, partida, quando, tem-arquivo, arquivo,
// nome-programa, vrn), the values with '%', CR and LF written as %25, %0D and
// %0A, an empty line, and exactly `vrn` bytes of the program file.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/sinal.h"

namespace vren::sessao {

class TSessaoEdicao;

// A process as the records name it.
struct TProcesso {
  std::string Maquina;      // the host name
  std::string Boot;         // the kernel's boot id; empty when unknown
  std::int64_t Pid = 0;
  std::uint64_t Partida = 0;  // its start time in clock ticks since boot; 0 when unknown

  // This process.
  static TProcesso Este();
  // The process still runs on this machine (a process of another machine is
  // taken to run: nothing here can tell).
  bool Vivo() const;
};

struct TRegistroSalvaguarda {
  TProcesso Processo;
  std::int64_t Quando = 0;  // the last change, seconds since 1970 (UTC)
  bool TemArquivo = false;
  std::string NomeArquivo;   // UTF-8, may be set without a file (see TSessaoEdicao)
  std::string NomePrograma;  // the program's name as its file holds it
  std::string Vrn;           // the program file's bytes
};

std::string EscreveSalvaguarda(const TRegistroSalvaguarda& registro);
// The record, or nullopt with the reason (Portuguese, UTF-8) in `erro`.
std::optional<TRegistroSalvaguarda> LeSalvaguarda(std::string_view bytes, std::string& erro);

// The state folder: $XDG_STATE_HOME/vren when that is an absolute path,
// otherwise $HOME/.local/state/vren; empty when neither is known.
std::string PastaSalvaguardas(const char* xdgStateHome, const char* home);
// The same from this process's environment.
std::string PastaSalvaguardas();

// The file name of a process's record: "trabalho-HOST-PID.vren", the host
// name kept to letters, digits, '.', '-' and '_'.
std::string NomeSalvaguarda(const TProcesso& processo);

// A record found in the state folder.
struct TSalvaguardaAchada {
  std::string Caminho;
  TRegistroSalvaguarda Registro;
};
// A file of the folder that has a record's name and is not one.
struct TSalvaguardaIlegivel {
  std::string Caminho;
  std::string Erro;
};
struct TAchadas {
  std::vector<TSalvaguardaAchada> Recuperaveis;  // newest first
  std::vector<TSalvaguardaIlegivel> Ilegiveis;
};
// The records of `pasta` that may be offered to `este`: written on its
// machine, not by itself, by a process that `vivo` says has ended.
TAchadas ProcuraSalvaguardas(const std::string& pasta, const TProcesso& este,
                             const std::function<bool(const TProcesso&)>& vivo);

// The autosave of one editing session. It keeps no timer: after a change it
// asks once (GravacaoPedida) to be called back, and Grava() does what is due.
class TSalvaguarda {
 public:
  // `relogio` gives the time in seconds since 1970; the system's by default.
  TSalvaguarda(TSessaoEdicao& sessao, std::string pasta, TProcesso este,
               std::function<std::int64_t()> relogio = {});
  ~TSalvaguarda();
  TSalvaguarda(const TSalvaguarda&) = delete;
  TSalvaguarda& operator=(const TSalvaguarda&) = delete;

  const std::string& Pasta() const { return pasta_; }
  // This process's record file (empty without a state folder).
  const std::string& Caminho() const { return caminho_; }
  // A change not yet written.
  bool Pendente() const { return pendente_; }
  // Writes the unsaved program now, or removes the record when there is
  // nothing unsaved. False with the reason in `erro` when the write failed
  // (the record before it is left whole).
  bool Grava(std::string& erro);
  // Removes this process's record and forgets what was pending: the work was
  // saved or discarded (a clean exit).
  void Remove();
  // Stops writing: nothing is pending or written after it (leaving).
  void Encerra();

  // Makes the found record's program the session's (unsaved, with its file's
  // identity and time), writes it as this process's record and then removes
  // the found file. False with the reason in `erro` when its program cannot
  // be read (nothing changes then).
  bool Recupera(const TSalvaguardaAchada& achada, std::string& erro);
  // Removes a found record.
  static void Descarta(const TSalvaguardaAchada& achada);

  // A change wants writing: the face calls Grava() after its delay.
  TSinal<> GravacaoPedida;

 private:
  void Mudou();
  TSessaoEdicao& sessao_;
  std::string pasta_;
  std::string caminho_;
  TProcesso este_;
  std::function<std::int64_t()> relogio_;
  std::int64_t quando_ = 0;
  bool pendente_ = false;
  bool encerrada_ = false;
  TLigacoes ligacoes_;
};

}  // namespace vren::sessao
