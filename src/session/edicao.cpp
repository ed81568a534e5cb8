// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/edicao.h"

#include <algorithm>
#include <iterator>

#include "session/comandos.h"

namespace vren::sessao {

// Every edit takes one path: a public method drops calls that would change nothing or name
// something not there, Edita refuses while editing is closed, and PoeNaPilha pushes the built
// command or joins it to the open step. Novo, Assume and Recupera bypass that path: they empty the
// history, change the program directly and announce it. The remaining setters compare first and
// signal only on a real change. The connections made here relay the stack's signals as the
// session's own.
TSessaoEdicao::TSessaoEdicao() {
  ligacoes_ += pilha_.LimpaAlterada.Liga([this](bool limpa) { ModificadoAlterado(!limpa); });
  ligacoes_ += pilha_.Alterada.Liga([this] { HistoricoAlterado(); });
}

TSessaoEdicao::~TSessaoEdicao() {
  // The commands refer to the program; they go first.
  ligacoes_.Desliga();
  // With the connections cut, whatever the stack signals while emptying no longer reaches the
  // session's listeners.
  pilha_.Esvazia();
}

void TSessaoEdicao::DefineNomeArquivo(const std::string& nome) {
  if (nome == nomeArquivo_) return;
  nomeArquivo_ = nome;
  ArquivoAlterado();
}

void TSessaoEdicao::DefineArquivo(const std::string& nome) {
  // The program's name counts too: saving to the same file after a rename must still update
  // nomePrograma_ and announce it.
  if (temArquivo_ && nome == nomeArquivo_ && nomePrograma_ == programa_.Nome) return;
  temArquivo_ = true;
  nomeArquivo_ = nome;
  nomePrograma_ = programa_.Nome;
  ArquivoAlterado();
}

void TSessaoEdicao::EsqueceArquivo() {
  if (!temArquivo_ && nomePrograma_.empty()) return;
  temArquivo_ = false;
  nomePrograma_.clear();
  ArquivoAlterado();
}

void TSessaoEdicao::FechaEdicao(bool fechada) {
  if (fechada == edicaoFechada_) return;
  edicaoFechada_ = fechada;
  EdicaoFechadaAlterada(fechada);
  // The stack itself has not changed, but PodeDesfazer and PodeRefazer also depend on
  // edicaoFechada_.
  HistoricoAlterado();
}

void TSessaoEdicao::Desfaz() {
  if (PodeDesfazer()) pilha_.Desfaz();
}

void TSessaoEdicao::Refaz() {
  if (PodeRefazer()) pilha_.Refaz();
}

template <class F>
bool TSessaoEdicao::Edita(F&& cria) {
  // The one guard of every edit: while editing is closed nothing is built,
  // done or recorded.
  if (edicaoFechada_) return false;
  // `cria` runs only past the guard, so a refused edit creates no label and no command.
  PoeNaPilha(cria());
  return true;
}

void TSessaoEdicao::PoeNaPilha(std::unique_ptr<TComando> comando) {
  if (sessao_ == 0) {
    pilha_.Empilha(std::move(comando));
    return;
  }
  auto* etapa = dynamic_cast<TComandoEtapa*>(pilha_.Topo());
  // Joining needs the same session on top and an unsaved state; growing the saved step would
  // change the program while the history still counted as clean.
  if (etapa && etapa->Sessao() == sessao_ && !pilha_.Limpa()) {
    // Joining bypasses Empilha, so the command is applied here and Alterada is raised by hand
    // below.
    comando->Faz();
    etapa->Acrescenta(std::move(comando));
    // All of it typed back: no step.
    if (etapa->Partes() == 0) pilha_.Desfaz();
    else pilha_.Alterada();
  } else {
    pilha_.Empilha(std::make_unique<TComandoEtapa>(nomeEtapa_, sessao_, std::move(comando)));
  }
}

TSessaoEdicao::TEtapa::TEtapa(TSessaoEdicao& sessao, std::uint64_t numero, std::string nome)
    : sessao_(sessao), anterior_(sessao.sessao_), nomeAnterior_(sessao.nomeEtapa_) {
  // The initializers have already kept the outer number and name, so nested steps work if they end
  // in reverse order: opening 4 inside 3 goes back to 3.
  sessao_.sessao_ = numero;
  sessao_.nomeEtapa_ = std::move(nome);
}

TSessaoEdicao::TEtapa::~TEtapa() {
  sessao_.sessao_ = anterior_;
  sessao_.nomeEtapa_ = nomeAnterior_;
}

TRotulo* TSessaoEdicao::ColocaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y,
                                     const std::string& simbolo, bool aceita) {
  TRotulo* r = nullptr;
  Edita([&] {
    r = programa_.CriaRotulo(tipo, x, y, simbolo, aceita);
    return std::make_unique<TComandoColocaRotulo>(*this, r);
  });
  // Still null when the edit was refused.
  return r;
}

void TSessaoEdicao::MoveRotulo(TRotulo* rotulo, std::int32_t posX, std::int32_t posY) {
  if (!rotulo || !programa_.ContemRotulo(rotulo)) return;
  if (rotulo->PosX == posX && rotulo->PosY == posY) return;
  Edita([&] { return std::make_unique<TComandoMoveRotulo>(*this, rotulo, posX, posY); });
}

void TSessaoEdicao::ExcluiRotulo(std::size_t indice) {
  if (indice >= programa_.ListaRotulos.size()) return;
  Edita([&] { return std::make_unique<TComandoExcluiRotulo>(*this, indice); });
}

TTransicao* TSessaoEdicao::CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler,
                                         const std::string& simbolo) {
  if (!programa_.ContemRotulo(origem) || !programa_.ContemRotulo(destino)) return nullptr;
  TComandoCriaTransicao* comando = nullptr;
  // The raw pointer is taken before ownership moves on, and is read only after Edita returned
  // true.
  if (!Edita([&] {
        auto c = std::make_unique<TComandoCriaTransicao>(*this, origem, destino, ler, simbolo);
        comando = c.get();
        return c;
      }))
    return nullptr;
  return comando->Transicao();
}

void TSessaoEdicao::ExcluiTransicao(std::size_t indice) {
  if (indice >= programa_.ListaTransicoes.size()) return;
  Edita([&] { return std::make_unique<TComandoExcluiTransicao>(*this, indice); });
}

void TSessaoEdicao::AdicionaSimbolo(const std::string& simbolo) {
  Edita([&] { return std::make_unique<TComandoAlfabeto>(*this, simbolo); });
}

void TSessaoEdicao::ExcluiSimbolo(std::size_t coluna) {
  if (coluna >= programa_.Alfabeto.size()) return;
  // The argument's type picks the constructor: a column here, a symbol's text in AdicionaSimbolo.
  Edita([&] { return std::make_unique<TComandoAlfabeto>(*this, coluna); });
}

void TSessaoEdicao::DefineSimboloVazio(const std::string& simbolo) {
  if (simbolo == programa_.SimboloVazio) return;
  Edita([&] { return std::make_unique<TComandoCampo>(*this, TComandoCampo::SimboloVazio, simbolo); });
}

void TSessaoEdicao::DefineNome(const std::string& nome) {
  if (nome == programa_.Nome) return;
  Edita([&] { return std::make_unique<TComandoCampo>(*this, TComandoCampo::Nome, nome); });
}

void TSessaoEdicao::DefineTamanho(std::int32_t largura, std::int32_t altura) {
  if (largura == programa_.Largura && altura == programa_.Altura) return;
  Edita([&] { return std::make_unique<TComandoTamanho>(*this, largura, altura); });
}

void TSessaoEdicao::DefineDefinido(bool definido) {
  if (definido == definido_) return;
  definido_ = definido;
  DefinidoAlterado(definido);
}

void TSessaoEdicao::Novo() {
  // First, because the commands refer to the program that is emptied below.
  pilha_.Esvazia();
  unsigned partes = Definicao;
  if (!programa_.ListaRotulos.empty()) {
    programa_.EsvaziaListas();
    partes |= Fluxograma;
  }
  programa_.Alfabeto.clear();
  programa_.Nome.clear();
  vista_.Limpa();
  vista_.DefinePontos({});
  EsqueceArquivo();
  DefineDefinido(false);
  Reiniciado();
  Alterado(partes);
}

void TSessaoEdicao::Assume(TPrograma&& lido, const std::string& nomeArquivo) {
  pilha_.Esvazia();
  vista_.Limpa();
  vista_.DefinePontos({});
  programa_.Assume(std::move(lido));
  if (nomeArquivo.empty()) {
    EsqueceArquivo();
  } else {
    // Must follow programa_.Assume, since DefineArquivo copies the name from the new program.
    DefineArquivo(nomeArquivo);
  }
  DefineDefinido(true);
  Aberto();
  Alterado(Fluxograma | Definicao | Tamanho);
}

void TSessaoEdicao::Recupera(TPrograma&& lido, bool temArquivo, const std::string& nomeArquivo,
                             const std::string& nomePrograma) {
  Assume(std::move(lido), std::string());
  // Set directly, as DefineArquivo would take the recovered program's name, which may differ from
  // the one the file holds.
  temArquivo_ = temArquivo;
  nomeArquivo_ = nomeArquivo;
  nomePrograma_ = temArquivo ? nomePrograma : std::string();
  ArquivoAlterado();
  MarcaModificado();
}

void TSessaoEdicao::Define() {
  DefineDefinido(true);
  ProgramaDefinido();
}

void TSessaoEdicao::DefineZoom(int percentual) {
  // Clamped before comparing, so asking for 500 at 400 announces nothing. A value between levels,
  // such as 130, is kept.
  percentual = std::clamp(percentual, ZoomMinimo, ZoomMaximo);
  if (percentual == zoom_) return;
  zoom_ = percentual;
  ZoomAlterado(zoom_);
}

int TSessaoEdicao::ZoomSeguinte(int percentual, bool aumenta) {
  if (aumenta) {
    // Relies on NiveisZoom ascending: from 130, up finds 150, and the reverse walk below finds
    // 125.
    for (int n : NiveisZoom)
      if (n > percentual) return n;
    return ZoomMaximo;
  }
  for (auto n = std::rbegin(NiveisZoom); n != std::rend(NiveisZoom); ++n)
    if (*n < percentual) return *n;
  return ZoomMinimo;
}

}  // namespace vren::sessao
