#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds vren-run for Windows: the Qt-free core and the command-line runner
# cross-compiled with Debian's mingw-w64 (its -posix flavour, which has
# std::thread) and linked statically with zlib, into one vren-run.exe that
# needs nothing installed. It goes into a zip with its manual as text, in
# Portuguese (vren-run.txt) and English (vren-run.en.txt), with CR LF lines:
#
#   bash scripts/windows.sh [FOLDER]   # FOLDER/vren-run-VERSION-windows.zip (default build-windows)
#
# Installs what is missing of what it needs (install-deps.sh --windows).
# windows/compat supplies the POSIX calls the sources make that Windows
# lacks; the sources themselves are the Linux build's.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz="$PWD"
saida="$(mkdir -p "${1:-$raiz/build-windows}" && cd "${1:-$raiz/build-windows}" && pwd)"
bash scripts/install-deps.sh --windows

versao="$(sed -n 's/^project(vren VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
cxx=x86_64-w64-mingw32-g++-posix
obj="$saida/obj"
pacote="$saida/vren-run-$versao-windows"
rm -rf "$pacote"
mkdir -p "$obj" "$pacote"

# The core's table of English messages, generated from the catalogue by a
# program of the build machine, as the Linux build makes it.
g++ -std=c++20 -O2 -o "$obj/tabela_ingles" cmake/TabelaIngles.cpp
"$obj/tabela_ingles" translations/vren_en.ts "$obj/tabela_ingles.cpp"

# CLI11, vren-run's option parser, is a library of headers: Debian's, seen
# through a folder of its own so that the rest of /usr/include (the build
# machine's C library) stays out of the cross compiler's way.
mkdir -p "$obj/include"
ln -sfn /usr/include/CLI "$obj/include/CLI"

fontes=(src/model/*.cpp src/engine/*.cpp src/files/*.cpp src/figure/*.cpp src/session/*.cpp src/cli/*.cpp
  "$obj/tabela_ingles.cpp" windows/compat/vren_windows.cpp)
opcoes=(-std=c++20 -O2 -Wall -Wextra -Isrc -Iwindows/compat -I"$obj/include" -include vren_windows.h
  "-DVREN_VERSAO=\"$versao\"")
objetos=()
for f in "${fontes[@]}"; do
  objetos+=("$obj/$(printf '%s' "$f" | tr '/' '_').o")
done
# Each source into its object, as many at once as there are processors.
compila() {
  echo "windows.sh: $1"
  "$cxx" "${opcoes[@]}" -c "$1" -o "$2" || touch "$obj/falhou"
}
rm -f "$obj/falhou"
for i in "${!fontes[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  compila "${fontes[i]}" "${objetos[i]}" &
done
wait
if [ -e "$obj/falhou" ]; then
  echo "windows.sh: the sources did not all compile (see above)" >&2
  exit 1
fi
"$cxx" -static -s -O2 -o "$pacote/vren-run.exe" "${objetos[@]}" -lz -lshell32 -Wl,--wrap=main

# The manual pages as text for Notepad: CR LF, no overstriking.
for lingua in "" en; do
  fonte="data/vren-run${lingua:+.$lingua}.1.in"
  sed "s/@PROJECT_VERSION@/$versao/g" "$fonte" |
    groff -k -Kutf8 -man -Tutf8 -P-cbou -rLL=78n -rLT=78n 2>/dev/null |
    sed 's/$/\r/' >"$pacote/vren-run${lingua:+.$lingua}.txt"
done

rm -f "$pacote.zip"
(cd "$saida" && cmake -E tar cf "$pacote.zip" --format=zip "$(basename "$pacote")")
echo "windows.sh: $pacote.zip ($(stat -c %s "$pacote.zip") bytes)"
