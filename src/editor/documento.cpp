#include "editor/documento.h"

#include <QAction>
#include <QCoreApplication>

#include "editor/comandos.h"

namespace vren {

TDocumento::TDocumento(QObject* pai) : QObject(pai) {
  connect(&pilha_, &QUndoStack::cleanChanged, this, [this](bool limpo) { emit ModificadoAlterado(!limpo); });
}

TDocumento::~TDocumento() {
  // The commands refer to the program; they go first.
  pilha_.clear();
}

void TDocumento::DefineNomeArquivo(const QString& nome) {
  if (nome == nomeArquivo_) return;
  nomeArquivo_ = nome;
  emit NomeArquivoAlterado(nome);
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
  auto atualiza = [&documento, acao, pode] {
    acao->setEnabled(!documento.EdicaoFechada() && (documento.Pilha().*pode)());
  };
  QObject::connect(&documento.Pilha(), &QUndoStack::indexChanged, acao, atualiza);
  QObject::connect(&documento.Pilha(), &QUndoStack::canUndoChanged, acao, atualiza);
  QObject::connect(&documento.Pilha(), &QUndoStack::canRedoChanged, acao, atualiza);
  QObject::connect(&documento, &TDocumento::EdicaoFechadaAlterada, acao, atualiza);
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

void TDocumento::PoeNaPilha(QUndoCommand* comando) {
  if (edicaoFechada_) {
    delete comando;
    return;
  }
  if (sessao_ == 0) {
    pilha_.push(comando);
    return;
  }
  const int topo = pilha_.index() - 1;
  auto* etapa =
      topo >= 0 ? dynamic_cast<TComandoEtapa*>(const_cast<QUndoCommand*>(pilha_.command(topo))) : nullptr;
  if (etapa && etapa->Sessao() == sessao_ && !pilha_.isClean()) {
    comando->redo();
    etapa->Junta(comando);
  } else {
    pilha_.push(new TComandoEtapa(nomeEtapa_, sessao_, comando));
  }
}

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
  if (edicaoFechada_) return nullptr;
  TRotulo* r = programa_.CriaRotulo(tipo, x, y, simbolo, aceita);
  PoeNaPilha(new TComandoColocaRotulo(*this, r));
  return r;
}

void TDocumento::MoveRotulo(TRotulo* rotulo, std::int32_t posX, std::int32_t posY) {
  if (!rotulo || !programa_.ContemRotulo(rotulo)) return;
  if (rotulo->PosX == posX && rotulo->PosY == posY) return;
  PoeNaPilha(new TComandoMoveRotulo(*this, rotulo, posX, posY));
}

void TDocumento::ExcluiRotulo(std::size_t indice) {
  if (indice >= programa_.ListaRotulos.size()) return;
  PoeNaPilha(new TComandoExcluiRotulo(*this, indice));
}

TTransicao* TDocumento::CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler,
                                      const std::string& simbolo) {
  if (edicaoFechada_ || !programa_.ContemRotulo(origem) || !programa_.ContemRotulo(destino)) return nullptr;
  auto* comando = new TComandoCriaTransicao(*this, origem, destino, ler, simbolo);
  PoeNaPilha(comando);
  return comando->Transicao();
}

void TDocumento::ExcluiTransicao(std::size_t indice) {
  if (indice >= programa_.ListaTransicoes.size()) return;
  PoeNaPilha(new TComandoExcluiTransicao(*this, indice));
}

void TDocumento::AdicionaSimbolo(const std::string& simbolo) {
  PoeNaPilha(new TComandoAlfabeto(*this, simbolo));
}

void TDocumento::ExcluiSimbolo(std::size_t coluna) {
  if (coluna >= programa_.Alfabeto.size()) return;
  PoeNaPilha(new TComandoAlfabeto(*this, coluna));
}

void TDocumento::DefineSimboloVazio(const std::string& simbolo) {
  if (simbolo == programa_.SimboloVazio) return;
  PoeNaPilha(new TComandoCampo(*this, TComandoCampo::SimboloVazio, simbolo));
}

void TDocumento::DefineNome(const std::string& nome) {
  if (nome == programa_.Nome) return;
  PoeNaPilha(new TComandoCampo(*this, TComandoCampo::Nome, nome));
}

void TDocumento::DefineTamanho(std::int32_t largura, std::int32_t altura) {
  if (largura == programa_.Largura && altura == programa_.Altura) return;
  PoeNaPilha(new TComandoTamanho(*this, largura, altura));
}

void TDocumento::DefineDefinido(bool definido) {
  if (definido == definido_) return;
  definido_ = definido;
  emit DefinidoAlterado(definido);
}

void TDocumento::Novo() {
  pilha_.clear();
  unsigned partes = Definicao;
  if (!programa_.ListaRotulos.empty()) {
    programa_.EsvaziaListas();
    partes |= Fluxograma;
  }
  programa_.Alfabeto.clear();
  programa_.Nome.clear();
  DefineDefinido(false);
  emit Reiniciado();
  emit Alterado(partes);
}

void TDocumento::Assume(TPrograma&& lido, const QString& nomeArquivo) {
  pilha_.clear();
  programa_.Assume(std::move(lido));
  DefineNomeArquivo(nomeArquivo);
  DefineDefinido(true);
  emit Aberto();
  emit Alterado(Fluxograma | Definicao | Tamanho);
}

void TDocumento::Define() {
  DefineDefinido(true);
  emit ProgramaDefinido();
}

}  // namespace vren
