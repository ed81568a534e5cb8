// SPDX-License-Identifier: GPL-3.0-or-later
// vren: the simulator of the VREN machine.
//
//   vren [--sem-abertura] [--idioma pt|en] [PROGRAMA.vrn]
//   vren --exportar FIGURA.{bmp,png,svg,pdf,tex} [--tikz-standalone] PROGRAMA.vrn
//
// The language is --idioma's, else the one chosen in "Opções", else the
// session's locale (Portuguese for pt*, no locale or C; English otherwise).
//
// With --exportar no window opens: the program's figure is written and vren
// exits, with status 0, 2 for a program file that cannot be read (the reader's
// message on stderr) or a missing program, 64 for a figure name whose extension
// is none of the five forms, and 1 when the figure cannot be written.
//
// Without a graphical display (and not exporting) vren says so and exits with
// status 1, before the toolkit would abort.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/licenca.h"
#include "display/desenho.h"
#include "display/exporta.h"
#include "figure/geometria.h"
#include "files/vrn.h"
#include "shell/aplicacao.h"
#include "shell/estilo.h"
#include "shell/idioma.h"
#include "ui/dialogos.h"
#include "ui/texto.h"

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
  QCommandLineOption SemAbertura{
      QStringLiteral("sem-abertura"),
      QCoreApplication::translate("main", "Começa sem a janela de abertura e sem a espera.")};
  QCommandLineOption Exportar{
      QStringLiteral("exportar"),
      QCoreApplication::translate("main",
                                  "Grava a figura do programa em FIGURA (.bmp, .png, .svg, .pdf ou .tex, "
                                  "pela extensão) e sai, sem abrir janelas."),
      QCoreApplication::translate("main", "FIGURA")};
  QCommandLineOption TikzCompleto{
      QStringLiteral("tikz-standalone"),
      QCoreApplication::translate(
          "main", "Com --exportar para .tex: um documento LaTeX completo, não só o tikzpicture.")};
  QCommandLineOption Idioma{
      QStringLiteral("idioma"),
      QCoreApplication::translate("main", "A língua da interface: pt (português) ou en (inglês)."),
      QStringLiteral("pt|en")};
  TOpcoesVren() {
    Argumentos.setApplicationDescription(QCoreApplication::translate(
        "main", "Simulador da máquina de VREN: desenhe, verifique e execute programas da máquina de fila."));
    // Words after one dash are options, as Qt's own are (-platform, -style).
    Argumentos.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Argumentos.addHelpOption();
    Argumentos.addVersionOption();
    Argumentos.addOption(SemAbertura);
    Argumentos.addOption(Exportar);
    Argumentos.addOption(TikzCompleto);
    Argumentos.addOption(Idioma);
    Argumentos.addPositionalArgument(QCoreApplication::translate("main", "programa"),
                                     QCoreApplication::translate("main", "O programa (.vrn) a abrir."),
                                     QCoreApplication::translate("main", "[programa.vrn]"));
  }
};

// --help, --version and a bad option print and end the process before any
// connection to the display, so they work in a terminal without one (an SSH
// session in the lab, a check after installing the package).
void AtendeSemJanela(int argc, char** argv, vren::TIdioma idioma) {
  QCoreApplication leitura(argc, argv);
  DefineNomes();
  // Qt's own texts of the standard options in Portuguese; ours in English.
  QTranslator traducao;
  const bool carregada =
      idioma == vren::TIdioma::Ingles
          ? traducao.load(QStringLiteral(":/traducoes/vren_en.qm"))
          : traducao.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (carregada) QCoreApplication::installTranslator(&traducao);
  TOpcoesVren opcoes;
  QCommandLineParser& argumentos = opcoes.Argumentos;
  const bool lida = argumentos.parse(QCoreApplication::arguments());
  if (argumentos.isSet(QStringLiteral("version"))) {
    std::fputs("vren " VREN_VERSAO "\n", stdout);
    std::fputs(vren::TextoLicenca, stdout);
    std::exit(0);
  }
  if (argumentos.isSet(QStringLiteral("help"))) argumentos.showHelp(0);
  if (!lida) {
    bool soDoQt = true;
    for (const QString& nome : argumentos.unknownOptionNames()) soDoQt = soDoQt && OpcaoDoQt(nome);
    if (!soDoQt) argumentos.process(QCoreApplication::arguments());  // prints the error and exits
  }
}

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

// A platform asked for by name (QT_QPA_PLATFORM, -platform) is left to Qt.
bool PlataformaPedida(int argc, char** argv) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    for (const char* nome : {"-platform", "--platform"}) {
      const std::size_t n = std::strlen(nome);
      if (std::strncmp(argv[i], nome, n) == 0 && (argv[i][n] == '\0' || argv[i][n] == '=')) return true;
    }
  }
  return false;
}

QString SemTelaFunciona() {
  return QCoreApplication::translate(
      "main",
      "Sem tela funcionam vren --exportar FIGURA PROGRAMA.vrn, que grava a figura de um programa, "
      "e vren-run, que executa um programa sobre palavras.");
}

// What Qt says while it connects to the display is held back: when it cannot
// (a DISPLAY that answers nothing, no platform plugin that loads), its abort
// becomes our message and status 1; when it can, its warnings go out as usual.
std::vector<std::string> AvisosDaPartida_;
QtMessageHandler TratadorPadrao_ = nullptr;

void TratadorDaPartida(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (tipo != QtFatalMsg) {
    AvisosDaPartida_.push_back(qFormatLogMessage(tipo, contexto, texto).toStdString());
    return;
  }
  QString tela;
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(v))
      tela += QStringLiteral(", %1=%2").arg(QLatin1String(v), qEnvironmentVariable(v));
  }
  if (!tela.isEmpty()) tela = QStringLiteral(" (") + tela.mid(2) + QLatin1Char(')');
  Erro(QCoreApplication::translate(
           "main", "o simulador precisa de uma tela gráfica, e a desta sessão não pôde ser usada%1. ")
           .arg(tela) +
       SemTelaFunciona());
  std::_Exit(1);
}

// The toolkit's own messages are not the exporter's: standard error carries
// only ours (Qt's complaint of an unset XDG_RUNTIME_DIR, say, is dropped).
void TratadorDaExportacao(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (tipo != QtFatalMsg) return;
  if (TratadorPadrao_) {
    TratadorPadrao_(tipo, contexto, texto);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
  }
}

// The five forms of --exportar, by the figure name's extension.
bool FormaConhecida(const QString& figura) {
  const QString ext = QFileInfo(figura).suffix().toLower();
  for (const char* forma : {"bmp", "png", "svg", "pdf", "tex"})
    if (ext == QLatin1String(forma)) return true;
  return false;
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
  const QSize tamanho = vren::display::TamanhoFigura(p);
  const int largura = tamanho.width();
  const int altura = tamanho.height();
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
  const vren::TIdioma idioma = vren::IdiomaDaPartida(argc, argv);
  vren::DefineIdioma(idioma);
  vren::DefineLocalidade(idioma);
  AtendeSemJanela(argc, argv, idioma);
  // Exporting needs no display: the offscreen platform draws the figure.
  const bool exportando = PedeExportacao(argc, argv);
  if (exportando) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TratadorPadrao_ = qInstallMessageHandler(TratadorDaExportacao);
  } else if (!PlataformaPedida(argc, argv) && qEnvironmentVariableIsEmpty("DISPLAY") &&
             qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    Erro(QCoreApplication::translate(
             "main",
             "o simulador precisa de uma tela gráfica (X11 ou Wayland), e esta sessão não tem "
             "nenhuma (DISPLAY e WAYLAND_DISPLAY estão vazias). ") +
         SemTelaFunciona());
    return 1;
  } else {
    TratadorPadrao_ = qInstallMessageHandler(TratadorDaPartida);
  }

  QApplication aplicacao(argc, argv);
  if (!exportando) {
    qInstallMessageHandler(TratadorPadrao_);
    for (const std::string& aviso : AvisosDaPartida_) std::fprintf(stderr, "%s\n", aviso.c_str());
    AvisosDaPartida_.clear();
  }
  DefineNomes();
  // No display name: on X11 Qt would append it to every window's caption
  // ("Simulador Máquina de VREN — VREN!!!"). The message boxes carry the
  // application title themselves.
  QApplication::setDesktopFileName(QStringLiteral("io.github.vren.Simulador"));
  vren::CarregaTraducoes(aplicacao, idioma);
  TOpcoesVren opcoes;
  opcoes.Argumentos.process(aplicacao);
  if (opcoes.Argumentos.isSet(opcoes.Idioma) &&
      !vren::IdiomaPorNome(opcoes.Argumentos.value(opcoes.Idioma).toStdString())) {
    Erro(QCoreApplication::translate("main", "--idioma pede pt (português) ou en (inglês), não \"%1\"")
             .arg(opcoes.Argumentos.value(opcoes.Idioma)));
    return 64;
  }

  const QStringList arquivos = opcoes.Argumentos.positionalArguments();
  if (exportando) {
    const QString figura = opcoes.Argumentos.value(opcoes.Exportar);
    if (!FormaConhecida(figura)) {
      Erro(figura + QCoreApplication::translate(
                        "main",
                        ": a figura não tem uma extensão conhecida; as formas são .bmp (bitmap), "
                        ".png, .svg, .pdf e .tex (TikZ)"));
      return 64;
    }
    if (arquivos.size() != 1) {
      Erro(QCoreApplication::translate(
          "main", "--exportar pede um programa (.vrn): vren --exportar FIGURA PROGRAMA.vrn"));
      return 2;
    }
    return Exporta(figura, arquivos.first(), opcoes.Argumentos.isSet(opcoes.TikzCompleto));
  }

  vren::AplicaEstilo(aplicacao);
  vren::TAplicacao::TOpcoes inicio;
  if (opcoes.Argumentos.isSet(opcoes.SemAbertura)) inicio.SegundosAbertura = 0;
  vren::TAplicacao vren(inicio);
  vren.Mostra();
  // Once the windows are up: the work an ended session left unsaved is
  // offered back; then the file named is opened as Open would (asking first
  // when a recovered program is in memory); a bad file is reported and the
  // application starts empty.
  QTimer::singleShot(0, &vren, [&vren, arquivos] {
    vren.OfereceRecuperacao();
    if (!arquivos.isEmpty() && vren.PodeDescartar()) vren.AbreFluxograma(arquivos.first());
  });
  return aplicacao.exec();
}
