// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/vrn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "files/substitui.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren {
namespace {

constexpr char FimDeArquivo = 26;  // Ctrl-Z: nothing after it belongs to the file

// Raised inside the reader; LeFluxograma turns it into its TLeitura.
struct TFalha {
  int Linha;
  std::string Mensagem;
};

// A line's text as a message may quote it: UTF-8, control bytes (the five
// undefined bytes of the code page among them) spelled out as \xNN, cut after
// 40 bytes.
std::string Cita(std::string_view linha) {
  constexpr std::size_t MaximoMostrado = 40;
  const bool corta = linha.size() > MaximoMostrado;
  if (corta) linha = linha.substr(0, MaximoMostrado);
  std::string s = "'";
  for (char c : linha) {
    const auto b = static_cast<unsigned char>(c);
    const bool c1 = b >= 0x80 && b < 0xA0 && cp1252::ParaUnicode(b) == b;
    if (b < 0x20 || b == 0x7F || c1) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      s += hex;
    } else {
      s += cp1252::ParaUtf8(std::string_view(&c, 1));
    }
  }
  if (corta) s += "...";
  s += "'";
  return s;
}

enum class TNumero { Ok, Invalido, Estouro };

// A whole line as a decimal 32-bit integer: an optional '-' and digits, nothing
// else (no blanks, no '+').
TNumero LeInteiro(std::string_view s, std::int32_t& valor) {
  std::size_t i = 0;
  const bool negativo = !s.empty() && s[0] == '-';
  if (negativo) ++i;
  if (i == s.size()) return TNumero::Invalido;
  std::int64_t acc = 0;
  bool estouro = false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return TNumero::Invalido;
    if (!estouro) {
      acc = acc * 10 + (s[i] - '0');
      if (acc > std::int64_t{INT32_MAX} + 1) estouro = true;
    }
  }
  if (estouro || (!negativo && acc > INT32_MAX)) return TNumero::Estouro;
  valor = static_cast<std::int32_t>(negativo ? -acc : acc);
  return TNumero::Ok;
}

// What a line holds, as a message names it: "o símbolo 2 do alfabeto". Built
// into text only when a message needs it.
struct TCampo {
  const char* Nome;
  std::int32_t Indice = -1;
  const char* Resto = "";

  TCampo(const char* nome) : Nome(nome) {}  // NOLINT: a plain name reads best at the call
  TCampo(const char* nome, std::int32_t indice, const char* resto = "")
      : Nome(nome), Indice(indice), Resto(resto) {}

  std::string Texto() const {
    std::string s = Nome;
    if (Indice >= 0) s += " " + std::to_string(Indice);
    return s + Resto;
  }
};

// Splits the file into lines and reads its fields, one line each.
class TLeitor {
 public:
  explicit TLeitor(std::string_view bytes) : bytes_(bytes) {
    const std::size_t fim = bytes_.find(FimDeArquivo);
    if (fim != std::string_view::npos) bytes_ = bytes_.substr(0, fim);
  }

  // The line just read (1-based).
  int Linha() const { return linha_; }

  bool Proxima(std::string_view& linha) {
    if (pos_ >= bytes_.size()) return false;
    std::size_t fim = pos_;
    while (fim < bytes_.size() && bytes_[fim] != '\r' && bytes_[fim] != '\n') ++fim;
    linha = bytes_.substr(pos_, fim - pos_);
    pos_ = fim;
    if (pos_ < bytes_.size()) {
      if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
      ++pos_;
    }
    ++linha_;
    return true;
  }

  std::string_view Texto(const TCampo& campo) {
    std::string_view linha;
    if (!Proxima(linha)) {
      const int n = linha_ + 1;
      if (n == 1)
        throw TFalha{n, VREN_TR("vrn", "Linha 1: o arquivo está vazio; esperava-se ") + campo.Texto()};
      throw TFalha{n, VREN_TR("vrn", "Linha ") + std::to_string(n) +
                          VREN_TR("vrn", ": o arquivo termina antes do fim do fluxograma; esperava-se ") +
                          campo.Texto()};
    }
    return linha;
  }

  std::int32_t Inteiro(const TCampo& campo) {
    const std::string_view linha = Texto(campo);
    std::int32_t v = 0;
    switch (LeInteiro(linha, v)) {
      case TNumero::Ok:
        return v;
      case TNumero::Invalido:
        throw Falha(Cita(linha) + VREN_TR("vrn", " não é um número inteiro válido; esperava-se ") +
                    campo.Texto());
      case TNumero::Estouro:
        throw Falha(
            Cita(linha) +
            VREN_TR("vrn", " está fora do intervalo dos números inteiros (-2147483648 a 2147483647); ") +
            "esperava-se " + campo.Texto());
    }
    return v;
  }

  // The kind of a label: the first integer of its line, after any blanks; the
  // rest of the line is not read.
  int TipoRotulo(const TCampo& campo) {
    const std::string_view linha = Texto(campo);
    std::size_t i = 0;
    while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t')) ++i;
    const bool negativo = i < linha.size() && linha[i] == '-';
    if (negativo) ++i;
    const std::size_t digitos = i;
    std::int64_t v = 0;
    for (; i < linha.size() && linha[i] >= '0' && linha[i] <= '9'; ++i) {
      if (v < 1000) v = v * 10 + (linha[i] - '0');  // anything past 3 is refused anyway
    }
    if (i == digitos) {
      throw Falha(Cita(linha) + VREN_TR("vrn", " não começa por um número; esperava-se ") + campo.Texto() +
                  VREN_TR("vrn", " (de 0 a 3)"));
    }
    if (negativo) v = -v;
    if (v < trPartida || v > trParada) {
      throw Falha(Cita(linha) + VREN_TR("vrn", " não é um tipo de rótulo; esperava-se ") + campo.Texto() +
                  VREN_TR("vrn", ": 0 (partida), 1 (leitura), 2 (atribuição) ou 3 (parada)"));
    }
    return static_cast<int>(v);
  }

  TFalha Falha(const std::string& texto) const {
    return {linha_, VREN_TR("vrn", "Linha ") + std::to_string(linha_) + ": " + texto};
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int linha_ = 0;
};

TPrograma Le(TLeitor& f) {
  TPrograma p;
  p.Nome = f.Texto(VREN_TR("vrn", "o nome do programa"));
  p.Largura = f.Inteiro(VREN_TR("vrn", "a largura da área de desenho"));
  p.Altura = f.Inteiro(VREN_TR("vrn", "a altura da área de desenho"));

  // n <= 0 reads no entry. An empty alphabet is stored as one empty entry.
  const std::int32_t n = f.Inteiro(VREN_TR("vrn", "o número de símbolos do alfabeto"));
  std::vector<std::string> alfabeto;
  for (std::int32_t i = 0; i < n; ++i)
    alfabeto.emplace_back(f.Texto({VREN_TR("vrn", "o símbolo"), i, VREN_TR("vrn", " do alfabeto")}));
  if (alfabeto.size() == 1 && alfabeto[0].empty()) alfabeto.clear();
  p.Alfabeto = std::move(alfabeto);

  p.SimboloAuxiliar = f.Texto(VREN_TR("vrn", "o símbolo auxiliar"));
  p.SimboloVazio = f.Texto(VREN_TR("vrn", "o símbolo da palavra vazia"));

  // A negative count of labels or transitions reads no record, as a negative n
  // does for the alphabet. Nothing is reserved from a count: a huge one in a
  // short file fails at the file's end without claiming memory first.
  const std::int32_t m = f.Inteiro(VREN_TR("vrn", "o número de rótulos"));
  for (std::int32_t i = 0; i < m; ++i) {
    const int tipo = f.TipoRotulo({VREN_TR("vrn", "o tipo do rótulo"), i});
    const std::int32_t x = f.Inteiro({VREN_TR("vrn", "a posição X do rótulo"), i});
    const std::int32_t y = f.Inteiro({VREN_TR("vrn", "a posição Y do rótulo"), i});
    const std::string_view texto = f.Texto({VREN_TR("vrn", "o texto do rótulo"), i});
    // CriaRotulo centres the box on the point (wrapping), which gives the
    // stored corner back for every 32-bit position.
    TRotulo* r = p.CriaRotulo(static_cast<std::uint8_t>(tipo),
                              static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + LarguraRotulo / 2),
                              static_cast<std::int32_t>(static_cast<std::uint32_t>(y) + AlturaRotulo / 2));
    r->Texto = texto;
    p.AdicionaRotulo(r);
    if (r->Tipo == trPartida) p.DefinePartida(r);  // the last start label wins
  }
  const std::int32_t totalRotulos = static_cast<std::int32_t>(p.ListaRotulos.size());

  auto indice = [&](const TCampo& campo) -> TRotulo* {
    const std::int32_t i = f.Inteiro(campo);
    if (i < 0 || i >= totalRotulos) {
      const std::string lista =
          totalRotulos == 0 ? VREN_TR("vrn", "o arquivo não tem rótulos")
                            : VREN_TR("vrn", "os rótulos vão de 0 a ") + std::to_string(totalRotulos - 1);
      throw f.Falha(campo.Texto() + VREN_TR("vrn", " é o rótulo ") + std::to_string(i) +
                    VREN_TR("vrn", ", que não existe (") + lista + ")");
    }
    return p.ListaRotulos[static_cast<std::size_t>(i)];
  };

  // The transitions join the program's list only once all are read: while the
  // list is empty, CriaTransicao merges no caption into an earlier one, so
  // every stored Legenda stays exactly as read.
  const std::int32_t k = f.Inteiro(VREN_TR("vrn", "o número de transições"));
  TListaTransicoes transicoes;
  for (std::int32_t i = 0; i < k; ++i) {
    TRotulo* origem = indice({VREN_TR("vrn", "a origem da transição"), i});
    TRotulo* destino = indice({VREN_TR("vrn", "o destino da transição"), i});
    const std::string_view simbolo = f.Texto({VREN_TR("vrn", "o símbolo da transição"), i});
    const std::string_view legenda = f.Texto({VREN_TR("vrn", "a legenda da transição"), i});
    const TCampo campo(VREN_TR("vrn", "o tipo da transição"), i);
    const std::int32_t tipo = f.Inteiro(campo);
    if (tipo < ttSimples || tipo > ttLaco) {
      throw f.Falha(std::to_string(tipo) + VREN_TR("vrn", " não é um tipo de transição; esperava-se ") +
                    campo.Texto() + VREN_TR("vrn", ": 0 (simples), 1 (leitura) ou 2 (laço)"));
    }
    TTransicao* t = p.CriaTransicao(origem, destino, tipo == ttLer ? 1 : 0);
    t->Simbolo = simbolo;
    t->Legenda = legenda;
    t->Tipo = static_cast<std::uint8_t>(tipo);
    transicoes.push_back(t);
  }
  for (TTransicao* t : transicoes) p.AdicionaTransicao(t);

  // Nothing follows the last transition; empty lines and lines of blanks
  // (spaces, tabs) that an editor may have added are let through.
  std::string_view resto;
  while (f.Proxima(resto)) {
    if (resto.find_first_not_of(" \t") != std::string_view::npos)
      throw f.Falha(Cita(resto) +
                    VREN_TR("vrn", " vem depois da última transição, onde o arquivo deveria terminar"));
  }
  return p;
}

bool Contem(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\x1a", 3)) != std::string_view::npos;
}

// A write that tries again after an interruption and after a partial write.

}  // namespace

TLeitura LeFluxograma(std::string_view bytes) {
  TLeitura leitura;
  TLeitor leitor(bytes);
  try {
    leitura.Programa.emplace(Le(leitor));
  } catch (const TFalha& falha) {
    leitura.Programa.reset();
    leitura.Linha = falha.Linha;
    leitura.Erro = falha.Mensagem;
  }
  return leitura;
}

TLeitura LeArquivoFluxograma(const std::string& caminho) {
  TLeitura leitura;
  // Without O_NONBLOCK, opening a FIFO would wait for a writer.
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    leitura.Erro = errno == ENOENT
                       ? VREN_TR("vrn", "Arquivo não encontrado")
                       : VREN_TR("vrn", "Não foi possível abrir o arquivo: ") + MotivoSistema(errno);
    return leitura;
  }
  auto falha = [fd](std::string erro) {
    ::close(fd);
    TLeitura recusa;
    recusa.Erro = std::move(erro);
    return recusa;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    return falha(VREN_TR("vrn", "Não foi possível abrir o arquivo: ") + MotivoSistema(errno));
  if (S_ISDIR(st.st_mode))
    return falha(VREN_TR("vrn", "Não foi possível abrir o arquivo: ") + MotivoSistema(EISDIR));
  if (!S_ISREG(st.st_mode)) {
    const char* tipo = S_ISFIFO(st.st_mode)                         ? VREN_TR("vrn", "um pipe")
                       : S_ISSOCK(st.st_mode)                       ? VREN_TR("vrn", "um socket")
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? VREN_TR("vrn", "um dispositivo")
                                                                    : VREN_TR("vrn", "de um tipo especial");
    return falha(std::string(VREN_TR("vrn", "Não foi possível abrir o arquivo: não é um arquivo comum (é ")) +
                 tipo + ")");
  }
  const std::uint64_t tamanho = static_cast<std::uint64_t>(st.st_size);
  auto grandeDemais = [&](std::uint64_t bytes) {
    return falha(VREN_TR("vrn", "O arquivo é grande demais para um fluxograma: tem ") +
                 std::to_string(bytes) + VREN_TR("vrn", " bytes, e o limite é de ") +
                 std::to_string(TamanhoMaximoArquivo >> 20) + " MiB (" +
                 std::to_string(TamanhoMaximoArquivo) + VREN_TR("vrn", " bytes)"));
  };
  if (tamanho > TamanhoMaximoArquivo) return grandeDemais(tamanho);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(tamanho));
  char bloco[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, bloco, sizeof bloco);
    if (n < 0) {
      if (errno == EINTR) continue;
      return falha(VREN_TR("vrn", "Não foi possível ler o arquivo: ") + MotivoSistema(errno));
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same bound.
    if (bytes.size() + static_cast<std::size_t>(n) > TamanhoMaximoArquivo)
      return grandeDemais(bytes.size() + static_cast<std::size_t>(n));
    bytes.append(bloco, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return LeFluxograma(bytes);
}

std::optional<std::string> ErroGravacao(const TPrograma& p) {
  const char* TextoQuebra =
      VREN_TR("vrn", " contém uma quebra de linha ou o caractere 26, que o arquivo .vrn não pode guardar");
  if (Contem(p.Nome)) return std::string(VREN_TR("vrn", "O nome do programa")) + TextoQuebra;
  for (std::size_t i = 0; i < p.Alfabeto.size(); ++i) {
    if (Contem(p.Alfabeto[i]))
      return VREN_TR("vrn", "O símbolo ") + std::to_string(i) + VREN_TR("vrn", " do alfabeto") + TextoQuebra;
  }
  if (Contem(p.SimboloAuxiliar)) return std::string(VREN_TR("vrn", "O símbolo auxiliar")) + TextoQuebra;
  if (Contem(p.SimboloVazio)) return std::string(VREN_TR("vrn", "O símbolo da palavra vazia")) + TextoQuebra;
  std::unordered_map<const TRotulo*, std::size_t> indice;
  for (std::size_t i = 0; i < p.ListaRotulos.size(); ++i) {
    const TRotulo* r = p.ListaRotulos[i];
    if (r->Tipo > trParada)
      return VREN_TR("vrn", "O rótulo ") + std::to_string(i) + VREN_TR("vrn", " tem um tipo desconhecido (") +
             std::to_string(r->Tipo) + ")";
    if (Contem(r->Texto)) return VREN_TR("vrn", "O texto do rótulo ") + std::to_string(i) + TextoQuebra;
    indice.emplace(r, i);
  }
  for (std::size_t i = 0; i < p.ListaTransicoes.size(); ++i) {
    const TTransicao* t = p.ListaTransicoes[i];
    if (!indice.contains(t->Origem) || !indice.contains(t->Destino)) {
      return VREN_TR("vrn", "A transição ") + std::to_string(i) +
             VREN_TR("vrn", " liga um rótulo que não está na lista de rótulos");
    }
    if (t->Tipo > ttLaco) {
      return VREN_TR("vrn", "A transição ") + std::to_string(i) +
             VREN_TR("vrn", " tem um tipo desconhecido (") + std::to_string(t->Tipo) + ")";
    }
    if (Contem(t->Simbolo))
      return VREN_TR("vrn", "O símbolo da transição ") + std::to_string(i) + TextoQuebra;
    if (Contem(t->Legenda))
      return VREN_TR("vrn", "A legenda da transição ") + std::to_string(i) + TextoQuebra;
  }
  return std::nullopt;
}

std::string GravaFluxograma(const TPrograma& p) {
  std::string s;
  auto linha = [&s](std::string_view v) {
    s += v;
    s += "\r\n";
  };
  auto numero = [&](std::int64_t v) { linha(std::to_string(v)); };

  linha(p.Nome);
  numero(p.Largura);
  numero(p.Altura);
  if (p.Alfabeto.empty()) {
    numero(1);
    linha("");
  } else {
    numero(static_cast<std::int64_t>(p.Alfabeto.size()));
    for (const std::string& a : p.Alfabeto) linha(a);
  }
  linha(p.SimboloAuxiliar);
  linha(p.SimboloVazio);

  std::unordered_map<const TRotulo*, std::int64_t> indice;
  indice.reserve(p.ListaRotulos.size());
  numero(static_cast<std::int64_t>(p.ListaRotulos.size()));
  for (const TRotulo* r : p.ListaRotulos) {
    indice.emplace(r, static_cast<std::int64_t>(indice.size()));
    numero(r->Tipo);
    numero(r->PosX);
    numero(r->PosY);
    linha(r->Texto);
  }
  auto indiceDe = [&](const TRotulo* r) -> std::int64_t {
    auto it = indice.find(r);
    return it == indice.end() ? -1 : it->second;
  };
  numero(static_cast<std::int64_t>(p.ListaTransicoes.size()));
  for (const TTransicao* t : p.ListaTransicoes) {
    numero(indiceDe(t->Origem));
    numero(indiceDe(t->Destino));
    linha(t->Simbolo);
    linha(t->Legenda);
    numero(t->Tipo);
  }
  return s;
}

bool GravaArquivoFluxograma(const std::string& caminho, const TPrograma& programa, std::string& erro) {
  if (auto e = ErroGravacao(programa)) {
    erro = *e;
    return false;
  }
  return SubstituiArquivo(caminho, GravaFluxograma(programa), erro);
}

}  // namespace vren
