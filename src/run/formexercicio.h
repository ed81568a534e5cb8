// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise panel: the statement of an exercise beside the flowchart and
// "Conferir", which checks the program being edited against it on a worker
// thread. The answer: whether every word agrees, or the shortest word where
// the program differs with both results, a button that puts it into X, the
// label where the run ended (highlighted on the canvas) and the score per
// length and overall, drawn as a small chart. Without an exercise file the
// same check runs against a model program.

#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "engine/exercicio.h"
#include "session/exercicio.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTextBrowser;

#include "run/dono_x.h"

namespace vren {

class TDocumento;
class TPrograma;
class TServicoDialogos;
class TVariavelX;

// The chart of a score: one bar per length (the share of its words that
// agree) and one for the whole score.
class TGraficoNota : public QWidget {
  Q_OBJECT

 public:
  explicit TGraficoNota(QWidget* pai = nullptr);
  void Define(std::vector<TNotaComprimento> linhas, double nota);
  void Limpa() { Define({}, -1); }
  const std::vector<TNotaComprimento>& Linhas() const { return linhas_; }
  // The bars as text, for a screen reader: "comprimento 2: 3 de 4 (75%); ...".
  QString Descricao() const;
  QSize sizeHint() const override { return {300, 130}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<TNotaComprimento> linhas_;
  double nota_ = -1;
};

class TFormExercicio : public QWidget {
  Q_OBJECT

 public:
  TFormExercicio(TDocumento& documento, TDonoX& x, TServicoDialogos& dialogos, QWidget* pai = nullptr);
  // Showing an exercise session that lives elsewhere (the application's).
  TFormExercicio(sessao::TSessaoExercicio& sessao, TDocumento& documento, TDonoX& x, TServicoDialogos& dialogos,
                 QWidget* pai = nullptr);

  // What the panel shows: the exercise, the last answer and whether it is
  // still about the program as it stands.
  sessao::TSessaoExercicio& Sessao() { return sessao_; }
  ~TFormExercicio() override;

  QLabel* Titulo;
  QTextBrowser* Enunciado;
  QLabel* Detalhes;
  QPushButton* BotaoConferir;
  QPushButton* BotaoCancelar;
  QPushButton* BotaoModelo;
  QSpinBox* Comprimento;
  QComboBox* Criterio;
  QProgressBar* Progresso;
  QLabel* Resposta;
  QPushButton* BotaoPorEmX;
  TGraficoNota* Grafico;

  // Takes the exercise (the file's name for the title when it has none).
  void DefineExercicio(TExercicio exercicio, const QString& nome);
  const std::optional<TExercicio>& Exercicio() const { return sessao_.Exercicio(); }
  // Reads an exercise file; false after saying why it is refused.
  bool AbreExercicio(const QString& caminho);

  void BotaoConferirClick();
  void BotaoModeloClick();
  void BotaoCancelarClick();
  void BotaoPorEmXClick();

  bool Ocupado() const { return thread_.joinable(); }
  // The last check's outcome, once it ended.
  const std::optional<TConferencia>& Conferencia() const { return sessao_.Conferencia(); }
  // While it says true, X is left alone: a run is using it.
  std::function<bool()> XOcupado;
  unsigned Threads = 0;

 signals:
  // The shortest differing word went into X.
  void XAlterado();
  // Draw this label highlighted (the label where the run of the shortest
  // differing word ended); null: clear the highlight.
  void RotuloDestacado(const TRotulo* rotulo);
  // A check ended and its answer is shown.
  void ConferenciaTerminada();

 private:
  struct TCompartilhado;
  void Inicia(std::shared_ptr<const TProgramaCompilado> programa, std::shared_ptr<const TPrograma> modelo);
  void Acompanha();
  // Shows what the session holds.
  void Mostra();
  void Habilita();
  std::unique_ptr<TProgramaCompilado> Compila(const TPrograma& p, const QString& nome);

  const TPrograma& programa_;
  TDonoX& x_;
  TServicoDialogos& dialogos_;
  void Constroi();
  std::unique_ptr<sessao::TSessaoExercicio> propria_;
  sessao::TSessaoExercicio& sessao_;
  sessao::TLigacao ligacao_;
  // The exercise the running check uses (made from a model, or the file's).
  std::shared_ptr<const TExercicio> conferido_;
  const TRotulo* destacado_ = nullptr;  // the label the panel had highlighted
  std::shared_ptr<TCompartilhado> compartilhado_;
  std::thread thread_;
  QTimer timer_;
};

// The texts of the bundled exercises (title and statement) and the names of
// the bundled examples in the interface's language, line by line, their files
// staying as they are; a line it does not know (another exercise's) stays as
// written.
QString TextoEmbutido(const QString& texto);

}  // namespace vren
