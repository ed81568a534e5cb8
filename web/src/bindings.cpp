// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's bridge to the core: one machine (the program, X, the
// trace, a stepped or running execution, an exercise) that the page drives.
// Every rule stays in the core; this file only converts between the page's
// UTF-8 strings and numbers and the core's Windows-1252 bytes and objects, and
// hands results back as JSON text or byte arrays.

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
#include "model/programa.h"
#include "model/variavel_x.h"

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
  // --- Definition and flowchart ------------------------------------------

  void Novo() {
    Fecha();
    TPrograma novo;
    novo.SimboloAuxiliar = programa_.SimboloAuxiliar;
    novo.SimboloVazio = programa_.SimboloVazio;
    novo.Largura = programa_.Largura;
    novo.Altura = programa_.Altura;
    programa_.Assume(std::move(novo));
    x_.Limpa();
    traco_.Limpa();
  }

  // "" when every text fits Windows-1252, else the message.
  std::string DefineDefinicao(const std::string& alfabeto, const std::string& aux, const std::string& vazio,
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
    auto a = Converte(aux, "Símbolo Auxiliar", erro);
    auto v = a ? Converte(vazio, "Símbolo para a Palavra Vazia", erro) : std::nullopt;
    auto n = v ? Converte(nome, "Nome do programa", erro) : std::nullopt;
    if (!n) return erro;
    Fecha();
    programa_.Alfabeto = std::move(simbolos);
    programa_.SimboloAuxiliar = *a;
    programa_.SimboloVazio = *v;
    programa_.Nome = *n;
    return "";
  }

  void DefineTamanho(int largura, int altura) {
    programa_.Largura = largura;
    programa_.Altura = altura;
  }

  // The program as JSON: definition, labels, transitions, start label.
  std::string Estado() const {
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
    s += "],\"partida\":" + std::to_string(Indice(programa_.RotuloPartida)) + "}";
    return s;
  }

  // Places a label centred on (x, y); its index, or -1 when the assignment
  // symbol does not fit Windows-1252.
  int CriaRotulo(int tipo, int x, int y, const std::string& simbolo, bool aceita) {
    std::string erro;
    auto s = Converte(simbolo, "símbolo", erro);
    if (!s || tipo < 0 || tipo > 3) return -1;
    Fecha();
    TRotulo* r = programa_.CriaRotulo(static_cast<std::uint8_t>(tipo), x, y, *s, aceita);
    programa_.AdicionaRotulo(r);
    if (tipo == trPartida) programa_.DefinePartida(r);
    return static_cast<int>(programa_.ListaRotulos.size()) - 1;
  }

  // A transition between two labels of the list: read (with its symbol) when
  // the origin is a read label, plain otherwise. Its index, or -1.
  int CriaTransicao(int origem, int destino, const std::string& simbolo) {
    const int n = static_cast<int>(programa_.ListaRotulos.size());
    if (origem < 0 || destino < 0 || origem >= n || destino >= n) return -1;
    TRotulo* o = programa_.ListaRotulos[static_cast<std::size_t>(origem)];
    TRotulo* d = programa_.ListaRotulos[static_cast<std::size_t>(destino)];
    const bool ler = o->Tipo == trLer;
    if (!ler && o == d) return -1;
    std::string erro;
    auto s = Converte(simbolo, "símbolo", erro);
    if (!s) return -1;
    Fecha();
    programa_.AdicionaTransicao(programa_.CriaTransicao(o, d, ler ? 1 : 0, *s));
    return static_cast<int>(programa_.ListaTransicoes.size()) - 1;
  }

  void ExcluiRotulo(int i) {
    if (i < 0 || i >= static_cast<int>(programa_.ListaRotulos.size())) return;
    Fecha();
    programa_.ExcluiRotulo(static_cast<std::size_t>(i));
  }

  void ExcluiTransicao(int i) {
    if (i < 0 || i >= static_cast<int>(programa_.ListaTransicoes.size())) return;
    Fecha();
    programa_.ExcluiTransicao(static_cast<std::size_t>(i));
  }

  // Moves a label's box so that its top-left corner is (x, y).
  void MoveRotulo(int i, int x, int y) {
    if (i < 0 || i >= static_cast<int>(programa_.ListaRotulos.size())) return;
    TRotulo* r = programa_.ListaRotulos[static_cast<std::size_t>(i)];
    r->PosX = x;
    r->PosY = y;
  }

  int Arrastar(int x, int y) const { return programa_.Arrastar(x, y); }

  // --- Files --------------------------------------------------------------

  // Reads a .vrn held in bytes; "" when it replaced the program, else the
  // message (with its line).
  std::string Abre(const val& bytes) {
    TLeitura l = LeFluxograma(DeBytes(bytes));
    if (!l.Ok()) return l.Erro;
    Fecha();
    programa_.Assume(std::move(*l.Programa));
    return "";
  }

  std::string ErroGravacao() const { return vren::ErroGravacao(programa_).value_or(""); }
  val Grava() const { return Bytes(GravaFluxograma(programa_)); }

  // --- Verification --------------------------------------------------------

  std::string Verifica() const {
    const TVerificacao v = vren::Verifica(programa_);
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
    x_.DefinePalavra(*p);
    if (historico_) historico_->Limpa();
    return "";
  }
  std::string X() const { return U8(x_.Conteudo()); }
  double TamanhoX() const { return static_cast<double>(x_.TamanhoPalavra()); }

  // --- Execution ------------------------------------------------------------

  // Compiles the program and prepares stepping, as the execution window does
  // when it opens.
  void Prepara() {
    Fecha();
    compilado_ = std::make_unique<TProgramaCompilado>(programa_);
    TOpcoesExecucao o;
    o.LimiteMemoria = MemoriaPagina;
    execucao_ = std::make_unique<TExecucao>(*compilado_, x_, &traco_, o);
    execucao_->Prepara();
    historico_ = std::make_unique<THistorico>(*compilado_);
  }
  bool Preparada() const { return execucao_ != nullptr; }

  // A run from the start label, in slices: Inicia, then Continua until it
  // is not "Continua". `semTraco` runs without recording the trace (the
  // fastest form, used to time the machine). Results are Codigo() texts.
  // `limitePassos` 0: no step bound (the page's runs, stopped by "Pára a
  // Computação", the loop proof or the memory bound).
  // `detectaLaco` and `macro` as vren-run's --no-loop-detection and
  // --no-macro turn them off.
  std::string Inicia(bool semTraco, double limitePassos, bool detectaLaco, bool macro) {
    if (!compilado_) Prepara();
    TOpcoesExecucao o;
    o.LimitePassos = static_cast<std::uint64_t>(limitePassos);
    o.DetectaLaco = detectaLaco;
    o.Macro = macro;
    o.LimiteMemoria = MemoriaPagina;
    corrida_ = std::make_unique<TExecucao>(*compilado_, x_, semTraco ? nullptr : &traco_, o);
    if (historico_) historico_->Limpa();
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
  int RotuloCorrente() const { return corrida_ ? Indice(corrida_->RotuloCorrente()) : -1; }

  // One step: {resultado, executado, atual, anterior}.
  std::string Passo() {
    if (!execucao_) Prepara();
    corrida_.reset();
    const TExecucao::TPasso p = historico_->Passo(*execucao_, x_, &traco_);
    return PassoJson(p.Resultado == TResultado::Continua ? "CONTINUA" : std::string(Codigo(p.Resultado)),
                     Indice(p.Executado));
  }
  // Takes the newest step back; resultado "" when there was none.
  std::string Volta() {
    if (!execucao_ || !historico_) return PassoJson("", -1);
    auto v = historico_->Volta(*execucao_, x_, &traco_);
    return PassoJson(v ? "VOLTOU" : "", v ? Indice(v->Executado) : -1);
  }
  int RotuloAtual() const { return execucao_ ? Indice(execucao_->RotuloAtual()) : -1; }
  double PassosDados() const { return historico_ ? static_cast<double>(historico_->Tamanho()) : 0; }

  // The trace: JSON array of lines (UTF-8).
  std::string Traco() const {
    std::string s = "[";
    bool primeira = true;
    for (const std::string& l : traco_.Linhas()) {
      if (!primeira) s += ',';
      primeira = false;
      Json(s, l);
    }
    return s + "]";
  }
  void LimpaTraco() { traco_.Limpa(); }
  // The trace as the trace window saves it: each line ended by CR LF,
  // Windows-1252.
  val TracoArquivo() const {
    std::string b;
    for (const std::string& l : traco_.Linhas()) b += l + "\r\n";
    return Bytes(b);
  }

  // The message the user reads for a result code ("Palavra Aceita", ...).
  static std::string MensagemDe(const std::string& codigo) {
    for (int r = 0; r <= static_cast<int>(TResultado::Memoria); ++r)
      if (Codigo(static_cast<TResultado>(r)) == codigo)
        return std::string(Mensagem(static_cast<TResultado>(r)));
    return "";
  }

  // --- Many words ------------------------------------------------------------

  // The test window's words (one per line, optionally TAB and the expected
  // result): JSON {ruins:[...], linhas:[{palavra, resultado, mensagem,
  // passos, x, esperado, confere}]}.
  std::string TestaPalavras(const std::string& texto) {
    const TListaPalavras lista = LeListaPalavras(texto);
    std::string s = "{\"ruins\":[";
    for (std::size_t i = 0; i < lista.Ruins.size(); ++i) {
      if (i) s += ',';
      AnexaJson(s, lista.Ruins[i].Erro);
    }
    s += "],\"linhas\":[";
    if (lista.Ok()) {
      const TProgramaCompilado compilado(programa_);
      const TOpcoesExecucao o{10'000'000, true, MemoriaPagina};
      bool primeira = true;
      for (const TExpectativa& e : lista.Palavras) {
        std::string erro;
        auto w = ConvertePalavra(e.Palavra, erro);
        if (!primeira) s += ',';
        primeira = false;
        s += "{\"palavra\":";
        AnexaJson(s, e.Palavra);
        if (!w) {
          s += ",\"erro\":";
          AnexaJson(s, erro);
          s += '}';
          continue;
        }
        const TRodada r = RodaPalavra(compilado, *w, o);
        s += ",\"resultado\":\"";
        s += Codigo(r.Resultado);
        s += "\",\"mensagem\":";
        AnexaJson(s, Mensagem(r.Resultado));
        s += ",\"passos\":" + std::to_string(r.Passos) + ",\"x\":";
        std::string xs;
        r.X.Copia(0, std::min<std::size_t>(r.X.TamanhoPalavra(), MaxXGuardado), xs);
        Json(s, xs);
        s += ",\"esperado\":";
        AnexaJson(s, e.Codigo);
        s += ",\"confere\":";
        s += e.Codigo.empty() ? "null" : (e.Codigo == Codigo(r.Resultado) ? "true" : "false");
        s += '}';
      }
    }
    return s + "]}";
  }

  // Steps against word length over the program's own alphabet, up to
  // `maximo`: JSON {erro} or {linhas:[{comprimento, palavras, maximo, media,
  // semParada}]}.
  std::string PassosPorComprimento(int maximo) {
    std::string erro;
    int coluna = 0;
    auto alfabeto = AlfabetoEntrada(programa_, erro, coluna);
    if (!alfabeto) return "{\"erro\":" + Aspas(erro) + "}";
    const TEnumeracao e(*alfabeto, static_cast<unsigned>(std::max(0, maximo)));
    const TProgramaCompilado compilado(programa_);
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

  std::string AbreExercicio(const val& bytes) {
    TLeituraExercicio l = LeExercicio(DeBytes(bytes));
    if (!l.Ok()) return "{\"erro\":" + Aspas(l.Erro) + "}";
    exercicio_ = std::move(l.Exercicio);
    const TExercicio& e = *exercicio_;
    std::string s =
        "{\"titulo\":" + Aspas(e.Titulo()) + ",\"enunciado\":" + Aspas(e.Enunciado) + ",\"alfabeto\":";
    Json(s, e.Alfabeto);
    s += ",\"comprimento\":" + std::to_string(e.Comprimento) + ",\"criterio\":\"";
    s += NomeCriterio(e.Criterio);
    s += "\",\"palavras\":" + std::to_string(e.Palavras()) + "}";
    return s;
  }

  // Checks the program against the exercise: JSON with the score, the first
  // differing word and the label where its run ended.
  std::string Confere() {
    if (!exercicio_) return "{\"erro\":\"nenhum exercício aberto\"}";
    const TVerificacao v = vren::Verifica(programa_);
    if (!v.Ok) return "{\"erro\":\"o programa não passou na verificação\"}";
    const TProgramaCompilado compilado(programa_);
    TOpcoesConferencia o;
    o.Threads = 1;
    o.LimiteMemoria = MemoriaPagina;
    const TConferencia c = ConfereExercicio(*exercicio_, compilado, o);
    std::string s =
        "{\"palavras\":" + std::to_string(c.Palavras) + ",\"concordam\":" + std::to_string(c.Concordam) +
        ",\"nota\":" + Aspas(NotaTexto(c.Nota())) + ",\"correto\":" + (c.Correto() ? "true" : "false");
    s += ",\"porComprimento\":[";
    for (std::size_t i = 0; i < c.PorComprimento.size(); ++i) {
      if (i) s += ',';
      const auto& n = c.PorComprimento[i];
      s += "{\"comprimento\":" + std::to_string(n.Comprimento) +
           ",\"palavras\":" + std::to_string(n.Palavras) + ",\"concordam\":" + std::to_string(n.Concordam) +
           "}";
    }
    s += ']';
    if (c.Primeira) {
      const auto& p = *c.Primeira;
      s += ",\"primeira\":{\"palavra\":";
      Json(s, p.Palavra);
      s += ",\"esperado\":\"";
      s += CodigoEsperado(p.Esperado);
      s += "\",\"obtido\":\"";
      s += Codigo(p.Obtido.Resultado);
      s += "\",\"xEsperado\":";
      Json(s, p.XEsperado);
      s += ",\"xObtido\":";
      Json(s, p.Obtido.X);
      s += ",\"rotulo\":" + std::to_string(Indice(p.Obtido.RotuloFinal)) + "}";
    }
    return s + "}";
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
    return figura::Svg(Figura(destaques, largura, altura), medidas_, programa_.Nome);
  }
  // The figure as a list of drawing items for the page's canvas, in the
  // order the figure holds them (JSON): a label box as
  // ["R", x, y, "rrggbb", rounded, left, top, right, bottom, [[x1, y1, x2, y2]...], captionX, captionY,
  // caption], a line as ["L", [x, y, ...], "rrggbb", dotted], an arrowhead as
  // ["P", ax, ay, bx, by, cx, cy], a transition caption as ["T", x, y, caption].
  // `soRotulos`: the labels alone, as while a label is dragged.
  std::string Itens(const std::string& destaques, bool soRotulos) const {
    figura::TFigura f;
    if (soRotulos)
      figura::Rotulos(f, programa_);
    else
      f = Figura(destaques, programa_.Largura, programa_.Altura);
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
      } else if (const auto* t = std::get_if<figura::TItemLegenda>(&item)) {
        s += "[\"T\"," + std::to_string(t->Canto.x) + ',' + std::to_string(t->Canto.y) + ',';
        Json(s, t->Texto);
        s += ']';
      }
    }
    return s + "]";
  }

  // The labels alone, as the canvas shows them while a label is dragged.
  std::string SvgRotulos(int largura, int altura) const {
    figura::TFigura f(largura, altura);
    figura::Rotulos(f, programa_);
    return figura::Svg(f, medidas_, programa_.Nome);
  }
  std::string Tikz(int largura, int altura) const {
    return figura::Tikz(Figura("", largura, altura), medidas_, false, programa_.Nome);
  }

 private:
  figura::TFigura Figura(const std::string& destaques, int largura, int altura) const {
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

  static void Larguras(const std::string& texto, std::vector<int>& l) {
    std::istringstream in(texto);
    std::string v;
    for (std::size_t i = 0; i < 256 && std::getline(in, v, ','); ++i) l[i] = std::atoi(v.c_str());
  }

  std::string PassoJson(const std::string& resultado, int executado) const {
    return "{\"resultado\":\"" + resultado + "\",\"executado\":" + std::to_string(executado) +
           ",\"atual\":" + std::to_string(RotuloAtual()) +
           ",\"anterior\":" + std::to_string(execucao_ ? Indice(execucao_->RotuloAnterior()) : -1) + "}";
  }

  static std::optional<std::string> Converte(const std::string& utf8, const char* campo, std::string& erro) {
    auto s = cp1252::DeUtf8(utf8);
    if (!s)
      erro = std::string(campo) + ": o caractere " + cp1252::PrimeiroInvalido(utf8) +
             " não cabe no arquivo do programa (Windows-1252)";
    return s;
  }

  int Indice(const TRotulo* r) const {
    if (!r) return -1;
    const auto& l = programa_.ListaRotulos;
    const auto it = std::find(l.begin(), l.end(), r);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
  }

  // An edit ends the execution over the old program.
  void Fecha() {
    corrida_.reset();
    historico_.reset();
    execucao_.reset();
    compilado_.reset();
  }

  TPrograma programa_;
  TVariavelX x_;
  TTraco traco_;
  std::unique_ptr<TProgramaCompilado> compilado_;
  std::unique_ptr<TExecucao> execucao_;
  std::unique_ptr<TExecucao> corrida_;
  std::unique_ptr<THistorico> historico_;
  std::optional<TExercicio> exercicio_;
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
      .function("erroGravacao", &Maquina::ErroGravacao)
      .function("grava", &Maquina::Grava)
      .function("verifica", &Maquina::Verifica)
      .function("defineX", &Maquina::DefineX)
      .function("x", &Maquina::X)
      .function("tamanhoX", &Maquina::TamanhoX)
      .function("prepara", &Maquina::Prepara)
      .function("preparada", &Maquina::Preparada)
      .function("inicia", &Maquina::Inicia)
      .function("continua", &Maquina::Continua)
      .function("sincronizaTraco", &Maquina::SincronizaTraco)
      .function("passosCorrida", &Maquina::PassosCorrida)
      .function("rotuloCorrente", &Maquina::RotuloCorrente)
      .function("passo", &Maquina::Passo)
      .function("volta", &Maquina::Volta)
      .function("rotuloAtual", &Maquina::RotuloAtual)
      .function("passosDados", &Maquina::PassosDados)
      .function("traco", &Maquina::Traco)
      .function("limpaTraco", &Maquina::LimpaTraco)
      .function("tracoArquivo", &Maquina::TracoArquivo)
      .class_function("mensagem", &Maquina::MensagemDe)
      .function("testaPalavras", &Maquina::TestaPalavras)
      .function("passosPorComprimento", &Maquina::PassosPorComprimento)
      .function("abreExercicio", &Maquina::AbreExercicio)
      .function("confere", &Maquina::Confere)
      .function("defineMedidas", &Maquina::DefineMedidas)
      .function("svg", &Maquina::Svg)
      .function("svgRotulos", &Maquina::SvgRotulos)
      .function("itens", &Maquina::Itens)
      .function("tikz", &Maquina::Tikz);
}
