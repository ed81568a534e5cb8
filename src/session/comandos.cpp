// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/comandos.h"

#include "model/idioma.h"
#include "session/edicao.h"

namespace vren::sessao {

namespace {
// Change masks for Notifica. They can be joined with |, as TComandoTamanho does to report two
// kinds of change in one call.
constexpr unsigned ParteFluxograma = TSessaoEdicao::Fluxograma;
constexpr unsigned ParteDefinicao = TSessaoEdicao::Definicao;
}  // namespace

// ---------------------------------------------------------------------------

TComandoColocaRotulo::TComandoColocaRotulo(TSessaoEdicao& sessao, TRotulo* rotulo)
    : TComando(VREN_TR("comandos", "Colocar Rótulo")),
      sessao_(sessao),
      rotulo_(rotulo),
      indice_(sessao.Programa().ListaRotulos.size()),
      partidaAnterior_(sessao.Programa().RotuloPartida) {}

// Serves the first run and each redo. indice_ was taken from the list size at construction, so the
// list must be back at that length when this runs: with 3 labels present, the new one goes in at
// index 3. The same rotulo_ object is inserted each time, so it has to outlive its removal in
// Desfaz.
void TComandoColocaRotulo::Faz() {
  TPrograma& p = sessao_.ProgramaEditavel();
  p.InsereRotulo(indice_, rotulo_);
  // The one place where a new start label becomes the start of the program.
  if (rotulo_->Tipo == trPartida) p.DefinePartida(rotulo_);
  sessao_.Notifica(ParteFluxograma);
}

void TComandoColocaRotulo::Desfaz() {
  TPrograma& p = sessao_.ProgramaEditavel();
  p.RetiraRotulo(indice_);
  // Needs no test of the label's type: for a label that is not a start label, Faz left
  // RotuloPartida alone and this writes back the value it already had.
  p.DefinePartida(partidaAnterior_);
  sessao_.Notifica(ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoMoveRotulo::TComandoMoveRotulo(TSessaoEdicao& sessao, TRotulo* rotulo, std::int32_t posX,
                                       std::int32_t posY)
    : TComando(VREN_TR("comandos", "Mover Rótulo")),
      sessao_(sessao),
      rotulo_(rotulo),
      deX_(rotulo->PosX),
      deY_(rotulo->PosY),
      paraX_(posX),
      paraY_(posY) {}

// Takes absolute coordinates, not offsets, so Faz and Desfaz give the same result however often
// they alternate.
void TComandoMoveRotulo::Poe(std::int32_t x, std::int32_t y) {
  rotulo_->PosX = x;
  rotulo_->PosY = y;
  sessao_.Notifica(ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoExcluiRotulo::TComandoExcluiRotulo(TSessaoEdicao& sessao, std::size_t indice)
    : TComando(VREN_TR("comandos", "Excluir Rótulo")), sessao_(sessao), indice_(indice) {}

void TComandoExcluiRotulo::Faz() {
  // RotuloPartida keeps naming a deleted start label.
  exclusao_ = sessao_.ProgramaEditavel().ExcluiRotulo(indice_);
  sessao_.Notifica(ParteFluxograma);
}

// Relies on the record filled by the latest Faz; each redo replaces it with a fresh one.
void TComandoExcluiRotulo::Desfaz() {
  sessao_.ProgramaEditavel().DesfazExclusao(exclusao_);
  sessao_.Notifica(ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoCriaTransicao::TComandoCriaTransicao(TSessaoEdicao& sessao, TRotulo* origem, TRotulo* destino,
                                             std::uint8_t ler, std::string simbolo)
    : TComando(VREN_TR("comandos", "Criar Transição")),
      sessao_(sessao),
      origem_(origem),
      destino_(destino),
      ler_(ler),
      simbolo_(std::move(simbolo)) {}

void TComandoCriaTransicao::Faz() {
  TPrograma& p = sessao_.ProgramaEditavel();
  // Only the first run creates the transition. A redo reinserts the same object, so the pointer
  // given out by Transicao() stays the same across undo and redo.
  if (!transicao_) {
    transicao_ = p.CriaTransicao(origem_, destino_, ler_, simbolo_, &irma_);
    // Creation has already merged the caption into the sibling here, so this copy is the merged
    // text, while irma_.Legenda holds the text from before.
    if (irma_.Transicao) legendaIrma_ = irma_.Transicao->Legenda;
    indice_ = p.ListaTransicoes.size();
  } else if (irma_.Transicao) {
    // On redo CriaTransicao is not called again, so the merge that Desfaz took back has to be
    // written in from the saved copy.
    irma_.Transicao->Legenda = legendaIrma_;
  }
  p.InsereTransicao(indice_, transicao_);
  sessao_.Notifica(ParteFluxograma);
}

void TComandoCriaTransicao::Desfaz() {
  TPrograma& p = sessao_.ProgramaEditavel();
  p.RetiraTransicao(indice_);
  // irma_.Transicao is null when no sibling's caption was changed, and then there is nothing to
  // restore.
  if (irma_.Transicao) irma_.Transicao->Legenda = irma_.Legenda;
  sessao_.Notifica(ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoExcluiTransicao::TComandoExcluiTransicao(TSessaoEdicao& sessao, std::size_t indice)
    : TComando(VREN_TR("comandos", "Excluir Transição")), sessao_(sessao), indice_(indice) {}

void TComandoExcluiTransicao::Faz() {
  exclusao_ = sessao_.ProgramaEditavel().ExcluiTransicao(indice_);
  sessao_.Notifica(ParteFluxograma);
}

void TComandoExcluiTransicao::Desfaz() {
  sessao_.ProgramaEditavel().DesfazExclusao(exclusao_);
  sessao_.Notifica(ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoAlfabeto::TComandoAlfabeto(TSessaoEdicao& sessao, std::string simbolo)
    : TComando(VREN_TR("comandos", "Inserir Símbolo")),
      sessao_(sessao),
      insercao_(true),
      coluna_(sessao.Programa().Alfabeto.size()),
      simbolo_(std::move(simbolo)) {}

// Copies the symbol while it is still in the alphabet, since undo needs it after the erase. at()
// throws std::out_of_range for a column outside the alphabet.
TComandoAlfabeto::TComandoAlfabeto(TSessaoEdicao& sessao, std::size_t coluna)
    : TComando(VREN_TR("comandos", "Excluir Símbolo")),
      sessao_(sessao),
      insercao_(false),
      coluna_(coluna),
      simbolo_(sessao.Programa().Alfabeto.at(coluna)) {}

// Runs for a new symbol and for the undo of a deletion. A new one has coluna_ equal to the size,
// which inserts at the end; a deleted one returns to its old place: from a, b, c, deleting column
// 1 leaves a, c, and undo puts b back before c.
void TComandoAlfabeto::Insere() {
  auto& alfabeto = sessao_.ProgramaEditavel().Alfabeto;
  alfabeto.insert(alfabeto.begin() + static_cast<std::ptrdiff_t>(coluna_), simbolo_);
  sessao_.Notifica(ParteDefinicao);
}

void TComandoAlfabeto::Retira() {
  auto& alfabeto = sessao_.ProgramaEditavel().Alfabeto;
  alfabeto.erase(alfabeto.begin() + static_cast<std::ptrdiff_t>(coluna_));
  sessao_.Notifica(ParteDefinicao);
}

// ---------------------------------------------------------------------------

TComandoCampo::TComandoCampo(TSessaoEdicao& sessao, TCampo campo, std::string valor)
    : TComando(campo == SimboloVazio ? VREN_TR("comandos", "Alterar Símbolo da Palavra Vazia")
                                    : VREN_TR("comandos", "Alterar Nome do Programa")),
      sessao_(sessao),
      campo_(campo),
      valor_(std::move(valor)) {
  // Reads the field before Faz overwrites it, so the command must be built while the old text is
  // still in place.
  anterior_ = Campo();
}

std::string& TComandoCampo::Campo() {
  TPrograma& p = sessao_.ProgramaEditavel();
  return campo_ == SimboloVazio ? p.SimboloVazio : p.Nome;
}

void TComandoCampo::Faz() {
  Campo() = valor_;
  sessao_.Notifica(ParteDefinicao);
}

void TComandoCampo::Desfaz() {
  Campo() = anterior_;
  sessao_.Notifica(ParteDefinicao);
}

// Keeps anterior_ from the older command and takes only the newer text, without writing to the
// program. With the name "P", the steps P to Pa and Pa to Pab become P to Pab; a further step back
// to P makes valor_ equal anterior_, and the command turns obsolete.
bool TComandoCampo::Junta(const TComando& mais_novo) {
  // Only commands of the same field reach here (same id).
  valor_ = static_cast<const TComandoCampo&>(mais_novo).valor_;
  // Typed back to what it was: no step at all.
  if (valor_ == anterior_) DefineObsoleto(true);
  // True also when the result is obsolete: the newer command has been absorbed either way.
  return true;
}

// ---------------------------------------------------------------------------

TComandoTamanho::TComandoTamanho(TSessaoEdicao& sessao, std::int32_t largura, std::int32_t altura)
    : TComando(VREN_TR("comandos", "Alterar Área de Trabalho")),
      sessao_(sessao),
      deL_(sessao.Programa().Largura),
      deA_(sessao.Programa().Altura),
      paraL_(largura),
      paraA_(altura) {}

void TComandoTamanho::Poe(std::int32_t l, std::int32_t a) {
  TPrograma& p = sessao_.ProgramaEditavel();
  p.Largura = l;
  p.Altura = a;
  sessao_.Notifica(TSessaoEdicao::Tamanho | ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoEtapa::TComandoEtapa(std::string nome, std::uint64_t sessao, std::unique_ptr<TComando> primeiro)
    : TComando(std::move(nome)), sessao_(sessao) {
  // Only stores the part; its Faz is not called here.
  partes_.push_back(std::move(primeiro));
}

void TComandoEtapa::Faz() {
  for (auto& p : partes_) p->Faz();
}

void TComandoEtapa::Desfaz() {
  // A step left without parts is no step: the stack drops it.
  if (partes_.empty()) DefineObsoleto(true);
  // Reverse order keeps the saved list positions valid. If two parts placed labels at 3 and 4, 4
  // must go first; removing 3 first would shift the other label down to 3, and position 4 would no
  // longer hold it.
  for (auto p = partes_.rbegin(); p != partes_.rend(); ++p) (*p)->Desfaz();
}

void TComandoEtapa::Acrescenta(std::unique_ptr<TComando> feito) {
  // Keystrokes in one field stay one part, as they are one step on their own.
  TComando* ultimo = partes_.back().get();
  // The ids are compared before Junta runs because TComandoCampo::Junta casts without checking:
  // the empty-word symbol has id 1001 and the name 1002, so they never merge. Only the last part
  // is tried, so a size change between two name edits keeps them apart.
  if (ultimo->Id() != -1 && ultimo->Id() == feito->Id() && ultimo->Junta(*feito)) {
    // Typed back to what it was: the part is no change at all.
    if (ultimo->Obsoleto()) partes_.pop_back();
    // The merged edit is destroyed on return; its text already lives in the last part, or
    // cancelled out with it.
    return;
  }
  partes_.push_back(std::move(feito));
}

}  // namespace vren::sessao
