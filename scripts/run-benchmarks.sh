#!/usr/bin/env bash
# Runs every benchmark of a build folder (default build/release).
set -euo pipefail
build_dir=${1:-build/release}
for bench in "$build_dir"/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" --benchmark_min_time=0.2
done
