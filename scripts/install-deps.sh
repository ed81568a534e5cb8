#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages this project needs; only what is missing is
# installed. As root, or as a user through sudo:
#
#   bash scripts/install-deps.sh            # building and running the application (run.sh)
#   bash scripts/install-deps.sh --tests    # also what the tests add (test.sh)
#   bash scripts/install-deps.sh --windows  # also the cross compiler of windows.sh
#   bash scripts/install-deps.sh --web      # also emscripten, for web.sh
#   bash scripts/install-deps.sh --fuzz     # also the clang toolchain of fuzz/
#   bash scripts/install-deps.sh --list ... # the packages those would ask for, one a line
set -euo pipefail

# Building vren and vren-run, and running the application.
packages=(
  cmake g++ make
  # Qt 6 Widgets, SVG, and Qt's own texts in Portuguese.
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-svg-dev qt6-translations-l10n
  # lupdate and lrelease: the English catalogue is compiled into the programs.
  qt6-l10n-tools
  # The exercise files (.vrnx) are compressed with zlib.
  zlib1g-dev
  # vren-run's option parser (header-only).
  libcli11-dev
  # A face for the windows' texts on a machine that has none.
  fonts-dejavu-core
)

# vren-run.exe for Windows (scripts/windows.sh): Debian's mingw-w64, zlib
# built for it, and groff for its manual as text.
windows_packages=(g++-mingw-w64-x86-64 libz-mingw-w64-dev groff-base)

# The browser edition (scripts/web.sh): the core compiled to WebAssembly by
# Debian's emscripten, whose optimiser needs acorn.
web_packages=(emscripten node-acorn)

# What the tests add.
test_packages=(
  # The core's tests and the benchmarks.
  libgtest-dev libgmock-dev libbenchmark-dev
  # The application under a virtual display, with a window manager, as the
  # end-to-end tests and scripts/retratos.sh run it.
  xvfb xauth
  imagemagick xdotool openbox x11-utils
  # What a screen reader sees of the running program: the accessibility bus
  # and its Python client.
  dbus-x11 at-spi2-core python3-pyatspi
  # The PDF figures, read back by the tests.
  poppler-utils
  # Checking the desktop integration: the validators, the MIME database and
  # the lookups a desktop makes (gio, xdg-mime), and the manual pages (man).
  desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils libglib2.0-bin
  man-db
  # cpack -G DEB: dpkg-shlibdeps, and file to find the programs it reads.
  dpkg-dev file
  # pdflatex with TikZ (and latex-base's geometry and fix-cm): the tests compile
  # every TikZ figure the program writes; without it they skip with a message.
  texlive-pictures
  # The browser edition, and its tests, which drive Debian's headless chromium
  # over the DevTools protocol from Python.
  "${web_packages[@]}" chromium python3-websocket
  # vren-run.exe, built as windows.sh builds it and run under wine.
  "${windows_packages[@]}" wine64
  # unzip: the test reads the Windows zip back.
  unzip
)
# The page's accessibility checks install axe-core (package-lock.json) with
# npm ci. Debian's npm, unless a Node.js already brings its own npm (a
# Node.js package from elsewhere that includes it conflicts with Debian's).
if ! command -v npm >/dev/null; then
  test_packages+=(npm)
fi

# The libFuzzer targets in fuzz/ are built with clang.
fuzz_packages=(clang-14 libclang-rt-14-dev)

listar=0
for arg in "$@"; do
  case "$arg" in
  --tests) packages+=("${test_packages[@]}") ;;
  --windows) packages+=("${windows_packages[@]}") ;;
  --web) packages+=("${web_packages[@]}") ;;
  --fuzz) packages+=("${fuzz_packages[@]}") ;;
  --list) listar=1 ;;
  -h | --help)
    sed -n '3,11s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
  *)
    echo "install-deps: unknown option $arg (use --tests, --windows, --web, --fuzz, or nothing)" >&2
    exit 64
    ;;
  esac
done

# --list prints the packages asked for, one a line, and installs nothing.
if [ "$listar" -eq 1 ]; then
  printf '%s\n' "${packages[@]}" | awk '!visto[$0]++'
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
    echo "install-deps: installing them needs root, and sudo is not installed. Either run this as root:" >&2
    echo "    su -c 'bash $0${*:+ $*}'" >&2
    echo "or install sudo (as root: apt-get install sudo; adduser $(id -un) sudo; then log in again)." >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
