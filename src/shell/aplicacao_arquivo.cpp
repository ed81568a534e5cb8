// SPDX-License-Identifier: GPL-3.0-or-later
// The application's file commands: New, Open, Save and Save As, the save
// questions before work would go, and the autosave and its recovery.
#include "shell/aplicacao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include "editor/trabalho.h"
#include "files/vrn.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

namespace vren {

namespace {

QStringList FiltrosAbrir() {
  return {QCoreApplication::translate("aplicacao", "Fluxogramas VREN (*.vrn)"),
          QCoreApplication::translate("aplicacao", "Todos os Arquivos (*)")};
}
QStringList FiltrosSalvar() { return {QCoreApplication::translate("aplicacao", "Fluxograma VREN (*.vrn)")}; }

}  // namespace

// ---------------------------------------------------------------------------
// New and the program file

bool TAplicacao::PodeDescartar() { return !documento_.Modificado() || PerguntaESalva(true); }

bool TAplicacao::PerguntaESalva(bool comCancelar) {
  const QString pergunta = QCoreApplication::translate("aplicacao", "Deseja Salvar o Fluxograma VREN?");
  switch (comCancelar ? dialogos_->PerguntaSimNaoCancela(pergunta) : dialogos_->PerguntaSimNao(pergunta)) {
    case TServicoDialogos::Resposta::Sim:
      return Salvar();  // a cancelled or failed save cancels the command
    case TServicoDialogos::Resposta::Nao:
      return true;
    case TServicoDialogos::Resposta::Fechou:
    case TServicoDialogos::Resposta::Cancela:
      break;
  }
  return false;
}

void TAplicacao::BotaoNovoClick() {
  if (!PodeDescartar()) return;
  if (!trabalho_) {
    CriaTrabalho();
    ConectaTrabalho();
  }
  documento_.Novo();  // the flowchart window takes the caption "Fluxograma"; X is emptied
}

void TAplicacao::BotaoAbrirClick() {
  if (!PodeDescartar()) return;
  const QString nome = dialogos_->AbreArquivo(
      QCoreApplication::translate("aplicacao", "Abrir Máquina de VREN..."), FiltrosAbrir());
  if (nome.isEmpty()) return;
  AbreFluxograma(nome);
}

bool TAplicacao::AbreFluxograma(const QString& nomeArquivo) {
  // The whole file is read before anything changes: a bad file costs nothing.
  TLeitura leitura = LeArquivoFluxograma(QFile::encodeName(nomeArquivo).toStdString());
  if (!leitura.Ok()) {
    dialogos_->Erro(CaminhoCurto(nomeArquivo) + QStringLiteral(":\n") + QString::fromStdString(leitura.Erro));
    return false;
  }
  if (!trabalho_) {
    CriaTrabalho();
    ConectaTrabalho();
  }
  documento_.Assume(std::move(*leitura.Programa), nomeArquivo);  // X is emptied
  trabalho_->HabilitaCanvas(true);
  principal_->HabilitaBotaoMonta(true);
  return true;
}

bool TAplicacao::AbreComoNovo(const QString& nomeArquivo) {
  if (!AbreFluxograma(nomeArquivo)) return false;
  documento_.EsqueceArquivo();
  documento_.DefineNomeArquivo(QString());
  return true;
}

QString TAplicacao::NomePrograma() const { return ParaTela(documento_.NomePrograma()); }

bool TAplicacao::Grava(const QString& nomeArquivo) {
  std::string erro;
  if (!GravaArquivoFluxograma(QFile::encodeName(nomeArquivo).toStdString(), documento_.Programa(), erro)) {
    dialogos_->Erro(CaminhoCurto(nomeArquivo) + QStringLiteral(":\n") + QString::fromStdString(erro));
    return false;
  }
  documento_.MarcaSalvo();
  return true;
}

bool TAplicacao::SalvaFluxograma(const QString& nomeArquivo) {
  // The name, the caption and the file name change only once the file is
  // written.
  if (!Grava(nomeArquivo)) return false;
  documento_.DefineArquivo(nomeArquivo);
  return true;
}

bool TAplicacao::SalvarComo() {
  const QString nome = dialogos_->SalvaArquivo(
      QCoreApplication::translate("aplicacao", "Salvar Máquina de VREN..."), FiltrosSalvar(),
      QCoreApplication::translate("aplicacao", "semnome"), QStringLiteral("vrn"));
  if (nome.isEmpty()) return false;
  return SalvaFluxograma(nome);
}

bool TAplicacao::Salvar() {
  if (!documento_.TemArquivo()) return SalvarComo();
  return Grava(documento_.NomeArquivo());
}

void TAplicacao::BotaoSalvarClick() { SalvarComo(); }
void TAplicacao::Salvar1Click() { Salvar(); }

// The flowchart window's own prompt: Yes and No (a failed or cancelled save
// keeps the window).
bool TAplicacao::PerguntaSalvar() { return PerguntaESalva(false); }

// ---------------------------------------------------------------------------
// Work that survives a crash

void TAplicacao::GravaSalvaguarda() {
  if (!salvaguarda_) return;
  relogioSalvaguarda_->stop();
  std::string erro;
  if (salvaguarda_->Grava(erro)) {
    if (falhaSalvaguarda_) principal_->DefineTextoStatus(QString());
    falhaSalvaguarda_ = false;
    return;
  }
  // Told where the student looks, once per failure, without a box every few
  // seconds.
  falhaSalvaguarda_ = true;
  principal_->DefineTextoStatus(
      QCoreApplication::translate("aplicacao", "O trabalho não pôde ser guardado para uma recuperação: %1")
          .arg(QString::fromStdString(erro)));
}

void TAplicacao::OfereceRecuperacao() {
  if (!salvaguarda_) return;
  const sessao::TAchadas achadas =
      sessao::ProcuraSalvaguardas(salvaguarda_->Pasta(), sessao::TProcesso::Este(),
                                  [](const sessao::TProcesso& p) { return p.Vivo(); });
  // A record that cannot be read is put aside under another name (so it is
  // not offered again) and named, so nothing of it is lost.
  auto separa = [this](const std::string& caminho, const QString& motivo) {
    const std::string novo = caminho + ".ilegivel";
    std::rename(caminho.c_str(), novo.c_str());
    dialogos_->Erro(CaminhoCurto(QFile::decodeName(caminho.c_str())) + QStringLiteral(":\n") + motivo +
                    QStringLiteral("\n") +
                    QCoreApplication::translate("aplicacao",
                                                "O trabalho guardado não pôde ser lido; o arquivo fica como %1.")
                        .arg(CaminhoCurto(QFile::decodeName(novo.c_str()))));
  };
  for (const sessao::TSalvaguardaIlegivel& i : achadas.Ilegiveis) separa(i.Caminho, QString::fromStdString(i.Erro));
  for (const sessao::TSalvaguardaAchada& a : achadas.Recuperaveis) {
    const sessao::TRegistroSalvaguarda& r = a.Registro;
    TLeitura leitura = LeFluxograma(r.Vrn);
    if (!leitura.Ok()) {
      separa(a.Caminho, QString::fromStdString(leitura.Erro));
      continue;
    }
    QString nome = ParaTela(leitura.Programa->Nome);
    if (nome.isEmpty()) nome = QCoreApplication::translate("aplicacao", "sem nome");
    nome = QStringLiteral("\"") + nome + QStringLiteral("\"");
    if (!r.NomeArquivo.empty()) nome += QStringLiteral(" (") + CaminhoCurto(QString::fromStdString(r.NomeArquivo)) + QLatin1Char(')');
    const QString quando = QLocale().toString(QDateTime::fromSecsSinceEpoch(r.Quando), QLocale::ShortFormat);
    const QString pergunta =
        QCoreApplication::translate("aplicacao",
                                    "Há um programa não salvo de uma sessão que terminou sem fechar: %1, "
                                    "alterado pela última vez em %2.\n\n\"Recuperar\" o abre como estava, "
                                    "ainda por salvar; \"Descartar\" o apaga.")
            .arg(nome, quando);
    switch (dialogos_->PerguntaRecupera(pergunta)) {
      case TServicoDialogos::Resposta::Sim: {
        // The program in memory goes as Open would take it.
        if (!PodeDescartar()) break;
        if (!trabalho_) {
          CriaTrabalho();
          ConectaTrabalho();
        }
        std::string erro;
        if (!salvaguarda_->Recupera(a, erro)) {
          separa(a.Caminho, QString::fromStdString(erro));
          break;
        }
        trabalho_->HabilitaCanvas(true);
        principal_->HabilitaBotaoMonta(true);
        break;
      }
      case TServicoDialogos::Resposta::Nao:
        sessao::TSalvaguarda::Descarta(a);
        break;
      default:
        break;  // offered again at the next start
    }
  }
}

}  // namespace vren
