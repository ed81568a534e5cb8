// SPDX-License-Identifier: GPL-3.0-or-later
// What a student reads of a check: the check cut down to a feedback level,
// and the feedback text.
#include <string>

#include "engine/exercicio.h"
#include "engine/exercicio_interno.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren {

using namespace interno;

// ---------------------------------------------------------------------------
// What a student reads

TConferencia ParaAluno(TConferencia c, TNivelRetorno nivel) {
  if (nivel == TNivelRetorno::Completo) return c;
  if (nivel == TNivelRetorno::Nota) {
    // The mark is computed and kept before the tables go: it is an average over the lengths, and
    // the per-length tables cleared next hold those shares.
    c.NotaDada = c.Nota();
    c.PorComprimento.clear();
    c.PorComprimentoAmostra.clear();
    c.Primeira.reset();
    c.Contraexemplos.clear();
    return c;
  }
  // Palavra keeps the per-length tables and the first difference, but no other counterexample.
  c.Contraexemplos.clear();
  // The difference is rebuilt from four fields instead of having the rest erased, so the expected
  // ending, both values of X and the run's outcome fall back to their defaults. A field added to
  // the struct later stays hidden from the student until it is copied here.
  if (c.Primeira) {
    TPrimeiraDiferenca d;
    d.Indice = c.Primeira->Indice;
    d.Palavra = std::move(c.Primeira->Palavra);
    d.Tipo = c.Primeira->Tipo;
    d.DaAmostra = c.Primeira->DaAmostra;
    c.Primeira = std::move(d);
  }
  return c;
}

namespace {

std::string PalavraLegivel(std::string_view palavra) {
  if (palavra.empty()) return VREN_TR("exercicio", "ε (a palavra vazia)");
  return Aspas(cp1252::ParaUtf8(palavra));
}

// `x` may be only the beginning of a longer value whose full length is `tamanho`. The lengths are
// compared on the CP1252 bytes, one per symbol, before UTF-8 can widen them: 4 symbols kept out of
// 10 print as the quoted 4, then "... (10 símbolos)".
std::string XLegivel(std::string_view x, std::uint64_t tamanho) {
  std::string s = Aspas(cp1252::ParaUtf8(x));
  if (tamanho > x.size()) s += "... (" + std::to_string(tamanho) + VREN_TR("exercicio", " símbolos)");
  return s;
}

std::string FraseContraexemplo(TTipoDiferenca t) {
  switch (t) {
    case TTipoDiferenca::AceitaIndevidamente:
      return VREN_TR("exercicio", "A menor palavra aceita indevidamente: ");
    case TTipoDiferenca::RejeitaIndevidamente:
      return VREN_TR("exercicio", "A menor palavra rejeitada indevidamente: ");
    case TTipoDiferenca::NaoPara:
      return VREN_TR("exercicio", "A menor palavra em que o programa não para: ");
    case TTipoDiferenca::OutroFim:
      return VREN_TR("exercicio", "A menor palavra com outro fim: ");
    case TTipoDiferenca::OutroX:
      return VREN_TR("exercicio", "A menor palavra com outro X final: ");
  }
  // Reached only by a value outside the cases above; the caller's line then starts directly with
  // the word.
  return {};
}

// Two rows print as "comprimento 0: 1/1; comprimento 1: 1/2", matching words over words tried; an
// empty table gives an empty text.
std::string Porcao(const std::vector<TNotaComprimento>& tabela) {
  std::string s;
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const TNotaComprimento& l = tabela[i];
    if (i) s += "; ";
    s += VREN_TR("exercicio", "comprimento ") + std::to_string(l.Comprimento) + ": " +
         std::to_string(l.Concordam) + "/" + std::to_string(l.Palavras);
  }
  return s;
}

}  // namespace

std::string TextoRetorno(const TExercicio& ex, const TConferencia& conferencia, TNivelRetorno nivel,
                         const TPrograma* programa) {
  // Everything below reads this cut copy, so no branch can print what the level withholds.
  const TConferencia c = ParaAluno(conferencia, nivel);
  const std::string nota =
      VREN_TR("exercicio", "Nota: ") + NotaTexto(c.Nota()) + VREN_TR("exercicio", " de 100");
  std::string s;
  if (c.Correto()) {
    // Palavras also counts the sample, which gets its own clause below: 1100 words with 100
    // sampled print as 1000 here.
    s = VREN_TR("exercicio", "Correto: as ") + std::to_string(c.Palavras - c.PalavrasAmostra) +
        VREN_TR("exercicio", " palavras até o tamanho ") + std::to_string(ex.Comprimento) +
        VREN_TR("exercicio", " conferem");
    if (!ex.Extras.empty())
      s += VREN_TR("exercicio", " (com ") + std::to_string(ex.Extras.size()) +
           VREN_TR("exercicio", " palavras mais longas)");
    if (c.PalavrasAmostra != 0)
      s += VREN_TR("exercicio", ", e também as ") + std::to_string(c.PalavrasAmostra) +
           VREN_TR("exercicio", " palavras mais longas da amostra");
    return s + ".\n" + nota + ".\n";
  }
  // Also taken when the check is not correct but holds no first difference, which keeps the
  // dereference below valid.
  if (nivel == TNivelRetorno::Nota || !c.Primeira) {
    return nota + " (" + std::to_string(c.Concordam) + VREN_TR("exercicio", " de ") +
           std::to_string(c.Palavras) + VREN_TR("exercicio", " palavras conferem).\n");
  }
  const TPrimeiraDiferenca& d = *c.Primeira;
  s = VREN_TR("exercicio", "A menor palavra em que o programa difere: ") + PalavraLegivel(d.Palavra);
  // ParaAluno leaves Tipo in place at the Palavra level, so it is this test that keeps the kind
  // out of that text.
  if (nivel == TNivelRetorno::Completo) s += " (" + NomeLegivelTipoDiferenca(d.Tipo) + ")";
  s += ".\n";
  // Palavra must return before `descreve` is used, because the fields it prints were left at their
  // defaults.
  if (nivel == TNivelRetorno::Palavra)
    return s + nota + " (" + std::to_string(c.Concordam) + VREN_TR("exercicio", " de ") +
           std::to_string(c.Palavras) + VREN_TR("exercicio", " palavras conferem).\n");
  const bool comX = ex.Criterio == TCriterio::XFinal;
  auto descreve = [&](const TPrimeiraDiferenca& x) {
    std::string t = VREN_TR("exercicio", "esperado: ") + NomeLegivelCodigo(CodigoEsperado(x.Esperado));
    // The expected X is passed with its own size, so it never gets the "..." mark; the obtained
    // one below may.
    if (comX) t += ", X = " + XLegivel(x.XEsperado, x.XEsperado.size());
    t += VREN_TR("exercicio", "; o programa: ") + NomeLegivelResultado(x.Obtido.Resultado) +
         VREN_TR("exercicio", ", após ") + std::to_string(x.Obtido.Passos) +
         (x.Obtido.Passos == 1 ? VREN_TR("exercicio", " passo") : VREN_TR("exercicio", " passos"));
    if (comX) t += ", X = " + XLegivel(x.Obtido.X, x.Obtido.TamanhoX);
    return t;
  };
  std::string t = descreve(d);
  // `descreve` starts in lower case to fit inside parentheses; here it opens a sentence. The
  // arithmetic turns 'e' into 'E' and holds only for a first byte from 'a' to 'z'.
  t[0] = static_cast<char>(t[0] - 'a' + 'A');
  s += t + ".\n";
  if (programa && d.Obtido.RotuloFinal) {
    const auto& l = programa->ListaRotulos;
    // Labels are matched by pointer, so `programa` must own the very labels the run used;
    // otherwise the sentence is left out. The number printed is the position counted from 0.
    const auto it = std::find(l.begin(), l.end(), d.Obtido.RotuloFinal);
    if (it != l.end())
      s += VREN_TR("exercicio", "A execução terminou no rótulo ") + std::to_string(it - l.begin()) + " (" +
           Aspas(cp1252::ParaUtf8(d.Obtido.RotuloFinal->Texto)) + ").\n";
  }
  // The shortest word of each other kind (the first is told above).
  for (const TPrimeiraDiferenca& x : c.Contraexemplos)
    if (x.Indice != d.Indice)
      s += FraseContraexemplo(x.Tipo) + PalavraLegivel(x.Palavra) + " (" + descreve(x) + ").\n";
  // The shares show why the mark can differ from the plain proportion of words: 1/1 and 1/2
  // average to 75, while 2 words of 3 would give about 67.
  s += nota +
       VREN_TR("exercicio", " (a média, entre os comprimentos, da parte das palavras que conferem): ") +
       Porcao(c.PorComprimento);
  if (!c.PorComprimentoAmostra.empty())
    s += VREN_TR("exercicio", "; na amostra, ") + Porcao(c.PorComprimentoAmostra);
  return s + ".\n";
}

}  // namespace vren
