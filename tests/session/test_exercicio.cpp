// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise session: an answer about the program as it stands, out of date
// after any change, never shown over a program it was not computed for; the
// exercise's feedback level; both kinds of difference under acceptance.

#include <gtest/gtest.h>

#include <string>

#include "engine/exercicio.h"
#include "files/vrn.h"
#include "session/exercicio.h"

using namespace vren;
using E = sessao::TSessaoExercicio::TEstado;

namespace {

TPrograma Le(const std::string& caminho) {
  TLeitura l = LeArquivoFluxograma(caminho);
  EXPECT_TRUE(l.Ok()) << caminho << ": " << l.Erro;
  return std::move(*l.Programa);
}

// Even numbers of a's over {a, b}, every word up to length 4.
TExercicio ParDeAs(TNivelRetorno nivel) {
  TOpcoesCriacao o;
  o.Comprimento = 4;
  o.Threads = 1;
  o.Retorno = nivel;
  TCriacao c = CriaExercicio(Le(VREN_FONTE "/docs/exemplos/par-de-as.vrn"), "Par de as\nenunciado", {}, o);
  EXPECT_TRUE(c.Exercicio) << c.Erro;
  return std::move(*c.Exercicio);
}

struct TAmbiente {
  sessao::TSessaoEdicao edicao;
  sessao::TSessaoExercicio exercicio{edicao};
  int avisos = 0;
  sessao::TLigacao ligacao = exercicio.Alterada.Liga([this] { ++avisos; });

  explicit TAmbiente(TNivelRetorno nivel = TNivelRetorno::Completo,
                     const char* aluno = VREN_FONTE "/data/exemplos/comeca-com-a.vrn") {
    edicao.Assume(Le(aluno), "aluno.vrn");
    exercicio.DefineExercicio(ParDeAs(nivel), "par");
  }
  void Confere() {
    TOpcoesConferencia o;
    o.Threads = 1;
    exercicio.Confere(edicao.Programa(), o);
  }
};

TEST(SessaoExercicio, AnyChangeOfTheProgramMakesTheAnswerOutOfDate) {
  TAmbiente a;
  EXPECT_EQ(a.exercicio.Titulo(), "Par de as");
  EXPECT_EQ(a.exercicio.Estado(), E::Nenhum);
  a.Confere();
  ASSERT_EQ(a.exercicio.Estado(), E::Pronto);
  ASSERT_NE(a.exercicio.RotuloDestacado(), nullptr);
  EXPECT_TRUE(a.exercicio.PodePorEmX());
  const std::string resposta = a.exercicio.Resposta();

  // A drag: out of date, no label, no word for X, the old answer said as old.
  TRotulo* r = a.edicao.ProgramaEditavel().ListaRotulos.back();
  const int antes = a.avisos;
  a.edicao.MoveRotulo(r, r->PosX + 40, r->PosY);
  EXPECT_EQ(a.exercicio.Estado(), E::Desatualizado);
  EXPECT_GT(a.avisos, antes);
  EXPECT_EQ(a.exercicio.RotuloDestacado(), nullptr);
  EXPECT_FALSE(a.exercicio.PodePorEmX());
  EXPECT_EQ(a.exercicio.Resposta().rfind("O programa mudou desde a conferência", 0), 0u);
  EXPECT_EQ(a.exercicio.Resposta().find("rótulo destacado"), std::string::npos);
  // Undone, it is the program that was checked, but it stays out of date
  // until checked again.
  a.edicao.Desfaz();
  EXPECT_EQ(a.exercicio.Estado(), E::Desatualizado);
  a.Confere();
  EXPECT_EQ(a.exercicio.Resposta(), resposta);

  // Open and New, too; another exercise forgets the answer.
  a.edicao.Assume(Le(VREN_FONTE "/docs/exemplos/par-de-as.vrn"), "certo.vrn");
  EXPECT_EQ(a.exercicio.Estado(), E::Desatualizado);
  a.Confere();
  a.edicao.Novo();
  EXPECT_EQ(a.exercicio.Estado(), E::Desatualizado);
  a.exercicio.DefineExercicio(ParDeAs(TNivelRetorno::Completo), "outro");
  EXPECT_EQ(a.exercicio.Estado(), E::Nenhum);
  EXPECT_EQ(a.exercicio.Resposta(), "");
}

TEST(SessaoExercicio, ARightAnswerTellsItsScoreToo) {
  TAmbiente a(TNivelRetorno::Completo, VREN_FONTE "/docs/exemplos/par-de-as.vrn");
  a.Confere();
  EXPECT_EQ(a.exercicio.Resposta(), "Correto: as 31 palavras até o tamanho 4 conferem.\nNota: 100,0 de 100.");
  EXPECT_FALSE(a.exercicio.PodePorEmX());
}

TEST(SessaoExercicio, UnderAcceptanceBothKindsOfDifferenceAreTold) {
  // Words starting with a against an even number of a's: the empty word is
  // wrongly rejected, "a" wrongly accepted.
  TAmbiente a;
  a.Confere();
  const std::string r = a.exercicio.Resposta();
  EXPECT_NE(r.find("A menor palavra em que o programa difere: ε (a palavra vazia)."), std::string::npos) << r;
  EXPECT_NE(r.find("Esperado: a palavra é aceita."), std::string::npos) << r;
  EXPECT_NE(r.find("Também difere, aceita indevidamente: “a”."), std::string::npos) << r;
  EXPECT_NE(r.find("Nota: "), std::string::npos) << r;
}

TEST(SessaoExercicio, TheStudentSeesWhatTheFeedbackLevelAllows) {
  TAmbiente palavra(TNivelRetorno::Palavra);
  palavra.Confere();
  const std::string p = palavra.exercicio.Resposta();
  EXPECT_EQ(p.rfind("A menor palavra em que o programa difere: ε (a palavra vazia).\nNota: ", 0), 0u) << p;
  EXPECT_EQ(p.find("Esperado"), std::string::npos) << p;
  EXPECT_EQ(p.find("Também difere"), std::string::npos) << p;
  EXPECT_EQ(palavra.exercicio.RotuloDestacado(), nullptr);

  TAmbiente nota(TNivelRetorno::Nota);
  nota.Confere();
  const std::string n = nota.exercicio.Resposta();
  EXPECT_EQ(n.rfind("Nota: ", 0), 0u) << n;
  EXPECT_EQ(n.find("“"), std::string::npos) << n;
  EXPECT_EQ(n.find("ε"), std::string::npos) << n;
  EXPECT_FALSE(nota.exercicio.PodePorEmX());
}

}  // namespace
