// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the user guide's screenshots: the application on a real display (Xvfb
// with a window manager, see scripts/retratos.sh), used as a student uses it,
// through its real windows: define the alphabet, draw the flowchart with the
// palette, type a word into X, verify, step, run, and open the trace. After
// each stage the whole screen is saved as a PNG file.
//
//   vren_guia PASTA
//
// Not a test: it checks nothing beyond finding the windows it drives, and
// ends with status 1 when one is missing, so the script notices.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QtTest>
#include <cstdio>
#include <functional>

#include "editor/atribuicao.h"
#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/trabalho.h"
#include "editor/transler.h"
#include "files/vrn.h"
#include "model/programa.h"
#include "run/formexecucao.h"
#include "run/lista.h"
#include "run/verifica.h"
#include "shell/aplicacao.h"
#include "shell/estilo.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "ui/dialogos.h"

namespace {

using vren::TRotulo;

class TGuia {
 public:
  TGuia(vren::TAplicacao& app, QString pasta) : app_(app), pasta_(std::move(pasta)) {}

  // The whole tour; false when a window it needs did not show.
  bool Percorre() {
    vren::TFormPrincipal* p = app_.Principal();
    Espera(800);

    // 1. Define the program: "Criar Programa" with the alphabet {a, b}.
    Clica(p->BotaoProg);
    vren::TFormFluxograma* f = app_.Janelas().Fluxograma;
    if (!Visivel(f)) return false;
    for (const QString& s : {QStringLiteral("a"), QStringLiteral("b")}) {
      Digita(f->Edit3, s);
      Clica(f->SpeedButton1);
    }
    f->Edit4->selectAll();
    Digita(f->Edit4, QStringLiteral("par-de-as"));
    Retrata(QStringLiteral("definicao"));
    Clica(f->BitBtn1);

    // 2. Draw: the labels, then the transitions with the rubber band. The
    // language: the words over {a, b} with an even number of a's.
    TRotulo* partida = Coloca(vren::trPartida, 110, 50);
    TRotulo* par = Coloca(vren::trLer, 110, 150);
    TRotulo* impar = Coloca(vren::trLer, 330, 150);
    TRotulo* aceita = Coloca(vren::trParada, 110, 280, true);
    TRotulo* rejeita = Coloca(vren::trParada, 330, 280, false);
    if (!partida || !par || !impar || !aceita || !rejeita) return false;
    Liga(partida, par);
    Liga(par, impar, QStringLiteral("a"));
    Liga(par, par, QStringLiteral("b"));
    Liga(impar, par, QStringLiteral("a"));
    Liga(impar, impar, QStringLiteral("b"));
    Liga(par, aceita, QStringLiteral("e"));
    Liga(impar, rejeita, QStringLiteral("e"));
    // The transition tool still armed, as the user leaves it.
    Clica(app_.Janelas().Opcoes->BotaoTrans);
    Retrata(QStringLiteral("desenho"));
    // The program drawn, kept as the guide's example file (what "Salvar
    // Como..." writes).
    std::string erro;
    const QString exemplo = pasta_ + QStringLiteral("/exemplos/par-de-as.vrn");
    QDir().mkpath(pasta_ + QStringLiteral("/exemplos"));
    if (!vren::GravaArquivoFluxograma(exemplo.toStdString(), app_.Documento().Programa(), erro))
      return Falta(exemplo + QStringLiteral(": ") + QString::fromStdString(erro));

    // 3. The word: "Variável X" and "abab".
    Clica(p->BotaoVarX);
    vren::TFormInserePalavra* palavra = app_.InserePalavra();
    if (!Visivel(palavra)) return false;
    palavra->Edit1->selectAll();
    Digita(palavra->Edit1, QStringLiteral("abab"));
    Retrata(QStringLiteral("palavra"));
    Clica(palavra->BitBtn1);

    // 4. Verify: "Verifica Programa", then its "OK!".
    Clica(p->BotaoMonta);
    vren::TFormVerifica* verifica = app_.Verifica();
    if (!Visivel(verifica)) return false;
    Retrata(QStringLiteral("verificacao"));
    Clica(verifica->BitBtn1);
    vren::TFormExecucao* execucao = app_.Execucao();
    if (!Visivel(execucao)) return false;

    // 5. Run: "Realiza Computação" and its message.
    bool mensagem = false;
    AoAbrirCaixa([this, &mensagem](QMessageBox* caixa) {
      Retrata(QStringLiteral("execucao"));
      mensagem = true;
      caixa->accept();
    });
    Clica(execucao->BotaoExec);
    for (int i = 0; i < 200 && !mensagem; ++i) Espera(50);
    if (!mensagem) return Falta(QStringLiteral("a mensagem do fim da execução"));
    Espera(300);

    // 6. The trace of X of that run.
    Clica(execucao->BotaoLista);
    vren::TFormLista* lista = app_.Lista();
    if (!Visivel(lista)) return false;
    Retrata(QStringLiteral("traco"));

    // 7. Step: back to editing ("Voltar"), a new word, verified again, then
    // one press of "Passo" at a time: the label executed in yellow, X
    // following.
    Clica(lista->BitBtn1);
    Clica(execucao->BotaoVoltar);
    Clica(p->BotaoVarX);
    if (!Visivel(palavra)) return false;
    palavra->Edit1->selectAll();
    Digita(palavra->Edit1, QStringLiteral("baab"));
    Clica(palavra->BitBtn1);
    Clica(p->BotaoMonta);
    if (!Visivel(verifica)) return false;
    Clica(verifica->BitBtn1);
    if (!Visivel(execucao)) return false;
    for (int i = 0; i < 3; ++i) {
      Clica(execucao->BotaoPasso);
      Espera(250);
    }
    Retrata(QStringLiteral("passo"));
    return true;
  }

 private:
  static void Espera(int ms) { QTest::qWait(ms); }

  static void Clica(QAbstractButton* botao) {
    QTest::mouseClick(botao, Qt::LeftButton);
    Espera(150);
  }

  static void Digita(QWidget* w, const QString& texto) {
    QTest::keyClicks(w, texto, Qt::NoModifier, 40);
    Espera(100);
  }

  bool Visivel(QWidget* w) {
    for (int i = 0; i < 40 && !(w && w->isVisible()); ++i) Espera(50);
    if (!w || !w->isVisible()) return Falta(w ? w->windowTitle() : QStringLiteral("?"));
    Espera(300);
    return true;
  }

  static bool Falta(const QString& o_que) {
    std::fprintf(stderr, "vren_guia: não apareceu: %s\n", qPrintable(o_que));
    return false;
  }

  QWidget* Canvas() const { return app_.Trabalho()->PaintBox1; }

  void Pressiona(QPoint ponto) { QTest::mousePress(Canvas(), Qt::LeftButton, {}, ponto); }
  void Solta(QPoint ponto) { QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, ponto); }

  // A label as the user places it: arm the tool (answering its dialog), then
  // click where its centre goes.
  TRotulo* Coloca(std::uint8_t tipo, int x, int y, bool aceita = true) {
    const vren::TJanelasEditor& j = app_.Janelas();
    switch (tipo) {
      case vren::trPartida:
        Clica(j.Opcoes->BotaoPartida);
        break;
      case vren::trLer:
        Clica(j.Opcoes->BotaoLer);
        break;
      case vren::trParada: {
        Clica(j.Opcoes->BotaoParada);
        if (!Visivel(j.Parada)) return nullptr;
        QRadioButton* item = aceita ? j.Parada->ItemAceita : j.Parada->ItemRejeita;
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
        Espera(150);
        Clica(j.Parada->BitBtn1);
        break;
      }
    }
    const auto& rotulos = app_.Documento().Programa().ListaRotulos;
    const std::size_t antes = rotulos.size();
    Pressiona(QPoint(x, y));
    Solta(QPoint(x, y));
    Espera(200);
    return rotulos.size() > antes ? rotulos.back() : nullptr;
  }

  // A transition drawn from the centre of one label to the centre of the
  // other; from a read label, its symbol typed into the dialog.
  void Liga(const TRotulo* origem, const TRotulo* destino, const QString& simbolo = {}) {
    const vren::TJanelasEditor& j = app_.Janelas();
    Clica(j.Opcoes->BotaoTrans);
    const QPoint de(origem->PosX + 30, origem->PosY + 20);
    const QPoint para(destino->PosX + 30, destino->PosY + 20);
    Pressiona(de);
    for (int i = 1; i <= 6; ++i) {
      QTest::mouseMove(Canvas(), de + (para - de) * i / 6 - QPoint(5, 5) * (i == 6 ? 1 : 0));
      Espera(20);
    }
    Solta(para);
    Espera(150);
    if (origem->Tipo == vren::trLer) {
      if (!Visivel(j.TransLer)) return;
      Digita(j.TransLer->ComboBox1->lineEdit(), simbolo);
      Clica(j.TransLer->BitBtn1);
    }
  }

  // Calls `quando` with the next message box, once it is on the screen. A
  // message box runs its own event loop: only a timer reaches it.
  void AoAbrirCaixa(std::function<void(QMessageBox*)> quando) {
    auto* vigia = new QTimer(&app_);
    QObject::connect(vigia, &QTimer::timeout, vigia, [vigia, quando] {
      auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caixa || !caixa->isVisible()) return;
      vigia->stop();
      vigia->deleteLater();
      QTimer::singleShot(500, caixa, [caixa, quando] { quando(caixa); });
    });
    vigia->start(50);
  }

  // The whole screen, window manager's frames included.
  void Retrata(const QString& nome) {
    Espera(400);
    QScreen* tela = QGuiApplication::primaryScreen();
    const QString arquivo = QStringLiteral("%1/%2.png").arg(pasta_, nome);
    if (!tela->grabWindow(0).save(arquivo, "PNG")) Falta(arquivo);
    std::printf("%s\n", qPrintable(arquivo));
    std::fflush(stdout);
  }

  vren::TAplicacao& app_;
  QString pasta_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName(vren::TituloAplicacao);
  QApplication::setDesktopFileName(QStringLiteral("io.github.vren.Simulador"));
  // VREN_IDIOMA=en: the same pictures of the English interface.
  vren::CarregaTraducoes(
      aplicacao,
      vren::IdiomaPorNome(qgetenv("VREN_IDIOMA").toStdString()).value_or(vren::TIdioma::Portugues));
  vren::AplicaEstilo(aplicacao);
  const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
  QDir().mkpath(pasta);

  vren::TAplicacao::TOpcoes opcoes;
  opcoes.Salvaguarda = false;  // pictures leave no work behind
  opcoes.SegundosAbertura = 0;
  vren::TAplicacao app(opcoes);
  app.Mostra();
  TGuia guia(app, pasta);
  int status = 1;
  QTimer::singleShot(0, &app, [&] {
    status = guia.Percorre() ? 0 : 1;
    // Ends without the save prompt: the tour's program is not kept.
    QApplication::exit(status);
  });
  aplicacao.exec();
  return status;
}
