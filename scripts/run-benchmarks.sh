#!/usr/bin/env bash
# Runs every benchmark of a build folder once, as a smoke run: each over a
# small archive, one repetition, no figure checked. A benchmark that fails
# or crashes fails the run.
#   bash scripts/run-benchmarks.sh build/test
set -euo pipefail
build=${1:?build folder}
export TECNODESK_BENCH_SMOKE=1
for bench in "$build"/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" --benchmark_min_time=0.01 >/dev/null 2>"$build/bench/last-run.log" || { cat "$build/bench/last-run.log"; exit 1; }
done
