// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave: its record, its file's name and folder, which records are
// offered at start, and when the editing session's work is written and
// removed.

#include "session/salvaguarda.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/substitui.h"
#include "files/vrn.h"
#include "model/programa.h"
#include "session/edicao.h"

namespace vren::sessao {
namespace {

namespace fs = std::filesystem;

// Exercises the autosave from its text record up to an editing session whose work is written,
// removed and recovered. The plain tests need only strings and process identities; those on this
// fixture get a fresh folder under /tmp, deleted with its content afterwards, and read or write
// files there byte for byte. Records are either built by hand with invented process numbers or
// written by a TSalvaguarda attached to a TSessaoEdicao, when the test calls Grava. The session is
// declared before its TSalvaguarda in each test, so it outlives it.
class Pasta : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so this must be a writable array and not a pointer to
    // a literal.
    char modelo[] = "/tmp/vren-salvaguarda-XXXXXX";
    // A fatal failure here keeps the test body from running; with pasta still empty, its paths
    // would start at the root folder.
    ASSERT_NE(mkdtemp(modelo), nullptr);
    pasta = modelo;
  }
  void TearDown() override { fs::remove_all(pasta); }
  static std::string Le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static void Escreve(const std::string& caminho, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next read.
    std::ofstream(caminho, std::ios::binary) << bytes;
  }
  std::string pasta;
};

// Keeps this machine and boot and changes only the pid and the start mark, so the record counts as
// a local one.
TProcesso Outro(std::int64_t pid) {
  TProcesso p = TProcesso::Este();
  p.Pid = pid;
  p.Partida = 1;
  return p;
}

// Vrn holds the text of a real, empty program, so the record can be recovered as well as read.
TRegistroSalvaguarda Registro(std::int64_t pid, std::int64_t quando) {
  TRegistroSalvaguarda r;
  r.Processo = Outro(pid);
  r.Quando = quando;
  r.TemArquivo = true;
  r.NomeArquivo = "/home/aluno/par.vrn";
  r.NomePrograma = "par";
  TPrograma p;
  p.Nome = "par";
  r.Vrn = GravaFluxograma(p);
  return r;
}

// A session with a defined program holding one start label, edited once.
void Edita(TSessaoEdicao& s) {
  // On a session already defined, the call is just one more label, hence one undo step; the single
  // Desfaz further down counts on that.
  if (!s.Definido()) s.Define();
  s.ColocaRotulo(trPartida, 100, 100, "", false);
}

TEST(Registro, LidoDeVoltaIgual) {
  TRegistroSalvaguarda r = Registro(4321, 1767398400);
  r.NomeArquivo = "/home/a%b\nc\r.vrn";  // escaped characters round-trip
  r.NomePrograma = "x=y";
  // The length is given because a plain literal would stop at the NUL; the eight bytes must come
  // back raw, line breaks included.
  r.Vrn = std::string("a\r\nb\n\n\0c", 8);
  std::string erro;
  const auto lido = LeSalvaguarda(EscreveSalvaguarda(r), erro);
  ASSERT_TRUE(lido) << erro;
  EXPECT_EQ(lido->Processo.Maquina, r.Processo.Maquina);
  EXPECT_EQ(lido->Processo.Boot, r.Processo.Boot);
  EXPECT_EQ(lido->Processo.Pid, 4321);
  EXPECT_EQ(lido->Processo.Partida, 1u);
  EXPECT_EQ(lido->Quando, 1767398400);
  EXPECT_TRUE(lido->TemArquivo);
  EXPECT_EQ(lido->NomeArquivo, r.NomeArquivo);
  EXPECT_EQ(lido->NomePrograma, "x=y");
  EXPECT_EQ(lido->Vrn, r.Vrn);
}

TEST(Registro, EstragadoRecusadoComMotivo) {
  const std::string bom = EscreveSalvaguarda(Registro(12, 5));
  std::string erro;
  EXPECT_FALSE(LeSalvaguarda("", erro));
  EXPECT_EQ(erro, "não é um trabalho guardado pelo VREN");
  EXPECT_FALSE(LeSalvaguarda(bom.substr(0, bom.size() - 1), erro));  // a byte of the program missing
  EXPECT_EQ(erro, "o programa guardado está incompleto");
  // One byte too many is refused just like one too few: the program's length has to match exactly.
  EXPECT_FALSE(LeSalvaguarda(bom + "x", erro));
  EXPECT_EQ(erro, "o programa guardado está incompleto");
  EXPECT_FALSE(LeSalvaguarda(bom.substr(0, bom.find("vrn=")), erro));
  EXPECT_EQ(erro, "o registro está incompleto");
  std::string pid = bom;
  // Both texts have six characters, so nothing else moves; the digit followed by a letter spoils
  // the whole number.
  pid.replace(pid.find("pid=12"), 6, "pid=1x");
  EXPECT_FALSE(LeSalvaguarda(pid, erro));
  EXPECT_EQ(erro, "a linha 4 do registro está estragada");
  std::string escape = bom;
  // The path then starts with "%4home", and "%4h" is no valid escape because h is not a
  // hexadecimal digit.
  escape.replace(escape.find("arquivo=/"), 9, "arquivo=%4");
  EXPECT_FALSE(LeSalvaguarda(escape, erro));
  EXPECT_NE(erro.find("estragada"), std::string::npos);
}

TEST(Nomes, PastaDoEstadoDoUsuario) {
  EXPECT_EQ(PastaSalvaguardas("/x/estado", "/home/a"), "/x/estado/vren");
  // A relative XDG_STATE_HOME is ignored, as the base directory rules say.
  EXPECT_EQ(PastaSalvaguardas("estado", "/home/a"), "/home/a/.local/state/vren");
  EXPECT_EQ(PastaSalvaguardas(nullptr, "/home/a"), "/home/a/.local/state/vren");
  EXPECT_EQ(PastaSalvaguardas("", ""), "");
}

TEST(Nomes, UmArquivoPorProcesso) {
  TProcesso p;
  p.Maquina = "lab/3 ç";
  p.Pid = 77;
  // The slash, the space and each of the two UTF-8 bytes of "ç" become one underscore, so "lab/3
  // ç" gives "lab_3___" and the name cannot lead into a subfolder.
  EXPECT_EQ(NomeSalvaguarda(p), "trabalho-lab_3___-77.vren");
  p.Pid = 78;
  EXPECT_EQ(NomeSalvaguarda(p), "trabalho-lab_3___-78.vren");
}

TEST(Processo, EsteViveUmFilhoTerminadoNao) {
  const TProcesso este = TProcesso::Este();
  EXPECT_EQ(este.Pid, getpid());
  EXPECT_NE(este.Partida, 0u);
  EXPECT_TRUE(este.Vivo());
  const pid_t filho = fork();
  // _exit skips the exit handlers and the stdio buffers copied from the test process, which would
  // otherwise run or be printed twice.
  if (filho == 0) _exit(0);
  ASSERT_GT(filho, 0);
  TProcesso morto = este;
  morto.Pid = filho;
  // The copied start mark belongs to the parent, not to the child.
  morto.Partida = 0;
  // Ended but not yet waited for (a zombie): gone all the same.
  while (true) {
    siginfo_t info{};
    // WNOWAIT reports the end but leaves the child unreaped, so the first check below meets a
    // zombie; waitpid then removes it for the second.
    ASSERT_EQ(waitid(P_PID, filho, &info, WEXITED | WNOWAIT), 0);
    if (info.si_pid == filho) break;
  }
  EXPECT_FALSE(morto.Vivo());
  waitpid(filho, nullptr, 0);
  EXPECT_FALSE(morto.Vivo());
  // A pid that runs but started at another time is another process.
  TProcesso reusado = este;
  reusado.Partida = este.Partida + 1;
  EXPECT_FALSE(reusado.Vivo());
  TProcesso outroBoot = este;
  outroBoot.Boot = "outro";
  EXPECT_FALSE(outroBoot.Vivo());
  // Another machine's process cannot be judged here: taken to run.
  TProcesso longe = morto;
  longe.Maquina += "-longe";
  EXPECT_TRUE(longe.Vivo());
}

TEST_F(Pasta, ProcuraSoAsDeProcessosTerminados) {
  const TProcesso este = TProcesso::Este();
  auto grava = [this](const TRegistroSalvaguarda& r) {
    const std::string c = pasta + "/" + NomeSalvaguarda(r.Processo);
    Escreve(c, EscreveSalvaguarda(r));
    return c;
  };
  const std::string velho = grava(Registro(101, 1000));
  const std::string novo = grava(Registro(102, 2000));
  grava(Registro(103, 3000));  // still running
  TRegistroSalvaguarda proprio = Registro(0, 4000);
  // Replaces the whole identity, so the 0 passed above is never used as a pid.
  proprio.Processo = este;
  grava(proprio);
  // The predicate below does not call pid 104 running, yet the record is not offered: being from
  // another machine is enough to leave it out.
  TRegistroSalvaguarda longe = Registro(104, 5000);
  longe.Processo.Maquina += "-longe";
  grava(longe);
  // The name fits the pattern but the content does not, so it is reported as unreadable instead of
  // being skipped.
  Escreve(pasta + "/trabalho-ruim-9.vren", "lixo\n");
  Escreve(pasta + "/outro.txt", "lixo\n");
  Escreve(pasta + "/.trabalho-x-1.vren.vren-tmp-abcdef", "lixo\n");
  // The injected predicate stands in for Vivo, so the result does not depend on which pids happen
  // to run. Of the eight files, two are offered, one is unreadable and five are passed over.
  const TAchadas a =
      ProcuraSalvaguardas(pasta, este, [](const TProcesso& p) { return p.Pid == 103 || p.Pid == getpid(); });
  ASSERT_EQ(a.Recuperaveis.size(), 2u);
  EXPECT_EQ(a.Recuperaveis[0].Caminho, novo);  // newest first
  EXPECT_EQ(a.Recuperaveis[0].Registro.Quando, 2000);
  EXPECT_EQ(a.Recuperaveis[1].Caminho, velho);
  ASSERT_EQ(a.Ilegiveis.size(), 1u);
  EXPECT_EQ(a.Ilegiveis[0].Caminho, pasta + "/trabalho-ruim-9.vren");
  EXPECT_EQ(a.Ilegiveis[0].Erro, "não é um trabalho guardado pelo VREN");
  EXPECT_TRUE(ProcuraSalvaguardas(pasta + "/nao-ha", este, [](const TProcesso&) { return false; })
                  .Recuperaveis.empty());
}

TEST_F(Pasta, GravaDepoisDaMudancaERemoveAoSalvar) {
  TSessaoEdicao s;
  std::int64_t agora = 500;
  // The folder does not exist yet, so Grava has to create it. The clock reads agora by reference,
  // which lets the test move time.
  TSalvaguarda g(s, pasta + "/vren", TProcesso::Este(), [&agora] { return agora; });
  int pedidos = 0;
  // The handle must be kept: the connection ends with it.
  auto l = g.GravacaoPedida.Liga([&pedidos] { ++pedidos; });
  EXPECT_EQ(g.Caminho(), pasta + "/vren/" + NomeSalvaguarda(TProcesso::Este()));
  Edita(s);
  EXPECT_TRUE(g.Pendente());
  EXPECT_EQ(pedidos, 1);
  agora = 600;
  Edita(s);  // one request until it is written
  EXPECT_EQ(pedidos, 1);
  EXPECT_FALSE(fs::exists(g.Caminho()));  // nothing before the delay
  std::string erro;
  ASSERT_TRUE(g.Grava(erro)) << erro;
  EXPECT_FALSE(g.Pendente());
  const auto r = LeSalvaguarda(Le(g.Caminho()), erro);
  ASSERT_TRUE(r) << erro;
  EXPECT_EQ(r->Vrn, GravaFluxograma(s.Programa()));
  EXPECT_EQ(r->Quando, 600);  // the last change's time
  EXPECT_EQ(r->Processo.Pid, getpid());
  EXPECT_FALSE(r->TemArquivo);
  // Compares the whole permission set, so any right for group or others fails the test.
  EXPECT_EQ(fs::status(pasta + "/vren").permissions() & fs::perms::all, fs::perms::owner_all);
  // The next change asks again; saving removes the record at once.
  Edita(s);
  EXPECT_EQ(pedidos, 2);
  s.DefineArquivo("/tmp/x.vrn");
  s.MarcaSalvo();
  EXPECT_FALSE(fs::exists(g.Caminho()));
  EXPECT_FALSE(g.Pendente());
  // Undoing back to the saved state removes it too.
  Edita(s);
  ASSERT_TRUE(g.Grava(erro)) << erro;
  ASSERT_TRUE(fs::exists(g.Caminho()));
  EXPECT_TRUE(LeSalvaguarda(Le(g.Caminho()), erro)->TemArquivo);
  s.Desfaz();
  EXPECT_FALSE(fs::exists(g.Caminho()));
  // New (after the question's "Não") discards it.
  Edita(s);
  ASSERT_TRUE(g.Grava(erro));
  s.Novo();
  EXPECT_FALSE(fs::exists(g.Caminho()));
}

TEST_F(Pasta, EncerradaNaoGravaMais) {
  TSessaoEdicao s;
  TSalvaguarda g(s, pasta, TProcesso::Este());
  Edita(s);
  std::string erro;
  ASSERT_TRUE(g.Grava(erro));
  g.Remove();
  g.Encerra();
  Edita(s);
  EXPECT_FALSE(g.Pendente());
  // Once ended, Grava reports success while writing nothing; true here means no error, not that a
  // file exists.
  EXPECT_TRUE(g.Grava(erro));
  EXPECT_FALSE(fs::exists(g.Caminho()));
}

TEST_F(Pasta, FalhaDeixaORegistroAnterior) {
  TSessaoEdicao s;
  TSalvaguarda g(s, pasta, TProcesso::Este());
  Edita(s);
  std::string erro;
  ASSERT_TRUE(g.Grava(erro));
  const std::string antes = Le(g.Caminho());
  // A caption that cannot be written faithfully: the last good record stays.
  s.DefineNome("um\ndois");
  EXPECT_FALSE(g.Grava(erro));
  EXPECT_FALSE(erro.empty());
  // Comparing the bytes shows that the failed write neither truncated nor replaced the earlier
  // record.
  EXPECT_EQ(Le(g.Caminho()), antes);
  // No folder at all.
  TSessaoEdicao s2;
  TSalvaguarda semPasta(s2, "", TProcesso::Este());
  Edita(s2);
  EXPECT_FALSE(semPasta.Grava(erro));
  EXPECT_EQ(erro, "não há pasta para guardar o trabalho (HOME não está definida)");
}

TEST_F(Pasta, RecuperaComOArquivoESemSalvar) {
  // The work of a process that died, with a file's identity.
  TSessaoEdicao antiga;
  Edita(antiga);
  antiga.DefineNome("par de as");
  TSalvaguardaAchada achada{pasta + "/trabalho-x-101.vren", Registro(101, 1234)};
  // The program's own name is now "par de as" while the record still says "par"; the session's
  // NomePrograma must come from the record.
  achada.Registro.Vrn = GravaFluxograma(antiga.Programa());
  Escreve(achada.Caminho, EscreveSalvaguarda(achada.Registro));

  TSessaoEdicao s;
  // A clock far from 1234 reveals whether recovery stamps the record anew or keeps its time.
  TSalvaguarda g(s, pasta, TProcesso::Este(), [] { return std::int64_t{9999}; });
  std::string erro;
  ASSERT_TRUE(g.Recupera(achada, erro)) << erro;
  EXPECT_EQ(GravaFluxograma(s.Programa()), achada.Registro.Vrn);
  EXPECT_TRUE(s.Modificado());
  EXPECT_TRUE(s.Definido());
  EXPECT_TRUE(s.TemArquivo());
  EXPECT_EQ(s.NomeArquivo(), "/home/aluno/par.vrn");
  EXPECT_EQ(s.NomePrograma(), "par");
  EXPECT_FALSE(s.PodeDesfazer());
  // Now this process's, with its first time; the dead one's file is gone.
  EXPECT_FALSE(fs::exists(achada.Caminho));
  const auto r = LeSalvaguarda(Le(g.Caminho()), erro);
  ASSERT_TRUE(r) << erro;
  EXPECT_EQ(r->Quando, 1234);
  EXPECT_EQ(r->Processo.Pid, getpid());
  EXPECT_EQ(r->Vrn, achada.Registro.Vrn);
  EXPECT_EQ(r->NomeArquivo, "/home/aluno/par.vrn");
}

TEST_F(Pasta, RecuperaSemArquivoGuardaONome) {
  // This record is never put on disk: Recupera works from the one in memory, and having no old
  // file to remove is no failure.
  TSalvaguardaAchada achada{pasta + "/trabalho-x-5.vren", Registro(5, 1)};
  achada.Registro.TemArquivo = false;
  achada.Registro.NomeArquivo = "/home/aluno/antigo.vrn";
  TSessaoEdicao s;
  TSalvaguarda g(s, pasta, TProcesso::Este());
  std::string erro;
  ASSERT_TRUE(g.Recupera(achada, erro)) << erro;
  EXPECT_FALSE(s.TemArquivo());
  EXPECT_EQ(s.NomeArquivo(), "/home/aluno/antigo.vrn");
  EXPECT_EQ(s.NomePrograma(), "");
  EXPECT_TRUE(s.Modificado());
}

TEST_F(Pasta, ProgramaIlegivelNaoMudaNada) {
  TSalvaguardaAchada achada{pasta + "/trabalho-x-6.vren", Registro(6, 1)};
  // The record itself is well formed; only the program inside fails to parse, so the refusal has
  // to come from Recupera.
  achada.Registro.Vrn = "par\r\nnão é número\r\n";
  Escreve(achada.Caminho, EscreveSalvaguarda(achada.Registro));
  TSessaoEdicao s;
  Edita(s);
  const std::string antes = GravaFluxograma(s.Programa());
  TSalvaguarda g(s, pasta, TProcesso::Este());
  std::string erro;
  EXPECT_FALSE(g.Recupera(achada, erro));
  EXPECT_NE(erro.find("Linha"), std::string::npos) << erro;
  EXPECT_EQ(GravaFluxograma(s.Programa()), antes);
  // A failed recovery keeps the file, which goes only when Descarta is called.
  EXPECT_TRUE(fs::exists(achada.Caminho));
  TSalvaguarda::Descarta(achada);
  EXPECT_FALSE(fs::exists(achada.Caminho));
}

}  // namespace
}  // namespace vren::sessao
