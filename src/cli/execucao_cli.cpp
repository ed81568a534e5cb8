// SPDX-License-Identifier: GPL-3.0-or-later
// A program run over words, and --expect.
#include "cli/execucao_cli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/programa_cli.h"
#include "cli/saida.h"
#include "engine/execucao.h"
#include "engine/lote.h"
#include "engine/traco.h"
#include "files/substitui.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"
#include "model/variavel_x.h"

namespace vren::cli {

namespace {

bool LeNatural(std::string_view s, std::uint64_t& v) {
  if (s.empty() || s.size() > 19) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

// A size in bytes: digits, then at most one of K, M, G (powers of 1024).
bool LeTamanho(std::string_view s, std::uint64_t& v) {
  unsigned deslocamento = 0;
  if (!s.empty()) {
    switch (s.back()) {
      case 'K':
      case 'k':
        deslocamento = 10;
        break;
      case 'M':
      case 'm':
        deslocamento = 20;
        break;
      case 'G':
      case 'g':
        deslocamento = 30;
        break;
      default:
        break;
    }
    if (deslocamento != 0) s.remove_suffix(1);
  }
  if (!LeNatural(s, v)) return false;
  if (v > (UINT64_MAX >> deslocamento)) return false;
  v <<= deslocamento;
  return true;
}

// ---------------------------------------------------------------------------
// Output

// Standard output, written with write(2): a word's line leaves the process
// when Termina is called, whatever standard output is. Long lines go out in
// pieces as they are built.
class TSaida {
 public:
  explicit TSaida(int fd = STDOUT_FILENO) : fd_(fd) {}

  void Anexa(std::string_view s) {
    buf_ += s;
    if (buf_.size() >= BytesPorBloco) Termina();
  }
  void Anexa(char c) { buf_ += c; }
  // The pending bytes, for code that builds a line in place; Confere then
  // writes them out once they fill a block, so a long line needs no more.
  std::string& Buffer() { return buf_; }
  void Confere() {
    if (buf_.size() >= BytesPorBloco) Termina();
  }

  // Writes out everything appended so far. An interrupted write goes on, so
  // a line is never left half written by a signal.
  void Termina() {
    std::string_view dados = buf_;
    while (!falhou_ && !dados.empty()) {
      const ssize_t n = ::write(fd_, dados.data(), dados.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        falhou_ = true;
        erro_ = errno;
        break;
      }
      dados.remove_prefix(static_cast<std::size_t>(n));
    }
    buf_.clear();
  }

  bool Falhou() const { return falhou_; }
  int Erro() const { return erro_; }

 private:
  static constexpr std::size_t BytesPorBloco = std::size_t{1} << 16;
  int fd_;
  std::string buf_;
  bool falhou_ = false;
  int erro_ = 0;
};

enum class TFormato { Tsv, Json };

// Appends the content of X (Windows-1252) as UTF-8 in the given form, a piece
// at a time, so that a long X never needs more than one small copy.
void AnexaX(TSaida& saida, const TVariavelX& x, TFormato formato) {
  constexpr std::size_t BytesPorPedaco = std::size_t{1} << 14;
  std::string pedaco;
  for (std::size_t i = 0; i < x.TamanhoPalavra(); i += BytesPorPedaco) {
    const std::size_t fim = std::min(x.TamanhoPalavra(), i + BytesPorPedaco);
    pedaco.clear();
    x.Copia(i, fim - i, pedaco);
    const std::string utf8 = cp1252::ParaUtf8(pedaco);
    if (formato == TFormato::Json) {
      AnexaJson(saida.Buffer(), utf8, false);
    } else {
      AnexaTsv(saida.Buffer(), utf8);
    }
    saida.Confere();
  }
}

// ---------------------------------------------------------------------------
// Input

// The lines of a file descriptor, each without its LF and the CR before it; a
// last line without an end counts, a UTF-8 byte-order mark at the start does
// not. A line longer than the bound is skipped (Longa) rather than held.
class TLinhas {
 public:
  enum class TEstado { Linha, Longa, Fim, Erro, Sinal };

  // `total`: the most bytes read in all (0: no bound); past it the input
  // ends with Longa for its last line.
  TLinhas(int fd, std::uint64_t maximo, std::uint64_t total = 0)
      : fd_(fd), maximo_(maximo == 0 ? UINT64_MAX : maximo), total_(total == 0 ? UINT64_MAX : total) {}

  TEstado Proxima(std::string& linha) {
    linha.clear();
    bool longa = false;
    for (;;) {
      if (pos_ == fim_) {
        const TEstado e = Enche();
        if (e == TEstado::Fim) {
          if (linha.empty() && !longa) return TEstado::Fim;
          break;  // the last line, without an end
        }
        if (e != TEstado::Linha) return e;
      }
      const char* inicio = bloco_ + pos_;
      const void* lf = std::memchr(inicio, '\n', fim_ - pos_);
      const std::size_t n =
          lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - inicio) : fim_ - pos_;
      if (!longa) {
        if (linha.size() + n > maximo_) {
          longa = true;
          linha.clear();
          linha.shrink_to_fit();
        } else {
          linha.append(inicio, n);
        }
      }
      pos_ += n;
      if (lf) {
        ++pos_;
        break;
      }
    }
    ++numero_;
    if (longa) return TEstado::Longa;
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (numero_ == 1 && linha.starts_with("\xEF\xBB\xBF")) linha.erase(0, 3);
    return TEstado::Linha;
  }

  // The line just read (1-based).
  std::uint64_t Numero() const { return numero_; }
  int Erro() const { return erro_; }

 private:
  TEstado Enche() {
    for (;;) {
      if (g_sinal) return TEstado::Sinal;
      if (lidos_ >= total_) return TEstado::Fim;
      const ssize_t n = ::read(fd_, bloco_, std::min<std::uint64_t>(sizeof bloco_, total_ - lidos_));
      if (n > 0) {
        pos_ = 0;
        fim_ = static_cast<std::size_t>(n);
        lidos_ += fim_;
        return TEstado::Linha;
      }
      if (n == 0) return TEstado::Fim;
      if (errno != EINTR) {
        erro_ = errno;
        return TEstado::Erro;
      }
    }
  }

  int fd_;
  std::uint64_t maximo_;
  std::uint64_t total_;
  std::uint64_t lidos_ = 0;
  char bloco_[1 << 16];
  std::size_t pos_ = 0, fim_ = 0;
  std::uint64_t numero_ = 0;
  int erro_ = 0;
};

std::string Tamanho(std::uint64_t bytes) {
  if (bytes != 0 && bytes % (1u << 30) == 0) return std::to_string(bytes >> 30) + " GiB";
  if (bytes != 0 && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes != 0 && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + VREN_TR("vren_run", " bytes");
}

// The grading file: UTF-8 (with or without a byte-order mark, which TLinhas
// drops) or, when its bytes are not UTF-8, Windows-1252 as the programs are.
// Every bad line is reported, and then none is run.
int LeExpectativas(const std::string& caminho, std::uint64_t maximo, std::vector<TExpectativa>& lista) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return Uso(caminho + VREN_TR("vren_run", ": não foi possível abrir o arquivo de correção: ") +
               MotivoSistema(errno));
  // As with a program: only a regular file, of at most 256 MiB (a device or a
  // pipe could give lines without end).
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Uso(caminho + VREN_TR("vren_run", ": o arquivo de correção não é um arquivo comum"));
  }
  if (static_cast<std::uint64_t>(st.st_size) > TamanhoMaximoArquivo) {
    ::close(fd);
    return Uso(caminho + VREN_TR("vren_run", ": o arquivo de correção passa de 256 MiB (tem ") +
               std::to_string(st.st_size) + VREN_TR("vren_run", " bytes)"));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // A file that grows while it is read is cut at the bound too.
  TLinhas linhas(fd, maximo == 0 ? TamanhoMaximoArquivo : std::min(maximo, TamanhoMaximoArquivo),
                 TamanhoMaximoArquivo);
  struct TLinhaLida {
    std::uint64_t Numero;
    std::string Texto;
  };
  std::vector<TLinhaLida> lidas;
  bool utf8 = true;
  std::vector<std::pair<std::uint64_t, std::string>> ruins;  // line and why, in read order
  std::string s, erro;
  for (;;) {
    const TLinhas::TEstado e = linhas.Proxima(s);
    if (e == TLinhas::TEstado::Fim) break;
    const std::string onde = VREN_TR("vren_run", "linha ") + std::to_string(linhas.Numero());
    if (e == TLinhas::TEstado::Erro) {
      erro = VREN_TR("vren_run", "erro ao ler o arquivo de correção: ") +
             std::string(std::strerror(linhas.Erro()));
      break;
    }
    if (e == TLinhas::TEstado::Sinal) {
      erro = VREN_TR("vren_run", "a leitura do arquivo de correção foi interrompida");
      break;
    }
    if (e == TLinhas::TEstado::Longa) {
      ruins.emplace_back(
          linhas.Numero(),
          onde + VREN_TR("vren_run", ": a linha passa do limite de memória (") + Tamanho(maximo) + ")");
      continue;
    }
    if (s.empty()) continue;
    utf8 = utf8 && cp1252::Utf8Valido(s);
    lidas.push_back({linhas.Numero(), std::move(s)});
    s = {};
  }
  ::close(fd);
  if (!erro.empty()) return Uso(caminho + ": " + erro);
  lista.reserve(lidas.size());
  for (TLinhaLida& l : lidas) {
    TExpectativa expectativa;
    expectativa.Linha = l.Numero;
    const std::string texto = utf8 ? std::move(l.Texto) : cp1252::ParaUtf8(l.Texto);
    l.Texto = {};
    if (std::string porque = LeLinhaExpectativa(texto, expectativa); !porque.empty()) {
      ruins.emplace_back(l.Numero, VREN_TR("vren_run", "linha ") + std::to_string(l.Numero) + ": " + porque);
      continue;
    }
    lista.push_back(std::move(expectativa));
  }
  if (ruins.empty()) return -1;
  std::stable_sort(ruins.begin(), ruins.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (ruins.size() == 1) return Uso(caminho + ": " + ruins.front().second);
  for (const auto& r : ruins) std::fprintf(stderr, "vren-run: %s: %s\n", caminho.c_str(), r.second.c_str());
  return Uso(caminho + ": " + std::to_string(ruins.size()) +
             VREN_TR("vren_run", " linhas com problema; nenhuma palavra foi executada"));
}

// ---------------------------------------------------------------------------
// Runs

// Runs the compiled program over words, one fresh X each.
class TCorredor {
 public:
  TCorredor(const TProgramaCompilado& programa, const TOpcoes& o, TSaida& saida)
      : programa_(programa), opcoes_(o), saida_(saida) {}

  // Converts the word; on failure writes the reason to standard error.
  std::optional<std::string> Converte(std::string_view utf8, const std::string& onde) {
    std::string erro;
    if (auto w = ConvertePalavra(utf8, erro)) return w;
    std::fprintf(stderr, VREN_TR("vren_run", "vren-run: %s: %s; não foi executada\n"), onde.c_str(),
                 erro.c_str());
    return std::nullopt;
  }

  // Runs in slices, looking for a signal between them. Memory that runs out
  // anywhere in the run (X, the copies of loop detection, the trace) ends the
  // word with Memoria; the next word starts afresh.
  TRodada Roda(std::string_view palavra) {
    TOpcoesExecucao opcoes;
    opcoes.LimitePassos = opcoes_.MaxPassos;
    opcoes.DetectaLaco = opcoes_.DetectaLaco;
    opcoes.LimiteMemoria = opcoes_.MaxMemoria;
    opcoes.Macro = opcoes_.Macro;
    return RodaPalavra(programa_, palavra, opcoes, opcoes_.Traco ? &traco_ : nullptr,
                       [] { return g_sinal != 0; });
  }

  // Writes the trace of the last run, each line behind a tab.
  void EscreveTraco() {
    for (const std::string& l : traco_.Linhas()) {
      saida_.Anexa('\t');
      AnexaTsv(saida_.Buffer(), cp1252::ParaUtf8(l));
      saida_.Anexa('\n');
      saida_.Confere();
    }
  }

  void EscreveResultado(std::string_view palavra, const TRodada& r) {
    std::string& s = saida_.Buffer();
    if (opcoes_.Json) {
      s += "{\"palavra\":";
      AnexaJson(s, palavra);
      s += ",\"resultado\":\"";
      s += Codigo(r.Resultado);
      s += "\",\"mensagem\":";
      AnexaJson(s, Mensagem(r.Resultado));
      s += ",\"passos\":";
      s += std::to_string(r.Passos);
      s += ",\"x\":\"";
      AnexaX(saida_, r.X, TFormato::Json);
      s += '"';
      if (opcoes_.Traco) {
        s += ",\"traco\":[";
        bool primeira = true;
        for (const std::string& l : traco_.Linhas()) {
          if (!primeira) s += ',';
          primeira = false;
          AnexaJson(s, cp1252::ParaUtf8(l));
          saida_.Confere();
        }
        s += ']';
      }
      s += "}\n";
      saida_.Termina();
      return;
    }
    if (opcoes_.Traco) EscreveTraco();
    AnexaTsv(s, palavra);
    s += '\t';
    s += Mensagem(r.Resultado);
    s += '\t';
    s += std::to_string(r.Passos);
    s += '\t';
    AnexaX(saida_, r.X, TFormato::Tsv);
    s += '\n';
    saida_.Termina();
  }

  // Runs one word and writes its result; false when the word could not run
  // (its reason is on standard error) or was interrupted.
  bool Executa(std::string_view utf8, const std::string& onde) {
    const auto palavra = Converte(utf8, onde);
    if (!palavra) return false;
    const TRodada r = Roda(*palavra);
    if (r.Interrompida) {
      Interrompida(onde, r.Passos);
      return false;
    }
    EscreveResultado(utf8, r);
    return true;
  }

  // Whether an interruption is already on standard error.
  bool Avisou() const { return avisou_; }

  void Interrompida(const std::string& onde, std::uint64_t passos) {
    avisou_ = true;
    std::fprintf(
        stderr,
        VREN_TR("vren_run",
                "vren-run: %s: interrompido por %s após %llu passos; a palavra não tem resultado e as "
                "seguintes não foram executadas\n"),
        onde.c_str(), NomeSinal(g_sinal), static_cast<unsigned long long>(passos));
  }

 private:
  const TProgramaCompilado& programa_;
  const TOpcoes& opcoes_;
  TSaida& saida_;
  TTraco traco_{TTraco::LimitesInteiros};  // whole lines: nothing here has to show them
  bool avisou_ = false;
};

int Corrige(TCorredor& corredor, const TOpcoes& o, const std::vector<TExpectativa>& lista, TSaida& saida) {
  std::size_t certas = 0, erradas = 0;
  for (const TExpectativa& e : lista) {
    const std::string onde = *o.Expectativas + VREN_TR("vren_run", ": linha ") + std::to_string(e.Linha);
    if (g_sinal) {
      corredor.Interrompida(onde, 0);
      break;
    }
    const auto palavra = corredor.Converte(e.Palavra, onde);
    if (!palavra) {
      ++erradas;
      saida.Anexa(
          onde + ": " + Aspas(e.Palavra) + VREN_TR("vren_run", ": esperado ") + e.Codigo +
          VREN_TR("vren_run",
                  ", mas a palavra não pôde ser executada (caractere fora de Windows-1252 ou texto que não é "
                  "UTF-8)\n"));
      saida.Termina();
      continue;
    }
    const auto r = corredor.Roda(*palavra);
    if (r.Interrompida) {
      corredor.Interrompida(onde, r.Passos);
      break;
    }
    if (Codigo(r.Resultado) == e.Codigo) {
      ++certas;
      continue;
    }
    ++erradas;
    saida.Anexa(onde + ": " + Aspas(e.Palavra) + VREN_TR("vren_run", ": esperado ") + e.Codigo +
                VREN_TR("vren_run", ", obtido ") + std::string(Codigo(r.Resultado)) + " (" +
                std::string(Mensagem(r.Resultado)) + "; " + std::to_string(r.Passos) +
                VREN_TR("vren_run", " passos; X = \""));
    AnexaX(saida, r.X, TFormato::Json);
    saida.Anexa("\")\n");
    if (o.Traco) corredor.EscreveTraco();
    saida.Termina();
  }
  if (g_sinal) {
    std::fprintf(
        stderr,
        VREN_TR("vren_run", "vren-run: correção incompleta: %zu passed, %zu failed até a interrupção\n"),
        certas, erradas);
    return SaidaFalhou;
  }
  saida.Anexa(std::to_string(certas) + " passed, " + std::to_string(erradas) + " failed\n");
  saida.Termina();
  return erradas == 0 ? SaidaOk : SaidaFalhou;
}

}  // namespace

void DeclaraOpcoesExecucao(TComando& comando, TOpcoes& o) {
  comando.Sinal("--json", [&o] { o.Json = true; });
  comando.Sinal("--trace", [&o] { o.Traco = true; });
  comando.Sinal("--no-loop-detection", [&o] { o.DetectaLaco = false; });
  comando.Sinal("--no-macro", [&o] { o.Macro = false; });
  comando.Valor(
      "--max-steps", [] { return std::string(VREN_TR("vren_run", "falta o número depois de --max-steps")); },
      [&o](const std::string& v) {
        o.PassosDados = true;
        if (!LeNatural(v, o.MaxPassos))
          throw TErroUso{
              std::string("'") + v +
              VREN_TR("vren_run",
                      "' não é um número de passos válido (--max-steps N, N inteiro de 0 em diante)")};
      });
  comando.Valor(
      "--max-memory",
      [] { return std::string(VREN_TR("vren_run", "falta o tamanho depois de --max-memory")); },
      [&o](const std::string& v) {
        if (!LeTamanho(v, o.MaxMemoria))
          throw TErroUso{
              std::string("'") + v +
              VREN_TR("vren_run",
                      "' não é um tamanho de memória válido (--max-memory TAMANHO: bytes, ou um número com o "
                      "sufixo K, M ou G, como 64M; 0 não impõe limite)")};
        o.MemoriaDada = true;
      });
  comando.Valor(
      "--expect",
      [] {
        return std::string(VREN_TR("vren_run", "falta o nome do arquivo de correção depois de --expect"));
      },
      [&o](const std::string& v) { o.Expectativas = v; });
}

int ExecutaPalavras(const TOpcoes& o) {
  std::vector<TExpectativa> expectativas;
  if (o.Expectativas) {
    if (const int r = LeExpectativas(*o.Expectativas, o.MaxMemoria, expectativas); r >= 0) return r;
  }

  std::optional<TPrograma> lido;
  if (const int r = CarregaPrograma(o.Programa, lido); r >= 0) return r;
  const TPrograma& programa = *lido;

  const TProgramaCompilado compilado(programa);
  TSaida saida;
  TCorredor corredor(compilado, o, saida);
  InstalaSinais();
  int status = SaidaOk;
  if (o.Expectativas) {
    status = Corrige(corredor, o, expectativas, saida);
  } else if (o.TemPalavras) {
    for (std::size_t i = 0; i < o.Palavras.size() && !g_sinal && !saida.Falhou(); ++i) {
      if (!corredor.Executa(o.Palavras[i], VREN_TR("vren_run", "palavra ") + std::to_string(i + 1)))
        status = SaidaFalhou;
    }
  } else {
    TLinhas linhas(STDIN_FILENO, o.MaxMemoria);
    std::string s;
    while (!g_sinal && !saida.Falhou()) {
      const TLinhas::TEstado e = linhas.Proxima(s);
      if (e == TLinhas::TEstado::Fim || e == TLinhas::TEstado::Sinal) break;
      if (e == TLinhas::TEstado::Erro) {
        std::fprintf(stderr, VREN_TR("vren_run", "vren-run: erro ao ler a entrada padrão: %s\n"),
                     std::strerror(linhas.Erro()));
        status = SaidaFalhou;
        break;
      }
      const std::string onde = VREN_TR("vren_run", "entrada, linha ") + std::to_string(linhas.Numero());
      if (e == TLinhas::TEstado::Longa) {
        std::fprintf(stderr,
                     VREN_TR("vren_run",
                             "vren-run: %s: a palavra passa do limite de memória (%s); não foi executada\n"),
                     onde.c_str(), Tamanho(o.MaxMemoria).c_str());
        status = SaidaFalhou;
        continue;
      }
      if (!corredor.Executa(s, onde)) status = SaidaFalhou;
    }
  }
  if (saida.Falhou()) {
    std::fprintf(stderr, VREN_TR("vren_run", "vren-run: não foi possível escrever a saída: %s\n"),
                 std::strerror(saida.Erro()));
    return SaidaFalhou;
  }
  if (g_sinal) {
    if (!corredor.Avisou()) {
      std::fprintf(
          stderr,
          VREN_TR("vren_run", "vren-run: interrompido por %s; as palavras seguintes não foram executadas\n"),
          NomeSinal(g_sinal));
    }
    return SaidaSinal(g_sinal);
  }
  return status;
}

}  // namespace vren::cli
