// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the windows talk to the user through modal boxes: message boxes,
// confirmations, file and print dialogs. The application installs the Qt
// implementation; tests install a scripted one that records what was shown.

#include <QPointer>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

namespace vren {

inline const QString TituloAplicacao = QStringLiteral("VREN!!!");

class TServicoDialogos {
 public:
  // Fechou: the box was closed from its title bar; Cancela: its "Cancelar",
  // Esc or its title bar, where the box offers a Cancel.
  enum class Resposta { Sim, Nao, Fechou, Cancela };

  virtual ~TServicoDialogos() = default;

  // Plain message box: caption "VREN!!!", one OK button.
  virtual void Mensagem(const QString& texto) = 0;
  // Information box with an OK button.
  virtual void Informacao(const QString& texto) = 0;
  // The application's error box.
  virtual void Erro(const QString& texto) = 0;
  // Confirmation with OK and Cancel; true for OK.
  virtual bool ConfirmaOkCancela(const QString& texto) = 0;
  // Question with Yes and No (Enter: Yes, Esc: No); Fechou when the box was
  // closed from its title bar.
  virtual Resposta PerguntaSimNao(const QString& texto) = 0;
  // Question with Sim, Não and Cancelar (Enter: Sim; Esc and the title bar:
  // Cancela), for a command that would otherwise throw work away.
  virtual Resposta PerguntaSimNaoCancela(const QString& texto) = 0;
  // Work an ended session left unsaved, offered back: Sim for "Recuperar"
  // (Enter), Nao for "Descartar", Fechou for Esc or the title bar's close,
  // which decide nothing (the work is offered again at the next start).
  virtual Resposta PerguntaRecupera(const QString& texto) = 0;
  // File dialogs; an empty result means the user cancelled. `filtros` are Qt
  // name filters ("Fluxogramas VREN (*.vrn)"); `extensao` ("vrn") is added to
  // a name typed without one.
  virtual QString AbreArquivo(const QString& titulo, const QStringList& filtros) = 0;
  virtual QString SalvaArquivo(const QString& titulo, const QStringList& filtros, const QString& nomeInicial,
                               const QString& extensao) = 0;
  // Print dialog over `impressora`; false when the user cancelled.
  virtual bool Imprime(QPrinter& impressora) = 0;
};

// A file path for a message: whole when short, otherwise shortened in the
// middle, so that the file's name and the reason after it stay in view.
QString CaminhoCurto(const QString& caminho);

// The application's implementation, with the real Qt dialogs. Each box and
// dialog belongs to the window the user was working in (the active window, or
// the one that last took a click or a key; `pai` when there is none), stays
// above it, and gives it back the activation when it closes.
class TDialogosQt : public TServicoDialogos {
 public:
  explicit TDialogosQt(QWidget* pai = nullptr);
  ~TDialogosQt() override;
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

  // The window a box opened now would belong to.
  QWidget* Dono() const;

 private:
  class TUltimaJanela;
  // Runs a file or print dialog over `dono` (see Dono()).
  int ExecutaDialogo(QDialog& dialogo, const QPointer<QWidget>& dono);
  QPointer<QWidget> pai_;
  TUltimaJanela* ultima_;
};

}  // namespace vren
