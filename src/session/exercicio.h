// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise session: the open exercise, the last "Conferir" and what its
// answer says, and whether that answer is still about the program as it
// stands. Any change of the program (an edit, undo, redo, New, Open) makes
// the answer out of date: it is then shown as such, with no label
// highlighted and no word to put into X, until the next check. Another
// exercise (or a comparison with a model) forgets the answer.
//
// The check itself may run anywhere (the desktop on a worker thread, the page
// at once): Inicia() says that one started, Conclui() hands its outcome over.
// Every text is UTF-8 in the language the program speaks.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/exercicio.h"
#include "session/edicao.h"
#include "session/sinal.h"

namespace vren::sessao {

class TSessaoExercicio {
 public:
  // What the answer area shows.
  enum class TEstado {
    Nenhum,      // no check yet (or the answer was forgotten)
    Conferindo,  // a check is running
    Cancelada,   // the last check was cancelled
    Pronto,      // an answer about the program as it stands
    Desatualizado,  // an answer about a program that has changed since
  };

  // Follows the editing session's changes (the session outlives this).
  explicit TSessaoExercicio(TSessaoEdicao& edicao);

  // Takes an exercise; `nome` (its file's name without folder or extension)
  // is the title when the exercise has none.
  void DefineExercicio(TExercicio exercicio, const std::string& nome);
  const std::optional<TExercicio>& Exercicio() const { return exercicio_; }
  // A comparison with a model program: no exercise, the title and details
  // given.
  void DefineComparacao(std::string titulo, std::string detalhes);

  // The panel's texts: the title ("Nenhum exercício aberto" without one), the
  // statement without its title line, and the details (how many words, up to
  // which length, over which alphabet, the criterion).
  const std::string& Titulo() const { return titulo_; }
  const std::string& Enunciado() const { return enunciado_; }
  const std::string& Detalhes() const { return detalhes_; }

  // A check started; its outcome comes with Conclui (or Cancela, Falha).
  void Inicia();
  // The outcome of the check of the program against `conferido` (the exercise
  // it used: the file's, or one made from a model).
  void Conclui(TConferencia conferencia, std::shared_ptr<const TExercicio> conferido);
  void Cancela();
  // The check could not be made (the message is for a dialog).
  void Falha();
  // The check of the program as it stands against the open exercise, at
  // once; the program must have passed verification.
  void Confere(const TPrograma& programa, const TOpcoesConferencia& opcoes);

  TEstado Estado() const { return estado_; }
  bool Desatualizada() const { return estado_ == TEstado::Desatualizado; }
  // The last answer, current or out of date.
  const std::optional<TConferencia>& Conferencia() const { return conferencia_; }
  const std::shared_ptr<const TExercicio>& Conferido() const { return conferido_; }

  // The answer as the panel shows it ("" when there is nothing to say).
  std::string Resposta() const;
  // The label where the run of the shortest differing word ended, while the
  // answer is current and the label is in the program; else null.
  const TRotulo* RotuloDestacado() const;
  // The shortest differing word can go into X: the answer is current and
  // the program differs.
  bool PodePorEmX() const;
  const std::string& PalavraDiferente() const;

  // Whatever the panel shows changed.
  TSinal<> Alterada;

  // The texts of a criterion and of an integer as the answers write them.
  static std::string NomeCriterio(TCriterio criterio);
  static std::string Inteiro(std::uint64_t n);
  static std::string Nota(double nota);

 private:
  void ProgramaMudou();

  TSessaoEdicao& edicao_;
  TLigacoes ligacoes_;
  std::optional<TExercicio> exercicio_;
  std::string titulo_, enunciado_, detalhes_;
  TEstado estado_ = TEstado::Nenhum;
  std::optional<TConferencia> conferencia_;
  std::shared_ptr<const TExercicio> conferido_;
};

}  // namespace vren::sessao
