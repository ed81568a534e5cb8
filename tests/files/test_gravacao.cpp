// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/substitui.h"
#include "files/vrn.h"
#include "fuzz/propriedades_vrn.h"

namespace vren {
namespace {

namespace fs = std::filesystem;

std::string Conteudo(const fs::path& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void Escreve(const fs::path& caminho, const std::string& bytes) {
  std::ofstream(caminho, std::ios::binary) << bytes;
}

class GravacaoArquivo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modelo = (fs::temp_directory_path() / "vren_gravacao_XXXXXX").string();
    ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
    pasta_ = modelo;
    Preenche(programa_);
  }
  static void Preenche(TPrograma& p) {
    p.Nome = "teste";
    p.Alfabeto = {"a"};
    TRotulo* s = p.CriaRotulo(trPartida, 50, 50);
    TRotulo* h = p.CriaRotulo(trParada, 50, 150, {}, true);
    for (TRotulo* r : {s, h}) p.AdicionaRotulo(r);
    p.DefinePartida(s);
    p.AdicionaTransicao(p.CriaTransicao(s, h, 0));
  }
  void TearDown() override { fs::remove_all(pasta_); }

  // Names in the folder other than `alvo`: a temporary file left behind.
  std::vector<std::string> Sobras(const std::string& alvo) const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(pasta_)) {
      if (e.path().filename() != alvo) v.push_back(e.path().filename().string());
    }
    return v;
  }

  fs::path pasta_;
  TPrograma programa_;
};

TEST_F(GravacaoArquivo, WritesTheExactBytesAndReplacesAnOldFileKeepingItsMode) {
  const fs::path alvo = pasta_ / "prog.vrn";
  Escreve(alvo, "conteúdo antigo, bem mais longo do que o programa novo ...............................");
  ASSERT_EQ(::chmod(alvo.c_str(), 0640), 0);
  std::string erro;
  ASSERT_TRUE(GravaArquivoFluxograma(alvo.string(), programa_, erro)) << erro;
  EXPECT_EQ(Conteudo(alvo), GravaFluxograma(programa_));
  struct stat st {};
  ASSERT_EQ(::stat(alvo.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_TRUE(Sobras("prog.vrn").empty());

  const TLeitura l = LeArquivoFluxograma(alvo.string());
  ASSERT_TRUE(l.Ok()) << l.Erro;
  EXPECT_EQ(propriedades::Diferenca(*l.Programa, programa_), "");
}

TEST_F(GravacaoArquivo, ALinkStaysALinkAndItsTargetIsReplaced) {
  const fs::path alvo = pasta_ / "real.vrn";
  const fs::path link = pasta_ / "link.vrn";
  Escreve(alvo, "velho");
  fs::create_symlink(alvo, link);
  std::string erro;
  ASSERT_TRUE(GravaArquivoFluxograma(link.string(), programa_, erro)) << erro;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Conteudo(alvo), GravaFluxograma(programa_));
}

TEST_F(GravacaoArquivo, AFailedWriteLeavesEverythingAsItWas) {
  std::string erro;
  EXPECT_FALSE(GravaArquivoFluxograma((pasta_ / "nao_ha" / "p.vrn").string(), programa_, erro));
  EXPECT_EQ(erro, "Não foi possível gravar o arquivo: arquivo ou pasta não encontrado");

  const fs::path pasta = pasta_ / "uma_pasta";
  fs::create_directory(pasta);
  erro.clear();
  EXPECT_FALSE(GravaArquivoFluxograma(pasta.string(), programa_, erro));
  EXPECT_EQ(erro, "Não foi possível gravar o arquivo: é uma pasta, não um arquivo");
  EXPECT_TRUE(fs::is_directory(pasta));
  EXPECT_TRUE(Sobras("uma_pasta").empty());
}

TEST_F(GravacaoArquivo, TextTheFileCannotHoldIsRefusedBeforeTouchingTheFile) {
  const fs::path alvo = pasta_ / "prog.vrn";
  const struct {
    const char* caso;
    void (*estraga)(TPrograma&);
    const char* mensagem;
  } casos[] = {
      {"name with LF", [](TPrograma& p) { p.Nome = "a\nb"; },
       "O nome do programa contém uma quebra de linha"},
      {"symbol with CR",
       [](TPrograma& p) {
         p.Alfabeto = {"a", "\r"};
       },
       "O símbolo 1 do alfabeto contém"},
      {"empty-word symbol with Ctrl-Z", [](TPrograma& p) { p.SimboloVazio.assign(1, '\x1a'); },
       "O símbolo da palavra vazia contém"},
      {"caption with LF", [](TPrograma& p) { p.ListaRotulos[1]->Texto += '\n'; }, "O texto do rótulo 1"},
      {"caption of a transition", [](TPrograma& p) { p.ListaTransicoes[0]->Legenda = "a\r\nb"; },
       "A legenda da transição 0"},
      {"transition to a removed label", [](TPrograma& p) { p.RetiraRotulo(p.ListaRotulos.size() - 1); },
       "A transição 0 liga um rótulo que não está na lista de rótulos"},
      {"unknown label kind", [](TPrograma& p) { p.ListaRotulos[0]->Tipo = 9; },
       "O rótulo 0 tem um tipo desconhecido (9)"},
  };
  for (const auto& c : casos) {
    Escreve(alvo, "antigo");
    TPrograma p;
    Preenche(p);
    c.estraga(p);
    std::string erro;
    EXPECT_FALSE(GravaArquivoFluxograma(alvo.string(), p, erro)) << c.caso;
    EXPECT_NE(erro.find(c.mensagem), std::string::npos) << c.caso << ": " << erro;
    EXPECT_EQ(Conteudo(alvo), "antigo") << c.caso;
  }
  EXPECT_TRUE(Sobras("prog.vrn").empty());
}

// A file with another hard link is written in place, so that every name
// sees the new content.
TEST_F(GravacaoArquivo, AHardLinkedFileIsWrittenInPlaceForEveryName) {
  const fs::path alvo = pasta_ / "prog.vrn";
  const fs::path outro = pasta_ / "copia.vrn";
  Escreve(alvo, "antigo conteúdo, mais longo que o novo? não: " + std::string(4000, 'x'));
  fs::create_hard_link(alvo, outro);
  struct stat antes {};
  ASSERT_EQ(::stat(alvo.c_str(), &antes), 0);
  std::string erro;
  TModoGravacao modo = TModoGravacao::Atomica;
  ASSERT_TRUE(SubstituiArquivo(alvo.string(), GravaFluxograma(programa_), erro, &modo)) << erro;
  EXPECT_EQ(modo, TModoGravacao::NoLugar);
  EXPECT_EQ(Conteudo(alvo), GravaFluxograma(programa_));
  EXPECT_EQ(Conteudo(outro), GravaFluxograma(programa_));
  EXPECT_EQ(fs::hard_link_count(alvo), 2u);
  struct stat depois {};
  ASSERT_EQ(::stat(alvo.c_str(), &depois), 0);
  EXPECT_EQ(depois.st_ino, antes.st_ino);  // the same file, not a new one
  // With one link again, the replacement is atomic.
  fs::remove(outro);
  ASSERT_TRUE(SubstituiArquivo(alvo.string(), "novo", erro, &modo)) << erro;
  EXPECT_EQ(modo, TModoGravacao::Atomica);
  EXPECT_EQ(Conteudo(alvo), "novo");
  EXPECT_TRUE(Sobras("prog.vrn").empty());
}

// A writable file in a folder that takes no new file (no temporary file can
// be made there) is still saved, in place. Run as a user without rights to
// the folder: as root, a child process takes such a user.
TEST_F(GravacaoArquivo, AWritableFileInAReadOnlyFolderIsSavedInPlace) {
  const fs::path alvo = pasta_ / "prog.vrn";
  Escreve(alvo, "antigo");
  const std::string esperado = GravaFluxograma(programa_);
  const bool root = ::geteuid() == 0;
  if (root) {
    // The folder stays root's (0755); the file becomes the other user's.
    ASSERT_EQ(::chown(alvo.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(pasta_.c_str(), 0755), 0);
  } else {
    ASSERT_EQ(::chmod(pasta_.c_str(), 0555), 0);
  }
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    std::string erro;
    TModoGravacao modo = TModoGravacao::Atomica;
    const bool ok = SubstituiArquivo(alvo.string(), esperado, erro, &modo);
    ::_exit(!ok ? 11 : modo != TModoGravacao::NoLugar ? 12 : 0);
  }
  int estado = 0;
  ::waitpid(filho, &estado, 0);
  ::chmod(pasta_.c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  EXPECT_EQ(Conteudo(alvo), esperado);
  EXPECT_TRUE(Sobras("prog.vrn").empty());

  // And a file that cannot be written there at all is refused, whole.
  if (root) {
    ASSERT_EQ(::chown(alvo.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(alvo.c_str(), 0644), 0);
  } else {
    ASSERT_EQ(::chmod(alvo.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(pasta_.c_str(), 0555), 0);
  }
  const pid_t outro = ::fork();
  ASSERT_GE(outro, 0);
  if (outro == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    std::string erro;
    const bool ok = SubstituiArquivo(alvo.string(), "novo", erro);
    ::_exit(ok ? 13 : erro == "Não foi possível gravar o arquivo: permissão negada" ? 0 : 14);
  }
  ::waitpid(outro, &estado, 0);
  ::chmod(pasta_.c_str(), 0755);
  ::chmod(alvo.c_str(), 0644);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  EXPECT_EQ(Conteudo(alvo), esperado);
}

// A save in place that finds no room on the disk refuses before it touches
// the old content: both names keep it whole. On a small tmpfs the test mounts
// (only root may mount one).
TEST_F(GravacaoArquivo, ASaveInPlaceOnAFullDiskKeepsTheOldContentWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "só o root monta o tmpfs pequeno de que este teste precisa";
  const fs::path disco = pasta_ / "disco";
  fs::create_directory(disco);
  if (::mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "não foi possível montar um tmpfs: " << std::strerror(errno);
  struct Desmonta {
    fs::path p;
    ~Desmonta() { ::umount(p.c_str()); }
  } desmonta{disco};

  const fs::path alvo = disco / "prog.vrn";
  const fs::path outro = disco / "copia.vrn";
  std::string velho;
  for (int i = 0; i < 2000; ++i) velho += "linha " + std::to_string(i) + "\r\n";
  velho.resize(20000);
  Escreve(alvo, velho);
  fs::create_hard_link(alvo, outro);
  Escreve(disco / "enche", std::string(32768, 'z'));  // 12 KiB of the 64 left
  const std::string novo(40000, 'n');

  std::string erro;
  TModoGravacao modo = TModoGravacao::Atomica;
  EXPECT_FALSE(SubstituiArquivo(alvo.string(), novo, erro, &modo));
  EXPECT_EQ(modo, TModoGravacao::NoLugar);
  EXPECT_NE(erro.find("não há espaço livre no disco"), std::string::npos) << erro;
  EXPECT_TRUE(Conteudo(alvo) == velho);
  EXPECT_TRUE(Conteudo(outro) == velho);

  // With room again, the same save goes through for both names.
  fs::remove(disco / "enche");
  ASSERT_TRUE(SubstituiArquivo(alvo.string(), novo, erro)) << erro;
  EXPECT_TRUE(Conteudo(outro) == novo);
}

// The same through a bound on the size of the files the process may write,
// which needs no rights: the save that would pass it fails before the old
// content is touched. In a child process, which takes the bound.
TEST_F(GravacaoArquivo, ASaveInPlaceThatCannotGrowTheFileKeepsTheOldContentWhole) {
  const fs::path alvo = pasta_ / "prog.vrn";
  const fs::path outro = pasta_ / "copia.vrn";
  const std::string velho(20000, 'v');
  Escreve(alvo, velho);
  fs::create_hard_link(alvo, outro);
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{30000, 30000};
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(10);
    std::string erro;
    ::_exit(SubstituiArquivo(alvo.string(), std::string(40000, 'n'), erro) ? 11 : 0);
  }
  int estado = 0;
  ::waitpid(filho, &estado, 0);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  EXPECT_TRUE(Conteudo(alvo) == velho);
  EXPECT_TRUE(Conteudo(outro) == velho);
}

// Temporary files are recognisably a save's, and the next successful save of
// the same file removes those that saves killed midway left; other names stay.
TEST_F(GravacaoArquivo, ASuccessfulSaveRemovesTheTemporariesOfEarlierSaves) {
  const fs::path alvo = pasta_ / "prog.vrn";
  Escreve(alvo, "antigo");
  const std::vector<std::string> sobras = {".prog.vrn.vren-tmp-a1B2c3", ".prog.vrn.vren-tmp-zzzzzz"};
  const std::vector<std::string> alheios = {".outro.vrn.vren-tmp-a1B2c3", ".prog.vrn.vren-tmp-maislongo",
                                            ".prog.vrn.a1B2c3", "prog.vrn.vren-tmp-a1B2c3"};
  for (const auto& n : sobras) Escreve(pasta_ / n, "meio salvo");
  for (const auto& n : alheios) Escreve(pasta_ / n, "de outro");
  std::string erro;
  ASSERT_TRUE(SubstituiArquivo(alvo.string(), "novo", erro)) << erro;
  EXPECT_EQ(Conteudo(alvo), "novo");
  std::vector<std::string> resto = Sobras("prog.vrn");
  std::sort(resto.begin(), resto.end());
  std::vector<std::string> esperado = alheios;
  std::sort(esperado.begin(), esperado.end());
  EXPECT_EQ(resto, esperado);
}

}  // namespace
}  // namespace vren
