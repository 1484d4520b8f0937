#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it, optionally with a project file:
#   scripts/run.sh [project.dknx]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target qivo_program
args=()
[ $# -gt 0 ] && args+=("$(realpath "$1")")
exec build/app/qivo-knx "${args[@]}"
