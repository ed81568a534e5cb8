// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/modelo_teste.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <algorithm>

#include "display/tela.h"
#include "engine/lote.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren {

// Presents the rows of a test-words session as a sortable table without moving the rows
// themselves. Sorting permutes ordem_, a list of indices into the session's rows, and lookups by
// view row go through Linha, so the view can be sorted while the session keeps the order of
// arrival. Acrescenta puts new rows at the bottom whatever the sort, and Reordena has to be called
// to bring them into place. Changes to ordem_ sit between the begin and end calls of the Qt model,
// which keep attached views in step.
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString Inteiro(std::uint64_t n) { return Utf8(sessao::Inteiro(n)); }

// "1 palavra", "2 palavras".
QString Conta(std::uint64_t n, const QString& singular, const QString& plural) {
  // Zero takes the plural too: "0 palavras".
  return Inteiro(n) + QLatin1Char(' ') + (n == 1 ? singular : plural);
}

QString ListaRuins(const TListaPalavras& lista) { return Utf8(sessao::ListaRuins(lista)); }

// ---------------------------------------------------------------------------
// The table

int TModeloTeste::rowCount(const QModelIndex& pai) const {
  // A valid parent is a cell, and the cells of a flat table have no children.
  return pai.isValid() ? 0 : static_cast<int>(ordem_.size());
}

int TModeloTeste::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : NumColunas; }

const TLinhaTeste& TModeloTeste::Linha(int linha) const {
  // Two steps, view row to ordem_ to session row: with ordem_ = {2, 0, 1}, view row 0 shows the
  // session's row 2. The caller keeps `linha` between 0 and rowCount() - 1.
  return sessao_.Linhas()[ordem_[static_cast<std::size_t>(linha)]];
}

TModeloTeste::TConfere TModeloTeste::Confere(const TLinhaTeste& l) { return sessao::Confere(l); }

QVariant TModeloTeste::data(const QModelIndex& indice, int papel) const {
  // Linha takes its row unchecked, so an index past the end has to stop here.
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  const TLinhaTeste& l = Linha(indice.row());
  const int c = indice.column();
  if (papel == Qt::DisplayRole) {
    switch (c) {
      case cPalavra:
        return l.Palavra.empty() ? QCoreApplication::translate("testapalavras", "(vazia)")
                                 : ParaTela(l.Palavra);
      case cResultado:
        return Utf8(Codigo(l.Resultado));
      case cPassos:
        return QVariant::fromValue(qulonglong(l.Passos));
      case cX:
        // The row may hold just part of a long X; TamanhoX is the full length, and the text then
        // ends with that count.
        if (l.TamanhoX > l.X.size())
          return ParaTela(l.X) +
                 QCoreApplication::translate("testapalavras", "… (%1 símbolos)").arg(Inteiro(l.TamanhoX));
        return ParaTela(l.X);
      case cEsperado:
        return Utf8(l.Esperado);
      case cConfere:
        switch (Confere(l)) {
          case TConfere::Sim:
            return QCoreApplication::translate("testapalavras", "Sim");
          case TConfere::Nao:
            return QCoreApplication::translate("testapalavras", "NÃO");
          case TConfere::SemEsperado:
            return QString();
        }
    }
    return {};
  }
  if (papel == Qt::ToolTipRole) {
    if (c == cResultado) return Utf8(Mensagem(l.Resultado));
    if (c == cPalavra && l.Palavra.empty())
      return QCoreApplication::translate("testapalavras", "A palavra vazia");
    // The tooltip repeats the cell's text, since a column may be too narrow to show it whole.
    if (c == cPalavra || c == cX) return data(indice, Qt::DisplayRole);
    return {};
  }
  if (papel == Qt::FontRole && c == cPalavra && l.Palavra.empty()) {
    QFont f;
    f.setItalic(true);
    return f;
  }
  if (papel == Qt::TextAlignmentRole && c == cPassos) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (papel == Qt::BackgroundRole && c == cConfere) {
    switch (Confere(l)) {
      case TConfere::Sim:
        return QColor(220, 245, 220);
      case TConfere::Nao:
        return QColor(250, 215, 215);
      case TConfere::SemEsperado:
        break;
    }
  }
  return {};
}

QVariant TModeloTeste::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
    return QAbstractTableModel::headerData(secao, orientacao, papel);
  switch (secao) {
    case cPalavra:
      return QCoreApplication::translate("testapalavras", "Palavra");
    case cResultado:
      return QCoreApplication::translate("testapalavras", "Resultado");
    case cPassos:
      return QCoreApplication::translate("testapalavras", "Rótulos executados");
    case cX:
      return QCoreApplication::translate("testapalavras", "X final");
    case cEsperado:
      // The title depends on the kind of batch, which is why Limpa announces a header change for
      // this column.
      return comparacao_ ? QCoreApplication::translate("testapalavras", "Referência")
                         : QCoreApplication::translate("testapalavras", "Esperado");
    case cConfere:
      return QCoreApplication::translate("testapalavras", "Confere");
  }
  return {};
}

void TModeloTeste::sort(int coluna, Qt::SortOrder ordem) {
  colunaOrdem_ = coluna;
  sentido_ = ordem;
  Reordena();
}

void TModeloTeste::Reordena() {
  // Appending in the batch's order leaves ordem_ as 0, 1, 2..., so there is nothing to redo, and a
  // needless reset would cost the view its selection.
  if (colunaOrdem_ < 0 && ordemNatural_) return;
  beginResetModel();
  ordemNatural_ = colunaOrdem_ < 0;
  // Starting again from the batch's order makes the stable sort leave equal rows in that order,
  // not in the order of the previous sort.
  for (std::size_t i = 0; i < ordem_.size(); ++i) ordem_[i] = static_cast<std::uint32_t>(i);
  if (colunaOrdem_ >= 0) {
    auto menor = [this](std::uint32_t ia, std::uint32_t ib) {
      const TLinhaTeste& a = sessao_.Linhas()[ia];
      const TLinhaTeste& b = sessao_.Linhas()[ib];
      switch (colunaOrdem_) {
        case cPalavra:
          return MenorShortlexPorBytes(a.Palavra, b.Palavra);
        case cResultado:
          return Codigo(a.Resultado) < Codigo(b.Resultado);
        case cPassos:
          return a.Passos < b.Passos;
        case cX:
          return a.X < b.X;
        case cEsperado:
          return a.Esperado < b.Esperado;
        case cConfere:
          return static_cast<int>(Confere(a)) < static_cast<int>(Confere(b));
      }
      return false;
    };
    if (sentido_ == Qt::AscendingOrder) {
      std::stable_sort(ordem_.begin(), ordem_.end(), menor);
    } else {
      // Swapping the arguments, rather than negating menor, keeps a strict ordering and leaves
      // ties in the batch's order: steps 5, 9, 5 in rows 0, 1, 2 come out as rows 1, 0, 2.
      std::stable_sort(ordem_.begin(), ordem_.end(),
                       [&](std::uint32_t a, std::uint32_t b) { return menor(b, a); });
    }
  }
  endResetModel();
}

void TModeloTeste::Limpa(bool comparacao) {
  beginResetModel();
  sessao_.Limpa();
  ordem_.clear();
  // colunaOrdem_ is kept, so the next Reordena sorts the new batch by the column last asked for.
  ordemNatural_ = true;
  comparacao_ = comparacao;
  endResetModel();
  emit headerDataChanged(Qt::Horizontal, cEsperado, cEsperado);
}

void TModeloTeste::Acrescenta(std::vector<TLinhaTeste>&& linhas) {
  // With no rows, the range given to beginInsertRows would end before it starts.
  if (linhas.empty()) return;
  const int primeira = rowCount();
  beginInsertRows({}, primeira, primeira + static_cast<int>(linhas.size()) - 1);
  // The indices are worked out before the session grows: with 10 rows held and 3 arriving, they
  // are 10, 11 and 12.
  for (std::size_t i = 0; i < linhas.size(); ++i)
    ordem_.push_back(static_cast<std::uint32_t>(sessao_.Linhas().size() + i));
  sessao_.Acrescenta(std::move(linhas));
  endInsertRows();
}

}  // namespace vren
