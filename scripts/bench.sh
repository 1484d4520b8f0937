#!/usr/bin/env bash
# Builds the program and runs every benchmark, one after the other. Each prints
# its figures and, where it has one, the anchor measured in the same run and the
# ratio. Extra arguments go to every benchmark, e.g.  scripts/bench.sh --benchmark_filter=500
# Run it on a quiet machine: the anchors share the cores with nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
status=0
for bench in build/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  QT_QPA_PLATFORM=offscreen QIVO_APP_DIR="$PWD/build/app" "$bench" "$@" || status=1
done
exit $status
