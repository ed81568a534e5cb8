// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's bridge to the core: the sessions the page is a view
// of (the editing session with its history and view state, the exercise
// session, X, the trace, a stepped or running execution). Every rule stays in
// the core; this file only converts between the page's UTF-8 strings and
// numbers and the core's Windows-1252 bytes and objects, and hands results
// back as JSON text or byte arrays.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/execucao.h"
#include "engine/exercicio.h"
#include "engine/historico.h"
#include "engine/lote.h"
#include "engine/traco.h"
#include "engine/verificacao.h"
#include "figure/geometria.h"
#include "figure/medidas.h"
#include "figure/svg.h"
#include "figure/tikz.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"
#include "model/programa.h"
#include "model/variavel_x.h"
#include "session/edicao.h"
#include "session/exercicio.h"
#include "session/palavras.h"
#include "session/sessao.h"
#include "session/texto.h"

using namespace vren;
using emscripten::val;

namespace {

std::string U8(std::string_view w1252) { return cp1252::ParaUtf8(w1252); }

void Json(std::string& s, std::string_view w1252) { AnexaJson(s, cp1252::ParaUtf8(w1252)); }

val Bytes(const std::string& b) {
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(b.size(), reinterpret_cast<const unsigned char*>(b.data())));
}

std::string DeBytes(const val& v) { return v.as<std::string>(); }

// Caption metrics the page measures with its own font and hands over, so that
// an SVG or TikZ figure sets its captions where the page draws them.
class TMedidasPagina : public figura::TMedidas {
 public:
  figura::TFonte Fontes[2] = {{8, 8, 10}, {11, 11, 13}};
  std::vector<int> Larguras[2] = {std::vector<int>(256, 5), std::vector<int>(256, 6)};
  std::string NomeFamilia = "DejaVu Sans";

  figura::TFonte Fonte(figura::TTipoLegenda tipo) const override { return Fontes[Indice(tipo)]; }
  int Largura(const std::string& texto, figura::TTipoLegenda tipo) const override {
    int soma = 0;
    const std::vector<int>& l = Larguras[Indice(tipo)];
    for (unsigned char c : texto) soma += l[c];
    return soma;
  }
  std::string Familia() const override { return NomeFamilia; }

 private:
  static int Indice(figura::TTipoLegenda t) { return t == figura::TTipoLegenda::Rotulo ? 0 : 1; }
};

constexpr std::uint64_t MemoriaPagina = std::uint64_t{96} << 20;

}  // namespace

class Maquina {
 public:
  Maquina() : edicao_(s_.Edicao), exercicio_(s_.Exercicio) {
    s_.Execucao.DefineLimiteMemoria(MemoriaPagina);
    // An edit, undo, redo, New or Open ends a measuring run over the old
    // program, and tells the page to draw again.
    ligacoes_ += edicao_.Alterado.Liga([this](unsigned) {
      Fecha();
      ++versao_;
    });
    ligacoes_ += s_.VistaAlterada.Liga([this] { ++versaoVista_; });
    ligacoes_ += s_.Execucao.Terminada.Liga([this](TResultado r) {
      Evento("{\"tipo\":\"terminada\",\"resultado\":\"" +
             std::string(r == TResultado::Continua ? "CONTINUA" : Codigo(r)) + "\"}");
    });
    ligacoes_ += s_.Execucao.Suspendida.Liga([this](const TRotulo* r, bool ponto) {
      Evento("{\"tipo\":\"suspendida\",\"rotulo\":" + std::to_string(Indice(r)) +
             ",\"ponto\":" + (ponto ? "true" : "false") + "}");
    });
    ligacoes_ += edicao_.HistoricoAlterado.Liga([this] { ++versao_; });
    ligacoes_ += edicao_.ArquivoAlterado.Liga([this] { ++versao_; });
    ligacoes_ += edicao_.ZoomAlterado.Liga([this](int) { ++versao_; });
    ligacoes_ += exercicio_.Alterada.Liga([this] { ++versaoExercicio_; });
  }

  // Bumped by every change of the program, its history or its file's
  // identity: the page draws again when it moved.
  double Versao() const { return static_cast<double>(versao_); }
  double VersaoExercicio() const { return static_cast<double>(versaoExercicio_); }

  // --- Definition and flowchart ------------------------------------------

  // New: the program emptied as the desktop's New does (symbols and canvas
  // size stay), undefined, no file's; X empty.
  void Novo() { edicao_.Novo(); }

  // The definition dialog's OK, one undo step named as the dialog: the
  // alphabet (symbols separated by new lines), the empty-word symbol and the
  // name; the program becomes defined. "" when every text fits
  // Windows-1252, else the message (and nothing changed).
  std::string DefineDefinicao(const std::string& alfabeto, const std::string& /*aux*/, const std::string& vazio,
                              const std::string& nome) {
    std::vector<std::string> simbolos;
    std::string erro;
    std::size_t i = 0;
    while (!alfabeto.empty() && i <= alfabeto.size()) {
      const std::size_t f = std::min(alfabeto.find('\n', i), alfabeto.size());
      auto s = Converte(alfabeto.substr(i, f - i), "Alfabeto de Entrada", erro);
      if (!s) return erro;
      simbolos.push_back(*s);
      i = f + 1;
    }
    auto v = Converte(vazio, "Símbolo para a Palavra Vazia", erro);
    auto n = v ? Converte(nome, "Nome do programa", erro) : std::nullopt;
    if (!n) return erro;
    {
      const sessao::TSessaoEdicao::TEtapa etapa(edicao_, edicao_.NovaSessao(), VREN_TR("fluxograma", "Criar Programa"));
      const auto& atual = edicao_.Programa().Alfabeto;
      std::size_t comum = 0;
      while (comum < atual.size() && comum < simbolos.size() && atual[comum] == simbolos[comum]) ++comum;
      while (edicao_.Programa().Alfabeto.size() > comum) edicao_.ExcluiSimbolo(edicao_.Programa().Alfabeto.size() - 1);
      for (std::size_t k = comum; k < simbolos.size(); ++k) edicao_.AdicionaSimbolo(simbolos[k]);
      edicao_.DefineSimboloVazio(*v);
      edicao_.DefineNome(*n);
    }
    edicao_.Define();
    return "";
  }

  void DefineTamanho(int largura, int altura) { edicao_.DefineTamanho(largura, altura); }

  // The program as JSON: definition, labels, transitions, start label, and
  // the session around it (defined, modified, the history, the file).
  std::string Estado() const {
    const TPrograma& programa_ = edicao_.Programa();
    std::string s = "{\"nome\":";
    Json(s, programa_.Nome);
    s += ",\"largura\":" + std::to_string(programa_.Largura) +
         ",\"altura\":" + std::to_string(programa_.Altura);
    s += ",\"alfabeto\":[";
    for (std::size_t i = 0; i < programa_.Alfabeto.size(); ++i) {
      if (i) s += ',';
      Json(s, programa_.Alfabeto[i]);
    }
    s += "],\"auxiliar\":";
    Json(s, programa_.SimboloAuxiliar);
    s += ",\"vazio\":";
    Json(s, programa_.SimboloVazio);
    s += ",\"rotulos\":[";
    const auto& rs = programa_.ListaRotulos;
    for (std::size_t i = 0; i < rs.size(); ++i) {
      if (i) s += ',';
      s += "{\"tipo\":" + std::to_string(rs[i]->Tipo) + ",\"x\":" + std::to_string(rs[i]->PosX) +
           ",\"y\":" + std::to_string(rs[i]->PosY) + ",\"texto\":";
      Json(s, rs[i]->Texto);
      s += '}';
    }
    s += "],\"transicoes\":[";
    const auto& ts = programa_.ListaTransicoes;
    for (std::size_t i = 0; i < ts.size(); ++i) {
      if (i) s += ',';
      s += "{\"origem\":" + std::to_string(Indice(ts[i]->Origem)) +
           ",\"destino\":" + std::to_string(Indice(ts[i]->Destino)) +
           ",\"tipo\":" + std::to_string(ts[i]->Tipo) + ",\"simbolo\":";
      Json(s, ts[i]->Simbolo);
      s += ",\"legenda\":";
      Json(s, ts[i]->Legenda);
      s += '}';
    }
    s += "],\"partida\":" + std::to_string(Indice(programa_.RotuloPartida));
    const auto& pilha = edicao_.Pilha();
    s += std::string(",\"definido\":") + (edicao_.Definido() ? "true" : "false") +
         ",\"modificado\":" + (edicao_.Modificado() ? "true" : "false") +
         ",\"podeDesfazer\":" + (edicao_.PodeDesfazer() ? "true" : "false") +
         ",\"podeRefazer\":" + (edicao_.PodeRefazer() ? "true" : "false") + ",\"nomeDesfazer\":";
    AnexaJson(s, pilha.NomeDesfazer());
    s += ",\"nomeRefazer\":";
    AnexaJson(s, pilha.NomeRefazer());
    s += ",\"passos\":" + std::to_string(pilha.Quantos()) + ",\"indice\":" + std::to_string(pilha.Indice());
    s += std::string(",\"temArquivo\":") + (edicao_.TemArquivo() ? "true" : "false") + ",\"arquivo\":";
    AnexaJson(s, edicao_.NomeArquivo());
    s += ",\"nomePrograma\":";
    Json(s, edicao_.NomePrograma());
    s += ",\"zoom\":" + std::to_string(edicao_.Zoom()) + "}";
    return s;
  }

  // Places a label centred on (x, y), one undo step; its index, or -1 when
  // the assignment symbol does not fit Windows-1252 (or editing is closed).
  int CriaRotulo(int tipo, int x, int y, const std::string& simbolo, bool aceita) {
    std::string erro;
    auto s = Converte(simbolo, "símbolo", erro);
    if (!s || tipo < 0 || tipo > 3) return -1;
    if (!edicao_.ColocaRotulo(static_cast<std::uint8_t>(tipo), x, y, *s, aceita)) return -1;
    return static_cast<int>(edicao_.Programa().ListaRotulos.size()) - 1;
  }

  // A transition between two labels of the list: read (with its symbol) when
  // the origin is a read label, plain otherwise. Its index, or -1.
  int CriaTransicao(int origem, int destino, const std::string& simbolo) {
    TRotulo* o = Rotulo(origem);
    TRotulo* d = Rotulo(destino);
    if (!o || !d) return -1;
    const bool ler = o->Tipo == trLer;
    if (!ler && o == d) return -1;
    std::string erro;
    auto s = Converte(simbolo, "símbolo", erro);
    if (!s) return -1;
    if (!edicao_.CriaTransicao(o, d, ler ? 1 : 0, ler ? *s : std::string())) return -1;
    return static_cast<int>(edicao_.Programa().ListaTransicoes.size()) - 1;
  }

  void ExcluiRotulo(int i) {
    if (Rotulo(i)) edicao_.ExcluiRotulo(static_cast<std::size_t>(i));
  }

  void ExcluiTransicao(int i) {
    if (i >= 0 && i < static_cast<int>(edicao_.Programa().ListaTransicoes.size()))
      edicao_.ExcluiTransicao(static_cast<std::size_t>(i));
  }

  // Moves a label's box so that its top-left corner is (x, y): one step.
  void MoveRotulo(int i, int x, int y) { edicao_.MoveRotulo(Rotulo(i), x, y); }

  int Arrastar(int x, int y) const { return edicao_.Programa().Arrastar(x, y); }

  // The history.
  void Desfaz() { edicao_.Desfaz(); }
  void Refaz() { edicao_.Refaz(); }

  // The zoom of the view, in percent, and its steps.
  int Zoom() const { return edicao_.Zoom(); }
  void DefineZoom(int z) { edicao_.DefineZoom(z); }
  static int ZoomSeguinte(int z, bool aumenta) { return sessao::TSessaoEdicao::ZoomSeguinte(z, aumenta); }

  // The 256 characters of Windows-1252, by byte (UTF-8; the bytes Windows-1252
  // leaves undefined as their Latin-1 control characters), for measuring the
  // captions' widths.
  static std::string Caracteres() {
    std::string s = "[";
    for (int b = 0; b < 256; ++b) {
      if (b) s += ',';
      Json(s, std::string(1, static_cast<char>(b)));
    }
    return s + "]";
  }

  // --- The program as text ----------------------------------------------------

  // JSON {resumo, rotulos: [line per label], transicoes: [{origem, texto}],
  // executado, copia}: the lines the desktop's "Programa em Texto" shows,
  // with the breakpoints and the label executed last marked.
  // Each label's name as "Ligar Rótulo..." lists them, in the program's order.
  std::string NomesRotulos() const {
    const TPrograma& p = edicao_.Programa();
    std::string s = "[";
    for (std::size_t i = 0; i < p.ListaRotulos.size(); ++i) {
      if (i) s += ',';
      AnexaJson(s, sessao::NomeRotulo(p, p.ListaRotulos[i]));
    }
    return s + "]";
  }

  std::string Texto() const {
    const TPrograma& p = edicao_.Programa();
    const TRotulo* atual = s_.RotuloEmExecucao();
    const sessao::TMarcados* pontos = &s_.Pontos.Rotulos();
    std::string s = "{\"resumo\":";
    AnexaJson(s, sessao::ResumoPrograma(p));
    s += ",\"rotulos\":[";
    for (std::size_t i = 0; i < p.ListaRotulos.size(); ++i) {
      if (i) s += ',';
      AnexaJson(s, sessao::LinhaRotulo(p, p.ListaRotulos[i], pontos, atual));
    }
    s += "],\"transicoes\":[";
    for (std::size_t i = 0; i < p.ListaTransicoes.size(); ++i) {
      const TTransicao* t = p.ListaTransicoes[i];
      if (i) s += ',';
      s += "{\"origem\":" + std::to_string(Indice(t->Origem)) + ",\"texto\":";
      const std::string linha = sessao::NomeRotulo(p, t->Origem) + ": " + sessao::TransicaoEmTexto(p, t);
      AnexaJson(s, linha);
      s += '}';
    }
    s += "],\"executado\":";
    std::string x;
    s_.X.X().Copia(0, std::min<std::size_t>(s_.X.TamanhoPalavra(), 200), x);
    AnexaJson(s, atual ? sessao::LinhaExecutado(p, atual, U8(x)) : std::string());
    s += ",\"copia\":";
    AnexaJson(s, sessao::TextoPrograma(p, pontos));
    return s + "}";
  }

  // --- Files --------------------------------------------------------------

  // Reads a .vrn held in bytes; "" when it replaced the program, else the
  // message (with its line).
  // `nomeArquivo`: the file's name ("" for an example or a shared link,
  // which are no file's). Open starts a new history; X is emptied.
  std::string Abre(const val& bytes, const std::string& nomeArquivo) {
    TLeitura l = LeFluxograma(DeBytes(bytes));
    if (!l.Ok()) return l.Erro;
    edicao_.Assume(std::move(*l.Programa), nomeArquivo);
    return "";
  }

  // Work kept by the page and offered back: opened as no file's, unsaved.
  std::string Recupera(const val& bytes, const std::string& /*nomeArquivo*/) {
    const std::string erro = Abre(bytes, "");
    if (erro.empty()) edicao_.MarcaModificado();
    return erro;
  }

  std::string ErroGravacao() const { return vren::ErroGravacao(edicao_.Programa()).value_or(""); }
  val Grava() const { return Bytes(GravaFluxograma(edicao_.Programa())); }
  // The bytes were written to `nomeArquivo` (or downloaded under that name):
  // the program is that file's, and unmodified.
  void Salvo(const std::string& nomeArquivo) {
    edicao_.DefineArquivo(nomeArquivo);
    edicao_.MarcaSalvo();
  }

  // --- Verification --------------------------------------------------------

  std::string Verifica() const {
    const TVerificacao v = vren::Verifica(edicao_.Programa());
    std::string s = "{\"linhas\":[";
    for (std::size_t i = 0; i < v.Linhas.size(); ++i) {
      if (i) s += ',';
      AnexaJson(s, v.Linhas[i]);
    }
    s += "],\"ok\":";
    s += v.Ok ? "true" : "false";
    s += ",\"erro\":" + std::to_string(Indice(v.RotuloComErro)) + "}";
    return s;
  }

  // --- X --------------------------------------------------------------------

  // "" or the reason the word cannot be held (a character outside Windows-1252).
  std::string DefineX(const std::string& palavra) {
    std::string erro;
    auto p = ConvertePalavra(palavra, erro);
    if (!p) return erro;
    s_.X.DefinePalavra(*p);
    return "";
  }
  std::string X() const { return U8(s_.X.Conteudo()); }
  double TamanhoX() const { return static_cast<double>(s_.X.TamanhoPalavra()); }
  // Symbols [de, de + n) of X (those it holds): what the X row has in view,
  // without copying a long word.
  std::string XFaixa(double de, double n) const {
    std::string w;
    s_.X.X().Copia(static_cast<std::size_t>(std::max(0.0, de)), static_cast<std::size_t>(std::max(0.0, n)), w);
    return U8(w);
  }

  // --- The run session ------------------------------------------------------
  // The execution window's buttons, as the desktop's: the session runs in
  // slices and says when it wants to be called back (Agenda: ms, 0 at once,
  // -1 nothing); the page calls Avanca then. What happened that the page
  // tells the user (an end, a suspension) waits in Eventos.

  // The run's window opens: editing closes, the run is prepared.
  void Prepara() { s_.EntraExecucao(); }
  // "Voltar": the run is left, its marks cleared, editing open again.
  void Sai() { s_.SaiExecucao(); }
  bool EmExecucao() const { return s_.EmExecucao(); }
  void Executa() { s_.Execucao.Executa(); }
  void Para() { s_.Execucao.Para(); }
  void Anima() { s_.Execucao.Anima(); }
  void Prossegue() { s_.Execucao.Prossegue(); }
  void DefineVelocidade(int v) { s_.Execucao.DefineVelocidade(v); }
  // Whether "Realiza Computação" may use macro steps (on; off to measure
  // single steps against vren-run --no-macro).
  void DefineMacro(bool macro) { s_.Execucao.DefineMacro(macro); }
  // How long one slice of a run goes before the page gets the thread back.
  void DefineFatia(int ms) { s_.Execucao.DefineFatia(ms); }
  void Avanca() { s_.Execucao.Avanca(); }
  int Agenda() const { return s_.Execucao.Agenda(); }
  bool Rodando() const { return s_.Execucao.Rodando(); }
  bool Animando() const { return s_.Execucao.Animando(); }
  bool Suspensa() const { return s_.Execucao.Suspensa(); }
  double Executados() const { return static_cast<double>(s_.Execucao.Executados()); }
  double PassosDados() const { return static_cast<double>(s_.Execucao.PassosLembrados()); }
  int RotuloAtual() const { return Indice(s_.Execucao.RotuloAtual()); }
  // After the end message of a run or a step was closed.
  void AposMensagem(const std::string& codigo) { s_.Execucao.AposMensagem(ResultadoDe(codigo)); }

  // One step: {resultado, executado, atual, anterior, destaque}.
  std::string Passo() {
    if (!s_.EmExecucao()) s_.EntraExecucao();
    const TExecucao::TPasso p = s_.Execucao.Passo();
    return PassoJson(p.Resultado == TResultado::Continua ? "CONTINUA" : std::string(Codigo(p.Resultado)),
                     Indice(p.Executado));
  }
  // Takes the newest step back; resultado "" when there was none.
  std::string Volta() {
    const bool voltou = s_.Execucao.VoltaPasso();
    return PassoJson(voltou ? "VOLTOU" : "", -1);
  }

  // What the run told since the last call, oldest first, as JSON:
  // {tipo: "terminada", resultado} or {tipo: "suspendida", rotulo, ponto}.
  std::string Eventos() {
    std::string s = "[" + eventos_ + "]";
    eventos_.clear();
    return s;
  }

  // Breakpoints: the label at index `i` marked or not.
  void AlternaPonto(int i) {
    if (TRotulo* r = Rotulo(i)) s_.Pontos.Alterna(r);
  }
  bool TemPonto(int i) const {
    const TRotulo* r = Rotulo(i);
    return r && s_.Pontos.Contem(r);
  }

  // The verification's label with a problem, shown in yellow.
  void MarcaErro(int i) { s_.MarcaErro(Rotulo(i)); }
  // The labels painted in a colour of their own now, as JSON [[index,
  // "rrggbb"], ...] (the last colour of each).
  std::string Pintados() const {
    std::string s = "[";
    const auto& v = edicao_.Vista();
    bool primeiro = true;
    for (const TRotulo* r : edicao_.Programa().ListaRotulos) {
      const auto cor = v.CorDe(r);
      if (!cor) continue;
      char b[8];
      std::snprintf(b, sizeof b, "%02x%02x%02x", cor->r, cor->g, cor->b);
      if (!primeiro) s += ',';
      primeiro = false;
      s += "[" + std::to_string(Indice(r)) + ",\"" + b + "\"]";
    }
    return s + "]";
  }
  // Bumped whenever the view state changed (the figure is to be drawn again).
  double VersaoVista() const { return static_cast<double>(versaoVista_); }

  // The run's trace: JSON array of lines (UTF-8).
  std::string Traco() const { return LinhasJson(s_.Execucao.Traco()); }
  // The trace window's rows, for a list that shows only those in view: how
  // many rows (the kept lines and the one standing for the omitted ones), and
  // the rows from `inicio`, at most `quantas`, as JSON.
  double TracoTamanho() const {
    const TTraco& t = s_.Execucao.Traco();
    return static_cast<double>(t.Inicio().size() + (t.Omitidas() ? 1 : 0) + t.Fim().size());
  }
  std::string TracoFaixa(double inicio, double quantas) const {
    const TTraco& t = s_.Execucao.Traco();
    const std::size_t n = static_cast<std::size_t>(TracoTamanho());
    const std::size_t a = static_cast<std::size_t>(std::max(0.0, inicio));
    const std::size_t b = std::min(n, a + static_cast<std::size_t>(std::max(0.0, quantas)));
    const std::size_t marca = t.Omitidas() ? t.Inicio().size() : static_cast<std::size_t>(-1);
    std::string s = "[";
    for (std::size_t i = a; i < b; ++i) {
      if (i > a) s += ',';
      if (i < t.Inicio().size()) Json(s, t.Inicio()[i]);
      else if (i == marca) Json(s, TTraco::MarcaOmissao(t.Omitidas()));
      else Json(s, t.Fim()[i - t.Inicio().size() - (t.Omitidas() ? 1 : 0)]);
    }
    return s + "]";
  }
  // The trace as the trace window saves it: each line ended by CR LF,
  // Windows-1252.
  val TracoArquivo() const {
    std::string b;
    for (const std::string& l : s_.Execucao.Traco().Linhas()) b += l + "\r\n";
    return Bytes(b);
  }

  // --- The machine alone, for measuring -------------------------------------
  // A run from the start label with the machine's own options and a trace of
  // its own, outside the run session: Inicia, then Continua until it is not
  // "Continua". `semTraco` runs without recording the trace (the fastest
  // form, used to time the machine). Results are Codigo() texts.
  // `limitePassos` 0: no step bound. `detectaLaco` and `macro` as vren-run's
  // --no-loop-detection and --no-macro turn them off.
  std::string Inicia(bool semTraco, double limitePassos, bool detectaLaco, bool macro) {
    compiladoCorrida_ = std::make_unique<TProgramaCompilado>(s_.Edicao.Programa());
    TOpcoesExecucao o;
    o.LimitePassos = static_cast<std::uint64_t>(limitePassos);
    o.DetectaLaco = detectaLaco;
    o.Macro = macro;
    o.LimiteMemoria = MemoriaPagina;
    tracoCorrida_.Limpa();
    corrida_ = std::make_unique<TExecucao>(*compiladoCorrida_, s_.X.ParaExecucao(),
                                           semTraco ? nullptr : &tracoCorrida_, o);
    const TResultado r = corrida_->Inicia();
    return r == TResultado::Continua ? "CONTINUA" : std::string(Codigo(r));
  }
  std::string Continua(double maxPassos) {
    if (!corrida_) return "";
    const TResultado r = corrida_->Continua(static_cast<std::uint64_t>(maxPassos));
    if (r == TResultado::Continua) return "CONTINUA";
    return std::string(Codigo(r));
  }
  void SincronizaTraco() {
    if (corrida_) corrida_->SincronizaTraco();
  }
  double PassosCorrida() const { return corrida_ ? static_cast<double>(corrida_->Passos()) : 0; }
  std::string TracoCorrida() const { return LinhasJson(tracoCorrida_); }

  // The message the user reads for a result code ("Palavra Aceita", ...;
  // "Computação interrompida" for CONTINUA, a stop).
  static std::string MensagemDe(const std::string& codigo) {
    if (codigo == "CONTINUA") return std::string(sessao::TSessaoExecucao::MensagemFim(TResultado::Continua));
    for (int r = 0; r <= static_cast<int>(TResultado::Memoria); ++r)
      if (Codigo(static_cast<TResultado>(r)) == codigo)
        return std::string(sessao::TSessaoExecucao::MensagemFim(static_cast<TResultado>(r)));
    return "";
  }

  // --- Many words ------------------------------------------------------------

  // "Testar Palavras": the words (one per line, optionally TAB and the
  // expected result) each run from a fresh X, through the test-words
  // session: JSON {erro: the bad lines or "", resumo, total: the rows}. The
  // rows stay the session's; PalavrasFaixa gives those a view shows.
  std::string TestaPalavras(const std::string& texto) {
    const TProgramaCompilado compilado(edicao_.Programa());
    const TOpcoesExecucao o{10'000'000, true, MemoriaPagina};
    const std::string erro = palavras_.TestaLista(compilado, texto, o);
    std::string s = "{\"erro\":";
    AnexaJson(s, erro);
    s += ",\"resumo\":";
    AnexaJson(s, erro.empty() ? palavras_.Resumo(palavras_.Total(), false) : std::string());
    s += ",\"total\":" + std::to_string(palavras_.Linhas().size());
    return s + "}";
  }
  // The rows from `inicio`, at most `quantas`: JSON [{palavra, resultado,
  // mensagem, passos, x, esperado, confere}].
  std::string PalavrasFaixa(double inicio, double quantas) const {
    const auto& linhas = palavras_.Linhas();
    const std::size_t a = std::min(linhas.size(), static_cast<std::size_t>(std::max(0.0, inicio)));
    const std::size_t b = std::min(linhas.size(), a + static_cast<std::size_t>(std::max(0.0, quantas)));
    std::string s = "[";
    for (std::size_t i = a; i < b; ++i) {
      const TLinhaTeste& l = linhas[i];
      if (i > a) s += ',';
      s += "{\"palavra\":";
      Json(s, l.Palavra);
      s += ",\"resultado\":\"";
      s += Codigo(l.Resultado);
      s += "\",\"mensagem\":";
      AnexaJson(s, Mensagem(l.Resultado));
      s += ",\"passos\":" + std::to_string(l.Passos) + ",\"x\":";
      Json(s, l.X);
      s += ",\"esperado\":";
      AnexaJson(s, l.Esperado);
      const sessao::TConfere c = sessao::Confere(l);
      s += ",\"confere\":";
      s += c == sessao::TConfere::SemEsperado ? "null" : c == sessao::TConfere::Sim ? "true" : "false";
      s += '}';
    }
    return s + "]";
  }

  // Steps against word length over the program's own alphabet, up to
  // `maximo`: JSON {erro} or {linhas:[{comprimento, palavras, maximo, media,
  // semParada}]}.
  std::string PassosPorComprimento(int maximo) {
    std::string erro;
    int coluna = 0;
    auto alfabeto = AlfabetoEntrada(edicao_.Programa(), erro, coluna);
    if (!alfabeto) return "{\"erro\":" + Aspas(erro) + "}";
    const TEnumeracao e(*alfabeto, static_cast<unsigned>(std::max(0, maximo)));
    const TProgramaCompilado compilado(edicao_.Programa());
    TOpcoesLote o;
    o.Threads = 1;
    o.Execucao = {10'000'000, true, MemoriaPagina};
    const auto tabela = vren::PassosPorComprimento(compilado, e, o);
    std::string s = "{\"linhas\":[";
    for (std::size_t i = 0; i < tabela.size(); ++i) {
      if (i) s += ',';
      std::ostringstream m;
      m << tabela[i].Media();
      s += "{\"comprimento\":" + std::to_string(tabela[i].Comprimento) +
           ",\"palavras\":" + std::to_string(tabela[i].Palavras) +
           ",\"maximo\":" + std::to_string(tabela[i].Maximo) + ",\"media\":" + m.str() +
           ",\"semParada\":" + std::to_string(tabela[i].SemParada) + "}";
    }
    return s + "]}";
  }

  // --- Exercises --------------------------------------------------------------

  // Reads an exercise file: "" when it is now the open one, else the message.
  std::string AbreExercicio(const val& bytes, const std::string& nome) {
    TLeituraExercicio l = LeExercicio(DeBytes(bytes));
    if (!l.Ok()) return l.Erro;
    exercicio_.DefineExercicio(std::move(*l.Exercicio), nome);
    return "";
  }

  // "Conferir": checks the program against the open exercise; "" or why it
  // could not ("o programa não passou na verificação", ...).
  std::string Confere() {
    if (!exercicio_.Exercicio()) return "nenhum exercício aberto";
    const TVerificacao v = vren::Verifica(edicao_.Programa());
    if (!v.Ok) return "o programa não passou na verificação";
    TOpcoesConferencia o;
    o.Threads = 1;
    o.LimiteMemoria = MemoriaPagina;
    exercicio_.Confere(edicao_.Programa(), o);
    return "";
  }

  // What the exercise pane shows, as JSON: the exercise's texts, the
  // answer's state and text, whether it is out of date, the label to
  // highlight (-1: none), whether the differing word can go into X, and the
  // last answer's figures (the score's chart).
  std::string Exercicio() const {
    using E = sessao::TSessaoExercicio::TEstado;
    const auto& x = exercicio_;
    std::string s = std::string("{\"aberto\":") + (x.Exercicio() ? "true" : "false") + ",\"titulo\":";
    AnexaJson(s, x.Titulo());
    s += ",\"enunciado\":";
    AnexaJson(s, x.Enunciado());
    s += ",\"detalhes\":";
    AnexaJson(s, x.Detalhes());
    const char* estados[] = {"nenhum", "conferindo", "cancelada", "pronto", "desatualizado"};
    s += std::string(",\"estado\":\"") + estados[static_cast<int>(x.Estado())] + "\"";
    s += std::string(",\"desatualizada\":") + (x.Desatualizada() ? "true" : "false") + ",\"resposta\":";
    AnexaJson(s, x.Resposta());
    s += ",\"rotulo\":" + std::to_string(Indice(x.RotuloDestacado()));
    s += std::string(",\"podePorEmX\":") + (x.PodePorEmX() ? "true" : "false");
    const auto& c = x.Conferencia();
    if (c && (x.Estado() == E::Pronto || x.Estado() == E::Desatualizado)) {
      s += ",\"palavras\":" + std::to_string(c->Palavras) + ",\"concordam\":" + std::to_string(c->Concordam) +
           ",\"nota\":" + Aspas(NotaTexto(c->Nota())) + ",\"correto\":" + (c->Correto() ? "true" : "false");
      s += ",\"porComprimento\":[";
      for (std::size_t i = 0; i < c->PorComprimento.size(); ++i) {
        if (i) s += ',';
        const auto& n = c->PorComprimento[i];
        s += "{\"comprimento\":" + std::to_string(n.Comprimento) + ",\"palavras\":" + std::to_string(n.Palavras) +
             ",\"concordam\":" + std::to_string(n.Concordam) + "}";
      }
      s += ']';
      if (c->Primeira) {
        const auto& p = *c->Primeira;
        s += ",\"primeira\":{\"palavra\":";
        Json(s, p.Palavra);
        s += ",\"esperado\":\"";
        s += CodigoEsperado(p.Esperado);
        s += "\",\"obtido\":\"";
        s += Codigo(p.Obtido.Resultado);
        s += "\"}";
      }
    }
    return s + "}";
  }
  // "Pôr a Palavra em X": false when the answer offers none.
  bool PoeDiferencaEmX() {
    if (!exercicio_.PodePorEmX()) return false;
    s_.X.DefinePalavra(exercicio_.PalavraDiferente());
    return true;
  }

  // --- Figure -------------------------------------------------------------------

  // Metrics of the page's caption fonts: size, ascent and cell height, then
  // the 256 advance widths, for the label font and the transition font.
  void DefineMedidas(const std::string& familia, double tamR, int ascR, int altR, const std::string& largR,
                     double tamT, int ascT, int altT, const std::string& largT) {
    medidas_.NomeFamilia = familia;
    medidas_.Fontes[0] = {tamR, ascR, altR};
    medidas_.Fontes[1] = {tamT, ascT, altT};
    Larguras(largR, medidas_.Larguras[0]);
    Larguras(largT, medidas_.Larguras[1]);
  }

  // The figure with labels drawn over in a colour: `destaques` is a list of
  // "index:rrggbb" separated by commas (the executed label in yellow, the
  // label that failed verification, the end of a checked word).
  std::string Svg(const std::string& destaques, int largura, int altura) const {
    return figura::Svg(Figura(destaques, largura, altura), medidas_, edicao_.Programa().Nome);
  }
  // The figure as a list of drawing items for the page's canvas, in the
  // order the figure holds them (JSON): a label box as
  // ["R", x, y, "rrggbb", rounded, left, top, right, bottom, [[x1, y1, x2, y2]...], captionX, captionY,
  // caption], a line as ["L", [x, y, ...], "rrggbb", dotted], an arrowhead as
  // ["P", ax, ay, bx, by, cx, cy], a transition caption as ["T", x, y, caption],
  // a breakpoint's mark as ["M", [octagon x, y, ...], barX, barY, barW, barH].
  // `soRotulos`: the labels alone, as while a label is dragged.
  // The figure is the one the desktop's canvas shows: the program and the
  // view state (the run's and the verification's colours, the exercise's
  // orange, the breakpoints' marks).
  std::string Itens(bool soRotulos) const {
    const TPrograma& programa = edicao_.Programa();
    figura::TFigura f(programa.Largura, programa.Altura);
    if (soRotulos) {
      figura::Rotulos(f, programa);
    } else {
      figura::MontaFigura(f, programa, edicao_.Vista());
    }
    std::string s = "[";
    bool primeiro = true;
    auto cor = [](figura::TCor c) {
      char b[8];
      std::snprintf(b, sizeof b, "%02x%02x%02x", c.r, c.g, c.b);
      return std::string(b);
    };
    for (const figura::TItem& item : f.Itens) {
      if (!primeiro) s += ',';
      primeiro = false;
      if (const auto* r = std::get_if<figura::TItemRotulo>(&item)) {
        const figura::TFormaRotulo fo = figura::FormaRotulo(r->Tipo);
        const figura::TPonto p = figura::PosicaoLegenda(r->Texto, r->Tipo);
        s += "[\"R\"," + std::to_string(r->Canto.x) + ',' + std::to_string(r->Canto.y) + ",\"" + cor(r->Cor) +
             "\"," + (fo.Arredondada ? "1," : "0,") + std::to_string(fo.Esquerda) + ',' +
             std::to_string(fo.Topo) + ',' + std::to_string(fo.Direita) + ',' + std::to_string(fo.Base) +
             ",[";
        for (int i = 0; i < fo.NumHastes; ++i) {
          const auto& h = fo.Hastes[static_cast<std::size_t>(i)];
          if (i) s += ',';
          s += '[' + std::to_string(h[0].x) + ',' + std::to_string(h[0].y) + ',' + std::to_string(h[1].x) +
               ',' + std::to_string(h[1].y) + ']';
        }
        s += "]," + std::to_string(p.x) + ',' + std::to_string(p.y) + ',';
        Json(s, r->Texto);
        s += ']';
      } else if (const auto* l = std::get_if<figura::TItemLinha>(&item)) {
        s += "[\"L\",[";
        for (std::size_t i = 0; i < l->N; ++i) {
          if (i) s += ',';
          s += std::to_string(l->Pontos[i].x) + ',' + std::to_string(l->Pontos[i].y);
        }
        s += "],\"" + cor(l->Cor) + "\"," + (l->Pontilhada ? "1]" : "0]");
      } else if (const auto* p = std::get_if<figura::TItemPonta>(&item)) {
        s += "[\"P\"," + std::to_string(p->A.x) + ',' + std::to_string(p->A.y) + ',' +
             std::to_string(p->B.x) + ',' + std::to_string(p->B.y) + ',' + std::to_string(p->C.x) + ',' +
             std::to_string(p->C.y) + ']';
      } else if (const auto* m = std::get_if<figura::TItemMarca>(&item)) {
        // A breakpoint's mark: its octagon's corners, then its white bar.
        const figura::TMarcaPonto mp = figura::MarcaPonto(m->Canto);
        s += "[\"M\",[";
        for (std::size_t i = 0; i < mp.Octogono.size(); ++i) {
          if (i) s += ',';
          s += Numero(mp.Octogono[i][0]) + ',' + Numero(mp.Octogono[i][1]);
        }
        s += "]," + Numero(mp.BarraEsquerda) + ',' + Numero(mp.BarraTopo) + ',' +
             Numero(figura::TMarcaPonto::LarguraBarra) + ',' + Numero(figura::TMarcaPonto::AlturaBarra) + ']';
      } else if (const auto* t = std::get_if<figura::TItemLegenda>(&item)) {
        s += "[\"T\"," + std::to_string(t->Canto.x) + ',' + std::to_string(t->Canto.y) + ',';
        Json(s, t->Texto);
        s += ']';
      }
    }
    return s + "]";
  }

  std::string Tikz(int largura, int altura) const {
    return figura::Tikz(Figura("", largura, altura), medidas_, false, edicao_.Programa().Nome);
  }

 private:
  figura::TFigura Figura(const std::string& destaques, int largura, int altura) const {
    const TPrograma& programa_ = edicao_.Programa();
    figura::TFigura f = figura::FiguraDoPrograma(programa_, largura, altura);
    std::size_t i = 0;
    while (i < destaques.size()) {
      const std::size_t fim = std::min(destaques.find(',', i), destaques.size());
      const std::string item = destaques.substr(i, fim - i);
      i = fim + 1;
      const std::size_t p = item.find(':');
      if (p == std::string::npos) continue;
      const int k = std::atoi(item.c_str());
      const unsigned long cor = std::strtoul(item.c_str() + p + 1, nullptr, 16);
      if (k < 0 || k >= static_cast<int>(programa_.ListaRotulos.size())) continue;
      const TRotulo* r = programa_.ListaRotulos[static_cast<std::size_t>(k)];
      f.Rotulo({r->PosX, r->PosY}, r->Tipo,
               {static_cast<std::uint8_t>(cor >> 16), static_cast<std::uint8_t>(cor >> 8),
                static_cast<std::uint8_t>(cor)},
               r->Texto);
    }
    return f;
  }

  static std::string Numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
  }

  static void Larguras(const std::string& texto, std::vector<int>& l) {
    std::istringstream in(texto);
    std::string v;
    for (std::size_t i = 0; i < 256 && std::getline(in, v, ','); ++i) l[i] = std::atoi(v.c_str());
  }

  std::string PassoJson(const std::string& resultado, int executado) const {
    return "{\"resultado\":\"" + resultado + "\",\"executado\":" + std::to_string(executado) +
           ",\"atual\":" + std::to_string(RotuloAtual()) +
           ",\"anterior\":" + std::to_string(Indice(s_.Execucao.RotuloAnterior())) +
           ",\"destaque\":" + std::to_string(Indice(s_.RotuloEmExecucao())) + "}";
  }

  static std::optional<std::string> Converte(const std::string& utf8, const char* campo, std::string& erro) {
    auto s = cp1252::DeUtf8(utf8);
    if (!s)
      erro = std::string(campo) + ": o caractere " + cp1252::PrimeiroInvalido(utf8) +
             " não cabe no arquivo do programa (Windows-1252)";
    return s;
  }

  TRotulo* Rotulo(int i) const {
    const auto& l = edicao_.Programa().ListaRotulos;
    return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(i)] : nullptr;
  }

  int Indice(const TRotulo* r) const {
    if (!r) return -1;
    const auto& l = edicao_.Programa().ListaRotulos;
    const auto it = std::find(l.begin(), l.end(), r);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
  }

  // An edit ends the execution over the old program.
  void Fecha() {
    corrida_.reset();
    compiladoCorrida_.reset();
  }

  void Evento(const std::string& json) {
    if (!eventos_.empty()) eventos_ += ',';
    eventos_ += json;
  }

  static std::string LinhasJson(const TTraco& traco) {
    std::string s = "[";
    bool primeira = true;
    for (const std::string& l : traco.Linhas()) {
      if (!primeira) s += ',';
      primeira = false;
      Json(s, l);
    }
    return s + "]";
  }

  static TResultado ResultadoDe(const std::string& codigo) {
    for (int r = 0; r <= static_cast<int>(TResultado::Memoria); ++r)
      if (Codigo(static_cast<TResultado>(r)) == codigo) return static_cast<TResultado>(r);
    return TResultado::Continua;
  }

  sessao::TSessao s_;
  sessao::TSessaoEdicao& edicao_;
  sessao::TSessaoExercicio& exercicio_;
  sessao::TLigacoes ligacoes_;
  std::uint64_t versao_ = 0, versaoExercicio_ = 0, versaoVista_ = 0;
  std::string eventos_;
  sessao::TSessaoPalavras palavras_;
  // The measuring run's own machine and trace.
  std::unique_ptr<TProgramaCompilado> compiladoCorrida_;
  std::unique_ptr<TExecucao> corrida_;
  TTraco tracoCorrida_;
  TMedidasPagina medidas_;
};

EMSCRIPTEN_BINDINGS(vren) {
  emscripten::class_<Maquina>("Maquina")
      .constructor<>()
      .function("novo", &Maquina::Novo)
      .function("defineDefinicao", &Maquina::DefineDefinicao)
      .function("defineTamanho", &Maquina::DefineTamanho)
      .function("estado", &Maquina::Estado)
      .function("criaRotulo", &Maquina::CriaRotulo)
      .function("criaTransicao", &Maquina::CriaTransicao)
      .function("excluiRotulo", &Maquina::ExcluiRotulo)
      .function("excluiTransicao", &Maquina::ExcluiTransicao)
      .function("moveRotulo", &Maquina::MoveRotulo)
      .function("arrastar", &Maquina::Arrastar)
      .function("abre", &Maquina::Abre)
      .function("salvo", &Maquina::Salvo)
      .function("recupera", &Maquina::Recupera)
      .function("versao", &Maquina::Versao)
      .function("versaoExercicio", &Maquina::VersaoExercicio)
      .function("desfaz", &Maquina::Desfaz)
      .function("refaz", &Maquina::Refaz)
      .function("zoom", &Maquina::Zoom)
      .function("defineZoom", &Maquina::DefineZoom)
      .class_function("zoomSeguinte", &Maquina::ZoomSeguinte)
      .class_function("caracteres", &Maquina::Caracteres)
      .function("texto", &Maquina::Texto)
      .function("nomesRotulos", &Maquina::NomesRotulos)
      .function("exercicio", &Maquina::Exercicio)
      .function("poeDiferencaEmX", &Maquina::PoeDiferencaEmX)
      .function("erroGravacao", &Maquina::ErroGravacao)
      .function("grava", &Maquina::Grava)
      .function("verifica", &Maquina::Verifica)
      .function("defineX", &Maquina::DefineX)
      .function("x", &Maquina::X)
      .function("tamanhoX", &Maquina::TamanhoX)
      .function("xFaixa", &Maquina::XFaixa)
      .function("prepara", &Maquina::Prepara)
      .function("inicia", &Maquina::Inicia)
      .function("continua", &Maquina::Continua)
      .function("sincronizaTraco", &Maquina::SincronizaTraco)
      .function("passosCorrida", &Maquina::PassosCorrida)
      .function("passo", &Maquina::Passo)
      .function("volta", &Maquina::Volta)
      .function("rotuloAtual", &Maquina::RotuloAtual)
      .function("passosDados", &Maquina::PassosDados)
      .function("traco", &Maquina::Traco)
      .function("tracoTamanho", &Maquina::TracoTamanho)
      .function("tracoFaixa", &Maquina::TracoFaixa)
      .function("tracoCorrida", &Maquina::TracoCorrida)
      .function("sai", &Maquina::Sai)
      .function("emExecucao", &Maquina::EmExecucao)
      .function("executa", &Maquina::Executa)
      .function("para", &Maquina::Para)
      .function("anima", &Maquina::Anima)
      .function("prossegue", &Maquina::Prossegue)
      .function("defineVelocidade", &Maquina::DefineVelocidade)
      .function("defineMacro", &Maquina::DefineMacro)
      .function("defineFatia", &Maquina::DefineFatia)
      .function("avanca", &Maquina::Avanca)
      .function("agenda", &Maquina::Agenda)
      .function("rodando", &Maquina::Rodando)
      .function("animando", &Maquina::Animando)
      .function("suspensa", &Maquina::Suspensa)
      .function("executados", &Maquina::Executados)
      .function("aposMensagem", &Maquina::AposMensagem)
      .function("eventos", &Maquina::Eventos)
      .function("alternaPonto", &Maquina::AlternaPonto)
      .function("temPonto", &Maquina::TemPonto)
      .function("marcaErro", &Maquina::MarcaErro)
      .function("versaoVista", &Maquina::VersaoVista)
      .function("pintados", &Maquina::Pintados)
      .function("tracoArquivo", &Maquina::TracoArquivo)
      .class_function("mensagem", &Maquina::MensagemDe)
      .function("testaPalavras", &Maquina::TestaPalavras)
      .function("palavrasFaixa", &Maquina::PalavrasFaixa)
      .function("passosPorComprimento", &Maquina::PassosPorComprimento)
      .function("abreExercicio", &Maquina::AbreExercicio)
      .function("confere", &Maquina::Confere)
      .function("defineMedidas", &Maquina::DefineMedidas)
      .function("svg", &Maquina::Svg)
      .function("itens", &Maquina::Itens)
      .function("tikz", &Maquina::Tikz);
}
