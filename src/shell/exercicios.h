// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus "Exercícios" (open an exercise file, or a bundled one) and
// "Exemplos" (a bundled example program, opened as a new unsaved program),
// and the exercise panel docked beside the flowchart.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QDockWidget;
class QMenu;

namespace vren {

namespace sessao {
class TSessaoExercicio;
}
class TControleExecucao;
class TDocumento;
class TDonoX;
class TFormExecucao;
class TFormExercicio;
class TFormPrincipal;
class TFormTrabalho;
class TServicoDialogos;

class TExercicios : public QObject {
  Q_OBJECT

 public:
  // `pastaExercicios` and `pastaExemplos`: where the bundled files are; empty
  // for the application's own (beside the program in a build folder, or
  // share/vren of the installation).
  // What the menus and the panel work on: the main window they go in, the
  // exercise session, the program, X, the run and its window, the dialogs.
  struct TPartes {
    TFormPrincipal* Principal;
    sessao::TSessaoExercicio& Exercicio;
    TDocumento& Documento;
    TDonoX& X;
    TControleExecucao& Controle;
    TFormExecucao* Execucao;
    TServicoDialogos& Dialogos;
    // The flowchart window of the moment (null between New's steps).
    std::function<TFormTrabalho*()> Trabalho;
    // Opens a bundled example as a new, unsaved program.
    std::function<bool(const QString&)> AbreComoNovo;
  };

  TExercicios(TPartes partes, QObject* pai, QString pastaExercicios = {}, QString pastaExemplos = {});

  QMenu* MenuExercicios = nullptr;
  QMenu* MenuExemplos = nullptr;
  QDockWidget* Painel = nullptr;
  TFormExercicio* Form = nullptr;

  // "Abrir Exercício...".
  void AbrirExercicioClick();
  // Opens an exercise file and shows the panel.
  bool AbreExercicio(const QString& caminho);
  // The bundled files found, in name order.
  const QStringList& Exercicios() const { return exercicios_; }
  const QStringList& Exemplos() const { return exemplos_; }

  static QString PastaPadrao(const QString& nome);

 private:
  void MostraPainel();
  TPartes p_;
  QStringList exercicios_, exemplos_;
};

}  // namespace vren
