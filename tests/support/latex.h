// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a real TeX over a figure written as TikZ: pdflatex on a document in a
// folder of its own, so a test can show that what the program writes compiles.
// Qt-free, for the core's tests and the widget tests alike.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace vren::teste {

inline bool TemPdflatex() { return std::system("command -v pdflatex >/dev/null 2>&1") == 0; }

struct TCompilacaoLatex {
  bool Compilou = false;
  std::string Registro;  // the end of pdflatex's log, to show when it failed
};

// The text of a document that \input's the tikzpicture of file `nome`.
inline std::string DocumentoQueInclui(const std::string& nome) {
  return "\\documentclass{article}\n\\usepackage{tikz}\n\\begin{document}\n\\input{" + nome +
         "}\n\\end{document}\n";
}

// Compiles `documento`; `figura`, when given, is written beside it as
// figura.tex, for a document that \input's it.
inline TCompilacaoLatex CompilaLatex(const std::string& documento, const std::string& figura = {}) {
  namespace fs = std::filesystem;
  std::random_device aleatorio;
  const fs::path pasta = fs::temp_directory_path() / ("vren-latex-" + std::to_string(aleatorio()));
  fs::create_directories(pasta);
  auto escreve = [&](const char* nome, const std::string& texto) {
    std::ofstream(pasta / nome, std::ios::binary) << texto;
  };
  escreve("documento.tex", documento);
  if (!figura.empty()) escreve("figura.tex", figura);
  const std::string comando = "cd '" + pasta.string() +
                              "' && pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape "
                              "documento.tex </dev/null >saida.txt 2>&1";
  TCompilacaoLatex r;
  r.Compilou = std::system(comando.c_str()) == 0 && fs::exists(pasta / "documento.pdf");
  std::ifstream saida(pasta / "saida.txt", std::ios::binary);
  r.Registro.assign(std::istreambuf_iterator<char>(saida), std::istreambuf_iterator<char>());
  if (r.Registro.size() > 3000) r.Registro.erase(0, r.Registro.size() - 3000);
  std::error_code erro;
  fs::remove_all(pasta, erro);
  return r;
}

}  // namespace vren::teste
