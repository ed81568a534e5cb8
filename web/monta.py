#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the browser edition into one folder: index.html holding the
page, its style, its code, the core compiled to WebAssembly (vren.js and,
beside it, vren.wasm) and the bundled exercises and examples, so that the page
needs no server and fetches nothing.

    python3 web/monta.py build-web/obj/vren.js SAIDA [EXERCICIOS_DIR]
"""
import base64
import json
import pathlib
import sys
import zlib

raiz = pathlib.Path(__file__).resolve().parent.parent
vren_js, saida = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
exercicios = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else raiz / "build" / "exercicios"
web = raiz / "web" / "src"


def b64(p):
    return base64.b64encode(p.read_bytes()).decode("ascii")


dados = {
    "exercicios": [{"nome": p.stem, "dados": b64(p)} for p in sorted(exercicios.glob("*.vrnx"))],
    "exemplos": [{"nome": p.stem, "dados": b64(p)}
                 for p in sorted((raiz / "data" / "exemplos").glob("*.vrn")) + sorted((raiz / "docs" / "exemplos").glob("*.vrn"))],
}
pagina = (web / "index.html").read_text(encoding="utf-8")


def seguro(js):
    # Nothing in a script may close its element.
    return js.replace("</script", "<\\/script")


# The core's WebAssembly as raw deflate in base64: a third of its size in
# the page; the page inflates it before it starts the module.
c = zlib.compressobj(9, zlib.DEFLATED, -15)
nucleo = c.compress(vren_js.with_suffix(".wasm").read_bytes()) + c.flush()
dados["nucleo"] = base64.b64encode(nucleo).decode("ascii")

pagina = pagina.replace("/*ESTILO*/", (web / "estilo.css").read_text(encoding="utf-8"))
pagina = pagina.replace("/*DADOS*/", seguro("window.VREN_DADOS = " + json.dumps(dados) + ";"))
pagina = pagina.replace("/*NUCLEO*/", seguro(vren_js.read_text(encoding="utf-8")))
# The page's own code without its comment lines (a line that is a comment
# and nothing else): what a user's browser loads, every byte counted.
codigo = "\n".join(l for l in (web / "app.js").read_text(encoding="utf-8").splitlines()
                   if not l.lstrip().startswith("//"))
pagina = pagina.replace("/*PAGINA*/", seguro(codigo))
saida.mkdir(parents=True, exist_ok=True)
(saida / "index.html").write_text(pagina, encoding="utf-8")
if not dados["exercicios"]:
    print(f"monta.py: no exercises in {exercicios}; the page offers none", file=sys.stderr)
