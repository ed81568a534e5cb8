// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted dialog service for tests: it records every box and dialog asked
// for, in order, and answers from queues the test fills beforehand.

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include "ui/dialogos.h"

namespace vren {

class TDialogosRoteiro : public TServicoDialogos {
 public:
  enum class Tipo {
    Mensagem,
    Informacao,
    Erro,
    ConfirmaOkCancela,
    PerguntaSimNao,
    PerguntaSimNaoCancela,
    PerguntaRecupera,
    AbreArquivo,
    SalvaArquivo,
    Imprime
  };

  // One call as it was made. `texto` is the message, or the dialog's title for
  // the file dialogs, or the title of the job the print dialog offers.
  struct Chamada {
    Tipo tipo;
    QString texto;
    QStringList filtros;  // file dialogs
    QString nomeInicial;  // save dialog
    QString extensao;     // save dialog
  };

  // Every call, oldest first.
  QList<Chamada> Chamadas;

  // Answers, taken from the front. When a queue is empty the matching default
  // below answers: the button Enter would press in the real box (OK, Yes), a
  // cancelled file dialog (empty name) and a cancelled print dialog.
  QQueue<bool> Confirmacoes;
  // For the questions, Yes/No, Yes/No/Cancel and Recuperar/Descartar.
  QQueue<Resposta> Respostas;
  // Names for both AbreArquivo and SalvaArquivo; SalvaArquivo adds its
  // `extensao` to a name without a suffix, as the real dialog does.
  QQueue<QString> Arquivos;
  QQueue<bool> Impressoes;

  bool ConfirmacaoPadrao = true;
  Resposta RespostaPadrao = Resposta::Sim;
  bool ImpressaoPadrao = false;

  // When set, an accepted print dialog points the printer at this PDF file, so
  // a test can print without a printer and read what came out.
  QString ArquivoPdf;

  // The texts of the calls of one kind, oldest first.
  QStringList Textos(Tipo tipo) const;
  // The texts of every message, information and error box, oldest first.
  QStringList Mensagens() const;
  // Forgets the recorded calls (the queues are left as they are).
  void Limpa() { Chamadas.clear(); }

  void Mensagem(const QString& texto) override;
  void Informacao(const QString& texto) override;
  void Erro(const QString& texto) override;
  bool ConfirmaOkCancela(const QString& texto) override;
  Resposta PerguntaSimNao(const QString& texto) override;
  Resposta PerguntaSimNaoCancela(const QString& texto) override;
  Resposta PerguntaRecupera(const QString& texto) override;
  QString AbreArquivo(const QString& titulo, const QStringList& filtros) override;
  QString SalvaArquivo(const QString& titulo, const QStringList& filtros, const QString& nomeInicial,
                       const QString& extensao) override;
  bool Imprime(QPrinter& impressora) override;
};

}  // namespace vren
