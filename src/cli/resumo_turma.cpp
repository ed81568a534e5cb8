// SPDX-License-Identifier: GPL-3.0-or-later
// The class at a glance (--summary, --summary-svg).
#include "cli/resumo_turma.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "figure/svg.h"
#include "files/vrn.h"
#include "model/idioma.h"

namespace vren::cli::exercicio {

// Boils the graded deliveries down to a TResumo and renders it as text, JSON or SVG. Resume passes
// once over the results, putting each delivery in exactly one of three groups (above the label
// limit, not checked, checked), then ranks the first differing words. The renderers only read the
// TResumo, so their figures agree with each other. The eleven bins add up to Conferidas plus
// AcimaDosRotulos: a delivery in NaoConferidas shows up as a count, never in a bar.
TResumo Resume(const TExercicio& ex, const std::vector<TResultadoAluno>& resultados) {
  TResumo r;
  std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> contagem;  // word: (index, count)
  for (const TResultadoAluno& a : resultados) {
    ++r.Entregas;
    // Tested before Ok(), so these deliveries stay out of NaoConferidas; they count as a score in
    // the lowest bin.
    if (a.Falha == TFalha::Rotulos) {
      ++r.AcimaDosRotulos;
      ++r.Faixas[0];
      continue;
    }
    if (!a.Ok()) {
      ++r.NaoConferidas;
      continue;
    }
    ++r.Conferidas;
    // Cut to one decimal, not rounded up: 89.96 becomes 89.9 and stays in bin 8. The 1e-6 absorbs
    // binary fraction error: 69.99999999 gives floor(699.9999999 + 0.000001) = 700, so 70.0 and
    // bin 7.
    const double nota = std::floor(a.Conferencia.Nota() * 10.0 + 1e-6) / 10.0;
    if (a.Conferencia.Correto()) {
      ++r.Corretas;
      ++r.Faixas[10];
    } else {
      // Bin 10 is reserved for Correto(). A delivery that differs somewhere but whose score
      // reaches 100.0 is held in bin 9 by the min.
      ++r.Faixas[std::min(9, static_cast<int>(nota / 10.0))];
    }
    if (a.Conferencia.Primeira) {
      // Deliveries that first differ at the same word share one entry. The index is kept only to
      // break ties in the sort below.
      auto& c = contagem[a.Conferencia.Primeira->Palavra];
      c.first = a.Conferencia.Primeira->Indice;
      ++c.second;
    }
  }
  std::vector<std::tuple<std::uint64_t, std::uint64_t, std::string>> v;
  for (auto& [p, c] : contagem) v.emplace_back(c.second, c.first, p);
  // Higher count first, then lower index: (3, index 9), (2, index 4), (2, index 7) is already in
  // order.
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
    if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
    return std::get<1>(a) < std::get<1>(b);
  });
  // At most ten words are kept, which also bounds the height of the picture.
  for (std::size_t i = 0; i < v.size() && i < 10; ++i)
    r.Palavras.emplace_back(std::get<2>(v[i]), std::get<0>(v[i]));
  (void)ex;
  return r;
}

namespace {

// Bins 0, 9 and 10 give "0-9.9", "90-99.9" and "100". The JSON carries these strings too, so
// changing them changes that output.
std::string NomeFaixa(std::size_t i) {
  if (i == 10) return "100";
  return std::to_string(10 * i) + "-" + std::to_string(10 * i + 9) + ".9";
}

}  // namespace

namespace {

// Gives the empty word a visible name in the text and the picture; the JSON writes it as it is.
std::string PalavraResumo(const std::string& p) {
  if (p.empty()) return VREN_TR("exercicio_cli", "ε (a palavra vazia)");
  return Aspas(Utf8(p));
}

}  // namespace

std::string ResumoTexto(const TExercicio& ex, const TResumo& r, const TAmostra* amostra) {
  std::string s = VREN_TR("exercicio_cli", "Resumo da turma: ") + ex.Titulo() + "\n";
  s += std::to_string(r.Entregas) + VREN_TR("exercicio_cli", " entregas: ") + std::to_string(r.Conferidas) +
       VREN_TR("exercicio_cli", " conferidas (") + std::to_string(r.Corretas) +
       VREN_TR("exercicio_cli", " corretas), ") + std::to_string(r.NaoConferidas) +
       VREN_TR("exercicio_cli", " não puderam ser lidas ou não passaram na verificação, ") +
       std::to_string(r.AcimaDosRotulos) + VREN_TR("exercicio_cli", " passam do limite de rótulos\n");
  if (amostra)
    s += VREN_TR("exercicio_cli", "Amostra: ") + std::to_string(amostra->Palavras.size()) +
         VREN_TR("exercicio_cli", " palavras de ") + std::to_string(amostra->Minimo) +
         VREN_TR("exercicio_cli", " a ") + std::to_string(amostra->Maximo) +
         VREN_TR("exercicio_cli", " símbolos, semente ") + std::to_string(amostra->Semente) + "\n";
  s += VREN_TR("exercicio_cli", "Notas:\n");
  // Starts at 1 so that the division below is defined even when no bin has a delivery.
  std::uint64_t maior = 1;
  for (std::uint64_t f : r.Faixas) maior = std::max(maior, f);
  // Counts down from 10 to 0, best scores on top; the test comes before the decrement, so the
  // unsigned index is never used after wrapping.
  for (std::size_t i = 11; i-- > 0;) {
    std::string nome = NomeFaixa(i);
    // The longest name, "90-99.9", has 7 characters, so 9 columns line up the bars and leave a
    // gap.
    nome.resize(9, ' ');
    // Rounded up, so a bin that is not empty shows at least one mark: with maior = 100, one
    // delivery gives (40 + 99) / 100 = 1, the fullest bin gives 40 and an empty one 0.
    const std::size_t barra = static_cast<std::size_t>((r.Faixas[i] * 40 + maior - 1) / maior);
    s += "  " + nome + std::string(barra, '#') + (barra ? " " : "") + std::to_string(r.Faixas[i]) + "\n";
  }
  if (!r.Palavras.empty()) {
    s += VREN_TR("exercicio_cli", "Primeiras palavras em que os programas diferem, as mais comuns:\n");
    for (const auto& [p, n] : r.Palavras)
      s += "  " + PalavraResumo(p) + ": " + std::to_string(n) +
           (n == 1 ? std::string(VREN_TR("exercicio_cli", " entrega\n"))
                   : std::string(VREN_TR("exercicio_cli", " entregas\n")));
  }
  return s;
}

std::string ResumoJson(const TResumo& r, const TAmostra* amostra) {
  std::string s = "{\"resumo\":{\"entregas\":" + std::to_string(r.Entregas) +
                  ",\"conferidas\":" + std::to_string(r.Conferidas) +
                  ",\"corretas\":" + std::to_string(r.Corretas) +
                  ",\"nao_conferidas\":" + std::to_string(r.NaoConferidas) +
                  ",\"acima_dos_rotulos\":" + std::to_string(r.AcimaDosRotulos) + ",\"faixas\":[";
  for (std::size_t i = 0; i < 11; ++i) {
    if (i) s += ',';
    s += "{\"faixa\":\"" + NomeFaixa(i) + "\",\"entregas\":" + std::to_string(r.Faixas[i]) + "}";
  }
  s += "],\"primeiras_palavras\":[";
  for (std::size_t i = 0; i < r.Palavras.size(); ++i) {
    if (i) s += ',';
    s += "{\"palavra\":";
    AnexaJson(s, Utf8(r.Palavras[i].first));
    s += ",\"entregas\":" + std::to_string(r.Palavras[i].second) + "}";
  }
  s += "]";
  // Without a sample the key is left out, not written as null.
  if (amostra) s += ",\"amostra\":" + JsonAmostra(*amostra);
  return s + "}}\n";
}

namespace {

std::string Xml(std::string_view t) { return figura::XmlUtf8(t); }

}  // namespace

// The histogram, the common words and the count of files not checked, as a
// picture for the next class.
std::string ResumoSvg(const TExercicio& ex, const TResumo& r) {
  constexpr int Largura = 640, Barras = 220, Base = 260, Esquerda = 40, Passo = 52;
  // The last word is written at y = 306 + 20n for n words and the picture is 330 + 20n high,
  // leaving 24 pixels below it.
  const int altura = Base + 70 + 20 * static_cast<int>(r.Palavras.size());
  std::uint64_t maior = 1;
  for (std::uint64_t f : r.Faixas) maior = std::max(maior, f);
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      std::to_string(Largura) + "\" height=\"" + std::to_string(altura) + "\" viewBox=\"0 0 " +
      std::to_string(Largura) + " " + std::to_string(altura) +
      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  s += "<title>" + Xml(VREN_TR("exercicio_cli", "Resumo da turma: ") + ex.Titulo()) + "</title>\n";
  s += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  s += "<text x=\"" + std::to_string(Esquerda) + "\" y=\"20\" font-size=\"15\" font-weight=\"bold\">" +
       Xml(ex.Titulo()) + "</text>\n";
  s += "<text x=\"" + std::to_string(Esquerda) + "\" y=\"38\">" +
       Xml(std::to_string(r.Entregas) + VREN_TR("exercicio_cli", " entregas, ") + std::to_string(r.Corretas) +
           VREN_TR("exercicio_cli", " corretas, ") + std::to_string(r.NaoConferidas) +
           VREN_TR("exercicio_cli", " não conferidas (leitura ou verificação)") +
           (r.AcimaDosRotulos ? ", " + std::to_string(r.AcimaDosRotulos) +
                                    VREN_TR("exercicio_cli", " acima do limite de rótulos")
                              : std::string())) +
       "</text>\n";
  for (std::size_t i = 0; i < 11; ++i) {
    // Rounded down, unlike the text's bars: 1 delivery against a maximum of 300 gives 220 / 300 =
    // 0, and only the number above the bar shows it.
    const int h = static_cast<int>(r.Faixas[i] * Barras / maior);
    // The last bar starts at 40 + 10 * 52 = 560 and is 44 wide, ending at 604, within the width of
    // 640. A twelfth bin would not fit.
    const int x = Esquerda + static_cast<int>(i) * Passo;
    // SVG's y grows downwards, so the bar starts at Base - h in order to stand on the line y =
    // Base.
    s += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(Base - h) + "\" width=\"" +
         std::to_string(Passo - 8) + "\" height=\"" + std::to_string(h) + "\" fill=\"" +
         (i == 10 ? "#2e7d32" : "#1565c0") + "\"><title>" + Xml(NomeFaixa(i)) + ": " +
         std::to_string(r.Faixas[i]) + "</title></rect>\n";
    s += "<text x=\"" + std::to_string(x + (Passo - 8) / 2) + "\" y=\"" + std::to_string(Base - h - 4) +
         "\" text-anchor=\"middle\">" + std::to_string(r.Faixas[i]) + "</text>\n";
    s += "<text x=\"" + std::to_string(x + (Passo - 8) / 2) + "\" y=\"" + std::to_string(Base + 16) +
         "\" text-anchor=\"middle\" font-size=\"10\">" + Xml(NomeFaixa(i)) + "</text>\n";
  }
  int y = Base + 46;
  if (!r.Palavras.empty()) {
    s += "<text x=\"" + std::to_string(Esquerda) + "\" y=\"" + std::to_string(y) +
         "\" font-weight=\"bold\">" +
         Xml(VREN_TR("exercicio_cli", "Primeiras palavras em que os programas diferem")) + "</text>\n";
    for (const auto& [p, n] : r.Palavras) {
      // Advanced before writing, so the first word falls one line below the heading.
      y += 20;
      s += "<text x=\"" + std::to_string(Esquerda) + "\" y=\"" + std::to_string(y) + "\">" +
           Xml(PalavraResumo(p) + ": " + std::to_string(n)) + "</text>\n";
    }
  }
  return s + "</svg>\n";
}

}  // namespace vren::cli::exercicio
