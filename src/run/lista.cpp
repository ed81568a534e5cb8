#include "run/lista.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "editor/dialogos.h"
#include "editor/texto.h"
#include "engine/traco.h"
#include "files/substitui.h"
#include "run/controle.h"
#include "run/formexecucao.h"

namespace vren {

TFormLista::TFormLista(TControleExecucao& controle, TServicoDialogos& dialogos, TFormExecucao* execucao,
                       QWidget* pai)
    : QWidget(pai, Qt::Window), controle_(controle), dialogos_(dialogos) {
  setWindowTitle(QStringLiteral("Execução da Máquina"));
  MarcaComoJanela(*this);
  QFont oito = font();
  oito.setPointSize(8);
  setFont(oito);
  move(203, 108);
  resize(406, 299);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QStringLiteral("Traço da execução"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setUndoRedoEnabled(false);  // the trace can be long; edits need no history

  auto botao = [this](const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    b->setAccessibleName(texto);
    return b;
  };
  BitBtn1 = botao("BitBtn1", QStringLiteral("OK"));
  BitBtn3 = botao("BitBtn3", QStringLiteral("Salvar"));
  BitBtn2 = botao("BitBtn2", QStringLiteral("Imprimir"));
  BitBtn3->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
  BitBtn2->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));

  connect(BitBtn1, &QPushButton::clicked, this, &TFormLista::BitBtn1Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TFormLista::BitBtn3Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormLista::BitBtn2Click);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    if (!mudando_) editado_ = true;
  });

  timer_.setInterval(16);  // screen rate
  connect(&timer_, &QTimer::timeout, this, &TFormLista::Atualiza);
  connect(&controle_, &TControleExecucao::TracoAlterado, this, &TFormLista::AoMudarTraco);
  connect(&controle_, &TControleExecucao::TracoLimpo, this, &TFormLista::AoMudarTraco);
  if (execucao)
    connect(execucao, &TFormExecucao::ListaPedida, this, [this] {
      show();
      raise();
      activateWindow();
    });
}

void TFormLista::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The memo takes what the window gains; the buttons stay on its right.
  const int largura = std::max(60, width() - 24 - 117);
  const int altura = std::max(60, height() - 24 - 66);
  Memo1->setGeometry(24, 24, largura, altura);
  const int x = 24 + largura + 15;
  BitBtn1->setGeometry(x, 32, 75, 25);
  BitBtn3->setGeometry(x, 64, 75, 25);
  BitBtn2->setGeometry(x, 96, 75, 25);
}

void TFormLista::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (Pendente()) timer_.start();
}

void TFormLista::AoMudarTraco() {
  // A hidden window catches up when it is shown.
  if (isVisible() && !timer_.isActive()) timer_.start();
}

void TFormLista::Atualiza() {
  QElapsedTimer tempo;
  tempo.start();
  while (Lote()) {
    if (tempo.elapsed() >= OrcamentoMs) return;
  }
  timer_.stop();
}

void TFormLista::Sincroniza() {
  while (Lote()) {
  }
  timer_.stop();
}

bool TFormLista::Pendente() const {
  const TTraco& t = controle_.Traco();
  if (geracao_ != controle_.GeracaoTraco()) return true;
  if (inicio_ < t.Inicio().size()) return true;
  const std::uint64_t primeira = t.Inicio().size() + t.Omitidas();
  if (editado_) return primeira + t.Fim().size() > fimMostrado_;
  if (t.Omitidas() != omitidas_) return true;
  if (fimQuantas_ > 0 && fimPrimeira_ != primeira) return true;
  return fimQuantas_ < t.Fim().size();
}

void TFormLista::Reinicia() {
  mudando_ = true;
  Memo1->clear();
  mudando_ = false;
  inicio_ = 0;
  omitidas_ = 0;
  fimPrimeira_ = 0;
  fimQuantas_ = 0;
  fimMostrado_ = 0;
  mostradas_ = 0;
  editado_ = false;
}

void TFormLista::Acrescenta(const QString& linhas, int quantas) {
  mudando_ = true;
  // appendPlainText puts the text into the only block of an empty memo; when
  // that block already stands for one empty line, the new lines follow it.
  if (mostradas_ > 0 && Memo1->document()->isEmpty()) {
    Memo1->appendPlainText(QLatin1Char('\n') + linhas);
  } else {
    Memo1->appendPlainText(linhas);
  }
  mudando_ = false;
  mostradas_ += static_cast<std::size_t>(quantas);
}

void TFormLista::RemoveBlocos(int primeiro, int quantos) {
  if (quantos <= 0) return;
  QTextDocument* doc = Memo1->document();
  QTextCursor cursor(doc);
  const int ultimo = primeiro + quantos;
  mudando_ = true;
  if (static_cast<std::size_t>(ultimo) < mostradas_) {
    cursor.setPosition(doc->findBlockByNumber(primeiro).position());
    cursor.setPosition(doc->findBlockByNumber(ultimo).position(), QTextCursor::KeepAnchor);
  } else if (primeiro == 0) {
    cursor.select(QTextCursor::Document);
  } else {
    // Up to the end: the line break before the first removed line goes too.
    const QTextBlock antes = doc->findBlockByNumber(primeiro - 1);
    cursor.setPosition(antes.position() + antes.length() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
  mudando_ = false;
  mostradas_ -= static_cast<std::size_t>(quantos);
}

bool TFormLista::Lote() {
  const TTraco& t = controle_.Traco();
  if (geracao_ != controle_.GeracaoTraco()) {
    Reinicia();
    geracao_ = controle_.GeracaoTraco();
  }
  // Lines for one update: up to LinhasPorLote of them and BytesPorLote bytes
  // (at least one line, whatever its size).
  // While a run goes, a line longer than that waits for its end: laying it
  // out takes long enough to delay the run and its Stop button.
  const bool rodando = controle_.Rodando();
  auto quantas = [rodando](auto de, std::uint64_t disponiveis) -> std::size_t {
    if (rodando && disponiveis > 0 && de->size() > BytesPorLote) return 0;
    std::size_t n = 0, bytes = 0;
    while (n < disponiveis && n < static_cast<std::size_t>(LinhasPorLote)) {
      bytes += (de + static_cast<std::ptrdiff_t>(n))->size();
      ++n;
      if (bytes >= BytesPorLote) break;
    }
    return n;
  };
  auto junta = [](auto inicio, auto fim) {
    QStringList linhas;
    for (auto it = inicio; it != fim; ++it) linhas.append(ParaTela(*it));
    return linhas.join(QLatin1Char('\n'));
  };

  // The first lines.
  const std::vector<std::string>& inicio = t.Inicio();
  if (inicio_ < inicio.size()) {
    if (omitidas_ > 0 || fimQuantas_ > 0) {
      Reinicia();
      return true;
    }
    const auto de = inicio.begin() + static_cast<std::ptrdiff_t>(inicio_);
    const std::size_t n = quantas(de, inicio.size() - inicio_);
    if (n == 0) return false;
    Acrescenta(junta(de, de + static_cast<std::ptrdiff_t>(n)), static_cast<int>(n));
    inicio_ += n;
    fimMostrado_ = inicio_;
    return true;
  }

  // The omitted count and the last lines. Lines never change once added, so
  // the shown run of last lines only loses lines at its front.
  const std::uint64_t omitidas = t.Omitidas();
  const std::deque<std::string>& fim = t.Fim();
  const std::uint64_t primeira = inicio.size() + omitidas;
  if (editado_) {
    // The user's edits stay: the memo only gets the newer lines, at its end.
    if (primeira + fim.size() <= fimMostrado_) return false;
    const std::uint64_t novas = std::min<std::uint64_t>(fim.size(), primeira + fim.size() - fimMostrado_);
    const auto de = fim.end() - static_cast<std::ptrdiff_t>(novas);
    const std::size_t n = quantas(de, novas);
    if (n == 0) return false;
    Acrescenta(junta(de, de + static_cast<std::ptrdiff_t>(n)), static_cast<int>(n));
    fimMostrado_ = primeira + fim.size() - (novas - n);
    return true;
  }
  if (fimQuantas_ == 0) fimPrimeira_ = primeira;
  if (omitidas != omitidas_ || primeira != fimPrimeira_) {
    const int base = static_cast<int>(inicio_);
    const int primeiroBloco = base + (omitidas_ > 0 ? 1 : 0);
    const std::uint64_t saem = primeira - fimPrimeira_;
    if (primeira < fimPrimeira_ || saem > fimQuantas_) {
      RemoveBlocos(primeiroBloco, static_cast<int>(fimQuantas_));
      fimQuantas_ = 0;
    } else if (saem > 0) {
      RemoveBlocos(primeiroBloco, static_cast<int>(saem));
      fimQuantas_ -= static_cast<std::size_t>(saem);
    }
    fimPrimeira_ = primeira;
    fimMostrado_ = fimPrimeira_ + fimQuantas_;
    if (omitidas != omitidas_) {
      const QString marca = ParaTela(TTraco::MarcaOmissao(omitidas));
      QTextDocument* doc = Memo1->document();
      mudando_ = true;
      if (omitidas_ > 0 && omitidas > 0) {
        QTextCursor cursor(doc->findBlockByNumber(base));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(marca);
      } else if (omitidas > 0) {
        if (static_cast<std::size_t>(base) >= mostradas_) {
          mudando_ = false;
          Acrescenta(marca, 1);
        } else {
          QTextCursor cursor(doc->findBlockByNumber(base));
          cursor.insertText(marca + QLatin1Char('\n'));
          ++mostradas_;
        }
      } else {
        mudando_ = false;
        RemoveBlocos(base, 1);
      }
      mudando_ = false;
      omitidas_ = omitidas;
    }
    return true;
  }
  if (fimQuantas_ < fim.size()) {
    const auto de = fim.begin() + static_cast<std::ptrdiff_t>(fimQuantas_);
    const std::size_t n = quantas(de, fim.size() - fimQuantas_);
    if (n == 0) return false;
    Acrescenta(junta(de, de + static_cast<std::ptrdiff_t>(n)), static_cast<int>(n));
    fimQuantas_ += n;
    fimMostrado_ = fimPrimeira_ + fimQuantas_;
    return true;
  }
  return false;
}

QStringList TFormLista::LinhasDoMemo() const {
  QString texto = Memo1->document()->toRawText();
  if (texto.isEmpty()) {
    // One empty block: no line, or the one empty line the trace put there.
    if (!editado_ && mostradas_ == 1) return {QString()};
    return {};
  }
  texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  texto.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return texto.split(QLatin1Char('\n'));
}

void TFormLista::BitBtn1Click() {
  hide();
  emit AtualizaTela();
}

void TFormLista::BitBtn3Click() {
  Sincroniza();
  const QString nome =
      dialogos_.SalvaArquivo(QStringLiteral("Salvar"), {QStringLiteral("Arquivo Texto (*.txt)")},
                             QStringLiteral("semnome"), QStringLiteral("txt"));
  if (nome.isEmpty()) return;

  const QStringList linhas = LinhasDoMemo();
  QByteArray bytes;
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    const std::optional<std::string> linha = ParaModelo(linhas[i]);
    if (!linha) {
      dialogos_.Erro(QStringLiteral("O traço não foi gravado: a linha %1 tem o caractere \"%2\", que o "
                                    "Windows-1252 não tem. Apague-o ou troque-o e grave de novo.")
                         .arg(i + 1)
                         .arg(PrimeiroCaractereInvalido(linhas[i])));
      return;
    }
    bytes.append(linha->data(), static_cast<qsizetype>(linha->size()));
    bytes.append("\r\n", 2);
  }

  // Replaced whole where the folder allows it, in place where it does not
  // (a read-only folder, a file with other links); never left half written
  // by a failure of ours.
  std::string motivo;
  if (!SubstituiArquivo(QFile::encodeName(nome).toStdString(),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        motivo)) {
    dialogos_.Erro(QStringLiteral("\"%1\": %2").arg(nome, QString::fromStdString(motivo)));
  }
}

void TFormLista::BitBtn2Click() {
  Sincroniza();
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setDocName(QStringLiteral("Arquivo VREN"));
  if (!dialogos_.Imprime(impressora)) return;
  impressora.setDocName(QStringLiteral("Arquivo VREN"));

  const QStringList linhas = LinhasDoMemo();
  QPainter pintor;
  if (!pintor.begin(&impressora)) {
    dialogos_.Erro(QStringLiteral("Não foi possível imprimir o traço: a impressora não aceitou o trabalho."));
    return;
  }
  QFont fonte = Memo1->font();
  fonte.setPointSize(12);
  pintor.setFont(fonte);
  const QFontMetrics medidas = pintor.fontMetrics();
  const int alturaPagina = pintor.viewport().height();
  int y = medidas.ascent();
  for (const QString& linha : linhas) {
    if (y + medidas.descent() > alturaPagina) {
      if (!impressora.newPage()) {
        pintor.end();
        dialogos_.Erro(
            QStringLiteral("Não foi possível imprimir o traço: a impressora não começou a página nova."));
        return;
      }
      y = medidas.ascent();
    }
    pintor.drawText(0, y, linha);
    y += medidas.lineSpacing();
  }
  if (!pintor.end()) dialogos_.Erro(QStringLiteral("Não foi possível terminar a impressão do traço."));
}

}  // namespace vren
