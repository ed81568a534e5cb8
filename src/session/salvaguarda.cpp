// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/salvaguarda.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "files/substitui.h"
#include "files/vrn.h"
#include "model/idioma.h"
#include "session/edicao.h"

namespace vren::sessao {

namespace {

// Keeps unsaved work in one record per process and finds the records left by processes that have
// ended. Session signals reach Mudou, which notes the time and asks once for a write; Grava then
// puts the program through EscreveSalvaguarda and replaces the file, or removes it when nothing is
// unsaved. ProcuraSalvaguardas reads the folder back through LeSalvaguarda and filters by process
// identity, and Recupera loads a found record into the session. Once encerrada_ is set, Mudou and
// Grava do nothing.
constexpr std::string_view Cabecalho = "vren-salvaguarda 1";

std::string Escapa(std::string_view v) {
  std::string s;
  for (const char c : v) {
    // The escape sign is itself escaped so that Desescapa can tell it from a code: "50%" becomes
    // "50%25". Line breaks must go because a field takes exactly one line.
    if (c == '%') {
      s += "%25";
    } else if (c == '\n') {
      s += "%0A";
    } else if (c == '\r') {
      s += "%0D";
    } else {
      s += c;
    }
  }
  return s;
}

bool Desescapa(std::string_view v, std::string& s) {
  s.clear();
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '%') {
      s += v[i];
      continue;
    }
    // Near the end substr gives fewer than two characters, which match no code, so a trailing "%"
    // or "%2" is refused.
    const std::string_view codigo = v.substr(i + 1, 2);
    if (codigo == "25") {
      s += '%';
    } else if (codigo == "0A") {
      s += '\n';
    } else if (codigo == "0D") {
      s += '\r';
    } else {
      return false;
    }
    i += 2;
  }
  return true;
}

// Takes decimal digits only: empty text, a sign or a space is refused, and n then keeps its old
// value.
bool Numero(std::string_view v, std::int64_t& n) {
  if (v.empty() || v.size() > 19) return false;
  std::int64_t r = 0;
  for (const char c : v) {
    if (c < '0' || c > '9') return false;
    r = r * 10 + (c - '0');
  }
  n = r;
  return true;
}

std::string LeTudo(const std::string& caminho, bool& ok) {
  std::ifstream f(caminho, std::ios::binary);
  ok = static_cast<bool>(f);
  if (!ok) return {};
  std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ok = !f.bad();
  return s;
}

#ifndef _WIN32
std::string PrimeiraLinha(const std::string& caminho) {
  bool ok = false;
  std::string s = LeTudo(caminho, ok);
  const auto fim = s.find('\n');
  return fim == std::string::npos ? s : s.substr(0, fim);
}

// A process's state letter and start time (fields 3 and 22 of
// /proc/PID/stat); false when they cannot be read.
bool EstadoDe(std::int64_t pid, char& estado, std::uint64_t& partida) {
  const std::string linha = PrimeiraLinha("/proc/" + std::to_string(pid) + "/stat");
  // Field 2 is the command name in parentheses and may itself hold spaces or ')', so the count
  // starts after the last ')', where field 3 begins.
  const auto fecha = linha.rfind(')');
  if (fecha == std::string::npos) return false;
  std::istringstream campos(linha.substr(fecha + 1));
  std::string campo;
  for (int i = 3; i <= 22; ++i) {
    if (!(campos >> campo)) return false;
    if (i == 3) estado = campo[0];
  }
  std::int64_t n = 0;
  if (!Numero(campo, n)) return false;
  partida = static_cast<std::uint64_t>(n);
  return true;
}

std::uint64_t PartidaDe(std::int64_t pid) {
  char estado = 0;
  std::uint64_t partida = 0;
  return EstadoDe(pid, estado, partida) ? partida : 0;
}
#endif

}  // namespace

TProcesso TProcesso::Este() {
  TProcesso p;
#ifndef _WIN32
  char nome[256] = {};
  // One byte of the zeroed buffer is held back, so the name stays terminated even when it is cut
  // short.
  if (gethostname(nome, sizeof nome - 1) == 0) p.Maquina = nome;
  p.Boot = PrimeiraLinha("/proc/sys/kernel/random/boot_id");
  p.Pid = static_cast<std::int64_t>(getpid());
  p.Partida = PartidaDe(p.Pid);
#endif
  return p;
}

bool TProcesso::Vivo() const {
#ifdef _WIN32
  return true;
#else
  const TProcesso este = Este();
  if (Maquina != este.Maquina) return true;
  // Pids are handed out anew after a boot, so a record from another boot names an ended process,
  // whatever runs under its pid now. A boot id unknown on either side settles nothing and the
  // checks go on.
  if (!Boot.empty() && !este.Boot.empty() && Boot != este.Boot) return false;
  if (Pid <= 0) return false;
  // Signal 0 delivers nothing and only asks whether the pid exists; EPERM means that it does,
  // under another user.
  if (kill(static_cast<pid_t>(Pid), 0) != 0 && errno != EPERM) return false;
  // The pid runs; it is this record's process unless it started at another
  // time, or has ended and waits for its parent to take its status (a killed
  // process is such a zombie until then).
  char estado = 0;
  std::uint64_t agora = 0;
  // When /proc can't be read the process counts as running, so its record is not offered to
  // someone else.
  if (EstadoDe(Pid, estado, agora)) {
    if (estado == 'Z' || estado == 'X') return false;
    if (Partida != 0 && agora != Partida) return false;
  }
  return true;
#endif
}

std::string EscreveSalvaguarda(const TRegistroSalvaguarda& r) {
  std::string s(Cabecalho);
  s += '\n';
  auto campo = [&s](std::string_view chave, std::string_view valor) {
    s += chave;
    s += '=';
    s += Escapa(valor);
    s += '\n';
  };
  campo("maquina", r.Processo.Maquina);
  campo("boot", r.Processo.Boot);
  campo("pid", std::to_string(r.Processo.Pid));
  campo("partida", std::to_string(r.Processo.Partida));
  campo("quando", std::to_string(r.Quando));
  campo("tem-arquivo", r.TemArquivo ? "1" : "0");
  campo("arquivo", r.NomeArquivo);
  campo("nome-programa", r.NomePrograma);
  // The length of the raw bytes, which follow the empty line unescaped; the reader checks it
  // against what is left.
  campo("vrn", std::to_string(r.Vrn.size()));
  s += '\n';
  s += r.Vrn;
  return s;
}

std::optional<TRegistroSalvaguarda> LeSalvaguarda(std::string_view bytes, std::string& erro) {
  // Takes one line off the front of bytes, so after the empty line bytes is the program itself. A
  // last line without its '\n' counts as cut off.
  auto linha = [&bytes](std::string_view& l) {
    const auto fim = bytes.find('\n');
    if (fim == std::string_view::npos) return false;
    l = bytes.substr(0, fim);
    bytes.remove_prefix(fim + 1);
    return true;
  };
  std::string_view l;
  if (!linha(l) || l != Cabecalho) {
    erro = VREN_TR("salvaguarda", "não é um trabalho guardado pelo VREN");
    return std::nullopt;
  }
  TRegistroSalvaguarda r;
  bool tem[9] = {};
  static constexpr std::string_view chaves[9] = {"maquina", "boot",          "pid", "partida", "quando",
                                                 "tem-arquivo", "arquivo", "nome-programa", "vrn"};
  std::int64_t tamanho = -1;
  int numero = 1;
  auto ruim = [&erro, &numero] {
    erro = std::string(VREN_TR("salvaguarda", "a linha ")) + std::to_string(numero) +
           VREN_TR("salvaguarda", " do registro está estragada");
    return std::nullopt;
  };
  while (true) {
    ++numero;
    if (!linha(l)) {
      erro = VREN_TR("salvaguarda", "o registro está incompleto");
      return std::nullopt;
    }
    if (l.empty()) break;
    const auto igual = l.find('=');
    if (igual == std::string_view::npos) return ruim();
    const std::string_view chave = l.substr(0, igual);
    std::string valor;
    if (!Desescapa(l.substr(igual + 1), valor)) return ruim();
    const auto i = std::find(std::begin(chaves), std::end(chaves), chave) - std::begin(chaves);
    if (i == 9) continue;  // a field of a later version
    // A repeated key is accepted and its last value wins.
    tem[i] = true;
    std::int64_t n = 0;
    // Tried on every known field, but only the numeric cases look at the outcome, so a machine
    // named "123" or "pc" is equally good.
    const bool numerico = Numero(valor, n);
    switch (i) {
      case 0: r.Processo.Maquina = valor; break;
      case 1: r.Processo.Boot = valor; break;
      case 2: if (!numerico) return ruim(); r.Processo.Pid = n; break;
      case 3: if (!numerico) return ruim(); r.Processo.Partida = static_cast<std::uint64_t>(n); break;
      case 4: if (!numerico) return ruim(); r.Quando = n; break;
      case 5: if (valor != "0" && valor != "1") return ruim(); r.TemArquivo = valor == "1"; break;
      case 6: r.NomeArquivo = valor; break;
      case 7: r.NomePrograma = valor; break;
      case 8: if (!numerico) return ruim(); tamanho = n; break;
    }
  }
  for (const bool t : tem) {
    if (!t) {
      erro = VREN_TR("salvaguarda", "o registro está incompleto");
      return std::nullopt;
    }
  }
  // Every key was seen by now, so tamanho is set and not negative. Missing bytes and extra bytes
  // both refuse the record.
  if (static_cast<std::uint64_t>(tamanho) != bytes.size()) {
    erro = VREN_TR("salvaguarda", "o programa guardado está incompleto");
    return std::nullopt;
  }
  r.Vrn = std::string(bytes);
  return r;
}

std::string PastaSalvaguardas(const char* xdgStateHome, const char* home) {
  // "/s" gives "/s/vren"; a relative path such as "s" is passed over and HOME is tried.
  if (xdgStateHome && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/vren";
  if (home && home[0] != '\0') return std::string(home) + "/.local/state/vren";
  return {};
}

std::string PastaSalvaguardas() { return PastaSalvaguardas(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

std::string NomeSalvaguarda(const TProcesso& processo) {
  std::string maquina;
  for (const char c : processo.Maquina) {
    // Host "a/b" with pid 42 gives "trabalho-a_b-42.vren"; a '/' left in would name a subfolder.
    const bool bom = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
    maquina += bom ? c : '_';
  }
  return "trabalho-" + maquina + "-" + std::to_string(processo.Pid) + ".vren";
}

TAchadas ProcuraSalvaguardas(const std::string& pasta, const TProcesso& este,
                             const std::function<bool(const TProcesso&)>& vivo) {
  namespace fs = std::filesystem;
  TAchadas achadas;
  if (pasta.empty()) return achadas;
  std::error_code e;
  std::vector<std::string> nomes;
  // A folder that can't be opened, such as one not created yet, sets e and skips the loop, so the
  // result is empty and not an error.
  for (fs::directory_iterator it(pasta, e), fim; !e && it != fim; it.increment(e)) {
    const std::string nome = it->path().filename().string();
    if (nome.rfind("trabalho-", 0) == 0 && nome.size() > 5 && nome.compare(nome.size() - 5, 5, ".vren") == 0 &&
        it->is_regular_file(e))
      nomes.push_back(it->path().string());
  }
  std::sort(nomes.begin(), nomes.end());
  for (const std::string& caminho : nomes) {
    bool ok = false;
    const std::string bytes = LeTudo(caminho, ok);
    std::string erro;
    std::optional<TRegistroSalvaguarda> r;
    if (!ok) {
      erro = MotivoSistema(errno);
    } else {
      r = LeSalvaguarda(bytes, erro);
    }
    if (!r) {
      achadas.Ilegiveis.push_back({caminho, erro});
      continue;
    }
    const TProcesso& p = r->Processo;
    // A pid means something only on its own machine, so records of other hosts in a shared folder
    // are left out silently.
    if (p.Maquina != este.Maquina) continue;
    // All three must match: a pid used again by a later process differs in start time or boot id.
    if (p.Pid == este.Pid && p.Partida == este.Partida && p.Boot == este.Boot) continue;
    if (vivo(p)) continue;
    achadas.Recuperaveis.push_back({caminho, std::move(*r)});
  }
  // The paths were sorted above, and a stable sort keeps that order among records of the same
  // second.
  std::stable_sort(achadas.Recuperaveis.begin(), achadas.Recuperaveis.end(),
                   [](const TSalvaguardaAchada& a, const TSalvaguardaAchada& b) {
                     return a.Registro.Quando > b.Registro.Quando;
                   });
  return achadas;
}

TSalvaguarda::TSalvaguarda(TSessaoEdicao& sessao, std::string pasta, TProcesso este,
                           std::function<std::int64_t()> relogio)
    : sessao_(sessao), pasta_(std::move(pasta)), este_(std::move(este)), relogio_(std::move(relogio)) {
  if (!relogio_)
    relogio_ = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  // Without a folder caminho_ stays empty: Grava then fails for unsaved work, and Remove touches
  // no file.
  if (!pasta_.empty()) caminho_ = pasta_ + "/" + NomeSalvaguarda(este_);
  ligacoes_ += sessao_.Alterado.Liga([this](unsigned) { Mudou(); });
  ligacoes_ += sessao_.ArquivoAlterado.Liga([this] { Mudou(); });
  ligacoes_ += sessao_.ModificadoAlterado.Liga([this](bool) { Mudou(); });
}

// The handlers capture this, so they are disconnected before the members go. The record stays on
// disk.
TSalvaguarda::~TSalvaguarda() { ligacoes_.Desliga(); }

void TSalvaguarda::Mudou() {
  if (encerrada_) return;
  if (!sessao_.Modificado()) {
    // Saved, discarded, or undone back to the saved state.
    Remove();
    return;
  }
  // Refreshed even while a request is pending: changes at 100, 101 and 103 ask for one write,
  // which records 103.
  quando_ = relogio_();
  if (pendente_) return;
  pendente_ = true;
  GravacaoPedida();
}

bool TSalvaguarda::Grava(std::string& erro) {
  if (encerrada_) return true;
  // Cleared before the attempt, so that after a failed write the next change asks again.
  pendente_ = false;
  if (!sessao_.Modificado()) {
    Remove();
    return true;
  }
  if (caminho_.empty()) {
    erro = VREN_TR("salvaguarda", "não há pasta para guardar o trabalho (HOME não está definida)");
    return false;
  }
  const TPrograma& programa = sessao_.Programa();
  // Asked before the disk is touched, so a program that can't be written leaves the earlier record
  // in place.
  if (const auto motivo = ErroGravacao(programa)) {
    erro = *motivo;
    return false;
  }
  std::error_code e;
  std::filesystem::create_directories(pasta_, e);
#ifndef _WIN32
  // Gives the folder to its owner alone, since the records hold the user's work. Neither this call
  // nor the folder's creation decides the result; the write below does.
  if (!e) chmod(pasta_.c_str(), 0700);
#endif
  TRegistroSalvaguarda r;
  r.Processo = este_;
  // Zero means that no change has been timed yet, so the current time stands in.
  r.Quando = quando_ ? quando_ : relogio_();
  r.TemArquivo = sessao_.TemArquivo();
  r.NomeArquivo = sessao_.NomeArquivo();
  r.NomePrograma = sessao_.NomePrograma();
  r.Vrn = GravaFluxograma(programa);
  return SubstituiArquivo(caminho_, EscreveSalvaguarda(r), erro);
}

void TSalvaguarda::Remove() {
  pendente_ = false;
  // The result is ignored because there is often no record to remove.
  if (!caminho_.empty()) std::remove(caminho_.c_str());
}

// Unlike Remove, leaves a record already written on disk.
void TSalvaguarda::Encerra() {
  encerrada_ = true;
  pendente_ = false;
}

bool TSalvaguarda::Recupera(const TSalvaguardaAchada& achada, std::string& erro) {
  // Parsed before the session is touched, so a failure leaves the session and the found file as
  // they were.
  TLeitura leitura = LeFluxograma(achada.Registro.Vrn);
  if (!leitura.Ok()) {
    erro = leitura.Erro;
    return false;
  }
  const TRegistroSalvaguarda& r = achada.Registro;
  sessao_.Recupera(std::move(*leitura.Programa), r.TemArquivo, r.NomeArquivo, r.NomePrograma);
  // Set after the session's Recupera, whose signals may pass through Mudou and put the current
  // time here; Grava then records the original one.
  quando_ = r.Quando;
  // The found file goes only once this process keeps the work.
  std::string motivo;
  if (Grava(motivo)) Descarta(achada);
  // True even when the write failed: the session has the work, and the found file is kept.
  return true;
}

void TSalvaguarda::Descarta(const TSalvaguardaAchada& achada) { std::remove(achada.Caminho.c_str()); }

}  // namespace vren::sessao
