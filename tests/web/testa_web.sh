#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition into DIR/site and runs the page's tests on it.
#   testa_web.sh DIR VREN_RUN EXERCICIOS_DIR
set -euo pipefail
dir="$1" vren_run="$2" exercicios="$3"
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
falta=()
command -v em++ >/dev/null || falta+=("emscripten (em++)")
[ -e /usr/share/nodejs/acorn ] || falta+=("node-acorn")
command -v chromium >/dev/null || falta+=("chromium")
/usr/bin/python3 -c 'import websocket' 2>/dev/null || falta+=("python3-websocket")
if [ ${#falta[@]} -gt 0 ]; then
  echo "web_pagina: skipped, missing ${falta[*]}; bash scripts/install-deps.sh --tests installs them"
  exit 77
fi
VREN_WEB_OBJ="$dir/obj" VREN_EXERCICIOS="$exercicios" bash "$raiz/scripts/web.sh" "$dir/site"
# axe-core for the accessibility checks, as package-lock.json pins it. Without
# npm or the registry the checks are skipped with a message.
if [ ! -e "$raiz/node_modules/axe-core/axe.min.js" ]; then
  if command -v npm >/dev/null; then
    (cd "$raiz" && npm ci --no-audit --no-fund) || echo "web_pagina: npm ci failed; the accessibility checks will be skipped"
  else
    echo "web_pagina: npm is missing; the accessibility checks will be skipped"
  fi
fi
VREN_EXERCICIOS="$exercicios" /usr/bin/python3 "$raiz/tests/web/test_web.py" "$dir/site" "$vren_run"
