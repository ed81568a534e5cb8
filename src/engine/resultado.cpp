// SPDX-License-Identifier: GPL-3.0-or-later
// The endings of a run: the message the user reads and the code scripts and
// grading files read, from one table.
#include <iterator>

#include "engine/execucao.h"
#include "model/idioma.h"

namespace vren {

namespace {
// Every ending: the message the user reads and its code, by its place in
// CodigosResultado.
enum TIndiceCodigo : std::uint8_t { cAceita, cRejeitada, cIndefinicao, cLimite, cLaco, cSemSaida, cMemoria };
static_assert(std::size(CodigosResultado) == cMemoria + 1);
struct TDescricao {
  TResultado Resultado;
  std::string_view Mensagem;
  TIndiceCodigo Codigo;
};
constexpr TDescricao Descricoes[] = {
    {TResultado::Aceita, VREN_TR_NOOP("execucao", "Palavra Aceita"), cAceita},
    {TResultado::Rejeita, VREN_TR_NOOP("execucao", "Palavra Rejeitada"), cRejeitada},
    {TResultado::Indefinicao, VREN_TR_NOOP("execucao", "Palavra Rejeitada por Indefinição"), cIndefinicao},
    {TResultado::SemSaida, VREN_TR_NOOP("execucao", "Computação interrompida: rótulo sem transição de saída"),
     cSemSaida},
    {TResultado::SemPartida,
     VREN_TR_NOOP("execucao", "O rótulo Partida não tem transição de saída: a computação não começa"),
     cSemSaida},
    {TResultado::Limite, VREN_TR_NOOP("execucao", "Computação interrompida: limite de passos atingido"),
     cLimite},
    {TResultado::Laco,
     VREN_TR_NOOP(
         "execucao",
         "Laço infinito: a máquina voltou ao mesmo rótulo com o mesmo conteúdo de X e nunca vai parar"),
     cLaco},
    {TResultado::Memoria, VREN_TR_NOOP("execucao", "Computação interrompida: limite de memória atingido"),
     cMemoria},
};
const TDescricao* Descricao(TResultado resultado) {
  for (const TDescricao& d : Descricoes)
    if (d.Resultado == resultado) return &d;
  return nullptr;  // Continua: not an ending
}
}  // namespace

std::string_view Mensagem(TResultado resultado) {
  const TDescricao* d = Descricao(resultado);
  return d ? std::string_view(Traduz("execucao", d->Mensagem.data())) : std::string_view();
}

std::string_view Codigo(TResultado resultado) {
  const TDescricao* d = Descricao(resultado);
  return d ? CodigosResultado[d->Codigo] : std::string_view();
}

std::string ListaDeCodigos() {
  std::string lista;
  const std::size_t n = std::size(CodigosResultado);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) lista += i + 1 == n ? VREN_TR("lote", " ou ") : ", ";
    lista += CodigosResultado[i];
  }
  return lista;
}

}  // namespace vren
