#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the browser edition into one folder: index.html holding the
page, its style, its code, the core compiled to WebAssembly (vren.js and,
beside it, vren.wasm) and the bundled exercises and examples, so that the page
needs no server and fetches nothing.

    python3 web/monta.py build-web/obj/vren.js SAIDA [EXERCICIOS_DIR]
"""
import base64
import hashlib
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
# The data as JSON with every "<" escaped: no name or text in it can close the
# script element or open a comment in it.
pagina = pagina.replace("/*DADOS*/", "window.VREN_DADOS = " + json.dumps(dados).replace("<", "\\u003c") + ";")
pagina = pagina.replace("/*NUCLEO*/", seguro(vren_js.read_text(encoding="utf-8")))
# The page's own code without its comment lines (a line that is a comment
# and nothing else): what a user's browser loads, every byte counted.
codigo = "\n".join(l for l in (web / "app.js").read_text(encoding="utf-8").splitlines()
                   if not l.lstrip().startswith("//"))
pagina = pagina.replace("/*PAGINA*/", seguro(codigo))
saida.mkdir(parents=True, exist_ok=True)
(saida / "index.html").write_text(pagina, encoding="utf-8")

# Published over http(s), the page installs as an app and works offline: its
# manifest, its icon and a service worker that keeps a copy of the page. The
# copy's name changes with the page, so that a new page replaces the old.
(saida / "icone.svg").write_text((web / "icone.svg").read_text(encoding="utf-8"), encoding="utf-8")
(saida / "manifest.webmanifest").write_text(json.dumps({
    "name": "Simulador Máquina de VREN", "short_name": "VREN", "lang": "pt-BR",
    "start_url": "./index.html", "scope": "./", "display": "standalone",
    "background_color": "#eef0f3", "theme_color": "#0b5cd5",
    "icons": [{"src": "icone.svg", "sizes": "any", "type": "image/svg+xml", "purpose": "any"}],
}, ensure_ascii=False, indent=1), encoding="utf-8")
versao = hashlib.sha256(pagina.encode("utf-8")).hexdigest()[:16]
(saida / "sw.js").write_text((web / "sw.js").read_text(encoding="utf-8").replace("VERSAO", versao), encoding="utf-8")
if not dados["exercicios"]:
    print(f"monta.py: no exercises in {exercicios}; the page offers none", file=sys.stderr)
