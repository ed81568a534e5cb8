// SPDX-License-Identifier: GPL-3.0-or-later
// Gradescope's results.json, for a class and for one submission.
#include "cli/gradescope.h"

#include <cmath>
#include <utility>

#include "files/vrn.h"
#include "model/idioma.h"

namespace vren::cli::exercicio {

// The results of a class, one test per file (the teacher's batch).
std::string GradescopeTurma(const TExercicio& ex, const std::vector<TResultadoAluno>& resultados,
                            const TAmostra* amostra) {
  // The JSON is put together by hand: free text goes through AnexaJson, which appends it as a JSON
  // string, and only numbers and fixed words are joined directly. Scores here are out of 100,
  // whatever --points says.
  std::string s = "{\"output\":";
  std::string saida = ex.Titulo() + ": " + std::to_string(ex.Palavras()) +
                      VREN_TR("exercicio_cli", " palavras até o comprimento ") +
                      std::to_string(ex.Comprimento);
  if (amostra)
    saida += VREN_TR("exercicio_cli", "; amostra de ") + std::to_string(amostra->Palavras.size()) +
             VREN_TR("exercicio_cli", " palavras de ") + std::to_string(amostra->Minimo) +
             VREN_TR("exercicio_cli", " a ") + std::to_string(amostra->Maximo) +
             VREN_TR("exercicio_cli", " símbolos, semente ") + std::to_string(amostra->Semente);
  AnexaJson(s, saida);
  s += ",\"tests\":[";
  for (std::size_t i = 0; i < resultados.size(); ++i) {
    const TResultadoAluno& r = resultados[i];
    if (i) s += ',';
    s += "\n{\"name\":";
    AnexaJson(s, r.Arquivo);
    // A file that was not graded, or is over the label limit, still gets its test, with 0.0 and
    // "failed", so the batch has one entry per file. Passing needs Ok() as well as Correto().
    s += ",\"score\":" + (r.Ok() ? NotaTexto(r.Conferencia.Nota()) : std::string("0.0")) +
         ",\"max_score\":100,\"status\":\"" + (r.Ok() && r.Conferencia.Correto() ? "passed" : "failed") +
         "\",\"output\":";
    AnexaJson(s, r.Ok() ? r.Retorno : RetornoDeErro(r));
    s += '}';
  }
  s += "\n]}\n";
  return s;
}

// One submission's results, as the autograder writes them: a score out of
// the points, one test per part of the check.
std::string GradescopeEntrega(const TOpcoesExercicio& o, const TExercicio& ex, const TResultadoAluno* r,
                              const std::string& semPrograma, const TAmostra* amostra, double segundos) {
  const double p = o.Pontos;
  std::string testes;
  // Appends one test to `testes`; the comma depends on what is already there, so tests can be left
  // out freely. The visibility is joined unescaped and must already be a plain word.
  auto teste = [&](const std::string& nome, double nota, double maximo, bool passou,
                   const std::string& saida) {
    if (!testes.empty()) testes += ',';
    testes += "\n{\"name\":";
    AnexaJson(testes, nome);
    testes += ",\"score\":" + Numero(nota) + ",\"max_score\":" + Numero(maximo) + ",\"status\":\"" +
              (passou ? "passed" : "failed") + "\",\"visibility\":\"" + o.Visibilidade + "\",\"output\":";
    AnexaJson(testes, saida);
    testes += "}";
  };
  const std::string nomePalavras =
      VREN_TR("exercicio_cli", "Todas as palavras até o comprimento ") + std::to_string(ex.Comprimento) +
      (ex.Extras.empty() ? std::string()
                         : VREN_TR("exercicio_cli", " e ") + std::to_string(ex.Extras.size()) +
                               VREN_TR("exercicio_cli", " mais longas"));
  // Stays empty without a sample, and is then not used: its test is added only when `amostra` is
  // set.
  const std::string nomeAmostra =
      amostra ? VREN_TR("exercicio_cli", "Amostra de ") + std::to_string(amostra->Palavras.size()) +
                    VREN_TR("exercicio_cli", " palavras mais longas (de ") + std::to_string(amostra->Minimo) +
                    VREN_TR("exercicio_cli", " a ") + std::to_string(amostra->Maximo) +
                    VREN_TR("exercicio_cli", " símbolos, semente ") + std::to_string(amostra->Semente) + ")"
              : std::string();
  const std::string nomeRotulos =
      VREN_TR("exercicio_cli", "Limite de rótulos: no máximo ") + std::to_string(ex.MaxRotulos);
  double nota = 0;
  std::string saida;
  // A program over the label limit goes to the other branch, because its words were compared and
  // the student still sees those counts. Here there is no comparison to show.
  if (!r || (!r->Ok() && r->Falha != TFalha::Rotulos)) {
    saida = r ? RetornoDeErro(*r) : semPrograma;
    // With no rows to weigh, the points are split in halves when there is a sample: of 100 points,
    // 50 and 50. The same explanation goes in each test.
    teste(nomePalavras, 0, amostra ? p / 2 : p, false, saida);
    if (amostra) teste(nomeAmostra, 0, p / 2, false, saida);
    // The label test is worth 0 of 0: it shows whether the limit was kept without changing the sum
    // of the points.
    if (ex.MaxRotulos) teste(nomeRotulos, 0, 0, false, saida);
  } else {
    const TConferencia& c = r->Conferencia;
    // Each row of the score's tables weighs the same: a part's points are
    // its rows' share of them.
    const double linhas = double(c.PorComprimento.size() + c.PorComprimentoAmostra.size());
    // Returns the points earned and the most possible. With 100 points, 3 rows here and 1 in the
    // other table, this part is worth 75; if its rows' Parte() add up to 2.5, it earns 62.5. No
    // rows at all gives 0 and 0 rather than a division by zero.
    auto parte = [&](const std::vector<TNotaComprimento>& t) {
      double soma = 0;
      for (const TNotaComprimento& l : t) soma += l.Parte();
      return std::pair{linhas == 0 ? 0.0 : p * soma / linhas,
                       linhas == 0 ? 0.0 : p * double(t.size()) / linhas};
    };
    const bool acima = r->Falha == TFalha::Rotulos;
    const auto [np, mp] = parte(c.PorComprimento);
    // The totals in TConferencia include the sample, so it is subtracted to keep the two tests
    // apart: 1100 words with 1000 sampled leave 100 for this one.
    const std::uint64_t palavras = c.Palavras - c.PalavrasAmostra,
                        concordam = c.Concordam - c.ConcordamAmostra;
    auto conta = [](std::uint64_t a, std::uint64_t b) {
      return std::to_string(a) + VREN_TR("exercicio_cli", " de ") + std::to_string(b) +
             VREN_TR("exercicio_cli", " palavras conferem.");
    };
    teste(nomePalavras, np, mp, palavras == concordam, conta(concordam, palavras));
    if (amostra) {
      const auto [na, ma] = parte(c.PorComprimentoAmostra);
      teste(nomeAmostra, na, ma, c.PalavrasAmostra == c.ConcordamAmostra,
            conta(c.ConcordamAmostra, c.PalavrasAmostra));
    }
    if (ex.MaxRotulos)
      teste(nomeRotulos, 0, 0, !acima,
            VREN_TR("exercicio_cli", "O programa tem ") + std::to_string(r->Rotulos) +
                VREN_TR("exercicio_cli", " rótulos.") + (acima ? " " + RetornoDeErro(*r) : std::string()));
    saida = TextoRetorno(ex, c, ex.Retorno);
    // The reason for the zero comes before the usual feedback, which is kept.
    if (acima) saida = RetornoDeErro(*r) + saida;
    // The percentage is cut, not rounded, to one decimal, then scaled to the points: 87.56 gives
    // 875, so 87.5 out of 100 or 8.75 out of 10. The 1e-6 keeps a value such as 87.5, stored
    // slightly low, from falling to 87.4. Over the label limit this is 0 although the tests above
    // keep their points; Gradescope takes the top-level score over their sum.
    nota = acima ? 0.0 : p * std::floor(c.Nota() * 10.0 + 1e-6) / 1000.0;
  }
  std::string s = "{\"score\":" + Numero(nota) + ",\"execution_time\":" + Numero(segundos) + ",\"output\":";
  AnexaJson(s, ex.Titulo() + "\n" + saida);
  s += ",\"stdout_visibility\":\"hidden\",\"tests\":[" + testes + "\n]}\n";
  return s;
}

}  // namespace vren::cli::exercicio
