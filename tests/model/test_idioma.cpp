// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/idioma.h"

namespace vren {
namespace {

struct TCasoLocal {
  const char* LcAll;
  const char* LcMessages;
  const char* Lang;
  TIdioma Esperado;
};

// The case as the test's name shows it.
void PrintTo(const TCasoLocal& c, std::ostream* os) {
  auto v = [](const char* s) {
    if (s == nullptr) return std::string("-");
    std::string r(1, '\'');
    r += s;
    r += '\'';
    return r;
  };
  *os << "LC_ALL=" << v(c.LcAll) << " LC_MESSAGES=" << v(c.LcMessages) << " LANG=" << v(c.Lang);
}

class IdiomaDoAmbienteTeste : public ::testing::TestWithParam<TCasoLocal> {};

TEST_P(IdiomaDoAmbienteTeste, TheFirstVariableSetDecides) {
  const TCasoLocal& c = GetParam();
  EXPECT_EQ(IdiomaDoAmbiente(c.LcAll, c.LcMessages, c.Lang), c.Esperado);
}

constexpr TIdioma Pt = TIdioma::Portugues;
constexpr TIdioma En = TIdioma::Ingles;

INSTANTIATE_TEST_SUITE_P(
    Locais, IdiomaDoAmbienteTeste,
    ::testing::Values(TCasoLocal{nullptr, nullptr, nullptr, Pt},           // no locale at all
                      TCasoLocal{"", "", "", Pt},                          // set but empty
                      TCasoLocal{nullptr, nullptr, "C", Pt},               // scripts and CI
                      TCasoLocal{nullptr, nullptr, "C.UTF-8", Pt},         //
                      TCasoLocal{nullptr, nullptr, "POSIX", Pt},           //
                      TCasoLocal{nullptr, nullptr, "pt_BR.UTF-8", Pt},     //
                      TCasoLocal{nullptr, nullptr, "pt_PT", Pt},           //
                      TCasoLocal{nullptr, nullptr, "en_US.UTF-8", En},     //
                      TCasoLocal{nullptr, nullptr, "de_DE.UTF-8", En},     // any other language
                      TCasoLocal{"", "en_GB.UTF-8", "pt_BR.UTF-8", En},    // LC_MESSAGES before LANG
                      TCasoLocal{"pt_BR.UTF-8", "en_GB.UTF-8", "en", Pt},  // LC_ALL before all
                      TCasoLocal{"C", nullptr, "en_US.UTF-8", Pt}));

TEST(IdiomaPorNome, TakesTheTwoLanguagesAndTheirRegions) {
  EXPECT_EQ(IdiomaPorNome("pt"), Pt);
  EXPECT_EQ(IdiomaPorNome("pt_BR"), Pt);
  EXPECT_EQ(IdiomaPorNome("en"), En);
  EXPECT_EQ(IdiomaPorNome("en-GB"), En);
  EXPECT_FALSE(IdiomaPorNome("de"));
  EXPECT_FALSE(IdiomaPorNome("english"));
  EXPECT_FALSE(IdiomaPorNome(""));
}

// The table compiled from the catalogue: Portuguese is the text itself, English
// its translation, and a text the catalogue lacks stays as it is.
TEST(Traduz, FollowsTheChosenLanguage) {
  DefineIdioma(TIdioma::Portugues);
  const char* fonte = "Palavra Aceita";
  EXPECT_EQ(Traduz("execucao", fonte), fonte);
  DefineIdioma(TIdioma::Ingles);
  EXPECT_EQ(std::string(Traduz("execucao", fonte)), "Word accepted");
  EXPECT_EQ(std::string(Traduz("execucao", "um texto que não está no catálogo")),
            "um texto que não está no catálogo");
  EXPECT_EQ(std::string(Traduz("outro contexto", fonte)), fonte);
  DefineIdioma(TIdioma::Portugues);
}

}  // namespace
}  // namespace vren
