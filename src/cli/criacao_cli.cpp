// SPDX-License-Identifier: GPL-3.0-or-later
// vren-run --make-exercise: an exercise file from a model answer.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "cli/exercicio_comum.h"
#include "cli/exercicio_modos.h"
#include "cli/saida.h"
#include "engine/lote.h"
#include "files/substitui.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren::cli::exercicio {

// Checks the options, reads the statement and the extra words, loads the model, and has
// CriaExercicio run it to get the expected answers. The output file is touched only once the whole
// exercise exists in memory, so an interruption or a failure before that leaves an earlier file as
// it was.
int Cria(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos, const TGeraisExercicio& g,
         const TCarregaPrograma& carrega, const volatile std::sig_atomic_t& sinal) {
  if (arquivos.size() != 1)
    return Uso(VREN_TR("exercicio_cli", "--make-exercise pede um só programa: MODELO.vrn"));
  if (o.Enunciado.empty())
    return Uso(VREN_TR("exercicio_cli", "--make-exercise pede --statement ENUNCIADO.txt"));
  if (o.Saida.empty()) return Uso(VREN_TR("exercicio_cli", "--make-exercise pede --output EXERCICIO.vrnx"));
  if (!o.Gradescope.empty() || !o.Csv.empty())
    return Uso(VREN_TR("exercicio_cli", "--gradescope e --csv são de --grade"));
  // Grading options are refused instead of being silently dropped, so a mistaken command line does
  // not produce an exercise.
  if (!o.Modelo.empty() || o.AmostraDada || o.SementeDada || o.MaxComprimentoAmostra || o.Resumo ||
      !o.ResumoSvg.empty() || o.FormatoCsvDado || !o.Entrega.empty() || o.PontosDados || o.VisibilidadeDada ||
      !o.Inclui.empty())
    return Uso(VREN_TR("exercicio_cli",
                       "--make-exercise não se usa com --model, --sample, --seed, --max-length-sample, "
                       "--summary, --summary-svg, --csv-format, --submission, --points, --visibility nem "
                       "--bundle"));
  if (g.Json) return Uso(VREN_TR("exercicio_cli", "--make-exercise não se usa com --json"));
  std::string enunciado, erro;
  if (!LeTexto(o.Enunciado, enunciado, erro)) {
    std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(o.Enunciado).c_str(), erro.c_str());
    return SaidaArquivo;
  }
  // Some editors put a three-byte UTF-8 byte order mark at the start of a text file. Left in, it
  // would become part of the statement.
  if (enunciado.starts_with("\xEF\xBB\xBF")) enunciado.erase(0, 3);
  std::vector<std::string> extras;
  if (!o.Extras.empty()) {
    std::string texto;
    if (!LeTexto(o.Extras, texto, erro)) {
      std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(o.Extras).c_str(), erro.c_str());
      return SaidaArquivo;
    }
    const TListaPalavras lista = LeListaPalavras(texto);
    if (!lista.Ok()) {
      // All bad lines are reported before giving up, so the list can be corrected in one go.
      for (const TLinhaRuim& r : lista.Ruins)
        std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(o.Extras).c_str(), r.Erro.c_str());
      return SaidaArquivo;
    }
    // Only the words are kept; the answers come from running the model. The dereference relies on
    // lista.Ok() meaning that every word converts to cp1252.
    for (const TExpectativa& e : lista.Palavras) extras.push_back(*cp1252::DeUtf8(e.Palavra));
  }
  std::optional<TPrograma> modelo;
  if (const int r = carrega(arquivos[0], modelo); r >= 0) return r;

  TOpcoesCriacao c;
  c.Comprimento = g.ComprimentoDado ? g.MaxComprimento : 8;
  c.Criterio = o.Criterio;
  c.Execucao = g.Execucao.Execucao;
  c.LimiteDado = o.PassosDados;
  c.Threads = ThreadsDoLote(g.Threads);
  c.MaxRotulos = o.MaxRotulos;
  c.Retorno = o.Retorno;
  // The default bound is split among the threads and one the user gave is kept: 4 GiB over 8
  // threads is 512 MiB each. The floor of 1 stops a small bound from becoming zero, the value that
  // this test leaves undivided.
  if (!g.Execucao.MemoriaDada && c.Execucao.LimiteMemoria != 0)
    c.Execucao.LimiteMemoria = std::max<std::uint64_t>(1, c.Execucao.LimiteMemoria / c.Threads);
  c.Parar = [&sinal] { return sinal != 0; };
  // The statement is moved out here, so enunciado must not be used afterwards.
  const TCriacao criada = CriaExercicio(*modelo, std::move(enunciado), extras, c);
  if (criada.Interrompida) {
    std::fprintf(stderr,
                 VREN_TR("exercicio_cli", "vren-run: interrompido por %s; o exercício não foi gravado\n"),
                 NomeSinal(sinal));
    return SaidaSinal(sinal);
  }
  // Adds up the three reasons for leaving a word out: 3 at the step limit, 2 in loops and 0 for
  // memory give 5. The sentence is built before the failure test because both outcomes use it.
  const std::uint64_t fora = criada.ForaLimite + criada.ForaLaco + criada.ForaMemoria;
  const std::string contaFora =
      std::to_string(fora) +
      VREN_TR("exercicio_cli", " palavras deixadas de fora porque o modelo não parou nelas (") +
      std::to_string(criada.ForaLimite) + VREN_TR("exercicio_cli", " no limite de passos, ") +
      std::to_string(criada.ForaLaco) + VREN_TR("exercicio_cli", " em laço infinito, ") +
      std::to_string(criada.ForaMemoria) + VREN_TR("exercicio_cli", " no limite de memória)");
  if (!criada.Exercicio) {
    std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(arquivos[0]).c_str(), criada.Erro.c_str());
    // On failure the count is shown only when it is not zero, where it may help explain the error.
    // The success report below always includes it.
    if (fora != 0) std::fprintf(stderr, "vren-run: %s\n", contaFora.c_str());
    std::fprintf(stderr, "%s", VREN_TR("exercicio_cli", "vren-run: o exercício não foi gravado\n"));
    return SaidaArquivo;
  }
  const TExercicio& ex = *criada.Exercicio;
  // Kept in a variable because the report also gives the file's size.
  const std::string bytes = GravaExercicio(ex);
  if (!SubstituiArquivo(o.Saida, bytes, erro)) {
    std::fprintf(stderr, VREN_TR("exercicio_cli", "vren-run: %s: não foi possível gravar o exercício: %s\n"),
                 Mostra(o.Saida).c_str(), erro.c_str());
    return SaidaGravacao;
  }
  // Built only to count: Total() less the words left out gives how many enumerated words the
  // exercise holds, so 15 with 3 out is reported as 12. Extra words are counted separately.
  const TEnumeracao palavras(ex.Alfabeto, ex.Comprimento);
  std::string s = o.Saida + ": " + std::to_string(ex.Palavras()) + VREN_TR("exercicio_cli", " palavras (") +
                  std::to_string(palavras.Total() - ex.Fora()) +
                  VREN_TR("exercicio_cli", " até o comprimento ") + std::to_string(ex.Comprimento) +
                  VREN_TR("exercicio_cli", " sobre ") + DescreveAlfabeto(ex.Alfabeto) + ", " +
                  std::to_string(ex.Extras.size()) + VREN_TR("exercicio_cli", " extras), critério ") +
                  std::string(NomeCriterio(ex.Criterio)) + VREN_TR("exercicio_cli", ", limite de ") +
                  std::to_string(ex.LimitePassos) + VREN_TR("exercicio_cli", " passos, ") +
                  std::to_string(bytes.size()) + VREN_TR("exercicio_cli", " bytes\n");
  s += contaFora + "\n";
  // Zero means no label limit, and then neither this line nor the warning below appears.
  if (ex.MaxRotulos != 0)
    s += VREN_TR("exercicio_cli", "limite de rótulos: ") + std::to_string(ex.MaxRotulos) +
         VREN_TR("exercicio_cli", " (o modelo tem ") + std::to_string(modelo->ListaRotulos.size()) + ")\n";
  if (ex.Retorno != TNivelRetorno::Completo)
    s += VREN_TR("exercicio_cli", "retorno ao aluno: ") + std::string(NomeNivelRetorno(ex.Retorno)) + "\n";
  // Only a warning: the exercise is already written and the status stays SaidaOk. A model with
  // exactly the limit's number of labels does not trigger it.
  if (ex.MaxRotulos != 0 && modelo->ListaRotulos.size() > ex.MaxRotulos)
    std::fprintf(stderr,
                 VREN_TR("exercicio_cli",
                         "vren-run: aviso: o próprio modelo tem %zu rótulos, mais que o "
                         "limite de %llu\n"),
                 modelo->ListaRotulos.size(), static_cast<unsigned long long>(ex.MaxRotulos));
  if (criada.ExtrasRepetidas != 0)
    s += std::to_string(criada.ExtrasRepetidas) +
         VREN_TR("exercicio_cli",
                 " palavras extras ignoradas: repetidas, ou não mais longas que o comprimento\n");
  // Written with fputs because s contains the output path, where a percent sign would be read as a
  // format by printf.
  std::fputs(s.c_str(), stdout);
  std::fflush(stdout);
  return SaidaOk;
}

}  // namespace vren::cli::exercicio
