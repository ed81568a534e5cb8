// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises: the criteria's and feedback levels' names, the expected endings
// as the file numbers them, an exercise's own accessors and the limits every
// exercise is held to (exercicio.h). The file format is exercicio_arquivo.cpp,
// making and grading exercicio_correcao.cpp, the sample of longer words
// exercicio_amostra.cpp, what a student reads exercicio_retorno.cpp.
#include <algorithm>
#include <string>

#include "engine/exercicio.h"
#include "engine/exercicio_interno.h"
#include "model/idioma.h"

namespace vren {

using namespace interno;

// ---------------------------------------------------------------------------
// Criteria and expected endings

std::string_view NomeCriterio(TCriterio c) {
  // With no default case, a compiler can warn when a new criterion has no name here; the empty
  // return after the switch serves values outside the enum.
  switch (c) {
    case TCriterio::Aceitacao:
      return "aceitacao";
    case TCriterio::Resultado:
      return "resultado";
    case TCriterio::XFinal:
      return "x-final";
  }
  return {};
}

// Searches by comparing with NomeCriterio, so each spelling is written once. A new criterion must
// also join this list, or its name will not be read back.
std::optional<TCriterio> CriterioDoNome(std::string_view nome) {
  for (TCriterio c : {TCriterio::Aceitacao, TCriterio::Resultado, TCriterio::XFinal})
    if (nome == NomeCriterio(c)) return c;
  return std::nullopt;
}

std::string NomeLegivelCriterio(TCriterio c) {
  switch (c) {
    case TCriterio::Aceitacao:
      return VREN_TR("exercicio", "aceitação");
    case TCriterio::Resultado:
      return VREN_TR("exercicio", "resultado");
    case TCriterio::XFinal:
      return VREN_TR("exercicio", "X final");
  }
  return {};
}

std::string_view NomeNivelRetorno(TNivelRetorno n) {
  switch (n) {
    case TNivelRetorno::Nota:
      return "nota";
    case TNivelRetorno::Palavra:
      return "palavra";
    case TNivelRetorno::Completo:
      return "completo";
  }
  return {};
}

std::optional<TNivelRetorno> NivelRetornoDoNome(std::string_view nome) {
  for (TNivelRetorno n : {TNivelRetorno::Nota, TNivelRetorno::Palavra, TNivelRetorno::Completo})
    if (nome == NomeNivelRetorno(n)) return n;
  return std::nullopt;
}

// The table holds the untranslated texts and Traduz runs at each call, so a static table does not
// fix the language at first use.
std::string NomeLegivelCodigo(std::string_view codigo) {
  struct {
    std::string_view Codigo;
    const char* Nome;
  } static const nomes[] = {
      {"ACEITA", VREN_TR_NOOP("exercicio", "aceita")},
      {"REJEITADA", VREN_TR_NOOP("exercicio", "rejeitada")},
      {"INDEFINICAO", VREN_TR_NOOP("exercicio", "rejeitada por indefinição")},
      {"LIMITE", VREN_TR_NOOP("exercicio", "limite de passos atingido")},
      {"LACO", VREN_TR_NOOP("exercicio", "laço infinito")},
      {"SEM_SAIDA", VREN_TR_NOOP("exercicio", "rótulo sem saída")},
      {"MEMORIA", VREN_TR_NOOP("exercicio", "memória esgotada")},
  };
  for (const auto& n : nomes)
    if (n.Codigo == codigo) return Traduz("exercicio", n.Nome);
  return std::string(codigo);
}

std::string NomeLegivelResultado(TResultado r) { return NomeLegivelCodigo(Codigo(r)); }

// These keys are not translated, unlike the names of NomeLegivelTipoDiferenca.
std::string_view ChaveTipoDiferenca(TTipoDiferenca t) {
  switch (t) {
    case TTipoDiferenca::AceitaIndevidamente:
      return "aceita-indevidamente";
    case TTipoDiferenca::RejeitaIndevidamente:
      return "rejeita-indevidamente";
    case TTipoDiferenca::NaoPara:
      return "nao-para";
    case TTipoDiferenca::OutroFim:
      return "outro-fim";
    case TTipoDiferenca::OutroX:
      return "outro-x";
  }
  return {};
}

std::string NomeLegivelTipoDiferenca(TTipoDiferenca t) {
  switch (t) {
    case TTipoDiferenca::AceitaIndevidamente:
      return VREN_TR("exercicio", "aceita indevidamente");
    case TTipoDiferenca::RejeitaIndevidamente:
      return VREN_TR("exercicio", "rejeitada indevidamente");
    case TTipoDiferenca::NaoPara:
      return VREN_TR("exercicio", "o programa não para");
    case TTipoDiferenca::OutroFim:
      return VREN_TR("exercicio", "outro fim");
    case TTipoDiferenca::OutroX:
      return VREN_TR("exercicio", "outro X final");
  }
  return {};
}

// Presumes a run already found to disagree: one that agrees would fall through to OutroX. The
// order of the tests decides the kind. With ACEITA expected and a halting run that does not
// accept, aceitou is false and deviaAceitar true, which gives RejeitaIndevidamente.
TTipoDiferenca TipoDiferenca(TCriterio, TEsperado esperado, TResultado obtido) {
  // Must come first: a run that does not halt has not accepted either, and would otherwise count
  // as a wrong rejection whenever the model accepts.
  if (!Parou(obtido)) return TTipoDiferenca::NaoPara;
  const bool aceitou = obtido == TResultado::Aceita;
  const bool deviaAceitar = CodigoEsperado(esperado) == Codigo(TResultado::Aceita);
  if (aceitou && !deviaAceitar) return TTipoDiferenca::AceitaIndevidamente;
  if (!aceitou && deviaAceitar) return TTipoDiferenca::RejeitaIndevidamente;
  if (Codigo(obtido) != CodigoEsperado(esperado)) return TTipoDiferenca::OutroFim;
  // The endings are equal by now, so only the final X is left to differ.
  return TTipoDiferenca::OutroX;
}

TEsperado EsperadoDe(TResultado r) {
  const std::string_view c = Codigo(r);
  // The value is the index plus one, which keeps 0 free for EsperadoFora. The file stores these
  // values, so reordering CodigosResultado would change what existing files mean.
  for (std::size_t i = 0; i < NumCodigos; ++i)
    if (c == CodigosResultado[i]) return static_cast<TEsperado>(i + 1);
  return EsperadoFora;
}

std::string_view CodigoEsperado(TEsperado e) {
  // Guards both ends of the table: 0 would index before its first code, and a byte above
  // NumCodigos past its last.
  if (e == EsperadoFora || e > NumCodigos) return {};
  return CodigosResultado[e - 1];
}

// Trims a view and copies only the result: "# Pares \r\nTexto" gives "Pares". A statement that
// starts with an empty line has an empty title.
std::string TExercicio::Titulo() const {
  std::string_view t = Enunciado;
  // The UTF-8 byte order mark has to go first, or it would hide a leading '#' or blank from the
  // trimming below.
  if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
  // Without a newline, find returns npos and substr keeps the whole text.
  t = t.substr(0, t.find('\n'));
  while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == '\t')) t.remove_suffix(1);
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '#')) t.remove_prefix(1);
  return std::string(t);
}

// Scans all of Esperados on each call, and so does Palavras through it; keep the value when a loop
// needs it.
std::uint64_t TExercicio::Fora() const {
  return static_cast<std::uint64_t>(std::count(Esperados.begin(), Esperados.end(), EsperadoFora));
}

// Extras count in full. With 15 entries, 2 of them EsperadoFora, and 1 extra, the result is 14.
std::uint64_t TExercicio::Palavras() const { return Esperados.size() - Fora() + Extras.size(); }

// Each X starts where the previous one ends: with ends 2, 2, 5, word 0 is bytes 0 to 1, word 1 is
// empty and word 2 is bytes 2 to 4. The view points into XsEsperados, so a later AnexaXEsperado
// may invalidate it.
std::string_view TExercicio::XEsperado(std::size_t i) const {
  if (i >= FimXEsperado.size()) return {};
  const std::size_t inicio = i == 0 ? 0 : FimXEsperado[i - 1];
  return std::string_view(XsEsperados).substr(inicio, FimXEsperado[i] - inicio);
}

// Call once per word in enumeration order, with an empty x for a word left out; a skipped call
// would shift every later index. Ends are kept in 32 bits, so XsEsperados must stay under 2^32
// bytes.
void TExercicio::AnexaXEsperado(std::string_view x) {
  XsEsperados += x;
  FimXEsperado.push_back(static_cast<std::uint32_t>(XsEsperados.size()));
}

std::string TExercicio::ExcessoDeRotulos(const TPrograma& programa) const {
  const std::uint64_t n = programa.ListaRotulos.size();
  // The bound itself is allowed: with MaxRotulos 10, a program of 10 labels passes and one of 11
  // gets the message.
  if (MaxRotulos == 0 || n <= MaxRotulos) return {};
  return VREN_TR("exercicio", "o programa tem ") + std::to_string(n) +
         VREN_TR("exercicio", " rótulos, e o exercício permite no máximo ") + std::to_string(MaxRotulos);
}

std::string ErroLimitesExercicio(const TExercicio& e) {
  if (e.Palavras() == 0)
    return VREN_TR("exercicio",
                   "o exercício não tem nenhuma palavra para conferir: o modelo não parou em nenhuma (todas "
                   "ficaram de fora), e então todo programa tiraria 100");
  // Refusing 0 here also protects the division in the next test.
  if (e.LimitePassos == 0 || e.LimitePassos > MaxPassosExercicio)
    return VREN_TR("exercicio", "o limite de passos do exercício (") + std::to_string(e.LimitePassos) +
           VREN_TR("exercicio", ") precisa ir de 1 a ") + std::to_string(MaxPassosExercicio);
  // Divides instead of multiplying, so the product cannot overflow, and rounding down loses
  // nothing for whole numbers. At a step limit of 2^32 the quotient is 2^40 / 2^32 = 256, so 256
  // words pass and 257 are refused. The message spells out 2^40, so it must change along with
  // MaxTrabalhoExercicio.
  if (e.Palavras() > MaxTrabalhoExercicio / e.LimitePassos)
    return VREN_TR("exercicio", "conferir um programa pode custar ") + std::to_string(e.Palavras()) +
           VREN_TR("exercicio", " palavras × ") + std::to_string(e.LimitePassos) +
           VREN_TR("exercicio",
                   " passos, mais que o limite de 2^40 rótulos executados; use um comprimento "
                   "ou um limite de passos menor");
  return {};
}

// Looks at the first four bytes only: shorter input gives false, and true does not mean that the
// rest can be read.
bool PareceExercicio(std::string_view bytes) { return bytes.starts_with("VRNX"); }

}  // namespace vren
