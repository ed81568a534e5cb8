// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transition list "Transições": the outgoing transitions of one label,
// one row each; a double-click deletes the row's transition (an undoable edit
// of the document) after a confirmation. The list follows the document, so a
// row always designates the transition it shows.

#include <QWidget>
#include <cstdint>
#include <vector>

class QLabel;
class QListWidget;

namespace vren {

class TDocumento;
class TServicoDialogos;
struct TRotulo;

class TFormTransicao : public QWidget {
  Q_OBJECT

 public:
  TFormTransicao(TDocumento& documento, TServicoDialogos& dialogos, QWidget* pai = nullptr);

  QLabel* Label1;
  QLabel* Label2;  // the listed label's caption
  QListWidget* ListBox1;  // its transitions, one per row

  // Position in ListaTransicoes of the transition in each row.
  const std::vector<std::size_t>& IndiceLinha() const { return indiceLinha_; }

  // "Transições..." over the canvas point (x, y): lists the label there and
  // shows the window; nothing is listed when no label is there.
  void Transies1Click(int x, int y);
  // Deletes the transition of the selected row, after the confirmation.
  void ListBox1DblClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Lista();

  TDocumento& documento_;
  TServicoDialogos& dialogos_;
  const TRotulo* rotulo_ = nullptr;  // the listed label
  std::vector<std::size_t> indiceLinha_;
};

}  // namespace vren
