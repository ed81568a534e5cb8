// SPDX-License-Identifier: GPL-3.0-or-later
// vren-run --make-exercise and --grade: what they write, their exit status,
// one result per student file whatever is wrong with it, the same results
// with any number of threads, and the Gradescope and CSV files.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the vren-run binary through the shell in its exercise modes and checks the exit status, the
// two output streams and the files left behind. VrenRun turns one argument string into a TSaida;
// Linhas and Campos then cut its standard output into lines and tab-separated fields for exact
// comparison. The fixture gives each test a scratch folder that already holds a statement file,
// and Em names paths inside it. Programs and ready exercises come from directories fixed at
// compile time by macros.
struct TSaida {
  int Status = -1;
  std::string Saida, Erro;
};

TSaida VrenRun(const std::string& args) {
  // The pipe from popen carries standard output alone, so standard error goes to this file. The
  // process id in its name keeps test processes that run at the same time apart.
  const fs::path erro = fs::temp_directory_path() / ("vren_exercicio_" + std::to_string(::getpid()) + ".err");
  // The shell splits args at spaces, so the paths put into it must hold no spaces or shell
  // characters.
  const std::string comando = std::string(VREN_RUN) + " " + args + " 2>" + erro.string();
  TSaida r;
  FILE* f = ::popen(comando.c_str(), "r");
  char buf[4096];
  // The pipe is read to its end before pclose, so a long output neither blocks the child nor gets
  // cut.
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.Saida.append(buf, n);
  const int status = ::pclose(f);
  // This is the status of the shell, which passes on the exit code of vren-run; -1 matches no
  // status that a test expects.
  r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream e(erro);
  std::ostringstream s;
  s << e.rdbuf();
  r.Erro = s.str();
  fs::remove(erro);
  return r;
}

// A file that cannot be opened reads as an empty string, so the test fails on the comparison and
// not on an exception.
std::string Le(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// An empty field between two tabs is kept, but one after the last tab is lost: "a\t\tb" gives
// three fields, "a\t" gives one.
std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> c;
  std::stringstream s(linha);
  std::string x;
  while (std::getline(s, x, '\t')) c.push_back(x);
  return c;
}

// A final line end adds no empty element, and a CR before it stays in the line, which is why the
// CSV header below is compared with \r.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> l;
  std::stringstream s(texto);
  std::string x;
  while (std::getline(s, x)) l.push_back(x);
  return l;
}

const std::string kVrn = std::string(VREN_TEST_DATA) + "/vrn/";
const std::string kModelos = std::string(VREN_DADOS) + "/exercicios/modelos/";
const std::string kExercicios = std::string(VREN_EXERCICIOS) + "/";

class Exercicio : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::temp_directory_path() / ("vren_exercicio_" + std::to_string(::getpid()));
    fs::create_directories(pasta_);
    std::ofstream(pasta_ / "enunciado.txt") << "Par de a\nAceite as palavras com um número par de a.\n";
  }
  void TearDown() override { fs::remove_all(pasta_); }
  std::string Em(const std::string& nome) const { return (pasta_ / nome).string(); }

  fs::path pasta_;
};

TEST_F(Exercicio, CriaEDizQuantasPalavrasFicaramDeFora) {
  // There are 1 + 2 + 4 + 8 + 16 = 31 words up to length 4 over {a, b}. Leaving out the 15 that
  // start with a keeps the empty word and the 15 that start with b, 16 in all.
  const TSaida r =
      VrenRun("--make-exercise " + kVrn + "cresce_com_a.vrn --max-length 4 --max-steps 500 --statement " +
              Em("enunciado.txt") + " --output " + Em("e.vrnx"));
  ASSERT_EQ(r.Status, 0) << r.Erro;
  // The words that start with a, 1 + 2 + 4 + 8, grow X until the step limit.
  EXPECT_NE(r.Saida.find(
                "16 palavras (16 até o comprimento 4 sobre {a, b}, 0 extras), critério aceitacao, limite de "
                "500 passos"),
            std::string::npos)
      << r.Saida;
  EXPECT_NE(
      r.Saida.find("15 palavras deixadas de fora porque o modelo não parou nelas (15 no limite de passos"),
      std::string::npos)
      << r.Saida;
  EXPECT_TRUE(fs::exists(Em("e.vrnx")));
  // The model is right on every word left in; the file holds no flowchart.
  const TSaida g = VrenRun("--grade " + Em("e.vrnx") + " " + kVrn + "cresce_com_a.vrn");
  EXPECT_EQ(g.Status, 0) << g.Saida << g.Erro;
  EXPECT_EQ(Le(Em("e.vrnx")).find("Partida"), std::string::npos);
}

TEST_F(Exercicio, ErrosDeUsoEDeArquivo) {
  const std::string modelo = kModelos + "01-par-de-as.vrn";
  const std::string enun = " --statement " + Em("enunciado.txt");
  struct TCaso {
    std::string Args;
    int Status;
    std::string NoErro;
  };
  // Status 64 is for wrong usage, 2 for a file that cannot be read as what it should be, and 3 for
  // a program that fails verification. NoErro is only a fragment, searched for anywhere in
  // standard error.
  const TCaso casos[] = {
      {"--make-exercise " + modelo + " --output " + Em("x.vrnx"), 64, "pede --statement"},
      {"--make-exercise " + modelo + enun, 64, "pede --output"},
      {"--make-exercise " + modelo + enun + " --output " + Em("x.vrnx") + " --criterion aceita", 64,
       "critério desconhecido 'aceita'"},
      {"--make-exercise " + modelo + " --statement " + Em("falta.txt") + " --output " + Em("x.vrnx"), 2,
       "falta.txt: arquivo não encontrado"},
      {"--make-exercise " + Em("falta.vrn") + enun + " --output " + Em("x.vrnx"), 2, "falta.vrn"},
      {"--make-exercise " + kVrn + "sem_parada.vrn" + enun + " --output " + Em("x.vrnx"), 3, "verificação"},
      {"--make-exercise --grade " + modelo, 64, "não podem ser usados juntos"},
      {"--grade " + kExercicios + "01-par-de-as.vrnx", 64, "ao menos um programa"},
      {"--grade " + kExercicios + "01-par-de-as.vrnx --max-length 3 " + modelo, 64,
       "comprimento do exercício"},
      {"--grade " + modelo + " " + modelo, 2, "não começa com \"VRNX\""},
      {"--grade " + kExercicios + "01-par-de-as.vrnx --compare " + modelo, 64, "não se usam com --compare"},
  };
  for (const TCaso& c : casos) {
    const TSaida r = VrenRun(c.Args);
    EXPECT_EQ(r.Status, c.Status) << c.Args << "\n" << r.Erro;
    EXPECT_NE(r.Erro.find(c.NoErro), std::string::npos) << c.Args << "\n" << r.Erro;
  }
  // The cases that pass --output for a new exercise all name this file, so one check after the
  // loop shows that no failure left an output behind.
  EXPECT_FALSE(fs::exists(Em("x.vrnx")));
}

TEST_F(Exercicio, CorrigeUmaTurma) {
  const std::string ex = kExercicios + "01-par-de-as.vrnx";
  const std::string certo = kVrn + "paridade.vrn";  // even number of a's over {a, b}
  const std::string errado = kVrn + "par.vrn";      // accepts every word at once
  const std::string falta = Em("falta.vrn");
  const std::string invalido = kVrn + "sem_parada.vrn";
  const TSaida r = VrenRun("--grade " + ex + " " + certo + " " + errado + " " + falta + " " + invalido +
                           " --gradescope " + pasta_.string() + " --csv " + Em("turma.csv"));
  // One program that is not right is enough for status 1, yet the other files still get their
  // lines, in the order of the arguments.
  EXPECT_EQ(r.Status, 1) << r.Erro;
  const std::vector<std::string> l = Linhas(r.Saida);
  ASSERT_EQ(l.size(), 4u) << r.Saida;
  EXPECT_EQ(Campos(l[0]), (std::vector<std::string>{certo, "100.0", "8191", "CORRETO"}));
  // Right on the words with an even number of a's: all of length 0, half of
  // each other length: (1 + 12 × 0.5) / 13.
  EXPECT_EQ(Campos(l[1]),
            (std::vector<std::string>{errado, "53.8", "8191", "DIFERE", "a", "REJEITADA", "ACEITA"}));
  const auto c2 = Campos(l[2]);
  // The size is asserted before indexing, since Campos returns only the fields that were there.
  ASSERT_EQ(c2.size(), 5u) << l[2];
  EXPECT_EQ(c2[3], "ERRO");
  EXPECT_NE(c2[4].find("Arquivo não encontrado"), std::string::npos);
  const auto c3 = Campos(l[3]);
  ASSERT_EQ(c3.size(), 5u) << l[3];
  EXPECT_NE(c3[4].find("não passou na verificação"), std::string::npos);

  // --gradescope takes a folder, and the results.json inside it is what gets checked.
  const std::string gs = Le(pasta_ / "results.json");
  EXPECT_NE(gs.find("\"tests\":["), std::string::npos) << gs;
  EXPECT_NE(gs.find("\"name\":\"" + certo + "\",\"score\":100.0,\"max_score\":100,\"status\":\"passed\""),
            std::string::npos)
      << gs;
  EXPECT_NE(gs.find("Correto: as 8191 palavras até o tamanho 12 conferem"), std::string::npos) << gs;
  EXPECT_NE(gs.find("\"score\":53.8,\"max_score\":100,\"status\":\"failed\""), std::string::npos) << gs;
  EXPECT_NE(gs.find("A menor palavra em que o programa difere: \\\"a\\\""), std::string::npos) << gs;

  const std::vector<std::string> csv = Linhas(Le(Em("turma.csv")));
  // One header and one row per student file, the two in error included.
  ASSERT_EQ(csv.size(), 5u);
  EXPECT_EQ(csv[0], "arquivo,nota,palavras,concordam,situacao,palavra,esperado,obtido,retorno\r");
  // rfind with position 0 tests for a prefix. The retorno column comes last and is left out of the
  // comparison.
  EXPECT_EQ(csv[1].rfind(certo + ",100.0,8191,8191,CORRETO,,,,", 0), 0u) << csv[1];
  // The words with an even number of a's are 1 + (1 + 2 + ... + 2048) = 4096 of 8191. That would
  // be 50.0 as a plain share; 53.8 comes from averaging over the 13 lengths.
  EXPECT_EQ(csv[2].rfind(errado + ",53.8,8191,4096,DIFERE,a,REJEITADA,ACEITA,", 0), 0u) << csv[2];
}

TEST_F(Exercicio, TodosCertosSaiComZeroEJson) {
  const TSaida r = VrenRun("--grade --json " + kExercicios + "12-inverte.vrnx " + kModelos +
                           "12-inverte.vrn " + kModelos + "12-inverte.vrn");
  EXPECT_EQ(r.Status, 0) << r.Erro;
  const auto l = Linhas(r.Saida);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].rfind("{\"arquivo\":", 0), 0u);
  EXPECT_NE(l[0].find("\"situacao\":\"CORRETO\",\"nota\":100.0,\"palavras\":8191"), std::string::npos)
      << l[0];
}

TEST_F(Exercicio, XFinalMostraOsDoisX) {
  // gira-x rotates X back to itself: accepted, but X is not reversed.
  const TSaida r = VrenRun("--grade " + kExercicios + "12-inverte.vrnx " + std::string(VREN_DADOS) +
                           "/exemplos/gira-x.vrn");
  EXPECT_EQ(r.Status, 1) << r.Erro;
  // The score counts palindromes, which are equal to their reverse: their share at length n is 1 /
  // 2^floor(n/2), and the shares of lengths 0 to 12 add up to 3.953, so 3.953 / 13 gives 30.4. The
  // last two fields are the expected and the obtained X for ab, the shortest word that is not a
  // palindrome.
  EXPECT_EQ(Campos(Linhas(r.Saida).at(0)),
            (std::vector<std::string>{std::string(VREN_DADOS) + "/exemplos/gira-x.vrn", "30.4", "8191",
                                      "DIFERE", "ab", "ACEITA", "ACEITA", "ba", "ab"}));
}

TEST_F(Exercicio, MesmoResultadoComQualquerNumeroDeThreads) {
  // 797,164 words over {a, b, c}; par_abc.vrn answers another question.
  const std::string args = "--grade " + kExercicios + "08-anbncn.vrnx " + kVrn + "par_abc.vrn " + kVrn +
                           "par_abc_errado.vrn " + kModelos + "08-anbncn.vrn --json";
  const TSaida um = VrenRun(args + " --threads 1");
  const TSaida oito = VrenRun(args + " --threads 8");
  EXPECT_EQ(um.Status, 1);
  EXPECT_EQ(oito.Status, 1);
  // Without this count, two empty outputs would also pass the comparison below.
  EXPECT_EQ(Linhas(um.Saida).size(), 3u);
  EXPECT_EQ(um.Saida, oito.Saida);
}

TEST_F(Exercicio, ExercicioDanificadoSaiComDois) {
  std::string bytes = Le(kExercicios + "07-palindromos.vrnx");
  bytes.resize(bytes.size() - 20);
  std::ofstream(Em("cortado.vrnx"), std::ios::binary) << bytes;
  const TSaida r = VrenRun("--grade " + Em("cortado.vrnx") + " " + kModelos + "07-palindromos.vrn");
  EXPECT_EQ(r.Status, 2);
  // A damaged exercise stops the whole run before any result line, unlike a bad student file,
  // which only gets its own ERRO line.
  EXPECT_EQ(r.Saida, "");
  EXPECT_NE(r.Erro.find("cortado.vrnx: byte "), std::string::npos) << r.Erro;
  EXPECT_NE(r.Erro.find("o arquivo está cortado"), std::string::npos) << r.Erro;
}

}  // namespace
