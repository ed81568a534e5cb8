#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the user guide's screenshots again (docs/*.png, and docs/en/*.png of
# the English interface) and its example
# program (docs/exemplos/par-de-as.vrn), on a virtual screen (Xvfb) with a
# window manager (openbox):
#
#   bash scripts/retratos.sh
#
# First vren_guia uses the application through its real windows as a student
# does: define, draw, word, verify, run, trace, step (one PNG per stage), and
# saves the program it drew. Then the installed-style start: build/vren with
# that file, as a double click in the file manager starts it (the splash,
# then the program open).
#
# VREN_TELA=:N picks the X display (default: a free one chosen by Xvfb);
# VREN_TAMANHO=LxA the screen size (default 1366x768).
set -euo pipefail
cd "$(dirname "$0")/.."
# Xvfb, openbox and the test support vren_guia is built with.
bash scripts/install-deps.sh --tests
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$(nproc)" --target vren vren_guia

pasta=docs
tamanho="${VREN_TAMANHO:-1366x768}"
temporario="$(mktemp -d)"
pids=()
encerra() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$temporario"
}
trap encerra EXIT

if [ -n "${VREN_TELA:-}" ]; then
  Xvfb "$VREN_TELA" -screen 0 "${tamanho}x24" -nolisten tcp >"$temporario/xvfb.log" 2>&1 &
  pids+=($!)
  tela="$VREN_TELA"
else
  Xvfb -displayfd 5 -screen 0 "${tamanho}x24" -nolisten tcp 5>"$temporario/tela" >"$temporario/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$temporario/tela" ] && break; sleep 0.1; done
  tela=":$(cat "$temporario/tela")"
fi
export DISPLAY="$tela"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || {
  echo "retratos: Xvfb did not start on $tela" >&2
  cat "$temporario/xvfb.log" >&2
  exit 1
}
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# A new user's session: no settings, no runtime folder of its own.
export XDG_RUNTIME_DIR="$temporario/runtime" XDG_CONFIG_HOME="$temporario/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

mkdir -p "$pasta"
build/tests/desktop/vren_guia "$pasta"
# The same pictures of the English interface, for the English guide.
mkdir -p "$pasta/en"
VREN_IDIOMA=en build/tests/desktop/vren_guia "$pasta/en"
rm -rf "$pasta/en/exemplos"

# vren with a file, as the launcher's "vren %f" runs it.
build/vren "$pasta/exemplos/par-de-as.vrn" &
vren=$!
pids+=("$vren")
sleep 1.5
import -window root "$pasta/abertura.png"
# Only the splash, without the empty screen around it.
convert "$pasta/abertura.png" -trim +repage "$pasta/abertura.png"
# (The pattern leaves the accent out: xdotool's expressions do not match every
# accented title as the window has it.)
timeout 30 xdotool search --sync --onlyvisible --pid "$vren" --name '^Simulador M.quina de VREN$' >/dev/null
# The splash stays 4 s; then the main window with the program open.
sleep 5
import -window root "$pasta/aberto.png"
kill "$vren"

ls -l "$pasta"/*.png "$pasta"/exemplos/*.vrn
