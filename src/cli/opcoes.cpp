// SPDX-License-Identifier: GPL-3.0-or-later
// vren-run's command line: the general options and the help, the modes'
// options declared by each mode, and the line read into TOpcoes.
#include "cli/opcoes.h"

#include <cstdio>
#include <string_view>

#include "cli/execucao_cli.h"
#include "cli/licenca.h"
#include "cli/saida.h"
#include "engine/execucao.h"
#include "engine/lote.h"
#include "model/idioma.h"

namespace vren::cli {

namespace {

// Turns argv into a filled TOpcoes, or into an exit status when the run ends there.
// DefineIdiomaDasMensagens has to run first, since help and usage errors are translated as they
// are produced. LeOpcoes then declares the options, whose handlers write into TOpcoes as the line
// is read, splits the positional arguments into a program and its words, and only afterwards
// checks what depends on several options together. ListaDeOpcoes goes through the same
// declarations, so its list matches what is accepted. This text is only marked for translation
// here; Traduz picks the language when it is printed.
constexpr const char* TextoAjuda =
    VREN_TR_NOOP("vren_run", R"(Uso: vren-run [opções] PROGRAMA.vrn [PALAVRA ...]

Lê o programa, verifica-o (um único rótulo Partida, ao menos um rótulo de
parada, nenhum rótulo sem transição) e executa cada PALAVRA, cada uma a partir
de um X novo que a contém. Sem PALAVRA, lê as palavras da entrada padrão, uma
por linha (uma linha vazia é a palavra vazia; um CR no fim da linha é
descartado; uma marca BOM de UTF-8 no início é ignorada). As palavras são UTF-8
e precisam caber em Windows-1252.

Saída (uma linha por palavra, separada por TAB, escrita assim que a palavra
termina):
  palavra  mensagem  rótulos executados  conteúdo final de X
Na palavra e em X, TAB, CR, LF, o byte nulo e a barra invertida aparecem como
\t, \r, \n, \0 e \\, para que cada linha tenha sempre quatro campos (o mesmo
vale para as linhas do traço). Com --json, as cadeias seguem as regras de JSON
(o byte nulo é \u0000).

Opções:
  --json               uma linha JSON por palavra, com as chaves "palavra",
                       "resultado", "mensagem", "passos" e "x"
  --trace              mostra o traço de X (X antes da execução, depois X após
                       cada rótulo executado): linhas com um TAB à frente antes
                       da linha do resultado; com --json, a chave "traco"
  --max-steps N        interrompe a execução após N rótulos (padrão 10000000;
                       0 não impõe limite)
  --max-memory TAMANHO memória que a execução de uma palavra pode ocupar com X
                       (o X e, com a detecção de laços, as cópias de X que ela
                       guarda), em bytes ou com o sufixo K, M ou G (1024,
                       1024² ou 1024³ bytes): 64M, 1G; padrão: um quarto da
                       memória física (ou do limite de memória do processo,
                       se for menor); 0 não impõe limite. A palavra que chega
                       ao limite termina com MEMORIA e a próxima é executada
  --no-loop-detection  não detecta laços infinitos (a volta a um rótulo com o
                       mesmo X); a execução vai até o limite de passos
  --no-macro           executa um rótulo por vez; sem esta opção, um ciclo que
                       percorre uma sequência de símbolos iguais no início de X
                       é executado de uma vez: mesmo resultado, mesmos passos e
                       mesmo X, exceto que um laço infinito pode ser provado
                       alguns passos mais tarde (perto do limite de passos, o
                       resultado é então LIMITE); com --trace, sempre um rótulo
                       por vez
  --expect ARQUIVO     correção: ARQUIVO tem uma linha PALAVRA<TAB>RESULTADO
                       por palavra; mostra cada divergência e o resumo
                       "N passed, M failed" (não se usa com PALAVRA nem --json)
  --help               mostra este texto
  --version            mostra a versão e a licença
  --lang pt|en         a língua das mensagens: pt (português) ou en (inglês);
                       sem a opção, a da localidade (LC_ALL, LC_MESSAGES,
                       LANG): inglês para uma que não comece por pt, português
                       sem localidade ou na C/POSIX. Os códigos (ACEITA, ...)
                       e o resumo de --expect não mudam
  --                   o que vem depois são palavras, mesmo começando por "-"

Resultados (para --json e --expect):
  ACEITA      "Palavra Aceita"
  REJEITADA   "Palavra Rejeitada"
  INDEFINICAO "Palavra Rejeitada por Indefinição": um rótulo de leitura tem
              transições de saída, mas nenhuma serve para o símbolo lido
  LIMITE      o limite de passos foi atingido
  LACO        laço infinito provado: a máquina nunca vai parar
  SEM_SAIDA   a execução chegou a um rótulo sem nenhuma transição de saída,
              seja ele de leitura ou de atribuição (ou a Partida não tem saída)
  MEMORIA     X chegou ao limite de --max-memory, ou a memória acabou; os
              passos contam os rótulos executados até ali

Interrupção: SIGINT (Ctrl-C) ou SIGTERM (kill, timeout) param vren-run entre
duas linhas; todas as palavras terminadas já estão na saída e a palavra em
execução não gera linha. Um segundo sinal encerra na hora.

Código de saída:
  0   todas as palavras foram executadas (e, com --expect, todas conferiram)
  1   alguma palavra não conferiu com --expect, ou não pôde ser executada
      (caractere fora de Windows-1252, texto que não é UTF-8, linha maior que
      o limite de memória), ou a saída não pôde ser escrita (disco cheio,
      erro de entrada e saída)
  2   o programa não pôde ser lido (a mensagem diz o arquivo e a linha; um
      arquivo que não é um arquivo comum ou passa de 256 MiB é recusado)
  3   o programa não passou na verificação (as linhas da verificação e o
      rótulo sem transição vão para a saída de erro)
  64  erro de uso (opção desconhecida, arquivo de correção inválido, ...)
  130 interrompido por SIGINT
  141 quem lia a saída a fechou antes do fim (vren-run ... | head -1): vren-run
      termina em silêncio, pelo sinal SIGPIPE, como os filtros comuns
  143 interrompido por SIGTERM
)");

// The general options, and those of every mode.
void DeclaraOpcoes(TComando& comando, TOpcoes& o) {
  // The help is three texts in a row, each looked up under its own translation context. The throw
  // ends the reading at once, so --help works without a program file and before the checks on
  // combined options.
  comando.Sinal("-h,--help", [] {
    std::fputs(Traduz("vren_run", TextoAjuda), stdout);
    std::fputs(Traduz("comparacao", AjudaComparacao), stdout);
    std::fputs(Traduz("exercicio_cli", AjudaExercicio), stdout);
    throw TFimDoComando{SaidaOk};
  });
  comando.Sinal("--version", [] {
    std::fputs("vren-run " VREN_VERSAO "\n", stdout);
    std::fputs(TextoLicenca, stdout);
    throw TFimDoComando{SaidaOk};
  });
  // DefineIdiomaDasMensagens has already taken its value.
  const auto idioma = [] {
    // The message is built at each call rather than stored, so it comes out in the language in
    // force at that moment.
    return std::string(VREN_TR("vren_run", "--lang pede pt (português) ou en (inglês)"));
  };
  comando.Valor("--lang", idioma, [idioma](const std::string& v) {
    // This only validates. A bad value was passed over by DefineIdiomaDasMensagens, so the error
    // is told in the locale's language or in that of another valid --lang.
    if (!IdiomaPorNome(v)) throw TErroUso{idioma()};
  });
  // The handlers keep references to `o` and its members, so `o` must outlive `comando`.
  DeclaraOpcoesExecucao(comando, o);
  DeclaraOpcoesComparacao(comando, o.Comparacao);
  DeclaraOpcoesExercicio(comando, o.Exercicio);
}

}  // namespace

int LeOpcoes(int argc, char** argv, TOpcoes& o) {
  TComando comando;
  DeclaraOpcoes(comando, o);
  std::vector<std::string> posicionais;
  // Zero counts as an end too: --help gives status 0, and only a negative value means the run goes
  // on.
  if (const int r = comando.Le(argc, argv, posicionais); r >= 0) return r;
  const bool temPrograma = !posicionais.empty();
  if (temPrograma) {
    // The split is the same in every mode. With --grade, the first file lands in Programa and the
    // others in Palavras, although they are not words.
    o.Programa = posicionais.front();
    o.TemPrograma = true;
    o.Palavras.assign(posicionais.begin() + 1, posicionais.end());
    o.TemPalavras = !o.Palavras.empty();
  }
  // The exercise options have their own copy of this flag, which can be filled only after the
  // whole line is read, as --max-steps may come anywhere in it.
  o.Exercicio.PassosDados = o.PassosDados;
  // The exercise modes say themselves which files they need.
  if (!temPrograma && o.Exercicio.Modo == TOpcoesExercicio::TModo::Nenhum)
    return Uso(VREN_TR("vren_run", "falta o arquivo do programa (.vrn)"));
  // Both would supply the words, so neither is silently preferred. This and the next check need
  // the finished line, because the order of the options is free.
  if (o.Expectativas && o.TemPalavras)
    return Uso(VREN_TR("vren_run", "--expect tira as palavras do arquivo de correção; não dê PALAVRA"));
  if (o.Expectativas && o.Json)
    return Uso(VREN_TR("vren_run", "--expect e --json não podem ser usados juntos"));
  // The flag tells an explicit --max-memory 0, which means no bound, from the option's absence;
  // MaxMemoria is 0 in both cases until here.
  if (!o.MemoriaDada) o.MaxMemoria = MemoriaPadrao();
  return -1;
}

std::vector<TOpcaoDeclarada> ListaDeOpcoes() {
  // Nothing is read from a command line: `o` exists only because the handlers need somewhere to
  // write, and both objects are dropped once the list is returned.
  TComando comando;
  TOpcoes o;
  DeclaraOpcoes(comando, o);
  return comando.Lista();
}

void DefineIdiomaDasMensagens(int argc, char** argv) {
  // The locale is the starting point, and stays when no valid --lang is found.
  TIdioma idioma = IdiomaDoAmbiente();
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // What follows "--" is words, so a "--lang" there must not change the language.
    if (a == "--") break;
    std::optional<TIdioma> dado;
    // Both spellings are taken, "--lang en" and "--lang=en". A final --lang with no value is
    // skipped here rather than read past the end of argv.
    if (a == "--lang" && i + 1 < argc) dado = IdiomaPorNome(argv[i + 1]);
    if (a.substr(0, 7) == "--lang=") dado = IdiomaPorNome(a.substr(7));
    // An unknown name leaves the earlier choice alone, and the last valid one wins: "--lang pt
    // --lang=en" gives English.
    if (dado) idioma = *dado;
  }
  DefineIdioma(idioma);
}

}  // namespace vren::cli
