#!/usr/bin/env bash
# Installs what the game needs, builds the game folder (the game alone, no
# test programs) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh game
# A build folder that is new gets the game alone; one the test command made
# keeps its test programs and the ranking server.
options=()
[ -f build/CMakeCache.txt ] || options=(-DPELUN3_TESTS=OFF -DPELUN3_SERVER=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "pelun3 is built in build/game/, but there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set): start it from a desktop session." >&2
  exit 1
fi
exec build/game/pelun3
