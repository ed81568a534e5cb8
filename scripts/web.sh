#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition into one folder (build-web/site by default, or
# the folder given): index.html, which holds the page, its code and the core
# compiled to WebAssembly, so that it opens from disk (file://) or from any
# static web host. Installs what is missing of what it needs (Debian's
# emscripten and node-acorn: scripts/install-deps.sh --web).
#
#   bash scripts/web.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
raiz="$PWD"
saida="${1:-$raiz/build-web/site}"
obj="${VREN_WEB_OBJ:-$raiz/build-web/obj}"
mkdir -p "$saida" "$obj"

if ! command -v em++ >/dev/null || [ ! -e /usr/share/nodejs/acorn ]; then
  bash "$raiz/scripts/install-deps.sh" --web
fi
# The core reports bad files and exhausted memory by exceptions that it catches
# itself: -fexceptions keeps them catchable in WebAssembly.
# emscripten's JavaScript optimiser needs Debian's acorn module.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# Debian's emscripten keeps its cache under /usr/share; a user without write
# access there gets a cache of their own.
if [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="$raiz/build-web/emcache"
fi

fontes=(
  src/model/programa.cpp src/model/variavel_x.cpp src/model/cp1252.cpp src/model/idioma.cpp web/src/idioma_web.cpp
  src/engine/verificacao.cpp src/engine/traco.cpp src/engine/resultado.cpp src/engine/compilacao.cpp
  src/engine/execucao.cpp src/engine/laco_rapido.cpp src/engine/deteccao_laco.cpp src/engine/passo_macro.cpp
  src/engine/passo.cpp src/engine/estado.cpp src/engine/historico.cpp
  src/engine/correcao.cpp src/engine/lote.cpp src/engine/exercicio.cpp src/engine/exercicio_arquivo.cpp
  src/engine/exercicio_correcao.cpp src/engine/exercicio_amostra.cpp src/engine/exercicio_retorno.cpp
  src/files/vrn.cpp src/files/substitui.cpp
  src/session/pilha.cpp src/session/comandos.cpp src/session/edicao.cpp src/session/texto.cpp src/session/exercicio.cpp
  src/session/execucao.cpp src/session/pontos.cpp src/session/sessao.cpp src/session/palavras.cpp
  src/figure/geometria.cpp src/figure/svg.cpp src/figure/tikz.cpp src/figure/texto_fig.cpp src/figure/vista.cpp
  web/src/bindings.cpp
)
objetos=()
pids=()
for f in "${fontes[@]}"; do
  o="$obj/$(echo "$f" | tr / _).o"
  objetos+=("$o")
  if [ ! -e "$o" ] || [ "$f" -nt "$o" ] || [ -n "$(find src/model src/engine src/files src/figure src/session web/src -name '*.h' -newer "$o" -print -quit)" ]; then
    # The page loads as one file: the code is optimised for size, but for
    # the interpreter's loops, its loop detection and X's queue, which are
    # optimised for speed (the figure's redraw takes the same time either
    # way: tests/web/mede.py).
    nivel=-Os
    case "$f" in
      src/engine/execucao.cpp | src/engine/laco_rapido.cpp | src/engine/deteccao_laco.cpp | \
        src/engine/passo_macro.cpp | src/engine/passo.cpp | src/engine/estado.cpp | src/engine/historico.cpp | \
        src/model/variavel_x.cpp | src/engine/traco.cpp | src/session/execucao.cpp) nivel=-O3 ;;
    esac
    em++ -std=c++20 "$nivel" -fexceptions -Wall -Wextra -Isrc -Iweb/src/zlib -c "$f" -o "$o" &
    pids+=($!)
    if [ ${#pids[@]} -ge 3 ]; then wait "${pids[0]}" || exit 1; pids=("${pids[@]:1}"); fi
  fi
done
for p in "${pids[@]}"; do wait "$p" || exit 1; done
zo="$obj/zlib.o"
if [ ! -e "$zo" ] || [ web/src/zlib/zlib.c -nt "$zo" ]; then
  emcc -Os -Iweb/src/zlib -c web/src/zlib/zlib.c -o "$zo"
fi

# emmalloc: the small allocator keeps the page within 1 MB, at no cost to a
# run's speed (tests/web/mede.py). The WebAssembly is written beside the
# script (vren.wasm): monta.py puts it in the page compressed, and the page
# inflates it with the browser's own DecompressionStream and hands it to the
# module, so that it is fetched from nowhere.
em++ -Os -fexceptions --bind "${objetos[@]}" "$zo" -o "$obj/vren.js" \
  -sMODULARIZE=1 -sEXPORT_NAME=CriaVren -sENVIRONMENT=web,worker \
  -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=1GB -sINITIAL_MEMORY=32MB -sMALLOC=emmalloc

# The bundled exercises are made by vren-run from their model answers: those
# of the build folder (VREN_EXERCICIOS, or build/exercicios).
exercicios="${VREN_EXERCICIOS:-$raiz/build/exercicios}"
if ! ls "$exercicios"/*.vrnx >/dev/null 2>&1; then
  nativo="$raiz/build-web/nativo"
  cmake -S . -B "$nativo" -DCMAKE_BUILD_TYPE=Release -DVREN_GUI=OFF -DVREN_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$nativo" -j3 --target vren_exercicios >/dev/null
  exercicios="$nativo/exercicios"
fi
python3 web/monta.py "$obj/vren.js" "$saida" "$exercicios"
echo "web.sh: the browser edition is in $saida (open $saida/index.html, or publish the folder)"
