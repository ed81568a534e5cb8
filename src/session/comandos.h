// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edits as commands: one per kind of edit, each keeping what it needs to
// put the program back exactly, list positions included, since list order
// decides which transition a run takes. Their names are what "Desfazer" and
// "Refazer" show.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/programa.h"
#include "session/pilha.h"

namespace vren::sessao {

class TSessaoEdicao;

// Placing a label: appended to the flowchart; a start label becomes
// RotuloPartida.
class TComandoColocaRotulo : public TComando {
 public:
  TComandoColocaRotulo(TSessaoEdicao& sessao, TRotulo* rotulo);
  void Faz() override;
  void Desfaz() override;

 private:
  TSessaoEdicao& sessao_;
  TRotulo* rotulo_;
  std::size_t indice_;
  TRotulo* partidaAnterior_;
};

// Moving a label (one drag is one step).
class TComandoMoveRotulo : public TComando {
 public:
  TComandoMoveRotulo(TSessaoEdicao& sessao, TRotulo* rotulo, std::int32_t posX, std::int32_t posY);
  void Faz() override { Poe(paraX_, paraY_); }
  void Desfaz() override { Poe(deX_, deY_); }

 private:
  void Poe(std::int32_t x, std::int32_t y);
  TSessaoEdicao& sessao_;
  TRotulo* rotulo_;
  std::int32_t deX_, deY_, paraX_, paraY_;
};

// Deleting a label and the transitions that touch it.
class TComandoExcluiRotulo : public TComando {
 public:
  TComandoExcluiRotulo(TSessaoEdicao& sessao, std::size_t indice);
  void Faz() override;
  void Desfaz() override;

 private:
  TSessaoEdicao& sessao_;
  std::size_t indice_;
  TExclusaoRotulo exclusao_;
};

// Creating a transition, with the caption it merged into its sibling.
class TComandoCriaTransicao : public TComando {
 public:
  TComandoCriaTransicao(TSessaoEdicao& sessao, TRotulo* origem, TRotulo* destino, std::uint8_t ler,
                        std::string simbolo);
  void Faz() override;
  void Desfaz() override;
  TTransicao* Transicao() const { return transicao_; }

 private:
  TSessaoEdicao& sessao_;
  TRotulo* origem_;
  TRotulo* destino_;
  std::uint8_t ler_;
  std::string simbolo_;
  TTransicao* transicao_ = nullptr;
  std::size_t indice_ = 0;
  TLegendaAnterior irma_;    // the sibling's caption before the merge
  std::string legendaIrma_;  // and after it
};

// Deleting a transition, with the captions it repaired.
class TComandoExcluiTransicao : public TComando {
 public:
  TComandoExcluiTransicao(TSessaoEdicao& sessao, std::size_t indice);
  void Faz() override;
  void Desfaz() override;

 private:
  TSessaoEdicao& sessao_;
  std::size_t indice_;
  TExclusaoTransicao exclusao_;
};

// Inserting a symbol at the end of the alphabet, or deleting one.
class TComandoAlfabeto : public TComando {
 public:
  // Insertion of `simbolo` at the end.
  TComandoAlfabeto(TSessaoEdicao& sessao, std::string simbolo);
  // Deletion of the symbol at `coluna`.
  TComandoAlfabeto(TSessaoEdicao& sessao, std::size_t coluna);
  void Faz() override { insercao_ ? Insere() : Retira(); }
  void Desfaz() override { insercao_ ? Retira() : Insere(); }

 private:
  void Insere();
  void Retira();
  TSessaoEdicao& sessao_;
  bool insercao_;
  std::size_t coluna_;
  std::string simbolo_;
};

// A text field of the definition (the empty-word symbol, the name): the
// keystrokes in one field merge into one step.
class TComandoCampo : public TComando {
 public:
  enum TCampo { SimboloVazio = 1, Nome = 2 };
  TComandoCampo(TSessaoEdicao& sessao, TCampo campo, std::string valor);
  void Faz() override;
  void Desfaz() override;
  int Id() const override { return 1000 + campo_; }
  bool Junta(const TComando& mais_novo) override;

 private:
  std::string& Campo();
  TSessaoEdicao& sessao_;
  TCampo campo_;
  std::string anterior_, valor_;
};

// The canvas size.
class TComandoTamanho : public TComando {
 public:
  TComandoTamanho(TSessaoEdicao& sessao, std::int32_t largura, std::int32_t altura);
  void Faz() override { Poe(paraL_, paraA_); }
  void Desfaz() override { Poe(deL_, deA_); }

 private:
  void Poe(std::int32_t l, std::int32_t a);
  TSessaoEdicao& sessao_;
  std::int32_t deL_, deA_, paraL_, paraA_;
};

// Several edits as one step, named after the dialog that made them: its
// parts are redone in order and undone in reverse. A dialog's later edits join
// it while it is still the last step (TSessaoEdicao::TEtapa).
class TComandoEtapa : public TComando {
 public:
  TComandoEtapa(std::string nome, std::uint64_t sessao, std::unique_ptr<TComando> primeiro);
  void Faz() override;
  void Desfaz() override;
  std::uint64_t Sessao() const { return sessao_; }
  // Adds an edit that was just done on top of this step; one that takes its
  // field back to where the step found it takes its part away.
  void Acrescenta(std::unique_ptr<TComando> feito);
  std::size_t Partes() const { return partes_.size(); }

 private:
  std::uint64_t sessao_;
  std::vector<std::unique_ptr<TComando>> partes_;
};

}  // namespace vren::sessao
