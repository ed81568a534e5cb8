// SPDX-License-Identifier: GPL-3.0-or-later
// vren-run --grade: a class's programs checked against an exercise file
// and/or the model with a sample of longer words, as TSV or JSON Lines, and
// the result files (--gradescope, --csv, --summary, --summary-svg); or, with
// --submission, one Gradescope submission.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "cli/exercicio_comum.h"
#include "cli/exercicio_modos.h"
#include "cli/gradescope.h"
#include "cli/planilha.h"
#include "cli/resumo_turma.h"
#include "cli/saida.h"
#include "engine/lote.h"
#include "engine/verificacao.h"
#include "files/substitui.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren::cli::exercicio {

namespace {

// Appends bare JSON members with no braces and no leading comma, because EscreveJson uses them in
// two places: inside the program's own object for the first difference, and inside a nested object
// for each counterexample. Both callers supply the separators. Words and X values pass through
// Utf8 before AnexaJson quotes them.
void AnexaDiferenca(std::string& s, const TExercicio& ex, const TPrimeiraDiferenca& d) {
  s += "\"palavra\":";
  AnexaJson(s, Utf8(d.Palavra));
  s += ",\"esperado\":\"" + std::string(CodigoEsperado(d.Esperado)) + "\",\"obtido\":\"" +
       std::string(Codigo(d.Obtido.Resultado)) + "\",\"passos\":" + std::to_string(d.Obtido.Passos);
  // The X values are written only when the exercise compares the final X, so a reader of the JSON
  // must treat both members as optional.
  if (ex.Criterio == TCriterio::XFinal) {
    s += ",\"x_esperado\":";
    AnexaJson(s, Utf8(d.XEsperado));
    s += ",\"x_obtido\":";
    AnexaJson(s, Utf8(d.Obtido.X));
  }
}

}  // namespace

namespace {

// Builds one JSON Lines record, and both exits end it with "}\n". Corrige counts on those last two
// characters to insert another member before the closing brace, so changing the ending means
// changing that insertion too.
void EscreveJson(std::string& s, const TExercicio& ex, const TResultadoAluno& r) {
  s += "{\"arquivo\":";
  AnexaJson(s, r.Arquivo);
  s += ",\"situacao\":\"" + Situacao(r) + "\"";
  // A failed program gets a short record with grade and word count fixed at zero, even if its
  // words were run. The label count is added only when the label limit was the reason.
  if (!r.Ok()) {
    s += ",\"nota\":0.0,\"palavras\":0,\"erro\":";
    AnexaJson(s, r.Erro);
    if (r.Falha == TFalha::Rotulos) s += ",\"rotulos\":" + std::to_string(r.Rotulos);
    s += "}\n";
    return;
  }
  const TConferencia& c = r.Conferencia;
  s += ",\"nota\":" + NotaTexto(c.Nota()) + ",\"palavras\":" + std::to_string(c.Palavras) +
       ",\"concordam\":" + std::to_string(c.Concordam);
  if (c.Primeira) {
    s += ',';
    AnexaDiferenca(s, ex, *c.Primeira);
    // A negative Rotulo means there is no label to point at, so both label members are left out
    // together.
    if (r.Rotulo >= 0) {
      s += ",\"rotulo\":" + std::to_string(r.Rotulo) + ",\"texto_rotulo\":";
      AnexaJson(s, r.TextoRotulo);
    }
  }
  // The object is keyed by kind of difference and is written as {} when there are no
  // counterexamples. The keys stay distinct only while the vector holds one entry per kind.
  s += ",\"contraexemplos\":{";
  for (std::size_t i = 0; i < c.Contraexemplos.size(); ++i) {
    const TPrimeiraDiferenca& d = c.Contraexemplos[i];
    if (i) s += ',';
    s += '"';
    s += ChaveTipoDiferenca(d.Tipo);
    s += "\":{";
    AnexaDiferenca(s, ex, d);
    s += std::string(",\"amostra\":") + (d.DaAmostra ? "true" : "false") + "}";
  }
  s += "},\"por_comprimento\":[";
  // Writes only the elements, separated by commas. The callers write the brackets, which lets the
  // exercise's table and the sample's table share it.
  auto tabela = [&s](const std::vector<TNotaComprimento>& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      const TNotaComprimento& l = t[i];
      if (i) s += ',';
      s += "{\"comprimento\":" + std::to_string(l.Comprimento) +
           ",\"palavras\":" + std::to_string(l.Palavras) + ",\"concordam\":" + std::to_string(l.Concordam) +
           "}";
    }
  };
  tabela(c.PorComprimento);
  s += "]";
  // With no sample words checked, the whole "amostra" member is absent rather than filled with
  // zeros.
  if (c.PalavrasAmostra != 0) {
    s += ",\"amostra\":{\"palavras\":" + std::to_string(c.PalavrasAmostra) +
         ",\"concordam\":" + std::to_string(c.ConcordamAmostra) + ",\"por_comprimento\":[";
    tabela(c.PorComprimentoAmostra);
    s += "]}";
  }
  s += "}\n";
}

}  // namespace

namespace {

// Rows vary in width: 4 columns when no difference was found, 7 with a first difference, 9 when
// the criterion also compares X, and 5 for a failed program. The fifth column is a word in one
// case and an error message in another, so a reader has to look at the fourth, the situation,
// first.
void EscreveTsv(std::string& s, const TExercicio& ex, const TResultadoAluno& r) {
  AnexaTsv(s, r.Arquivo);
  if (!r.Ok()) {
    s += "\t0.0\t0\tERRO\t";
    AnexaTsv(s, r.Erro);
    s += '\n';
    return;
  }
  const TConferencia& c = r.Conferencia;
  s += '\t' + NotaTexto(c.Nota()) + '\t' + std::to_string(c.Palavras) + '\t' + Situacao(r);
  if (c.Primeira) {
    const TPrimeiraDiferenca& d = *c.Primeira;
    s += '\t';
    AnexaTsv(s, Utf8(d.Palavra));
    s += '\t' + std::string(CodigoEsperado(d.Esperado)) + '\t' + std::string(Codigo(d.Obtido.Resultado));
    if (ex.Criterio == TCriterio::XFinal) {
      s += '\t';
      AnexaTsv(s, Utf8(d.XEsperado));
      s += '\t';
      AnexaTsv(s, Utf8(d.Obtido.X));
    }
  }
  s += '\n';
}

}  // namespace

namespace {

// The programs of a submission's folder: its .vrn files (below hidden folders
// none), or its only file when it has no .vrn, so that a wrong file is told
// as what it is.
std::vector<std::string> ArquivosDaEntrega(const std::string& pasta, std::string& erro) {
  // The result is either exactly one path with erro untouched, or an empty list with erro set. The
  // caller must pass erro empty, since it tells the two cases apart by that string.
  std::vector<std::string> vrn, todos;
  std::error_code ec;
  std::filesystem::recursive_directory_iterator it(pasta, ec), fim;
  if (ec) {
    erro = VREN_TR("exercicio_cli", "não foi possível ler a pasta da entrega: ") + MotivoSistema(ec.value());
    return {};
  }
  // The error_code overloads keep a file system failure from throwing. An error left in ec by the
  // tests in the body is overwritten by the next increment, so one unreadable entry is skipped
  // without ending the walk.
  for (; it != fim; it.increment(ec)) {
    if (ec) break;
    const std::string nome = it->path().filename().string();
    if (!nome.empty() && nome[0] == '.') {
      // This must happen before the loop increments the iterator, because the increment is what
      // descends into the folder.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    todos.push_back(it->path().string());
    if (it->path().extension() == ".vrn") vrn.push_back(it->path().string());
  }
  // Directory iteration has no fixed order, so sorting keeps the message below the same from run
  // to run.
  std::sort(vrn.begin(), vrn.end());
  if (vrn.empty() && todos.size() == 1) return todos;
  if (vrn.empty()) erro = VREN_TR("exercicio_cli", "a entrega não tem nenhum arquivo .vrn");
  if (vrn.size() > 1) {
    erro = VREN_TR("exercicio_cli", "a entrega tem ") + std::to_string(vrn.size()) +
           VREN_TR("exercicio_cli", " arquivos .vrn (");
    // Only the file names are listed, without their folders, although the order comes from the
    // full paths: a/z.vrn and b/c.vrn are told as "z.vrn, c.vrn".
    for (std::size_t i = 0; i < vrn.size(); ++i)
      erro += (i ? ", " : "") + std::filesystem::path(vrn[i]).filename().string();
    erro += VREN_TR("exercicio_cli", "); envie só um");
    return {};
  }
  return vrn;
}

}  // namespace

// Works in stages: reject options that do not fit, load or make the exercise, check the model and
// draw the sample, grade the files in parallel, then write the result files and summary. A signal
// at any stage up to the end of grading returns before a result file is written.
int Corrige(const TOpcoesExercicio& o, const std::vector<std::string>& entrada, const TGeraisExercicio& g,
            const TCarregaPrograma& carrega, const volatile std::sig_atomic_t& sinal) {
  // Taken before any loading, so the time given to GradescopeEntrega covers making the exercise
  // and the sample as well as the check.
  const auto inicio = std::chrono::steady_clock::now();
  const bool comModelo = !o.Modelo.empty();
  const bool umaEntrega = !o.Entrega.empty();
  // Options of the other modes are refused rather than ignored, and before the model or the
  // exercise is loaded.
  if (!o.Enunciado.empty() || !o.Saida.empty() || !o.Extras.empty() || o.RetornoDado)
    return Uso(VREN_TR("exercicio_cli",
                       "--statement, --output, --extra, --feedback e --criterion são de --make-exercise"));
  if (!o.Inclui.empty()) return Uso(VREN_TR("exercicio_cli", "--bundle é de --gradescope-autograder"));
  if (!comModelo && (o.AmostraDada || o.SementeDada || o.MaxComprimentoAmostra))
    return Uso(VREN_TR("exercicio_cli", "--sample, --seed e --max-length-sample pedem --model MODELO.vrn"));
  if (umaEntrega && o.Gradescope.empty())
    return Uso(VREN_TR("exercicio_cli", "--submission pede --gradescope PASTA (onde gravar results.json)"));
  if (!umaEntrega && (o.PontosDados || o.VisibilidadeDada))
    return Uso(
        VREN_TR("exercicio_cli", "--points e --visibility são de --submission e --gradescope-autograder"));

  // The exercise: the first file when it is one (always, without a model).
  const bool temExercicio = !entrada.empty() && (!comModelo || ArquivoPareceExercicio(entrada[0]));
  if (!temExercicio && !comModelo)
    return Uso(VREN_TR("exercicio_cli",
                       "--grade pede o exercício e ao menos um programa: EXERCICIO.vrnx ALUNO.vrn..."));
  // Leaves only the programs: from ex.vrnx, ana.vrn, bia.vrn it keeps the last two. With a model
  // and no exercise file, nothing is dropped.
  std::vector<std::string> arquivos(entrada.begin() + (temExercicio ? 1 : 0), entrada.end());
  if (umaEntrega && !arquivos.empty())
    return Uso(
        VREN_TR("exercicio_cli", "com --submission, os programas vêm da pasta da entrega; não dê ALUNO.vrn"));
  if (!umaEntrega && arquivos.empty())
    return Uso(VREN_TR("exercicio_cli",
                       "--grade pede o exercício e ao menos um programa: EXERCICIO.vrnx ALUNO.vrn..."));
  // These settings are stored in the exercise, so giving them again could contradict it. Without
  // an exercise file they are accepted and passed to CriaExercicio below.
  if (temExercicio) {
    if (o.CriterioDado)
      return Uso(VREN_TR("exercicio_cli",
                         "--statement, --output, --extra, --feedback e --criterion são de --make-exercise"));
    if (g.ComprimentoDado)
      return Uso(VREN_TR("exercicio_cli", "--grade usa o comprimento do exercício; não dê --max-length"));
    if (o.PassosDados)
      return Uso(VREN_TR("exercicio_cli", "--grade usa o limite de passos do exercício; não dê --max-steps"));
    if (o.MaxRotulosDado)
      return Uso(
          VREN_TR("exercicio_cli", "--grade usa o limite de rótulos do exercício; não dê --max-labels"));
  }

  const unsigned threads = ThreadsDoLote(g.Threads);
  std::uint64_t memoria = g.Execucao.Execucao.LimiteMemoria;
  // A memory bound the user gave is applied as it is; the default one is shared among the threads,
  // so 8 GiB with 4 threads becomes 2 GiB each. Zero is left alone, and the max keeps a small
  // bound from dividing down to zero, as 3 / 4 would.
  if (!g.Execucao.MemoriaDada && memoria != 0) memoria = std::max<std::uint64_t>(1, memoria / threads);
  auto parar = [&sinal] { return sinal != 0; };
  // Fits only the stages before grading, since its message says that no program has a grade. An
  // interruption during grading has its own message with counts.
  auto interrompido = [&sinal] {
    std::fprintf(stderr,
                 VREN_TR("exercicio_cli", "vren-run: interrompido por %s; nenhum programa tem nota\n"),
                 NomeSinal(sinal));
    return SaidaSinal(sinal);
  };

  std::optional<TPrograma> modelo;
  if (comModelo) {
    // A result of -1 means the model was loaded. Anything else is an exit status whose cause
    // carrega has already told.
    if (const int r = carrega(o.Modelo, modelo); r >= 0) return r;
  }
  std::optional<TExercicio> exercicio;
  if (temExercicio) {
    TLeituraExercicio lido = LeArquivoExercicio(entrada[0]);
    if (!lido.Ok()) {
      std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(entrada[0]).c_str(), lido.Erro.c_str());
      return SaidaArquivo;
    }
    exercicio = std::move(lido.Exercicio);
  } else {
    // No file: the exercise is the model's, made here as --make-exercise would.
    TOpcoesCriacao c;
    // The fallback of 8 is the same one Cria uses, so both ways of making an exercise cover the
    // same lengths when --max-length is absent.
    c.Comprimento = g.ComprimentoDado ? g.MaxComprimento : 8;
    c.Criterio = o.Criterio;
    c.Execucao = g.Execucao.Execucao;
    c.Execucao.LimiteMemoria = memoria;
    c.LimiteDado = o.PassosDados;
    c.Threads = threads;
    c.MaxRotulos = o.MaxRotulos;
    c.Parar = parar;
    // The model's file name without folder or extension stands in for the statement, so
    // aulas/dobro.vrn gives "dobro". The empty braces mean no extra words.
    TCriacao criada = CriaExercicio(*modelo, std::filesystem::path(o.Modelo).stem().string(), {}, c);
    // Tested before the missing exercise, so that a signal ends with the signal's status and not
    // with an error about the model.
    if (criada.Interrompida) return interrompido();
    if (!criada.Exercicio) {
      std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(o.Modelo).c_str(), criada.Erro.c_str());
      return SaidaArquivo;
    }
    exercicio = std::move(criada.Exercicio);
  }
  const TExercicio& ex = *exercicio;
  TOpcoesConferencia c;
  // The full thread count serves the check of the model, which runs alone. It is lowered further
  // down, before the programs are graded several at a time.
  c.Threads = threads;
  c.LimiteMemoria = memoria;
  c.Macro = g.Execucao.Execucao.Macro;
  c.Parar = parar;

  std::optional<TAmostra> amostra;
  if (comModelo) {
    // The model must be the exercise's, or the sample would grade another
    // question.
    if (temExercicio) {
      // Runs the model through the exercise just like a student's program. An exercise made from
      // this same model above skips the step.
      const TConferencia m = ConfereExercicio(ex, TProgramaCompilado(*modelo), c);
      if (m.Interrompida) return interrompido();
      if (!m.Correto()) {
        const TPrimeiraDiferenca& d = *m.Primeira;
        std::fprintf(stderr,
                     VREN_TR("exercicio_cli",
                             "vren-run: %s: o modelo não é o deste exercício: na palavra %s o "
                             "exercício espera %s e o modelo dá %s\n"),
                     Mostra(o.Modelo).c_str(), Aspas(Utf8(d.Palavra)).c_str(),
                     std::string(CodigoEsperado(d.Esperado)).c_str(),
                     std::string(Codigo(d.Obtido.Resultado)).c_str());
        return SaidaArquivo;
      }
    }
    TOpcoesAmostra a;
    a.Quantas = o.Amostra;
    a.Maximo = o.MaxComprimentoAmostra;
    a.Semente = o.Semente;
    a.Threads = threads;
    a.LimiteMemoria = memoria;
    a.Parar = parar;
    TCriacaoAmostra criada = CriaAmostra(*modelo, ex, a);
    if (criada.Interrompida) return interrompido();
    if (!criada.Amostra) return Uso(criada.Erro);
    amostra = std::move(criada.Amostra);
    // Points into the local optional, so this comes after the move, and amostra must stay in place
    // until the workers have been joined.
    c.Amostra = &*amostra;
  }

  // A submission without a usable program is not an early exit: arquivos stays empty, no worker
  // finds anything to do, and results.json is still written with this text.
  std::string semPrograma;
  if (umaEntrega) {
    std::string erro;
    arquivos = ArquivosDaEntrega(o.Entrega, erro);
    if (!erro.empty())
      semPrograma = VREN_TR("exercicio_cli", "O programa não pôde ser conferido: ") + erro + ".\n";
  }

  // Several files at once, the threads shared among them (a check alone
  // leaves cores idle while it gathers its counts); the lines go out in the
  // files' order as soon as each is known.
  const std::size_t n = arquivos.size();
  // Up to half the threads' number of files run at once. With 8 threads and 30 files, 4 run
  // together with 2 threads each; with 8 threads and one file, that file gets all 8. The outer max
  // covers an empty list, where the division below would otherwise be by zero.
  const unsigned simultaneos =
      static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(n, std::max(1u, threads / 2))));
  c.Threads = std::max(1u, threads / simultaneos);
  // Sized once and not resized while workers run, so each can fill its own element without the
  // lock.
  std::vector<TResultadoAluno> resultados(n);
  std::vector<char> prontos(n, 0);
  std::mutex mutex;
  std::size_t proximo = 0, escritos = 0;
  bool parado = false, todosCertos = true;
  std::string cabecalho;
  // Only the TSV output gets this line. In JSON every line has to be an object, so the sample's
  // description is added to each graded record instead.
  if (amostra && !umaEntrega && !g.Json)
    cabecalho = VREN_TR("exercicio_cli", "# amostra: ") + std::to_string(amostra->Palavras.size()) +
                VREN_TR("exercicio_cli", " palavras de ") + std::to_string(amostra->Minimo) +
                VREN_TR("exercicio_cli", " a ") + std::to_string(amostra->Maximo) +
                VREN_TR("exercicio_cli", " símbolos, semente ") + std::to_string(amostra->Semente) +
                VREN_TR("exercicio_cli", ", limite de ") + std::to_string(amostra->LimitePassos) +
                VREN_TR("exercicio_cli", " passos\n");
  std::fwrite(cabecalho.data(), 1, cabecalho.size(), stdout);
  // Returns false only when the check was interrupted. Whatever is wrong with the student's file
  // is a result in itself: it is recorded in Falha and Erro, and the function returns true so that
  // the line is still written.
  auto confere = [&](std::size_t i) {
    TResultadoAluno& r = resultados[i];
    r.Arquivo = arquivos[i];
    // Handing in the exercise itself gets its own message, before the reader could reject it with
    // a general one.
    if (ArquivoPareceExercicio(r.Arquivo)) {
      r.Falha = TFalha::Leitura;
      r.Erro = VREN_TR("exercicio_cli",
                       "o arquivo é um exercício (.vrnx), não um programa (.vrn): entregue o programa "
                       "desenhado no simulador");
      return true;
    }
    TLeitura leitura = LeArquivoFluxograma(r.Arquivo);
    if (!leitura.Ok()) {
      r.Falha = TFalha::Leitura;
      r.Erro = VREN_TR("exercicio_cli", "o arquivo não pôde ser lido: ") + TextoSeguro(leitura.Erro);
      return true;
    }
    const TVerificacao v = Verifica(*leitura.Programa);
    if (!v.Ok) {
      r.Falha = TFalha::Verificacao;
      r.Erro = VREN_TR("exercicio_cli", "o programa não passou na verificação:");
      // The verifier's lines are joined into one message: leading spaces go, blank lines are
      // skipped and a single space separates the rest.
      for (const std::string& l : v.Linhas) {
        const std::size_t inicio = l.find_first_not_of(' ');
        if (inicio == std::string::npos) continue;
        r.Erro += ' ';
        r.Erro.append(l, inicio, std::string::npos);
      }
      return true;
    }
    // Recorded before the limit is tested, because EscreveJson prints the count for programs over
    // it.
    r.Rotulos = leitura.Programa->ListaRotulos.size();
    if (std::string excesso = ex.ExcessoDeRotulos(*leitura.Programa); !excesso.empty()) {
      r.Falha = TFalha::Rotulos;
      r.Erro = std::move(excesso);
      // Still checked: the autograder tells the student how the words went.
      if (!umaEntrega) return true;
    }
    const TProgramaCompilado compilado(*leitura.Programa);
    // Every worker reads the same c, so it must not change once the pool has started.
    r.Conferencia = ConfereExercicio(ex, compilado, c);
    if (r.Conferencia.Interrompida) return false;
    // The label is looked up in the program held by leitura, which is gone after the return, so
    // its index and text are copied into r now. The pointer left in the result should not be
    // followed later.
    if (r.Conferencia.Primeira) {
      const TRotulo* rotulo = r.Conferencia.Primeira->Obtido.RotuloFinal;
      r.Rotulo = IndiceRotulo(*leitura.Programa, rotulo);
      if (rotulo) r.TextoRotulo = Utf8(rotulo->Texto);
    }
    // Has to run here, while the program still exists. It asks for the complete level whatever
    // level the exercise sets.
    r.Retorno = TextoRetorno(ex, r.Conferencia, TNivelRetorno::Completo, &*leitura.Programa);
    return true;
  };
  // Each worker takes an index under the lock, checks that file without it, and locks again to
  // publish the result.
  auto trabalha = [&] {
    for (;;) {
      std::size_t i = 0;
      {
        std::lock_guard<std::mutex> trava(mutex);
        if (parado || proximo == n) return;
        i = proximo++;
      }
      const bool ok = confere(i);
      std::lock_guard<std::mutex> trava(mutex);
      if (!ok) {
        parado = true;
        return;
      }
      prontos[i] = 1;
      while (escritos < n && prontos[escritos] && !parado) {
        const TResultadoAluno& r = resultados[escritos++];
        if (!r.Ok() || !r.Conferencia.Correto()) todosCertos = false;
        std::string linha;
        if (g.Json) {
          EscreveJson(linha, ex, r);
          // Size minus 2 is the position of the closing brace in the "}\n" that EscreveJson
          // leaves, so the member lands inside the object.
          if (amostra && r.Ok())
            linha.insert(linha.size() - 2, ",\"amostra_usada\":" + JsonAmostra(*amostra));
        } else {
          EscreveTsv(linha, ex, r);
        }
        std::fwrite(linha.data(), 1, linha.size(), stdout);
        std::fflush(stdout);
      }
    }
  };
  {
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker too.
    for (unsigned k = 1; k < simultaneos; ++k) pool.emplace_back(trabalha);
    trabalha();
    // After the joins the shared variables can be read without the lock.
    for (std::thread& t : pool) t.join();
  }
  if (parado) {
    std::fprintf(stderr,
                 VREN_TR("exercicio_cli", "vren-run: interrompido por %s; %zu de %zu programas têm nota\n"),
                 NomeSinal(sinal), escritos, n);
    return SaidaSinal(sinal);
  }

  // One wrong or failed program is enough for the failure status, and so is a submission in which
  // no program was found.
  int status = todosCertos && semPrograma.empty() ? SaidaOk : SaidaFalhou;
  bool gravou = true;
  const TAmostra* a = amostra ? &*amostra : nullptr;
  if (!o.Gradescope.empty()) {
    const std::string caminho = (std::filesystem::path(o.Gradescope) / "results.json").string();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    // The &= still evaluates its right side after a failure, so one file that cannot be written
    // does not keep the others from being tried.
    gravou &= GravaResultado(
        caminho, umaEntrega ? GradescopeEntrega(o, ex, resultados.empty() ? nullptr : &resultados[0],
                                                semPrograma, a, segundos)
                            : GradescopeTurma(ex, resultados, a));
  }
  if (!o.Csv.empty()) gravou &= GravaResultado(o.Csv, Planilha(o, resultados));
  if (o.Resumo || !o.ResumoSvg.empty()) {
    const TResumo resumo = Resume(ex, resultados);
    if (o.Resumo) {
      // The leading newline puts a blank line between the TSV rows and the text summary; in JSON
      // it would break the one-object-per-line form.
      const std::string s = g.Json ? ResumoJson(resumo, a) : "\n" + ResumoTexto(ex, resumo, a);
      std::fwrite(s.data(), 1, s.size(), stdout);
    }
    if (!o.ResumoSvg.empty()) gravou &= GravaResultado(o.ResumoSvg, ResumoSvg(ex, resumo));
  }
  std::fflush(stdout);
  // The stream's error flag stays set, so this single test after the flush also catches failures
  // of the earlier writes, such as a full disk.
  if (std::ferror(stdout)) {
    std::fputs(VREN_TR("exercicio_cli", "vren-run: não foi possível escrever a saída\n"), stderr);
    return SaidaFalhou;
  }
  // A result file that could not be written takes precedence over the grading status.
  return gravou ? status : SaidaGravacao;
}

}  // namespace vren::cli::exercicio
