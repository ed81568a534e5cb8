#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a program of N read labels in a chain (default 1,320,000, about
50 MB): label i reads a and goes on to label i + 1; the last accepts. For the peak memory
of reading and compiling a large file:

  python3 bench/gera_leituras.py /tmp/leituras.vrn
  /usr/bin/time -v build/src/cli/vren-run /tmp/leituras.vrn ab
"""
import sys

caminho = sys.argv[1]
n = int(sys.argv[2]) if len(sys.argv) > 2 else 1_320_000
with open(caminho, "w", encoding="cp1252", newline="\r\n") as f:
    w = f.write
    w("leituras\n2000\n2000\n2\na\nb\n#\ne\n")
    w(f"{n + 2}\n")
    w("0\n20\n20\nPartida\n")
    for i in range(n):
        w(f"1\n{40 + i % 1900}\n{60 + i // 1900 % 1900}\nX <--- ler(X)\n")
    w("3\n20\n1960\nAceita\n")
    t = 1 + n
    w(f"{t}\n")
    w("0\n1\n\n\n0\n")
    for i in range(n):
        d = i + 2 if i + 1 < n else n + 1
        w(f"{i + 1}\n{d}\na\na\n1\n")
