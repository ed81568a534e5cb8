#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/propriedades_vrn.h"

namespace vren {
namespace {

// Replays the fuzz corpus (the seeds and what fuzzing kept) through the reader.
TEST(CorpusFuzz, EveryInputKeepsTheReaderProperties) {
  int arquivos = 0;
  for (const auto& e : std::filesystem::directory_iterator(VREN_FUZZ_CORPUS)) {
    if (!e.is_regular_file()) continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    EXPECT_EQ(propriedades::Verifica(s.str()), "") << e.path();
    ++arquivos;
  }
  EXPECT_GT(arquivos, 0) << "empty corpus: " << VREN_FUZZ_CORPUS;
}

}  // namespace
}  // namespace vren
