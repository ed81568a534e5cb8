// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/vrn.h"
#include "fuzz/propriedades_vrn.h"

namespace vren {
namespace {

// Checks that flowchart programs survive the trip between the text format and TPrograma. Bytes
// enter through LeFluxograma, or from disk through LeArquivoFluxograma; GravaFluxograma turns a
// program back into text, and propriedades::Diferenca compares two programs, an empty string
// meaning that they match. Good fixtures lie directly under kDados and malformed ones in its
// "ruins" folder. Linhas and Junta take a fixture apart and rebuild it, so that one valid text can
// be given other line ends or be cut short. Failed reads are checked by line number, counted from
// 1, and by message.
const std::string kDados = std::string(VREN_TEST_DATA) + "/vrn/";

// Binary mode keeps CR, LF and Ctrl-Z exactly as stored, which the byte comparisons rely on. A
// file that does not open fails the test but still returns an empty string.
std::string Conteudo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  EXPECT_TRUE(f) << caminho;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every line, the last one included, must end in CR LF; the ends are dropped and empty lines kept.
// "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> Linhas(const std::string& crlf) {
  std::vector<std::string> v;
  std::size_t i = 0;
  while (i < crlf.size()) {
    const std::size_t fim = crlf.find("\r\n", i);
    v.push_back(crlf.substr(i, fim - i));
    i = fim + 2;
  }
  return v;
}

// The reverse of Linhas: `fim` follows every line, also the last, so with the default end
// Junta(Linhas(x)) gives x back.
std::string Junta(const std::vector<std::string>& linhas, const std::string& fim = "\r\n") {
  std::string s;
  for (const auto& l : linhas) s += l + fim;
  return s;
}

// For tests that expect a valid text. ASSERT_TRUE cannot be used in a function that returns a
// value, so a failed read is recorded and an empty program handed back, without dereferencing the
// missing one.
TPrograma Le(const std::string& bytes) {
  TLeitura l = LeFluxograma(bytes);
  EXPECT_TRUE(l.Ok()) << l.Erro;
  return l.Ok() ? std::move(*l.Programa) : TPrograma();
}

// The program of the example file, built the way the editor builds it.
TPrograma ProgramaPar() {
  TPrograma p;
  p.Nome = "par";
  p.Largura = 534;
  p.Altura = 346;
  p.Alfabeto = {"a", "b"};
  TRotulo* partida = p.CriaRotulo(trPartida, 70, 40);
  TRotulo* aceita = p.CriaRotulo(trParada, 70, 140, {}, true);
  for (TRotulo* r : {partida, aceita}) p.AdicionaRotulo(r);
  p.DefinePartida(partida);
  p.AdicionaTransicao(p.CriaTransicao(partida, aceita, 0));
  return p;
}

TEST(ArquivoVrn, TheExampleProgramWritesTheExampleFileByteForByte) {
  const std::string arquivo = Conteudo(kDados + "par.vrn");
  ASSERT_EQ(Linhas(arquivo).size(), 23u);
  EXPECT_EQ(GravaFluxograma(ProgramaPar()), arquivo);
}

TEST(ArquivoVrn, TheExampleFileReadsBackToItsProgram) {
  const TLeitura l = LeArquivoFluxograma(kDados + "par.vrn");
  ASSERT_TRUE(l.Ok()) << l.Erro;
  const TPrograma& p = *l.Programa;
  EXPECT_EQ(propriedades::Diferenca(p, ProgramaPar()), "");
  ASSERT_EQ(p.ListaRotulos.size(), 2u);
  // Pointers are compared, not contents: the start label must be the very object in the program's
  // list, and so must both ends of the transition below.
  EXPECT_EQ(p.RotuloPartida, p.ListaRotulos[0]);
  // CriaRotulo was given the point (70, 140), but the label holds (40, 120): the position kept,
  // and written to the file, is offset from that point by 30 and 20.
  EXPECT_EQ(p.ListaRotulos[1]->PosX, 40);
  EXPECT_EQ(p.ListaRotulos[1]->PosY, 120);
  EXPECT_EQ(p.ListaRotulos[1]->Texto, "Aceita");
  ASSERT_EQ(p.ListaTransicoes.size(), 1u);
  EXPECT_EQ(p.ListaTransicoes[0]->Origem, p.ListaRotulos[0]);
  EXPECT_EQ(p.ListaTransicoes[0]->Destino, p.ListaRotulos[1]);
  EXPECT_EQ(p.ListaTransicoes[0]->Tipo, ttSimples);
}

TEST(ArquivoVrn, StoredFieldsComeBackAsStored) {
  // Text stays in Windows-1252 from file to model, so the expected strings are raw bytes: \xE7 is
  // one byte here, not the two of UTF-8.
  const std::string arquivo = Conteudo(kDados + "detalhes.vrn");
  const TPrograma p = Le(arquivo);
  EXPECT_EQ(p.Nome, "M\xE1quina \xE9 a\xE7\xE3o");
  EXPECT_EQ(p.Largura, -1);
  EXPECT_EQ(p.Altura, 2147483647);
  EXPECT_EQ(p.Alfabeto, (std::vector<std::string>{"a", "\xE7", "\x80"}));
  EXPECT_EQ(p.SimboloAuxiliar, "\xA7");
  EXPECT_EQ(p.SimboloVazio, "\xB5");
  ASSERT_EQ(p.ListaRotulos.size(), 5u);
  // Both ends of the 32-bit range must come through without being clamped or overflowing.
  EXPECT_EQ(p.ListaRotulos[0]->PosX, INT32_MIN);
  EXPECT_EQ(p.ListaRotulos[0]->PosY, -20);
  EXPECT_EQ(p.ListaRotulos[1]->PosX, INT32_MAX);
  EXPECT_EQ(p.ListaRotulos[1]->PosY, INT32_MIN);
  // "0 início": the kind is the first number of its line.
  EXPECT_EQ(p.ListaRotulos[3]->Tipo, trPartida);
  EXPECT_EQ(p.RotuloPartida, p.ListaRotulos[3]) << "the last start label read starts the program";
  EXPECT_EQ(p.ListaRotulos[4]->Texto, "X <--- X\xE7");
  ASSERT_EQ(p.ListaTransicoes.size(), 6u);
  // Parallel read transitions keep their own stored captions.
  EXPECT_EQ(p.ListaTransicoes[1]->Legenda, "a");
  // A caption is taken from the file, not worked out again from the symbols: this one lists two
  // symbols while its parallel transition lists one.
  EXPECT_EQ(p.ListaTransicoes[2]->Legenda, "\xE7,a");
  EXPECT_EQ(p.ListaTransicoes[2]->Simbolo, "\xE7");
  EXPECT_EQ(p.ListaTransicoes[3]->Tipo, ttLaco);
  EXPECT_EQ(p.ListaTransicoes[3]->Simbolo, "\x80");
  EXPECT_EQ(p.ListaTransicoes[3]->Legenda, "");

  // Written back, only the kind line with text after its number changes.
  std::vector<std::string> esperado = Linhas(arquivo);
  // The literal is split because a hex escape takes in every hex digit after it, and the "c" of
  // "cio" is one. Index 22 is the kind of label 3: ten header lines, with three symbols, then
  // three labels of four lines each.
  ASSERT_EQ(esperado[22],
            "0 in\xED"
            "cio");
  // The model keeps just the number of the kind, so the text after it cannot be written back.
  esperado[22] = "0";
  const std::string gravado = GravaFluxograma(p);
  EXPECT_EQ(gravado, Junta(esperado));
  EXPECT_EQ(propriedades::Diferenca(Le(gravado), p), "");
}

TEST(ArquivoVrn, ProgramBuiltInTheEditorRoundTrips) {
  TPrograma p;
  p.Nome =
      "r\xF3tulos e transi\xE7\xF5"
      "es";
  p.Largura = 1200;
  p.Altura = 900;
  p.Alfabeto = {"a", "b", "c"};
  p.SimboloAuxiliar = "$";
  p.SimboloVazio = "\xE5";
  TRotulo* s = p.CriaRotulo(trPartida, 10, -5);
  TRotulo* l = p.CriaRotulo(trLer, -500, 300);
  TRotulo* at = p.CriaRotulo(trAtribuicao, 400, 400, "$");
  TRotulo* ac = p.CriaRotulo(trParada, 100, 600, {}, true);
  TRotulo* rj = p.CriaRotulo(trParada, 300, 600, {}, false);
  for (TRotulo* r : {s, l, at, ac, rj}) p.AdicionaRotulo(r);
  p.DefinePartida(s);
  // The order of the calls to liga fixes the transition indices used below: 1 and 2 are the
  // parallel reads, 3 is the self-loop.
  auto liga = [&](TRotulo* o, TRotulo* d, const std::string& simbolo, std::uint8_t ler) {
    p.AdicionaTransicao(p.CriaTransicao(o, d, ler, simbolo));
  };
  liga(s, l, "", 0);
  liga(l, ac, "a", 1);
  liga(l, ac, "b", 1);  // merges the caption into the earlier one: both "b,a"
  liga(l, l, "c", 1);   // self-loop
  liga(l, at, "\xE5", 1);
  liga(at, rj, "", 0);
  // Makes sure the captions were merged before saving; otherwise the round trip would not show
  // that a caption differing from its own symbol is kept.
  ASSERT_EQ(p.ListaTransicoes[1]->Legenda, "b,a");

  const std::string gravado = GravaFluxograma(p);
  const TPrograma q = Le(gravado);
  EXPECT_EQ(propriedades::Diferenca(q, p), "");
  EXPECT_EQ(q.ListaTransicoes[1]->Legenda, "b,a");
  EXPECT_EQ(q.ListaTransicoes[2]->Legenda, "b,a");
  EXPECT_EQ(q.ListaTransicoes[3]->Tipo, ttLaco);
  EXPECT_EQ(q.ListaTransicoes[3]->Simbolo, "c");
  // Just "a", "b" and "c" count; the auxiliary and empty-word symbols are held outside the
  // alphabet.
  EXPECT_EQ(q.NumSimbolos(), 3);
  // Writing what was read must give the same bytes, so repeated saves do not drift.
  EXPECT_EQ(GravaFluxograma(q), gravado);
}

TEST(ArquivoVrn, EmptyAlphabetIsStoredAsOneEmptyEntry) {
  const std::string arquivo = Conteudo(kDados + "vazio_novo.vrn");
  EXPECT_EQ(GravaFluxograma(TPrograma()), arquivo);
  const TPrograma p = Le(arquivo);
  // Reading must give no symbols at all here, not one symbol with empty text.
  EXPECT_EQ(p.NumSimbolos(), 0);
  EXPECT_EQ(p.Nome, "");
  EXPECT_TRUE(p.ListaRotulos.empty());
  EXPECT_TRUE(p.ListaTransicoes.empty());
  EXPECT_EQ(p.RotuloPartida, nullptr);

  // Empty entries among others are kept.
  TPrograma q;
  // The empty entry comes last here, so a reader that dropped empty symbols wherever it met them
  // would fail.
  q.Alfabeto = {"a", ""};
  EXPECT_EQ(Le(GravaFluxograma(q)).Alfabeto, q.Alfabeto);
}

TEST(ArquivoVrn, LineEndsAndEndOfFileMarkers) {
  const std::vector<std::string> par = Linhas(Conteudo(kDados + "par.vrn"));
  const TPrograma esperado = ProgramaPar();
  std::string semFim = Junta(par, "\n");
  // Takes off the single LF that Junta put after the last line.
  semFim.pop_back();
  // Each case has to read as the same program. In the mixed one the first 10 lines end in LF and
  // the other 13 in CR, so the kind of end must be recognised line by line. Ctrl-Z closes the text
  // even where it replaces the last CR LF, and whatever follows it is ignored.
  const struct {
    const char* caso;
    std::string bytes;
  } casos[] = {
      {"CR LF", Junta(par)},
      {"LF", Junta(par, "\n")},
      {"CR", Junta(par, "\r")},
      {"last line without an end", semFim},
      {"mixed", Junta(std::vector<std::string>(par.begin(), par.begin() + 10), "\n") +
                    Junta(std::vector<std::string>(par.begin() + 10, par.end()), "\r")},
      {"Ctrl-Z and garbage after it", Junta(par) + "\x1a"
                                                   "lixo\r\n\x01\x02"},
      {"Ctrl-Z in place of the last line end", Junta(par).substr(0, Junta(par).size() - 2) + "\x1a"},
      {"blank lines at the end", Junta(par) + "\r\n\r\n\n"},
      {"lines of spaces and tabs at the end", Junta(par) + "  \r\n\t\r\n \t \n   "},
  };
  for (const auto& c : casos) {
    const TLeitura l = LeFluxograma(c.bytes);
    ASSERT_TRUE(l.Ok()) << c.caso << ": " << l.Erro;
    EXPECT_EQ(propriedades::Diferenca(*l.Programa, esperado), "") << c.caso;
  }
  const TLeitura lf = LeArquivoFluxograma(kDados + "paridade_lf.vrn");
  const TLeitura crlf = LeArquivoFluxograma(kDados + "paridade.vrn");
  ASSERT_TRUE(lf.Ok()) << lf.Erro;
  ASSERT_TRUE(crlf.Ok()) << crlf.Erro;
  EXPECT_EQ(propriedades::Diferenca(*lf.Programa, *crlf.Programa), "");
}

TEST(ArquivoVrn, CountsOfZeroOrLessReadNoRecords) {
  // The lines run: name, width, height, n, the n symbols, auxiliary symbol, empty-word symbol, m,
  // four lines per label, k. A count of zero or less takes up its own line and no more: after n =
  // -4 the next line, "#", is already the auxiliary symbol.
  const struct {
    const char* caso;
    std::vector<std::string> linhas;
    int simbolos, rotulos;
  } casos[] = {
      {"n = 0", {"p", "1", "2", "0", "#", "e", "0", "0"}, 0, 0},
      {"n < 0", {"p", "1", "2", "-4", "#", "e", "0", "0"}, 0, 0},
      {"m < 0", {"p", "1", "2", "1", "a", "#", "e", "-1", "0"}, 1, 0},
      {"k < 0", {"p", "1", "2", "1", "a", "#", "e", "1", "3", "0", "0", "Rejeita", "-2147483648"}, 1, 1},
  };
  for (const auto& c : casos) {
    const TLeitura l = LeFluxograma(Junta(c.linhas));
    ASSERT_TRUE(l.Ok()) << c.caso << ": " << l.Erro;
    // Shows that the reader is still in step after the alphabet; had it consumed a line for a
    // symbol, "e" would be found here.
    EXPECT_EQ(l.Programa->SimboloAuxiliar, "#") << c.caso;
    EXPECT_EQ(l.Programa->NumSimbolos(), c.simbolos) << c.caso;
    EXPECT_EQ(static_cast<int>(l.Programa->ListaRotulos.size()), c.rotulos) << c.caso;
    EXPECT_TRUE(l.Programa->ListaTransicoes.empty()) << c.caso;
  }
}

TEST(ArquivoVrn, BadFilesNameTheLineAndWhatWasExpected) {
  const struct {
    const char* arquivo;
    int linha;
    const char* mensagem;
  } casos[] = {
      {"vazio.vrn", 1, "Linha 1: o arquivo está vazio; esperava-se o nome do programa"},
      {"contagem_texto.vrn", 4,
       "Linha 4: 'dois' não é um número inteiro válido; esperava-se o número de símbolos do alfabeto"},
      {"indice_m.vrn", 19,
       "Linha 19: a origem da transição 0 é o rótulo 2, que não existe (os rótulos vão de 0 a 1)"},
      {"indice_negativo.vrn", 20, "Linha 20: o destino da transição 0 é o rótulo -1, que não existe"},
      {"tipo_rotulo_fora.vrn", 14, "Linha 14: '7' não é um tipo de rótulo; esperava-se o tipo do rótulo 1"},
      {"tipo_rotulo_sem_numero.vrn", 10,
       "Linha 10: 'Partida' não começa por um número; esperava-se o tipo do rótulo 0 (de 0 a 3)"},
      {"tipo_transicao_fora.vrn", 23,
       "Linha 23: 3 não é um tipo de transição; esperava-se o tipo da transição 0: 0 (simples), 1 (leitura) "
       "ou "
       "2 (laço)"},
      {"rotulos_enorme.vrn", 10,
       "Linha 10: o arquivo termina antes do fim do fluxograma; esperava-se o tipo do rótulo 0"},
      {"transicoes_enorme.vrn", 19,
       "Linha 19: o arquivo termina antes do fim do fluxograma; esperava-se a origem"},
      {"alfabeto_enorme.vrn", 7,
       "Linha 7: o arquivo termina antes do fim do fluxograma; esperava-se o símbolo 2"},
      {"estouro.vrn", 2,
       "Linha 2: '99999999999' está fora do intervalo dos números inteiros (-2147483648 a 2147483647); "
       "esperava-se a largura"},
      {"numero_com_branco.vrn", 2, "Linha 2: '534 ' não é um número inteiro válido"},
      {"lixo_depois.vrn", 24, "Linha 24: 'fim?' vem depois da última transição"},
      {"cortado_no_rotulo.vrn", 16, "esperava-se a posição Y do rótulo 1"},
      {"binario.vrn", 2, "não é um número inteiro válido; esperava-se a largura da área de desenho"},
  };
  for (const auto& c : casos) {
    const TLeitura l = LeArquivoFluxograma(kDados + "ruins/" + c.arquivo);
    EXPECT_FALSE(l.Ok()) << c.arquivo;
    EXPECT_EQ(l.Linha, c.linha) << c.arquivo << ": " << l.Erro;
    // A search rather than an equality, because several entries hold just a part of the message.
    EXPECT_NE(l.Erro.find(c.mensagem), std::string::npos) << c.arquivo << ": " << l.Erro;
    // The message is UTF-8 but must also be expressible in Windows-1252, even when it quotes a
    // line of arbitrary bytes.
    EXPECT_TRUE(cp1252::DeUtf8(l.Erro).has_value()) << c.arquivo;
  }
}

TEST(ArquivoVrn, OnlyBlanksMayFollowTheLastTransition) {
  const std::string par = Conteudo(kDados + "par.vrn");
  const struct {
    const char* caso;
    std::string resto;
    int linha;
    const char* mensagem;
  } casos[] = {
      {"text after blank lines", " \r\n\r\n\tfim\r\n", 26, "Linha 26: '\\x09fim' vem depois da última"},
      {"a blank before text", "  x", 24, "Linha 24: '  x' vem depois da última transição"},
      {"a control byte is not a blank", " \x0b \r\n", 24, "Linha 24: ' \\x0B ' vem depois"},
  };
  for (const auto& c : casos) {
    const TLeitura l = LeFluxograma(par + c.resto);
    EXPECT_FALSE(l.Ok()) << c.caso;
    EXPECT_EQ(l.Linha, c.linha) << c.caso << ": " << l.Erro;
    EXPECT_NE(l.Erro.find(c.mensagem), std::string::npos) << c.caso << ": " << l.Erro;
  }
}

TEST(ArquivoVrn, AFileCutShortAnywhereFailsAtItsEnd) {
  const std::vector<std::string> linhas = Linhas(Conteudo(kDados + "paridade.vrn"));
  for (std::size_t n = 0; n < linhas.size(); ++n) {
    const std::string cortado = Junta(std::vector<std::string>(linhas.begin(), linhas.begin() + n));
    const TLeitura l = LeFluxograma(cortado);
    EXPECT_FALSE(l.Ok()) << n;
    EXPECT_EQ(l.Linha, static_cast<int>(n) + 1) << l.Erro;
    EXPECT_NE(l.Erro.find("esperava-se"), std::string::npos) << l.Erro;
  }
}

TEST(ArquivoVrn, QuotedLineTextIsShownSafely) {
  // Control bytes are spelled out and long lines cut, so that the message can
  // be shown in a dialog or a terminal.
  const TLeitura l = LeFluxograma("p\r\n\x01\x7f\x81" + std::string(100, '9') + "\r\n");
  ASSERT_FALSE(l.Ok());
  // Each of the three bytes becomes four visible characters, and the nines follow directly. \x81
  // has no character in Windows-1252, so it is spelled out like a control byte.
  EXPECT_NE(l.Erro.find("'\\x01\\x7F\\x819999"), std::string::npos) << l.Erro;
  EXPECT_NE(l.Erro.find("...'"), std::string::npos) << l.Erro;
  // A byte that does have a character is shown as that character, converted to UTF-8.
  const TLeitura acento = LeFluxograma("p\r\n\xE7\r\n");
  EXPECT_NE(acento.Erro.find("'ç' não é um número"), std::string::npos) << acento.Erro;
}

TEST(ArquivoVrn, FilesThatCannotBeOpened) {
  const TLeitura ausente = LeArquivoFluxograma(kDados + "nao_existe.vrn");
  EXPECT_FALSE(ausente.Ok());
  EXPECT_EQ(ausente.Linha, 0);
  EXPECT_EQ(ausente.Erro, "Arquivo não encontrado");
  const TLeitura pasta = LeArquivoFluxograma(kDados + "ruins");
  EXPECT_FALSE(pasta.Ok());
  EXPECT_EQ(pasta.Erro, "Não foi possível abrir o arquivo: é uma pasta, não um arquivo");
}

// What is not a regular file is refused before anything is read (a device may
// never end, a FIFO would wait for a writer), and so is a file larger than the
// bound.
TEST(ArquivoVrn, OnlyRegularFilesWithinTheSizeBoundAreRead) {
  namespace fs = std::filesystem;
  std::string modelo = (fs::temp_directory_path() / "vren_vrn_XXXXXX").string();
  // mkdtemp overwrites the X's in the string itself, so it needs a writable buffer, and the
  // folder's path can be taken from `modelo` only afterwards.
  ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
  const fs::path pasta = modelo;
  const fs::path fifo = pasta / "fifo.vrn";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path grande = pasta / "grande.vrn";
  // Starts with a valid program, so that the size is what gets it refused.
  std::ofstream(grande, std::ios::binary) << Conteudo(kDados + "par.vrn");
  fs::resize_file(grande, TamanhoMaximoArquivo + 1);  // sparse: costs no disk
  const fs::path pequeno = pasta / "par.vrn";
  std::ofstream(pequeno, std::ios::binary) << Conteudo(kDados + "par.vrn");

  // The bound is 256 * 1024 * 1024 = 268435456 bytes, and the large file is one byte over it.
  const struct {
    std::string caminho;
    const char* mensagem;
  } casos[] = {
      {"/dev/zero", "Não foi possível abrir o arquivo: não é um arquivo comum (é um dispositivo)"},
      {"/dev/null", "Não foi possível abrir o arquivo: não é um arquivo comum (é um dispositivo)"},
      {fifo.string(), "Não foi possível abrir o arquivo: não é um arquivo comum (é um pipe)"},
      {grande.string(),
       "O arquivo é grande demais para um fluxograma: tem 268435457 bytes, e o limite é de 256 MiB "
       "(268435456 bytes)"},
  };
  for (const auto& c : casos) {
    const TLeitura l = LeArquivoFluxograma(c.caminho);
    EXPECT_FALSE(l.Ok()) << c.caminho;
    EXPECT_EQ(l.Linha, 0) << c.caminho;
    EXPECT_EQ(l.Erro, c.mensagem) << c.caminho;
  }
  // A regular file within the bound still reads, through a symbolic link too.
  fs::create_symlink(pequeno, pasta / "atalho.vrn");
  // The checks must look at the target of the link, since a symbolic link is not itself a regular
  // file.
  const TLeitura l = LeArquivoFluxograma((pasta / "atalho.vrn").string());
  EXPECT_TRUE(l.Ok()) << l.Erro;
  fs::remove_all(pasta);
}

}  // namespace
}  // namespace vren
