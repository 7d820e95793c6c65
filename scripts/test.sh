#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUN3_WERROR=ON -DPELUN3_TESTS=ON
cmake --build build -j"$(nproc)"
# A test that hangs fails after five minutes (unless it names its own limit)
# instead of holding the run up until CI gives up on it.
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
