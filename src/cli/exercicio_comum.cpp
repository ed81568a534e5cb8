// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise modes' shared helpers and one student's outcome.
#include "cli/exercicio_comum.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "files/substitui.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren::cli::exercicio {

// Reads the files the exercise modes are given, writes their results and words one student's
// outcome. The reading functions accept only regular files and hand a failure back to the caller,
// LeTexto with its reason, while GravaResultado prints the reason itself. The rest builds strings
// and keeps no state: symbols go from Windows-1252 to UTF-8, and a TResultadoAluno is worded by
// its Falha first, its Conferencia being looked at only once Ok() holds.
std::string Utf8(std::string_view s) { return cp1252::ParaUtf8(s); }

// A path as a message shows it: never a raw byte that is not text.
std::string Mostra(const std::string& caminho) { return TextoSeguro(caminho); }

// Reads a whole regular file of at most MaxTexto bytes.
bool LeTexto(const std::string& caminho, std::string& texto, std::string& erro) {
  // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer. The type is then checked
  // with fstat on the descriptor, so what is checked is what is read.
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    erro = errno == ENOENT ? VREN_TR("exercicio_cli", "arquivo não encontrado") : MotivoSistema(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    erro = VREN_TR("exercicio_cli", "não é um arquivo comum");
    return false;
  }
  if (static_cast<std::uint64_t>(st.st_size) > MaxTexto) {
    ::close(fd);
    erro = VREN_TR("exercicio_cli", "o arquivo passa de 256 MiB");
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  texto.clear();
  char bloco[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, bloco, sizeof bloco);
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is turned into text before close, which could overwrite it.
      erro = MotivoSistema(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    texto.append(bloco, static_cast<std::size_t>(n));
    // The size from fstat is only a first filter: a file can grow while it is read, so the bound
    // applies again to the bytes received.
    if (texto.size() > MaxTexto) {
      ::close(fd);
      erro = VREN_TR("exercicio_cli", "o arquivo passa de 256 MiB");
      return false;
    }
  }
  ::close(fd);
  return true;
}

bool ArquivoPareceExercicio(const std::string& caminho) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  char inicio[4] = {};
  // A file of fewer than four bytes, an empty one too, is not an exercise, and no reason is
  // reported.
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::read(fd, inicio, 4) == 4;
  ::close(fd);
  return ok && PareceExercicio(std::string_view(inicio, 4));
}

namespace {

// Makes the folder and the folders above it; false with the reason.
bool CriaPasta(const std::string& pasta, std::string& erro) {
  // A bare file name has an empty parent path: the result goes to the current folder and there is
  // nothing to make.
  if (pasta.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(pasta, ec);
  if (ec) {
    erro = VREN_TR("exercicio_cli", "não foi possível criar a pasta: ") + MotivoSistema(ec.value());
    return false;
  }
  return true;
}

}  // namespace

// Writes a result file, making its folder first.
bool GravaResultado(const std::string& caminho, std::string_view bytes) {
  std::string erro;
  const std::string pasta = std::filesystem::path(caminho).parent_path().string();
  if (!CriaPasta(pasta, erro) || !SubstituiArquivo(caminho, bytes, erro)) {
    std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(caminho).c_str(), erro.c_str());
    return false;
  }
  return true;
}

std::string DescreveAlfabeto(const std::string& simbolos) {
  std::string s = "{";
  for (std::size_t i = 0; i < simbolos.size(); ++i) {
    if (i) s += ", ";
    // Each byte is one Windows-1252 symbol, so it is converted alone and may become several bytes
    // of UTF-8. An empty alphabet gives "{}".
    s += Utf8(std::string_view(simbolos).substr(i, 1));
  }
  return s + "}";
}

long IndiceRotulo(const TPrograma& p, const TRotulo* r) {
  const auto& l = p.ListaRotulos;
  const auto it = std::find(l.begin(), l.end(), r);
  // Labels are matched by address, not by content, so `r` must point into this same program.
  return it == l.end() ? -1 : static_cast<long>(it - l.begin());
}

std::string Numero(double v) {
  char s[32];
  // 7.5 becomes "7.50", then "7.5"; 100 becomes "100.00", then "100." and "100". The two decimals
  // are always printed, so the trimming stops at the point and keeps the zeros of 100.
  std::snprintf(s, sizeof s, "%.2f", v);
  std::string t = s;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

std::string Situacao(const TResultadoAluno& r) {
  // A program over the label limit is ERRO too, even if its words all agree.
  if (!r.Ok()) return "ERRO";
  return r.Conferencia.Correto() ? "CORRETO" : "DIFERE";
}

std::string RetornoDeErro(const TResultadoAluno& r) {
  if (r.Falha == TFalha::Rotulos) return VREN_TR("exercicio_cli", "Nota 0: ") + r.Erro + ".\n";
  return VREN_TR("exercicio_cli", "O programa não pôde ser conferido: ") + r.Erro;
}

std::string UmaLinha(std::string s) {
  while (!s.empty() && s.back() == '\n') s.pop_back();
  // Final line breaks are dropped first so they leave no trailing spaces: "a\nb\n" becomes "a b".
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

std::string JsonAmostra(const TAmostra& a) {
  return "{\"palavras\":" + std::to_string(a.Palavras.size()) + ",\"pedidas\":" + std::to_string(a.Pedidas) +
         ",\"comprimento_min\":" + std::to_string(a.Minimo) +
         ",\"comprimento_max\":" + std::to_string(a.Maximo) + ",\"semente\":" + std::to_string(a.Semente) +
         ",\"limite_passos\":" + std::to_string(a.LimitePassos) + "}";
}

}  // namespace vren::cli::exercicio
