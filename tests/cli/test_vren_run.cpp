// Drives the real vren-run binary over the fixture programs.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kDados = std::string(VREN_TEST_DATA) + "/vrn/";

struct TSaida {
  int Status = -1;
  std::string Saida;
  std::string Erro;
};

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
    ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
    pasta_ = modelo;
  }
  void TearDown() override { fs::remove_all(pasta_); }

  fs::path Arquivo(const std::string& nome, const std::string& conteudo) {
    const fs::path p = pasta_ / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p;
  }

  // Runs vren-run with the arguments, `entrada` on its standard input.
  TSaida Roda(std::vector<std::string> args, const std::string& entrada = "") {
    const fs::path in = Arquivo("stdin", entrada), out = pasta_ / "stdout", err = pasta_ / "stderr";
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acoes, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    args.insert(args.begin(), VREN_RUN);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    TSaida r;
    EXPECT_EQ(posix_spawn(&pid, VREN_RUN, &acoes, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&acoes);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    r.Status = WEXITSTATUS(status);
    r.Saida = Le(out);
    r.Erro = Le(err);
    return r;
  }

  fs::path pasta_;
};

TEST_F(VrenRun, TabSeparatedLinePerWordFromArguments) {
  const TSaida r = Roda({kDados + "paridade.vrn", "", "a", "aa", "ab", "c", "\xE2\x82\xAC"});
  EXPECT_EQ(r.Status, 0) << r.Erro;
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
  EXPECT_EQ(r.Saida,
            "ab\tPalavra Rejeitada\t4\t\n"
            "\tPalavra Aceita\t2\t\n"
            "bab\tPalavra Rejeitada\t5\t\n"
            "aab\tPalavra Aceita\t5\t\n");
}

TEST_F(VrenRun, EveryOutcomeAndItsCodeInJson) {
  const struct {
    const char* programa;
    std::vector<std::string> extra;
    const char* palavra;
    const char* linha;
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
  };
  for (const auto& c : casos) {
    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    args.push_back(kDados + c.programa);
    args.push_back("--");
    args.push_back(c.palavra);
    const TSaida r = Roda(args);
    EXPECT_EQ(r.Status, 0) << r.Erro;
    EXPECT_EQ(r.Saida, std::string(c.linha) + "\n") << c.programa;
  }
}

TEST_F(VrenRun, LoopDetectionIsOnByDefaultAndCanBeTurnedOff) {
  const TSaida laco = Roda({"--json", kDados + "laco.vrn", "a"});
  EXPECT_EQ(laco.Status, 0);
  EXPECT_NE(laco.Saida.find(R"("resultado":"LACO")"), std::string::npos) << laco.Saida;
  const TSaida limite = Roda({"--json", "--no-loop-detection", "--max-steps=1000", kDados + "laco.vrn", "a"});
  EXPECT_NE(
      limite.Saida.find(
          R"("resultado":"LIMITE","mensagem":"Computação interrompida: limite de passos atingido","passos":1000)"),
      std::string::npos)
      << limite.Saida;
}

TEST_F(VrenRun, DefaultStepLimitIsTenMillion) {
  const TSaida r = Roda({"--json", kDados + "cresce.vrn", ""});
  EXPECT_NE(r.Saida.find(R"("resultado":"LIMITE")"), std::string::npos) << r.Saida.substr(0, 200);
  EXPECT_NE(r.Saida.find(R"("passos":10000000,)"), std::string::npos) << r.Saida.substr(0, 200);
}

TEST_F(VrenRun, TraceBeforeEachResultOrAsAJsonArray) {
  const TSaida texto = Roda({"--trace", kDados + "paridade.vrn", "ab", "c"});
  EXPECT_EQ(texto.Status, 0);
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

TEST_F(VrenRun, GradingFilePassesAndFails) {
  const fs::path boas =
      Arquivo("boas.tsv", "\xEF\xBB\xBF\tACEITA\r\na\tREJEITADA\naa\taceita\n\nc\tINDEFINICAO\n");
  const TSaida ok = Roda({"--expect", boas.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(ok.Status, 0) << ok.Erro;
  EXPECT_EQ(ok.Saida, "4 passed, 0 failed\n");

  const fs::path ruins = Arquivo("ruins.tsv", "ab\tACEITA\naa\tACEITA\nba\tLACO\n");
  const TSaida falha = Roda({"--expect", ruins.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(falha.Status, 1);
  EXPECT_NE(falha.Saida.find("linha 1: \"ab\": esperado ACEITA, obtido REJEITADA"), std::string::npos)
      << falha.Saida;
  EXPECT_NE(falha.Saida.find("linha 3: \"ba\": esperado LACO, obtido REJEITADA"), std::string::npos)
      << falha.Saida;
  EXPECT_EQ(falha.Saida.find("linha 2"), std::string::npos) << "a match is not reported";
  EXPECT_TRUE(falha.Saida.ends_with("\n1 passed, 2 failed\n")) << falha.Saida;

  // With --trace, each mismatch is followed by its trace.
  const TSaida traco = Roda({"--trace", "--expect", ruins.string(), kDados + "paridade.vrn"});
  EXPECT_EQ(traco.Status, 1);
  EXPECT_NE(
      traco.Saida.find("obtido REJEITADA (Palavra Rejeitada; 4 passos; X = \"\")\n\tab\n\tb\n\t\n\t\n\t\n"),
      std::string::npos)
      << traco.Saida;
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
  EXPECT_EQ(ruim.Status, 2);
  EXPECT_NE(ruim.Erro.find("indice_m.vrn: Linha 19: a origem da transição 0 é o rótulo 2, que não existe"),
            std::string::npos)
      << ruim.Erro;
  EXPECT_EQ(ruim.Saida, "");

  const TSaida verificacao = Roda({kDados + "sem_parada.vrn", "a"});
  EXPECT_EQ(verificacao.Status, 3);
  EXPECT_NE(
      verificacao.Erro.find("Verificando Rótulo Inicial...\n  OK!\nVerificando Rótulos Finais...\n  Erro!\n"
                            "Verificando Rótulos sem Transição...\n  OK!\n"),
      std::string::npos)
      << verificacao.Erro;
  EXPECT_EQ(verificacao.Saida, "");
}

TEST_F(VrenRun, UsageErrors) {
  const fs::path semTab = Arquivo("sem_tab.tsv", "a ACEITA\n");
  const fs::path codigo = Arquivo("codigo.tsv", "a\tACEITO\n");
  const std::string prog = kDados + "paridade.vrn";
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
  };
  for (const auto& c : casos) {
    const TSaida r = Roda(c.args);
    EXPECT_EQ(r.Status, 64) << c.mensagem;
    EXPECT_NE(r.Erro.find(c.mensagem), std::string::npos) << r.Erro;
    EXPECT_EQ(r.Saida, "") << c.mensagem;
  }
}

TEST_F(VrenRun, HelpDocumentsOptionsAndExitCodes) {
  const TSaida r = Roda({"--help"});
  EXPECT_EQ(r.Status, 0);
  for (const char* s : {"--json", "--trace", "--max-steps", "--no-loop-detection", "--expect", "10000000",
                        "N passed, M failed", "ACEITA", "SEM_SAIDA", "64"}) {
    EXPECT_NE(r.Saida.find(s), std::string::npos) << s;
  }
}

TEST_F(VrenRun, AWordThatLooksLikeAnOptionAfterDoubleDash) {
  const TSaida r = Roda({kDados + "paridade.vrn", "--", "-a"});
  EXPECT_EQ(r.Status, 0) << r.Erro;
  EXPECT_EQ(r.Saida, "-a\tPalavra Rejeitada por Indefinição\t1\t-a\n");
}

}  // namespace
