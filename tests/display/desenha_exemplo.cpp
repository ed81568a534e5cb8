// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the example flowchart into PNG files, to look at:
//   desenha_exemplo DIR
// writes DIR/exemplo.png (actual size), DIR/exemplo-x3.png (three times
// larger, pixels kept square) and DIR/exemplo-destaque-x3.png (the read label
// highlighted in yellow after the full redraw, as during a run).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

#include "display/desenho.h"
#include "exemplo.h"
#include "tests/support/teste_qt.h"

namespace {

QImage Amplia(const QImage& imagem) {
  return imagem.scaled(imagem.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

int main(int argc, char** argv) {
  vren::teste::PreparaAmbiente();
  QApplication aplicacao(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  vren::TPrograma programa;
  vren::teste::MontaExemplo(programa);
  QImage tela(vren::teste::LarguraExemplo, vren::teste::AlturaExemplo, QImage::Format_RGB32);
  vren::display::AtualizaTela(tela, programa);
  bool ok = tela.save(dir.filePath(QStringLiteral("exemplo.png")));
  ok = Amplia(tela).save(dir.filePath(QStringLiteral("exemplo-x3.png"))) && ok;
  const vren::TRotulo* ler = programa.ListaRotulos[1];
  vren::display::PintaRotulo(tela, ler->Texto, ler->Tipo, ler->PosX, ler->PosY, vren::display::CorAmarelo);
  ok = Amplia(tela).save(dir.filePath(QStringLiteral("exemplo-destaque-x3.png"))) && ok;
  return ok ? 0 : 1;
}
