// SPDX-License-Identifier: GPL-3.0-or-later
// vren-run's command line: the one list of options against --help and the
// manual pages, every option --help lists run once, and the usage errors
// (message and exit status, byte for byte) that scripts rely on.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/opcoes.h"
#include "tests/support/shell.h"

namespace {

namespace fs = std::filesystem;
using vren::teste::Shell;
using vren::teste::TSaida;

// vren-run in the Portuguese of scripts (no locale), whatever the session's.
TSaida VrenRun(const std::string& args) {
  // The three locale variables are unset so that a message compared byte for byte stays in one
  // language on any machine; a case that wants English asks for it with --lang en. The args go
  // into the command line as they stand, unquoted, so one string can carry several words.
  return Shell("env -u LANG -u LC_ALL -u LC_MESSAGES " + std::string(VREN_RUN) + " " + args);
}

// Gives back the whole file, byte for byte. A file that cannot be opened gives an empty string,
// not an error, so the caller must test for emptiness as the manual page test does.
std::string Le(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The long options a text names (--name), in a manual page written \-\-name.
std::set<std::string> OpcoesCitadas(std::string texto) {
  // This must come before the search: \-\-max\-steps holds no plain "--" and would not match,
  // while after the replacement it reads --max-steps. Text without \- passes through unchanged.
  texto = std::regex_replace(texto, std::regex(R"(\\-)"), "-");
  std::set<std::string> nomes;
  // A lower-case letter must follow the two hyphens, so a bare "--" is not taken for an option.
  // The match is greedy and stops at "=" or a space: --max-length-sample gives that one name, not
  // --max-length, and --csv-format=excel gives --csv-format.
  const std::regex opcao("--[a-z][a-z0-9-]*");
  // The iterator refers to both texto and opcao without copying them, so both must be named
  // variables that outlive the loop.
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), opcao); it != std::sregex_iterator(); ++it)
    nomes.insert(it->str());
  return nomes;
}

// Keeps just the names that start with two hyphens, since OpcoesCitadas finds no others in a text;
// a short name left in here would be reported as missing from every text.
std::set<std::string> OpcoesDaLista() {
  std::set<std::string> nomes;
  for (const vren::cli::TOpcaoDeclarada& o : vren::cli::ListaDeOpcoes())
    if (o.Nome.starts_with("--")) nomes.insert(o.Nome);
  return nomes;
}

// Compares the sets both ways for each text, so an option added to the list must reach both
// languages of --help and both manual pages, and one removed from it must leave all four.
TEST(ListaDeOpcoes, AjudaEManuaisCitamExatamenteAsOpcoesDaLista) {
  const std::set<std::string> lista = OpcoesDaLista();
  // With an empty list the loop from list to text would check nothing, so at least 31 long names
  // are required before going on.
  ASSERT_GT(lista.size(), 30u);
  const std::string dados = VREN_DADOS;
  // The name beside each text is there for the failure message. In the second entry --lang en
  // stands before --help, because --help ends the reading of the line.
  const std::pair<std::string, std::string> textos[] = {
      {"--help", VrenRun("--help").Saida},
      {"--lang en --help", VrenRun("--lang en --help").Saida},
      {"vren-run.1.in", Le(dados + "/vren-run.1.in")},
      {"vren-run.en.1.in", Le(dados + "/vren-run.en.1.in")},
  };
  for (const auto& [nome, texto] : textos) {
    // Stops at a page that was not read or a program that printed nothing, instead of reporting
    // each option as missing.
    ASSERT_FALSE(texto.empty()) << nome;
    const std::set<std::string> citadas = OpcoesCitadas(texto);
    for (const std::string& o : lista) EXPECT_TRUE(citadas.count(o)) << nome << " does not tell of " << o;
    for (const std::string& o : citadas)
      EXPECT_TRUE(lista.count(o)) << nome << " tells of " << o << ", unknown";
  }
}

// Takes the names whole, short ones included; insert gives false in second when the name was
// already seen, and the message then shows which one.
TEST(ListaDeOpcoes, CadaNomeUmaVez) {
  std::set<std::string> vistos;
  for (const vren::cli::TOpcaoDeclarada& o : vren::cli::ListaDeOpcoes())
    EXPECT_TRUE(vistos.insert(o.Nome).second) << o.Nome;
}

// Gives each test a fresh folder with small input files. The const paths are set when the fixture
// object is built, before SetUp, which already needs kModelo.
class LinhaDeComando : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps apart test programs running at the same time; tests within one
    // process use the same folder one after another.
    pasta_ = fs::temp_directory_path() / ("vren_opcoes_" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process number may have left, so that no old
    // output is found by a new test.
    fs::remove_all(pasta_);
    fs::create_directories(pasta_ / "entrega");
    // Each of these streams is a temporary, closed at the end of its statement, so the contents
    // are on disk before vren-run is started.
    std::ofstream(pasta_ / "enunciado.txt") << "Par de a\nAceite as palavras com um número par de a.\n";
    std::ofstream(pasta_ / "extras.txt") << "aaaaaaaaaaaa\n";
    // One word, a tab and the verdict on each line. The first word is empty: zero is an even
    // number of a, so it is accepted, as aa is, while a is rejected.
    std::ofstream(pasta_ / "esperado.tsv") << "\tACEITA\na\tREJEITADA\naa\tACEITA\n";
    // The one file in entrega, the folder given to --submission. copy_file throws if the model is
    // missing, so the test fails here and not later with a less clear message.
    fs::copy_file(kModelo, pasta_ / "entrega" / "aluno.vrn");
  }
  // Runs even when an ASSERT has cut the test short, so the folder does not stay behind.
  void TearDown() override { fs::remove_all(pasta_); }
  std::string Em(const std::string& nome) const { return (pasta_ / nome).string(); }

  const std::string kVrn = std::string(VREN_TEST_DATA) + "/vrn/";
  const std::string kModelo = std::string(VREN_DADOS) + "/exercicios/modelos/01-par-de-as.vrn";
  const std::string kExercicio = std::string(VREN_EXERCICIOS) + "/01-par-de-as.vrnx";
  fs::path pasta_;
};

// Each option --help lists, on a line where it does its work: none is a usage
// error, and each ends as it should. A new option in --help without a line
// here fails, so that it is run too.
TEST_F(LinhaDeComando, CadaOpcaoDaAjudaRodaUmaVez) {
  const std::string par = kVrn + "par.vrn", m = kModelo, ex = kExercicio;
  // A complete command to which rows add one option each. They share the output name, so the later
  // rows run with o.vrnx already written and must still end with 0.
  const std::string criacao = "--make-exercise " + m + " --max-length 3 --statement " + Em("enunciado.txt") +
                              " --output " + Em("o.vrnx");
  // The model is graded against itself, which lets the sampling options be added while the
  // expected status stays 0.
  const std::string modelo = "--grade --model " + m + " " + ex + " " + m;
  struct TCaso {
    const char* Opcao;
    std::string Args;
    int Status;
  };
  // Opcao is the option the row stands for, Args the full command. The --all row alone expects 1,
  // as it compares the model with a different program; comparing the model with itself gives 0.
  const std::vector<TCaso> casos = {
      {"--help", "--help", 0},
      {"--version", "--version", 0},
      {"--lang", "--lang en " + par + " a", 0},
      {"--json", "--json " + par + " a", 0},
      {"--trace", "--trace " + par + " a", 0},
      {"--max-steps", "--max-steps 5 " + par + " a", 0},
      {"--max-memory", "--max-memory 64M " + par + " a", 0},
      {"--no-loop-detection", "--no-loop-detection " + par + " a", 0},
      {"--no-macro", "--no-macro " + par + " a", 0},
      {"--expect", "--expect " + Em("esperado.tsv") + " " + m, 0},
      {"--compare", "--compare " + m + " " + m, 0},
      {"--all", "--compare " + m + " " + par + " --all", 1},
      {"--max-length", "--compare " + m + " " + m + " --max-length 3", 0},
      {"--steps-by-length", "--steps-by-length 3 " + par, 0},
      {"--threads", "--steps-by-length 3 --threads 2 " + par, 0},
      {"--make-exercise", criacao, 0},
      {"--statement", criacao, 0},
      {"--output", criacao, 0},
      {"--extra", criacao + " --extra " + Em("extras.txt"), 0},
      {"--criterion", criacao + " --criterion resultado", 0},
      {"--max-labels", criacao + " --max-labels 20", 0},
      {"--feedback", criacao + " --feedback nota", 0},
      {"--grade", "--grade " + ex + " " + m, 0},
      {"--model", modelo, 0},
      {"--sample", modelo + " --sample 5", 0},
      {"--max-length-sample", modelo + " --max-length-sample 14", 0},
      {"--seed", modelo + " --seed 7", 0},
      {"--gradescope", "--grade " + ex + " " + m + " --gradescope " + Em("gs"), 0},
      {"--csv", "--grade " + ex + " " + m + " --csv " + Em("t.csv"), 0},
      {"--csv-format", "--grade " + ex + " " + m + " --csv " + Em("t.csv") + " --csv-format excel", 0},
      {"--summary", "--grade " + ex + " " + m + " --summary", 0},
      {"--summary-svg", "--grade " + ex + " " + m + " --summary-svg " + Em("r.svg"), 0},
      {"--submission", "--grade " + ex + " --submission " + Em("entrega") + " --gradescope " + Em("gs1"), 0},
      {"--gradescope-autograder", "--gradescope-autograder " + ex + " --output " + Em("a.zip"), 0},
      {"--points", "--gradescope-autograder " + ex + " --output " + Em("a.zip") + " --points 10", 0},
      {"--visibility", "--gradescope-autograder " + ex + " --output " + Em("a.zip") + " --visibility hidden",
       0},
      {"--bundle", "--gradescope-autograder " + ex + " --output " + Em("a.zip") + " --bundle " + VREN_RUN, 0},
  };
  std::set<std::string> cobertas;
  for (const TCaso& c : casos) {
    cobertas.insert(c.Opcao);
    // Catches a row whose command lacks the option it claims to cover, which would otherwise count
    // as run.
    ASSERT_NE(c.Args.find(c.Opcao), std::string::npos) << c.Opcao;
    const TSaida r = VrenRun(c.Args);
    // EXPECT lets the remaining rows run after a failure, and the program's own error text is
    // shown with it.
    EXPECT_EQ(r.Status, c.Status) << c.Opcao << ": vren-run " << c.Args << "\n" << r.Erro;
  }
  // The names come from the program's present output, not from a copy kept here, so a new option
  // is noticed without touching this loop.
  for (const std::string& o : OpcoesCitadas(VrenRun("--help").Saida))
    EXPECT_TRUE(cobertas.count(o)) << o << " is in --help but not run here";
}

// The usage errors as scripts see them: exit status 64 and the message, in
// the language asked for, about the first wrong option from the left.
TEST_F(LinhaDeComando, ErrosDeUsoDizemOQueEOnde) {
  const std::string par = kVrn + "par.vrn", ex = kExercicio;
  // The Portuguese ending shared by most rows; the rows with --lang en spell out their own.
  const std::string ajuda = "\nUse 'vren-run --help' para ver as opções.\n";
  struct TCaso {
    std::string Args;
    std::string Erro;
  };
  // Some rows differ by little on purpose. A last --max-steps has no value, while --max-steps= has
  // an empty one, and each has its own message. --compare with --steps-by-length reports the
  // conflict even when the number is missing too. 65 is the first length above the limit of 64. In
  // -hx the whole word is reported, not its letters one by one.
  const std::vector<TCaso> casos = {
      {"", "vren-run: falta o arquivo do programa (.vrn)" + ajuda},
      {"--bogus " + par, "vren-run: opção desconhecida: --bogus" + ajuda},
      {"-x " + par, "vren-run: opção desconhecida: -x" + ajuda},
      {"-hx", "vren-run: opção desconhecida: -hx" + ajuda},
      {"--max-stepsX " + par, "vren-run: opção desconhecida: --max-stepsX" + ajuda},
      {"--json=1 " + par, "vren-run: opção desconhecida: --json=1" + ajuda},
      {"--grade=1 " + ex + " " + par, "vren-run: opção desconhecida: --grade=1" + ajuda},
      // The first wrong option from the left is the one told; --help after
      // it is not reached, and one before it ends the line there.
      {"--bogus --help", "vren-run: opção desconhecida: --bogus" + ajuda},
      {"--max-steps x --bogus " + par,
       "vren-run: 'x' não é um número de passos válido (--max-steps N, N inteiro de 0 em diante)" + ajuda},
      {"--bogus --max-steps x " + par, "vren-run: opção desconhecida: --bogus" + ajuda},
      // A value is the next argument, whatever it looks like.
      {"--max-steps -5 " + par,
       "vren-run: '-5' não é um número de passos válido (--max-steps N, N inteiro de 0 em "
       "diante)" +
           ajuda},
      {"--max-steps= " + par,
       "vren-run: '' não é um número de passos válido (--max-steps N, N inteiro de 0 em "
       "diante)" +
           ajuda},
      {par + " a --max-steps", "vren-run: falta o número depois de --max-steps" + ajuda},
      {par + " --max-memory", "vren-run: falta o tamanho depois de --max-memory" + ajuda},
      {"--max-memory 1Q " + par,
       "vren-run: '1Q' não é um tamanho de memória válido (--max-memory TAMANHO: bytes, ou um número com o "
       "sufixo "
       "K, M ou G, como 64M; 0 não impõe limite)" +
           ajuda},
      {"--expect", "vren-run: falta o nome do arquivo de correção depois de --expect" + ajuda},
      {"--lang xx " + par, "vren-run: --lang pede pt (português) ou en (inglês)" + ajuda},
      {"--compare --steps-by-length 3 " + par,
       "vren-run: --compare e --steps-by-length não podem ser usados juntos" + ajuda},
      {"--compare --steps-by-length",
       "vren-run: --compare e --steps-by-length não podem ser usados juntos" + ajuda},
      {"--compare " + par + " " + par + " --max-length 65",
       "vren-run: '65' não é um comprimento válido (--max-length N, N inteiro de 0 a 64)" + ajuda},
      {"--compare " + par + " " + par + " --threads", "vren-run: falta o número depois de --threads" + ajuda},
      {"--compare " + par, "vren-run: --compare pede dois arquivos: REFERENCIA.vrn PROGRAMA.vrn" + ajuda},
      {"--grade --make-exercise " + par,
       "vren-run: --make-exercise, --grade e --gradescope-autograder não podem ser usados juntos" + ajuda},
      {"--grade " + ex + " " + par + " --seed", "vren-run: falta o valor depois de --seed" + ajuda},
      {"--grade " + ex + " " + par + " --seed=", "vren-run: o valor de --seed está vazio" + ajuda},
      {"--grade " + ex + " " + par + " --sample x",
       "vren-run: 'x' não é um valor válido para --sample (um inteiro de 0 a 1000000)" + ajuda},
      {"--grade " + ex + " " + par + " --csv-format csv",
       "vren-run: formato de CSV desconhecido 'csv' (--csv-format rfc4180 ou excel)" + ajuda},
      {"--grade " + ex + " " + par + " --max-steps 3",
       "vren-run: --grade usa o limite de passos do exercício; não dê --max-steps" + ajuda},
      {"--grade " + ex + " " + par + " --points x",
       "vren-run: 'x' não é uma pontuação válida (--points P, P de 0 a 1000000)" + ajuda},
      {"--make-exercise " + par + " --statement x --output y --max-labels 0",
       "vren-run: --max-labels pede ao menos 1 rótulo" + ajuda},
      {"--lang en --bogus", "vren-run: unknown option: --bogus\nUse 'vren-run --help' to see the options.\n"},
      {"--lang en --max-steps x " + par,
       "vren-run: 'x' is not a valid number of steps (--max-steps N, N a whole number from 0 up)\n"
       "Use 'vren-run --help' to see the options.\n"},
  };
  for (const TCaso& c : casos) {
    const TSaida r = VrenRun(c.Args);
    EXPECT_EQ(r.Status, 64) << "vren-run " << c.Args;
    // The whole error text must be equal, so an extra warning fails the row as much as a changed
    // word does.
    EXPECT_EQ(r.Erro, c.Erro) << "vren-run " << c.Args;
    // A script that reads the standard output must get nothing from a rejected command line.
    EXPECT_EQ(r.Saida, "") << "vren-run " << c.Args;
  }
}

// What is not an option: "--" ends the options, "-" alone is a word, and
// an option may come after the program and its words.
TEST_F(LinhaDeComando, PalavrasQueComecamPorHifen) {
  const std::string par = kVrn + "par.vrn";
  // Here the value is joined with "=", the other accepted form. After "--", --help is a word for
  // the program to run on, so the result has a line for it and no help text.
  const TSaida r = VrenRun("--max-steps=3 " + par + " -- -a --help");
  EXPECT_EQ(r.Status, 0) << r.Erro;
  EXPECT_EQ(r.Saida, "-a\tPalavra Aceita\t1\t-a\n--help\tPalavra Aceita\t1\t--help\n");
  // --json comes after the word "-" and still applies to it, so the answer is JSON and not the
  // tab-separated line seen above.
  const TSaida h = VrenRun(par + " - --json");
  EXPECT_EQ(h.Status, 0) << h.Erro;
  EXPECT_EQ(h.Saida,
            "{\"palavra\":\"-\",\"resultado\":\"ACEITA\",\"mensagem\":\"Palavra "
            "Aceita\",\"passos\":1,\"x\":\"-\"}\n");
}

}  // namespace
