// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted dialog service used by the tests.

#include "tests/support/dialogos_roteiro.h"

#include <QFileInfo>
#include <QPrinter>

namespace vren {

namespace {

// Plays the user's part at the dialogs: each override first appends a Chamada to the shared log,
// then, if it must answer, takes the front of the matching queue through Proxima. The three
// questions share Respostas and the two file dialogs share Arquivos, so a test must queue answers
// in the order the program will ask. An answer left unused stays queued for the next call of that
// group.
template <typename T>
T Proxima(QQueue<T>& fila, const T& padrao) {
  // With only false queued and a default of true, the first call gives false and later ones true.
  return fila.isEmpty() ? padrao : fila.dequeue();
}

}  // namespace

QStringList TDialogosRoteiro::Textos(Tipo tipo) const {
  QStringList textos;
  for (const Chamada& c : Chamadas)
    if (c.tipo == tipo) textos.append(c.texto);
  return textos;
}

QStringList TDialogosRoteiro::Mensagens() const {
  QStringList textos;
  // Questions and confirmations are left out; Textos finds those by kind.
  for (const Chamada& c : Chamadas)
    if (c.tipo == Tipo::Mensagem || c.tipo == Tipo::Informacao || c.tipo == Tipo::Erro)
      textos.append(c.texto);
  return textos;
}

void TDialogosRoteiro::Mensagem(const QString& texto) {
  Chamadas.append({Tipo::Mensagem, texto, {}, {}, {}});
}

void TDialogosRoteiro::Informacao(const QString& texto) {
  Chamadas.append({Tipo::Informacao, texto, {}, {}, {}});
}

void TDialogosRoteiro::Erro(const QString& texto) { Chamadas.append({Tipo::Erro, texto, {}, {}, {}}); }

bool TDialogosRoteiro::ConfirmaOkCancela(const QString& texto) {
  Chamadas.append({Tipo::ConfirmaOkCancela, texto, {}, {}, {}});
  return Proxima(Confirmacoes, ConfirmacaoPadrao);
}

TServicoDialogos::Resposta TDialogosRoteiro::PerguntaSimNao(const QString& texto) {
  Chamadas.append({Tipo::PerguntaSimNao, texto, {}, {}, {}});
  return Proxima(Respostas, RespostaPadrao);
}

TServicoDialogos::Resposta TDialogosRoteiro::PerguntaSimNaoCancela(const QString& texto) {
  Chamadas.append({Tipo::PerguntaSimNaoCancela, texto, {}, {}, {}});
  return Proxima(Respostas, RespostaPadrao);
}

TServicoDialogos::Resposta TDialogosRoteiro::PerguntaRecupera(const QString& texto) {
  Chamadas.append({Tipo::PerguntaRecupera, texto, {}, {}, {}});
  return Proxima(Respostas, RespostaPadrao);
}

QString TDialogosRoteiro::AbreArquivo(const QString& titulo, const QStringList& filtros) {
  Chamadas.append({Tipo::AbreArquivo, titulo, filtros, {}, {}});
  return Proxima(Arquivos, QString());
}

QString TDialogosRoteiro::SalvaArquivo(const QString& titulo, const QStringList& filtros,
                                       const QString& nomeInicial, const QString& extensao) {
  Chamadas.append({Tipo::SalvaArquivo, titulo, filtros, nomeInicial, extensao});
  // Like the real dialog, a name typed without a suffix gets the default one.
  QString nome = Proxima(Arquivos, QString());
  // With extensao "vrn", "fig" becomes "fig.vrn" and "fig.txt" stays. An empty name means
  // cancelled and must stay empty, or the caller would get ".vrn".
  if (!nome.isEmpty() && !extensao.isEmpty() && QFileInfo(nome).suffix().isEmpty())
    nome += QLatin1Char('.') + extensao;
  return nome;
}

bool TDialogosRoteiro::Imprime(QPrinter& impressora) {
  // Logged before the answer is known, so a cancelled print is recorded too.
  Chamadas.append({Tipo::Imprime, impressora.docName(), {}, {}, {}});
  const bool aceito = Proxima(Impressoes, ImpressaoPadrao);
  if (aceito && !ArquivoPdf.isEmpty()) {
    // Set explicitly, so the output is PDF even when ArquivoPdf has another suffix.
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(ArquivoPdf);
  }
  return aceito;
}

}  // namespace vren
