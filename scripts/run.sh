#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need (not what the tests add), builds
# the application with what its menus open (the bundled exercises and
# example programs), and starts it:
#
#   bash scripts/run.sh [vren's arguments, e.g. a program file]
#
# A FILE argument names a file from the folder this is called from. A new
# build folder is configured without the tests and benchmarks while their
# libraries are not installed; scripts/test.sh turns them on.
set -euo pipefail
projeto="$(cd "$(dirname "$0")/.." && pwd)"
bash "$projeto/scripts/install-deps.sh"
opcoes=(-DCMAKE_BUILD_TYPE=Release)
instalado() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
if ! instalado libgtest-dev || ! instalado libgmock-dev || ! instalado libbenchmark-dev; then
  opcoes+=(-DBUILD_TESTING=OFF -DVREN_BENCH=OFF)
fi
cmake -S "$projeto" -B "$projeto/build" "${opcoes[@]}" >/dev/null
# The target vren brings the exercises and examples with it.
cmake --build "$projeto/build" -j"$(nproc)" --target vren
if [ -x "$projeto/build/vren" ]; then
  exec "$projeto/build/vren" "$@"
fi
echo "The application is not built on this machine (Qt missing?)." >&2
exit 1
