#pragma once
// The one way the windows talk to the user through modal boxes: message boxes,
// confirmations, file and print dialogs. The application installs the Qt
// implementation; tests install a scripted one that records what was shown.

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace vren {

inline const QString TituloAplicacao = QStringLiteral("VREN!!!");

class TServicoDialogos {
 public:
  enum class Resposta { Sim, Nao, Fechou };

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
  // File dialogs; an empty result means the user cancelled. `filtros` are Qt
  // name filters ("Fluxogramas VREN (*.vrn)"); `extensao` ("vrn") is added to
  // a name typed without one.
  virtual QString AbreArquivo(const QString& titulo, const QStringList& filtros) = 0;
  virtual QString SalvaArquivo(const QString& titulo, const QStringList& filtros, const QString& nomeInicial,
                               const QString& extensao) = 0;
  // Print dialog over `impressora`; false when the user cancelled.
  virtual bool Imprime(QPrinter& impressora) = 0;
};

// The application's implementation, with the real Qt dialogs over `pai`.
class TDialogosQt : public TServicoDialogos {
 public:
  explicit TDialogosQt(QWidget* pai = nullptr) : pai_(pai) {}
  void Mensagem(const QString& texto) override;
  void Informacao(const QString& texto) override;
  void Erro(const QString& texto) override;
  bool ConfirmaOkCancela(const QString& texto) override;
  Resposta PerguntaSimNao(const QString& texto) override;
  QString AbreArquivo(const QString& titulo, const QStringList& filtros) override;
  QString SalvaArquivo(const QString& titulo, const QStringList& filtros, const QString& nomeInicial,
                       const QString& extensao) override;
  bool Imprime(QPrinter& impressora) override;

 private:
  QWidget* pai_;
};

}  // namespace vren
