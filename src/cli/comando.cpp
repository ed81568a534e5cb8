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

// What reading an option does.
struct TComando::TParser {
  struct TAcao {
    std::string Nomes;                              // as CLI11 takes them: "-h,--help"
    std::function<void()> Sinal;                    // an option without a value
    std::function<void(const std::string&)> Valor;  // an option with one
    std::function<std::string()> Falta;             // its message when the value is missing
    bool NaLinha = false;
  };
  std::vector<TAcao> Acoes;
  std::vector<std::size_t> AcaoDe;  // for each entry of the list, its action
};

TComando::TComando() : parser_(std::make_unique<TParser>()) {}

TComando::~TComando() = default;

void TComando::Sinal(const std::string& nomes, std::function<void()> acao) {
  parser_->Acoes.push_back({nomes, std::move(acao), {}, {}});
  for (std::size_t inicio = 0; inicio <= nomes.size();) {
    const std::size_t fim = std::min(nomes.find(',', inicio), nomes.size());
    lista_.push_back({nomes.substr(inicio, fim - inicio), false});
    parser_->AcaoDe.push_back(parser_->Acoes.size() - 1);
    inicio = fim + 1;
  }
}

void TComando::Valor(const std::string& nome, std::function<std::string()> falta,
                     std::function<void(const std::string&)> acao) {
  parser_->Acoes.push_back({nome, {}, std::move(acao), std::move(falta)});
  lista_.push_back({nome, true});
  parser_->AcaoDe.push_back(parser_->Acoes.size() - 1);
}

int TComando::Le(int argc, char** argv, std::vector<std::string>& posicionais) {
  auto procura = [this](std::string_view nome) -> const TOpcaoDeclarada* {
    const auto it = std::find_if(lista_.begin(), lista_.end(),
                                 [nome](const TOpcaoDeclarada& o) { return o.Nome == nome; });
    if (it == lista_.end()) return nullptr;
    parser_->Acoes[parser_->AcaoDe[static_cast<std::size_t>(it - lista_.begin())]].NaLinha = true;
    return &*it;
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

  // CLI11 is given the options the line names, not the whole list: making
  // an option of its parser costs more than a run of a short word does.
  CLI::App app;
  app.set_help_flag();  // --help is an option of the list like the others
  app.add_option_function<std::string>(OpcaoDesconhecida,
                                       [](const std::string& opcao) {
                                         throw TErroUso{VREN_TR("vren_run", "opção desconhecida: ") + opcao};
                                       })
      ->trigger_on_parse();
  for (const TParser::TAcao& a : parser_->Acoes) {
    if (!a.NaLinha) continue;
    if (a.Valor) {
      app.add_option_function<std::string>(a.Nomes, a.Valor)->expected(1)->trigger_on_parse();
    } else {
      app.add_flag_callback(a.Nomes, a.Sinal)->trigger_on_parse();
    }
  }
  std::vector<std::string> lidos;
  app.add_option("argumentos", lidos);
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
    const auto it = std::find_if(parser_->Acoes.begin(), parser_->Acoes.end(),
                                 [&semValor](const TParser::TAcao& a) { return a.Nomes == semValor; });
    status = Uso(it != parser_->Acoes.end() && it->Falta ? it->Falta() : semValor);
  } catch (const CLI::ParseError& e) {
    status = Uso(e.what());
  }
  if (status < 0) posicionais = std::move(lidos);
  return status;
}

}  // namespace vren::cli
