// SPDX-License-Identifier: GPL-3.0-or-later
// vren-run --gradescope-autograder: the zip Gradescope takes to grade each
// submission (setup.sh, run_autograder, the exercise and the model).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "cli/exercicio_comum.h"
#include "cli/exercicio_modos.h"
#include "cli/saida.h"
#include "cli/zip.h"
#include "engine/lote.h"
#include "files/substitui.h"
#include "files/vrn.h"
#include "model/cp1252.h"
#include "model/idioma.h"

namespace vren::cli::exercicio {

// Gathers the entries of a Gradescope autograder zip in memory and writes the archive in one go at
// the end, so every earlier return leaves no output file. Options are checked first, then the
// exercise and the optional model are parsed and their bytes packed, then the bundled files are
// sorted by kind. Meanwhile `opcoes` collects the arguments that the generated run_autograder
// script will hand to vren-run. The scripts find the packed files by fixed names, so entry names
// and script text must change together. The return value is the exit status.
int Autograder(const TOpcoesExercicio& o, const std::vector<std::string>& arquivos, const TGeraisExercicio& g,
               const TCarregaPrograma& carrega) {
  if (arquivos.size() != 1)
    return Uso(VREN_TR("exercicio_cli", "--gradescope-autograder pede um só exercício: EXERCICIO.vrnx"));
  if (o.Saida.empty())
    return Uso(VREN_TR("exercicio_cli", "--gradescope-autograder pede --output AUTOGRADER.zip"));
  // Options this mode would not carry into the archive are refused, so nobody believes they took
  // effect.
  if (!o.Enunciado.empty() || !o.Extras.empty() || o.CriterioDado || o.RetornoDado || o.MaxRotulosDado ||
      !o.Gradescope.empty() || !o.Csv.empty() || o.Resumo || !o.ResumoSvg.empty() || !o.Entrega.empty() ||
      g.Json || g.ComprimentoDado || o.PassosDados)
    return Uso(VREN_TR("exercicio_cli",
                       "--gradescope-autograder usa só --model, --sample, --seed, --max-length-sample, "
                       "--points, --visibility, --bundle e --output"));
  // Sampling options are copied into the script only along with a model; without one they would be
  // dropped silently.
  if (o.Modelo.empty() && (o.AmostraDada || o.SementeDada || o.MaxComprimentoAmostra))
    return Uso(VREN_TR("exercicio_cli", "--sample, --seed e --max-length-sample pedem --model MODELO.vrn"));
  // Parsed only as a check, so a broken exercise fails here and not at grading time. What gets
  // packed is the file's raw bytes, read again below.
  const TLeituraExercicio lido = LeArquivoExercicio(arquivos[0]);
  if (!lido.Ok()) {
    std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(arquivos[0]).c_str(), lido.Erro.c_str());
    return SaidaArquivo;
  }
  std::vector<TArquivoZip> zip;
  std::string bytes, erro;
  if (!LeTexto(arquivos[0], bytes, erro)) {
    std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(arquivos[0]).c_str(), erro.c_str());
    return SaidaArquivo;
  }
  // The name is fixed whatever the file was called, because run_autograder opens
  // source/exercicio.vrnx.
  zip.push_back({"exercicio.vrnx", std::move(bytes), 0644});
  // The leading space matters: this text is pasted right after the quoted exercise path.
  std::string opcoes = " --points " + Numero(o.Pontos) + " --visibility " + o.Visibilidade;
  if (!o.Modelo.empty()) {
    std::optional<TPrograma> modelo;
    // A negative result means the model loaded; any other is already the exit status. The loaded
    // program is not used further.
    if (const int r = carrega(o.Modelo, modelo); r >= 0) return r;
    std::string m;
    if (!LeTexto(o.Modelo, m, erro)) {
      std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(o.Modelo).c_str(), erro.c_str());
      return SaidaArquivo;
    }
    zip.push_back({"modelo.vrn", std::move(m), 0644});
    // $RAIZ stays literal here and is expanded by the shell when the script runs. Sample and seed
    // are written even when not given, so each grading uses the same numbers.
    opcoes += " --model \"$RAIZ/source/modelo.vrn\" --sample " + std::to_string(o.Amostra) + " --seed " +
              std::to_string(o.Semente);
    if (o.MaxComprimentoAmostra) opcoes += " --max-length-sample " + std::to_string(o.MaxComprimentoAmostra);
  }
  bool temPrograma = false, temPacote = false;
  for (const std::string& caminho : o.Inclui) {
    std::string b;
    if (!LeTexto(caminho, b, erro)) {
      std::fprintf(stderr, "vren-run: %s: %s\n", Mostra(caminho).c_str(), erro.c_str());
      return SaidaArquivo;
    }
    // Directories are dropped, so a package lands beside setup.sh, where its *.deb pattern looks.
    const std::string nome = std::filesystem::path(caminho).filename().string();
    if (nome.ends_with(".deb")) {
      temPacote = true;
      zip.push_back({nome, std::move(b), 0644});
    } else if (b.starts_with("\x7F"
                             "ELF")) {
      temPrograma = true;
      // Renamed and made executable because both scripts test for an executable source/vren-run.
      zip.push_back({"vren-run", std::move(b), 0755});
    } else {
      return Uso(Mostra(caminho) +
                 VREN_TR("exercicio_cli", ": --bundle leva um vren-run compilado (ELF) ou um pacote .deb"));
    }
  }
  // setup.sh exits as soon as it finds the program, so a package packed beside it would never be
  // installed.
  if (temPrograma && temPacote)
    return Uso(VREN_TR("exercicio_cli", "--bundle: dê um vren-run compilado ou um pacote .deb, não os dois"));

  const std::string setup = R"(#!/bin/sh
# Installs vren-run for the autograder: the program bundled in this zip, else
# the bundled Debian package, else the distribution's package.
set -e
RAIZ="${AUTOGRADER_ROOT:-/autograder}"
if [ -x "$RAIZ/source/vren-run" ]; then
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
if ls "$RAIZ"/source/*.deb >/dev/null 2>&1; then
  apt-get install -y --no-install-recommends "$RAIZ"/source/*.deb
else
  apt-get install -y --no-install-recommends vren
fi
)";
  // The options go between two raw strings. The second needs its own delimiter because its JSON
  // contains a parenthesis followed by a quote, which would end a plain one. The script deletes
  // old results first, so an empty or absent file afterwards means grading failed and a zero score
  // is written.
  const std::string executa = std::string(R"(#!/bin/sh
# Grades the submission in $RAIZ/submission against the exercise and writes
# $RAIZ/results/results.json (Gradescope's results). Made by
# vren-run --gradescope-autograder; AUTOGRADER_ROOT moves the root, for tests.
RAIZ="${AUTOGRADER_ROOT:-/autograder}"
VREN_RUN="$RAIZ/source/vren-run"
[ -x "$VREN_RUN" ] || VREN_RUN=vren-run
mkdir -p "$RAIZ/results"
rm -f "$RAIZ/results/results.json"
"$VREN_RUN" --grade "$RAIZ/source/exercicio.vrnx")") +
                              opcoes +
                              R"sh( --submission "$RAIZ/submission" --gradescope "$RAIZ/results" >/dev/null
status=$?
if [ ! -s "$RAIZ/results/results.json" ]; then
  printf '{"score":0,"output":"vren-run could not grade the submission (exit status %s)","tests":[]}\n' "$status" >"$RAIZ/results/results.json"
fi
exit 0
)sh";
  zip.push_back({"setup.sh", setup, 0755});
  zip.push_back({"run_autograder", executa, 0755});
  if (!GravaResultado(o.Saida, Zip(zip))) return SaidaGravacao;
  // The count includes both scripts: 3 with the exercise alone, 4 with a model, 5 with a package
  // too.
  std::printf(VREN_TR("exercicio_cli", "%s: autograder do Gradescope com %zu arquivos (%s)\n"),
              o.Saida.c_str(), zip.size(),
              temPrograma ? VREN_TR("exercicio_cli", "com o vren-run dado")
              : temPacote ? VREN_TR("exercicio_cli", "com o pacote dado")
                          : VREN_TR("exercicio_cli", "o setup.sh instala o pacote vren"));
  return SaidaOk;
}

}  // namespace vren::cli::exercicio
