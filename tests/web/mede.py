# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures of the browser edition, measured in headless chromium on this
machine: the page's size, the time until it is ready to edit when opened from
disk, the run speed per step against vren-run's on the same program, and
the redraw of a flowchart of 1,000 labels.

    /usr/bin/python3 tests/web/mede.py [SITE_DIR [VREN_RUN]]
"""

import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from cdp import Navegador  # noqa: E402

RAIZ = pathlib.Path(__file__).resolve().parents[2]
SITE = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else RAIZ / "build-web" / "site"
VREN_RUN = sys.argv[2] if len(sys.argv) > 2 else str(RAIZ / "build" / "vren-run")
PASSOS = 100_000_000

# A program that rotates X for ever: read a, append a; read b, append b.
GIRA = """(() => {
  const M = vren.M;
  M.novo();
  M.defineDefinicao('a\\nb', '#', 'e', 'gira');
  M.criaRotulo(0, 100, 40, '', false);
  M.criaRotulo(1, 100, 140, '', false);
  M.criaRotulo(2, 40, 240, 'a', false);
  M.criaRotulo(2, 160, 240, 'b', false);
  M.criaRotulo(3, 260, 240, '', true);
  M.criaTransicao(0, 1, '');
  M.criaTransicao(1, 2, 'a');
  M.criaTransicao(1, 3, 'b');
  M.criaTransicao(1, 4, 'e');
  M.criaTransicao(2, 1, '');
  M.criaTransicao(3, 1, '');
  vren.mudou();
  return Array.from(M.grava());
})()"""


def main():
    n = Navegador()
    try:
        tamanho = sum(p.stat().st_size for p in SITE.iterdir())
        print(f"page: {tamanho:,} bytes in {SITE} (everything it loads)")
        prontos = []
        for _ in range(5):
            n.abre("about:blank", espera=False)
            n.abre((SITE / "index.html").as_uri())
            prontos.append(float(n.avalia("document.body.dataset.prontoEm")))
        print(f"ready to edit from file://: median {statistics.median(prontos):.0f} ms, max {max(prontos):.0f} ms "
              "(performance.now() when the page has drawn the empty program)")

        dados = bytes(n.avalia(GIRA))
        arquivo = pathlib.Path(tempfile.mkdtemp()) / "gira.vrn"
        arquivo.write_bytes(dados)
        vezes = []
        for _ in range(3):
            r = n.avalia(f"""(() => {{
              const M = vren.M;
              M.defineX('ab');
              const t = performance.now();
              let r = M.inicia(true, {PASSOS}, false, false);
              while (r === 'CONTINUA') r = M.continua(1e9);
              return [performance.now() - t, r, M.passosCorrida()];
            }})()""")
            assert r[1] == "LIMITE" and r[2] == PASSOS, r
            vezes.append(r[0] / 1000)
        pagina = min(vezes)
        nativo = []
        for _ in range(3):
            t = time.time()
            s = subprocess.run([VREN_RUN, "--no-loop-detection", "--no-macro", "--max-steps", str(PASSOS), str(arquivo), "ab"],
                               capture_output=True, text=True)
            nativo.append(time.time() - t)
            assert "limite de passos" in s.stdout, s.stdout
        print(f"run of {PASSOS:,} steps (no loop detection, no macro steps, no trace): page {pagina:.2f} s "
              f"({pagina / PASSOS * 1e9:.2f} ns/step), vren-run {min(nativo):.2f} s "
              f"({min(nativo) / PASSOS * 1e9:.2f} ns/step): {pagina / min(nativo):.2f}x")

        r = n.avalia("""(() => {
          const M = vren.M;
          M.novo();
          M.defineDefinicao('a\\nb', '#', 'e', 'grande');
          for (let i = 0; i < 1000; i++) M.criaRotulo(i % 4, 40 + (i % 40) * 70, 30 + Math.floor(i / 40) * 60, 'a', true);
          for (let i = 0; i + 1 < 1000; i++) M.criaTransicao(i, i + 1, 'a');
          vren.mudou();
          const medidas = [], repinturas = [];
          for (let k = 0; k < 30; k++) {
            let t = performance.now();
            vren.ui.chaveItens = null;  // the figure anew from the core
            vren.desenha();
            // Reading a pixel back waits until the canvas has really painted.
            document.querySelector('#tela canvas').getContext('2d').getImageData(0, 0, 1, 1);
            medidas.push(performance.now() - t);
            t = performance.now();
            vren.desenha();  // the same figure, as during a rubber band
            document.querySelector('#tela canvas').getContext('2d').getImageData(0, 0, 1, 1);
            repinturas.push(performance.now() - t);
          }
          medidas.sort((a, b) => a - b);
          repinturas.sort((a, b) => a - b);
          return [medidas[15], medidas[29], 0, repinturas[15], repinturas[29]];
        })()""")
        print(f"redraw of 1,000 labels and 999 read transitions: the figure anew from the core and painted: "
              f"median {r[0]:.1f} ms, worst {r[1]:.1f} ms of 30; the same figure repainted (rubber band, cursor): "
              f"median {r[3]:.1f} ms, worst {r[4]:.1f} ms (the canvas read back, so that its painting is counted)")
    finally:
        n.fecha()


if __name__ == "__main__":
    main()
