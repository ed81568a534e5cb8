// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A zip archive written whole in memory: the files deflated, with their
// Unix permissions, a fixed date (1980-01-01), so that the same files give
// the same bytes. Enough for the autograder Gradescope takes; no zip64, so
// at most 65535 files of less than 4 GiB each.

#include <cstdint>
#include <string>
#include <vector>

namespace vren::cli {

struct TArquivoZip {
  std::string Nome;  // the path inside the archive, with '/'
  std::string Bytes;
  std::uint32_t Modo = 0644;  // Unix permissions
};

// The archive's bytes; throws std::bad_alloc when memory runs out.
std::string Zip(const std::vector<TArquivoZip>& arquivos);

}  // namespace vren::cli
