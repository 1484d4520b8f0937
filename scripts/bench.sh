#!/usr/bin/env bash
# Builds the benchmarks, the programs they start and the program itself, runs
# the benchmarks behind the README's performance table and prints that table:
# each figure beside its anchor measured in the same run, the ratio, the goal
# and whether it was met. Every benchmark's own output goes to the terminal as
# it runs, and its JSON to build/bench/results/.
# Run it on a quiet machine: the anchors share the cores with nothing else.
# The other benchmarks run by hand: build/bench/bench_<name>.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target benchmarks

results=build/bench/results
rm -rf "$results"
mkdir -p "$results"
export QT_QPA_PLATFORM=offscreen
export QIVO_APP_DIR="$PWD/build/app"

# run <benchmark> [filter]: its figures on the terminal, its JSON in $results.
run() {
  local name=$1 filter=${2:-.}
  echo "== $name" >&2
  "build/bench/$name" --benchmark_filter="$filter" \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json >&2 ||
    echo "$name failed" >&2
}

run bench_script_compiler 'BM_CompileAgainstLuac'
run bench_startup
run bench_projectfile 'BM_SaveOpenAgainstZip'
run bench_redraw_plan 'BM_RedrawPlan/'
run bench_transfer_package 'BM_TransferPackage/plans:100/threads:0'
run bench_hostile_pictures

echo >&2
python3 bench/bench_table.py "$results"
