// vren: the simulator of the VREN machine.
//
//   vren [--sem-abertura] [PROGRAMA.vrn]

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "editor/dialogos.h"
#include "shell/aplicacao.h"
#include "shell/estilo.h"

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName(vren::TituloAplicacao);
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
  argumentos.addPositionalArgument(QStringLiteral("programa"), QStringLiteral("O programa (.vrn) a abrir."),
                                   QStringLiteral("[programa.vrn]"));
  argumentos.process(aplicacao);

  vren::AplicaEstilo(aplicacao);
  vren::TAplicacao::TOpcoes opcoes;
  if (argumentos.isSet(semAbertura)) opcoes.SegundosAbertura = 0;
  vren::TAplicacao vren(opcoes);
  vren.Mostra();
  const QStringList arquivos = argumentos.positionalArguments();
  if (!arquivos.isEmpty()) {
    // Opened as Open would, once the windows are up; a bad file is reported
    // and the application starts empty.
    const QString arquivo = arquivos.first();
    QTimer::singleShot(0, &vren, [&vren, arquivo] { vren.AbreFluxograma(arquivo); });
  }
  return aplicacao.exec();
}
