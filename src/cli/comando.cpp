// SPDX-License-Identifier: GPL-3.0-or-later
// The option parser behind TComando: CLI11, with each option's action run as
// the option is read.
#include "cli/comando.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string_view>

#include "cli/saida.h"
#include "model/idioma.h"

namespace vren::cli {

namespace {

// The name under which an unknown option reaches the parser, with the
// option itself as its value: it is then reported in its place on the line.
constexpr const char* OpcaoDesconhecida = "--vren-run-opcao-desconhecida";

}  // namespace

struct TComando::TParser {
  CLI::App App;
  // The message of each option with a value, when the value is missing.
  std::vector<std::pair<std::string, std::function<std::string()>>> Faltas;
};

TComando::TComando() : parser_(std::make_unique<TParser>()) {
  CLI::App& app = parser_->App;
  // --help is an option of the list like the others.
  app.set_help_flag();
  app.add_option_function<std::string>(OpcaoDesconhecida,
                                       [](const std::string& opcao) {
                                         throw TErroUso{VREN_TR("vren_run", "opção desconhecida: ") + opcao};
                                       })
      ->trigger_on_parse();
}

TComando::~TComando() = default;

void TComando::Sinal(const std::string& nomes, std::function<void()> acao) {
  parser_->App.add_flag_callback(nomes, std::move(acao))->trigger_on_parse();
  for (const std::string& nome : CLI::detail::split(nomes, ',')) lista_.push_back({nome, false});
}

void TComando::Valor(const std::string& nome, std::function<std::string()> falta,
                     std::function<void(const std::string&)> acao) {
  parser_->App.add_option_function<std::string>(nome, std::move(acao))->expected(1)->trigger_on_parse();
  lista_.push_back({nome, true});
  parser_->Faltas.emplace_back(nome, std::move(falta));
}

int TComando::Le(int argc, char** argv, std::vector<std::string>& posicionais) {
  auto procura = [this](std::string_view nome) -> const TOpcaoDeclarada* {
    const auto it = std::find_if(lista_.begin(), lista_.end(),
                                 [nome](const TOpcaoDeclarada& o) { return o.Nome == nome; });
    return it == lista_.end() ? nullptr : &*it;
  };
  // The spellings the parser takes as they are: an option of the list alone
  // (its value, if it takes one, is the next argument, whatever it looks
  // like), --name=VALUE split in two, and everything after "--". Anything
  // else beginning with "-" is an unknown option; "-" alone is a file.
  std::vector<std::string> args;
  std::string semValor;  // the option at the end of the line that lacks its value
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--") {
      args.insert(args.end(), argv + i, argv + argc);
      break;
    }
    if (a.size() < 2 || a[0] != '-') {
      args.emplace_back(a);
      continue;
    }
    if (const TOpcaoDeclarada* o = procura(a)) {
      args.emplace_back(a);
      if (o->TemValor) {
        if (i + 1 < argc) {
          args.emplace_back(argv[++i]);
        } else {
          semValor = o->Nome;
        }
      }
      continue;
    }
    const std::size_t igual = a.find('=');
    if (a.starts_with("--") && igual != std::string_view::npos) {
      const TOpcaoDeclarada* o = procura(a.substr(0, igual));
      if (o && o->TemValor) {
        args.emplace_back(a.substr(0, igual));
        args.emplace_back(a.substr(igual + 1));
        continue;
      }
    }
    args.emplace_back(OpcaoDesconhecida);
    args.emplace_back(a);
  }

  CLI::App& app = parser_->App;
  std::vector<std::string> lidos;
  CLI::Option* resto = app.add_option("argumentos", lidos);
  std::reverse(args.begin(), args.end());  // CLI11 takes the line from its back
  int status = -1;
  try {
    app.parse(args);
  } catch (const TErroUso& e) {
    status = Uso(e.Mensagem);
  } catch (const TFimDoComando& f) {
    status = f.Status;
  } catch (const CLI::ArgumentMismatch&) {
    // Only the last option of the line can lack its value.
    const auto it = std::find_if(parser_->Faltas.begin(), parser_->Faltas.end(),
                                 [&semValor](const auto& f) { return f.first == semValor; });
    status = Uso(it != parser_->Faltas.end() ? it->second() : semValor);
  } catch (const CLI::ParseError& e) {
    status = Uso(e.what());
  }
  app.remove_option(resto);
  if (status < 0) posicionais = std::move(lidos);
  return status;
}

}  // namespace vren::cli
