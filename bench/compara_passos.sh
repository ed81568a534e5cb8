#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Single steps against the plain table loop: run before every change of the
# interpreter's step loop. Fails (status 1) when single steps, with or without
# loop detection, or the default path on a program macro steps find nothing
# in, take more than 1.2 times the plain loop's time per label.
#
#   bench/compara_passos.sh [build/bench/bench_execucao]
set -eu
bench=${1:-build/bench/bench_execucao}
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$bench" --benchmark_filter='^BM_PassoSimples/' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$json"
python3 - "$json" <<'PY'
import json, sys
medianas = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        medianas[b["run_name"].split("modo:")[1]] = b["real_time"]
nomes = {"1": "passo simples", "2": "passo simples com detecção de laço",
         "3": "padrão (macro) sem detecção", "4": "padrão (macro) com detecção"}
base = medianas["0"]
print(f"laço simples: {base:.1f} ms por 10^7 rótulos")
falhou = False
for modo, nome in nomes.items():
    razao = medianas[modo] / base
    falhou |= razao > 1.2
    print(f"{nome}: {medianas[modo]:.1f} ms, {razao:.2f}x" + ("  <-- acima de 1.2x" if razao > 1.2 else ""))
sys.exit(1 if falhou else 0)
PY
