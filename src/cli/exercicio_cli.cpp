// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/exercicio_cli.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "cli/comando.h"
#include "cli/saida.h"
#include "cli/zip.h"
#include "engine/lote.h"
#include "engine/verificacao.h"
#include "files/substitui.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren::cli {

namespace {

// The largest statement, list of words or file bundled in an autograder.
constexpr std::uint64_t MaxTexto = std::uint64_t{256} << 20;

std::string Utf8(std::string_view s) { return cp1252::ParaUtf8(s); }

// A path as a message shows it: never a raw byte that is not text.
std::string Mostra(const std::string& caminho) { return TextoSeguro(caminho); }

// Reads a whole regular file of at most MaxTexto bytes.
bool LeTexto(const std::string& caminho, std::string& texto, std::string& erro) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    erro = errno == ENOENT ? VREN_TR("exercicio_cli", "arquivo não encontrado") : MotivoSistema(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    erro = VREN_TR("exercicio_cli", "não é um arquivo comum");
    return false;
  }
  if (static_cast<std::uint64_t>(st.st_size) > MaxTexto) {
    ::close(fd);
    erro = VREN_TR("exercicio_cli", "o arquivo passa de 256 MiB");
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  texto.clear();
  char bloco[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, bloco, sizeof bloco);
    if (n < 0) {
      if (errno == EINTR) continue;
      erro = MotivoSistema(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    texto.append(bloco, static_cast<std::size_t>(n));
    if (texto.size() > MaxTexto) {
      ::close(fd);
      erro = VREN_TR("exercicio_cli", "o arquivo passa de 256 MiB");
      return false;
    }
  }
  ::close(fd);
  return true;
}

// Whether the file begins as an exercise file does.
bool ArquivoPareceExercicio(const std::string& caminho) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  char inicio[4] = {};
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::read(fd, inicio, 4) == 4;
  ::close(fd);
  return ok && PareceExercicio(std::string_view(inicio, 4));
}

// Makes the folder and the folders above it; false with the reason.
bool CriaPasta(const std::string& pasta, std::string& erro) {
  if (pasta.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(pasta, ec);
  if (ec) {
    erro = VREN_TR("exercicio_cli", "não foi possível criar a pasta: ") + MotivoSistema(ec.value());
    return false;
  }
  return true;
}

// Writes a result file, making its folder first.
bool GravaResultado(const std::string& caminho, std::string_view bytes) {
  std::string erro;
  const std::string pasta = std::filesystem::path(caminho).parent_path().string();
  if (!CriaPasta(pasta, erro) || !SubstituiArquivo(caminho, bytes, erro)) {
    std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(caminho).c_str(), erro.c_str());
    return false;
  }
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
  const auto it = std::find(l.begin(), l.end(), r);
  return it == l.end() ? -1 : static_cast<long>(it - l.begin());
}

std::string Numero(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.2f", v);
  std::string t = s;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

// ---------------------------------------------------------------------------
// One student's outcome

enum class TFalha { Nenhuma, Leitura, Verificacao, Rotulos };

struct TResultadoAluno {
  std::string Arquivo;
  TFalha Falha = TFalha::Nenhuma;
  std::string Erro;  // why it was not graded (UTF-8)
  TConferencia Conferencia;
  long Rotulo = -1;
  std::string TextoRotulo;  // UTF-8
  std::string Retorno;      // the feedback, complete
  std::uint64_t Rotulos = 0;
  bool Ok() const { return Falha == TFalha::Nenhuma; }
};

std::string Situacao(const TResultadoAluno& r) {
  if (!r.Ok()) return "ERRO";
  return r.Conferencia.Correto() ? "CORRETO" : "DIFERE";
}

std::string RetornoDeErro(const TResultadoAluno& r) {
  if (r.Falha == TFalha::Rotulos) return VREN_TR("exercicio_cli", "Nota 0: ") + r.Erro + ".\n";
  return VREN_TR("exercicio_cli", "O programa não pôde ser conferido: ") + r.Erro;
}

// The feedback in one line, for a spreadsheet's cell.
std::string UmaLinha(std::string s) {
  while (!s.empty() && s.back() == '\n') s.pop_back();
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

// ---------------------------------------------------------------------------
// The sheet

// One field: a byte that is not text escaped, a field a spreadsheet would
// take for a formula (it begins with =, +, -, @, TAB or CR) behind a '
// so that it stays text, and quoted when it holds the separator, a quote or a
// line end.
std::string Csv(std::string_view campo, char separador) {
  std::string s = TextoSeguro(campo);
  if (!s.empty() &&
      (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@' || s[0] == '\t' || s[0] == '\r'))
    s.insert(0, 1, '\'');
  if (s.find_first_of(std::string("\"\r\n") + separador) == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string Planilha(const TOpcoesExercicio& o, const std::vector<TResultadoAluno>& resultados) {
  const bool excel = o.FormatoCsv == TOpcoesExercicio::TFormatoCsv::Excel;
  const char sep = excel ? ';' : ',';
  auto nota = [&](double v) {
    std::string t = NotaTexto(v);
    if (excel) std::replace(t.begin(), t.end(), '.', ',');
    return t;
  };
  auto linha = [&](const std::vector<std::string>& campos) {
    std::string s;
    for (std::size_t i = 0; i < campos.size(); ++i) {
      if (i) s += sep;
      s += campos[i];
    }
    return s + "\r\n";
  };
  std::string s = excel ? "\xEF\xBB\xBF" : "";
  s += linha(
      {"arquivo", "nota", "palavras", "concordam", "situacao", "palavra", "esperado", "obtido", "retorno"});
  for (const TResultadoAluno& r : resultados) {
    if (!r.Ok()) {
      s += linha(
          {Csv(r.Arquivo, sep), nota(0), "0", "0", "ERRO", "", "", "", Csv(UmaLinha(RetornoDeErro(r)), sep)});
      continue;
    }
    const TConferencia& c = r.Conferencia;
    std::vector<std::string> campos{Csv(r.Arquivo, sep), nota(c.Nota()), std::to_string(c.Palavras),
                                    std::to_string(c.Concordam), Situacao(r)};
    if (c.Primeira) {
      campos.push_back(Csv(Utf8(c.Primeira->Palavra), sep));
      campos.emplace_back(CodigoEsperado(c.Primeira->Esperado));
      campos.emplace_back(Codigo(c.Primeira->Obtido.Resultado));
    } else {
      campos.insert(campos.end(), 3, "");
    }
    campos.push_back(Csv(UmaLinha(r.Retorno), sep));
    s += linha(campos);
  }
  return s;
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
  if (!o.Gradescope.empty() || !o.Csv.empty())
    return Uso(VREN_TR("exercicio_cli", "--gradescope e --csv são de --grade"));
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
      for (const TLinhaRuim& r : lista.Ruins)
        std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(o.Extras).c_str(), r.Erro.c_str());
      return SaidaArquivo;
    }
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
  if (!g.Execucao.MemoriaDada && c.Execucao.LimiteMemoria != 0)
    c.Execucao.LimiteMemoria = std::max<std::uint64_t>(1, c.Execucao.LimiteMemoria / c.Threads);
  c.Parar = [&sinal] { return sinal != 0; };
  const TCriacao criada = CriaExercicio(*modelo, std::move(enunciado), extras, c);
  if (criada.Interrompida) {
    std::fprintf(stderr,
                 VREN_TR("exercicio_cli", "vren-run: interrompido por %s; o exercício não foi gravado\n"),
                 NomeSinal(sinal));
    return SaidaSinal(sinal);
  }
  const std::uint64_t fora = criada.ForaLimite + criada.ForaLaco + criada.ForaMemoria;
  const std::string contaFora =
      std::to_string(fora) +
      VREN_TR("exercicio_cli", " palavras deixadas de fora porque o modelo não parou nelas (") +
      std::to_string(criada.ForaLimite) + VREN_TR("exercicio_cli", " no limite de passos, ") +
      std::to_string(criada.ForaLaco) + VREN_TR("exercicio_cli", " em laço infinito, ") +
      std::to_string(criada.ForaMemoria) + VREN_TR("exercicio_cli", " no limite de memória)");
  if (!criada.Exercicio) {
    std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(arquivos[0]).c_str(), criada.Erro.c_str());
    if (fora != 0) std::fprintf(stderr, "vren-run: %s\n", contaFora.c_str());
    std::fprintf(stderr, "%s", VREN_TR("exercicio_cli", "vren-run: o exercício não foi gravado\n"));
    return SaidaArquivo;
  }
  const TExercicio& ex = *criada.Exercicio;
  const std::string bytes = GravaExercicio(ex);
  if (!SubstituiArquivo(o.Saida, bytes, erro)) {
    std::fprintf(stderr, VREN_TR("exercicio_cli", "vren-run: %s: não foi possível gravar o exercício: %s\n"),
                 Mostra(o.Saida).c_str(), erro.c_str());
    return SaidaGravacao;
  }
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
  if (ex.MaxRotulos != 0)
    s += VREN_TR("exercicio_cli", "limite de rótulos: ") + std::to_string(ex.MaxRotulos) +
         VREN_TR("exercicio_cli", " (o modelo tem ") + std::to_string(modelo->ListaRotulos.size()) + ")\n";
  if (ex.Retorno != TNivelRetorno::Completo)
    s += VREN_TR("exercicio_cli", "retorno ao aluno: ") + std::string(NomeNivelRetorno(ex.Retorno)) + "\n";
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
  std::fputs(s.c_str(), stdout);
  std::fflush(stdout);
  return SaidaOk;
}

// ---------------------------------------------------------------------------
// --grade

void AnexaDiferenca(std::string& s, const TExercicio& ex, const TPrimeiraDiferenca& d) {
  s += "\"palavra\":";
  AnexaJson(s, Utf8(d.Palavra));
  s += ",\"esperado\":\"" + std::string(CodigoEsperado(d.Esperado)) + "\",\"obtido\":\"" +
       std::string(Codigo(d.Obtido.Resultado)) + "\",\"passos\":" + std::to_string(d.Obtido.Passos);
  if (ex.Criterio == TCriterio::XFinal) {
    s += ",\"x_esperado\":";
    AnexaJson(s, Utf8(d.XEsperado));
    s += ",\"x_obtido\":";
    AnexaJson(s, Utf8(d.Obtido.X));
  }
}

std::string JsonAmostra(const TAmostra& a) {
  return "{\"palavras\":" + std::to_string(a.Palavras.size()) + ",\"pedidas\":" + std::to_string(a.Pedidas) +
         ",\"comprimento_min\":" + std::to_string(a.Minimo) +
         ",\"comprimento_max\":" + std::to_string(a.Maximo) + ",\"semente\":" + std::to_string(a.Semente) +
         ",\"limite_passos\":" + std::to_string(a.LimitePassos) + "}";
}

void EscreveJson(std::string& s, const TExercicio& ex, const TResultadoAluno& r) {
  s += "{\"arquivo\":";
  AnexaJson(s, r.Arquivo);
  s += ",\"situacao\":\"" + Situacao(r) + "\"";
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
    if (r.Rotulo >= 0) {
      s += ",\"rotulo\":" + std::to_string(r.Rotulo) + ",\"texto_rotulo\":";
      AnexaJson(s, r.TextoRotulo);
    }
  }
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
  if (c.PalavrasAmostra != 0) {
    s += ",\"amostra\":{\"palavras\":" + std::to_string(c.PalavrasAmostra) +
         ",\"concordam\":" + std::to_string(c.ConcordamAmostra) + ",\"por_comprimento\":[";
    tabela(c.PorComprimentoAmostra);
    s += "]}";
  }
  s += "}\n";
}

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

// --- The class at a glance ----------------------------------------------------

struct TResumo {
  std::uint64_t Entregas = 0, Conferidas = 0, Corretas = 0, NaoConferidas = 0, AcimaDosRotulos = 0;
  // Scores in bins of ten (0 to 9.9, ..., 90 to 99.9) and 100 apart.
  std::uint64_t Faixas[11] = {};
  // The first differing words, the most common first (ties in shortlex).
  std::vector<std::pair<std::string, std::uint64_t>> Palavras;
};

TResumo Resume(const TExercicio& ex, const std::vector<TResultadoAluno>& resultados) {
  TResumo r;
  std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> contagem;  // word: (index, count)
  for (const TResultadoAluno& a : resultados) {
    ++r.Entregas;
    if (a.Falha == TFalha::Rotulos) {
      ++r.AcimaDosRotulos;
      ++r.Faixas[0];
      continue;
    }
    if (!a.Ok()) {
      ++r.NaoConferidas;
      continue;
    }
    ++r.Conferidas;
    const double nota = std::floor(a.Conferencia.Nota() * 10.0 + 1e-6) / 10.0;
    if (a.Conferencia.Correto()) {
      ++r.Corretas;
      ++r.Faixas[10];
    } else {
      ++r.Faixas[std::min(9, static_cast<int>(nota / 10.0))];
    }
    if (a.Conferencia.Primeira) {
      auto& c = contagem[a.Conferencia.Primeira->Palavra];
      c.first = a.Conferencia.Primeira->Indice;
      ++c.second;
    }
  }
  std::vector<std::tuple<std::uint64_t, std::uint64_t, std::string>> v;
  for (auto& [p, c] : contagem) v.emplace_back(c.second, c.first, p);
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
    if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
    return std::get<1>(a) < std::get<1>(b);
  });
  for (std::size_t i = 0; i < v.size() && i < 10; ++i)
    r.Palavras.emplace_back(std::get<2>(v[i]), std::get<0>(v[i]));
  (void)ex;
  return r;
}

std::string NomeFaixa(std::size_t i) {
  if (i == 10) return "100";
  return std::to_string(10 * i) + "-" + std::to_string(10 * i + 9) + ".9";
}

std::string PalavraResumo(const std::string& p) {
  if (p.empty()) return VREN_TR("exercicio_cli", "ε (a palavra vazia)");
  return Aspas(Utf8(p));
}

std::string ResumoTexto(const TExercicio& ex, const TResumo& r, const TAmostra* amostra) {
  std::string s = VREN_TR("exercicio_cli", "Resumo da turma: ") + ex.Titulo() + "\n";
  s += std::to_string(r.Entregas) + VREN_TR("exercicio_cli", " entregas: ") + std::to_string(r.Conferidas) +
       VREN_TR("exercicio_cli", " conferidas (") + std::to_string(r.Corretas) +
       VREN_TR("exercicio_cli", " corretas), ") + std::to_string(r.NaoConferidas) +
       VREN_TR("exercicio_cli", " não puderam ser lidas ou não passaram na verificação, ") +
       std::to_string(r.AcimaDosRotulos) + VREN_TR("exercicio_cli", " passam do limite de rótulos\n");
  if (amostra)
    s += VREN_TR("exercicio_cli", "Amostra: ") + std::to_string(amostra->Palavras.size()) +
         VREN_TR("exercicio_cli", " palavras de ") + std::to_string(amostra->Minimo) +
         VREN_TR("exercicio_cli", " a ") + std::to_string(amostra->Maximo) +
         VREN_TR("exercicio_cli", " símbolos, semente ") + std::to_string(amostra->Semente) + "\n";
  s += VREN_TR("exercicio_cli", "Notas:\n");
  std::uint64_t maior = 1;
  for (std::uint64_t f : r.Faixas) maior = std::max(maior, f);
  for (std::size_t i = 11; i-- > 0;) {
    std::string nome = NomeFaixa(i);
    nome.resize(9, ' ');
    const std::size_t barra = static_cast<std::size_t>((r.Faixas[i] * 40 + maior - 1) / maior);
    s += "  " + nome + std::string(barra, '#') + (barra ? " " : "") + std::to_string(r.Faixas[i]) + "\n";
  }
  if (!r.Palavras.empty()) {
    s += VREN_TR("exercicio_cli", "Primeiras palavras em que os programas diferem, as mais comuns:\n");
    for (const auto& [p, n] : r.Palavras)
      s += "  " + PalavraResumo(p) + ": " + std::to_string(n) +
           (n == 1 ? std::string(VREN_TR("exercicio_cli", " entrega\n"))
                   : std::string(VREN_TR("exercicio_cli", " entregas\n")));
  }
  return s;
}

std::string ResumoJson(const TResumo& r, const TAmostra* amostra) {
  std::string s = "{\"resumo\":{\"entregas\":" + std::to_string(r.Entregas) +
                  ",\"conferidas\":" + std::to_string(r.Conferidas) +
                  ",\"corretas\":" + std::to_string(r.Corretas) +
                  ",\"nao_conferidas\":" + std::to_string(r.NaoConferidas) +
                  ",\"acima_dos_rotulos\":" + std::to_string(r.AcimaDosRotulos) + ",\"faixas\":[";
  for (std::size_t i = 0; i < 11; ++i) {
    if (i) s += ',';
    s += "{\"faixa\":\"" + NomeFaixa(i) + "\",\"entregas\":" + std::to_string(r.Faixas[i]) + "}";
  }
  s += "],\"primeiras_palavras\":[";
  for (std::size_t i = 0; i < r.Palavras.size(); ++i) {
    if (i) s += ',';
    s += "{\"palavra\":";
    AnexaJson(s, Utf8(r.Palavras[i].first));
    s += ",\"entregas\":" + std::to_string(r.Palavras[i].second) + "}";
  }
  s += "]";
  if (amostra) s += ",\"amostra\":" + JsonAmostra(*amostra);
  return s + "}}\n";
}

std::string Xml(std::string_view t) {
  std::string s;
  for (char c : t) {
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&quot;";
        break;
      default:
        s += c;
    }
  }
  return s;
}

// The histogram, the common words and the count of files not checked, as a
// picture for the next class.
std::string ResumoSvg(const TExercicio& ex, const TResumo& r) {
  constexpr int Largura = 640, Barras = 220, Base = 260, Esquerda = 40, Passo = 52;
  const int altura = Base + 70 + 20 * static_cast<int>(r.Palavras.size());
  std::uint64_t maior = 1;
  for (std::uint64_t f : r.Faixas) maior = std::max(maior, f);
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      std::to_string(Largura) + "\" height=\"" + std::to_string(altura) + "\" viewBox=\"0 0 " +
      std::to_string(Largura) + " " + std::to_string(altura) +
      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  s += "<title>" + Xml(VREN_TR("exercicio_cli", "Resumo da turma: ") + ex.Titulo()) + "</title>\n";
  s += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  s += "<text x=\"" + std::to_string(Esquerda) + "\" y=\"20\" font-size=\"15\" font-weight=\"bold\">" +
       Xml(ex.Titulo()) + "</text>\n";
  s += "<text x=\"" + std::to_string(Esquerda) + "\" y=\"38\">" +
       Xml(std::to_string(r.Entregas) + VREN_TR("exercicio_cli", " entregas, ") + std::to_string(r.Corretas) +
           VREN_TR("exercicio_cli", " corretas, ") + std::to_string(r.NaoConferidas) +
           VREN_TR("exercicio_cli", " não conferidas (leitura ou verificação)") +
           (r.AcimaDosRotulos ? ", " + std::to_string(r.AcimaDosRotulos) +
                                    VREN_TR("exercicio_cli", " acima do limite de rótulos")
                              : std::string())) +
       "</text>\n";
  for (std::size_t i = 0; i < 11; ++i) {
    const int h = static_cast<int>(r.Faixas[i] * Barras / maior);
    const int x = Esquerda + static_cast<int>(i) * Passo;
    s += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(Base - h) + "\" width=\"" +
         std::to_string(Passo - 8) + "\" height=\"" + std::to_string(h) + "\" fill=\"" +
         (i == 10 ? "#2e7d32" : "#1565c0") + "\"><title>" + Xml(NomeFaixa(i)) + ": " +
         std::to_string(r.Faixas[i]) + "</title></rect>\n";
    s += "<text x=\"" + std::to_string(x + (Passo - 8) / 2) + "\" y=\"" + std::to_string(Base - h - 4) +
         "\" text-anchor=\"middle\">" + std::to_string(r.Faixas[i]) + "</text>\n";
    s += "<text x=\"" + std::to_string(x + (Passo - 8) / 2) + "\" y=\"" + std::to_string(Base + 16) +
         "\" text-anchor=\"middle\" font-size=\"10\">" + Xml(NomeFaixa(i)) + "</text>\n";
  }
  int y = Base + 46;
  if (!r.Palavras.empty()) {
    s += "<text x=\"" + std::to_string(Esquerda) + "\" y=\"" + std::to_string(y) +
         "\" font-weight=\"bold\">" +
         Xml(VREN_TR("exercicio_cli", "Primeiras palavras em que os programas diferem")) + "</text>\n";
    for (const auto& [p, n] : r.Palavras) {
      y += 20;
      s += "<text x=\"" + std::to_string(Esquerda) + "\" y=\"" + std::to_string(y) + "\">" +
           Xml(PalavraResumo(p) + ": " + std::to_string(n)) + "</text>\n";
    }
  }
  return s + "</svg>\n";
}

// --- Gradescope ----------------------------------------------------------------

// The results of a class, one test per file (the teacher's batch).
std::string GradescopeTurma(const TExercicio& ex, const std::vector<TResultadoAluno>& resultados,
                            const TAmostra* amostra) {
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
  if (!r || (!r->Ok() && r->Falha != TFalha::Rotulos)) {
    saida = r ? RetornoDeErro(*r) : semPrograma;
    teste(nomePalavras, 0, amostra ? p / 2 : p, false, saida);
    if (amostra) teste(nomeAmostra, 0, p / 2, false, saida);
    if (ex.MaxRotulos) teste(nomeRotulos, 0, 0, false, saida);
  } else {
    const TConferencia& c = r->Conferencia;
    // Each row of the score's tables weighs the same: a part's points are
    // its rows' share of them.
    const double linhas = double(c.PorComprimento.size() + c.PorComprimentoAmostra.size());
    auto parte = [&](const std::vector<TNotaComprimento>& t) {
      double soma = 0;
      for (const TNotaComprimento& l : t) soma += l.Parte();
      return std::pair{linhas == 0 ? 0.0 : p * soma / linhas,
                       linhas == 0 ? 0.0 : p * double(t.size()) / linhas};
    };
    const bool acima = r->Falha == TFalha::Rotulos;
    const auto [np, mp] = parte(c.PorComprimento);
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
    if (acima) saida = RetornoDeErro(*r) + saida;
    nota = acima ? 0.0 : p * std::floor(c.Nota() * 10.0 + 1e-6) / 1000.0;
  }
  std::string s = "{\"score\":" + Numero(nota) + ",\"execution_time\":" + Numero(segundos) + ",\"output\":";
  AnexaJson(s, ex.Titulo() + "\n" + saida);
  s += ",\"stdout_visibility\":\"hidden\",\"tests\":[" + testes + "\n]}\n";
  return s;
}

// The programs of a submission's folder: its .vrn files (below hidden folders
// none), or its only file when it has no .vrn, so that a wrong file is told
// as what it is.
std::vector<std::string> ArquivosDaEntrega(const std::string& pasta, std::string& erro) {
  std::vector<std::string> vrn, todos;
  std::error_code ec;
  std::filesystem::recursive_directory_iterator it(pasta, ec), fim;
  if (ec) {
    erro = VREN_TR("exercicio_cli", "não foi possível ler a pasta da entrega: ") + MotivoSistema(ec.value());
    return {};
  }
  for (; it != fim; it.increment(ec)) {
    if (ec) break;
    const std::string nome = it->path().filename().string();
    if (!nome.empty() && nome[0] == '.') {
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    todos.push_back(it->path().string());
    if (it->path().extension() == ".vrn") vrn.push_back(it->path().string());
  }
  std::sort(vrn.begin(), vrn.end());
  if (vrn.empty() && todos.size() == 1) return todos;
  if (vrn.empty()) erro = VREN_TR("exercicio_cli", "a entrega não tem nenhum arquivo .vrn");
  if (vrn.size() > 1) {
    erro = VREN_TR("exercicio_cli", "a entrega tem ") + std::to_string(vrn.size()) +
           VREN_TR("exercicio_cli", " arquivos .vrn (");
    for (std::size_t i = 0; i < vrn.size(); ++i)
      erro += (i ? ", " : "") + std::filesystem::path(vrn[i]).filename().string();
    erro += VREN_TR("exercicio_cli", "); envie só um");
    return {};
  }
  return vrn;
}

// --- The check of a class -------------------------------------------------------

int Corrige(const TOpcoesExercicio& o, const std::vector<std::string>& entrada, const TGeraisExercicio& g,
            const TCarregaPrograma& carrega, const volatile std::sig_atomic_t& sinal) {
  const auto inicio = std::chrono::steady_clock::now();
  const bool comModelo = !o.Modelo.empty();
  const bool umaEntrega = !o.Entrega.empty();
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
  std::vector<std::string> arquivos(entrada.begin() + (temExercicio ? 1 : 0), entrada.end());
  if (umaEntrega && !arquivos.empty())
    return Uso(
        VREN_TR("exercicio_cli", "com --submission, os programas vêm da pasta da entrega; não dê ALUNO.vrn"));
  if (!umaEntrega && arquivos.empty())
    return Uso(VREN_TR("exercicio_cli",
                       "--grade pede o exercício e ao menos um programa: EXERCICIO.vrnx ALUNO.vrn..."));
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
  if (!g.Execucao.MemoriaDada && memoria != 0) memoria = std::max<std::uint64_t>(1, memoria / threads);
  auto parar = [&sinal] { return sinal != 0; };
  auto interrompido = [&sinal] {
    std::fprintf(stderr,
                 VREN_TR("exercicio_cli", "vren-run: interrompido por %s; nenhum programa tem nota\n"),
                 NomeSinal(sinal));
    return SaidaSinal(sinal);
  };

  std::optional<TPrograma> modelo;
  if (comModelo) {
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
    c.Comprimento = g.ComprimentoDado ? g.MaxComprimento : 8;
    c.Criterio = o.Criterio;
    c.Execucao = g.Execucao.Execucao;
    c.Execucao.LimiteMemoria = memoria;
    c.LimiteDado = o.PassosDados;
    c.Threads = threads;
    c.MaxRotulos = o.MaxRotulos;
    c.Parar = parar;
    TCriacao criada = CriaExercicio(*modelo, std::filesystem::path(o.Modelo).stem().string(), {}, c);
    if (criada.Interrompida) return interrompido();
    if (!criada.Exercicio) {
      std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(o.Modelo).c_str(), criada.Erro.c_str());
      return SaidaArquivo;
    }
    exercicio = std::move(criada.Exercicio);
  }
  const TExercicio& ex = *exercicio;
  TOpcoesConferencia c;
  c.Threads = threads;
  c.LimiteMemoria = memoria;
  c.Macro = g.Execucao.Execucao.Macro;
  c.Parar = parar;

  std::optional<TAmostra> amostra;
  if (comModelo) {
    // The model must be the exercise's, or the sample would grade another
    // question.
    if (temExercicio) {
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
    c.Amostra = &*amostra;
  }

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
  const unsigned simultaneos =
      static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(n, std::max(1u, threads / 2))));
  c.Threads = std::max(1u, threads / simultaneos);
  std::vector<TResultadoAluno> resultados(n);
  std::vector<char> prontos(n, 0);
  std::mutex mutex;
  std::size_t proximo = 0, escritos = 0;
  bool parado = false, todosCertos = true;
  std::string cabecalho;
  if (amostra && !umaEntrega && !g.Json)
    cabecalho = VREN_TR("exercicio_cli", "# amostra: ") + std::to_string(amostra->Palavras.size()) +
                VREN_TR("exercicio_cli", " palavras de ") + std::to_string(amostra->Minimo) +
                VREN_TR("exercicio_cli", " a ") + std::to_string(amostra->Maximo) +
                VREN_TR("exercicio_cli", " símbolos, semente ") + std::to_string(amostra->Semente) +
                VREN_TR("exercicio_cli", ", limite de ") + std::to_string(amostra->LimitePassos) +
                VREN_TR("exercicio_cli", " passos\n");
  std::fwrite(cabecalho.data(), 1, cabecalho.size(), stdout);
  auto confere = [&](std::size_t i) {
    TResultadoAluno& r = resultados[i];
    r.Arquivo = arquivos[i];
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
      for (const std::string& l : v.Linhas) {
        const std::size_t inicio = l.find_first_not_of(' ');
        if (inicio == std::string::npos) continue;
        r.Erro += ' ';
        r.Erro.append(l, inicio, std::string::npos);
      }
      return true;
    }
    r.Rotulos = leitura.Programa->ListaRotulos.size();
    if (std::string excesso = ex.ExcessoDeRotulos(*leitura.Programa); !excesso.empty()) {
      r.Falha = TFalha::Rotulos;
      r.Erro = std::move(excesso);
      // Still checked: the autograder tells the student how the words went.
      if (!umaEntrega) return true;
    }
    const TProgramaCompilado compilado(*leitura.Programa);
    r.Conferencia = ConfereExercicio(ex, compilado, c);
    if (r.Conferencia.Interrompida) return false;
    if (r.Conferencia.Primeira) {
      const TRotulo* rotulo = r.Conferencia.Primeira->Obtido.RotuloFinal;
      r.Rotulo = IndiceRotulo(*leitura.Programa, rotulo);
      if (rotulo) r.TextoRotulo = Utf8(rotulo->Texto);
    }
    r.Retorno = TextoRetorno(ex, r.Conferencia, TNivelRetorno::Completo, &*leitura.Programa);
    return true;
  };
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
    for (unsigned k = 1; k < simultaneos; ++k) pool.emplace_back(trabalha);
    trabalha();
    for (std::thread& t : pool) t.join();
  }
  if (parado) {
    std::fprintf(stderr,
                 VREN_TR("exercicio_cli", "vren-run: interrompido por %s; %zu de %zu programas têm nota\n"),
                 NomeSinal(sinal), escritos, n);
    return SaidaSinal(sinal);
  }

  int status = todosCertos && semPrograma.empty() ? SaidaOk : SaidaFalhou;
  bool gravou = true;
  const TAmostra* a = amostra ? &*amostra : nullptr;
  if (!o.Gradescope.empty()) {
    const std::string caminho = (std::filesystem::path(o.Gradescope) / "results.json").string();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    gravou &= GravaResultado(
        caminho, umaEntrega ? GradescopeEntrega(o, ex, resultados.empty() ? nullptr : &resultados[0],
                                                semPrograma, a, segundos)
                            : GradescopeTurma(ex, resultados, a));
  }
  if (!o.Csv.empty()) gravou &= GravaResultado(o.Csv, Planilha(o, resultados));
  if (o.Resumo || !o.ResumoSvg.empty()) {
    const TResumo resumo = Resume(ex, resultados);
    if (o.Resumo) {
      const std::string s = g.Json ? ResumoJson(resumo, a) : "\n" + ResumoTexto(ex, resumo, a);
      std::fwrite(s.data(), 1, s.size(), stdout);
    }
    if (!o.ResumoSvg.empty()) gravou &= GravaResultado(o.ResumoSvg, ResumoSvg(ex, resumo));
  }
  std::fflush(stdout);
  if (std::ferror(stdout)) {
    std::fputs(VREN_TR("exercicio_cli", "vren-run: não foi possível escrever a saída\n"), stderr);
    return SaidaFalhou;
  }
  return gravou ? status : SaidaGravacao;
}

// ---------------------------------------------------------------------------
// --gradescope-autograder

int Autograder(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos, const TGeraisExercicio& g,
               const TCarregaPrograma& carrega) {
  if (arquivos.size() != 1)
    return Uso(VREN_TR("exercicio_cli", "--gradescope-autograder pede um só exercício: EXERCICIO.vrnx"));
  if (o.Saida.empty())
    return Uso(VREN_TR("exercicio_cli", "--gradescope-autograder pede --output AUTOGRADER.zip"));
  if (!o.Enunciado.empty() || !o.Extras.empty() || o.CriterioDado || o.RetornoDado || o.MaxRotulosDado ||
      !o.Gradescope.empty() || !o.Csv.empty() || o.Resumo || !o.ResumoSvg.empty() || !o.Entrega.empty() ||
      g.Json || g.ComprimentoDado || o.PassosDados)
    return Uso(VREN_TR("exercicio_cli",
                       "--gradescope-autograder usa só --model, --sample, --seed, --max-length-sample, "
                       "--points, --visibility, --bundle e --output"));
  if (o.Modelo.empty() && (o.AmostraDada || o.SementeDada || o.MaxComprimentoAmostra))
    return Uso(VREN_TR("exercicio_cli", "--sample, --seed e --max-length-sample pedem --model MODELO.vrn"));
  const TLeituraExercicio lido = LeArquivoExercicio(arquivos[0]);
  if (!lido.Ok()) {
    std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(arquivos[0]).c_str(), lido.Erro.c_str());
    return SaidaArquivo;
  }
  std::vector<TArquivoZip> zip;
  std::string bytes, erro;
  if (!LeTexto(arquivos[0], bytes, erro)) {
    std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(arquivos[0]).c_str(), erro.c_str());
    return SaidaArquivo;
  }
  zip.push_back({"exercicio.vrnx", std::move(bytes), 0644});
  std::string opcoes = " --points " + Numero(o.Pontos) + " --visibility " + o.Visibilidade;
  if (!o.Modelo.empty()) {
    std::optional<TPrograma> modelo;
    if (const int r = carrega(o.Modelo, modelo); r >= 0) return r;
    std::string m;
    if (!LeTexto(o.Modelo, m, erro)) {
      std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(o.Modelo).c_str(), erro.c_str());
      return SaidaArquivo;
    }
    zip.push_back({"modelo.vrn", std::move(m), 0644});
    opcoes += " --model \"$RAIZ/source/modelo.vrn\" --sample " + std::to_string(o.Amostra) + " --seed " +
              std::to_string(o.Semente);
    if (o.MaxComprimentoAmostra) opcoes += " --max-length-sample " + std::to_string(o.MaxComprimentoAmostra);
  }
  bool temPrograma = false, temPacote = false;
  for (const std::string& caminho : o.Inclui) {
    std::string b;
    if (!LeTexto(caminho, b, erro)) {
      std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(caminho).c_str(), erro.c_str());
      return SaidaArquivo;
    }
    const std::string nome = std::filesystem::path(caminho).filename().string();
    if (nome.ends_with(".deb")) {
      temPacote = true;
      zip.push_back({nome, std::move(b), 0644});
    } else if (b.starts_with("\x7F"
                             "ELF")) {
      temPrograma = true;
      zip.push_back({"vren-run", std::move(b), 0755});
    } else {
      return Uso(Mostra(caminho) +
                 VREN_TR("exercicio_cli", ": --bundle leva um vren-run compilado (ELF) ou um pacote .deb"));
    }
  }
  if (temPrograma && temPacote)
    return Uso(VREN_TR("exercicio_cli", "--bundle: dê um vren-run compilado ou um pacote .deb, não os dois"));

  const std::string setup = R"(#!/bin/sh
# Installs vren-run for the autograder: the program bundled in this zip, else
# the bundled Debian package, else the distribution's package.
set -e
RAIZ="${AUTOGRADER_ROOT:-/autograder}"
if [ -x "$RAIZ/source/vren-run" ]; then
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
if ls "$RAIZ"/source/*.deb >/dev/null 2>&1; then
  apt-get install -y --no-install-recommends "$RAIZ"/source/*.deb
else
  apt-get install -y --no-install-recommends vren
fi
)";
  const std::string executa = std::string(R"(#!/bin/sh
# Grades the submission in $RAIZ/submission against the exercise and writes
# $RAIZ/results/results.json (Gradescope's results). Made by
# vren-run --gradescope-autograder; AUTOGRADER_ROOT moves the root, for tests.
RAIZ="${AUTOGRADER_ROOT:-/autograder}"
VREN_RUN="$RAIZ/source/vren-run"
[ -x "$VREN_RUN" ] || VREN_RUN=vren-run
mkdir -p "$RAIZ/results"
rm -f "$RAIZ/results/results.json"
"$VREN_RUN" --grade "$RAIZ/source/exercicio.vrnx")") +
                              opcoes +
                              R"sh( --submission "$RAIZ/submission" --gradescope "$RAIZ/results" >/dev/null
status=$?
if [ ! -s "$RAIZ/results/results.json" ]; then
  printf '{"score":0,"output":"vren-run could not grade the submission (exit status %s)","tests":[]}\n' "$status" >"$RAIZ/results/results.json"
fi
exit 0
)sh";
  zip.push_back({"setup.sh", setup, 0755});
  zip.push_back({"run_autograder", executa, 0755});
  if (!GravaResultado(o.Saida, Zip(zip))) return SaidaGravacao;
  std::printf(VREN_TR("exercicio_cli", "%s: autograder do Gradescope com %zu arquivos (%s)\n"),
              o.Saida.c_str(), zip.size(),
              temPrograma ? VREN_TR("exercicio_cli", "com o vren-run dado")
              : temPacote ? VREN_TR("exercicio_cli", "com o pacote dado")
                          : VREN_TR("exercicio_cli", "o setup.sh instala o pacote vren"));
  return SaidaOk;
}

}  // namespace

const char* const AjudaExercicio = VREN_TR_NOOP("exercicio_cli", R"(
Exercícios:
  vren-run --make-exercise MODELO.vrn --max-length N --statement ENUNCIADO.txt
           --output EXERCICIO.vrnx [--extra PALAVRAS.txt] [--criterion C]
           [--max-labels N] [--feedback NIVEL]
                       executa o modelo sobre todas as palavras do seu alfabeto
                       de entrada até o comprimento N (padrão 8) e sobre as
                       palavras extras (uma por linha, mais longas que N) e
                       grava o exercício: o enunciado (texto UTF-8), o alfabeto,
                       N, o limite de passos e o resultado esperado de cada
                       palavra, sem o fluxograma do modelo. As palavras em que
                       o modelo não para (limite de passos, laço, memória)
                       ficam de fora, e a saída diz quantas; um exercício sem
                       nenhuma palavra é recusado (código 2). Sem --max-steps,
                       o limite do exercício é 20 vezes o maior número de
                       passos do modelo numa palavra (no mínimo 10000)
  --criterion C        o que é concordar: aceitacao (padrão: a execução para e
                       aceita exatamente quando a do modelo aceita), resultado
                       (o mesmo fim: ACEITA, REJEITADA, INDEFINICAO, ...) ou
                       x-final (o mesmo fim e o mesmo X final)
  --max-labels N       o exercício aceita programas de no máximo N rótulos; um
                       programa maior tira 0, com o motivo
  --feedback NIVEL     o que o "Conferir" do aluno (e o autograder) mostra:
                       nota (só a nota), palavra (a nota e a menor palavra em
                       que difere) ou completo (padrão: tudo)
  vren-run --grade EXERCICIO.vrnx ALUNO.vrn... [--json] [--gradescope DIR]
           [--csv ARQUIVO] [--csv-format F] [--summary] [--summary-svg SVG]
                       confere cada programa com o exercício; uma linha por
                       arquivo: arquivo, nota (0 a 100, a média entre os
                       comprimentos da parte das palavras que conferem),
                       palavras conferidas, CORRETO, DIFERE ou ERRO e, quando
                       difere, a menor palavra em que difere com o resultado
                       esperado e o obtido (e os dois X, com x-final). Com
                       --json, uma linha JSON por arquivo, com os
                       contraexemplos de cada tipo. Código de saída 0 quando
                       todos estão certos, 1 quando algum difere ou não pôde
                       ser conferido, 2 quando o exercício (ou o modelo) não
                       pode ser lido, 4 quando um arquivo de resultado não
                       pôde ser gravado
  vren-run --grade --model MODELO.vrn [EXERCICIO.vrnx] ALUNO.vrn...
           [--sample K] [--max-length-sample M] [--seed S]
                       confere também uma amostra de K palavras mais longas
                       (padrão 1000, de N+1 até M símbolos, padrão 2N), com os
                       resultados do modelo: uma tabela das palavras do
                       exercício não passa. A mesma semente (padrão 1) dá a
                       mesma amostra; a linha "# amostra: ..." a descreve. Sem
                       EXERCICIO.vrnx, o exercício é feito ali do modelo, com
                       --max-length, --criterion, --max-steps e --max-labels
  --gradescope DIR     grava DIR/results.json no formato do autograder do
                       Gradescope (nota e retorno de cada arquivo); cria DIR
  --csv ARQUIVO        grava uma linha por arquivo, para planilhas
  --csv-format F       rfc4180 (padrão: vírgula) ou excel (ponto e vírgula,
                       vírgula decimal, UTF-8 com BOM); nos dois, um campo que
                       começa por =, +, - ou @ vem com ' à frente
  --summary            depois das linhas, o resumo da turma: o histograma das
                       notas, as primeiras palavras erradas mais comuns e
                       quantas entregas não puderam ser conferidas
  --summary-svg SVG    o mesmo resumo como figura SVG
  --submission PASTA   com --grade e --gradescope: confere a entrega de um
                       aluno no Gradescope (o .vrn da PASTA) e grava o
                       results.json dela, um teste por parte
  vren-run --gradescope-autograder EXERCICIO.vrnx [--model MODELO.vrn]
           [--points P] [--visibility V] [--bundle ARQUIVO] --output ZIP
                       grava o autograder que o Gradescope recebe: setup.sh
                       (instala o vren-run dado com --bundle, um pacote .deb
                       dado ou o pacote vren), run_autograder, o exercício e
                       o modelo. Nota de 0 a P (padrão 100); V: visible
                       (padrão), hidden, after_due_date ou after_published
)");

void DeclaraOpcoesExercicio(TComando& comando, TOpcoesExercicio& o) {
  auto falta = [](std::string nome) {
    return [nome] { return VREN_TR("exercicio_cli", "falta o valor depois de ") + nome; };
  };
  // An option with a value that must not be empty.
  auto valor = [&comando, falta](const std::string& nome, std::function<void(const std::string&)> acao) {
    comando.Valor(nome, falta(nome), [nome, acao](const std::string& v) {
      if (v.empty())
        throw TErroUso{VREN_TR("exercicio_cli", "o valor de ") + nome + VREN_TR("exercicio_cli", " está vazio")};
      acao(v);
    });
  };
  auto numero = [](const std::string& nome, const std::string& v, std::uint64_t maximo) {
    std::uint64_t n = 0;
    bool ok = v.size() <= 19;
    for (char c : v) ok = ok && c >= '0' && c <= '9' && (n = n * 10 + std::uint64_t(c - '0'), true);
    if (!ok || n > maximo)
      throw TErroUso{std::string("'") + v + VREN_TR("exercicio_cli", "' não é um valor válido para ") + nome +
                     VREN_TR("exercicio_cli", " (um inteiro de 0 a ") + std::to_string(maximo) + ")"};
    return n;
  };
  using TModo = TOpcoesExercicio::TModo;
  auto modo = [&o](TModo m) {
    return [&o, m] {
      if (o.Modo != TModo::Nenhum && o.Modo != m)
        throw TErroUso{VREN_TR("exercicio_cli",
                               "--make-exercise, --grade e --gradescope-autograder não podem ser usados juntos")};
      o.Modo = m;
    };
  };
  comando.Sinal("--make-exercise", modo(TModo::Cria));
  comando.Sinal("--grade", modo(TModo::Corrige));
  comando.Sinal("--gradescope-autograder", modo(TModo::Autograder));
  comando.Sinal("--summary", [&o] { o.Resumo = true; });
  const std::pair<const char*, std::string*> textos[] = {
      {"--statement", &o.Enunciado},   {"--output", &o.Saida}, {"--extra", &o.Extras},
      {"--gradescope", &o.Gradescope}, {"--csv", &o.Csv},      {"--model", &o.Modelo},
      {"--summary-svg", &o.ResumoSvg}, {"--submission", &o.Entrega}};
  for (const auto& [nome, destino] : textos) valor(nome, [destino](const std::string& v) { *destino = v; });
  valor("--bundle", [&o](const std::string& v) { o.Inclui.push_back(v); });
  valor("--criterion", [&o](const std::string& v) {
    const auto c = CriterioDoNome(v);
    if (!c)
      throw TErroUso{VREN_TR("exercicio_cli", "critério desconhecido '") + v +
                     VREN_TR("exercicio_cli", "' (--criterion aceitacao, resultado ou x-final)")};
    o.Criterio = *c;
    o.CriterioDado = true;
  });
  valor("--feedback", [&o](const std::string& v) {
    const auto n = NivelRetornoDoNome(v);
    if (!n)
      throw TErroUso{VREN_TR("exercicio_cli", "nível de retorno desconhecido '") + v +
                     VREN_TR("exercicio_cli", "' (--feedback nota, palavra ou completo)")};
    o.Retorno = *n;
    o.RetornoDado = true;
  });
  valor("--csv-format", [&o](const std::string& v) {
    if (v == "excel") {
      o.FormatoCsv = TOpcoesExercicio::TFormatoCsv::Excel;
    } else if (v == "rfc4180") {
      o.FormatoCsv = TOpcoesExercicio::TFormatoCsv::Rfc4180;
    } else {
      throw TErroUso{VREN_TR("exercicio_cli", "formato de CSV desconhecido '") + v +
                     VREN_TR("exercicio_cli", "' (--csv-format rfc4180 ou excel)")};
    }
    o.FormatoCsvDado = true;
  });
  valor("--visibility", [&o](const std::string& v) {
    if (v != "visible" && v != "hidden" && v != "after_due_date" && v != "after_published")
      throw TErroUso{
          VREN_TR("exercicio_cli", "visibilidade desconhecida '") + v +
          VREN_TR("exercicio_cli", "' (--visibility visible, hidden, after_due_date ou after_published)")};
    o.Visibilidade = v;
    o.VisibilidadeDada = true;
  });
  valor("--sample", [&o, numero](const std::string& v) {
    o.AmostraDada = true;
    o.Amostra = numero("--sample", v, MaxPalavrasAmostra);
  });
  valor("--max-length-sample", [&o, numero](const std::string& v) {
    const std::uint64_t m = numero("--max-length-sample", v, MaxComprimentoAmostra);
    o.MaxComprimentoAmostra = static_cast<unsigned>(m);
    if (m == 0)
      throw TErroUso{VREN_TR("exercicio_cli", "--max-length-sample pede um comprimento de 1 a ") +
                     std::to_string(MaxComprimentoAmostra)};
  });
  valor("--seed", [&o, numero](const std::string& v) {
    o.SementeDada = true;
    o.Semente = numero("--seed", v, UINT64_MAX / 10);
  });
  valor("--max-labels", [&o, numero](const std::string& v) {
    o.MaxRotulosDado = true;
    o.MaxRotulos = numero("--max-labels", v, 1'000'000'000);
    if (o.MaxRotulos == 0) throw TErroUso{VREN_TR("exercicio_cli", "--max-labels pede ao menos 1 rótulo")};
  });
  valor("--points", [&o](const std::string& v) {
    char* fim = nullptr;
    const double p = std::strtod(v.c_str(), &fim);
    if (fim == v.c_str() || *fim != '\0' || !(p > 0) || p > 1e6)
      throw TErroUso{std::string("'") + v +
                     VREN_TR("exercicio_cli", "' não é uma pontuação válida (--points P, P de 0 a 1000000)")};
    o.Pontos = p;
    o.PontosDados = true;
  });
}

int ExecutaExercicio(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos,
                     const TGeraisExercicio& g, const TCarregaPrograma& carrega,
                     const volatile std::sig_atomic_t& sinal) {
  try {
    switch (o.Modo) {
      case TOpcoesExercicio::TModo::Cria:
        return Cria(o, arquivos, g, carrega, sinal);
      case TOpcoesExercicio::TModo::Autograder:
        return Autograder(o, arquivos, g, carrega);
      default:
        return Corrige(o, arquivos, g, carrega, sinal);
    }
  } catch (const std::bad_alloc&) {
    std::fputs(VREN_TR("exercicio_cli", "vren-run: memória insuficiente\n"), stderr);
    return SaidaFalhou;
  }
}

}  // namespace vren::cli
