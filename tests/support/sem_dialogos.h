// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog service that shows nothing and answers at once, as it is told: for
// the benchmarks and the picture programs, which run the real windows without
// anyone to answer them.

#include <QString>
#include <QStringList>

#include "ui/dialogos.h"

namespace vren::teste {

class TSemDialogos : public TServicoDialogos {
 public:
  QString UltimaMensagem;  // the text of the last message box
  bool Confirma = true;
  Resposta Pergunta = Resposta::Nao;

  void Mensagem(const QString& texto) override { UltimaMensagem = texto; }
  void Informacao(const QString& texto) override { UltimaMensagem = texto; }
  void Erro(const QString& texto) override { UltimaMensagem = texto; }
  bool ConfirmaOkCancela(const QString&) override { return Confirma; }
  Resposta PerguntaSimNao(const QString&) override { return Pergunta; }
  Resposta PerguntaSimNaoCancela(const QString&) override { return Pergunta; }
  // Work left by an ended session stays for a later start.
  Resposta PerguntaRecupera(const QString&) override { return Resposta::Fechou; }
  QString AbreArquivo(const QString&, const QStringList&) override { return {}; }
  QString SalvaArquivo(const QString&, const QStringList&, const QString&, const QString&) override {
    return {};
  }
  bool Imprime(QPrinter&) override { return false; }
};

}  // namespace vren::teste
