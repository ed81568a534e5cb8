// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/exercicio_cli.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/lote.h"
#include "engine/verificacao.h"
#include "files/substitui.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren::cli {

namespace {

// Creates exercises from a model program and grades students' programs against them.
// LeOpcaoExercicio fills the options, and ExecutaExercicio picks the path. Cria reads the texts,
// runs the model over the words and saves the expected results. Corrige reads the exercise back,
// checks several programs at once on worker threads sharing one mutex, and prints the rows in the
// order the files were given. When grading ends without interruption, the same stored results also
// feed the optional Gradescope and CSV files.
constexpr int SaidaOk = 0;
constexpr int SaidaFalhou = 1;
constexpr int SaidaArquivo = 2;
constexpr int SaidaUso = 64;

int Uso(const std::string& mensagem) {
  std::fprintf(stderr, VREN_TR("exercicio_cli", "vren-run: %s\nUse 'vren-run --help' para ver as opções.\n"),
               mensagem.c_str());
  return SaidaUso;
}

// Any value other than SIGINT is named SIGTERM, which is enough because only these two raise the
// flag.
const char* NomeSinal(int sinal) { return sinal == SIGINT ? "SIGINT" : "SIGTERM"; }

std::string Utf8(std::string_view s) { return cp1252::ParaUtf8(s); }

// Reads the file whole, as raw bytes with no newline translation. `texto` is set only on success
// and `erro` only on failure.
bool LeTexto(const std::string& caminho, std::string& texto, std::string& erro) {
  struct stat st {};
  // Directories, pipes and devices are refused before opening, since opening one may block or
  // yield no usable text. When stat itself fails, the open below is left to fail and give the
  // reason.
  if (::stat(caminho.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    erro = VREN_TR("exercicio_cli", "não é um arquivo comum");
    return false;
  }
  std::ifstream f(caminho, std::ios::binary);
  if (!f) {
    erro = errno == ENOENT ? VREN_TR("exercicio_cli", "arquivo não encontrado") : MotivoSistema(errno);
    return false;
  }
  std::ostringstream s;
  // An empty file inserts nothing and sets the failbit of `s`, but s.str() is then simply empty,
  // so the read still succeeds with an empty text.
  s << f.rdbuf();
  texto = s.str();
  return true;
}

std::string DescreveAlfabeto(const std::string& simbolos) {
  std::string s = "{";
  for (std::size_t i = 0; i < simbolos.size(); ++i) {
    if (i) s += ", ";
    s += Utf8(std::string_view(simbolos).substr(i, 1));
  }
  return s + "}";
}

// The label a run ended on, as the canvas numbers it (from 0, in the file's
// order), or -1.
long IndiceRotulo(const TPrograma& p, const TRotulo* r) {
  const auto& l = p.ListaRotulos;
  // Compares pointers, not label texts, so `r` has to belong to this very program. A null `r`
  // matches no entry and yields -1, as long as the list holds no null.
  const auto it = std::find(l.begin(), l.end(), r);
  return it == l.end() ? -1 : static_cast<long>(it - l.begin());
}

// Gives the fraction and not a percentage: 7 and 8 become "7/8". Nothing is divided, so a zero
// total is harmless.
std::string Porcento(std::uint64_t a, std::uint64_t b) { return std::to_string(a) + "/" + std::to_string(b); }

// ---------------------------------------------------------------------------
// One student's outcome

struct TResultadoAluno {
  std::string Arquivo;
  // Has to be non-empty for every failure, because Ok() looks at nothing else.
  std::string Erro;  // the file cannot be read or does not verify
  // Filled only when the program could be run, so its users test Ok() first.
  TConferencia Conferencia;
  // Stays -1 when the program agrees on every word or the differing run has no final label.
  long Rotulo = -1;
  std::string TextoRotulo;  // UTF-8
  bool Ok() const { return Erro.empty(); }
};

// These words are not translated, so the JSON, TSV and CSV outputs read the same in any language.
std::string Situacao(const TResultadoAluno& r) {
  if (!r.Ok()) return "ERRO";
  return r.Conferencia.Correto() ? "CORRETO" : "DIFERE";
}

// The feedback a student reads (UTF-8, several lines).
std::string Retorno(const TExercicio& ex, const TResultadoAluno& r) {
  if (!r.Ok()) return VREN_TR("exercicio_cli", "O programa não pôde ser conferido: ") + r.Erro;
  const TConferencia& c = r.Conferencia;
  std::string s;
  if (c.Correto()) {
    s = VREN_TR("exercicio_cli", "Correto: as ") + std::to_string(c.Palavras) +
        VREN_TR("exercicio_cli", " palavras até o tamanho ") + std::to_string(ex.Comprimento) +
        VREN_TR("exercicio_cli", " conferem");
    if (!ex.Extras.empty())
      s += VREN_TR("exercicio_cli", " (com ") + std::to_string(ex.Extras.size()) +
           VREN_TR("exercicio_cli", " palavras mais longas)");
    return s + ".\n";
  }
  // Rests on TConferencia setting Primeira whenever Correto() is false.
  const TPrimeiraDiferenca& d = *c.Primeira;
  s = VREN_TR("exercicio_cli", "A menor palavra em que o programa difere: ") + Aspas(Utf8(d.Palavra)) + ".\n";
  s += "Esperado: " + std::string(CodigoEsperado(d.Esperado));
  if (ex.Criterio == TCriterio::XFinal) s += ", X = " + Aspas(Utf8(d.XEsperado));
  s += VREN_TR("exercicio_cli", ".\nO programa: ") + std::string(Codigo(d.Obtido.Resultado)) + " (" +
       std::string(Mensagem(d.Obtido.Resultado)) + VREN_TR("exercicio_cli", "), após ") +
       std::to_string(d.Obtido.Passos) + VREN_TR("exercicio_cli", " passos");
  if (ex.Criterio == TCriterio::XFinal) {
    s += ", X = " + Aspas(Utf8(d.Obtido.X));
    // The stored X can be shorter than the real one, and TamanhoX keeps the full size. With 40
    // symbols stored out of 1000, the text ends in "... (1000 símbolos)".
    if (d.Obtido.TamanhoX > d.Obtido.X.size())
      s += "... (" + std::to_string(d.Obtido.TamanhoX) + VREN_TR("exercicio_cli", " símbolos)");
  }
  s += ".\n";
  if (r.Rotulo >= 0)
    s += VREN_TR("exercicio_cli", "A execução terminou no rótulo ") + std::to_string(r.Rotulo) + " (" +
         Aspas(r.TextoRotulo) + ").\n";
  s += VREN_TR("exercicio_cli", "Nota ") + NotaTexto(c.Nota()) +
       VREN_TR("exercicio_cli", " (a média, entre os comprimentos, da parte das palavras que conferem): ");
  // Lists the share of each length behind the grade, for example "comprimento 0: 1/1; comprimento
  // 1: 1/2".
  for (std::size_t i = 0; i < c.PorComprimento.size(); ++i) {
    const TNotaComprimento& l = c.PorComprimento[i];
    if (i) s += "; ";
    s += "comprimento " + std::to_string(l.Comprimento) + ": " + Porcento(l.Concordam, l.Palavras);
  }
  return s + ".\n";
}

// The feedback in one line, for a spreadsheet's cell.
std::string UmaLinha(std::string s) {
  while (!s.empty() && s.back() == '\n') s.pop_back();
  // Runs after the trailing newlines are gone, so "A.\nB.\n" becomes "A. B." with no space left at
  // the end.
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a"b is written as "a""b".
std::string Csv(std::string_view campo) {
  if (campo.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(campo);
  std::string s = "\"";
  for (char c : campo) {
    if (c == '"') s += '"';
    s += c;
  }
  return s + "\"";
}

// ---------------------------------------------------------------------------
// --make-exercise

int Cria(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos, const TGeraisExercicio& g,
         const TCarregaPrograma& carrega, const volatile std::sig_atomic_t& sinal) {
  if (arquivos.size() != 1)
    return Uso(VREN_TR("exercicio_cli", "--make-exercise pede um só programa: MODELO.vrn"));
  if (o.Enunciado.empty())
    return Uso(VREN_TR("exercicio_cli", "--make-exercise pede --statement ENUNCIADO.txt"));
  if (o.Saida.empty()) return Uso(VREN_TR("exercicio_cli", "--make-exercise pede --output EXERCICIO.vrnx"));
  // Options of the other mode are refused rather than ignored, so a mistaken command line stops
  // before any file is read or written.
  if (!o.Gradescope.empty() || !o.Csv.empty())
    return Uso(VREN_TR("exercicio_cli", "--gradescope e --csv são de --grade"));
  if (g.Json) return Uso(VREN_TR("exercicio_cli", "--make-exercise não se usa com --json"));
  std::string enunciado, erro;
  if (!LeTexto(o.Enunciado, enunciado, erro)) {
    std::fprintf(stderr, "vren-run: %s: %s\n", o.Enunciado.c_str(), erro.c_str());
    return SaidaArquivo;
  }
  // Removes the UTF-8 byte order mark some editors put first; otherwise it would be stored as part
  // of the statement.
  if (enunciado.starts_with("\xEF\xBB\xBF")) enunciado.erase(0, 3);
  std::vector<std::string> extras;
  if (!o.Extras.empty()) {
    std::string texto;
    if (!LeTexto(o.Extras, texto, erro)) {
      std::fprintf(stderr, "vren-run: %s: %s\n", o.Extras.c_str(), erro.c_str());
      return SaidaArquivo;
    }
    const TListaPalavras lista = LeListaPalavras(texto);
    // Reports every bad line before giving up, so the user can correct the list in one pass.
    if (!lista.Ok()) {
      for (const TLinhaRuim& r : lista.Ruins)
        std::fprintf(stderr, "vren-run: %s: %s\n", o.Extras.c_str(), r.Erro.c_str());
      return SaidaArquivo;
    }
    // The list holds UTF-8 while programs work on cp1252 bytes. The dereference requires that each
    // word of an accepted list has a cp1252 form.
    for (const TExpectativa& e : lista.Palavras) extras.push_back(*cp1252::DeUtf8(e.Palavra));
  }
  std::optional<TPrograma> modelo;
  if (const int r = carrega(arquivos[0], modelo); r >= 0) return r;

  TOpcoesCriacao c;
  // The default is 8, as the help text says, and not the 10 of --compare. ComprimentoDado is what
  // tells a typed length from the default.
  c.Comprimento = g.ComprimentoDado ? g.MaxComprimento : 8;
  c.Criterio = o.Criterio;
  c.Execucao = g.Execucao.Execucao;
  // Says whether the step limit in Execucao was chosen by the user. If not, the help text promises
  // 20 times the model's longest run, with a floor of 10000: a longest run of 300 steps gives
  // 10000, and one of 2000 gives 40000.
  c.LimiteDado = o.PassosDados;
  // Comes before the split of the default memory bound below, which needs the real thread count. A
  // bound given by the user is not divided, and a zero bound stays zero.
  c.Threads = ThreadsDoLote(g.Threads);
  if (!g.Execucao.MemoriaDada && c.Execucao.LimiteMemoria != 0)
    c.Execucao.LimiteMemoria = std::max<std::uint64_t>(1, c.Execucao.LimiteMemoria / c.Threads);
  c.Parar = [&sinal] { return sinal != 0; };
  // The statement is moved away here and must not be used afterwards; from now on its text is
  // reached through the exercise.
  const TCriacao criada = CriaExercicio(*modelo, std::move(enunciado), extras, c);
  // Tested before the missing exercise, so that a signal is not reported as an error in the model.
  // Nothing has been saved yet.
  if (criada.Interrompida) {
    std::fprintf(stderr,
                 VREN_TR("exercicio_cli", "vren-run: interrompido por %s; o exercício não foi gravado\n"),
                 NomeSinal(sinal));
    return 128 + sinal;
  }
  if (!criada.Exercicio) {
    std::fprintf(stderr, "vren-run: %s: %s\n", arquivos[0].c_str(), criada.Erro.c_str());
    return SaidaArquivo;
  }
  const TExercicio& ex = *criada.Exercicio;
  // Serialized completely in memory first, so the target file is touched only once the whole
  // content exists; the size also goes into the summary.
  const std::string bytes = GravaExercicio(ex);
  if (!SubstituiArquivo(o.Saida, bytes, erro)) {
    std::fprintf(stderr, VREN_TR("exercicio_cli", "vren-run: %s: não foi possível gravar o exercício: %s\n"),
                 o.Saida.c_str(), erro.c_str());
    return SaidaFalhou;
  }
  // Rebuilt only to count: the words up to the length, less those left out, are the ones with an
  // expected result. Two symbols up to length 3 make 15 words, so 2 left out would show 13.
  const TEnumeracao palavras(ex.Alfabeto, ex.Comprimento);
  // The model can fail to stop in three ways, and the summary gives the sum followed by each part.
  const std::uint64_t fora = criada.ForaLimite + criada.ForaLaco + criada.ForaMemoria;
  std::string s = o.Saida + ": " + std::to_string(ex.Palavras()) + VREN_TR("exercicio_cli", " palavras (") +
                  std::to_string(palavras.Total() - ex.Fora()) +
                  VREN_TR("exercicio_cli", " até o comprimento ") + std::to_string(ex.Comprimento) +
                  VREN_TR("exercicio_cli", " sobre ") + DescreveAlfabeto(ex.Alfabeto) + ", " +
                  std::to_string(ex.Extras.size()) + VREN_TR("exercicio_cli", " extras), critério ") +
                  std::string(NomeCriterio(ex.Criterio)) + VREN_TR("exercicio_cli", ", limite de ") +
                  std::to_string(ex.LimitePassos) + VREN_TR("exercicio_cli", " passos, ") +
                  std::to_string(bytes.size()) + VREN_TR("exercicio_cli", " bytes\n");
  s += std::to_string(fora) +
       VREN_TR("exercicio_cli", " palavras deixadas de fora porque o modelo não parou nelas (") +
       std::to_string(criada.ForaLimite) + VREN_TR("exercicio_cli", " no limite de passos, ") +
       std::to_string(criada.ForaLaco) + VREN_TR("exercicio_cli", " em laço infinito, ") +
       std::to_string(criada.ForaMemoria) + VREN_TR("exercicio_cli", " no limite de memória)\n");
  if (criada.ExtrasRepetidas != 0)
    s += std::to_string(criada.ExtrasRepetidas) +
         VREN_TR("exercicio_cli",
                 " palavras extras ignoradas: repetidas, ou não mais longas que o comprimento\n");
  std::fputs(s.c_str(), stdout);
  std::fflush(stdout);
  return SaidaOk;
}

// ---------------------------------------------------------------------------
// --grade

void EscreveJson(std::string& s, const TExercicio& ex, const TResultadoAluno& r) {
  // Builds one object per line and ends it with a newline, so the output can be read line by line.
  // Free text goes through AnexaJson, while the fixed codes are put between quotes directly and so
  // must hold no character that JSON escapes.
  s += "{\"arquivo\":";
  AnexaJson(s, r.Arquivo);
  s += ",\"situacao\":\"" + Situacao(r) + "\"";
  if (!r.Ok()) {
    // A file that could not be checked still gets a grade and a word count, both zero, but none of
    // the keys about words or lengths.
    s += ",\"nota\":0.0,\"palavras\":0,\"erro\":";
    AnexaJson(s, r.Erro);
    s += "}\n";
    return;
  }
  const TConferencia& c = r.Conferencia;
  s += ",\"nota\":" + NotaTexto(c.Nota()) + ",\"palavras\":" + std::to_string(c.Palavras) +
       ",\"concordam\":" + std::to_string(c.Concordam);
  // The keys about the difference exist only when there is one, so a consumer has to test for them
  // instead of expecting null.
  if (c.Primeira) {
    const TPrimeiraDiferenca& d = *c.Primeira;
    s += ",\"palavra\":";
    AnexaJson(s, Utf8(d.Palavra));
    s += ",\"esperado\":\"" + std::string(CodigoEsperado(d.Esperado)) + "\",\"obtido\":\"" +
         std::string(Codigo(d.Obtido.Resultado)) + "\",\"passos\":" + std::to_string(d.Obtido.Passos);
    if (ex.Criterio == TCriterio::XFinal) {
      s += ",\"x_esperado\":";
      AnexaJson(s, Utf8(d.XEsperado));
      s += ",\"x_obtido\":";
      AnexaJson(s, Utf8(d.Obtido.X));
    }
    if (r.Rotulo >= 0) {
      s += ",\"rotulo\":" + std::to_string(r.Rotulo) + ",\"texto_rotulo\":";
      AnexaJson(s, r.TextoRotulo);
    }
  }
  s += ",\"por_comprimento\":[";
  for (std::size_t i = 0; i < c.PorComprimento.size(); ++i) {
    const TNotaComprimento& l = c.PorComprimento[i];
    if (i) s += ',';
    s += "{\"comprimento\":" + std::to_string(l.Comprimento) + ",\"palavras\":" + std::to_string(l.Palavras) +
         ",\"concordam\":" + std::to_string(l.Concordam) + "}";
  }
  s += "]}\n";
}

void EscreveTsv(std::string& s, const TExercicio& ex, const TResultadoAluno& r) {
  AnexaTsv(s, r.Arquivo);
  if (!r.Ok()) {
    // The message takes the fifth column, where a differing program has its word, so readers must
    // look at the fourth column, the situation, first.
    s += "\t0.0\t0\tERRO\t";
    AnexaTsv(s, r.Erro);
    s += '\n';
    return;
  }
  const TConferencia& c = r.Conferencia;
  s += '\t' + NotaTexto(c.Nota()) + '\t' + std::to_string(c.Palavras) + '\t' + Situacao(r);
  // A correct program ends after four columns, a differing one has seven, and with the x-final
  // criterion nine.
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

int Corrige(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos, const TGeraisExercicio& g,
            const volatile std::sig_atomic_t& sinal) {
  if (arquivos.size() < 2)
    return Uso(VREN_TR("exercicio_cli",
                       "--grade pede o exercício e ao menos um programa: EXERCICIO.vrnx ALUNO.vrn..."));
  // The criterion has a default value, so CriterioDado is the only sign that the option was typed.
  if (!o.Enunciado.empty() || !o.Saida.empty() || !o.Extras.empty() || o.CriterioDado)
    return Uso(
        VREN_TR("exercicio_cli", "--statement, --output, --extra e --criterion são de --make-exercise"));
  // The expected results were computed for the exercise's own length and step limit; other values
  // would compare runs made under different conditions.
  if (g.ComprimentoDado)
    return Uso(VREN_TR("exercicio_cli", "--grade usa o comprimento do exercício; não dê --max-length"));
  if (o.PassosDados)
    return Uso(VREN_TR("exercicio_cli", "--grade usa o limite de passos do exercício; não dê --max-steps"));
  const TLeituraExercicio lido = LeArquivoExercicio(arquivos[0]);
  if (!lido.Ok()) {
    std::fprintf(stderr, "vren-run: %s: %s\n", arquivos[0].c_str(), lido.Erro.c_str());
    return SaidaArquivo;
  }
  const TExercicio& ex = *lido.Exercicio;
  TOpcoesConferencia c;
  c.Threads = ThreadsDoLote(g.Threads);
  c.LimiteMemoria = g.Execucao.Execucao.LimiteMemoria;
  // Divided by the full thread count, before c.Threads is lowered below. The files checked at once
  // multiplied by the threads of each never exceed that count, so the shares still add up to the
  // bound at most.
  if (!g.Execucao.MemoriaDada && c.LimiteMemoria != 0)
    c.LimiteMemoria = std::max<std::uint64_t>(1, c.LimiteMemoria / c.Threads);
  c.Macro = g.Execucao.Execucao.Macro;
  c.Parar = [&sinal] { return sinal != 0; };

  // Several files at once, the threads shared among them (a check alone
  // leaves cores idle while it gathers its counts); the lines go out in the
  // files' order as soon as each is known.
  const std::size_t n = arquivos.size() - 1;
  const unsigned threads = c.Threads;
  // With 8 threads and 3 files, min(3, 4) checks 3 files at once with 8 / 3 = 2 threads each. With
  // one thread it is one file and one thread. It cannot be 0, since at least one program was
  // required above, so the next division is defined.
  const unsigned simultaneos = static_cast<unsigned>(std::min<std::size_t>(n, std::max(1u, threads / 2)));
  c.Threads = std::max(1u, threads / simultaneos);
  // Sized once and never resized, so each worker can fill its own element without the lock while
  // others fill theirs.
  std::vector<TResultadoAluno> resultados(n);
  // Marks which results are complete. It is set under the mutex, and that is what makes a result
  // filled outside the lock visible to the worker that prints it.
  std::vector<char> prontos(n, 0);
  // Guards `prontos`, the two counters, the two flags below and the writing to standard output.
  std::mutex mutex;
  std::size_t proximo = 0, escritos = 0;
  bool interrompido = false, todosCertos = true;
  // Returns false only when a signal cut the check short. A file that cannot be read or does not
  // verify is an ordinary outcome, kept in r.Erro, so the remaining files are still graded.
  auto confere = [&](std::size_t i) {
    TResultadoAluno& r = resultados[i];
    r.Arquivo = arquivos[i + 1];
    TLeitura leitura = LeArquivoFluxograma(r.Arquivo);
    if (!leitura.Ok()) {
      r.Erro = VREN_TR("exercicio_cli", "o arquivo não pôde ser lido: ") + leitura.Erro;
      return true;
    }
    const TVerificacao v = Verifica(*leitura.Programa);
    if (!v.Ok) {
      r.Erro = VREN_TR("exercicio_cli", "o programa não passou na verificação:");
      // Joins the report into one line, dropping indentation and blank lines: "  a", "" and "
      // b" add " a b".
      for (const std::string& l : v.Linhas) {
        const std::size_t inicio = l.find_first_not_of(' ');
        if (inicio == std::string::npos) continue;
        r.Erro += ' ';
        r.Erro.append(l, inicio, std::string::npos);
      }
      return true;
    }
    const TProgramaCompilado compilado(*leitura.Programa);
    r.Conferencia = ConfereExercicio(ex, compilado, c);
    // The partial counts remain in `r` but are not printed, because the worker leaves without
    // marking the result as ready.
    if (r.Conferencia.Interrompida) return false;
    if (r.Conferencia.Primeira) {
      // The label belongs to `leitura`, which is destroyed when this function returns. Its index
      // and text are copied now, and RotuloFinal must not be followed later through the stored
      // result.
      const TRotulo* rotulo = r.Conferencia.Primeira->Obtido.RotuloFinal;
      r.Rotulo = IndiceRotulo(*leitura.Programa, rotulo);
      if (rotulo) r.TextoRotulo = Utf8(rotulo->Texto);
    }
    return true;
  };
  auto trabalha = [&] {
    for (;;) {
      std::size_t i = 0;
      {
        std::lock_guard<std::mutex> trava(mutex);
        // Each file is claimed under the lock, so no two workers take the same one. After an
        // interruption no new file is started.
        if (interrompido || proximo == n) return;
        i = proximo++;
      }
      // Runs without the lock; holding it here would make the files be checked one after another.
      const bool ok = confere(i);
      std::lock_guard<std::mutex> trava(mutex);
      if (!ok) {
        interrompido = true;
        return;
      }
      prontos[i] = 1;
      // Whoever finishes the next file due prints it and any ready ones after it. If files 1 and 2
      // finish before file 0, nothing is printed until file 0 is done, and then its worker writes
      // all three.
      while (escritos < n && prontos[escritos] && !interrompido) {
        const TResultadoAluno& r = resultados[escritos++];
        if (!r.Ok() || !r.Conferencia.Correto()) todosCertos = false;
        std::string linha;
        if (g.Json) {
          EscreveJson(linha, ex, r);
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
    // Starts at 1 because the calling thread does the work of one worker itself; with a single
    // file at a time no thread is created.
    for (unsigned k = 1; k < simultaneos; ++k) pool.emplace_back(trabalha);
    trabalha();
    // After the joins no worker is left, so the shared variables can be read below without the
    // mutex.
    for (std::thread& t : pool) t.join();
  }
  // Returns before the Gradescope and CSV files are written, so neither is produced from
  // incomplete grades. `escritos` is the number of rows already printed.
  if (interrompido) {
    std::fprintf(stderr,
                 VREN_TR("exercicio_cli", "vren-run: interrompido por %s; %zu de %zu programas têm nota\n"),
                 NomeSinal(sinal), escritos, n);
    return 128 + sinal;
  }

  int status = todosCertos ? SaidaOk : SaidaFalhou;
  if (!o.Gradescope.empty()) {
    std::string s = "{\"output\":";
    AnexaJson(s, ex.Titulo() + ": " + std::to_string(ex.Palavras()) +
                     VREN_TR("exercicio_cli", " palavras até o comprimento ") +
                     std::to_string(ex.Comprimento));
    s += ",\"tests\":[";
    for (std::size_t i = 0; i < resultados.size(); ++i) {
      const TResultadoAluno& r = resultados[i];
      if (i) s += ',';
      s += "\n{\"name\":";
      AnexaJson(s, r.Arquivo);
      // A file that failed has no usable Conferencia, so it gets a literal zero and counts as
      // failed; the reason reaches the student through Retorno.
      s += ",\"score\":" + (r.Ok() ? NotaTexto(r.Conferencia.Nota()) : std::string("0.0")) +
           ",\"max_score\":100,\"status\":\"" + (r.Ok() && r.Conferencia.Correto() ? "passed" : "failed") +
           "\",\"output\":";
      AnexaJson(s, Retorno(ex, r));
      s += '}';
    }
    s += "\n]}\n";
    std::string erro;
    const std::string caminho = o.Gradescope + "/results.json";
    if (!SubstituiArquivo(caminho, s, erro)) {
      std::fprintf(stderr, "vren-run: %s: %s\n", caminho.c_str(), erro.c_str());
      // Sets the status and carries on, so the CSV file is still attempted when this one fails.
      status = SaidaFalhou;
    }
  }
  if (!o.Csv.empty()) {
    std::string s = "arquivo,nota,palavras,concordam,situacao,palavra,esperado,obtido,retorno\r\n";
    for (const TResultadoAluno& r : resultados) {
      s += Csv(r.Arquivo) + ',';
      if (!r.Ok()) {
        // Four commas follow ERRO to leave the word, expected and obtained columns empty, which
        // keeps the feedback in the ninth column of the header.
        s += "0.0,0,0,ERRO,,,," + Csv(UmaLinha(Retorno(ex, r))) + "\r\n";
        continue;
      }
      const TConferencia& c = r.Conferencia;
      s += NotaTexto(c.Nota()) + ',' + std::to_string(c.Palavras) + ',' + std::to_string(c.Concordam) + ',' +
           Situacao(r) + ',';
      if (c.Primeira) {
        s += Csv(Utf8(c.Primeira->Palavra)) + ',' + std::string(CodigoEsperado(c.Primeira->Esperado)) + ',' +
             std::string(Codigo(c.Primeira->Obtido.Resultado));
      } else {
        // These two commas and the one before the feedback leave the same three columns empty for
        // a correct program.
        s += ",,";
      }
      s += ',' + Csv(UmaLinha(Retorno(ex, r))) + "\r\n";
    }
    std::string erro;
    if (!SubstituiArquivo(o.Csv, s, erro)) {
      std::fprintf(stderr, "vren-run: %s: %s\n", o.Csv.c_str(), erro.c_str());
      status = SaidaFalhou;
    }
  }
  // The error indicator persists once set, so this one test catches a failure in any of the rows
  // written earlier. It takes precedence over the grading status.
  if (std::ferror(stdout)) {
    std::fputs(VREN_TR("exercicio_cli", "vren-run: não foi possível escrever a saída\n"), stderr);
    return SaidaFalhou;
  }
  return status;
}

}  // namespace

// The numbers quoted here are fixed elsewhere: the default length of 8 is set in Cria. They have
// to change together.
const char* const AjudaExercicio = VREN_TR_NOOP("exercicio_cli", R"(
Exercícios:
  vren-run --make-exercise MODELO.vrn --max-length N --statement ENUNCIADO.txt
           --output EXERCICIO.vrnx [--extra PALAVRAS.txt] [--criterion C]
                       executa o modelo sobre todas as palavras do seu alfabeto
                       de entrada até o comprimento N (padrão 8) e sobre as
                       palavras extras (uma por linha, mais longas que N) e
                       grava o exercício: o enunciado (texto UTF-8), o alfabeto,
                       N, o limite de passos e o resultado esperado de cada
                       palavra, sem o fluxograma do modelo. As palavras em que
                       o modelo não para (limite de passos, laço, memória)
                       ficam de fora, e a saída diz quantas. Sem --max-steps,
                       o limite do exercício é 20 vezes o maior número de
                       passos do modelo numa palavra (no mínimo 10000)
  --criterion C        o que é concordar: aceitacao (padrão: a execução para e
                       aceita exatamente quando a do modelo aceita), resultado
                       (o mesmo fim: ACEITA, REJEITADA, INDEFINICAO, ...) ou
                       x-final (o mesmo fim e o mesmo X final)
  vren-run --grade EXERCICIO.vrnx ALUNO.vrn... [--json] [--gradescope DIR]
           [--csv ARQUIVO]
                       confere cada programa com o exercício; uma linha por
                       arquivo: arquivo, nota (0 a 100, a média entre os
                       comprimentos da parte das palavras que conferem),
                       palavras conferidas, CORRETO, DIFERE ou ERRO e, quando
                       difere, a menor palavra em que difere com o resultado
                       esperado e o obtido (e os dois X, com x-final). Com
                       --json, uma linha JSON por arquivo. Código de saída 0
                       quando todos estão certos, 1 quando algum difere ou não
                       pôde ser conferido, 2 quando o exercício não pode ser
                       lido
  --gradescope DIR     grava DIR/results.json no formato do autograder do
                       Gradescope (nota e retorno de cada arquivo)
  --csv ARQUIVO        grava uma linha por arquivo, para planilhas
)");

int LeOpcaoExercicio(int argc, char** argv, int& i, TOpcoesExercicio& o, std::string& erro) {
  const std::string_view a = argv[i];
  // Requires the exact name or the name followed by '=', so a longer option that merely begins the
  // same way is not taken.
  auto e = [&](std::string_view nome) {
    return a == nome || (a.starts_with(nome) && a.size() > nome.size() && a[nome.size()] == '=');
  };
  auto valor = [&](std::string_view nome, std::string& v) {
    if (a.size() > nome.size() && a[nome.size()] == '=') {
      v = std::string(a.substr(nome.size() + 1));
    } else if (i + 1 >= argc) {
      erro = VREN_TR("exercicio_cli", "falta o valor depois de ") + std::string(nome);
      return false;
    } else {
      v = argv[++i];
    }
    // Cria and Corrige take an empty string to mean that the option was not given, so "--output="
    // has to be refused here or it would look like a missing option.
    if (v.empty()) {
      erro = VREN_TR("exercicio_cli", "o valor de ") + std::string(nome) +
             VREN_TR("exercicio_cli", " está vazio");
      return false;
    }
    return true;
  };
  using TModo = TOpcoesExercicio::TModo;
  auto modo = [&](TModo m) {
    // Naming the same mode twice is harmless; only a change of mode is an error.
    if (o.Modo != TModo::Nenhum && o.Modo != m) {
      erro = VREN_TR("exercicio_cli", "--make-exercise e --grade não podem ser usados juntos");
      return -1;
    }
    o.Modo = m;
    return 1;
  };
  if (a == "--make-exercise") return modo(TModo::Cria);
  if (a == "--grade") return modo(TModo::Corrige);
  if (e("--max-steps")) {
    // Only notes that the option appeared and returns 0 without moving `i`, leaving the option and
    // its value for the caller to parse. This function must therefore see the argument before the
    // caller consumes it.
    o.PassosDados = true;
    return 0;
  }
  // Pairs each text option with the field it fills, so a further option of this kind needs just
  // one more row.
  struct {
    const char* nome;
    std::string* destino;
  } const textos[] = {{"--statement", &o.Enunciado},
                      {"--output", &o.Saida},
                      {"--extra", &o.Extras},
                      {"--gradescope", &o.Gradescope},
                      {"--csv", &o.Csv}};
  for (const auto& t : textos) {
    if (e(t.nome)) return valor(t.nome, *t.destino) ? 1 : -1;
  }
  if (e("--criterion")) {
    std::string v;
    if (!valor("--criterion", v)) return -1;
    const auto c = CriterioDoNome(v);
    if (!c) {
      erro = VREN_TR("exercicio_cli", "critério desconhecido '") + v +
             VREN_TR("exercicio_cli", "' (--criterion aceitacao, resultado ou x-final)");
      return -1;
    }
    o.Criterio = *c;
    // Set even when the chosen criterion equals the default, so that --grade can refuse the
    // option.
    o.CriterioDado = true;
    return 1;
  }
  return 0;
}

int ExecutaExercicio(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos,
                     const TGeraisExercicio& g, const TCarregaPrograma& carrega,
                     const volatile std::sig_atomic_t& sinal) {
  // Turns a failed allocation into a message and an exit status instead of letting the exception
  // leave the command.
  try {
    if (o.Modo == TOpcoesExercicio::TModo::Cria) return Cria(o, arquivos, g, carrega, sinal);
    // Any mode other than Cria ends up here, so the caller has to make sure a mode was chosen.
    // `carrega` is not passed on: it would end the run at the first bad file, while grading turns
    // such a file into a row.
    return Corrige(o, arquivos, g, sinal);
  } catch (const std::bad_alloc&) {
    std::fputs(VREN_TR("exercicio_cli", "vren-run: memória insuficiente\n"), stderr);
    return SaidaFalhou;
  }
}

}  // namespace vren::cli
