#!/usr/bin/env bash
# Installs what the game or its tests need on Debian 12, skipping what is
# there already: directly as root, through sudo otherwise.
#   bash scripts/install-deps.sh game   what building and playing the game needs
#   bash scripts/install-deps.sh server what building the ranking server needs
#   bash scripts/install-deps.sh        both, and what the tests, benchmarks,
#                                       fuzzing and the package checks need
#                                       (the PostgreSQL server among them)
set -euo pipefail

game=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev libsdl2-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  qt6-wayland
)
server=(
  build-essential cmake pkg-config
  libcpp-httplib-dev libsqlite3-dev libpq-dev
)
tests=(
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth x11-utils imagemagick libx11-dev
  dbus-daemon python3-pyatspi xdotool
  weston libweston-10-dev
  dpkg-dev lintian devscripts desktop-file-utils appstream file
  postgresql sqlite3 util-linux curl chromium
)

case "${1:-all}" in
  game) packages=("${game[@]}") ;;
  server) packages=("${server[@]}") ;;
  all) packages=("${game[@]}" "${server[@]}" "${tests[@]}") ;;
  *) echo "usage: $0 [game|server]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
