#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
# Extra arguments go to ctest, e.g.  scripts/test.sh -L projectfile
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
