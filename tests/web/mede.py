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
        corridas(n)
        arrasto(n)
    finally:
        n.fecha()


ANBN = RAIZ / "tests" / "data" / "vrn" / "anbn.vrn"


def botao(n, palavra, macro):
    """"Realiza Computação" pressed on the page, to its end message: ms."""
    n.avalia(f"""(() => {{
      const M = vren.M;
      if (M.emExecucao()) document.getElementById('eVoltar').click();
      M.abre(new Uint8Array({json.dumps(list(ANBN.read_bytes()))}), '');
      vren.mudou();
      M.defineX({json.dumps(palavra)});
      M.defineMacro({json.dumps(macro)});
      document.getElementById('bVerifica').click();
      document.getElementById('vBotao').click();
      const d = document.getElementById('dMensagem');
      window.fimMensagem = 0;
      new MutationObserver((m, o) => {{ if (d.open) {{ window.fimMensagem = performance.now(); o.disconnect(); }} }})
        .observe(d, {{attributes: true}});
      window.inicioBotao = performance.now();
      document.getElementById('eExec').click();
    }})()""")
    n.espera("window.fimMensagem > 0", 120)
    ms = n.avalia("window.fimMensagem - window.inicioBotao")
    texto = n.avalia("document.getElementById('mTexto').textContent")
    n.avalia("document.querySelector('#mBotoes button').click(); document.getElementById('eVoltar').click()")
    assert texto == "Palavra Aceita", texto
    return ms


def nativo(palavra, *opcoes):
    vezes = []
    for _ in range(3):
        t = time.time()
        s = subprocess.run([VREN_RUN, *opcoes, "--max-steps", "0", str(ANBN)], input=palavra + "\n",
                           capture_output=True, text=True)
        vezes.append(time.time() - t)
        assert "Palavra Aceita" in s.stdout, s.stdout + s.stderr
    return min(vezes)


def corridas(n):
    n.abre("about:blank", espera=False)
    n.abre((SITE / "index.html").as_uri())
    p6000 = "a" * 6000 + "b" * 6000
    pagina = min(botao(n, p6000, False) for _ in range(3)) / 1000
    base = nativo(p6000, "--no-macro")
    print(f"a^6000 b^6000, \"Realiza Computação\" without macro steps, press to message: page {pagina:.3f} s, "
          f"vren-run --no-macro {base:.3f} s: {pagina / base:.2f}x")
    milhao = "a" * 10**6 + "b" * 10**6
    pagina = min(botao(n, milhao, True) for _ in range(3)) / 1000
    print(f"a^10^6 b^10^6, \"Realiza Computação\" (macro steps), press to message: page {pagina:.3f} s")
    d = json.dumps(list(ANBN.read_bytes()))
    vezes = []
    for _ in range(3):
        vezes.append(n.avalia(f"""(() => {{
          const M = vren.M;
          M.abre(new Uint8Array({d}), '');
          M.defineX({json.dumps(milhao)});
          const t = performance.now();
          let r = M.inicia(true, 0, true, true);
          while (r === 'CONTINUA') r = M.continua(1e12);
          if (r !== 'ACEITA') throw new Error(r);
          return performance.now() - t;
        }})()""") / 1000)
    base = nativo(milhao)
    print(f"a^10^6 b^10^6, the machine alone with macro steps (no trace): page {min(vezes):.3f} s, "
          f"vren-run {base:.3f} s: {min(vezes) / base:.2f}x (vren-run's time includes its start and reading the word)")


def arrasto(n):
    """The worst wait of an input event while a label of a 1,000-label
    program is dragged by the pointer."""
    n.abre("about:blank", espera=False)
    n.abre((SITE / "index.html").as_uri())
    n.avalia("""(() => {
      const M = vren.M;
      M.novo();
      M.defineDefinicao('a\\nb', '#', 'e', 'grande');
      for (let i = 0; i < 1000; i++) M.criaRotulo(i % 4, 40 + (i % 40) * 70, 30 + Math.floor(i / 40) * 60, 'a', true);
      for (let i = 0; i + 1 < 1000; i++) M.criaTransicao(i, i + 1, 'a');
      vren.mudou();
      window.esperas = [];
      for (const tipo of ['pointerdown', 'pointermove', 'pointerup'])
        document.addEventListener(tipo, (e) => esperas.push(performance.now() - e.timeStamp), true);
    })()""")
    x0, y0 = n.avalia("(() => { const r = document.querySelector('#tela canvas').getBoundingClientRect(); return [r.left, r.top]; })()")
    z = n.avalia("(JSON.parse(vren.M.estado()).zoom || 100) / 100")
    r = json.loads(n.avalia("vren.M.estado()"))["rotulos"][41]
    de = (x0 + (r["x"] + 30) * z, y0 + (r["y"] + 20) * z)
    n.arrasta(de, (de[0] + 150, de[1] + 90), passos=60)
    esperas = n.avalia("window.esperas")
    moveu = json.loads(n.avalia("vren.M.estado()"))["rotulos"][41] != r
    print(f"dragging a label of a 1,000-label program by the pointer ({len(esperas)} events, moved: {moveu}): "
          f"worst input wait {max(esperas):.1f} ms, median {statistics.median(esperas):.1f} ms "
          "(from the event's time stamp to its handler)")


if __name__ == "__main__":
    main()
