#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the application, and starts it:
#
#   bash scripts/run.sh [vren's arguments, e.g. a program file]
#
# A FILE argument names a file from the folder this is called from.
set -euo pipefail
projeto="$(cd "$(dirname "$0")/.." && pwd)"
bash "$projeto/scripts/install-deps.sh"
cmake -S "$projeto" -B "$projeto/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$projeto/build" -j"$(nproc)" --target vren
if [ -x "$projeto/build/vren" ]; then
  exec "$projeto/build/vren" "$@"
fi
echo "The application is not built on this machine (Qt missing?)." >&2
exit 1
