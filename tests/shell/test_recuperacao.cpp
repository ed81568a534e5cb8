// SPDX-License-Identifier: GPL-3.0-or-later
// Work that survives a crash, through the application and the scripted
// dialog service: the autosave after an edit, its removal once saved or
// discarded (also by leaving), and the question at start for each program an
// ended session left unsaved.

#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QFile>
#include <QTemporaryDir>

#include "editor/trabalho.h"
#include "files/vrn.h"
#include "session/salvaguarda.h"
#include "shell/aplicacao.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "tests/support/aplicacao_teste.h"
#include "tests/support/dialogos_roteiro.h"
#include "tests/support/teste_qt.h"

using namespace vren;
using Resposta = TServicoDialogos::Resposta;
using Tipo = TDialogosRoteiro::Tipo;

namespace {

QString Dados(const char* nome) { return QStringLiteral(VREN_TEST_DATA "/vrn/") + QString::fromLatin1(nome); }

QByteArray Le(const QString& caminho) {
  QFile f(caminho);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// A pid no process has any more: a child that has ended and been reaped.
std::int64_t PidTerminado() {
  const pid_t filho = fork();
  if (filho == 0) _exit(0);
  waitpid(filho, nullptr, 0);
  return filho;
}

}  // namespace

class TTesteRecuperacao : public QObject {
  Q_OBJECT

  TDialogosRoteiro roteiro;
  std::unique_ptr<TAplicacao> app;
  std::unique_ptr<QTemporaryDir> estado;
  QTemporaryDir arquivos;

  void Inicia() {
    TAplicacao::TOpcoes o = vren::teste::OpcoesDeTeste(roteiro);
    o.PastaSalvaguardas = estado->path();
    o.MsSalvaguarda = 20;
    app = std::make_unique<TAplicacao>(o);
    app->Mostra();
  }
  std::string Bytes() { return GravaFluxograma(app->Documento().Programa()); }
  QStringList Registros() const {
    return QDir(estado->path()).entryList({QStringLiteral("trabalho-*")}, QDir::Files | QDir::Hidden);
  }
  // The record an ended session of this machine left: `programa` edited with
  // the name "mudado", as the file `arquivo` (empty: none) held it.
  QString Deixa(const QString& programa, const QString& arquivo, std::int64_t quando,
                std::int64_t pid = PidTerminado()) {
    TLeitura l = LeArquivoFluxograma(QFile::encodeName(programa).toStdString());
    if (!l.Ok()) return {};
    sessao::TRegistroSalvaguarda r;
    r.Processo = sessao::TProcesso::Este();
    r.Processo.Pid = pid;
    r.Processo.Partida = 0;
    r.Quando = quando;
    r.TemArquivo = !arquivo.isEmpty();
    r.NomeArquivo = arquivo.toStdString();
    r.NomePrograma = l.Programa->Nome;
    l.Programa->Nome = "mudado";
    r.Vrn = GravaFluxograma(*l.Programa);
    const QString c = estado->filePath(QString::fromStdString(sessao::NomeSalvaguarda(r.Processo)));
    QFile f(c);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(QByteArray::fromStdString(sessao::EscreveSalvaguarda(r)));
    return c;
  }

 private slots:
  void init() {
    roteiro = TDialogosRoteiro();
    estado = std::make_unique<QTemporaryDir>();
  }
  void cleanup() { app.reset(); }

  // An edit is kept after the delay, as the writer makes the file; saving
  // removes it.
  void GuardaDepoisDeMudarERemoveAoSalvar() {
    Inicia();
    const QString copia = arquivos.filePath(QStringLiteral("p.vrn"));
    QFile::copy(Dados("par.vrn"), copia);
    QVERIFY(app->AbreFluxograma(copia));
    QVERIFY(Registros().isEmpty());  // opening is no change
    app->Documento().DefineNome("outro nome");
    const QString registro = QString::fromStdString(app->Salvaguarda()->Caminho());
    QTRY_VERIFY(QFile::exists(registro));
    std::string erro;
    const auto r = sessao::LeSalvaguarda(Le(registro).toStdString(), erro);
    QVERIFY2(r.has_value(), erro.c_str());
    QCOMPARE(r->Vrn, Bytes());
    QVERIFY(r->TemArquivo);
    QCOMPARE(QString::fromStdString(r->NomeArquivo), copia);
    QCOMPARE(r->Processo.Pid, std::int64_t(getpid()));
    app->Salvar1Click();
    QVERIFY(!QFile::exists(registro));
    QVERIFY(Registros().isEmpty());
  }

  // Leaving with "Não" to the save question discards the work: nothing stays.
  void SairDescartandoNaoDeixaNada() {
    Inicia();
    QVERIFY(app->AbreFluxograma(Dados("par.vrn")));
    app->Documento().DefineNome("outro nome");
    app->GravaSalvaguarda();
    QCOMPARE(Registros().size(), 1);
    roteiro.Respostas << Resposta::Nao;
    QVERIFY(app->Principal()->close());
    QVERIFY(Registros().isEmpty());
    // Nothing is written after the leaving either.
    app->Documento().DefineNome("de novo");
    app->GravaSalvaguarda();
    QVERIFY(Registros().isEmpty());
  }

  // Cancelling the leaving keeps the record.
  void SairCanceladoGuarda() {
    Inicia();
    app->Documento().Define();
    app->Documento().DefineNome("x");
    app->GravaSalvaguarda();
    roteiro.Respostas << Resposta::Cancela;
    QVERIFY(!app->Principal()->close());
    QCOMPARE(Registros().size(), 1);
  }

  void RecuperaComONomeDoArquivo() {
    const QString alvo = arquivos.filePath(QStringLiteral("alvo.vrn"));
    QFile::copy(Dados("par.vrn"), alvo);
    const QString deixado = Deixa(Dados("par.vrn"), alvo, 1767398400);
    QVERIFY(!deixado.isEmpty());
    std::string erro;
    const std::string esperado = sessao::LeSalvaguarda(Le(deixado).toStdString(), erro)->Vrn;
    Inicia();
    roteiro.Respostas << Resposta::Sim;
    app->OfereceRecuperacao();
    const QStringList perguntas = roteiro.Textos(Tipo::PerguntaRecupera);
    QCOMPARE(perguntas.size(), 1);
    QVERIFY2(perguntas[0].contains(QStringLiteral("\"mudado\"")), qPrintable(perguntas[0]));
    QVERIFY2(perguntas[0].contains(QStringLiteral("alvo.vrn")), qPrintable(perguntas[0]));
    const QString quando =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(1767398400), QLocale::ShortFormat);
    QVERIFY2(perguntas[0].contains(quando), qPrintable(perguntas[0]));
    QCOMPARE(Bytes(), esperado);
    QVERIFY(app->Documento().Modificado());
    QVERIFY(app->TemArquivo());
    QCOMPARE(app->Documento().NomeArquivo(), alvo);
    QVERIFY(app->Trabalho()->CanvasHabilitado());
    // The dead session's record is now this one's.
    QVERIFY(!QFile::exists(deixado));
    QCOMPARE(Registros(), QStringList{QString::fromStdString(sessao::NomeSalvaguarda(sessao::TProcesso::Este()))});
    // Save writes to the file without asking anything, and nothing stays.
    roteiro.Limpa();
    app->Salvar1Click();
    QVERIFY(roteiro.Chamadas.isEmpty());
    QCOMPARE(Le(alvo).toStdString(), esperado);
    QVERIFY(!app->Documento().Modificado());
    QVERIFY(Registros().isEmpty());
  }

  void DescartarApagaFecharDeixaParaDepois() {
    const QString deixado = Deixa(Dados("par.vrn"), QString(), 100);
    Inicia();
    const std::string antes = Bytes();
    roteiro.Respostas << Resposta::Fechou;
    app->OfereceRecuperacao();
    QVERIFY(QFile::exists(deixado));
    QCOMPARE(Bytes(), antes);
    QVERIFY(!app->Documento().Modificado());
    QVERIFY2(roteiro.Textos(Tipo::PerguntaRecupera).value(0).contains(QStringLiteral("\"mudado\", ")),
             qPrintable(roteiro.Textos(Tipo::PerguntaRecupera).value(0)));
    roteiro.Respostas << Resposta::Nao;
    app->OfereceRecuperacao();
    QVERIFY(!QFile::exists(deixado));
    QCOMPARE(Bytes(), antes);
    QVERIFY(Registros().isEmpty());
  }

  // One question each, newest first; recovering a second asks about the first
  // as Open would, and cancelling leaves the second for later.
  void UmaPerguntaPorPrograma() {
    const QString velho = Deixa(Dados("par.vrn"), QStringLiteral("/x/velho.vrn"), 100);
    const QString novo = Deixa(Dados("par.vrn"), QStringLiteral("/x/novo.vrn"), 200);
    Inicia();
    roteiro.Respostas << Resposta::Sim << Resposta::Sim << Resposta::Cancela;
    app->OfereceRecuperacao();
    const QStringList perguntas = roteiro.Textos(Tipo::PerguntaRecupera);
    QCOMPARE(perguntas.size(), 2);
    QVERIFY(perguntas[0].contains(QStringLiteral("novo.vrn")));
    QVERIFY(perguntas[1].contains(QStringLiteral("velho.vrn")));
    QCOMPARE(roteiro.Textos(Tipo::PerguntaSimNaoCancela),
             QStringList{QStringLiteral("Deseja Salvar o Fluxograma VREN?")});
    QCOMPARE(app->Documento().NomeArquivo(), QStringLiteral("/x/novo.vrn"));
    QVERIFY(!QFile::exists(novo));
    QVERIFY(QFile::exists(velho));
  }

  // A session still running keeps its work: it is not offered.
  void DeOutroProcessoVivoNao() {
    Deixa(Dados("par.vrn"), QString(), 100, getppid());
    Inicia();
    app->OfereceRecuperacao();
    QVERIFY(roteiro.Chamadas.isEmpty());
    QCOMPARE(Registros().size(), 1);
  }

  // A record that cannot be read is named and put aside, not lost.
  void IlegivelFicaDeLado() {
    const QString ruim = estado->filePath(QStringLiteral("trabalho-x-1.vren"));
    QFile f(ruim);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("meio registro\n");
    f.close();
    Inicia();
    app->OfereceRecuperacao();
    const QStringList erros = roteiro.Textos(Tipo::Erro);
    QCOMPARE(erros.size(), 1);
    QVERIFY2(erros[0].contains(QStringLiteral("não é um trabalho guardado pelo VREN")), qPrintable(erros[0]));
    QVERIFY2(erros[0].contains(QStringLiteral("trabalho-x-1.vren.ilegivel")), qPrintable(erros[0]));
    QVERIFY(!QFile::exists(ruim));
    QCOMPARE(Le(ruim + QStringLiteral(".ilegivel")), QByteArray("meio registro\n"));
    roteiro.Limpa();
    app->OfereceRecuperacao();
    QVERIFY(roteiro.Chamadas.isEmpty());
  }

  // A failed write says so on the status line, and the record before stays.
  void FalhaNaLinhaDeEstado() {
    Inicia();
    app->Documento().Define();
    app->Documento().DefineNome("x");
    app->GravaSalvaguarda();
    const QByteArray antes = Le(QString::fromStdString(app->Salvaguarda()->Caminho()));
    QVERIFY(!antes.isEmpty());
    app->Documento().DefineNome("um\ndois");
    app->GravaSalvaguarda();
    QVERIFY2(app->Principal()->TextoStatus().startsWith(
                 QStringLiteral("O trabalho não pôde ser guardado para uma recuperação: ")),
             qPrintable(app->Principal()->TextoStatus()));
    QCOMPARE(Le(QString::fromStdString(app->Salvaguarda()->Caminho())), antes);
    QVERIFY(roteiro.Chamadas.isEmpty());
    app->Documento().DefineNome("dois");
    app->GravaSalvaguarda();
    QVERIFY(app->Principal()->TextoStatus().isEmpty());
  }
};

VREN_QTEST_MAIN(TTesteRecuperacao)
#include "test_recuperacao.moc"
