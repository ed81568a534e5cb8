// SPDX-License-Identifier: GPL-3.0-or-later
// The class as a sheet (--csv, --csv-format).
#include "cli/planilha.h"

#include <algorithm>
#include <string_view>

#include "files/vrn.h"

namespace vren::cli::exercicio {

namespace {

// One field: a byte that is not text escaped, a field a spreadsheet would
// take for a formula (it begins with =, +, -, @, TAB or CR) behind a '
// so that it stays text, and quoted when it holds the separator, a quote or a
// line end.
std::string Csv(std::string_view campo, char separador) {
  std::string s = TextoSeguro(campo);
  if (!s.empty() &&
      (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@' || s[0] == '\t' || s[0] == '\r'))
    s.insert(0, 1, '\'');
  if (s.find_first_of(std::string("\"\r\n") + separador) == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

}  // namespace

std::string Planilha(const TOpcoesExercicio& o, const std::vector<TResultadoAluno>& resultados) {
  const bool excel = o.FormatoCsv == TOpcoesExercicio::TFormatoCsv::Excel;
  const char sep = excel ? ';' : ',';
  auto nota = [&](double v) {
    std::string t = NotaTexto(v);
    if (excel) std::replace(t.begin(), t.end(), '.', ',');
    return t;
  };
  auto linha = [&](const std::vector<std::string>& campos) {
    std::string s;
    for (std::size_t i = 0; i < campos.size(); ++i) {
      if (i) s += sep;
      s += campos[i];
    }
    return s + "\r\n";
  };
  std::string s = excel ? "\xEF\xBB\xBF" : "";
  s += linha(
      {"arquivo", "nota", "palavras", "concordam", "situacao", "palavra", "esperado", "obtido", "retorno"});
  for (const TResultadoAluno& r : resultados) {
    if (!r.Ok()) {
      s += linha(
          {Csv(r.Arquivo, sep), nota(0), "0", "0", "ERRO", "", "", "", Csv(UmaLinha(RetornoDeErro(r)), sep)});
      continue;
    }
    const TConferencia& c = r.Conferencia;
    std::vector<std::string> campos{Csv(r.Arquivo, sep), nota(c.Nota()), std::to_string(c.Palavras),
                                    std::to_string(c.Concordam), Situacao(r)};
    if (c.Primeira) {
      campos.push_back(Csv(Utf8(c.Primeira->Palavra), sep));
      campos.emplace_back(CodigoEsperado(c.Primeira->Esperado));
      campos.emplace_back(Codigo(c.Primeira->Obtido.Resultado));
    } else {
      campos.insert(campos.end(), 3, "");
    }
    campos.push_back(Csv(UmaLinha(r.Retorno), sep));
    s += linha(campos);
  }
  return s;
}

}  // namespace vren::cli::exercicio
