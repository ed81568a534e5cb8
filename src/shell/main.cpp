// vren: the simulator of the VREN machine.
//
//   vren [--sem-abertura] [PROGRAMA.vrn]

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include "editor/dialogos.h"
#include "shell/aplicacao.h"
#include "shell/estilo.h"

namespace {

void DefineNomes() {
  QCoreApplication::setApplicationName(vren::TituloAplicacao);
  QCoreApplication::setApplicationVersion(QStringLiteral(VREN_VERSAO));
  QCoreApplication::setOrganizationName(QStringLiteral("vren"));
}

// The options QApplication takes out of the command line itself (-platform,
// -style, ...): read before it exists they look unknown, and are left to it.
bool OpcaoDoQt(const QString& nome) {
  static const QStringList opcoes = {QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
                                     QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
                                     QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                                     QStringLiteral("qwindowtitle"),    QStringLiteral("reverse"),
                                     QStringLiteral("session"),         QStringLiteral("style"),
                                     QStringLiteral("stylesheet"),      QStringLiteral("widgetcount"),
                                     QStringLiteral("display"),         QStringLiteral("name"),
                                     QStringLiteral("title"),           QStringLiteral("geometry"),
                                     QStringLiteral("dialogs"),         QStringLiteral("nograb"),
                                     QStringLiteral("dograb"),          QStringLiteral("visual"),
                                     QStringLiteral("ncols"),           QStringLiteral("cmap"),
                                     QStringLiteral("qmljsdebugger")};
  return opcoes.contains(nome.section(QLatin1Char('='), 0, 0));
}

struct TOpcoesVren {
  QCommandLineParser Argumentos;
  QCommandLineOption SemAbertura{QStringLiteral("sem-abertura"),
                                 QStringLiteral("Começa sem a janela de abertura e sem a espera.")};
  TOpcoesVren() {
    Argumentos.setApplicationDescription(QStringLiteral(
        "Simulador da máquina de VREN: desenhe, verifique e execute programas da máquina de fila."));
    // Words after one dash are options, as Qt's own are (-platform, -style).
    Argumentos.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Argumentos.addHelpOption();
    Argumentos.addVersionOption();
    Argumentos.addOption(SemAbertura);
    Argumentos.addPositionalArgument(QStringLiteral("programa"), QStringLiteral("O programa (.vrn) a abrir."),
                                     QStringLiteral("[programa.vrn]"));
  }
};

// --help, --version and a bad option print and end the process before any
// connection to the display, so they work in a terminal without one (an SSH
// session in the lab, a check after installing the package).
void AtendeSemJanela(int argc, char** argv) {
  QCoreApplication leitura(argc, argv);
  DefineNomes();
  // Qt's own texts of the standard options, in Portuguese.
  QTranslator traducao;
  if (traducao.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&traducao);
  TOpcoesVren opcoes;
  QCommandLineParser& argumentos = opcoes.Argumentos;
  const bool lida = argumentos.parse(QCoreApplication::arguments());
  if (argumentos.isSet(QStringLiteral("version"))) argumentos.showVersion();
  if (argumentos.isSet(QStringLiteral("help"))) argumentos.showHelp(0);
  if (!lida) {
    bool soDoQt = true;
    for (const QString& nome : argumentos.unknownOptionNames()) soDoQt = soDoQt && OpcaoDoQt(nome);
    if (!soDoQt) argumentos.process(QCoreApplication::arguments());  // prints the error and exits
  }
}

}  // namespace

int main(int argc, char** argv) {
  AtendeSemJanela(argc, argv);

  QApplication aplicacao(argc, argv);
  DefineNomes();
  // No display name: on X11 Qt would append it to every window's caption
  // ("Simulador Máquina de VREN — VREN!!!"). The message boxes carry the
  // application title themselves.
  QApplication::setDesktopFileName(QStringLiteral("io.github.vren.Simulador"));
  vren::CarregaTraducoes(aplicacao);
  TOpcoesVren opcoes;
  opcoes.Argumentos.process(aplicacao);

  vren::AplicaEstilo(aplicacao);
  vren::TAplicacao::TOpcoes inicio;
  if (opcoes.Argumentos.isSet(opcoes.SemAbertura)) inicio.SegundosAbertura = 0;
  vren::TAplicacao vren(inicio);
  vren.Mostra();
  const QStringList arquivos = opcoes.Argumentos.positionalArguments();
  if (!arquivos.isEmpty()) {
    // Opened as Open would, once the windows are up; a bad file is reported
    // and the application starts empty.
    const QString arquivo = arquivos.first();
    QTimer::singleShot(0, &vren, [&vren, arquivo] { vren.AbreFluxograma(arquivo); });
  }
  return aplicacao.exec();
}
