#!/usr/bin/env bash
# Installs what the ranking server needs, builds it and starts it on the
# embedded SQLite database: http://127.0.0.1:8080/ by default. Options go to
# the server (bash scripts/ranking.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh server
# A build folder that is new gets the server alone (no window, no tests);
# one the other commands made keeps what it has.
options=()
[ -f build/CMakeCache.txt ] || options=(-DPELUN3_WINDOW=OFF -DPELUN3_TESTS=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUN3_SERVER=ON "${options[@]}"
cmake --build build -j"$(nproc)" --target pelun3-ranking
exec build/game/pelun3-ranking "$@"
