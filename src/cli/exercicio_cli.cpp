// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise modes' unit of vren-run: their help, their options and the
// choice among them.
#include "cli/exercicio_cli.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>

#include "cli/comando.h"
#include "cli/exercicio_modos.h"
#include "cli/saida.h"
#include "engine/exercicio.h"
#include "model/idioma.h"

namespace vren::cli {

// The defaults and limits quoted here (length 8, 20 times the model's steps with a floor of 10000,
// sample of 1000 words, seed 1, 100 points) are plain text, not built from constants, so a change
// to one of those values needs a matching edit in this string. The accepted words for --criterion,
// --feedback, --csv-format and --visibility are likewise repeated by hand in the error messages of
// DeclaraOpcoesExercicio.
const char* const AjudaExercicio = VREN_TR_NOOP("exercicio_cli", R"(
Exercícios:
  vren-run --make-exercise MODELO.vrn --max-length N --statement ENUNCIADO.txt
           --output EXERCICIO.vrnx [--extra PALAVRAS.txt] [--criterion C]
           [--max-labels N] [--feedback NIVEL]
                       executa o modelo sobre todas as palavras do seu alfabeto
                       de entrada até o comprimento N (padrão 8) e sobre as
                       palavras extras (uma por linha, mais longas que N) e
                       grava o exercício: o enunciado (texto UTF-8), o alfabeto,
                       N, o limite de passos e o resultado esperado de cada
                       palavra, sem o fluxograma do modelo. As palavras em que
                       o modelo não para (limite de passos, laço, memória)
                       ficam de fora, e a saída diz quantas; um exercício sem
                       nenhuma palavra é recusado (código 2). Sem --max-steps,
                       o limite do exercício é 20 vezes o maior número de
                       passos do modelo numa palavra (no mínimo 10000)
  --criterion C        o que é concordar: aceitacao (padrão: a execução para e
                       aceita exatamente quando a do modelo aceita), resultado
                       (o mesmo fim: ACEITA, REJEITADA, INDEFINICAO, ...) ou
                       x-final (o mesmo fim e o mesmo X final)
  --max-labels N       o exercício aceita programas de no máximo N rótulos; um
                       programa maior tira 0, com o motivo
  --feedback NIVEL     o que o "Conferir" do aluno (e o autograder) mostra:
                       nota (só a nota), palavra (a nota e a menor palavra em
                       que difere) ou completo (padrão: tudo)
  vren-run --grade EXERCICIO.vrnx ALUNO.vrn... [--json] [--gradescope DIR]
           [--csv ARQUIVO] [--csv-format F] [--summary] [--summary-svg SVG]
                       confere cada programa com o exercício; uma linha por
                       arquivo: arquivo, nota (0 a 100, a média entre os
                       comprimentos da parte das palavras que conferem),
                       palavras conferidas, CORRETO, DIFERE ou ERRO e, quando
                       difere, a menor palavra em que difere com o resultado
                       esperado e o obtido (e os dois X, com x-final). Com
                       --json, uma linha JSON por arquivo, com os
                       contraexemplos de cada tipo. Código de saída 0 quando
                       todos estão certos, 1 quando algum difere ou não pôde
                       ser conferido, 2 quando o exercício (ou o modelo) não
                       pode ser lido, 4 quando um arquivo de resultado não
                       pôde ser gravado
  vren-run --grade --model MODELO.vrn [EXERCICIO.vrnx] ALUNO.vrn...
           [--sample K] [--max-length-sample M] [--seed S]
                       confere também uma amostra de K palavras mais longas
                       (padrão 1000, de N+1 até M símbolos, padrão 2N), com os
                       resultados do modelo: uma tabela das palavras do
                       exercício não passa. A mesma semente (padrão 1) dá a
                       mesma amostra; a linha "# amostra: ..." a descreve. Sem
                       EXERCICIO.vrnx, o exercício é feito ali do modelo, com
                       --max-length, --criterion, --max-steps e --max-labels
  --gradescope DIR     grava DIR/results.json no formato do autograder do
                       Gradescope (nota e retorno de cada arquivo); cria DIR
  --csv ARQUIVO        grava uma linha por arquivo, para planilhas
  --csv-format F       rfc4180 (padrão: vírgula) ou excel (ponto e vírgula,
                       vírgula decimal, UTF-8 com BOM); nos dois, um campo que
                       começa por =, +, - ou @ vem com ' à frente
  --summary            depois das linhas, o resumo da turma: o histograma das
                       notas, as primeiras palavras erradas mais comuns e
                       quantas entregas não puderam ser conferidas
  --summary-svg SVG    o mesmo resumo como figura SVG
  --submission PASTA   com --grade e --gradescope: confere a entrega de um
                       aluno no Gradescope (o .vrn da PASTA) e grava o
                       results.json dela, um teste por parte
  vren-run --gradescope-autograder EXERCICIO.vrnx [--model MODELO.vrn]
           [--points P] [--visibility V] [--bundle ARQUIVO] --output ZIP
                       grava o autograder que o Gradescope recebe: setup.sh
                       (instala o vren-run dado com --bundle, um pacote .deb
                       dado ou o pacote vren), run_autograder, o exercício e
                       o modelo. Nota de 0 a P (padrão 100); V: visible
                       (padrão), hidden, after_due_date ou after_published
)");

// Nothing is read here: each option is registered in comando with an action that fills o when the
// option is met. The actions keep a reference to o, or a pointer into it, so o must stay alive and
// in place until comando has finished reading. A bad value is reported by throwing TErroUso out of
// the action. The "given" flags, such as CriterioDado or SementeDada, let later code tell a value
// typed by the user from a default that happens to be equal.
void DeclaraOpcoesExercicio(TComando& comando, TOpcoesExercicio& o) {
  // Builds the message for an option that ends the command line without its value. The name is
  // captured by copy because the inner function runs after this call has returned.
  auto falta = [](std::string nome) {
    return [nome] { return VREN_TR("exercicio_cli", "falta o valor depois de ") + nome; };
  };
  // An option with a value that must not be empty.
  auto valor = [&comando, falta](const std::string& nome, std::function<void(const std::string&)> acao) {
    // The empty check runs before the option's own action, so the actions below can count on at
    // least one character. Both nome and acao are copied into the stored function, since the
    // caller's arguments are gone by the time it runs.
    comando.Valor(nome, falta(nome), [nome, acao](const std::string& v) {
      if (v.empty())
        throw TErroUso{VREN_TR("exercicio_cli", "o valor de ") + nome +
                       VREN_TR("exercicio_cli", " está vazio")};
      acao(v);
    });
  };
  // Reads a decimal integer from 0 to maximo and throws TErroUso with the option's name otherwise.
  // Signs, spaces and suffixes are refused, because only the digits 0 to 9 pass.
  auto numero = [](const std::string& nome, const std::string& v, std::uint64_t maximo) {
    std::uint64_t n = 0;
    // Nineteen digits can't overflow 64 bits: the largest, 9999999999999999999, is below
    // 18446744073709551615. Leading zeros count towards the nineteen. An empty string would pass
    // as 0, which is why the callers register through valor.
    bool ok = v.size() <= 19;
    // The comma expression adds the digit and yields true, and it is reached only while everything
    // before it was a digit. For "12a", n goes 1, 12, then ok turns false at 'a' and stays false,
    // so n is no longer touched.
    for (char c : v) ok = ok && c >= '0' && c <= '9' && (n = n * 10 + std::uint64_t(c - '0'), true);
    if (!ok || n > maximo)
      throw TErroUso{std::string("'") + v + VREN_TR("exercicio_cli", "' não é um valor válido para ") + nome +
                     VREN_TR("exercicio_cli", " (um inteiro de 0 a ") + std::to_string(maximo) + ")"};
    return n;
  };
  using TModo = TOpcoesExercicio::TModo;
  // Repeating the same mode option is accepted; a second, different one throws, whichever order
  // they come in. This works only if o.Modo is Nenhum before reading starts.
  auto modo = [&o](TModo m) {
    return [&o, m] {
      if (o.Modo != TModo::Nenhum && o.Modo != m)
        throw TErroUso{
            VREN_TR("exercicio_cli",
                    "--make-exercise, --grade e --gradescope-autograder não podem ser usados juntos")};
      o.Modo = m;
    };
  };
  comando.Sinal("--make-exercise", modo(TModo::Cria));
  comando.Sinal("--grade", modo(TModo::Corrige));
  comando.Sinal("--gradescope-autograder", modo(TModo::Autograder));
  comando.Sinal("--summary", [&o] { o.Resumo = true; });
  // Options that just store their text share one table, so a new one needs only a row here. If
  // such an option is repeated, the last value replaces the earlier one.
  const std::pair<const char*, std::string*> textos[] = {
      {"--statement", &o.Enunciado},   {"--output", &o.Saida},      {"--extra", &o.Extras},
      {"--gradescope", &o.Gradescope}, {"--csv", &o.Csv},           {"--model", &o.Modelo},
      {"--summary-svg", &o.ResumoSvg}, {"--submission", &o.Entrega}};
  // destino is captured by value: it points into o, whereas the table itself is local and
  // disappears when this function returns.
  for (const auto& [nome, destino] : textos) valor(nome, [destino](const std::string& v) { *destino = v; });
  // Unlike the text options above, this one accumulates: each --bundle adds a file, kept in
  // command-line order.
  valor("--bundle", [&o](const std::string& v) { o.Inclui.push_back(v); });
  valor("--criterion", [&o](const std::string& v) {
    // The name is looked up before o is touched, so an unknown criterion leaves both the value and
    // its flag as they were.
    const auto c = CriterioDoNome(v);
    if (!c)
      throw TErroUso{VREN_TR("exercicio_cli", "critério desconhecido '") + v +
                     VREN_TR("exercicio_cli", "' (--criterion aceitacao, resultado ou x-final)")};
    o.Criterio = *c;
    o.CriterioDado = true;
  });
  valor("--feedback", [&o](const std::string& v) {
    const auto n = NivelRetornoDoNome(v);
    if (!n)
      throw TErroUso{VREN_TR("exercicio_cli", "nível de retorno desconhecido '") + v +
                     VREN_TR("exercicio_cli", "' (--feedback nota, palavra ou completo)")};
    o.Retorno = *n;
    o.RetornoDado = true;
  });
  valor("--csv-format", [&o](const std::string& v) {
    if (v == "excel") {
      o.FormatoCsv = TOpcoesExercicio::TFormatoCsv::Excel;
    } else if (v == "rfc4180") {
      o.FormatoCsv = TOpcoesExercicio::TFormatoCsv::Rfc4180;
    } else {
      throw TErroUso{VREN_TR("exercicio_cli", "formato de CSV desconhecido '") + v +
                     VREN_TR("exercicio_cli", "' (--csv-format rfc4180 ou excel)")};
    }
    // Reached only for a recognised format, since the last branch throws.
    o.FormatoCsvDado = true;
  });
  valor("--visibility", [&o](const std::string& v) {
    // The comparison is exact and case-sensitive, and the text is kept as typed rather than turned
    // into an enum.
    if (v != "visible" && v != "hidden" && v != "after_due_date" && v != "after_published")
      throw TErroUso{
          VREN_TR("exercicio_cli", "visibilidade desconhecida '") + v +
          VREN_TR("exercicio_cli", "' (--visibility visible, hidden, after_due_date ou after_published)")};
    o.Visibilidade = v;
    o.VisibilidadeDada = true;
  });
  valor("--sample", [&o, numero](const std::string& v) {
    // The flag keeps an explicit --sample 0, which numero accepts, distinct from the option being
    // absent.
    o.AmostraDada = true;
    o.Amostra = numero("--sample", v, MaxPalavrasAmostra);
  });
  valor("--max-length-sample", [&o, numero](const std::string& v) {
    // The upper bound is checked on the 64-bit value, before the narrowing to unsigned. Zero is
    // within numero's range, so it needs its own refusal below.
    const std::uint64_t m = numero("--max-length-sample", v, MaxComprimentoAmostra);
    o.MaxComprimentoAmostra = static_cast<unsigned>(m);
    if (m == 0)
      throw TErroUso{VREN_TR("exercicio_cli", "--max-length-sample pede um comprimento de 1 a ") +
                     std::to_string(MaxComprimentoAmostra)};
  });
  valor("--seed", [&o, numero](const std::string& v) {
    o.SementeDada = true;
    // The bound is 1844674407370955161, itself nineteen digits long, so the digit count alone is
    // not enough: 2000000000000000000 passes that test and is then refused by the comparison with
    // maximo.
    o.Semente = numero("--seed", v, UINT64_MAX / 10);
  });
  valor("--max-labels", [&o, numero](const std::string& v) {
    o.MaxRotulosDado = true;
    // As with the sample length, numero lets 0 through and the next line refuses it, with a
    // message of its own.
    o.MaxRotulos = numero("--max-labels", v, 1'000'000'000);
    if (o.MaxRotulos == 0) throw TErroUso{VREN_TR("exercicio_cli", "--max-labels pede ao menos 1 rótulo")};
  });
  valor("--points", [&o](const std::string& v) {
    char* fim = nullptr;
    const double p = std::strtod(v.c_str(), &fim);
    // The first test catches text with no number at all, the second anything left after it, as in
    // "10x". Writing !(p > 0) instead of p <= 0 also refuses NaN, which strtod can return and for
    // which every comparison is false; infinity falls to the upper bound. Fractions such as 0.5
    // are accepted.
    if (fim == v.c_str() || *fim != '\0' || !(p > 0) || p > 1e6)
      throw TErroUso{std::string("'") + v +
                     VREN_TR("exercicio_cli", "' não é uma pontuação válida (--points P, P de 0 a 1000000)")};
    o.Pontos = p;
    o.PontosDados = true;
  });
}

// Hands the whole job to the function of the chosen mode and returns its exit status. The signal
// flag is passed by reference, so Cria and Corrige can see a change made while they run;
// Autograder is not given it.
int ExecutaExercicio(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos,
                     const TGeraisExercicio& g, const TCarregaPrograma& carrega,
                     const volatile std::sig_atomic_t& sinal) {
  try {
    switch (o.Modo) {
      case TOpcoesExercicio::TModo::Cria:
        return exercicio::Cria(o, arquivos, g, carrega, sinal);
      case TOpcoesExercicio::TModo::Autograder:
        return exercicio::Autograder(o, arquivos, g, carrega);
      // Covers --grade, and would also take Nenhum, so the caller should come here only once a
      // mode has been chosen.
      default:
        return exercicio::Corrige(o, arquivos, g, carrega, sinal);
    }
  } catch (const std::bad_alloc&) {
    // Only exhausted memory is turned into an exit status here; other exceptions, TErroUso among
    // them, go on to the caller. The message is a fixed text with nothing joined to it, so no
    // string has to be built when memory has just run out.
    std::fputs(VREN_TR("exercicio_cli", "vren-run: memória insuficiente\n"), stderr);
    return SaidaFalhou;
  }
}

}  // namespace vren::cli
