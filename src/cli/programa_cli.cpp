// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and verifying a program file for vren-run.
#include "cli/programa_cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "cli/saida.h"
#include "engine/exercicio.h"
#include "engine/verificacao.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren::cli {

namespace {

// Loads a program for a run: reads the file, verifies what was read, and hands the program over
// only when both steps pass. CarregaPrograma drives this, and the two helpers word the message
// about a label without a transition. Each failure prints its reason on standard error and returns
// its own exit status, leaving the caller's `programa` untouched.
const char* NomeTipo(std::uint8_t tipo) {
  switch (tipo) {
    case trPartida:
      return "partida";
    case trLer:
      return "leitura";
    case trAtribuicao:
      return VREN_TR("vren_run", "atribuição");
    case trParada:
      return "parada";
    default:
      return "desconhecido";
  }
}

// The label that the third check found without any transition, as the
// application highlights it: its place in the file, kind, caption, position.
void DescreveRotuloComErro(const TPrograma& programa, const TRotulo* rotulo) {
  const auto& lista = programa.ListaRotulos;
  // Compared by address, not by content, so two labels with equal text and kind are still told
  // apart.
  const auto it = std::find(lista.begin(), lista.end(), rotulo);
  if (it == lista.end()) return;
  // The number is the distance from the start of the list: the first label is printed as 0, the
  // third as 2.
  std::fprintf(
      stderr,
      VREN_TR("vren_run",
              "Rótulo sem transição: o rótulo %zu do arquivo (contando de 0, como nas transições), do "
              "tipo %s, com o texto %s, na posição X=%d, Y=%d\n"),
      static_cast<std::size_t>(it - lista.begin()), NomeTipo(rotulo->Tipo),
      Aspas(cp1252::ParaUtf8(rotulo->Texto)).c_str(), static_cast<int>(rotulo->PosX),
      static_cast<int>(rotulo->PosY));
}

}  // namespace

int CarregaPrograma(const std::string& caminho, std::optional<TPrograma>& programa) {
  TLeitura leitura = LeArquivoFluxograma(caminho);
  if (!leitura.Ok()) {
    // An exercise given for a program: say so, rather than quote its bytes.
    char inicio[4] = {};
    // O_NONBLOCK keeps the open from waiting when the path is a FIFO without a writer.
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // The && order matters: a failed open skips the read, and a file shorter than 4 bytes never
    // reaches PareceExercicio, falling through to the reader's own message.
    const bool exercicio =
        fd >= 0 && ::read(fd, inicio, 4) == 4 && PareceExercicio(std::string_view(inicio, 4));
    if (fd >= 0) ::close(fd);
    if (exercicio) {
      std::fprintf(
          stderr,
          VREN_TR("vren_run", "vren-run: %s: o arquivo é um exercício (.vrnx), não um programa (.vrn)\n"),
          TextoSeguro(caminho).c_str());
      return SaidaArquivo;
    }
    std::fprintf(stderr, "vren-run: %s: %s\n", TextoSeguro(caminho).c_str(),
                 TextoSeguro(leitura.Erro).c_str());
    return SaidaArquivo;
  }
  const TVerificacao v = Verifica(*leitura.Programa);
  if (!v.Ok) {
    std::fprintf(stderr, VREN_TR("vren_run", "vren-run: %s: o programa não passou na verificação:\n"),
                 caminho.c_str());
    for (const std::string& l : v.Linhas) std::fprintf(stderr, "%s\n", l.c_str());
    // RotuloComErro is looked up in this same program's list, so this has to run while `leitura`
    // still holds the program.
    if (v.RotuloComErro) DescreveRotuloComErro(*leitura.Programa, v.RotuloComErro);
    return SaidaVerificacao;
  }
  programa = std::move(leitura.Programa);
  // -1 cannot be mistaken for an exit status, since SaidaOk is already 0.
  return -1;
}

}  // namespace vren::cli
