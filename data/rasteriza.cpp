// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG picture to a square PNG of the given side, for the icon
// theme's fixed sizes:
//
//   vren_rasteriza ENTRADA.svg SAIDA.png LADO

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "uso: vren_rasteriza ENTRADA.svg SAIDA.png LADO\n");
    return 64;
  }
  // No display needed: the picture is drawn into an image.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  const QString entrada = QString::fromLocal8Bit(argv[1]);
  const QString saida = QString::fromLocal8Bit(argv[2]);
  bool ok = false;
  const int lado = QByteArray(argv[3]).toInt(&ok);
  if (!ok || lado <= 0 || lado > 4096) {
    std::fprintf(stderr, "vren_rasteriza: lado inválido: %s\n", argv[3]);
    return 64;
  }
  QSvgRenderer svg(entrada);
  if (!svg.isValid()) {
    std::fprintf(stderr, "vren_rasteriza: %s: não é uma imagem SVG válida\n", argv[1]);
    return 1;
  }
  QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
  imagem.fill(Qt::transparent);
  QPainter pintor(&imagem);
  pintor.setRenderHint(QPainter::Antialiasing);
  svg.render(&pintor, QRectF(0, 0, lado, lado));
  pintor.end();
  if (!imagem.convertToFormat(QImage::Format_ARGB32).save(saida, "PNG")) {
    std::fprintf(stderr, "vren_rasteriza: %s: não foi possível gravar\n", argv[2]);
    return 1;
  }
  return 0;
}
