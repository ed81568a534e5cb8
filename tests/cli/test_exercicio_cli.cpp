// SPDX-License-Identifier: GPL-3.0-or-later
// vren-run --make-exercise and --grade: what they write, their exit status,
// one result per student file whatever is wrong with it, the same results
// with any number of threads, the Gradescope and CSV files, the faults a
// class's files brought out, the model's sample, the label budget, the
// summary and the Gradescope autograder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/vrn.h"
#include "model/cp1252.h"
#include "tests/support/shell.h"
#include "tests/support/tabela.h"

namespace {

namespace fs = std::filesystem;
using vren::teste::Shell;
using vren::teste::TSaida;

// The arguments are pasted as they stand into a shell command line, so a caller must itself put
// single quotes around a name that holds spaces, double quotes or other characters the shell would
// act on.
TSaida VrenRun(const std::string& args) { return Shell(std::string(VREN_RUN) + " " + args); }

// Reads in binary so that a byte-order mark, CR LF and bytes that are not UTF-8 reach the checks
// unchanged. A file that cannot be opened gives an empty string, not a failure, so it shows up
// only when a later check looks for some content.
std::string Le(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Empty fields between TABs are kept, but getline yields nothing after a final TAB: "x\t\ty" gives
// three fields and "x\t" only one. Tests that index the result assert its size first or use at().
std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> c;
  std::stringstream s(linha);
  std::string x;
  while (std::getline(s, x, '\t')) c.push_back(x);
  return c;
}

// Splits at LF alone, so a line that ended in CR LF keeps its CR, which the check of the CSV
// header relies on. The final LF adds no extra line, while an empty line in the middle counts.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> l;
  std::stringstream s(texto);
  std::string x;
  while (std::getline(s, x)) l.push_back(x);
  return l;
}

// These folders end in a slash because the tests append file names to them directly.
const std::string kVrn = std::string(VREN_TEST_DATA) + "/vrn/";
const std::string kModelos = std::string(VREN_DADOS) + "/exercicios/modelos/";
const std::string kExercicios = std::string(VREN_EXERCICIOS) + "/";

// Gives each test a folder of its own with a statement file in it. Whatever a test writes goes
// under that folder, so nothing has to be cleaned up one by one.
class Exercicio : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests within one process reuse the name, which works because they run in turn and TearDown
    // deletes the folder in between.
    pasta_ = fs::temp_directory_path() / ("vren_exercicio_" + std::to_string(::getpid()));
    fs::create_directories(pasta_);
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before any command reads it. Other files in these tests are written the same
    // way for the same reason.
    std::ofstream(pasta_ / "enunciado.txt") << "Par de a\nAceite as palavras com um número par de a.\n";
  }
  void TearDown() override { fs::remove_all(pasta_); }
  // Only builds the path: a nested name such as "a/b" creates no folder, which lets tests ask
  // whether the program creates it.
  std::string Em(const std::string& nome) const { return (pasta_ / nome).string(); }

  fs::path pasta_;
};

TEST_F(Exercicio, CriaEDizQuantasPalavrasFicaramDeFora) {
  // Over {a, b} there are 1 + 2 + 4 + 8 + 16 = 31 words up to length 4. The 15 that start with a
  // never halt, which leaves the 16 the message announces: the empty word and those that start
  // with b.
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

// Goes through commands that must be refused and tells the refusals apart by exit status: 64 for
// options that are missing, unknown or in conflict, 2 for a file that cannot be used, and 3 for a
// model that does not pass the verification.
TEST_F(Exercicio, ErrosDeUsoEDeArquivo) {
  const std::string modelo = kModelos + "01-par-de-as.vrn";
  const std::string enun = " --statement " + Em("enunciado.txt");
  struct TCaso {
    std::string Args;
    int Status;
    std::string NoErro;
  };
  // With --grade the first file is the exercise and the others are the programs. That is why one
  // file alone is a usage error, and why a .vrn in first place is refused for not starting with
  // "VRNX".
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
  // Every case that names an output names this same path, so one check after the loop shows that
  // none of the refused commands left a file behind.
  EXPECT_FALSE(fs::exists(Em("x.vrnx")));
}

// Four files, each with a different fate: right, wrong, missing, and unfit to run. Each must get
// its own line, in the order of the command line, and a bad one must not stop those after it.
TEST_F(Exercicio, CorrigeUmaTurma) {
  const std::string ex = kExercicios + "01-par-de-as.vrnx";
  const std::string certo = kVrn + "paridade.vrn";  // even number of a's over {a, b}
  const std::string errado = kVrn + "par.vrn";      // accepts every word at once
  const std::string falta = Em("falta.vrn");
  const std::string invalido = kVrn + "sem_parada.vrn";
  const TSaida r = VrenRun("--grade " + ex + " " + certo + " " + errado + " " + falta + " " + invalido +
                           " --gradescope " + pasta_.string() + " --csv " + Em("turma.csv"));
  EXPECT_EQ(r.Status, 1) << r.Erro;
  const std::vector<std::string> l = Linhas(r.Saida);
  ASSERT_EQ(l.size(), 4u) << r.Saida;
  // 8191 is 2^13 - 1, the number of words of length 0 to 12 over {a, b}.
  EXPECT_EQ(Campos(l[0]), (std::vector<std::string>{certo, "100.0", "8191", "CORRETO"}));
  // Right on the words with an even number of a's: all of length 0, half of
  // each other length: (1 + 12 × 0.5) / 13.
  EXPECT_EQ(Campos(l[1]),
            (std::vector<std::string>{errado, "53.8", "8191", "DIFERE", "a", "REJEITADA", "ACEITA"}));
  const auto c2 = Campos(l[2]);
  // A file that could not be graded has five fields, with the message in the last one. The size is
  // asserted before the fields are read because an index past the end of a vector is undefined
  // behaviour.
  ASSERT_EQ(c2.size(), 5u) << l[2];
  EXPECT_EQ(c2[3], "ERRO");
  EXPECT_NE(c2[4].find("Arquivo não encontrado"), std::string::npos);
  const auto c3 = Campos(l[3]);
  ASSERT_EQ(c3.size(), 5u) << l[3];
  EXPECT_NE(c3[4].find("não passou na verificação"), std::string::npos);

  const std::string gs = Le(pasta_ / "results.json");
  EXPECT_NE(gs.find("\"tests\":["), std::string::npos) << gs;
  EXPECT_NE(gs.find("\"name\":\"" + certo + "\",\"score\":100.0,\"max_score\":100,\"status\":\"passed\""),
            std::string::npos)
      << gs;
  EXPECT_NE(gs.find("Correto: as 8191 palavras até o tamanho 12 conferem"), std::string::npos) << gs;
  EXPECT_NE(gs.find("\"score\":53.8,\"max_score\":100,\"status\":\"failed\""), std::string::npos) << gs;
  EXPECT_NE(gs.find("A menor palavra em que o programa difere: \\\"a\\\""), std::string::npos) << gs;

  const std::vector<std::string> csv = Linhas(Le(Em("turma.csv")));
  // The header and one line for each of the four files, the two that could not be graded included.
  ASSERT_EQ(csv.size(), 5u);
  // The CR belongs to the expected text: the file ends its lines in CR LF and Linhas cuts only at
  // LF.
  EXPECT_EQ(csv[0], "arquivo,nota,palavras,concordam,situacao,palavra,esperado,obtido,retorno\r");
  // rfind with position 0 can match only at the start, so this tests a prefix. The feedback
  // column, the last one, is left out of the comparison.
  EXPECT_EQ(csv[1].rfind(certo + ",100.0,8191,8191,CORRETO,,,,", 0), 0u) << csv[1];
  // The 4096 words that agree are the empty word and half of each length from 1 to 12: 1 + (1 + 2
  // + ... + 2048) = 1 + 4095. The plain ratio 4096 / 8191 would give 50.0; the grade is 53.8
  // because each length weighs the same.
  EXPECT_EQ(csv[2].rfind(errado + ",53.8,8191,4096,DIFERE,a,REJEITADA,ACEITA,", 0), 0u) << csv[2];
}

// The same file is given twice on purpose: results go by position on the command line, so a
// repeated name still gets two lines.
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
  // X comes back unchanged, so the program is right just on palindromes. Their share of the words
  // of length n is 1 / 2^(n / 2), with n / 2 rounded down; over the lengths 0 to 12 the shares add
  // up to 3.953, and 3.953 / 13 is 30.4%. The result is ACEITA on both sides, so only the last two
  // fields, the expected X and the one obtained, show the difference on "ab".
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
  EXPECT_EQ(Linhas(um.Saida).size(), 3u);
  // The whole output is compared, not only the grades: neither the order of the lines nor the
  // first differing word may depend on which thread finishes first.
  EXPECT_EQ(um.Saida, oito.Saida);
}

TEST_F(Exercicio, ExercicioDanificadoSaiComDois) {
  std::string bytes = Le(kExercicios + "07-palindromos.vrnx");
  // Dropping the last 20 bytes leaves the beginning of the file intact, so the damage has to be
  // noticed further on than the "VRNX" mark.
  bytes.resize(bytes.size() - 20);
  std::ofstream(Em("cortado.vrnx"), std::ios::binary) << bytes;
  const TSaida r = VrenRun("--grade " + Em("cortado.vrnx") + " " + kModelos + "07-palindromos.vrn");
  EXPECT_EQ(r.Status, 2);
  // No result line may come out: without a whole exercise there is nothing to grade against, so
  // this is a failure of the command and not of a student's program.
  EXPECT_EQ(r.Saida, "");
  EXPECT_NE(r.Erro.find("cortado.vrnx: byte "), std::string::npos) << r.Erro;
  EXPECT_NE(r.Erro.find("o arquivo está cortado"), std::string::npos) << r.Erro;
}

// ---------------------------------------------------------------------------
// The faults a class's files brought out, one fixture each

void GravaPrograma(const std::string& caminho, const vren::TPrograma& p) {
  // GravaFluxograma returns the bytes of a .vrn file, and binary mode writes them without
  // translation.
  std::ofstream(caminho, std::ios::binary) << vren::GravaFluxograma(p);
}

// The palindromes exercise tabulated (the words up to 12 and its 5 extras):
// 8,208 labels, right on every word of the exercise, wrong on the first
// longer palindrome.
std::string TabelaPalindromos(const std::string& caminho) {
  vren::teste::Construtor c;
  std::vector<std::string> extras =
      Linhas(Le(std::string(VREN_DADOS) + "/exercicios/extras/07-palindromos.txt"));
  // The extras go into the table along with the words up to length 12, since the tests need a
  // program that is right on every word of the exercise and fails only beyond it.
  vren::teste::Tabela(c, "ab", 12, vren::teste::Palindromo, extras);
  GravaPrograma(caminho, c.p);
  return caminho;
}

// Grades the same table twice, without and with --model. Only the second run, which adds words
// longer than those in the table, may tell it from a real solution.
TEST_F(Exercicio, UmaTabelaDasPalavrasNaoPassaComOModelo) {
  const std::string ex = kExercicios + "07-palindromos.vrnx";
  const std::string tabela = TabelaPalindromos(Em("tabela.vrn"));
  // The exercise alone cannot tell it from a right answer.
  const TSaida so = VrenRun("--grade " + ex + " " + tabela);
  // 8196 is the 8191 words up to length 12 plus the 5 extras.
  EXPECT_EQ(Campos(Linhas(so.Saida).at(0)), (std::vector<std::string>{tabela, "100.0", "8196", "CORRETO"}));
  // The model's sample of longer words can.
  const TSaida r = VrenRun("--grade --model " + kModelos + "07-palindromos.vrn " + ex + " " + tabela + " " +
                           kModelos + "07-palindromos.vrn");
  EXPECT_EQ(r.Status, 1) << r.Erro;
  const auto l = Linhas(r.Saida);
  // The line that describes the sample comes first, so the results of the two programs are at
  // indexes 1 and 2.
  ASSERT_EQ(l.size(), 3u) << r.Saida;
  // The sample starts at 13, one past the exercise's maximum length, so none of its words can be
  // among those up to 12 that the table holds.
  EXPECT_EQ(l[0].rfind("# amostra: 1000 palavras de 13 a 24 símbolos, semente 1", 0), 0u) << l[0];
  const auto t = Campos(l[1]);
  ASSERT_GE(t.size(), 7u) << l[1];
  EXPECT_EQ(t[3], "DIFERE");
  // The exact grade depends on which words the sample drew, so only the bound is checked.
  EXPECT_LT(std::stod(t[1]), 100.0);
  EXPECT_EQ(t[5], "ACEITA");  // a longer palindrome
  // The differing word must read the same backwards and, by the next check, be longer than 12: the
  // table fails on a palindrome it does not hold, not on a word of the exercise.
  EXPECT_EQ(t[4], std::string(t[4].rbegin(), t[4].rend()));
  EXPECT_GT(t[4].size(), 12u);
  // The model itself: every word, the sample's too.
  EXPECT_EQ(Campos(l[2]).at(3), "CORRETO") << l[2];
  // A model that is not the exercise's is refused.
  const TSaida outro = VrenRun("--grade --model " + kModelos + "01-par-de-as.vrn " + ex + " " + tabela);
  EXPECT_EQ(outro.Status, 2);
  EXPECT_NE(outro.Erro.find("o modelo não é o deste exercício"), std::string::npos) << outro.Erro;
}

TEST_F(Exercicio, OLimiteDeRotulosDaZeroComOMotivo) {
  const std::string tabela = TabelaPalindromos(Em("tabela.vrn"));
  // The exercise is made again here because the label limit is set when an exercise is created,
  // not when it is graded.
  const TSaida m =
      VrenRun("--make-exercise " + kModelos + "07-palindromos.vrn --max-length 12 --max-labels 100" +
              " --statement " + Em("enunciado.txt") + " --output " + Em("p.vrnx"));
  ASSERT_EQ(m.Status, 0) << m.Erro;
  EXPECT_NE(m.Saida.find("limite de rótulos: 100"), std::string::npos) << m.Saida;
  const TSaida r =
      VrenRun("--grade --json " + Em("p.vrnx") + " " + tabela + " " + kModelos + "07-palindromos.vrn");
  EXPECT_EQ(r.Status, 1);
  const auto l = Linhas(r.Saida);
  ASSERT_EQ(l.size(), 2u);
  // This kind of table earned 100.0 in the test above. Here its 8208 labels exceed the limit of
  // 100, which gives an error and a grade of zero however right its answers are.
  EXPECT_NE(l[0].find("\"situacao\":\"ERRO\",\"nota\":0.0"), std::string::npos) << l[0];
  EXPECT_NE(l[0].find("o programa tem 8208 rótulos, e o exercício permite no máximo 100"), std::string::npos)
      << l[0];
  // The limit is checked for each program separately: the model, within the 100 labels, is graded
  // as usual after the refused one.
  EXPECT_NE(l[1].find("\"situacao\":\"CORRETO\""), std::string::npos) << l[1];
}

TEST_F(Exercicio, UmExercicioSemPalavrasERecusado) {
  // cresce.vrn never halts: every word would be left out.
  const TSaida r =
      VrenRun("--make-exercise " + kVrn + "cresce.vrn --max-length 3 --max-steps 100 --statement " +
              Em("enunciado.txt") + " --output " + Em("vazio.vrnx"));
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Erro.find("não tem nenhuma palavra para conferir"), std::string::npos) << r.Erro;
  // Four words are one for each length from 0 to 3, as an alphabet of a single symbol gives.
  EXPECT_NE(r.Erro.find("4 palavras deixadas de fora"), std::string::npos) << r.Erro;
  // The refusal must come before the output is written, or an exercise that checks nothing would
  // be left on the disk.
  EXPECT_FALSE(fs::exists(Em("vazio.vrnx")));
}

TEST_F(Exercicio, NomesQueNaoSaoTextoNaoQuebramOJsonNemOTsv) {
  // A hexadecimal escape in C++ goes on for as long as hexadecimal digits follow. Here the
  // backslash ends the first one and the dot ends the second, so the name holds exactly the two
  // bytes meant.
  const std::string nome = Em("aluno\xE9\x01.vrn");  // Latin-1 é and a control byte
  fs::copy_file(kVrn + "par.vrn", nome);
  const std::string ex = kExercicios + "01-par-de-as.vrnx";
  const TSaida j = VrenRun("--grade --json " + ex + " '" + nome + "' --gradescope " + Em("gs"));
  EXPECT_EQ(j.Status, 1) << j.Erro;
  const std::string gs = Le(pasta_ / "gs" / "results.json");
  for (const std::string& texto : {j.Saida, gs}) {
    EXPECT_TRUE(vren::cp1252::Utf8Valido(texto)) << texto;
    EXPECT_NE(texto.find("aluno\\\\xE9\\u0001.vrn"), std::string::npos) << texto;
  }
  const TSaida t = VrenRun("--grade " + ex + " '" + nome + "'");
  EXPECT_TRUE(vren::cp1252::Utf8Valido(t.Saida));
  // The tab-separated form has no JSON escaping on top, so the same byte shows with a single
  // backslash.
  EXPECT_NE(t.Saida.find("aluno\\xE9"), std::string::npos) << t.Saida;
}

TEST_F(Exercicio, PlanilhaNaoDeixaUmNomeVirarFormula) {
  const std::string ex = kExercicios + "01-par-de-as.vrnx";
  std::string nomes;
  // Spreadsheets may take a cell that begins with one of these four characters as a formula.
  for (const char* n : {"@SUM(1+1).vrn", "=1+1.vrn", "+1.vrn", "-1.vrn"}) {
    fs::copy_file(kVrn + "paridade.vrn", pasta_ / n);
    nomes += std::string(" '") + n + "'";
  }
  for (const char* formato : {"rfc4180", "excel"}) {
    // Running inside the folder keeps the names bare; with a full path they would begin with a
    // slash and the test would show nothing. The "--" ends the options, without which "-1.vrn"
    // would be read as one.
    const TSaida r = Shell("cd " + pasta_.string() + " && " + std::string(VREN_RUN) + " --grade --csv t.csv" +
                           " --csv-format " + formato + " -- " + ex + nomes);
    const auto csv = Linhas(Le(Em("t.csv")));
    ASSERT_EQ(csv.size(), 5u) << formato << r.Erro;
    for (std::size_t i = 1; i < csv.size(); ++i) {
      const std::string linha = csv[i].rfind("\xEF\xBB\xBF", 0) == 0 ? csv[i].substr(3) : csv[i];
      // The apostrophe in front makes the cell plain text to a spreadsheet. It must be there in
      // both formats.
      EXPECT_EQ(linha[0], '\'') << formato << ": " << linha;
    }
  }
}

TEST_F(Exercicio, PastasDeResultadoSaoCriadasEUmaFalhaTemSeuCodigo) {
  const std::string ex = kExercicios + "01-par-de-as.vrnx";
  // None of the three target folders exists yet, and each is nested or has a name of its own, so
  // the program has to create the whole path.
  const TSaida r = VrenRun("--grade " + ex + " " + kVrn + "paridade.vrn --gradescope " + Em("a/b") +
                           " --csv " + Em("c/d/t.csv") + " --summary-svg " + Em("e/r.svg"));
  EXPECT_EQ(r.Status, 0) << r.Erro;
  EXPECT_TRUE(fs::exists(pasta_ / "a" / "b" / "results.json"));
  EXPECT_TRUE(fs::exists(pasta_ / "c" / "d" / "t.csv"));
  EXPECT_TRUE(fs::exists(pasta_ / "e" / "r.svg"));
  // A folder where a file is: not "a student differs" (1), but 4.
  std::ofstream(Em("arquivo")) << "x";
  // "arquivo" is a regular file, so no folder can be created by that name and the CSV cannot be
  // written.
  const TSaida f = VrenRun("--grade " + ex + " " + kVrn + "paridade.vrn --csv " + Em("arquivo/t.csv"));
  EXPECT_EQ(f.Status, 4) << f.Erro;
  EXPECT_NE(f.Erro.find("arquivo/t.csv"), std::string::npos) << f.Erro;
  // The grading was finished and printed all the same. Only the status tells that a result file
  // could not be written, and it replaces the 0 that a correct program would give.
  EXPECT_EQ(Campos(Linhas(f.Saida).at(0)).at(3), "CORRETO");
}

TEST_F(Exercicio, UmExercicioEntregueComoProgramaEDitoAssim) {
  const std::string ex = kExercicios + "01-par-de-as.vrnx";
  const TSaida r = VrenRun("--grade " + ex + " " + kExercicios + "07-palindromos.vrnx");
  EXPECT_EQ(r.Status, 1);
  const auto c = Campos(Linhas(r.Saida).at(0));
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[3], "ERRO");
  EXPECT_NE(c[4].find("é um exercício (.vrnx), não um programa (.vrn)"), std::string::npos) << c[4];
  // A complaint about a line would mean that the exercise had been parsed as a program; the kind
  // of file has to be recognized before that.
  EXPECT_EQ(c[4].find("Linha"), std::string::npos) << c[4];
  EXPECT_TRUE(vren::cp1252::Utf8Valido(r.Saida));
  const TSaida p = VrenRun(ex + " a");
  // Among the files of a class the mistake is one student's error line and the status is 1. When
  // the file is the only program to run, the command itself fails with 2.
  EXPECT_EQ(p.Status, 2);
  EXPECT_NE(p.Erro.find("é um exercício (.vrnx), não um programa (.vrn)"), std::string::npos) << p.Erro;
}

TEST_F(Exercicio, RetornoEmPalavrasDoAlunoNasDuasLinguas) {
  const std::string ex = kExercicios + "01-par-de-as.vrnx";
  // laco.vrn proves an endless loop on "a".
  for (const char* lingua : {"pt", "en"}) {
    // Both languages write to the same results.json, so it has to be read inside the loop, before
    // the next run replaces it.
    const TSaida r = VrenRun(std::string("--lang ") + lingua + " --grade " + ex + " " + kVrn + "laco.vrn " +
                             kVrn + "paridade.vrn --gradescope " + pasta_.string());
    EXPECT_EQ(r.Status, 1) << r.Erro;
    const std::string gs = Le(pasta_ / "results.json");
    const bool pt = std::string(lingua) == "pt";
    EXPECT_NE(gs.find(pt ? "o programa: laço infinito" : "the program: infinite loop"), std::string::npos)
        << gs;
    EXPECT_NE(gs.find(pt ? "Esperado: rejeitada" : "Expected: rejected"), std::string::npos) << gs;
    // The result codes of the tab-separated output are the same in both languages and must not
    // leak into the text a student reads.
    EXPECT_EQ(gs.find("LACO"), std::string::npos) << gs;
    EXPECT_EQ(gs.find("REJEITADA"), std::string::npos) << gs;
    EXPECT_NE(gs.find(pt ? "Nota: 100.0 de 100" : "Score: 100.0 out of 100"), std::string::npos) << gs;
  }
}

// ---------------------------------------------------------------------------
// What was built on top: feedback levels, the sheet, the summary, Gradescope

bool TemPython() { return Shell("python3 -c 'import csv, json, zipfile'").Status == 0; }

// Grades the same wrong program in two ways: as one of a class, where the stored feedback level
// does not shorten the report, and with --submission, where it does.
TEST_F(Exercicio, NivelDeRetornoGuardadoOProfessorVeTudo) {
  const TSaida m =
      VrenRun("--make-exercise " + kModelos + "01-par-de-as.vrn --max-length 6 --feedback palavra" +
              " --statement " + Em("enunciado.txt") + " --output " + Em("p.vrnx"));
  ASSERT_EQ(m.Status, 0) << m.Erro;
  EXPECT_NE(m.Saida.find("retorno ao aluno: palavra"), std::string::npos) << m.Saida;
  // The teacher's grading tells everything.
  const TSaida g = VrenRun("--grade " + Em("p.vrnx") + " " + kVrn + "par.vrn --gradescope " + Em("turma"));
  const std::string turma = Le(pasta_ / "turma" / "results.json");
  EXPECT_NE(turma.find("Esperado: rejeitada"), std::string::npos) << turma;
  // One submission, as the student reads it: the word, no results.
  fs::create_directories(pasta_ / "entrega");
  fs::copy_file(kVrn + "par.vrn", pasta_ / "entrega" / "aluno.vrn");
  // --submission takes the folder that holds the student's file, not the file itself.
  const TSaida s = VrenRun("--grade " + Em("p.vrnx") + " --submission " + Em("entrega") + " --gradescope " +
                           Em("resultado"));
  const std::string r = Le(pasta_ / "resultado" / "results.json");
  EXPECT_NE(r.find("A menor palavra em que o programa difere: \\\"a\\\""), std::string::npos) << r;
  // Leaving out the first letter catches "Esperado" and "esperado" alike.
  EXPECT_EQ(r.find("sperado"), std::string::npos) << r;
  EXPECT_EQ(r.find("rótulo 4"), std::string::npos) << r;
}

TEST_F(Exercicio, PlanilhaDoExcelLidaPeloModuloCsv) {
  if (!TemPython()) GTEST_SKIP() << "python3 is not installed";
  const std::string ex = kExercicios + "01-par-de-as.vrnx";
  // The name holds the separator of the excel form, a space and double quotes, so the line splits
  // correctly only if the field was quoted and its quotes doubled.
  fs::copy_file(kVrn + "par.vrn", pasta_ / "par; \"aspas\".vrn");
  const TSaida r = VrenRun("--grade --csv " + Em("t.csv") + " --csv-format excel -- " + ex + " " + kVrn +
                           "paridade.vrn '" + Em("par; \"aspas\".vrn") + "'");
  ASSERT_EQ(r.Status, 1) << r.Erro;
  const std::string bytes = Le(Em("t.csv"));
  // The literal is split because the "a" of "arquivo" is a hexadecimal digit: written together, it
  // would be taken into the escape \xBF.
  EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF"
                        "arquivo;nota;",
                        0),
            0u);
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  // An independent reader checks the file. utf-8-sig drops the byte-order mark, newline='' leaves
  // the line ends to the csv module, and only the first eight columns are printed, which leaves
  // out the long feedback.
  std::ofstream(Em("le.py")) << "import csv, sys\n"
                                "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                "    for linha in csv.reader(f, delimiter=';'):\n"
                                "        print('|'.join(linha[:8]))\n";
  const TSaida py = Shell("python3 " + Em("le.py") + " " + Em("t.csv"));
  ASSERT_EQ(py.Status, 0) << py.Erro;
  const auto l = Linhas(py.Saida);
  ASSERT_EQ(l.size(), 3u) << py.Saida;
  EXPECT_EQ(l[0], "arquivo|nota|palavras|concordam|situacao|palavra|esperado|obtido");
  // The excel form writes the grade with a decimal comma, which is possible because its separator
  // is a semicolon.
  EXPECT_EQ(l[1], kVrn + "paridade.vrn|100,0|8191|8191|CORRETO|||");
  EXPECT_EQ(l[2], Em("par; \"aspas\".vrn") + "|53,8|8191|4096|DIFERE|a|REJEITADA|ACEITA");
}

TEST_F(Exercicio, ResumoDaTurma) {
  const std::string ex = kExercicios + "01-par-de-as.vrnx";
  // Six files: one right, par.vrn twice, one that loops, one that fails the verification and one
  // that does not exist. These give the 4 graded, 1 correct and 2 not graded expected below.
  const std::string args = ex + " " + kVrn + "paridade.vrn " + kVrn + "par.vrn " + kVrn + "par.vrn " + kVrn +
                           "laco.vrn " + kVrn + "sem_parada.vrn " + Em("falta.vrn");
  const TSaida r = VrenRun("--grade --summary --summary-svg " + Em("r.svg") + " " + args);
  EXPECT_EQ(r.Status, 1) << r.Erro;
  // If the heading is missing, find returns npos and substr throws, so the test fails here instead
  // of searching the wrong text.
  const std::string s = r.Saida.substr(r.Saida.find("\nResumo da turma: "));
  EXPECT_NE(s.find("6 entregas: 4 conferidas (1 corretas), 2 não puderam ser lidas ou não passaram na "
                   "verificação"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("  100      #################### 1\n"), std::string::npos) << s;
  // Both copies of par.vrn, at 53.8, fall in this band. Bars are drawn to scale: this one, for 2
  // files, is twice as long as the one for the single file at 100.
  EXPECT_NE(s.find("  50-59.9  ######################################## 2\n"), std::string::npos) << s;
  // par.vrn twice first differs on "a", laco.vrn too.
  EXPECT_NE(s.find("  \"a\": 3 entregas\n"), std::string::npos) << s;
  const std::string svg = Le(Em("r.svg"));
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<title>50-59.9: 2</title>"), std::string::npos) << svg;
  // The quotes around the word have to be escaped in the SVG, which is XML.
  EXPECT_NE(svg.find("&quot;a&quot;: 3"), std::string::npos) << svg;
  // With --json, the summary is one more JSON line.
  const TSaida j = VrenRun("--grade --json --summary " + args);
  const auto l = Linhas(j.Saida);
  // One line for each of the six files and a last one for the summary.
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[6].rfind("{\"resumo\":{\"entregas\":6,\"conferidas\":4,\"corretas\":1,\"nao_conferidas\":2", 0),
            0u)
      << l[6];
  // Real parsers check that each line is valid JSON and that the SVG is well-formed XML. Without
  // Python only these checks are left out; the text checks above have already run.
  if (TemPython()) {
    std::ofstream(Em("j.jsonl")) << j.Saida;
    EXPECT_EQ(
        Shell("python3 -c 'import json,sys; [json.loads(x) for x in open(sys.argv[1])]' " + Em("j.jsonl"))
            .Status,
        0);
    EXPECT_EQ(
        Shell("python3 -c 'import xml.dom.minidom,sys; xml.dom.minidom.parse(sys.argv[1])' " + Em("r.svg"))
            .Status,
        0);
  }
}

// The autograder's folders laid out under a temporary root, its
// run_autograder run there, and results.json checked against the fields
// Gradescope documents.
TEST_F(Exercicio, AutograderDoGradescopeNumaPastaDeMentira) {
  if (!TemPython()) GTEST_SKIP() << "python3 is not installed";
  const std::string ex = kExercicios + "07-palindromos.vrnx";
  // With the model in the package the results hold two tests, which is why the cases below expect
  // two statuses each.
  const TSaida z = VrenRun("--gradescope-autograder " + ex + " --model " + kModelos + "07-palindromos.vrn" +
                           " --points 10 --visibility after_published --output " + Em("zip/autograder.zip"));
  ASSERT_EQ(z.Status, 0) << z.Erro;
  const fs::path raiz = pasta_ / "autograder";
  // Python's extract does not restore file permissions, so the script takes the Unix mode from the
  // upper 16 bits of external_attr and sets it. It also prints the mode, in which 0o100755 is a
  // regular file that can be executed and 0o100644 one that cannot.
  std::ofstream(Em("abre.py"))
      << "import os, sys, zipfile\n"
         "with zipfile.ZipFile(sys.argv[1]) as z:\n"
         "    for i in z.infolist():\n"
         "        z.extract(i, sys.argv[2])\n"
         "        os.chmod(os.path.join(sys.argv[2], i.filename), i.external_attr >> 16)\n"
         "        print(i.filename, oct(i.external_attr >> 16))\n";
  const TSaida a =
      Shell("python3 " + Em("abre.py") + " " + Em("zip/autograder.zip") + " " + (raiz / "source").string());
  ASSERT_EQ(a.Status, 0) << a.Erro;
  for (const char* f :
       {"setup.sh 0o100755", "run_autograder 0o100755", "exercicio.vrnx 0o100644", "modelo.vrn 0o100644"})
    EXPECT_NE(a.Saida.find(f), std::string::npos) << a.Saida;

  // Besides the fields and their ranges, it requires the maximum scores to add up to the 10 given
  // with --points, with a small tolerance for points split into fractions. It prints the score,
  // the number of tests and their statuses on the first line, which Linha1 is compared with, and
  // the feedback after it.
  std::ofstream(Em("confere.py")) << R"(import json, sys
r = json.load(open(sys.argv[1]))
assert isinstance(r["score"], (int, float)) and 0 <= r["score"] <= 10, r["score"]
assert isinstance(r["output"], str)
assert r["stdout_visibility"] in ("hidden", "visible", "after_due_date", "after_published")
total = 0
for t in r["tests"]:
    assert set(t) <= {"score", "max_score", "status", "name", "name_format", "number", "output",
                      "output_format", "tags", "visibility", "extra_data"}, t
    assert "/" not in t["name"], t["name"]
    assert t["status"] in ("passed", "failed")
    assert t["visibility"] == "after_published"
    assert 0 <= t["score"] <= t["max_score"] + 1e-9
    total += t["max_score"]
assert abs(total - 10) < 1e-6, total
print(r["score"], len(r["tests"]), " ".join(t["status"] for t in r["tests"]))
print(r["output"])
)";
  struct TCaso {
    std::vector<std::string> Arquivos;
    // An empty Linha1 means that the first line is not compared, as for par.vrn, which is right on
    // some of the words.
    std::string Linha1, NoRetorno;
  } const casos[] = {
      {{kModelos + "07-palindromos.vrn"}, "10 2 passed passed", "Nota: 100.0 de 100"},
      {{kVrn + "par.vrn"}, "", "A menor palavra em que o programa difere: \"ab\""},
      {{kModelos + "07-palindromos.vrn", kVrn + "par.vrn"}, "0 2 failed failed", "envie só um"},
      {{ex}, "0 2 failed failed", "é um exercício (.vrnx)"},
      {{}, "0 2 failed failed", "não tem nenhum arquivo .vrn"},
  };
  for (const TCaso& c : casos) {
    // Both folders are cleared before each case: a program left from the previous one would count
    // as a second submission, and an old results.json would hide a run that wrote none.
    fs::remove_all(raiz / "submission");
    fs::remove_all(raiz / "results");
    fs::create_directories(raiz / "submission" / "pasta");
    // The first file goes to the top of the submission and any other into a subfolder, so the case
    // with two programs also shows that subfolders are searched.
    for (std::size_t i = 0; i < c.Arquivos.size(); ++i)
      fs::copy_file(c.Arquivos[i],
                    raiz / "submission" / (i ? "pasta" : "") / fs::path(c.Arquivos[i]).filename());
    // AUTOGRADER_ROOT points the script at the temporary folder, and the folder of vren-run goes
    // first in the PATH because this package does not carry the program.
    const TSaida s =
        Shell("AUTOGRADER_ROOT=" + raiz.string() + " PATH=" + fs::path(VREN_RUN).parent_path().string() +
              ":$PATH sh " + (raiz / "source" / "run_autograder").string());
    // The script ends with 0 even when the submission is refused: the refusal is reported in
    // results.json, which the student can read.
    EXPECT_EQ(s.Status, 0) << s.Erro;
    const TSaida v =
        Shell("python3 " + Em("confere.py") + " " + (raiz / "results" / "results.json").string());
    ASSERT_EQ(v.Status, 0) << v.Erro << Le(raiz / "results" / "results.json");
    const auto l = Linhas(v.Saida);
    ASSERT_FALSE(l.empty());
    if (!c.Linha1.empty()) {
      EXPECT_EQ(l[0], c.Linha1) << v.Saida;
    }
    EXPECT_NE(v.Saida.find(c.NoRetorno), std::string::npos) << v.Saida;
  }
}

// With --bundle, the zip carries the program: setup.sh installs nothing and
// run_autograder needs no vren-run on the PATH.
TEST_F(Exercicio, AutograderComOProgramaDentro) {
  if (!TemPython()) GTEST_SKIP() << "python3 is not installed";
  const TSaida z = VrenRun("--gradescope-autograder " + kExercicios + "01-par-de-as.vrnx --bundle " +
                           std::string(VREN_RUN) + " --output " + Em("a.zip"));
  ASSERT_EQ(z.Status, 0) << z.Erro;
  EXPECT_NE(z.Saida.find("com o vren-run dado"), std::string::npos) << z.Saida;
  const fs::path raiz = pasta_ / "raiz";
  // The modes have to be restored here too, since the package carries a program that must be
  // executable.
  std::ofstream(Em("abre.py"))
      << "import os, sys, zipfile\n"
         "with zipfile.ZipFile(sys.argv[1]) as z:\n"
         "    for i in z.infolist():\n"
         "        z.extract(i, sys.argv[2])\n"
         "        os.chmod(os.path.join(sys.argv[2], i.filename), i.external_attr >> 16)\n";
  ASSERT_EQ(Shell("python3 " + Em("abre.py") + " " + Em("a.zip") + " " + (raiz / "source").string()).Status,
            0);
  EXPECT_EQ(
      Shell("AUTOGRADER_ROOT=" + raiz.string() + " sh " + (raiz / "source" / "setup.sh").string()).Status, 0);
  fs::create_directories(raiz / "submission");
  fs::copy_file(kVrn + "paridade.vrn", raiz / "submission" / "paridade.vrn");
  // The PATH is cut down to the system folders, leaving out the one vren-run was built in, so the
  // run depends on the copy inside the package.
  const TSaida s = Shell("AUTOGRADER_ROOT=" + raiz.string() + " PATH=/usr/bin:/bin sh " +
                         (raiz / "source" / "run_autograder").string());
  EXPECT_EQ(s.Status, 0) << s.Erro;
  const std::string r = Le(raiz / "results" / "results.json");
  // Without --points the score is out of 100.
  EXPECT_EQ(r.rfind("{\"score\":100,", 0), 0u) << r;
  // Something that is neither a program nor a package is refused.
  const TSaida ruim = VrenRun("--gradescope-autograder " + kExercicios + "01-par-de-as.vrnx --bundle " +
                              kVrn + "par.vrn --output " + Em("b.zip"));
  // The bundle is examined before anything is written, so a wrong one is a usage error and leaves
  // no zip.
  EXPECT_EQ(ruim.Status, 64);
  EXPECT_FALSE(fs::exists(Em("b.zip")));
}

}  // namespace

namespace {

// A field with a double quote is quoted and its quote doubled, in both forms
// of the sheet, also when it has no separator; the feedback's own quotes
// likewise. The whole file, byte for byte.
TEST_F(Exercicio, PlanilhaComAspasByteAByte) {
  fs::copy_file(kVrn + "par.vrn", pasta_ / "a\"b.vrn");
  fs::copy_file(kModelos + "01-par-de-as.vrn", pasta_ / "x, \"y\".vrn");
  // Running inside the folder keeps the paths out of the CSV, whose expected bytes can then be
  // written out in full.
  const std::string aqui = "cd " + pasta_.string() + " && " + std::string(VREN_RUN);
  ASSERT_EQ(Shell(aqui +
                  " --make-exercise 'x, \"y\".vrn' --max-length 2 --statement enunciado.txt --output ex.vrnx")
                .Status,
            0);
  // This is the field as it stands in the file, with its outer quotes and the inner ones doubled.
  // Words up to length 2 agree 1 of 1, 1 of 2 and 2 of 4, so the mean is (1 + 0.5 + 0.5) / 3 =
  // 0.6666..., shown as 66.6: the grade is cut to one decimal, not rounded to 66.7.
  const std::string retorno =
      "\"A menor palavra em que o programa difere: \"\"a\"\" (aceita indevidamente). Esperado: rejeitada; o "
      "programa: aceita, após 1 passo. A execução terminou no rótulo 1 (\"\"Aceita\"\"). Nota: 66.6 de 100 "
      "(a "
      "média, entre os comprimentos, da parte das palavras que conferem): comprimento 0: 1/1; comprimento 1: "
      "1/2; "
      "comprimento 2: 2/4.\"";
  // This text has no quote, comma or semicolon, so it goes unquoted in both forms.
  const std::string correto = "Correto: as 7 palavras até o tamanho 2 conferem. Nota: 100.0 de 100.";
  // The two forms differ in the byte-order mark, the separator and the decimal mark of the grade
  // column. The feedback is the same in both and keeps its decimal point, since it is text and not
  // a number for the sheet.
  struct {
    const char* Formato;
    std::string Esperado;
  } const casos[] = {
      {"rfc4180",
       "arquivo,nota,palavras,concordam,situacao,palavra,esperado,obtido,retorno\r\n"
       "\"a\"\"b.vrn\",66.6,7,4,DIFERE,a,REJEITADA,ACEITA," +
           retorno + "\r\n\"x, \"\"y\"\".vrn\",100.0,7,7,CORRETO,,,," + correto + "\r\n"},
      {"excel",
       "\xEF\xBB\xBF"
       "arquivo;nota;palavras;concordam;situacao;palavra;esperado;obtido;retorno\r\n"
       "\"a\"\"b.vrn\";66,6;7;4;DIFERE;a;REJEITADA;ACEITA;" +
           retorno + "\r\n\"x, \"\"y\"\".vrn\";100,0;7;7;CORRETO;;;;" + correto + "\r\n"},
  };
  for (const auto& c : casos) {
    const TSaida r =
        Shell(aqui + " --grade ex.vrnx 'a\"b.vrn' 'x, \"y\".vrn' --csv t.csv --csv-format " + c.Formato);
    EXPECT_EQ(r.Status, 1) << r.Erro;
    EXPECT_EQ(Le(Em("t.csv")), c.Esperado) << c.Formato;
  }
}

}  // namespace
