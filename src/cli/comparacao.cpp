// SPDX-License-Identifier: GPL-3.0-or-later
// vren-run --compare and --steps-by-length: every word up to a length, run
// over two programs or over one.
#include "cli/comparacao.h"

#include <cstdio>
#include <string_view>

#include "cli/comando.h"
#include "cli/exercicio_comum.h"
#include "cli/saida.h"
#include "engine/lote.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren::cli {

namespace {

// The line of a program file that holds alphabet entry `coluna` (1-based):
// the name, the canvas size and the count come first.
int LinhaDoAlfabeto(int coluna) { return 4 + coluna; }

// Takes decimal digits alone, with no sign or space, and leaves `v` untouched on failure, so a
// refused value keeps the earlier setting. With `maximo` 64, "64" and "064" give 64, while "65"
// and "" are refused.
bool LeNumero(std::string_view s, unsigned maximo, unsigned& v) {
  // Nine digits bound the value at 999,999,999, so neither the sum nor the cast to unsigned can
  // overflow. Ten digits are refused even when they are mostly leading zeros.
  if (s.empty() || s.size() > 9) return false;
  std::uint64_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  if (n > maximo) return false;
  v = static_cast<unsigned>(n);
  return true;
}

// Writes by length, so percent signs and zero bytes pass unchanged. Failures are not reported
// here; callers look at ferror(stdout) once the output is flushed.
void Escreve(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

// Words are held in CP1252, one byte per symbol, and become UTF-8 only for display.
std::string Utf8(std::string_view palavra) { return cp1252::ParaUtf8(palavra); }

// The symbols of the program's words, or the exit status after saying what is
// wrong with its alphabet.
int Simbolos(const std::string& caminho, const TPrograma& programa, std::string& simbolos) {
  std::string erro;
  int coluna = 0;
  const auto s = AlfabetoEntrada(programa, erro, coluna);
  if (!s) {
    std::fprintf(stderr, VREN_TR("comparacao", "vren-run: %s: linha %d: %s\n"), caminho.c_str(),
                 LinhaDoAlfabeto(coluna), erro.c_str());
    return SaidaArquivo;
  }
  simbolos = *s;
  // Same convention as the program loader: a negative value means go on, anything else is an exit
  // status.
  return -1;
}

}  // namespace

// Option names, ranges and exit statuses told here must follow DeclaraOpcoesComparacao and
// ExecutaComparacao when those change.
const char* const AjudaComparacao = VREN_TR_NOOP("comparacao", R"(
Todas as palavras até um comprimento:
  vren-run --compare REFERENCIA.vrn PROGRAMA.vrn [--max-length N] [--all]
                       executa os dois programas sobre todas as palavras do
                       alfabeto de entrada da referência, em ordem de tamanho e,
                       no mesmo tamanho, na ordem do alfabeto, até o
                       comprimento N (padrão 10); mostra a primeira palavra em
                       que os resultados diferem (PALAVRA<TAB>resultado da
                       referência<TAB>resultado do programa) ou o número de
                       palavras em que concordam. Os dois usam o mesmo limite
                       de passos e a mesma detecção de laços; uma palavra em
                       que os dois chegam ao limite conta como concordância.
                       Código de saída 0 quando concordam em todas, 1 quando
                       diferem
  --all                com --compare, mostra todas as palavras que diferem
  vren-run --steps-by-length N PROGRAMA.vrn
                       executa o programa sobre todas as palavras do seu
                       alfabeto até o comprimento N e escreve, em TSV, por
                       comprimento: palavras, máximo e média de rótulos
                       executados
  --threads N          quantas threads usar nesses dois modos (padrão: uma por
                       núcleo); o resultado é o mesmo com qualquer número. Sem
                       --max-memory, o limite de memória padrão é repartido
                       entre elas
)");

// The actions stored in `comando` hold `o` by reference, so `o` must outlive the reading of the
// line. Only the clash between the two modes is checked here; other combinations wait for
// ExecutaComparacao, since options may come in any order, such as --all before --compare.
void DeclaraOpcoesComparacao(TComando& comando, TOpcoesComparacao& o) {
  using TModo = TOpcoesComparacao::TModo;
  // Returns a function, so the message is built only if the value really is missing.
  auto falta = [](std::string nome) {
    return [nome] { return VREN_TR("comparacao", "falta o número depois de ") + nome; };
  };
  // Both modes use this check against each other, so whichever comes second on the line reports
  // the clash.
  auto juntos = [] {
    return TErroUso{VREN_TR("comparacao", "--compare e --steps-by-length não podem ser usados juntos")};
  };
  comando.Sinal("--compare", [&o, juntos] {
    if (o.Modo == TModo::Passos) throw juntos();
    o.Modo = TModo::Compara;
  });
  comando.Sinal("--all", [&o] { o.Todas = true; });
  comando.Valor("--max-length", falta("--max-length"), [&o](const std::string& v) {
    if (!LeNumero(v, 64, o.MaxComprimento))
      throw TErroUso{
          std::string("'") + v +
          VREN_TR("comparacao", "' não é um comprimento válido (--max-length N, N inteiro de 0 a 64)")};
    // Remembered apart from the value, so that --steps-by-length can refuse the option even when
    // it repeats the default.
    o.ComprimentoDado = true;
  });
  comando.Valor(
      "--steps-by-length",
      [&o, falta, juntos] {
        // The two modes together are told before the missing length.
        if (o.Modo == TModo::Compara) return juntos().Mensagem;
        return falta("--steps-by-length")();
      },
      [&o, juntos](const std::string& v) {
        // Tested before the number, so after --compare a bad length is still reported as a clash
        // of modes.
        if (o.Modo == TModo::Compara) throw juntos();
        if (!LeNumero(v, 64, o.MaxComprimento))
          throw TErroUso{std::string("'") + v +
                         VREN_TR("comparacao",
                                 "' não é um comprimento válido (--steps-by-length N, N inteiro de 0 a 64)")};
        // Set only once the length is accepted. The length shares MaxComprimento with
        // --max-length, which ExecutaComparacao refuses in this mode, so one cannot quietly
        // replace the other.
        o.Modo = TModo::Passos;
      });
  comando.Valor("--threads", falta("--threads"), [&o](const std::string& v) {
    if (!LeNumero(v, 4096, o.Threads))
      throw TErroUso{
          std::string("'") + v +
          VREN_TR("comparacao",
                  "' não é um número de threads válido (--threads N, N de 0 a 4096; 0: uma por núcleo)")};
  });
}

// Checks the combination of options, loads the programs, enumerates the words and runs one of the
// two modes, returning the exit status. Any mode other than Compara is taken as --steps-by-length,
// so call it only when one of them was chosen.
int ExecutaComparacao(const TOpcoesComparacao& o, const std::vector<std::string>& arquivos,
                      const TExecucaoCli& e, const TCarregaPrograma& carrega,
                      const volatile std::sig_atomic_t& sinal) {
  using TModo = TOpcoesComparacao::TModo;
  const bool compara = o.Modo == TModo::Compara;
  if (compara && arquivos.size() != 2)
    return Uso(VREN_TR("comparacao", "--compare pede dois arquivos: REFERENCIA.vrn PROGRAMA.vrn"));
  if (!compara && arquivos.size() != 1)
    return Uso(VREN_TR("comparacao", "--steps-by-length pede um só arquivo: PROGRAMA.vrn"));
  if (!compara && (o.Todas || o.ComprimentoDado))
    return Uso(
        VREN_TR("comparacao",
                "--all e --max-length só servem para --compare; --steps-by-length já diz o comprimento"));

  // Sized beforehand so that each program is loaded into its own place; the first failure ends the
  // command with the loader's status.
  std::vector<std::optional<TPrograma>> programas(arquivos.size());
  for (std::size_t i = 0; i < arquivos.size(); ++i) {
    if (const int r = carrega(arquivos[i], programas[i]); r >= 0) return r;
  }
  std::string simbolos;
  // The words come from the first file's alphabet alone; in a comparison the second program runs
  // on the reference's symbols.
  if (const int r = Simbolos(arquivos[0], *programas[0], simbolos); r >= 0) return r;
  const TEnumeracao palavras(simbolos, o.MaxComprimento);
  // The number of words grows exponentially: two symbols give 2047 words up to length 10, and up
  // to length 64 more than 64 bits can count.
  if (!palavras.Cabe()) {
    return Uso(VREN_TR("comparacao", "há palavras demais até o comprimento ") +
               std::to_string(o.MaxComprimento) + VREN_TR("comparacao", " sobre ") +
               std::to_string(simbolos.size()) +
               VREN_TR("comparacao", " símbolos; use um comprimento menor"));
  }

  TOpcoesLote lote;
  lote.Execucao = e.Execucao;
  // Settled before the memory bound, which is divided by it: a default of 1024 MiB over 4 threads
  // leaves 256 MiB each. The share is kept at 1 or more because 0 stands for no bound.
  lote.Threads = ThreadsDoLote(o.Threads);
  // Each thread runs one word at a time: the default bound is theirs to share.
  if (!e.MemoriaDada && lote.Execucao.LimiteMemoria != 0)
    lote.Execucao.LimiteMemoria = std::max<std::uint64_t>(1, lote.Execucao.LimiteMemoria / lote.Threads);
  // Polls the flag by reference, so a signal arriving during the batch is seen and the partial
  // results can still be reported.
  lote.Parar = [&sinal] { return sinal != 0; };

  const std::string ate = VREN_TR("comparacao", "comprimento até ") + std::to_string(o.MaxComprimento);
  if (!compara) {
    bool interrompida = false;
    const TProgramaCompilado compilado(*programas[0]);
    const auto tabela = PassosPorComprimento(compilado, palavras, lote, &interrompida);
    std::string s = "comprimento\tpalavras\tmaximo\tmedia\n";
    std::uint64_t semParada = 0;
    int completos = 0;
    // A length is complete when its count equals the distance between the first indices of two
    // neighbouring lengths. Over two symbols, length 3 starts at index 7 and length 4 at 15, so 8
    // words are expected.
    for (const TPassosComprimento& l : tabela) {
      // An interrupted table keeps the lengths whose every word ran.
      if (l.Palavras != palavras.Primeira(l.Comprimento + 1) - palavras.Primeira(l.Comprimento)) break;
      ++completos;
      char media[64];
      // Three decimals are always printed, so trimming zeros stops at the point at the latest:
      // 2.500 becomes 2.5, and 10.000 becomes 10, not 1.
      std::snprintf(media, sizeof media, "%.3f", l.Media());
      std::string m = media;
      while (m.back() == '0') m.pop_back();
      if (m.back() == '.') m.pop_back();
      s += std::to_string(l.Comprimento) + '\t' + std::to_string(l.Palavras) + '\t' +
           std::to_string(l.Maximo) + '\t' + m + '\n';
      // Added after the completeness test, so the note below counts only words from the lengths in
      // the table.
      semParada += l.SemParada;
    }
    // Flushed before anything goes to stderr, so the table comes ahead of the messages about it.
    Escreve(s);
    std::fflush(stdout);
    if (interrompida) {
      // Lengths start at 0, so the last complete one is `completos` - 1, which would read as -1
      // here.
      if (completos == 0) {
        std::fprintf(
            stderr,
            VREN_TR("comparacao", "vren-run: interrompido por %s antes de terminar o comprimento 0\n"),
            NomeSinal(sinal));
      } else {
        std::fprintf(
            stderr,
            VREN_TR("comparacao", "vren-run: interrompido por %s; a tabela vai só até o comprimento %d\n"),
            NomeSinal(sinal), completos - 1);
      }
      return SaidaSinal(sinal);
    }
    // Told on stderr to keep the TSV clean; it does not change the exit status.
    if (semParada != 0) {
      std::fprintf(
          stderr,
          VREN_TR(
              "comparacao",
              "vren-run: %llu palavras não pararam (LIMITE, LACO ou MEMORIA); contam os rótulos executados "
              "até ali\n"),
          static_cast<unsigned long long>(semParada));
    }
  } else {
    const TProgramaCompilado referencia(*programas[0]);
    const TProgramaCompilado programa(*programas[1]);
    // Flushed line by line, so differences show up while a long comparison is still running.
    auto linha = [](const TDiferenca& d) {
      std::string s;
      AnexaTsv(s, Utf8(d.Palavra));
      s += '\t';
      s += Codigo(d.Referencia);
      s += '\t';
      s += Codigo(d.Programa);
      s += '\n';
      Escreve(s);
      std::fflush(stdout);
    };
    const TComparacao c = Compara(referencia, programa, palavras, lote, o.Todas, linha);
    // Returns before the summary, whose totals speak of all the words and would not hold for a
    // partial run.
    if (c.Interrompida) {
      std::fprintf(stderr,
                   VREN_TR("comparacao",
                           "vren-run: interrompido por %s após %llu palavras de %llu (%llu diferentes)\n"),
                   NomeSinal(sinal), static_cast<unsigned long long>(c.Examinadas),
                   static_cast<unsigned long long>(c.Total), static_cast<unsigned long long>(c.Diferentes));
      return SaidaSinal(sinal);
    }
    std::string s;
    const std::string sobre = VREN_TR("comparacao", " palavras sobre ") + exercicio::DescreveAlfabeto(simbolos) + ", " +
                              ate + VREN_TR("comparacao", ", na ordem de tamanho e do alfabeto");
    if (c.Diferentes == 0) {
      s = VREN_TR("comparacao", "Os programas concordam nas ") + std::to_string(c.Total) + sobre;
    } else if (!o.Todas) {
      // Relies on Primeira being filled whenever Diferentes is not 0. Indices start at 0, so index
      // 0 is shown as word number 1.
      s = VREN_TR("comparacao", "Primeira diferença: a palavra ") + Aspas(Utf8(c.Primeira->Palavra)) +
          VREN_TR("comparacao", ", a de número ") + std::to_string(c.Primeira->Indice + 1) +
          VREN_TR("comparacao", " de ") + std::to_string(c.Total) + sobre;
    } else {
      s = std::to_string(c.Diferentes) + VREN_TR("comparacao", " palavras diferem e ") +
          std::to_string(c.Total - c.Diferentes) + VREN_TR("comparacao", " concordam, de ") +
          std::to_string(c.Total) + sobre;
    }
    // Two runs that both hit the step limit count as agreement, so the summary says how many words
    // agree only in that sense.
    if (c.AmbosNoLimite != 0)
      s += VREN_TR("comparacao", "; em ") + std::to_string(c.AmbosNoLimite) +
           VREN_TR("comparacao", " os dois atingiram o limite de passos");
    Escreve(s + "\n");
    std::fflush(stdout);
    // Checked after the flush, since a buffered write may fail only then; the error flag also
    // keeps failures from earlier lines. A failed write thus never ends in SaidaOk, even when the
    // programs agree.
    if (std::ferror(stdout)) {
      std::fputs(VREN_TR("comparacao", "vren-run: não foi possível escrever a saída\n"), stderr);
      return SaidaFalhou;
    }
    return c.Diferentes == 0 ? SaidaOk : SaidaFalhou;
  }
  // Reached only by --steps-by-length, as the comparison returns above.
  std::fflush(stdout);
  if (std::ferror(stdout)) {
    std::fputs(VREN_TR("comparacao", "vren-run: não foi possível escrever a saída\n"), stderr);
    return SaidaFalhou;
  }
  return SaidaOk;
}

}  // namespace vren::cli
