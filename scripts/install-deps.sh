#!/usr/bin/env bash
# Installs the Debian 12 packages this project needs to build, test and run.
# Only what is missing is installed; run as root or through sudo.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-svg-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth
  imagemagick xdotool openbox x11-utils
  # What a screen reader sees of the running program (../shared/tools/a11y-tree).
  dbus-x11 at-spi2-core python3-pyatspi
  poppler-utils
  # The exercise files (.vrnx) are compressed with zlib.
  zlib1g-dev
  fonts-dejavu-core
  # Checking the desktop integration: the validators, the MIME database and
  # the lookups a desktop makes (gio, xdg-mime).
  desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils libglib2.0-bin
  # cpack -G DEB: dpkg-shlibdeps, and file to find the programs it reads.
  dpkg-dev file
  # pdflatex with TikZ (and latex-base's geometry and fix-cm): the tests compile
  # every TikZ figure the program writes; without it they skip with a message.
  texlive-pictures
)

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

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
