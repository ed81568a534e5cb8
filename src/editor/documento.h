// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document: the desktop's face of the editing session (the program being
// edited, its file name, whether it is defined, the history of its edits).
// Every rule of an edit and its undo is the session's; this class turns its
// notices into Qt signals, its names into Qt strings, and its history into
// the Undo and Redo actions. Every window edits through it and learns of
// every change (edits, undo, redo, New, Open) from its signals.

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "model/programa.h"
#include "session/edicao.h"

class QAction;

namespace vren {

class TDocumento : public QObject {
  Q_OBJECT

 public:
  // What a change touched, so that each window redraws only what it shows.
  enum TParte : unsigned {
    Fluxograma = sessao::TSessaoEdicao::Fluxograma,
    Definicao = sessao::TSessaoEdicao::Definicao,
    Tamanho = sessao::TSessaoEdicao::Tamanho,
  };

  explicit TDocumento(QObject* pai = nullptr);
  ~TDocumento() override;

  sessao::TSessaoEdicao& Sessao() { return sessao_; }
  const sessao::TSessaoEdicao& Sessao() const { return sessao_; }
  const TPrograma& Programa() const { return sessao_.Programa(); }

  // --- The file's identity (announced by ArquivoAlterado) ----------------
  bool TemArquivo() const { return sessao_.TemArquivo(); }
  QString NomeArquivo() const { return QString::fromStdString(sessao_.NomeArquivo()); }
  const std::string& NomePrograma() const { return sessao_.NomePrograma(); }
  void DefineArquivo(const QString& nome) { sessao_.DefineArquivo(nome.toStdString()); }
  void EsqueceArquivo() { sessao_.EsqueceArquivo(); }
  void DefineNomeArquivo(const QString& nome) { sessao_.DefineNomeArquivo(nome.toStdString()); }

  bool Definido() const { return sessao_.Definido(); }
  bool EdicaoFechada() const { return sessao_.EdicaoFechada(); }
  void FechaEdicao(bool fechada) { sessao_.FechaEdicao(fechada); }

  bool Modificado() const { return sessao_.Modificado(); }
  void MarcaSalvo() { sessao_.MarcaSalvo(); }

  // The history: what Undo and Redo would do (their names as shown).
  const sessao::TPilhaComandos& Pilha() const { return sessao_.Pilha(); }
  void Desfaz() { sessao_.Desfaz(); }
  void Refaz() { sessao_.Refaz(); }
  QString NomeDesfazer() const { return QString::fromStdString(sessao_.Pilha().NomeDesfazer()); }
  QString NomeRefazer() const { return QString::fromStdString(sessao_.Pilha().NomeRefazer()); }
  // "Desfazer" / "Refazer" naming the step, disabled when there is nothing to
  // take back or redo and while editing is closed.
  QAction* CriaAcaoDesfazer(QObject* pai);
  QAction* CriaAcaoRefazer(QObject* pai);

  // --- Edits (each one undoable step; see TSessaoEdicao) ------------------
  TRotulo* ColocaRotulo(std::uint8_t tipo, std::int32_t x, std::int32_t y, const std::string& simbolo,
                        bool aceita) {
    return sessao_.ColocaRotulo(tipo, x, y, simbolo, aceita);
  }
  void MoveRotulo(TRotulo* rotulo, std::int32_t posX, std::int32_t posY) {
    sessao_.MoveRotulo(rotulo, posX, posY);
  }
  void ExcluiRotulo(std::size_t indice) { sessao_.ExcluiRotulo(indice); }
  TTransicao* CriaTransicao(TRotulo* origem, TRotulo* destino, std::uint8_t ler, const std::string& simbolo) {
    return sessao_.CriaTransicao(origem, destino, ler, simbolo);
  }
  void ExcluiTransicao(std::size_t indice) { sessao_.ExcluiTransicao(indice); }
  void AdicionaSimbolo(const std::string& simbolo) { sessao_.AdicionaSimbolo(simbolo); }
  void ExcluiSimbolo(std::size_t coluna) { sessao_.ExcluiSimbolo(coluna); }
  void DefineSimboloVazio(const std::string& simbolo) { sessao_.DefineSimboloVazio(simbolo); }
  void DefineNome(const std::string& nome) { sessao_.DefineNome(nome); }
  void DefineTamanho(std::int32_t largura, std::int32_t altura) { sessao_.DefineTamanho(largura, altura); }

  // While one lives, the edits join one undo step named `nome` (see
  // TSessaoEdicao::TEtapa).
  class TEtapa {
   public:
    TEtapa(TDocumento& documento, std::uint64_t sessao, const QString& nome)
        : etapa_(documento.sessao_, sessao, nome.toStdString()) {}

   private:
    sessao::TSessaoEdicao::TEtapa etapa_;
  };
  std::uint64_t NovaSessao() { return sessao_.NovaSessao(); }

  // --- Commands that start a new history ----------------------------------
  void Novo() { sessao_.Novo(); }
  void Assume(TPrograma&& lido, const QString& nomeArquivo) { sessao_.Assume(std::move(lido), nomeArquivo.toStdString()); }
  void Define() { sessao_.Define(); }

  // Asks every view to redraw the flowchart (a dialog closed over it).
  void PedeRedesenho() { sessao_.PedeRedesenho(); }

  // For tests that build a program by hand: the program itself, and the
  // notice of what they changed.
  TPrograma& ProgramaEditavel() { return sessao_.ProgramaEditavel(); }
  void Notifica(unsigned partes) { sessao_.Notifica(partes); }

 signals:
  // After every change of the program: an edit, its undo or redo, New, Open.
  void Alterado(unsigned partes);
  // Define() was called (every time, also when already defined).
  void ProgramaDefinido();
  // New emptied the program; Open replaced it.
  void Reiniciado();
  void Aberto();
  void DefinidoAlterado(bool definido);
  void EdicaoFechadaAlterada(bool fechada);
  void ModificadoAlterado(bool modificado);
  // The file's identity changed (has a file, its name, the program's name).
  void ArquivoAlterado();
  // The history changed (what Undo and Redo would do, whether they can).
  void HistoricoAlterado();
  void RedesenhoPedido();

 private:
  sessao::TSessaoEdicao sessao_;
  sessao::TLigacoes ligacoes_;
};

}  // namespace vren
