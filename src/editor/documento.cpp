// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/documento.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace vren {

TDocumento::TDocumento(QObject* pai)
    : QObject(pai), propria_(std::make_unique<sessao::TSessaoEdicao>()), sessao_(*propria_) {
  Liga();
}

TDocumento::TDocumento(sessao::TSessaoEdicao& sessao, QObject* pai) : QObject(pai), sessao_(sessao) { Liga(); }

void TDocumento::Liga() {
  auto& s = sessao_;
  ligacoes_ += s.Alterado.Liga([this](unsigned partes) { emit Alterado(partes); });
  ligacoes_ += s.ProgramaDefinido.Liga([this] { emit ProgramaDefinido(); });
  ligacoes_ += s.Reiniciado.Liga([this] { emit Reiniciado(); });
  ligacoes_ += s.Aberto.Liga([this] { emit Aberto(); });
  ligacoes_ += s.DefinidoAlterado.Liga([this](bool d) { emit DefinidoAlterado(d); });
  ligacoes_ += s.EdicaoFechadaAlterada.Liga([this](bool f) { emit EdicaoFechadaAlterada(f); });
  ligacoes_ += s.ModificadoAlterado.Liga([this](bool m) { emit ModificadoAlterado(m); });
  ligacoes_ += s.ArquivoAlterado.Liga([this] { emit ArquivoAlterado(); });
  ligacoes_ += s.HistoricoAlterado.Liga([this] { emit HistoricoAlterado(); });
  ligacoes_ += s.RedesenhoPedido.Liga([this] { emit RedesenhoPedido(); });
}

// The notices stop before the session goes (its history is emptied last).
TDocumento::~TDocumento() { ligacoes_.Desliga(); }

namespace {
// An action that follows the history: its text names the step ("Desfazer
// Mover Rótulo"), and it is enabled when there is one and editing is open.
QAction* SegueHistorico(TDocumento& documento, QAction* acao, const QString& prefixo, bool desfazer) {
  auto atualiza = [&documento, acao, prefixo, desfazer] {
    const QString nome = desfazer ? documento.NomeDesfazer() : documento.NomeRefazer();
    acao->setText(nome.isEmpty() ? prefixo : prefixo + QLatin1Char(' ') + nome);
    acao->setEnabled(desfazer ? documento.Sessao().PodeDesfazer() : documento.Sessao().PodeRefazer());
  };
  QObject::connect(&documento, &TDocumento::HistoricoAlterado, acao, atualiza);
  QObject::connect(&documento, &TDocumento::EdicaoFechadaAlterada, acao, atualiza);
  QObject::connect(acao, &QAction::triggered, &documento,
                   [&documento, desfazer] { desfazer ? documento.Desfaz() : documento.Refaz(); });
  atualiza();
  return acao;
}
}  // namespace

QAction* TDocumento::CriaAcaoDesfazer(QObject* pai) {
  auto* acao = new QAction(pai);
  acao->setObjectName(QStringLiteral("Desfazer"));
  acao->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  return SegueHistorico(*this, acao, QCoreApplication::translate("documento", "Desfazer"), true);
}

QAction* TDocumento::CriaAcaoRefazer(QObject* pai) {
  auto* acao = new QAction(pai);
  acao->setObjectName(QStringLiteral("Refazer"));
  // The menu shows the first: Ctrl+Y, the key the guide and "Teclado" teach.
  acao->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  return SegueHistorico(*this, acao, QCoreApplication::translate("documento", "Refazer"), false);
}

}  // namespace vren
