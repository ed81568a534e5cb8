// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shell command run by a test: its standard output, error and exit status,
// standard input empty.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vren::teste {

struct TSaida {
  int Status = -1;
  std::string Saida, Erro;
};

inline TSaida Shell(const std::string& linha) {
  static int n = 0;
  const std::filesystem::path erro = std::filesystem::temp_directory_path() /
                                     ("vren_shell_" + std::to_string(::getpid()) + "_" + std::to_string(n++) + ".err");
  const std::string comando = "{ " + linha + "; } 2>" + erro.string() + " </dev/null";
  TSaida r;
  FILE* f = ::popen(comando.c_str(), "r");
  char buf[4096];
  std::size_t lidos = 0;
  while ((lidos = std::fread(buf, 1, sizeof buf, f)) > 0) r.Saida.append(buf, lidos);
  const int status = ::pclose(f);
  r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream e(erro);
  std::ostringstream s;
  s << e.rdbuf();
  r.Erro = s.str();
  std::filesystem::remove(erro);
  return r;
}

}  // namespace vren::teste
