#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (what building, running and the tests need),
# builds, and runs every test; then runs the core's
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer. The
# second stage runs even when a test of the first fails; the exit status is
# then that failure's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
jobs="$(nproc)"
status=0

# The tests and benchmarks on, also in a folder run.sh configured without them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DVREN_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" || status=$?

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DVREN_SANITIZE=ON -DVREN_GUI=OFF -DVREN_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" || status=$?

if [ "$status" -ne 0 ]; then
  echo "test.sh: some tests failed (see above)" >&2
fi
exit "$status"
