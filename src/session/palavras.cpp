// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/palavras.h"

#include <algorithm>

#include "model/idioma.h"
#include "session/texto.h"

namespace vren::sessao {

// Runs a list of test words and tallies how each result compares with the expected one. TestaLista
// parses the text and stops with the bad lines if there are some; otherwise it runs the words in
// list order and hands the rows to Acrescenta, which classifies them and moves the counters.
// Resumo words those counters, whose three values add up to the number of rows held. Limpa has to
// come before a new batch, since Acrescenta adds to what is already there.
TConfere Confere(const TLinhaTeste& l) {
  if (l.Esperado.empty()) return TConfere::SemEsperado;
  return Codigo(l.Resultado) == l.Esperado ? TConfere::Sim : TConfere::Nao;
}

std::string Conta(std::uint64_t n, const char* singular, const char* plural) {
  // Only 1 takes the singular, so zero reads "0 palavras".
  return Inteiro(n) + ' ' + (n == 1 ? singular : plural);
}

std::string ListaRuins(const TListaPalavras& lista) {
  constexpr std::size_t Maximo = 15;
  std::string s;
  for (std::size_t i = 0; i < lista.Ruins.size() && i < Maximo; ++i) {
    if (i) s += '\n';
    s += lista.Ruins[i].Erro;
  }
  // With 18 bad lines the loop writes 15 and this adds "... e mais 3 linhas com problema"; with 16
  // the singular is used.
  if (lista.Ruins.size() > Maximo)
    s += '\n' + Preenche(VREN_TR("testapalavras", "... e mais %1"),
                         {Conta(lista.Ruins.size() - Maximo, VREN_TR("testapalavras", "linha com problema"),
                                VREN_TR("testapalavras", "linhas com problema"))});
  return s;
}

void TSessaoPalavras::Limpa() {
  linhas_.clear();
  aprovadas_ = reprovadas_ = semEsperado_ = 0;
  total_ = 0;
}

void TSessaoPalavras::Acrescenta(std::vector<TLinhaTeste>&& linhas) {
  linhas_.reserve(linhas_.size() + linhas.size());
  for (TLinhaTeste& l : linhas) {
    switch (Confere(l)) {
      case TConfere::Sim:
        ++aprovadas_;
        break;
      case TConfere::Nao:
        ++reprovadas_;
        break;
      case TConfere::SemEsperado:
        ++semEsperado_;
        break;
    }
    // The move has to follow Confere, which still reads the row's result and expected code.
    linhas_.push_back(std::move(l));
  }
}

std::string TSessaoPalavras::Resumo(std::uint64_t total, bool cancelado) const {
  std::string texto = Conta(aprovadas_, VREN_TR("testapalavras", "aprovada"), VREN_TR("testapalavras", "aprovadas")) +
                      ", " +
                      Conta(reprovadas_, VREN_TR("testapalavras", "reprovada"), VREN_TR("testapalavras", "reprovadas"));
  if (semEsperado_ != 0)
    texto += Preenche(VREN_TR("testapalavras", ", %1 sem resultado esperado"), {Inteiro(semEsperado_)});
  // The rows held against the size of the batch: a cancelled batch may show 4 of 10.
  texto += Preenche(VREN_TR("testapalavras", " (%1 de %2)"),
                    {Inteiro(linhas_.size()), Conta(total, VREN_TR("testapalavras", "palavra"),
                                                    VREN_TR("testapalavras", "palavras"))});
  if (cancelado) texto += VREN_TR("testapalavras", " — cancelado");
  return texto;
}

std::string TSessaoPalavras::TestaLista(const TProgramaCompilado& programa, std::string_view textoUtf8,
                                        const TOpcoesExecucao& opcoes) {
  Limpa();
  const TListaPalavras lista = LeListaPalavras(textoUtf8);
  // Limpa has already run, so a refused list leaves no rows, zero counters and a zero total.
  if (!lista.Ok()) return ListaRuins(lista);
  total_ = lista.Palavras.size();
  std::vector<TLinhaTeste> linhas;
  linhas.reserve(lista.Palavras.size());
  for (const TExpectativa& e : lista.Palavras) {
    std::string erro;
    // A list read as UTF-8 holds only words Windows-1252 can hold (the reader
    // refuses the others as bad lines).
    const auto palavra = ConvertePalavra(e.Palavra, erro);
    TLinhaTeste l;
    l.Palavra = palavra.value_or(std::string());
    l.Esperado = e.Codigo;
    const TRodada r = RodaPalavra(programa, l.Palavra, opcoes);
    l.Resultado = r.Resultado;
    l.Passos = r.Passos;
    l.TamanhoX = r.X.TamanhoPalavra();
    // The row keeps at most MaxXGuardado symbols, so a huge final X doesn't swell the table;
    // TamanhoX still holds the full length.
    r.X.Copia(0, std::min<std::size_t>(r.X.TamanhoPalavra(), MaxXGuardado), l.X);
    linhas.push_back(std::move(l));
  }
  Acrescenta(std::move(linhas));
  return {};
}

}  // namespace vren::sessao
