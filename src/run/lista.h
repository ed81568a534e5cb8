#pragma once
// The trace window: the successive contents of X in an editable memo, with
// OK, "Salvar" and "Imprimir". The memo follows the controller's trace in
// batches at screen rate (never the whole trace per frame) and shows it as the
// trace keeps it: the first lines, one line counting the omitted ones, and
// the last lines.

#include <QTimer>
#include <QWidget>
#include <cstdint>

class QPlainTextEdit;
class QPushButton;

namespace vren {

class TControleExecucao;
class TFormExecucao;
class TServicoDialogos;

class TFormLista : public QWidget {
  Q_OBJECT

 public:
  // The execution window, when given, opens this one with its "Lista".
  TFormLista(TControleExecucao& controle, TServicoDialogos& dialogos, TFormExecucao* execucao = nullptr,
             QWidget* pai = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn3;  // Salvar
  QPushButton* BitBtn2;  // Imprimir

  void BitBtn1Click();
  void BitBtn3Click();
  void BitBtn2Click();

  // Brings the memo up to the trace now, whatever is still to be shown.
  void Sincroniza();
  // True while the memo is behind the trace.
  bool Pendente() const;

  // Lines per memo update, and the time one refresh may spend on them.
  static constexpr int LinhasPorLote = 1000;
  static constexpr std::size_t BytesPorLote = 64 * 1024;
  static constexpr int OrcamentoMs = 8;

 signals:
  // Redraw the whole flowchart.
  void AtualizaTela();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AoMudarTraco();
  void Atualiza();
  // One update of the memo (at most LinhasPorLote lines and BytesPorLote
  // bytes, or a single longer line); false when the
  // memo is up to date.
  bool Lote();
  void Reinicia();
  void Acrescenta(const QString& linhas, int quantas);
  void RemoveBlocos(int primeiro, int quantos);
  QStringList LinhasDoMemo() const;

  TControleExecucao& controle_;
  TServicoDialogos& dialogos_;
  QTimer timer_;

  // What the memo shows of the trace: its generation, the first lines, the
  // omitted count of the marker line (0: none) and a run of the last lines
  // (absolute index of the first one, and how many).
  std::uint64_t geracao_ = 0;
  std::size_t inicio_ = 0;
  std::uint64_t omitidas_ = 0;
  std::uint64_t fimPrimeira_ = 0;
  std::size_t fimQuantas_ = 0;
  std::uint64_t fimMostrado_ = 0;  // absolute index past the last trace line shown
  std::size_t mostradas_ = 0;      // lines put in the memo
  // The user changed the memo since it was built: from then on until the
  // trace is emptied, newer lines are only added at its end.
  bool editado_ = false;
  bool mudando_ = false;  // the memo is being changed from here
};

}  // namespace vren
