// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/comandos.h"

#include <QCoreApplication>

#include "editor/documento.h"

namespace vren {

namespace {
// Each undo command records, in its constructor or while redo runs, what it needs to take one edit
// back; redo then makes the change and undo reverses it. Saved positions and old values fit only
// the program state they were taken in, so the commands depend on being undone and redone in
// strict stack order. Edits reach the program through ProgramaEditavel, except a label move, which
// writes to the label itself. Each edit ends in a Notifica whose mask names what changed, while
// TComandoEtapa leaves both jobs to the commands it holds.
constexpr unsigned ParteFluxograma = TDocumento::Fluxograma;
constexpr unsigned ParteDefinicao = TDocumento::Definicao;
}  // namespace

// ---------------------------------------------------------------------------

TComandoColocaRotulo::TComandoColocaRotulo(TDocumento& documento, TRotulo* rotulo)
    : documento_(documento),
      rotulo_(rotulo),
      indice_(documento.Programa().ListaRotulos.size()),
      partidaAnterior_(documento.Programa().RotuloPartida) {
  setText(QCoreApplication::translate("comandos", "Colocar Rótulo"));
}

void TComandoColocaRotulo::redo() {
  TPrograma& p = documento_.ProgramaEditavel();
  // indice_ is the list size taken at construction: with three labels it is 3, so the label goes
  // to the end, and a later redo puts it back in the same place.
  p.InsereRotulo(indice_, rotulo_);
  // The one place where a new start label becomes the start of the program.
  if (rotulo_->Tipo == trPartida) p.DefinePartida(rotulo_);
  documento_.Notifica(ParteFluxograma);
}

void TComandoColocaRotulo::undo() {
  TPrograma& p = documento_.ProgramaEditavel();
  p.RetiraRotulo(indice_);
  // Runs for every kind of label; when the placed one was no start label, this just writes back
  // the start that was already set.
  p.DefinePartida(partidaAnterior_);
  documento_.Notifica(ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoMoveRotulo::TComandoMoveRotulo(TDocumento& documento, TRotulo* rotulo, std::int32_t posX,
                                       std::int32_t posY)
    : documento_(documento),
      rotulo_(rotulo),
      deX_(rotulo->PosX),
      deY_(rotulo->PosY),
      paraX_(posX),
      paraY_(posY) {
  setText(QCoreApplication::translate("comandos", "Mover Rótulo"));
}

// Writes absolute coordinates, so redo and undo differ only in the pair they pass. The old pair is
// read from the label at construction, so the label must still be at its old place then: from (40,
// 60) to (100, 60), undo returns to 40 only if PosX was not yet changed.
void TComandoMoveRotulo::Poe(std::int32_t x, std::int32_t y) {
  rotulo_->PosX = x;
  rotulo_->PosY = y;
  documento_.Notifica(ParteFluxograma);
}

void TComandoMoveRotulo::redo() { Poe(paraX_, paraY_); }
void TComandoMoveRotulo::undo() { Poe(deX_, deY_); }

// ---------------------------------------------------------------------------

TComandoExcluiRotulo::TComandoExcluiRotulo(TDocumento& documento, std::size_t indice)
    : documento_(documento), indice_(indice) {
  setText(QCoreApplication::translate("comandos", "Excluir Rótulo"));
}

void TComandoExcluiRotulo::redo() {
  // RotuloPartida keeps naming a deleted start label.
  exclusao_ = documento_.ProgramaEditavel().ExcluiRotulo(indice_);
  documento_.Notifica(ParteFluxograma);
}

void TComandoExcluiRotulo::undo() {
  documento_.ProgramaEditavel().DesfazExclusao(exclusao_);
  documento_.Notifica(ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoCriaTransicao::TComandoCriaTransicao(TDocumento& documento, TRotulo* origem, TRotulo* destino,
                                             std::uint8_t ler, std::string simbolo)
    : documento_(documento), origem_(origem), destino_(destino), ler_(ler), simbolo_(std::move(simbolo)) {
  setText(QCoreApplication::translate("comandos", "Criar Transição"));
}

void TComandoCriaTransicao::redo() {
  TPrograma& p = documento_.ProgramaEditavel();
  // Only the first redo creates the transition. Later ones insert the same object again, so the
  // pointer given by Transicao() does not change across undo and redo.
  if (!transicao_) {
    transicao_ = p.CriaTransicao(origem_, destino_, ler_, simbolo_, &irma_);
    if (irma_.Transicao) legendaIrma_ = irma_.Transicao->Legenda;
    // Read before the insertion below, so the new transition goes to the end of the list.
    indice_ = p.ListaTransicoes.size();
  } else if (irma_.Transicao) {
    // CriaTransicao is not called again on this path, so the sibling's merged caption has to be
    // put back by hand.
    irma_.Transicao->Legenda = legendaIrma_;
  }
  p.InsereTransicao(indice_, transicao_);
  documento_.Notifica(ParteFluxograma);
}

void TComandoCriaTransicao::undo() {
  TPrograma& p = documento_.ProgramaEditavel();
  p.RetiraTransicao(indice_);
  // irma_ still holds the caption from before the merge; without a sibling there is nothing to
  // restore.
  if (irma_.Transicao) irma_.Transicao->Legenda = irma_.Legenda;
  documento_.Notifica(ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoExcluiTransicao::TComandoExcluiTransicao(TDocumento& documento, std::size_t indice)
    : documento_(documento), indice_(indice) {
  setText(QCoreApplication::translate("comandos", "Excluir Transição"));
}

void TComandoExcluiTransicao::redo() {
  exclusao_ = documento_.ProgramaEditavel().ExcluiTransicao(indice_);
  documento_.Notifica(ParteFluxograma);
}

void TComandoExcluiTransicao::undo() {
  documento_.ProgramaEditavel().DesfazExclusao(exclusao_);
  documento_.Notifica(ParteFluxograma);
}

// ---------------------------------------------------------------------------

TComandoAlfabeto::TComandoAlfabeto(TDocumento& documento, std::string simbolo)
    : documento_(documento),
      insercao_(true),
      coluna_(documento.Programa().Alfabeto.size()),
      simbolo_(std::move(simbolo)) {
  setText(QCoreApplication::translate("comandos", "Inserir Símbolo"));
}

TComandoAlfabeto::TComandoAlfabeto(TDocumento& documento, std::size_t coluna)
    : documento_(documento),
      insercao_(false),
      coluna_(coluna),
      simbolo_(documento.Programa().Alfabeto.at(coluna)) {
  // at() has already checked the column: one outside the alphabet throws std::out_of_range before
  // the command exists.
  setText(QCoreApplication::translate("comandos", "Excluir Símbolo"));
}

// Serves both redo of an insertion and undo of a deletion. For an insertion coluna_ is the old
// size, which appends; for a deletion it is the symbol's former column: removing column 1 from a,
// b, c leaves a, c, and inserting at 1 gives a, b, c again.
void TComandoAlfabeto::Insere() {
  auto& alfabeto = documento_.ProgramaEditavel().Alfabeto;
  alfabeto.insert(alfabeto.begin() + static_cast<std::ptrdiff_t>(coluna_), simbolo_);
  documento_.Notifica(ParteDefinicao);
}

void TComandoAlfabeto::Retira() {
  auto& alfabeto = documento_.ProgramaEditavel().Alfabeto;
  alfabeto.erase(alfabeto.begin() + static_cast<std::ptrdiff_t>(coluna_));
  documento_.Notifica(ParteDefinicao);
}

void TComandoAlfabeto::redo() { insercao_ ? Insere() : Retira(); }
void TComandoAlfabeto::undo() { insercao_ ? Retira() : Insere(); }

// ---------------------------------------------------------------------------

TComandoCampo::TComandoCampo(TDocumento& documento, TCampo campo, std::string valor)
    : documento_(documento), campo_(campo), valor_(std::move(valor)) {
  // Must be read before the first redo overwrites the field; Campo() relies on documento_ and
  // campo_, both already initialised.
  anterior_ = Campo();
  setText(campo == SimboloVazio ? QCoreApplication::translate("comandos", "Alterar Símbolo da Palavra Vazia")
                                : QCoreApplication::translate("comandos", "Alterar Nome do Programa"));
}

// Returns a reference into the live program, so assigning to the result edits the field. Any value
// other than SimboloVazio selects the name.
std::string& TComandoCampo::Campo() {
  TPrograma& p = documento_.ProgramaEditavel();
  return campo_ == SimboloVazio ? p.SimboloVazio : p.Nome;
}

void TComandoCampo::redo() {
  Campo() = valor_;
  documento_.Notifica(ParteDefinicao);
}

void TComandoCampo::undo() {
  Campo() = anterior_;
  documento_.Notifica(ParteDefinicao);
}

bool TComandoCampo::mergeWith(const QUndoCommand* outro) {
  // Only commands of the same field reach here (same id).
  valor_ = static_cast<const TComandoCampo*>(outro)->valor_;
  // Typed back to what it was: no step at all.
  if (valor_ == anterior_) setObsolete(true);
  // anterior_ is left alone, so X to XY merged with XY to XYZ becomes X to XYZ, and one undo
  // returns to X. The program needs no change here, since the newer command has already been
  // applied. True is also right for an obsolete result: the newer command is absorbed either way.
  return true;
}

// ---------------------------------------------------------------------------

TComandoTamanho::TComandoTamanho(TDocumento& documento, std::int32_t largura, std::int32_t altura)
    : documento_(documento),
      deL_(documento.Programa().Largura),
      deA_(documento.Programa().Altura),
      paraL_(largura),
      paraA_(altura) {
  setText(QCoreApplication::translate("comandos", "Alterar Área de Trabalho"));
}

void TComandoTamanho::redo() {
  TPrograma& p = documento_.ProgramaEditavel();
  p.Largura = paraL_;
  p.Altura = paraA_;
  documento_.Notifica(TDocumento::Tamanho | ParteFluxograma);
}

void TComandoTamanho::undo() {
  TPrograma& p = documento_.ProgramaEditavel();
  p.Largura = deL_;
  p.Altura = deA_;
  documento_.Notifica(TDocumento::Tamanho | ParteFluxograma);
}

TComandoEtapa::TComandoEtapa(const QString& nome, std::uint64_t sessao, QUndoCommand* primeiro)
    : sessao_(sessao) {
  setText(nome);
  // The step takes ownership of the command but does not run it here.
  partes_.emplace_back(primeiro);
}

void TComandoEtapa::redo() {
  for (auto& p : partes_) p->redo();
}

void TComandoEtapa::undo() {
  // A step left without parts is no step: the stack drops it.
  if (partes_.empty()) setObsolete(true);
  // Reverse order matters because parts hold positions. Two symbols appended to an alphabet of two
  // take columns 2 and 3; erasing 2 first would leave nothing at column 3 for the other part to
  // erase.
  for (auto p = partes_.rbegin(); p != partes_.rend(); ++p) (*p)->undo();
}

void TComandoEtapa::Junta(QUndoCommand* feito) {
  // Keystrokes in one field stay one part, as they are one step on their own.
  QUndoCommand* ultimo = partes_.back().get();
  // An id of -1 is Qt's mark for a command that never merges. Only the last part is tried, so
  // editing the empty-word symbol (1001), then the name (1002), then the symbol again gives three
  // parts.
  if (ultimo->id() != -1 && ultimo->id() == feito->id() && ultimo->mergeWith(feito)) {
    // Its text now lives in the last part, and this step took ownership of it, so it is freed
    // here.
    delete feito;
    // Typed back to what it was: the part is no change at all.
    if (ultimo->isObsolete()) partes_.pop_back();
    return;
  }
  partes_.emplace_back(feito);
}

}  // namespace vren
