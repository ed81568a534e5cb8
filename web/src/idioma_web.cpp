// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition speaks Portuguese: the core's table of English texts is
// empty here, so every message of the core is its Portuguese text.
namespace vren {

extern const char* const TabelaIngles[];
const char* const TabelaIngles[] = {nullptr, nullptr};

}  // namespace vren
