// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vren-run's one list of options and its parser (CLI11). Each mode declares
// its own options here, with what reading each one does; the list is then
// what --help's test and the manual page's are checked against.
//
// An option is read where it stands on the command line: its action runs at
// once, so the first wrong option, from the left, is the one reported, and
// --help and --version end the reading where they are met. An action refuses
// a value by throwing TErroUso.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vren::cli {

// A usage error, with the message for Uso.
struct TErroUso {
  std::string Mensagem;
};

// Thrown by an action that has done all vren-run has to do (--help,
// --version): the reading stops and vren-run exits with Status.
struct TFimDoComando {
  int Status;
};

// One option of the list: its name ("--max-steps"; "-h" for a short alias),
// and whether it takes a value.
struct TOpcaoDeclarada {
  std::string Nome;
  bool TemValor = false;
};

class TComando {
 public:
  TComando();
  ~TComando();
  TComando(const TComando&) = delete;
  TComando& operator=(const TComando&) = delete;

  // An option without a value. `nomes`: "--json", or "-h,--help".
  void Sinal(const std::string& nomes, std::function<void()> acao);
  // An option with one value, given as --name VALUE or --name=VALUE; `falta`
  // gives the message when the value is missing at the end of the line.
  void Valor(const std::string& nome, std::function<std::string()> falta,
             std::function<void(const std::string&)> acao);

  // Reads the arguments (argv[1] on). The arguments that are not options
  // (the files and the words, in order) go to `posicionais`. Returns -1 when
  // the line is sound, else the exit status (a usage error already told).
  int Le(int argc, char** argv, std::vector<std::string>& posicionais);

  // The options declared, in the order they were declared.
  const std::vector<TOpcaoDeclarada>& Lista() const { return lista_; }

 private:
  struct TParser;
  std::unique_ptr<TParser> parser_;
  std::vector<TOpcaoDeclarada> lista_;
};

}  // namespace vren::cli
