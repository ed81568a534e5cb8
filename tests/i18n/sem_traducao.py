#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists every text of the sources without an English translation.

    sem_traducao.py CATALOGO.ts FONTES LUPDATE [OPCOES DO LUPDATE...] -- PASTA...

lupdate reads the sources into a copy of the catalogue (the sources as they are
now, not as the catalogue last saw them); every text whose translation is
missing or unfinished there is listed, and the status is 1 when there is one.
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def main() -> int:
    catalogo, fontes, lupdate = sys.argv[1], sys.argv[2], sys.argv[3]
    resto = sys.argv[4:]
    separador = resto.index("--")
    opcoes, pastas = resto[:separador], resto[separador + 1:]
    with tempfile.TemporaryDirectory(prefix="vren-traducoes-") as pasta:
        copia = Path(pasta) / "vren_en.ts"
        shutil.copyfile(catalogo, copia)
        feito = subprocess.run([lupdate, *opcoes, *pastas, "-ts", str(copia)], cwd=fontes,
                               capture_output=True, text=True)
        if feito.returncode != 0:
            print(feito.stdout + feito.stderr, file=sys.stderr)
            print("lupdate failed", file=sys.stderr)
            return 2
        raiz = ET.parse(copia).getroot()
    faltam = []
    total = 0
    for contexto in raiz.iter("context"):
        nome = contexto.findtext("name")
        for m in contexto.iter("message"):
            t = m.find("translation")
            tipo = t.get("type") if t is not None else "unfinished"
            if tipo in ("obsolete", "vanished"):
                continue
            total += 1
            if t is None or tipo == "unfinished" or not (t.text or "").strip():
                faltam.append(f"{nome}: {m.findtext('source')!r}")
    if total == 0:
        print("lupdate found no text in the sources", file=sys.stderr)
        return 2
    for f in faltam:
        print("without English:", f)
    print(f"{len(faltam)} of {total} texts without an English translation")
    return 1 if faltam else 0


if __name__ == "__main__":
    sys.exit(main())
