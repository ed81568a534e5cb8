// vren: the simulator of the VREN machine.
//
//   vren [--sem-abertura] [PROGRAMA.vrn]
//   vren --exportar FIGURA.{bmp,png,svg,pdf,tex} [--tikz-standalone] PROGRAMA.vrn
//
// With --exportar no window opens: the program's figure is written and vren
// exits, with status 0, 2 for a program file that cannot be read (the reader's
// message on stderr) or bad arguments, and 1 when the figure cannot be written.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "display/desenho.h"
#include "display/exporta.h"
#include "editor/dialogos.h"
#include "editor/texto.h"
#include "figure/geometria.h"
#include "files/vrn.h"
#include "shell/aplicacao.h"
#include "shell/estilo.h"

namespace {

bool PedeExportacao(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "--exportar") == 0 || std::strncmp(argv[i], "--exportar=", 11) == 0) return true;
  }
  return false;
}

void Erro(const QString& texto) {
  std::fputs(qPrintable(QStringLiteral("vren: ") + texto + QLatin1Char('\n')), stderr);
}

// The figure a full redraw of the program shows on a canvas of the program's
// size, written to `figura`.
int Exporta(const QString& figura, const QString& programa, bool tikzCompleto) {
  vren::TLeitura leitura = vren::LeArquivoFluxograma(QFile::encodeName(programa).toStdString());
  if (!leitura.Ok()) {
    Erro(programa + QStringLiteral(": ") + QString::fromStdString(leitura.Erro));
    return 2;
  }
  const vren::TPrograma& p = *leitura.Programa;
  const int largura = std::clamp(p.Largura, 1, vren::display::MaiorLadoCanvas);
  const int altura = std::clamp(p.Altura, 1, vren::display::MaiorLadoCanvas);
  const vren::figura::TFigura desenho = vren::figura::FiguraDoPrograma(p, largura, altura);
  QImage imagem(largura, altura, QImage::Format_RGB32);
  vren::display::Desenha(imagem, desenho);
  vren::display::TOpcoesFigura opcoes;
  opcoes.TikzCompleto = tikzCompleto;
  opcoes.Titulo = vren::ParaTela(p.Nome);
  QString erro;
  if (!vren::display::SalvaFigura(figura, imagem, desenho, opcoes, erro)) {
    Erro(figura + QStringLiteral(": ") + erro);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Exporting needs no display: the offscreen platform draws the figure.
  const bool exportando = PedeExportacao(argc, argv);
  if (exportando) qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName(vren::TituloAplicacao);
  QApplication::setApplicationDisplayName(vren::TituloAplicacao);
  QApplication::setApplicationVersion(QStringLiteral(VREN_VERSAO));
  QApplication::setOrganizationName(QStringLiteral("vren"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.vren.Simulador"));
  vren::CarregaTraducoes(aplicacao);

  QCommandLineParser argumentos;
  argumentos.setApplicationDescription(QStringLiteral(
      "Simulador da máquina de VREN: desenhe, verifique e execute programas da máquina de fila."));
  argumentos.addHelpOption();
  argumentos.addVersionOption();
  const QCommandLineOption semAbertura(QStringLiteral("sem-abertura"),
                                       QStringLiteral("Começa sem a janela de abertura e sem a espera."));
  argumentos.addOption(semAbertura);
  const QCommandLineOption exportar(
      QStringLiteral("exportar"),
      QStringLiteral("Grava a figura do programa em FIGURA (.bmp, .png, .svg, .pdf ou .tex, pela extensão) e "
                     "sai, sem abrir janelas."),
      QStringLiteral("FIGURA"));
  argumentos.addOption(exportar);
  const QCommandLineOption tikzCompleto(
      QStringLiteral("tikz-standalone"),
      QStringLiteral("Com --exportar para .tex: um documento LaTeX completo, não só o tikzpicture."));
  argumentos.addOption(tikzCompleto);
  argumentos.addPositionalArgument(QStringLiteral("programa"), QStringLiteral("O programa (.vrn) a abrir."),
                                   QStringLiteral("[programa.vrn]"));
  argumentos.process(aplicacao);

  const QStringList arquivos = argumentos.positionalArguments();
  if (exportando) {
    if (arquivos.size() != 1) {
      Erro(QStringLiteral("--exportar pede um programa (.vrn): vren --exportar FIGURA PROGRAMA.vrn"));
      return 2;
    }
    return Exporta(argumentos.value(exportar), arquivos.first(), argumentos.isSet(tikzCompleto));
  }

  vren::AplicaEstilo(aplicacao);
  vren::TAplicacao::TOpcoes opcoes;
  if (argumentos.isSet(semAbertura)) opcoes.SegundosAbertura = 0;
  vren::TAplicacao vren(opcoes);
  vren.Mostra();
  if (!arquivos.isEmpty()) {
    // Opened as Open would, once the windows are up; a bad file is reported
    // and the application starts empty.
    const QString arquivo = arquivos.first();
    QTimer::singleShot(0, &vren, [&vren, arquivo] { vren.AbreFluxograma(arquivo); });
  }
  return aplicacao.exec();
}
