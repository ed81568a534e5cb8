// vren-run: runs a program file over many words without a display, for
// grading and for scripts.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/execucao.h"
#include "engine/traco.h"
#include "engine/verificacao.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/variavel_x.h"

namespace {

using namespace vren;

constexpr int kSaidaOk = 0;
constexpr int kSaidaFalhou = 1;
constexpr int kSaidaArquivo = 2;
constexpr int kSaidaVerificacao = 3;
constexpr int kSaidaUso = 64;

constexpr const char* kAjuda =
    R"(Uso: vren-run [opções] PROGRAMA.vrn [PALAVRA ...]

Lê o programa, verifica-o (um único rótulo Partida, ao menos um rótulo de
parada, nenhum rótulo sem transição) e executa cada PALAVRA, cada uma a partir
de um X novo que a contém. Sem PALAVRA, lê as palavras da entrada padrão, uma
por linha (uma linha vazia é a palavra vazia; um CR no fim da linha é
descartado). As palavras são UTF-8 e precisam caber em Windows-1252.

Saída (uma linha por palavra, separada por TAB):
  palavra  mensagem  rótulos executados  conteúdo final de X

Opções:
  --json               uma linha JSON por palavra, com as chaves "palavra",
                       "resultado", "mensagem", "passos" e "x"
  --trace              mostra o traço de X (X antes da execução, depois X após
                       cada rótulo executado): linhas com um TAB à frente antes
                       da linha do resultado; com --json, a chave "traco"
  --max-steps N        interrompe a execução após N rótulos (padrão 10000000;
                       0 não impõe limite)
  --no-loop-detection  não detecta laços infinitos (a volta a um rótulo com o
                       mesmo X); a execução vai até o limite de passos
  --no-macro           executa um rótulo por vez; sem esta opção, um ciclo que
                       percorre uma sequência de símbolos iguais no início de X
                       é executado de uma vez: mesmo resultado, mesmos passos e
                       mesmo X, exceto que um laço infinito pode ser provado
                       alguns passos mais tarde (perto do limite de passos, o
                       resultado é então LIMITE); com --trace, sempre um rótulo
                       por vez
  --expect ARQUIVO     correção: ARQUIVO tem uma linha PALAVRA<TAB>RESULTADO
                       por palavra; mostra cada divergência e o resumo
                       "N passed, M failed" (não se usa com PALAVRA nem --json)
  --help               mostra este texto
  --                   o que vem depois são palavras, mesmo começando por "-"

Resultados (para --json e --expect):
  ACEITA      "Palavra Aceita"
  REJEITADA   "Palavra Rejeitada"
  INDEFINICAO "Palavra Rejeitada por Indefinição"
  LIMITE      o limite de passos foi atingido
  LACO        laço infinito provado: a máquina nunca vai parar
  SEM_SAIDA   um rótulo sem transição de saída (ou a Partida sem saída)

Código de saída:
  0   todas as palavras foram executadas (e, com --expect, todas conferiram)
  1   alguma palavra não conferiu com --expect, ou não pôde ser executada
      (caractere fora de Windows-1252, texto que não é UTF-8), ou a saída
      não pôde ser escrita
  2   o programa não pôde ser lido (a mensagem diz o arquivo e a linha)
  3   o programa não passou na verificação (as linhas da verificação vão
      para a saída de erro)
  64  erro de uso (opção desconhecida, arquivo de correção inválido, ...)
)";

// Standard output through one large buffer.
class TSaida {
 public:
  ~TSaida() { Descarrega(); }
  void Anexa(std::string_view s) {
    buf_ += s;
    if (buf_.size() >= (1u << 16)) Descarrega();
  }
  void Anexa(char c) { buf_ += c; }
  void Descarrega() {
    if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), stdout) != buf_.size()) falhou_ = true;
    buf_.clear();
    if (std::fflush(stdout) != 0) falhou_ = true;
  }
  bool Falhou() const { return falhou_; }

 private:
  std::string buf_;
  bool falhou_ = false;
};

void AnexaJson(std::string& s, std::string_view utf8) {
  s += '"';
  for (char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        s += "\\\"";
        break;
      case '\\':
        s += "\\\\";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      case '\t':
        s += "\\t";
        break;
      default:
        if (b < 0x20 || b == 0x7F) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\u%04x", b);
          s += hex;
        } else {
          s += c;
        }
    }
  }
  s += '"';
}

// A word quoted for a message: JSON style, so that blanks and the empty word show.
std::string Aspas(std::string_view utf8) {
  std::string s;
  AnexaJson(s, utf8);
  return s;
}

int Uso(const std::string& mensagem) {
  std::fprintf(stderr, "vren-run: %s\nUse 'vren-run --help' para ver as opções.\n", mensagem.c_str());
  return kSaidaUso;
}

struct TOpcoes {
  bool Json = false;
  bool Traco = false;
  bool DetectaLaco = true;
  bool Macro = true;
  std::uint64_t MaxPassos = 10'000'000;
  std::optional<std::string> Expectativas;
  std::string Programa;
  std::vector<std::string> Palavras;
  bool TemPalavras = false;
};

// One row of a grading file.
struct TExpectativa {
  int Linha;
  std::string Palavra;  // UTF-8, as written
  std::string Codigo;
};

const char* const kCodigos[] = {"ACEITA", "REJEITADA", "INDEFINICAO", "LIMITE", "LACO", "SEM_SAIDA"};

bool LeMaxPassos(std::string_view s, std::uint64_t& v) {
  if (s.empty() || s.size() > 19) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

// Returns -1 when the options are sound, else the exit status.
int LeOpcoes(int argc, char** argv, TOpcoes& o) {
  bool soPalavras = false;
  bool temPrograma = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (!soPalavras && a.size() > 1 && a[0] == '-') {
      auto valor = [&](std::string_view nome, std::string& v) -> int {
        if (a.size() > nome.size() && a[nome.size()] == '=') {
          v = std::string(a.substr(nome.size() + 1));
          return 1;
        }
        if (a != nome) return 0;
        if (i + 1 >= argc) return -1;
        v = argv[++i];
        return 1;
      };
      std::string v;
      if (a == "--") {
        soPalavras = true;
      } else if (a == "--help" || a == "-h") {
        std::fputs(kAjuda, stdout);
        return kSaidaOk;
      } else if (a == "--json") {
        o.Json = true;
      } else if (a == "--trace") {
        o.Traco = true;
      } else if (a == "--no-loop-detection") {
        o.DetectaLaco = false;
      } else if (a == "--no-macro") {
        o.Macro = false;
      } else if (a.starts_with("--max-steps")) {
        const int r = valor("--max-steps", v);
        if (r < 0) return Uso("falta o número depois de --max-steps");
        if (r == 0) return Uso("opção desconhecida: " + std::string(a));
        if (!LeMaxPassos(v, o.MaxPassos)) {
          return Uso("'" + v +
                     "' não é um número de passos válido (--max-steps N, N inteiro de 0 em diante)");
        }
      } else if (a.starts_with("--expect")) {
        const int r = valor("--expect", v);
        if (r < 0) return Uso("falta o nome do arquivo de correção depois de --expect");
        if (r == 0) return Uso("opção desconhecida: " + std::string(a));
        o.Expectativas = v;
      } else {
        return Uso("opção desconhecida: " + std::string(a));
      }
      continue;
    }
    if (!temPrograma) {
      o.Programa = std::string(a);
      temPrograma = true;
    } else {
      o.Palavras.emplace_back(a);
      o.TemPalavras = true;
    }
  }
  if (!temPrograma) return Uso("falta o arquivo do programa (.vrn)");
  if (o.Expectativas && o.TemPalavras)
    return Uso("--expect tira as palavras do arquivo de correção; não dê PALAVRA");
  if (o.Expectativas && o.Json) return Uso("--expect e --json não podem ser usados juntos");
  return -1;
}

// Reads every line of a stream; the trailing CR of each is dropped.
template <typename F>
bool ParaCadaLinha(std::FILE* f, F&& faz) {
  char* linha = nullptr;
  std::size_t cap = 0;
  ssize_t n;
  int numero = 0;
  bool ok = true;
  while ((n = ::getline(&linha, &cap, f)) >= 0) {
    std::string_view s(linha, static_cast<std::size_t>(n));
    if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    if (!faz(++numero, s)) {
      ok = false;
      break;
    }
  }
  std::free(linha);
  return ok && !std::ferror(f);
}

int LeExpectativas(const std::string& caminho, std::vector<TExpectativa>& lista) {
  std::FILE* f = std::fopen(caminho.c_str(), "rb");
  if (!f) return Uso(caminho + ": não foi possível abrir o arquivo de correção: " + std::strerror(errno));
  std::string erro;
  const bool ok = ParaCadaLinha(f, [&](int numero, std::string_view s) {
    if (numero == 1 && s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);  // a BOM some editors write
    if (s.empty()) return true;
    const std::size_t tab = s.rfind('\t');
    if (tab == std::string_view::npos) {
      erro = "linha " + std::to_string(numero) + ": falta o TAB entre a palavra e o resultado esperado";
      return false;
    }
    std::string_view codigo = s.substr(tab + 1);
    while (!codigo.empty() && codigo.back() == ' ') codigo.remove_suffix(1);
    while (!codigo.empty() && codigo.front() == ' ') codigo.remove_prefix(1);
    std::string maiusculo(codigo);
    for (char& c : maiusculo) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    for (const char* k : kCodigos) {
      if (maiusculo == k) {
        lista.push_back({numero, std::string(s.substr(0, tab)), maiusculo});
        return true;
      }
    }
    erro = "linha " + std::to_string(numero) + ": resultado esperado desconhecido " + Aspas(codigo) +
           "; use ACEITA, REJEITADA, INDEFINICAO, LIMITE, LACO ou SEM_SAIDA";
    return false;
  });
  const bool falhaLeitura = std::ferror(f) != 0;
  std::fclose(f);
  if (!erro.empty()) return Uso(caminho + ": " + erro);
  if (!ok || falhaLeitura) return Uso(caminho + ": erro ao ler o arquivo de correção");
  return -1;
}

// Runs the compiled program over words, one fresh X each.
class TCorredor {
 public:
  TCorredor(const TProgramaCompilado& programa, const TOpcoes& o, TSaida& saida)
      : programa_(programa), opcoes_(o), saida_(saida) {}

  struct TRodada {
    TResultado Resultado;
    std::uint64_t Passos;
    std::string X;  // UTF-8
  };

  // Converts the word; on failure writes the reason to standard error.
  std::optional<std::string> Converte(std::string_view utf8, const std::string& onde) {
    if (auto w = cp1252::DeUtf8(utf8)) return w;
    const std::string c = cp1252::PrimeiroInvalido(utf8);
    if (c == "\xEF\xBF\xBD") {
      std::fprintf(stderr, "vren-run: %s: a palavra não é texto UTF-8 válido; não foi executada\n",
                   onde.c_str());
    } else {
      std::fprintf(stderr,
                   "vren-run: %s: a palavra %s tem o caractere '%s', que não existe em Windows-1252; não foi "
                   "executada\n",
                   onde.c_str(), Aspas(utf8).c_str(), c.c_str());
    }
    return std::nullopt;
  }

  TRodada Roda(std::string_view palavra) {
    TVariavelX x(palavra);
    TExecucao execucao(
        programa_, x, opcoes_.Traco ? &traco_ : nullptr,
        TOpcoesExecucao{
            .LimitePassos = opcoes_.MaxPassos, .DetectaLaco = opcoes_.DetectaLaco, .Macro = opcoes_.Macro});
    const TResultado r = execucao.Executa();
    return {r, execucao.Passos(), cp1252::ParaUtf8(x.Conteudo())};
  }

  // Writes the trace of the last run, each line behind a tab.
  void EscreveTraco() {
    for (const std::string& l : traco_.Linhas()) {
      linha_ = '\t';
      linha_ += cp1252::ParaUtf8(l);
      linha_ += '\n';
      saida_.Anexa(linha_);
    }
  }

  void EscreveResultado(std::string_view palavra, const TRodada& r) {
    linha_.clear();
    if (opcoes_.Json) {
      linha_ += "{\"palavra\":";
      AnexaJson(linha_, palavra);
      linha_ += ",\"resultado\":\"";
      linha_ += Codigo(r.Resultado);
      linha_ += "\",\"mensagem\":";
      AnexaJson(linha_, Mensagem(r.Resultado));
      linha_ += ",\"passos\":";
      linha_ += std::to_string(r.Passos);
      linha_ += ",\"x\":";
      AnexaJson(linha_, r.X);
      if (opcoes_.Traco) {
        linha_ += ",\"traco\":[";
        bool primeira = true;
        for (const std::string& l : traco_.Linhas()) {
          if (!primeira) linha_ += ',';
          primeira = false;
          AnexaJson(linha_, cp1252::ParaUtf8(l));
        }
        linha_ += ']';
      }
      linha_ += "}\n";
      saida_.Anexa(linha_);
      return;
    }
    if (opcoes_.Traco) EscreveTraco();
    linha_.clear();
    linha_ += palavra;
    linha_ += '\t';
    linha_ += Mensagem(r.Resultado);
    linha_ += '\t';
    linha_ += std::to_string(r.Passos);
    linha_ += '\t';
    linha_ += r.X;
    linha_ += '\n';
    saida_.Anexa(linha_);
  }

  // Runs one word and writes its result; false when the word could not run.
  bool Executa(std::string_view utf8, const std::string& onde) {
    const auto palavra = Converte(utf8, onde);
    if (!palavra) return false;
    EscreveResultado(utf8, Roda(*palavra));
    return true;
  }

 private:
  const TProgramaCompilado& programa_;
  const TOpcoes& opcoes_;
  TSaida& saida_;
  TTraco traco_;
  std::string linha_;
};

int Corrige(TCorredor& corredor, const TOpcoes& o, const std::vector<TExpectativa>& lista, TSaida& saida) {
  std::size_t certas = 0, erradas = 0;
  for (const TExpectativa& e : lista) {
    const std::string onde = *o.Expectativas + ": linha " + std::to_string(e.Linha);
    const auto palavra = corredor.Converte(e.Palavra, onde);
    if (!palavra) {
      ++erradas;
      saida.Anexa(onde + ": " + Aspas(e.Palavra) + ": esperado " + e.Codigo +
                  ", mas a palavra não pôde ser executada (caractere fora de Windows-1252 ou texto que não é "
                  "UTF-8)\n");
      continue;
    }
    const auto r = corredor.Roda(*palavra);
    if (Codigo(r.Resultado) == e.Codigo) {
      ++certas;
      continue;
    }
    ++erradas;
    saida.Anexa(onde + ": " + Aspas(e.Palavra) + ": esperado " + e.Codigo + ", obtido " +
                std::string(Codigo(r.Resultado)) + " (" + std::string(Mensagem(r.Resultado)) + "; " +
                std::to_string(r.Passos) + " passos; X = " + Aspas(r.X) + ")\n");
    if (o.Traco) corredor.EscreveTraco();
  }
  saida.Anexa(std::to_string(certas) + " passed, " + std::to_string(erradas) + " failed\n");
  return erradas == 0 ? kSaidaOk : kSaidaFalhou;
}

int Principal(int argc, char** argv) {
  TOpcoes o;
  if (const int r = LeOpcoes(argc, argv, o); r >= 0) return r;

  std::vector<TExpectativa> expectativas;
  if (o.Expectativas) {
    if (const int r = LeExpectativas(*o.Expectativas, expectativas); r >= 0) return r;
  }

  TLeitura leitura = LeArquivoFluxograma(o.Programa);
  if (!leitura.Ok()) {
    std::fprintf(stderr, "vren-run: %s: %s\n", o.Programa.c_str(), leitura.Erro.c_str());
    return kSaidaArquivo;
  }
  const TPrograma& programa = *leitura.Programa;
  const TVerificacao v = Verifica(programa);
  if (!v.Ok) {
    std::fprintf(stderr, "vren-run: %s: o programa não passou na verificação:\n", o.Programa.c_str());
    for (const std::string& l : v.Linhas) std::fprintf(stderr, "%s\n", l.c_str());
    return kSaidaVerificacao;
  }

  const TProgramaCompilado compilado(programa);
  TSaida saida;
  TCorredor corredor(compilado, o, saida);
  int status = kSaidaOk;
  if (o.Expectativas) {
    status = Corrige(corredor, o, expectativas, saida);
  } else if (o.TemPalavras) {
    for (std::size_t i = 0; i < o.Palavras.size(); ++i) {
      if (!corredor.Executa(o.Palavras[i], "palavra " + std::to_string(i + 1))) status = kSaidaFalhou;
    }
  } else {
    const bool interativo = ::isatty(STDIN_FILENO) != 0;
    const bool ok = ParaCadaLinha(stdin, [&](int numero, std::string_view s) {
      if (!corredor.Executa(s, "entrada, linha " + std::to_string(numero))) status = kSaidaFalhou;
      if (interativo) saida.Descarrega();
      return true;
    });
    if (!ok) {
      std::fprintf(stderr, "vren-run: erro ao ler a entrada padrão\n");
      status = kSaidaFalhou;
    }
  }
  saida.Descarrega();
  if (saida.Falhou()) {
    std::fprintf(stderr, "vren-run: não foi possível escrever a saída\n");
    return kSaidaFalhou;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) { return Principal(argc, argv); }
