// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/documento.h"

#include <QAction>
#include <QCoreApplication>

#include "editor/comandos.h"

namespace vren {

// Holds the program being edited and changes it through commands on an undo stack. An edit method
// such as MoveRotulo first drops a request that would change nothing or names something outside
// the program, then gives Edita a function that builds the command. PoeNaPilha pushes that
// command, or joins it to the step of the open TEtapa. Novo and Assume work without commands: they
// clear the history, change the program and then announce it.
TDocumento::TDocumento(QObject* pai) : QObject(pai) {
  connect(&pilha_, &QUndoStack::cleanChanged, this, [this](bool limpo) { emit ModificadoAlterado(!limpo); });
}

TDocumento::~TDocumento() {
  // The commands refer to the program; they go first.
  pilha_.clear();
}

// Leaves temArquivo_ alone, so a program without a file can have a name here and still count as
// having no file.
void TDocumento::DefineNomeArquivo(const QString& nome) {
  if (nome == nomeArquivo_) return;
  nomeArquivo_ = nome;
  emit ArquivoAlterado();
}

void TDocumento::DefineArquivo(const QString& nome) {
  // The program's name is compared too: saved as "A", renamed "B" and saved to the same file, the
  // document still has to announce that the file now holds "B".
  if (temArquivo_ && nome == nomeArquivo_ && nomePrograma_ == programa_.Nome) return;
  temArquivo_ = true;
  nomeArquivo_ = nome;
  nomePrograma_ = programa_.Nome;
  emit ArquivoAlterado();
}

void TDocumento::EsqueceArquivo() {
  // A file whose program has an empty name still gets past this test, because temArquivo_ is true
  // then.
  if (!temArquivo_ && nomePrograma_.empty()) return;
  temArquivo_ = false;
  nomePrograma_.clear();
  emit ArquivoAlterado();
}

void TDocumento::FechaEdicao(bool fechada) {
  if (fechada == edicaoFechada_) return;
  edicaoFechada_ = fechada;
  emit EdicaoFechadaAlterada(fechada);
}

namespace {
// An action of the stack whose enabled state also follows the document's
// "editing is closed". The stack's own connections run first, so this one has
// the last word.
QAction* SegueEdicao(TDocumento& documento, QAction* acao, bool (QUndoStack::*pode)() const) {
  // The member pointer lets one helper serve both actions. The action is the context object of the
  // connections, so they end with it and the lambda cannot run on a deleted action.
  auto atualiza = [&documento, acao, pode] {
    acao->setEnabled(!documento.EdicaoFechada() && (documento.Pilha().*pode)());
  };
  QObject::connect(&documento.Pilha(), &QUndoStack::indexChanged, acao, atualiza);
  QObject::connect(&documento.Pilha(), &QUndoStack::canUndoChanged, acao, atualiza);
  QObject::connect(&documento.Pilha(), &QUndoStack::canRedoChanged, acao, atualiza);
  QObject::connect(&documento, &TDocumento::EdicaoFechadaAlterada, acao, atualiza);
  // Editing may already be closed when the action is created, and no signal would come to say so.
  atualiza();
  return acao;
}
}  // namespace

QAction* TDocumento::CriaAcaoDesfazer(QObject* pai) {
  QAction* acao = pilha_.createUndoAction(pai, QCoreApplication::translate("documento", "Desfazer"));
  acao->setObjectName(QStringLiteral("Desfazer"));
  acao->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  return SegueEdicao(*this, acao, &QUndoStack::canUndo);
}

QAction* TDocumento::CriaAcaoRefazer(QObject* pai) {
  QAction* acao = pilha_.createRedoAction(pai, QCoreApplication::translate("documento", "Refazer"));
  acao->setObjectName(QStringLiteral("Refazer"));
  acao->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  return SegueEdicao(*this, acao, &QUndoStack::canRedo);
}

template <class F>
bool TDocumento::Edita(F&& cria) {
  // The one guard of every edit: while editing is closed nothing is built,
  // done or recorded.
  if (edicaoFechada_) return false;
  // The builder runs here, after the guard, so a builder that itself touches the program, as the
  // one in ColocaRotulo does, has no effect while editing is closed.
  PoeNaPilha(cria());
  return true;
}

// Takes a command that has not been run yet. Without an open TEtapa a plain push runs its redo()
// and gives it to the stack.
void TDocumento::PoeNaPilha(QUndoCommand* comando) {
  if (sessao_ == 0) {
    pilha_.push(comando);
    return;
  }
  // index() counts the steps now done, so with 3 done the last one is command(2); with none done
  // this is -1 and there is no step to join.
  const int topo = pilha_.index() - 1;
  auto* etapa =
      topo >= 0 ? dynamic_cast<TComandoEtapa*>(const_cast<QUndoCommand*>(pilha_.command(topo))) : nullptr;
  // Joining the saved step would change what the clean state stands for, and Modificado() would
  // stay false after an edit. A new step is pushed in that case.
  if (etapa && etapa->Sessao() == sessao_ && !pilha_.isClean()) {
    // push() would have called redo(); a command that joins an existing step is not pushed, so it
    // is run by hand.
    comando->redo();
    etapa->Junta(comando);
    if (etapa->Partes() == 0) pilha_.undo();  // all of it typed back: no step
  } else {
    pilha_.push(new TComandoEtapa(nomeEtapa_, sessao_, comando));
  }
}

// Saves the session and name in force before replacing them, so that scopes can nest. With session
// 4 open, an inner scope for 5 sets sessao_ to 5 and its end brings back 4; this needs them
// destroyed in reverse order, as local variables are.
TDocumento::TEtapa::TEtapa(TDocumento& documento, std::uint64_t sessao, const QString& nome)
    : documento_(documento), sessaoAnterior_(documento.sessao_), nomeAnterior_(documento.nomeEtapa_) {
  documento_.sessao_ = sessao;
  documento_.nomeEtapa_ = nome;
}

TDocumento::TEtapa::~TEtapa() {
  documento_.sessao_ = sessaoAnterior_;
  documento_.nomeEtapa_ = nomeAnterior_;
}

TRotulo* TDocumento::ColocaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y,
                                  const std::string& simbolo, bool aceita) {
  TRotulo* r = nullptr;
  Edita([&] {
    // The label is created before its command, which receives the pointer. If Edita refuses, this
    // does not run and r stays null.
    r = programa_.CriaRotulo(tipo, x, y, simbolo, aceita);
    return new TComandoColocaRotulo(*this, r);
  });
  return r;
}

void TDocumento::MoveRotulo(TRotulo* rotulo, std::int32_t posX, std::int32_t posY) {
  if (!rotulo || !programa_.ContemRotulo(rotulo)) return;
  // Without this test, dropping a label where it already was would leave an undo step that does
  // nothing.
  if (rotulo->PosX == posX && rotulo->PosY == posY) return;
  Edita([&] { return new TComandoMoveRotulo(*this, rotulo, posX, posY); });
}

void TDocumento::ExcluiRotulo(std::size_t indice) {
  if (indice >= programa_.ListaRotulos.size()) return;
  Edita([&] { return new TComandoExcluiRotulo(*this, indice); });
}

TTransicao* TDocumento::CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler,
                                      const std::string& simbolo) {
  // A null result therefore has two causes: an end that is not in the program, or closed editing,
  // which Edita reports below.
  if (!programa_.ContemRotulo(origem) || !programa_.ContemRotulo(destino)) return nullptr;
  TComandoCriaTransicao* comando = nullptr;
  if (!Edita([&] { return comando = new TComandoCriaTransicao(*this, origem, destino, ler, simbolo); }))
    return nullptr;
  return comando->Transicao();
}

void TDocumento::ExcluiTransicao(std::size_t indice) {
  if (indice >= programa_.ListaTransicoes.size()) return;
  Edita([&] { return new TComandoExcluiTransicao(*this, indice); });
}

void TDocumento::AdicionaSimbolo(const std::string& simbolo) {
  Edita([&] { return new TComandoAlfabeto(*this, simbolo); });
}

void TDocumento::ExcluiSimbolo(std::size_t coluna) {
  if (coluna >= programa_.Alfabeto.size()) return;
  // The argument's type picks the command's constructor: a string adds a symbol, a std::size_t
  // removes the column. Keep the type when changing this call.
  Edita([&] { return new TComandoAlfabeto(*this, coluna); });
}

void TDocumento::DefineSimboloVazio(const std::string& simbolo) {
  if (simbolo == programa_.SimboloVazio) return;
  Edita([&] { return new TComandoCampo(*this, TComandoCampo::SimboloVazio, simbolo); });
}

void TDocumento::DefineNome(const std::string& nome) {
  if (nome == programa_.Nome) return;
  Edita([&] { return new TComandoCampo(*this, TComandoCampo::Nome, nome); });
}

void TDocumento::DefineTamanho(std::int32_t largura, std::int32_t altura) {
  if (largura == programa_.Largura && altura == programa_.Altura) return;
  Edita([&] { return new TComandoTamanho(*this, largura, altura); });
}

void TDocumento::DefineDefinido(bool definido) {
  if (definido == definido_) return;
  definido_ = definido;
  emit DefinidoAlterado(definido);
}

void TDocumento::Novo() {
  // The history goes first, while the labels its commands refer to still exist.
  pilha_.clear();
  // The alphabet and name are emptied in any case, so Definicao is reported even if they were
  // empty; with labels present the value grows from 2 to 3.
  unsigned partes = Definicao;
  if (!programa_.ListaRotulos.empty()) {
    programa_.EsvaziaListas();
    partes |= Fluxograma;
  }
  programa_.Alfabeto.clear();
  programa_.Nome.clear();
  EsqueceArquivo();
  DefineDefinido(false);
  emit Reiniciado();
  emit Alterado(partes);
}

void TDocumento::Assume(TPrograma&& lido, const QString& nomeArquivo) {
  pilha_.clear();
  programa_.Assume(std::move(lido));
  // Must follow the program's replacement, since DefineArquivo copies the name from programa_.
  DefineArquivo(nomeArquivo);
  DefineDefinido(true);
  emit Aberto();
  emit Alterado(Fluxograma | Definicao | Tamanho);
}

void TDocumento::Define() {
  DefineDefinido(true);
  emit ProgramaDefinido();
}

}  // namespace vren
