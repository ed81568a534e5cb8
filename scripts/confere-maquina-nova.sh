#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's test command on a fresh machine: a new minimal Debian 12
# (bookworm) root made with mmdebstrap (the base system plus git), the working
# tree copied in (tracked files as they are now, uncommitted changes and new
# files included), and `bash scripts/test.sh` run there as root in a chroot.
# The root and everything mounted for it are removed at the end, whatever
# happens. A developer's check, not part of CI:
#
#   sudo bash scripts/confere-maquina-nova.sh
#   sudo bash scripts/confere-maquina-nova.sh COMMAND [ARG...]
#
# With a COMMAND, that runs in the copied tree instead of scripts/test.sh (a
# shell for a look around: bash -i). /proc, /sys, /dev, /dev/pts, /dev/shm, /tmp
# and /run are mounted in the root, so that Xvfb, D-Bus and the accessibility
# bus run there as on a desktop machine.
# The Debian mirror is the one this machine's apt uses. VREN_CPUS=N (default
# 6) limits the chroot to N processors, so its builds take no more than that.
# VREN_RAIZ=DIR makes the root under DIR (default /var/tmp). VREN_SUITES lists
# the suites the root's apt uses (default "bookworm bookworm-updates
# bookworm-security"); VREN_SUITES=bookworm is a machine installed without
# the security archive (an offline mirror, a pinned snapshot), which gets the
# main suite's older chromium, for one.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
  echo "confere-maquina-nova: run it as root: su -c 'bash $0' (or sudo bash $0)" >&2
  exit 1
fi

comando=(bash scripts/test.sh)
[ $# -eq 0 ] || comando=("$@")

inicio=$(date +%s)
raiz=""
montados=()
limpa() {
  local status=$?
  local i
  for ((i = ${#montados[@]} - 1; i >= 0; i--)); do
    umount "${montados[i]}" 2>/dev/null || umount -l "${montados[i]}" || true
  done
  if [ -n "$raiz" ] && [ -d "$raiz" ]; then
    # Never follow a mount that is still there into this machine's files.
    if findmnt -rn -o TARGET | grep -q "^$raiz/"; then
      echo "confere-maquina-nova: something is still mounted under $raiz; the root was left in place" >&2
    else
      rm -rf --one-file-system "$raiz"
    fi
  fi
  local fim
  fim=$(date +%s)
  echo "confere-maquina-nova: total time $(((fim - inicio) / 60)) min $(((fim - inicio) % 60)) s, exit status $status" >&2
  exit "$status"
}
trap limpa EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if ! command -v mmdebstrap >/dev/null; then
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends mmdebstrap
fi

# The bookworm sources this machine's apt is configured with (the main suite,
# its updates and the security archive), as lines of the new root's sources.list.
suites=${VREN_SUITES:-bookworm bookworm-updates bookworm-security}
fontes=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
  awk -v suites=" $suites " 'index(suites, " " $2 " ") { c[$1 " " $2] = c[$1 " " $2] " " $3 }
       END { for (k in c) print "deb " k c[k] }' | sort -u)
if [ -z "$fontes" ]; then
  fontes=$(for s in $suites; do
    case "$s" in
    *-security) echo "deb http://deb.debian.org/debian-security $s main" ;;
    *) echo "deb http://deb.debian.org/debian $s main" ;;
    esac
  done)
fi
echo "confere-maquina-nova: apt sources:"
echo "$fontes" | sed 's/^/  /'

raiz=$(mktemp -d "${VREN_RAIZ:-/var/tmp}/vren-maquina-nova.XXXXXX")
chmod 755 "$raiz"
echo "$fontes" | mmdebstrap --mode=root --variant=minbase --include=git bookworm "$raiz" -

# The working tree as it is now.
mkdir -p "$raiz/root/vren"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf - | tar -xf - -C "$raiz/root/vren"

monta() {
  local destino="$raiz$1"
  shift
  mkdir -p "$destino"
  mount "$@" "$destino"
  montados+=("$destino")
}
monta /proc -t proc proc
monta /sys -t sysfs sysfs
monta /dev --bind /dev
monta /dev/pts --bind /dev/pts
monta /dev/shm -t tmpfs tmpfs -o mode=1777
monta /tmp -t tmpfs tmpfs -o mode=1777
monta /run -t tmpfs tmpfs -o mode=755

cpus=${VREN_CPUS:-6}
ultimo=$(($(nproc --all) - 1))
[ "$cpus" -gt "$((ultimo + 1))" ] && cpus=$((ultimo + 1))
# A new login's environment: nothing of this session leaks in.
taskset -c "0-$((cpus - 1))" chroot "$raiz" /usr/bin/env -i \
  HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c 'cd /root/vren && exec "$@"' comando "${comando[@]}"
echo "confere-maquina-nova: ${comando[*]} passed on a fresh machine"
