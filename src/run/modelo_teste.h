// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of the test window "Testar Palavras": its rows (the test-words
// session's) as a sortable Qt model, in the batch's order or by a column, and
// the texts the batch and its window both write. The batch that fills it is
// TControleLote (controle_lote.h).

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "session/palavras.h"

namespace vren {

// Texts the batch and its window both write: UTF-8 bytes as a QString, a
// count in the language's digits, "1 palavra" / "2 palavras", and the bad
// lines of a list, one per line (the first fifteen, then how many more).
QString Utf8(std::string_view s);
QString Inteiro(std::uint64_t n);
QString Conta(std::uint64_t n, const QString& singular, const QString& plural);
QString ListaRuins(const TListaPalavras& lista);

// The table's rows (the test-words session's), in the batch's order or
// sorted by a column.
class TModeloTeste : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Coluna { cPalavra, cResultado, cPassos, cX, cEsperado, cConfere, NumColunas };
  // Agreement of a row with its expected result.
  using TConfere = sessao::TConfere;

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
  // Column -1: the batch's order.
  void sort(int coluna, Qt::SortOrder ordem = Qt::AscendingOrder) override;

  void Limpa(bool comparacao);
  void Acrescenta(std::vector<TLinhaTeste>&& linhas);
  // Sorts again by the last column asked (rows appended since come in place).
  void Reordena();
  // The row shown at `linha`.
  const TLinhaTeste& Linha(int linha) const;
  static TConfere Confere(const TLinhaTeste& l);

  std::uint64_t Aprovadas() const { return sessao_.Aprovadas(); }
  std::uint64_t Reprovadas() const { return sessao_.Reprovadas(); }
  std::uint64_t SemEsperado() const { return sessao_.SemEsperado(); }
  const sessao::TSessaoPalavras& Sessao() const { return sessao_; }

 private:
  sessao::TSessaoPalavras sessao_;
  std::vector<std::uint32_t> ordem_;
  int colunaOrdem_ = -1;
  bool ordemNatural_ = true;  // ordem_ is the batch's order
  Qt::SortOrder sentido_ = Qt::AscendingOrder;
  bool comparacao_ = false;
};

}  // namespace vren
