// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/exporta.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "display/vetor.h"
#include "figure/svg.h"
#include "figure/tikz.h"
#include "files/substitui.h"
#include "model/cp1252.h"

namespace vren::display {

namespace {

// The program's name as the core keeps text; characters Windows-1252 cannot
// hold are left out of the title.
std::string Titulo(const QString& titulo) {
  // The result can be shorter than the title. The loop looks up each UTF-16 unit on its own, so a
  // character outside the basic plane arrives as two surrogates, not as one code point.
  std::string s;
  for (const QChar c : titulo) {
    const int b = cp1252::DeUnicode(c.unicode());
    if (b >= 0) s += static_cast<char>(b);
  }
  return s;
}

// The explicit size keeps any zero bytes, and the constructor copies, so a temporary string may be
// passed in.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

bool Pdf(const figura::TFigura& figura, const QString& titulo, QByteArray& dados, QString& erro) {
  QBuffer buffer(&dados);
  // The buffer is declared outside the inner block so that it outlives the writer, which goes on
  // writing to it until it is destroyed.
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    // One canvas pixel is one pixel of a 96 dpi screen: 0.75 pt.
    pdf.setResolution(96);
    // A figure of 800 x 600 pixels gives a page of 600 x 450 pt, which at 96 dpi is again 800 x
    // 600 device units, so the drawing needs no scaling. ExactMatch keeps the page from snapping
    // to a standard size close to it.
    pdf.setPageSize(QPageSize(QSizeF(figura.Largura * 0.75, figura.Altura * 0.75), QPageSize::Point,
                              QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("VREN"));
    QPainter p;
    if (!p.begin(&pdf)) {
      erro = QCoreApplication::translate("exporta", "Não foi possível preparar o PDF da figura.");
      return false;
    }
    DesenhaVetorial(p, figura);
    p.end();
  }
  return true;
}

}  // namespace

TFormatoFigura FormatoDoNome(const QString& caminho) {
  // Only the part after the last dot counts, in either case: "a.b.PNG" gives "png".
  const QString ext = QFileInfo(caminho).suffix().toLower();
  if (ext == QLatin1String("png")) return TFormatoFigura::Png;
  if (ext == QLatin1String("svg")) return TFormatoFigura::Svg;
  if (ext == QLatin1String("pdf")) return TFormatoFigura::Pdf;
  if (ext == QLatin1String("tex")) return TFormatoFigura::Tikz;
  return TFormatoFigura::Bitmap;
}

QByteArray SvgDaFigura(const figura::TFigura& figura, const QString& titulo) {
  return Bytes(figura::Svg(figura, MedidasTela(), Titulo(titulo)));
}

bool DadosFigura(TFormatoFigura formato, const QImage& imagem, const figura::TFigura& figura,
                 const TOpcoesFigura& opcoes, QByteArray& dados, QString& erro) {
  dados.clear();
  switch (formato) {
    case TFormatoFigura::Bitmap:
    case TFormatoFigura::Png: {
      QBuffer buffer(&dados);
      buffer.open(QIODevice::WriteOnly);
      // The conversion gives both encoders 32-bit pixels without alpha, whatever format the
      // picture has.
      if (!imagem.convertToFormat(QImage::Format_RGB32)
               .save(&buffer, formato == TFormatoFigura::Png ? "PNG" : "BMP")) {
        erro = QCoreApplication::translate("exporta", "Não foi possível preparar a figura.");
        return false;
      }
      return true;
    }
    case TFormatoFigura::Svg:
      dados = SvgDaFigura(figura, opcoes.Titulo);
      return true;
    case TFormatoFigura::Pdf:
      return Pdf(figura, opcoes.Titulo, dados, erro);
    case TFormatoFigura::Tikz:
      dados = Bytes(figura::Tikz(figura, MedidasTela(), opcoes.TikzCompleto, Titulo(opcoes.Titulo)));
      return true;
  }
  // Reached only by a value outside the enumeration; `erro` is then left as it was.
  return false;
}

bool SalvaFigura(const QString& caminho, const QImage& imagem, const figura::TFigura& figura,
                 const TOpcoesFigura& opcoes, QString& erro) {
  QByteArray dados;
  // The bytes are complete in memory before the disk is touched, so a figure that cannot be made
  // leaves an existing file alone.
  if (!DadosFigura(FormatoDoNome(caminho), imagem, figura, opcoes, dados, erro)) return false;
  std::string motivo;
  // The view points into `dados` without copying, so `dados` must stay alive and unchanged during
  // the call.
  if (!SubstituiArquivo(QFile::encodeName(caminho).toStdString(),
                        std::string_view(dados.constData(), static_cast<std::size_t>(dados.size())),
                        motivo)) {
    erro = QString::fromStdString(motivo);
    return false;
  }
  return true;
}

}  // namespace vren::display
