// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real vren-run binary over the fixture programs.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/execucao.h"

// Starts the vren-run binary as a child process and checks its exit status, standard output and
// standard error: results, traces, grading files, limits, signals and usage errors. Inicia
// launches the child with its streams tied to files in a folder made for the test, Espera reaps it
// and reads those files into a TSaida, and Roda does both. The stream files have fixed names and
// each launch overwrites them, so a test must wait for one run before it starts the next.
// EsperaLinhas is the exception that looks at the output while the child still runs.
extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kDados = std::string(VREN_TEST_DATA) + "/vrn/";

struct TSaida {
  // Holds the exit code, or 128 + the signal number when a signal ended the child; see Espera.
  int Status = -1;
  std::string Saida;
  std::string Erro;
};

// A missing file reads as empty, so EsperaLinhas may poll the output before the child has created
// it.
std::string Le(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class VrenRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modelo = (fs::temp_directory_path() / "vren_run_XXXXXX").string();
    // mkdtemp writes the unique name over the six X characters, so it needs the string's own
    // writable buffer.
    ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
    pasta_ = modelo;
  }
  void TearDown() override { fs::remove_all(pasta_); }

  // Writes the bytes as given, so a test controls line ends and encoding, and replaces a file of
  // the same name from an earlier call.
  fs::path Arquivo(const std::string& nome, const std::string& conteudo) {
    const fs::path p = pasta_ / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p;
  }

  // Starts vren-run with the arguments; its standard input is `entrada`, or
  // the read end of a pipe when `tubo` is set (the test keeps the write end,
  // so the input never ends). Its output goes to files. `limiteMemoria`, when
  // set, is its address-space limit (ulimit -v).
  pid_t Inicia(std::vector<std::string> args, const std::string& entrada = "", int tubo = -1,
               rlim_t limiteMemoria = 0) {
    // Written even when a pipe is used; the child then simply does not open it.
    const fs::path in = Arquivo("stdin", entrada);
    args.insert(args.begin(), VREN_RUN);
    // The pointers refer to the strings inside args, so args must not change from here until the
    // child has started.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // The exec family finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    if (limiteMemoria != 0) {
      // fork, so that the limit is set in the child alone.
      const pid_t pid = ::fork();
      if (pid == 0) {
        // The soft and the hard limit are the same, so the child cannot raise its own limit again.
        const struct rlimit limite = {limiteMemoria, limiteMemoria};
        ::setrlimit(RLIMIT_AS, &limite);
        // A successful execve does not return, so 127 means that the binary could not be started.
        // _exit skips the exit handlers and buffered output that the child inherited from the test
        // process.
        Redireciona(in, tubo);
        ::execve(VREN_RUN, argv.data(), environ);
        ::_exit(127);
      }
      return pid;
    }
    // The actions run in the child in the order they are added, before the program starts, and
    // leave the streams of the test itself alone.
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    if (tubo >= 0) {
      posix_spawn_file_actions_adddup2(&acoes, tubo, 0);
    } else {
      posix_spawn_file_actions_addopen(&acoes, 0, in.c_str(), O_RDONLY, 0);
    }
    // O_TRUNC clears what an earlier run in the same test wrote, so Espera never reads stale
    // lines.
    posix_spawn_file_actions_addopen(&acoes, 1, Out().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acoes, 2, Err().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn returns the error number itself rather than -1 with errno, hence the comparison
    // with 0.
    EXPECT_EQ(posix_spawn(&pid, VREN_RUN, &acoes, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&acoes);
    return pid;
  }

  // Reads the output files only after waitpid, when the child can write nothing more to them.
  TSaida Espera(pid_t pid) {
    TSaida r;
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    // An end by signal fails the test even though a status is computed for it below. A test that
    // expects 143 therefore asks vren-run to catch the signal and exit with that code.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.Saida = Le(Out());
    r.Erro = Le(Err());
    return r;
  }

  // Runs vren-run with the arguments, `entrada` on its standard input.
  TSaida Roda(std::vector<std::string> args, const std::string& entrada = "") {
    // Without entrada the child reads an empty file, so it gets end of file at once and never
    // waits on a terminal.
    return Espera(Inicia(std::move(args), entrada));
  }

  // Waits until standard output holds `linhas` whole lines (at most 20 s).
  bool EsperaLinhas(std::size_t linhas) {
    for (int i = 0; i < 2000; ++i) {
      const std::string s = Le(Out());
      // Line ends are counted, not text, so a line that is only half written does not count yet.
      if (static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')) >= linhas) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  fs::path Out() const { return pasta_ / "stdout"; }
  fs::path Err() const { return pasta_ / "stderr"; }

  fs::path pasta_;

 private:
  // For the forked child only, because it replaces descriptors 0, 1 and 2 of the process that
  // calls it. It must set up the same streams as the file actions in Inicia, or Espera would read
  // the wrong files.
  void Redireciona(const fs::path& in, int tubo) {
    const int fd0 = tubo >= 0 ? tubo : ::open(in.c_str(), O_RDONLY);
    const int fd1 = ::open(Out().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int fd2 = ::open(Err().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd0, 0);
    ::dup2(fd1, 1);
    ::dup2(fd2, 2);
  }
};

#if defined(__SANITIZE_ADDRESS__)
// The compiler defines the macro when it builds with AddressSanitizer; the test with the process
// memory limit reads this constant to skip itself.
constexpr bool kSanitizado = true;
#else
constexpr bool kSanitizado = false;
#endif

// The JSON value of `chave` in a line of --json output (a number or a string
// without escapes), or "?".
std::string Valor(const std::string& linha, const std::string& chave) {
  // The quotes and the colon are part of the pattern, so a key is not found inside a longer one.
  // The first match in the line wins.
  const std::string k = "\"" + chave + "\":";
  const std::size_t i = linha.find(k);
  if (i == std::string::npos) return "?";
  std::size_t j = i + k.size();
  if (linha[j] == '"') {
    const std::size_t fim = linha.find('"', j + 1);
    return linha.substr(j + 1, fim - j - 1);
  }
  // A number runs up to the next comma or brace: in {"passos":4,"x":""} the key passos gives "4".
  const std::size_t fim = linha.find_first_of(",}", j);
  return linha.substr(j, fim - j);
}

// The line end of the last line adds no empty element, so the size is the number of result lines.
std::vector<std::string> LinhasDe(const std::string& s) {
  std::vector<std::string> v;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

TEST_F(VrenRun, TabSeparatedLinePerWordFromArguments) {
  const TSaida r = Roda({kDados + "paridade.vrn", "", "a", "aa", "ab", "c", "\xE2\x82\xAC"});
  EXPECT_EQ(r.Status, 0) << r.Erro;
  // The fields are the word, the message, the steps and the final X. Over {a, b} this program
  // takes length + 2 steps and empties X: aa takes 4. The symbol c has no transition, so the run
  // ends at step 1 with c still in X. The euro sign goes in and comes out as UTF-8.
  EXPECT_EQ(r.Saida,
            "\tPalavra Aceita\t2\t\n"
            "a\tPalavra Rejeitada\t3\t\n"
            "aa\tPalavra Aceita\t4\t\n"
            "ab\tPalavra Rejeitada\t4\t\n"
            "c\tPalavra Rejeitada por Indefinição\t1\tc\n"
            "€\tPalavra Rejeitada por Indefinição\t1\t€\n");
  EXPECT_EQ(r.Erro, "");
}

TEST_F(VrenRun, WordsFromStandardInputEachFromAFreshX) {
  // CR LF lines, an empty line (the empty word), a last line without an end.
  const TSaida r = Roda({kDados + "paridade.vrn"}, "ab\r\n\nbab\naab");
  EXPECT_EQ(r.Status, 0) << r.Erro;
  // The CR must go with the line end: left in the word, it would be an undefined symbol and ab
  // would not end as a plain rejection.
  EXPECT_EQ(r.Saida,
            "ab\tPalavra Rejeitada\t4\t\n"
            "\tPalavra Aceita\t2\t\n"
            "bab\tPalavra Rejeitada\t5\t\n"
            "aab\tPalavra Aceita\t5\t\n");
}

TEST_F(VrenRun, EveryOutcomeAndItsCodeInJson) {
  // Each case compares the whole line, which fixes the order of the keys and the escapes as well
  // as the values. The expected text is in raw strings, so its backslashes are the ones that
  // vren-run prints.
  const struct {
    const char* programa;
    std::vector<std::string> extra;
    const char* palavra;
    std::string linha;
  } casos[] = {
      {"paridade.vrn",
       {},
       "aa",
       R"({"palavra":"aa","resultado":"ACEITA","mensagem":"Palavra Aceita","passos":4,"x":""})"},
      {"paridade.vrn",
       {},
       "a",
       R"({"palavra":"a","resultado":"REJEITADA","mensagem":"Palavra Rejeitada","passos":3,"x":""})"},
      {"paridade.vrn",
       {},
       "x\"\\\t",
       R"({"palavra":"x\"\\\t","resultado":"INDEFINICAO","mensagem":"Palavra Rejeitada por Indefinição","passos":1,"x":"x\"\\\t"})"},
      {"cresce.vrn",
       {"--max-steps", "5"},
       "b",
       R"({"palavra":"b","resultado":"LIMITE","mensagem":"Computação interrompida: limite de passos atingido","passos":5,"x":"baaaaa"})"},
      {"sem_saida.vrn",
       {},
       "",
       R"({"palavra":"","resultado":"SEM_SAIDA","mensagem":"Computação interrompida: rótulo sem transição de saída","passos":1,"x":"a"})"},
      // A read label without any transition leaving it has no way out either.
      {"ler_sem_saida.vrn",
       {},
       "a",
       R"({"palavra":"a","resultado":"SEM_SAIDA","mensagem":"Computação interrompida: rótulo sem transição de saída","passos":1,"x":"a"})"},
      // X grows from 16 bytes: to 256 counts 3 x 256 <= 1K, to 512 would not;
      // one read and 256 appends.
      {"cresce_com_a.vrn",
       {"--max-memory", "1K"},
       "a",
       R"({"palavra":"a","resultado":"MEMORIA","mensagem":"Computação interrompida: limite de memória atingido","passos":257,"x":")" +
           std::string(256, 'a') + "\"}"},
  };
  for (const auto& c : casos) {
    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    args.push_back(kDados + c.programa);
    // The double dash ends the options, so whatever comes after it is taken as a word, even an
    // empty one.
    args.push_back("--");
    args.push_back(c.palavra);
    const TSaida r = Roda(args);
    // A word that hits a limit or has no way out is still a result, so the exit status stays 0.
    EXPECT_EQ(r.Status, 0) << r.Erro;
    EXPECT_EQ(r.Saida, std::string(c.linha) + "\n") << c.programa;
  }
}

TEST_F(VrenRun, LoopDetectionIsOnByDefaultAndCanBeTurnedOff) {
  const TSaida laco = Roda({"--json", kDados + "laco.vrn", "a"});
  EXPECT_EQ(laco.Status, 0);
  EXPECT_NE(laco.Saida.find(R"("resultado":"LACO")"), std::string::npos) << laco.Saida;
  // The same word now stops only at the step limit, so the count must be exactly 1000. The option
  // is also given here in its form with an equals sign.
  const TSaida limite = Roda({"--json", "--no-loop-detection", "--max-steps=1000", kDados + "laco.vrn", "a"});
  EXPECT_NE(
      limite.Saida.find(
          R"("resultado":"LIMITE","mensagem":"Computação interrompida: limite de passos atingido","passos":1000)"),
      std::string::npos)
      << limite.Saida;
}

TEST_F(VrenRun, DefaultStepLimitIsTenMillion) {
  // X grows by one symbol a step, so no configuration comes back and loop detection cannot end the
  // run before the limit. The final X is huge, which is why a failure prints only the first 200
  // bytes.
  const TSaida r = Roda({"--json", kDados + "cresce.vrn", ""});
  EXPECT_NE(r.Saida.find(R"("resultado":"LIMITE")"), std::string::npos) << r.Saida.substr(0, 200);
  EXPECT_NE(r.Saida.find(R"("passos":10000000,)"), std::string::npos) << r.Saida.substr(0, 200);
}

TEST_F(VrenRun, TraceBeforeEachResultOrAsAJsonArray) {
  const TSaida texto = Roda({"--trace", kDados + "paridade.vrn", "ab", "c"});
  EXPECT_EQ(texto.Status, 0);
  // A trace holds X before the first step and after each step, one more line than there are steps:
  // 4 steps give 5 lines for ab, and 1 step gives 2 lines for c. Each line starts with a tab, and
  // the result line follows.
  EXPECT_EQ(texto.Saida,
            "\tab\n\tb\n\t\n\t\n\t\n"
            "ab\tPalavra Rejeitada\t4\t\n"
            "\tc\n\tc\n"
            "c\tPalavra Rejeitada por Indefinição\t1\tc\n");
  const TSaida json = Roda({"--json", "--trace", kDados + "paridade.vrn", "ab"});
  EXPECT_EQ(json.Saida,
            R"({"palavra":"ab","resultado":"REJEITADA","mensagem":"Palavra Rejeitada","passos":4,"x":"",)"
            R"("traco":["ab","b","","",""]})"
            "\n");
}

// The windows shorten long lines of X; the command line prints each whole.
TEST_F(VrenRun, TraceLinesAreWholeHoweverLongXGrows) {
  const TSaida r = Roda({"--trace", "--max-steps", "3000", kDados + "cresce.vrn", ""});
  EXPECT_EQ(r.Status, 0) << r.Erro;
  std::istringstream linhas(r.Saida);
  std::string linha;
  std::size_t k = 0;
  // getline runs before the test of k, so the loop ends when it has read the result line after
  // 3001 trace lines: the starting X and one for each of 3000 steps. A trace that is too short
  // leaves k smaller.
  for (; std::getline(linhas, linha) && k <= 3000; ++k) {
    std::string esperada(1, '\t');
    esperada.append(k, 'a');
    ASSERT_EQ(linha, esperada) << "trace line " << k;
  }
  EXPECT_EQ(k, 3001u);
}

TEST_F(VrenRun, GradingFilePassesAndFails) {
  // One file covers what the reader accepts: a byte order mark, CR LF and LF ends, a code in lower
  // case, and an empty line, which is skipped. The first line has nothing before its tab and so
  // grades the empty word, which makes 4 graded words.
  const fs::path boas =
      Arquivo("boas.tsv", "\xEF\xBB\xBF\tACEITA\r\na\tREJEITADA\naa\taceita\n\nc\tINDEFINICAO\n");
  const TSaida ok = Roda({"--expect", boas.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(ok.Status, 0) << ok.Erro;
  EXPECT_EQ(ok.Saida, "4 passed, 0 failed\n");

  // Only the second line is right: the program rejects both ab and ba. The third line shows that a
  // rejection does not count as the expected LACO.
  const fs::path ruins = Arquivo("ruins.tsv", "ab\tACEITA\naa\tACEITA\nba\tLACO\n");
  const TSaida falha = Roda({"--expect", ruins.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(falha.Status, 1);
  EXPECT_NE(falha.Saida.find("linha 1: \"ab\": esperado ACEITA, obtido REJEITADA"), std::string::npos)
      << falha.Saida;
  EXPECT_NE(falha.Saida.find("linha 3: \"ba\": esperado LACO, obtido REJEITADA"), std::string::npos)
      << falha.Saida;
  EXPECT_EQ(falha.Saida.find("linha 2"), std::string::npos) << "a match is not reported";
  // The totals come last, after the mismatches, on a line of their own.
  EXPECT_TRUE(falha.Saida.ends_with("\n1 passed, 2 failed\n")) << falha.Saida;

  // With --trace, each mismatch is followed by its trace.
  const TSaida traco = Roda({"--trace", "--expect", ruins.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(traco.Status, 1);
  EXPECT_NE(
      traco.Saida.find("obtido REJEITADA (Palavra Rejeitada; 4 passos; X = \"\")\n\tab\n\tb\n\t\n\t\n\t\n"),
      std::string::npos)
      << traco.Saida;
}

// A grading file in Windows-1252, as the programs are, reads as one in UTF-8
// does; the messages show its words in UTF-8.
TEST_F(VrenRun, GradingFileInWindows1252) {
  const fs::path notas = Arquivo("notas.tsv", "\xE7\tINDEFINICAO\r\n\xE7\xE3\tACEITA\r\naa\tACEITA\r\n");
  const TSaida r = Roda({"--expect", notas.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(r.Status, 1) << r.Erro;
  EXPECT_EQ(r.Erro, "");
  EXPECT_NE(r.Saida.find("linha 2: \"\xC3\xA7\xC3\xA3\": esperado ACEITA, obtido INDEFINICAO"),
            std::string::npos)
      << r.Saida;
  EXPECT_TRUE(r.Saida.ends_with("\n2 passed, 1 failed\n")) << r.Saida;
}

// Every bad line of a grading file is reported, each with its number, and no
// word runs.
TEST_F(VrenRun, GradingFileWithBadLines) {
  const fs::path notas =
      Arquivo("notas.tsv", "a\tREJEITADA\naa\tACEITA\textra\nb\tTALVEZ\nsem tab\nab\tREJEITADA\n");
  const TSaida r = Roda({"--expect", notas.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(r.Status, 64);
  // Empty output shows that the good lines were not run either.
  EXPECT_EQ(r.Saida, "");
  std::size_t pos = 0;
  for (const char* m :
       {"notas.tsv: linha 2: a linha tem um campo a mais depois do resultado esperado (\"extra\")",
        "notas.tsv: linha 3: resultado esperado desconhecido \"TALVEZ\"", "notas.tsv: linha 4: falta o TAB",
        "notas.tsv: 3 linhas com problema"}) {
    // Each search starts where the last message was found, so the messages must also come in the
    // order of the lines.
    pos = r.Erro.find(m, pos);
    EXPECT_NE(pos, std::string::npos) << m << "\n" << r.Erro;
    // With pos at npos the later searches could not match, and one missing message would be
    // reported as several.
    if (pos == std::string::npos) break;
  }
}

// A grading file is read as a program is: a regular file of at most 256 MiB,
// so that a device or a pipe cannot feed it without end.
TEST_F(VrenRun, GradingFileMustBeARegularFileOfBoundedSize) {
  const fs::path fifo = pasta_ / "fifo.tsv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path grande = Arquivo("grande.tsv", "a\tREJEITADA\n");
  fs::resize_file(grande, (std::uintmax_t{256} << 20) + 1);
  const struct {
    std::string arquivo;
    const char* mensagem;
  } casos[] = {
      {"/dev/zero", "/dev/zero: o arquivo de correção não é um arquivo comum"},
      {fifo.string(), "fifo.tsv: o arquivo de correção não é um arquivo comum"},
      {pasta_.string(), ": o arquivo de correção não é um arquivo comum"},
      {grande.string(), "grande.tsv: o arquivo de correção passa de 256 MiB (tem 268435457 bytes)"},
  };
  for (const auto& c : casos) {
    const TSaida r = Roda({"--expect", c.arquivo, kDados + "paridade.vrn"});
    EXPECT_EQ(r.Status, 64) << c.arquivo;
    EXPECT_NE(r.Erro.find(c.mensagem), std::string::npos) << r.Erro;
    EXPECT_EQ(r.Saida, "");
  }
}

// In English every word of --expect's report is English; the codes and the
// summary stay as they are.
TEST_F(VrenRun, GradingInEnglishSpeaksOneLanguage) {
  const fs::path ruins = Arquivo("ruins.tsv", "ab\tACEITA\naa\tACEITA\n");
  const TSaida r = Roda({"--lang", "en", "--expect", ruins.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Saida.find("line 1: \"ab\": expected ACEITA, got REJEITADA (Word rejected; 4 steps; X = \"\")"),
            std::string::npos)
      << r.Saida;
  EXPECT_TRUE(r.Saida.ends_with("\n1 passed, 1 failed\n")) << r.Saida;
  const fs::path erradas = Arquivo("erradas.tsv", "a\tTALVEZ\nb\n");
  const TSaida e = Roda({"--lang", "en", "--expect", erradas.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(e.Status, 64);
  for (const std::string& texto : {r.Saida, e.Erro}) {
    for (const char* pt : {"linha", "obtido", "esperado", "passos", "palavra", "arquivo"})
      EXPECT_EQ(texto.find(pt), std::string::npos) << pt << " in: " << texto;
  }
  EXPECT_NE(e.Erro.find("line 1:"), std::string::npos) << e.Erro;
}

TEST_F(VrenRun, AWordOutsideWindows1252IsAnErrorForThatWordOnly) {
  const TSaida r = Roda({kDados + "paridade.vrn"}, "aa\n\xCE\xB5\n\xFF\xFE\nb\n");
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Saida, "aa\tPalavra Aceita\t4\t\nb\tPalavra Aceita\t3\t\n");
  EXPECT_NE(
      r.Erro.find("entrada, linha 2: a palavra \"ε\" tem o caractere 'ε', que não existe em Windows-1252"),
      std::string::npos)
      << r.Erro;
  EXPECT_NE(r.Erro.find("entrada, linha 3: a palavra não é texto UTF-8 válido"), std::string::npos) << r.Erro;

  // In a grading file such a word counts as a failed line and does not make the file unusable, so
  // the status is 1 and not 64.
  const fs::path notas = Arquivo("notas.tsv", "\xCE\xB5\tACEITA\n");
  const TSaida g = Roda({"--expect", notas.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(g.Status, 1);
  EXPECT_TRUE(g.Saida.ends_with("0 passed, 1 failed\n")) << g.Saida;
}

TEST_F(VrenRun, ProgramsThatCannotRun) {
  const TSaida ausente = Roda({kDados + "nao_existe.vrn", "a"});
  EXPECT_EQ(ausente.Status, 2);
  EXPECT_NE(ausente.Erro.find("nao_existe.vrn: Arquivo não encontrado"), std::string::npos) << ausente.Erro;

  const TSaida ruim = Roda({kDados + "ruins/indice_m.vrn", "a"});
  // Status 2 means that the program could not be loaded; 3, below, means that it was loaded but
  // failed verification.
  EXPECT_EQ(ruim.Status, 2);
  EXPECT_NE(ruim.Erro.find("indice_m.vrn: Linha 19: a origem da transição 0 é o rótulo 2, que não existe"),
            std::string::npos)
      << ruim.Erro;
  EXPECT_EQ(ruim.Saida, "");

  const TSaida verificacao = Roda({kDados + "sem_parada.vrn", "a"});
  EXPECT_EQ(verificacao.Status, 3);
  // All three checks are printed although the second one fails, so one run shows every problem.
  EXPECT_NE(
      verificacao.Erro.find("Verificando Rótulo Inicial...\n  OK!\nVerificando Rótulos Finais...\n  Erro!\n"
                            "Verificando Rótulos sem Transição...\n  OK!\n"),
      std::string::npos)
      << verificacao.Erro;
  EXPECT_EQ(verificacao.Saida, "");

  // The third check names the label the application highlights.
  const TSaida solto = Roda({kDados + "rotulo_solto.vrn", "a"});
  EXPECT_EQ(solto.Status, 3);
  EXPECT_NE(
      solto.Erro.find("Verificando Rótulos sem Transição...\n  Erro!\n"
                      "Rótulo sem transição: o rótulo 2 do arquivo (contando de 0, como nas transições), "
                      "do tipo atribuição, com o texto \"X <--- Xç\", na posição X=300, Y=-20\n"),
      std::string::npos)
      << solto.Erro;
}

// What is not a regular file is refused before it is read, with exit 2.
TEST_F(VrenRun, OnlyRegularProgramFilesAreRead) {
  // A plain open of a pipe for reading waits for a writer, and nothing ever writes to this one, so
  // reading it as a normal file would hang the test.
  const fs::path fifo = pasta_ / "fifo.vrn";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path grande = Arquivo("grande.vrn", Le(kDados + "par.vrn"));
  // Stretches a copy of a working program to one byte over 256 MiB, 268435457 bytes, so that the
  // size is the only reason to refuse it.
  fs::resize_file(grande, (std::uintmax_t{256} << 20) + 1);
  const struct {
    std::string arquivo;
    const char* mensagem;
  } casos[] = {
      {"/dev/zero", "/dev/zero: Não foi possível abrir o arquivo: não é um arquivo comum (é um dispositivo)"},
      {fifo.string(), "fifo.vrn: Não foi possível abrir o arquivo: não é um arquivo comum (é um pipe)"},
      {grande.string(), "grande.vrn: O arquivo é grande demais para um fluxograma: tem 268435457 bytes"},
  };
  for (const auto& c : casos) {
    // /dev/zero has no end, so a run that tried to read it whole would not come back with an error
    // of its own.
    const TSaida r = Roda({c.arquivo, "a"});
    EXPECT_EQ(r.Status, 2) << c.arquivo;
    EXPECT_NE(r.Erro.find(c.mensagem), std::string::npos) << r.Erro;
    EXPECT_EQ(r.Saida, "");
  }
}

TEST_F(VrenRun, UsageErrors) {
  const fs::path semTab = Arquivo("sem_tab.tsv", "a ACEITA\n");
  // ACEITO is not a result code. The cases that join this file with a word or with --json must
  // still report the clash of options.
  const fs::path codigo = Arquivo("codigo.tsv", "a\tACEITO\n");
  const std::string prog = kDados + "paridade.vrn";
  // The memory sizes cover a wrong suffix, a sign, an empty value, a suffix without a number and a
  // value too big for 64 bits: 99999999999 × 2^30 is about 1.07 × 10^20.
  const struct {
    std::vector<std::string> args;
    const char* mensagem;
  } casos[] = {
      {{}, "falta o arquivo do programa"},
      {{"--nada", prog}, "opção desconhecida: --nada"},
      {{prog, "--max-steps"}, "falta o número depois de --max-steps"},
      {{"--max-steps", "dez", prog}, "'dez' não é um número de passos válido"},
      {{"--max-steps", "-1", prog}, "'-1' não é um número de passos válido"},
      {{"--expect", semTab.string(), prog}, "sem_tab.tsv: linha 1: falta o TAB"},
      {{"--expect", codigo.string(), prog},
       "codigo.tsv: linha 1: resultado esperado desconhecido \"ACEITO\""},
      {{"--expect", (pasta_ / "nada.tsv").string(), prog}, "não foi possível abrir o arquivo de correção"},
      {{"--expect", codigo.string(), prog, "a"}, "não dê PALAVRA"},
      {{"--expect", codigo.string(), "--json", prog}, "--expect e --json não podem ser usados juntos"},
      {{prog, "--max-memory"}, "falta o tamanho depois de --max-memory"},
      {{"--max-memory", "8X", prog}, "'8X' não é um tamanho de memória válido"},
      {{"--max-memory", "-1", prog}, "'-1' não é um tamanho de memória válido"},
      {{"--max-memory=", prog}, "'' não é um tamanho de memória válido"},
      {{"--max-memory", "M", prog}, "'M' não é um tamanho de memória válido"},
      {{"--max-memory", "99999999999G", prog}, "'99999999999G' não é um tamanho de memória válido"},
  };
  for (const auto& c : casos) {
    const TSaida r = Roda(c.args);
    EXPECT_EQ(r.Status, 64) << c.mensagem;
    EXPECT_NE(r.Erro.find(c.mensagem), std::string::npos) << r.Erro;
    // Usage errors go to standard error alone, so a script that reads the results sees nothing.
    EXPECT_EQ(r.Saida, "") << c.mensagem;
  }
}

// The result codes come from the engine's own list, so a code added there without a line in the
// help makes this test fail.
TEST_F(VrenRun, HelpDocumentsOptionsAndExitCodes) {
  const TSaida r = Roda({"--help"});
  EXPECT_EQ(r.Status, 0);
  for (const char* s : {"--json", "--trace", "--max-steps", "--no-loop-detection", "--expect", "10000000",
                        "N passed, M failed", "ACEITA", "SEM_SAIDA", "64", "--max-memory", "MEMORIA",
                        "padrão: um quarto da", "\\t, \\r, \\n, \\0 e \\\\", "130", "141", "head -1", "143",
                        "seja ele de leitura ou de atribuição"}) {
    // The strings may stand anywhere in the help, so its wording and layout can change as long as
    // they remain.
    EXPECT_NE(r.Saida.find(s), std::string::npos) << s;
  }
  // Every code an ending can have is explained, on a line of its own.
  for (std::string_view codigo : vren::CodigosResultado)
    EXPECT_NE(r.Saida.find("\n  " + std::string(codigo) + " "), std::string::npos) << codigo;
}

// Each word's line leaves the process as the word ends: a signal during a
// later word loses none of them, ends the process with 128 + the signal, and
// leaves no half line.
TEST_F(VrenRun, ASignalKeepsEveryFinishedLine) {
  const std::string laco = kDados + "laco.vrn";
  // A step limit of 0 means no limit. With loop detection off as well, the word a in this program
  // can be ended only by the signal.
  const std::vector<std::string> semFim = {"--no-loop-detection", "--max-steps", "0"};
  const struct {
    int sinal;
    int status;
    bool json;
    bool entrada;  // words from a pipe that stays open, rather than arguments
    const char* aviso;
  } casos[] = {
      {SIGTERM, 143, false, false, "palavra 3: interrompido por SIGTERM"},
      {SIGINT, 130, false, false, "palavra 3: interrompido por SIGINT"},
      {SIGTERM, 143, true, false, "palavra 3: interrompido por SIGTERM"},
      {SIGTERM, 143, false, true, "interrompido por SIGTERM"},
      {SIGINT, 130, true, true, "interrompido por SIGINT"},
  };
  for (const auto& c : casos) {
    std::vector<std::string> args = semFim;
    if (c.json) args.push_back("--json");
    args.push_back(laco);
    int tubo[2] = {-1, -1};
    pid_t pid;
    if (c.entrada) {
      ASSERT_EQ(::pipe(tubo), 0);
      // The child has its own copy of the read end as standard input, so the test can close this
      // one after the launch.
      pid = Inicia(args, "", tubo[0]);
      ::close(tubo[0]);
      // The write end stays open until the child has been reaped. Otherwise vren-run would see the
      // end of its input and could exit before the signal.
      ASSERT_EQ(::write(tubo[1], "\n\n", 2), 2);  // two empty words, then nothing
    } else {
      args.insert(args.end(), {"", "", "a"});  // "a" rotates for ever
      pid = Inicia(args);
    }
    // The signal must come after two finished lines, or there would be nothing to keep. The answer
    // is only stored here and asserted after Espera, so a failure does not leave a child running
    // for ever.
    const bool viu = EsperaLinhas(2);
    ::kill(pid, c.sinal);
    const TSaida r = Espera(pid);
    if (tubo[1] >= 0) ::close(tubo[1]);
    ASSERT_TRUE(viu) << "the finished lines did not come out while the process ran";
    EXPECT_EQ(r.Status, c.status) << c.aviso;
    const std::string linha =
        c.json ? R"({"palavra":"","resultado":"ACEITA","mensagem":"Palavra Aceita","passos":2,"x":""})"
                 "\n"
               : "\tPalavra Aceita\t2\t\n";
    // Equality, not a search: anything printed for the unfinished third word would fail here.
    EXPECT_EQ(r.Saida, linha + linha) << c.aviso;
    // With arguments the third word is running, so the notice names it. With the pipe both words
    // are done and the program is waiting for input, so no word number is expected.
    EXPECT_NE(r.Erro.find(c.aviso), std::string::npos) << r.Erro;
  }
}

// A word that reaches the memory bound ends with MEMORIA after an exact count
// of steps, and the next words run. The bound is 8 MiB: with loop detection
// X may grow to 2 MiB (3 x 2M <= 8M), without it to 4 MiB (2M + 4M <= 8M).
TEST_F(VrenRun, TheMemoryBoundEndsAWordAndTheNextOneRuns) {
  // The three cases write the same 8388608 bytes in different ways: 8M, 8192K and the plain
  // number. The last one also shows that asking for a trace does not change the point where the
  // word stops.
  const struct {
    std::vector<std::string> opcoes;
    std::uint64_t passos;  // one read, then one append per symbol
  } casos[] = {
      {{"--max-memory", "8M"}, (1 << 21) + 1},
      {{"--max-memory=8192K", "--no-loop-detection"}, (1 << 22) + 1},
      {{"--max-memory", "8388608", "--trace"}, (1 << 21) + 1},
  };
  for (const auto& c : casos) {
    // Without a step limit only the memory bound can end the word a.
    std::vector<std::string> args = {"--json", "--max-steps", "0"};
    args.insert(args.end(), c.opcoes.begin(), c.opcoes.end());
    args.insert(args.end(), {kDados + "cresce_com_a.vrn", "a", "", "b", "a"});
    const TSaida r = Roda(args);
    EXPECT_EQ(r.Status, 0) << r.Erro;
    const std::vector<std::string> linhas = LinhasDe(r.Saida);
    ASSERT_EQ(linhas.size(), 4u);
    // The first and the last word are the same, and the same step count for both shows that the
    // memory of one word is not charged to a later one.
    for (std::size_t i : {0u, 3u}) {
      EXPECT_EQ(Valor(linhas[i], "resultado"), "MEMORIA");
      EXPECT_EQ(Valor(linhas[i], "mensagem"), "Computação interrompida: limite de memória atingido");
      EXPECT_EQ(Valor(linhas[i], "passos"), std::to_string(c.passos));
      // The strings are compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes of X
      // on a failure.
      EXPECT_TRUE(Valor(linhas[i], "x") == std::string(c.passos - 1, 'a'));
    }
    EXPECT_EQ(Valor(linhas[1], "resultado"), "ACEITA");
    EXPECT_EQ(Valor(linhas[2], "resultado"), "REJEITADA");
  }

  // MEMORIA can be an expected result like the others, in either case of letters. The word a meets
  // it and the empty word is accepted, while b is rejected after 2 steps and makes the one
  // failure.
  const fs::path notas = Arquivo("notas.tsv", "a\tMEMORIA\n\tACEITA\nb\tmemoria\n");
  const TSaida g =
      Roda({"--expect", notas.string(), "--max-steps=0", "--max-memory=64K", kDados + "cresce_com_a.vrn"});
  EXPECT_EQ(g.Status, 1);
  EXPECT_EQ(
      g.Saida,
      notas.string() +
          ": linha 3: \"b\": esperado MEMORIA, obtido REJEITADA (Palavra Rejeitada; 2 passos; X = \"\")\n"
          "2 passed, 1 failed\n");
}

// Under an address-space limit (ulimit -v) the default bound is a quarter of
// that limit, and with no bound at all the allocation that fails ends the word
// with MEMORIA: never an abort, and the next word runs.
TEST_F(VrenRun, UnderAProcessMemoryLimit) {
  if (kSanitizado) GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
  // 96 MiB, of which a quarter is 24 MiB. With loop detection three times the size of X must fit,
  // so X may reach 8 MiB and the count is 2^23 + 1 steps.
  constexpr rlim_t kLimite = rlim_t{96} << 20;
  const struct {
    std::vector<std::string> opcoes;
    std::uint64_t passos;  // 0: whatever the allocator allowed
  } casos[] = {
      {{}, (1 << 23) + 1},  // a bound of 24 MiB: X to 8 MiB
      {{"--max-memory", "0"}, 0},
  };
  for (const auto& c : casos) {
    std::vector<std::string> args = {"--json", "--max-steps", "0"};
    args.insert(args.end(), c.opcoes.begin(), c.opcoes.end());
    args.insert(args.end(), {kDados + "cresce_com_a.vrn", "a", ""});
    // A limit other than 0 sends Inicia through fork, so the test process keeps its own address
    // space.
    const TSaida r = Espera(Inicia(args, "", -1, kLimite));
    EXPECT_EQ(r.Status, 0) << r.Erro;
    const std::vector<std::string> linhas = LinhasDe(r.Saida);
    ASSERT_EQ(linhas.size(), 2u) << r.Erro;
    EXPECT_EQ(Valor(linhas[0], "resultado"), "MEMORIA");
    const std::string x = Valor(linhas[0], "x");
    // One read and one append per symbol tie the steps to the length of X, which can be checked
    // even when the allocator chose the stopping point.
    EXPECT_EQ(Valor(linhas[0], "passos"), std::to_string(x.size() + 1));
    EXPECT_TRUE(x == std::string(x.size(), 'a'));
    // With no bound the exact size depends on the allocator, so it is enough that X passed 1 MiB.
    if (c.passos != 0)
      EXPECT_EQ(x.size() + 1, c.passos);
    else
      EXPECT_GT(x.size(), std::size_t{1} << 20);
    EXPECT_EQ(Valor(linhas[1], "resultado"), "ACEITA");
  }
}

// Tab-separated fields stay four whatever a word or X holds: tab, CR, LF and
// the backslash are escaped, in the trace lines too.
TEST_F(VrenRun, TabSeparatedFieldsEscapeTabCrLfAndBackslash) {
  // Words given as arguments can hold a line feed, which standard input would take as the end of
  // the word.
  const TSaida r = Roda({kDados + "paridade.vrn", "--", "a\tb", "b\\a", "\r", "\n", "aa"});
  EXPECT_EQ(r.Status, 0) << r.Erro;
  // In a, tab, b the first step consumes the a and the second finds no transition for the tab, so
  // X still holds the tab and b. Both the word and X are printed escaped, and the only raw tabs
  // are the separators.
  EXPECT_EQ(r.Saida,
            "a\\tb\tPalavra Rejeitada por Indefinição\t2\t\\tb\n"
            "b\\\\a\tPalavra Rejeitada por Indefinição\t2\t\\\\a\n"
            "\\r\tPalavra Rejeitada por Indefinição\t1\t\\r\n"
            "\\n\tPalavra Rejeitada por Indefinição\t1\t\\n\n"
            "aa\tPalavra Aceita\t4\t\n");
  const TSaida traco = Roda({"--trace", kDados + "paridade.vrn", "a\tb"});
  // The second step changes nothing in X, so its line appears twice: 2 steps, 3 trace lines.
  EXPECT_EQ(traco.Saida, "\ta\\tb\n\t\\tb\n\t\\tb\na\\tb\tPalavra Rejeitada por Indefinição\t2\t\\tb\n");
}

// A NUL byte in a word is written \0 in the tab-separated line and in the
// trace, \u0000 in JSON: the output stays text.
TEST_F(VrenRun, ANulByteIsEscapedInEveryForm) {
  // The length is given because a string built from the literal alone would end at the NUL.
  const std::string palavra("a\0b", 3);
  // The word goes through standard input, since a program argument also ends at its first NUL.
  const TSaida r = Roda({kDados + "paridade.vrn"}, palavra + "\n");
  EXPECT_EQ(r.Status, 0) << r.Erro;
  EXPECT_EQ(r.Saida, "a\\0b\tPalavra Rejeitada por Indefinição\t2\t\\0b\n");
  const TSaida traco = Roda({"--trace", kDados + "paridade.vrn"}, palavra + "\n");
  EXPECT_EQ(traco.Saida.find('\0'), std::string::npos);
  EXPECT_NE(traco.Saida.find("\t\\0b\n"), std::string::npos) << traco.Saida;
  const TSaida json = Roda({"--json", kDados + "paridade.vrn"}, palavra + "\n");
  EXPECT_NE(json.Saida.find("\"palavra\":\"a\\u0000b\""), std::string::npos) << json.Saida;
}

// A reader that closes the output early ends vren-run quietly with 141, as
// --help says, whatever the parent did with SIGPIPE.
TEST_F(VrenRun, AClosedOutputEndsQuietlyAsAFilter) {
  for (const bool ignorado : {false, true}) {
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    std::string palavras;
    // Each result line is 21 bytes, so the full output is about 4 MB. That is far more than a pipe
    // holds by default, so vren-run is still writing when the reader goes away.
    for (int i = 0; i < 200000; ++i) palavras += "aa\n";
    const fs::path in = Arquivo("muitas", palavras);
    // Inicia sends the output to a file, so this test sets up its own child with standard output
    // on the pipe.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // An ignored signal stays ignored across exec, so this child starts as it would under a
      // parent that ignores SIGPIPE.
      if (ignorado) ::signal(SIGPIPE, SIG_IGN);
      // The child also has to close its copy of the read end: while any read end is open, writing
      // to the pipe does not fail.
      const int fd0 = ::open(in.c_str(), O_RDONLY);
      const int fd2 = ::open(Err().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd0, 0);
      ::dup2(tubo[1], 1);
      ::dup2(fd2, 2);
      ::close(tubo[0]);
      const std::string programa = kDados + "paridade.vrn";
      ::execl(VREN_RUN, VREN_RUN, programa.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(tubo[1]);
    char linha[64];
    ASSERT_GT(::read(tubo[0], linha, sizeof linha), 0);  // as head -1 reads its line
    ::close(tubo[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // 141 is 128 + 13, the number of SIGPIPE. Unlike Espera, this accepts both a real end by the
    // signal and an exit with that code.
    const int codigo = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    EXPECT_EQ(codigo, 141) << (ignorado ? "SIGPIPE ignorado pelo pai" : "");
    // Quietly means that no message about the failed write reaches standard error.
    EXPECT_EQ(Le(Err()), "");
  }
}

TEST_F(VrenRun, StandardInputMayStartWithAByteOrderMark) {
  const struct {
    const char* entrada;
    const char* saida;
  } casos[] = {
      {"\xEF\xBB\xBF"
       "aa\r\nab\n",
       "aa\tPalavra Aceita\t4\t\nab\tPalavra Rejeitada\t4\t\n"},
      {"\xEF\xBB\xBF\n", "\tPalavra Aceita\t2\t\n"},  // the mark, then the empty word
  };
  for (const auto& c : casos) {
    const TSaida r = Roda({kDados + "paridade.vrn"}, c.entrada);
    EXPECT_EQ(r.Status, 0) << r.Erro;
    EXPECT_EQ(r.Saida, c.saida);
  }
}

// A line longer than the memory bound is not held: it is reported and the
// next lines run.
TEST_F(VrenRun, AnInputLineOverTheMemoryBoundIsSkipped) {
  // The line of 5000 bytes is over the bound of 1024. It must still be consumed up to its line
  // end, or the rest of it would run as a word before b.
  const TSaida r =
      Roda({"--max-memory", "1K", kDados + "paridade.vrn"}, "aa\n" + std::string(5000, 'a') + "\nb\n");
  // The other words give their normal lines, but a skipped word makes the status 1, as a word that
  // cannot be encoded does.
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Saida, "aa\tPalavra Aceita\t4\t\nb\tPalavra Aceita\t3\t\n");
  EXPECT_NE(r.Erro.find("entrada, linha 2: a palavra passa do limite de memória (1 KiB); não foi executada"),
            std::string::npos)
      << r.Erro;
}

TEST_F(VrenRun, AWordThatLooksLikeAnOptionAfterDoubleDash) {
  const TSaida r = Roda({kDados + "paridade.vrn", "--", "-a"});
  EXPECT_EQ(r.Status, 0) << r.Erro;
  // The dash is not a symbol that the program knows, so the run ends at step 1 with X unchanged,
  // which shows that -a was run as a word.
  EXPECT_EQ(r.Saida, "-a\tPalavra Rejeitada por Indefinição\t1\t-a\n");
}

}  // namespace
