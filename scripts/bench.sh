#!/usr/bin/env bash
# Builds an optimised tree in build-bench/ and runs the benchmarks.
# Extra arguments go to every benchmark, e.g. scripts/bench.sh --benchmark_filter=mischen
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build bench

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELIN_BENCH=ON >/dev/null
benches=(core_bench)
cmake --build build-bench --target "${benches[@]}"
for bench in "${benches[@]}"; do
  echo "== $bench"
  build-bench/bin/"$bench" "$@"
done
