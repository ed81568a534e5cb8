// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/exercicio.h"

#include <cctype>

#include "engine/execucao.h"
#include "model/cp1252.h"
#include "model/idioma.h"
#include "session/texto.h"

namespace vren::sessao {

namespace {

// Gives a word in the quoted form the answers use, converted from CP1252 to UTF-8. The empty word
// gets a text of its own, since a pair of quotes with nothing between them would be easy to
// misread.
std::string Palavra(const std::string& p) {
  return p.empty() ? std::string(VREN_TR("formexercicio", "ε (a palavra vazia)"))
                   : Preenche(VREN_TR("formexercicio", "“%1”"), {cp1252::ParaUtf8(p)});
}

// Each byte of a CP1252 string is one symbol, so converting one-byte pieces never cuts a character
// in two. "ab" gives "{a, b}" and an empty alphabet gives "{}".
std::string Alfabeto(const std::string& s) {
  std::string l = "{";
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i) l += ", ";
    l += cp1252::ParaUtf8(s.substr(i, 1));
  }
  return l + "}";
}

// Searches backwards from a code to its message by comparing the code of each listed ending. A
// code that matches none of them, such as that of Continua, comes back unchanged.
std::string MensagemDoCodigo(std::string_view codigo) {
  for (TResultado r : {TResultado::Aceita, TResultado::Rejeita, TResultado::Indefinicao, TResultado::SemSaida,
                       TResultado::Limite, TResultado::Laco, TResultado::Memoria})
    if (Codigo(r) == codigo) return std::string(Mensagem(r));
  return std::string(codigo);
}

// A final X as the answer shows it: at most 200 symbols, then its length.
std::string XMostrado(const std::string& x, std::uint64_t tamanho) {
  constexpr std::size_t Maximo = 200;
  // The cut is made on the CP1252 bytes, before the conversion: cutting the UTF-8 text instead
  // could split a symbol.
  std::string s = Preenche(VREN_TR("formexercicio", "“%1”"), {cp1252::ParaUtf8(x.substr(0, Maximo))});
  // The suffix depends on `tamanho`, not on the size of `x`: a length of 200 adds nothing, 201
  // adds the ellipsis and the count.
  if (tamanho > Maximo)
    s += Preenche(VREN_TR("formexercicio", "… (%1 símbolos)"), {TSessaoExercicio::Inteiro(tamanho)});
  return s;
}

}  // namespace

std::string TSessaoExercicio::Inteiro(std::uint64_t n) { return sessao::Inteiro(n); }

// Swaps the decimal point for the comma that Portuguese uses, so 87.5 reads 87,5.
std::string TSessaoExercicio::Nota(double nota) {
  std::string s = NotaTexto(nota);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string TSessaoExercicio::NomeCriterio(TCriterio c) {
  switch (c) {
    case TCriterio::Aceitacao:
      return VREN_TR("formexercicio", "aceitação (aceitar exatamente as mesmas palavras)");
    case TCriterio::Resultado:
      return VREN_TR("formexercicio", "resultado (o mesmo fim da execução)");
    case TCriterio::XFinal:
      return VREN_TR("formexercicio", "X final (o mesmo fim e o mesmo conteúdo de X)");
  }
  return {};
}

TSessaoExercicio::TSessaoExercicio(TSessaoEdicao& edicao)
    : edicao_(edicao), titulo_(VREN_TR("formexercicio", "Nenhum exercício aberto")) {
  // The three signals lead to the same handler, and the kind of edit is ignored: whatever changed,
  // the answer may no longer hold.
  ligacoes_ += edicao.Alterado.Liga([this](unsigned) { ProgramaMudou(); });
  ligacoes_ += edicao.Aberto.Liga([this] { ProgramaMudou(); });
  ligacoes_ += edicao.Reiniciado.Liga([this] { ProgramaMudou(); });
}

void TSessaoExercicio::ProgramaMudou() {
  // Only a current answer can go out of date. After the first edit the state is no longer Pronto,
  // so further edits return here and Alterada is not emitted again for each of them.
  if (estado_ != TEstado::Pronto) return;
  estado_ = TEstado::Desatualizado;
  Alterada();
}

void TSessaoExercicio::DefineExercicio(TExercicio exercicio, const std::string& nome) {
  const std::string titulo = exercicio.Titulo();
  titulo_ = titulo.empty() ? nome : titulo;
  // The statement without its title line.
  const std::string& texto = exercicio.Enunciado;
  // The first line is the title, so the statement starts after the first line break; a text of one
  // line leaves it empty. With the trimming below, "T\n\n Texto \n" becomes "Texto".
  const std::size_t fim = texto.find('\n');
  enunciado_ = fim == std::string::npos ? std::string() : texto.substr(fim + 1);
  while (!enunciado_.empty() && std::isspace(static_cast<unsigned char>(enunciado_.back()))) enunciado_.pop_back();
  std::size_t i = 0;
  while (i < enunciado_.size() && std::isspace(static_cast<unsigned char>(enunciado_[i]))) ++i;
  enunciado_.erase(0, i);
  detalhes_ = Preenche(VREN_TR("formexercicio", "%1 palavras: todas até o comprimento %2 sobre %3"),
                       {Inteiro(exercicio.Palavras()), std::to_string(exercicio.Comprimento),
                        Alfabeto(exercicio.Alfabeto)});
  if (!exercicio.Extras.empty())
    detalhes_ += Preenche(VREN_TR("formexercicio", " e %1 mais longas"), {Inteiro(exercicio.Extras.size())});
  detalhes_ += VREN_TR("formexercicio", ". Critério: ") + NomeCriterio(exercicio.Criterio) + '.';
  // Moved only now, because `texto` refers into `exercicio` and the details above read its fields.
  exercicio_ = std::move(exercicio);
  conferencia_.reset();
  conferido_.reset();
  estado_ = TEstado::Nenhum;
  Alterada();
}

// With no open exercise, Confere does nothing. The outcome of a comparison arrives through
// Conclui, together with the exercise it was checked against.
void TSessaoExercicio::DefineComparacao(std::string titulo, std::string detalhes) {
  titulo_ = std::move(titulo);
  enunciado_.clear();
  detalhes_ = std::move(detalhes);
  exercicio_.reset();
  conferencia_.reset();
  conferido_.reset();
  estado_ = TEstado::Nenhum;
  Alterada();
}

void TSessaoExercicio::Inicia() {
  conferencia_.reset();
  estado_ = TEstado::Conferindo;
  Alterada();
}

// An interrupted check ends as a cancelled one, and its partial counts are dropped. Otherwise the
// answer is stored before the state becomes Pronto and Alterada is emitted, because a listener
// that calls Resposta then reads it.
void TSessaoExercicio::Conclui(TConferencia conferencia, std::shared_ptr<const TExercicio> conferido) {
  conferido_ = std::move(conferido);
  if (conferencia.Interrompida) {
    Cancela();
    return;
  }
  // A student sees what the exercise's feedback level lets them see.
  conferencia_ = conferido_ ? ParaAluno(std::move(conferencia), conferido_->Retorno) : std::move(conferencia);
  estado_ = TEstado::Pronto;
  Alterada();
}

void TSessaoExercicio::Cancela() {
  conferencia_.reset();
  estado_ = TEstado::Cancelada;
  Alterada();
}

// Goes back to Nenhum rather than Cancelada, so Resposta is empty and the panel doesn't report a
// cancellation.
void TSessaoExercicio::Falha() {
  conferencia_.reset();
  estado_ = TEstado::Nenhum;
  Alterada();
}

void TSessaoExercicio::Confere(const TPrograma& programa, const TOpcoesConferencia& opcoes) {
  if (!exercicio_) return;
  Inicia();
  // The answer keeps its own copy of the exercise, which Resposta reads later for the length, the
  // criterion and the feedback level.
  auto conferido = std::make_shared<const TExercicio>(*exercicio_);
  const TProgramaCompilado compilado(programa);
  TConferencia c = ConfereExercicio(*conferido, compilado, opcoes);
  Conclui(std::move(c), std::move(conferido));
}

const TRotulo* TSessaoExercicio::RotuloDestacado() const {
  if (estado_ != TEstado::Pronto || !conferencia_ || !conferencia_->Primeira) return nullptr;
  // The label may be null, or no longer belong to the program, so membership is tested before the
  // pointer is handed out.
  const TRotulo* r = conferencia_->Primeira->Obtido.RotuloFinal;
  return r && edicao_.Programa().ContemRotulo(r) ? r : nullptr;
}

bool TSessaoExercicio::PodePorEmX() const {
  return estado_ == TEstado::Pronto && conferencia_ && conferencia_->Primeira;
}

// Returns a reference, hence the static empty string. The state isn't looked at, so an out-of-date
// answer still gives its word, and an empty result can also be the empty word as a real
// difference: PodePorEmX tells these cases apart.
const std::string& TSessaoExercicio::PalavraDiferente() const {
  static const std::string nenhuma;
  return conferencia_ && conferencia_->Primeira ? conferencia_->Primeira->Palavra : nenhuma;
}

// Builds the answer from the least to the most detailed: correct, score alone, score with the
// word, then the full comparison. The full form skips the counterexample with the same Indice as
// the first difference, so that one isn't reported twice.
std::string TSessaoExercicio::Resposta() const {
  switch (estado_) {
    case TEstado::Nenhum:
      return {};
    case TEstado::Conferindo:
      return VREN_TR("formexercicio", "Conferindo...");
    case TEstado::Cancelada:
      return VREN_TR("formexercicio", "Conferência cancelada.");
    case TEstado::Pronto:
    case TEstado::Desatualizado:
      break;
  }
  // Pronto and Desatualizado are reached only through Conclui, which fills `conferencia_`;
  // whatever empties it also leaves these states. The exercise read is the one checked, since
  // `exercicio_` is empty for a comparison.
  const TConferencia& c = *conferencia_;
  const TExercicio& e = *conferido_;
  std::string texto;
  if (Desatualizada())
    texto = std::string(VREN_TR("formexercicio",
                                "O programa mudou desde a conferência; confira de novo. A última resposta foi:")) +
            '\n';
  const std::string nota = Preenche(
      VREN_TR("formexercicio",
              "Nota: %1 de 100 (%2 de %3 palavras conferem; a nota é a média, entre os "
              "comprimentos, da parte das palavras que conferem)."),
      {Nota(c.Nota()), Inteiro(c.Concordam), Inteiro(c.Palavras)});
  if (c.Correto()) {
    texto += Preenche(VREN_TR("formexercicio", "Correto: as %1 palavras até o tamanho %2 conferem"),
                      {Inteiro(c.Palavras), std::to_string(e.Comprimento)});
    if (!e.Extras.empty())
      texto += Preenche(VREN_TR("formexercicio", " (com %1 mais longas)"), {Inteiro(e.Extras.size())});
    texto += ".\n" + Preenche(VREN_TR("formexercicio", "Nota: %1 de 100."), {Nota(c.Nota())});
    return texto;
  }
  // The exercise's feedback level: the score alone, or with the word.
  if (!c.Primeira) return texto + nota;
  const TPrimeiraDiferenca& d = *c.Primeira;
  if (e.Retorno == TNivelRetorno::Palavra)
    return texto +
           Preenche(VREN_TR("formexercicio", "A menor palavra em que o programa difere: %1.\n"),
                    {Palavra(d.Palavra)}) +
           nota;
  const bool comX = e.Criterio == TCriterio::XFinal;
  texto += Preenche(VREN_TR("formexercicio", "A menor palavra em que o programa difere: %1.\n"),
                    {Palavra(d.Palavra)});
  const std::string_view esperado = CodigoEsperado(d.Esperado);
  // For acceptance, every expected ending other than Aceita counts alike as not accepted, so the
  // particular ending isn't named.
  if (e.Criterio == TCriterio::Aceitacao) {
    texto += esperado == Codigo(TResultado::Aceita) ? VREN_TR("formexercicio", "Esperado: a palavra é aceita.")
                                                    : VREN_TR("formexercicio", "Esperado: a palavra não é aceita.");
  } else {
    texto += Preenche(VREN_TR("formexercicio", "Esperado: %1"), {MensagemDoCodigo(esperado)});
    if (comX) texto += VREN_TR("formexercicio", ", com X = ") + XMostrado(d.XEsperado, d.XEsperado.size());
    texto += '.';
  }
  texto += Preenche(VREN_TR("formexercicio", "\nO programa: %1, após %2 %3"),
                    {std::string(Mensagem(d.Obtido.Resultado)), Inteiro(d.Obtido.Passos),
                     d.Obtido.Passos == 1 ? VREN_TR("formexercicio", "rótulo executado")
                                          : VREN_TR("formexercicio", "rótulos executados")});
  if (comX) texto += VREN_TR("formexercicio", ", com X = ") + XMostrado(d.Obtido.X, d.Obtido.TamanhoX);
  texto += '.';
  // RotuloDestacado is null for an out-of-date answer, so this sentence disappears along with the
  // highlight it mentions.
  if (const TRotulo* r = RotuloDestacado())
    texto += Preenche(VREN_TR("formexercicio", "\nA execução terminou no rótulo destacado no fluxograma: “%1”."),
                      {cp1252::ParaUtf8(r->Texto)});
  // The shortest word of each other kind of difference (with acceptance: the
  // one wrongly accepted and the one wrongly rejected).
  for (const TPrimeiraDiferenca& x : c.Contraexemplos)
    if (x.Indice != d.Indice)
      texto += Preenche(VREN_TR("formexercicio", "\nTambém difere, %1: %2."),
                        {NomeLegivelTipoDiferenca(x.Tipo), Palavra(x.Palavra)});
  return texto + '\n' + nota;
}

}  // namespace vren::sessao
