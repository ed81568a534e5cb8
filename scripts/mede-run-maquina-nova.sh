#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `bash scripts/run.sh` costs a newcomer on a fresh machine: in a new
# minimal Debian 12 root (scripts/confere-maquina-nova.sh), the packages it
# installs, the megabytes apt downloads and puts on disk, and the time from
# its start to the main window on the screen. The root's display is an Xvfb
# of this machine (reached through its abstract socket, which a chroot
# shares); when the main window shows, a screenshot is taken and the
# application is closed. A developer's measurement, not part of CI:
#
#   sudo bash scripts/mede-run-maquina-nova.sh [SCREENSHOT.png]
#
# (The title is matched as "M.*quina": X keeps the window name in Latin-1.)
# Needs Xvfb, xdotool and ImageMagick's import (install-deps.sh --tests).
# VREN_CPUS=N (default 2) limits the root to N processors; VREN_RAIZ=DIR as
# for confere-maquina-nova.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
retrato="${1:-/tmp/vren-run-maquina-nova.png}"

if [ "$(id -u)" -ne 0 ]; then
  echo "mede-run-maquina-nova: run it as root: su -c 'bash $0' (or sudo bash $0)" >&2
  exit 1
fi
for programa in Xvfb xdotool import; do
  command -v "$programa" >/dev/null || {
    echo "mede-run-maquina-nova: $programa is missing: bash scripts/install-deps.sh --tests" >&2
    exit 1
  }
done

tela=""
for n in $(seq 70 99); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    tela=$n
    break
  fi
done
[ -n "$tela" ] || { echo "mede-run-maquina-nova: no free display :70 to :99" >&2; exit 1; }

marca=".mede-run-$$"
registro=$(mktemp)
xvfb=""
confere=""
termina() {
  local status=$?
  [ -z "$confere" ] || kill "$confere" 2>/dev/null || true
  [ -z "$confere" ] || wait "$confere" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -f "$registro"
  exit "$status"
}
trap termina EXIT

Xvfb ":$tela" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  DISPLAY=":$tela" xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

# In the root: the packages before, the moment run.sh starts, run.sh itself
# (which ends when the application is closed), the packages after.
VREN_CPUS="${VREN_CPUS:-2}" bash scripts/confere-maquina-nova.sh env DISPLAY=":$tela" bash -c '
  conta() { dpkg-query -W -f="\${Status}\n" | grep -c "install ok installed"; }
  echo "mede: packages before: $(conta)"
  date +%s.%N > '"$marca"'
  bash scripts/run.sh
  echo "mede: packages after: $(conta)"
  echo "mede: processors: $(nproc)"
' >"$registro" 2>&1 &
confere=$!

# The moment run.sh started, read from the root's copy of the tree.
inicio=""
while [ -z "$inicio" ]; do
  kill -0 "$confere" 2>/dev/null || { cat "$registro" >&2; echo "mede-run-maquina-nova: the root ended early" >&2; exit 1; }
  for f in "${VREN_RAIZ:-/var/tmp}"/vren-maquina-nova.*/root/vren/"$marca"; do
    [ -s "$f" ] && inicio=$(cat "$f")
  done
  sleep 0.2
done

# The main window, visible.
janela=""
while [ -z "$janela" ]; do
  kill -0 "$confere" 2>/dev/null || { cat "$registro" >&2; echo "mede-run-maquina-nova: run.sh ended before a window showed" >&2; exit 1; }
  janela=$(DISPLAY=":$tela" xdotool search --onlyvisible --name '^Simulador M.*quina de VREN$' 2>/dev/null | head -n 1 || true)
  [ -n "$janela" ] || sleep 0.2
done
fim=$(date +%s.%N)
sleep 1
DISPLAY=":$tela" import -window root "$retrato"
pid=$(DISPLAY=":$tela" xdotool getwindowpid "$janela")
kill "$pid"
wait "$confere" || true
confere=""

sed -n -e 's/^mede: //p' -e '/newly installed/p' -e '/^Need to get/p' -e '/^After this operation/p' "$registro"
awk -v a="$inicio" -v b="$fim" 'BEGIN { printf "from run.sh to the main window: %.0f s\n", b - a }'
echo "screenshot: $retrato"
