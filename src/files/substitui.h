// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file's content as careful editors do: whole or not at all when
// the file system allows it, and never at the cost of the file's other names,
// its owner or its attributes.

#include <string>
#include <string_view>

namespace vren {

// Why a system call failed, in Portuguese (UTF-8), from its errno.
std::string MotivoSistema(int erro);

enum class TModoGravacao {
  Atomica,  // written to a new file in the same folder, then renamed over the old one
  NoLugar,  // written over the old content of the same file
};

// Makes `caminho` hold exactly `bytes`. A symbolic link stays a link (the file
// it names is written). The file is replaced atomically (a temporary file in
// its folder, flushed to disk, given the old file's mode, owner and extended
// attributes, then renamed over it) when the folder takes a new file and the
// file has no other hard link; otherwise it is written in place (room for
// the new length reserved first, then from the start, then cut to the new
// length, then flushed), which keeps its links, owner and attributes but is
// not atomic: a disk without room refuses it before the old content is
// touched, and a write that fails midway puts the old content back. The
// temporary file is named ".NAME.vren-tmp-XXXXXX"; a successful save removes
// those that earlier saves of the same file, killed midway, left behind. On
// failure returns false with the message (Portuguese, UTF-8) in `erro`; a
// failed atomic replacement leaves the old file untouched. `modo` receives
// the way the file was written.
bool SubstituiArquivo(const std::string& caminho, std::string_view bytes, std::string& erro,
                      TModoGravacao* modo = nullptr);

}  // namespace vren
