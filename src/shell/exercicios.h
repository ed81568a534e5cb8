// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus "Exercícios" (open an exercise file, or a bundled one) and
// "Exemplos" (a bundled example program, opened as a new unsaved program),
// and the exercise panel docked beside the flowchart.

#include <QObject>
#include <QString>
#include <QStringList>

class QDockWidget;
class QMenu;

namespace vren {

class TAplicacao;
class TFormExercicio;

class TExercicios : public QObject {
  Q_OBJECT

 public:
  // `pastaExercicios` and `pastaExemplos`: where the bundled files are; empty
  // for the application's own (beside the program in a build folder, or
  // share/vren of the installation).
  explicit TExercicios(TAplicacao& app, QString pastaExercicios = {}, QString pastaExemplos = {});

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
  TAplicacao& app_;
  QStringList exercicios_, exemplos_;
};

}  // namespace vren
