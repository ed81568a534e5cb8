// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/propriedades_vrn.h"

namespace vren {
namespace {

// Every fixture program, good and bad (the fuzzer's seeds), keeps the reader's
// properties.
TEST(CorpusFuzz, EveryInputKeepsTheReaderProperties) {
  int arquivos = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(VREN_TEST_DATA "/vrn")) {
    if (!e.is_regular_file() || e.path().extension() != ".vrn") continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    EXPECT_EQ(propriedades::Verifica(s.str()), "") << e.path();
    ++arquivos;
  }
  EXPECT_GT(arquivos, 0) << "no fixtures under " << VREN_TEST_DATA;
}

}  // namespace
}  // namespace vren
