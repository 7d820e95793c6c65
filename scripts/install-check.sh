#!/usr/bin/env bash
# Checks the installed game as a player gets it: builds the Debian package
# twice and compares the two (the package is reproducible), runs lintian and
# hardening-check on it and validates its desktop entry and AppStream
# metadata; then installs the game into a temporary prefix that is made
# read-only, and plays it there under Xvfb with a fresh HOME, and again from
# the package unpacked with dpkg-deb -x into another folder (the tree is
# relocatable):
#   - the first start makes ~/.local/share/pelun3 with the clean records;
#   - a close writes ex.dat there, and a second start keeps the records;
#   - XDG_DATA_HOME moves the records; without any data folder the game shows
#     its error box and plays on;
#   - --help, --version and a wrong option answer without a display;
#   - the window's class matches the desktop entry, its icon name is ペルン3,
#     -reverse does not mirror it, and --no-flash shows no black title frame;
#   - the install tree is unchanged byte for byte, and nothing is written into
#     the folder the game was started from.
# As root the game is played as the user nobody, so that the read-only tree
# really is read-only to it.
#
#   bash scripts/install-check.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUN3_WERROR=ON
fi
cmake --build "$build" -j"$(nproc)"
close_window=$(realpath "$build/tests/window/close_window")
[ -x "$close_window" ] || { echo "FAIL: $build has no tests/window/close_window"; exit 1; }

work=$(mktemp -d /tmp/pelun3-install-check.XXXXXX)
chmod 755 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

checks=0
failures=0
pass() { echo "ok: $*"; checks=$((checks + 1)); }
fail() { echo "FAIL: $*"; checks=$((checks + 1)); failures=$((failures + 1)); }
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# --- The package and its validators --------------------------------------
echo "== the package"
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log") ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/pelun3_*.deb)
dpkg-deb --info "$deb"
# A second run over the same build gives the same bytes.
(cd "$build" && cpack -G DEB -B "$work/package-again" >"$work/cpack-again.log") ||
  { cat "$work/cpack-again.log"; exit 1; }
check "two package builds are byte for byte the same" cmp "$deb" "$work/package-again/$(basename "$deb")"
version=$(dpkg-deb --field "$deb" Version)
project_version=$(sed -n 's/^project(pelun3 VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
check "the package's version $version is the project's" [ "$version" = "$project_version" ]
depends=$(dpkg-deb --field "$deb" Depends)
for needed in fonts-ipafont-gothic fonts-ipafont-mincho libqt6widgets6 libsdl2-2.0-0; do
  check "the package depends on $needed" grep -q "$needed" <<<"$depends"
done
check "the package recommends qt6-wayland" [ "$(dpkg-deb --field "$deb" Recommends)" = "qt6-wayland" ]
check "the package suggests an input method" \
  [ "$(dpkg-deb --field "$deb" Suggests)" = "fcitx5-frontend-qt6 | ibus" ]
# Run as root, lintian says it would rather not; it checks all the same.
lintian --version
lintian --fail-on error,warning --display-info --show-overrides --tag-display-limit 0 "$deb" \
  >"$work/lintian.log" 2>&1 && status=0 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
check "lintian: no error, no warning" [ "$status" -eq 0 ]
check "lintian: no E: or W: line" bash -c "! grep -q '^[EW]:' '$work/lintian.log'"
check "lintian: no hardening tag, shown or overridden" bash -c "! grep -q 'hardening' '$work/lintian.log'"

unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
# Debian's hardening, in the packaged binary as in the installed one. The
# control-flow marks (-fcf-protection) are in every object of the game, but
# the linker keeps them only when every input has them, and Debian 12's C
# start files (crt1.o, crti.o) have none: no binary of Debian 12 passes that
# test (cmake, weston: "Control flow integrity: no"), so it is checked on the
# game's own objects instead.
hardening() { hardening-check --nocfprotection "$1"; }
check "hardening-check: the packaged game" hardening "$unpacked/usr/games/pelun3"
objects_without_marks() {  # the game's objects without the IBT and SHSTK marks
  find "$build/src" -name '*.o' -print0 | xargs -0 -n 1 sh -c \
    'readelf -n "$0" | grep -q "x86 feature: IBT, SHSTK" || echo "$0"'
}
if [ "$(uname -m)" = x86_64 ]; then
  check "every object of the game has the control-flow marks" [ -z "$(objects_without_marks)" ]
fi
check "the packaged game is stripped" bash -c "file '$unpacked/usr/games/pelun3' | grep -q ', stripped'"
check "the package carries the licence" \
  grep -qx 'License: Expat' "$unpacked/usr/share/doc/pelun3/copyright"

desktop=$unpacked/usr/share/applications/pelun3.desktop
check "desktop-file-validate" desktop-file-validate "$desktop"
metainfo=$(ls "$unpacked"/usr/share/metainfo/*.metainfo.xml)
check "appstreamcli validate --pedantic --no-net" appstreamcli validate --pedantic --no-net "$metainfo"
check "the metainfo names the licence" grep -q '<project_license>MIT</project_license>' "$metainfo"
check "the metainfo's release is the project's" grep -q "<release version=\"$project_version\"" "$metainfo"
check "the changelog's release is the project's" bash -c \
  "zcat '$unpacked/usr/share/doc/pelun3/changelog.gz' | head -n1 | grep -qF 'pelun3 ($project_version)'"
check "the desktop entry is named Pelun 3" grep -qx 'Name=Pelun 3' "$desktop"
check "the desktop entry is named ペルン3 in Japanese" grep -qx 'Name\[ja\]=ペルン3' "$desktop"
check "the desktop entry's categories" grep -qx 'Categories=Game;RolePlaying;' "$desktop"
check "the desktop entry's actions" grep -qx 'Actions=NoFlash;NoSound;' "$desktop"
for option in --no-flash --no-sound; do
  check "a desktop action starts pelun3 $option" grep -qx "Exec=pelun3 $option" "$desktop"
done
for size in 16 32 48 64 128 256; do
  icon=$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/pelun3.png
  check "a ${size}x${size} icon" bash -c "file '$icon' | grep -q 'PNG image data, $size x $size'"
done
check "the manual page in section 6" test -f "$unpacked/usr/share/man/man6/pelun3.6.gz"
check "the manual page warns of the flashing" bash -c \
  "zcat '$unpacked/usr/share/man/man6/pelun3.6.gz' | grep -q photosensitive"

# --- The command line, with no display ------------------------------------
echo "== the command line"
game_of() { echo "$1/games/pelun3"; }
installed=$work/prefix
cmake --install "$build" --prefix "$installed" >"$work/install.log"
check "hardening-check: the game of cmake --install" hardening "$installed/games/pelun3"
check "cmake --install installs the game stripped" bash -c "file '$installed/games/pelun3' | grep -q ', stripped'"
for tree in "$installed" "$unpacked/usr"; do
  out=$(env -u DISPLAY "$(game_of "$tree")" --version) && status=0 || status=$?
  check "--version prints the version and exits 0 ($tree)" [ "$status" -eq 0 -a "$out" = "pelun3 $project_version" ]
  env -u DISPLAY "$(game_of "$tree")" --help >"$work/help.txt" && status=0 || status=$?
  check "--help exits 0" [ "$status" -eq 0 ]
  check "--help names --no-flash" grep -q -- '--no-flash' "$work/help.txt"
  # The menu's actions start the game with options it knows.
  knows_option() { env -u DISPLAY "$(game_of "$tree")" "$1" --version >/dev/null 2>&1; }
  for option in $(sed -n 's/^Exec=pelun3 //p' "$desktop"); do
    check "the desktop action's $option is the game's own" knows_option "$option"
  done
  env -u DISPLAY "$(game_of "$tree")" --no-such-option >"$work/out.txt" 2>"$work/err.txt" && status=0 || status=$?
  check "a wrong option exits 2" [ "$status" -eq 2 ]
  check "a wrong option prints the usage line on stderr" grep -q '^usage: pelun3 ' "$work/err.txt"
  check "a wrong option prints nothing on stdout" [ ! -s "$work/out.txt" ]
done

# --- Playing the installed game -------------------------------------------
# The player: nobody when this runs as root, so that the read-only tree and
# the check's own files are out of its reach; the user itself otherwise.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

# An X server of our own that any local user may use; -displayfd picks a free
# display number, and -noreset keeps it from resetting each time the game that
# was its last client ends, which refused the next game for a moment.
# The waits below end at the deadline of x_session.sh.
# shellcheck source=../tests/window/x_session.sh
. tests/window/x_session.sh
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset -ac >"$work/xvfb.log" 2>&1 3>"$work/display" &
pids+=($!)
no_server() { echo "FAIL: $*"; cat "$work/xvfb.log"; exit 1; }
x_until grep -q '^[0-9][0-9]*$' "$work/display" || no_server "Xvfb told no display"
export DISPLAY=":$(head -n1 "$work/display")"
unset XAUTHORITY
server_answers() { xdpyinfo >/dev/null 2>&1; }
x_until server_answers || no_server "$DISPLAY does not answer"
echo "X server on $DISPLAY"

# Lists every file and folder of a tree with its mode and checksum.
tree_list() {
  (cd "$1" && find . -printf '%y %m %p %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# A fresh HOME for the player, and an empty folder to start the game from.
new_home() {
  local home
  home=$(mktemp -d "$work/home.XXXXXX")
  chmod 755 "$home"
  mkdir "$home/cwd"
  [ ${#as_player[@]} -eq 0 ] || chown -R nobody:nogroup "$home"
  echo "$home"
}

game_pid=
# start TREE HOME [env assignments...] [-- game options...]
start_game() {
  local tree=$1 home=$2
  shift 2
  local assignments=() options=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do assignments+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  options=("$@")
  (cd "$home/cwd" && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy \
      "${assignments[@]}" "${as_player[@]}" "$(game_of "$tree")" "${options[@]}") \
    >"$home/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}

find_window() { x_find_window "$1" "$game_pid"; }
# Sets $status to the game's exit status, or to 124 when it is still running.
# (Not in a subshell: only this shell can wait for its child.)
wait_for_end() { x_wait_for_end "$game_pid"; }

# The colour of one pixel of the window, as ImageMagick writes it.
pixel() { x_pixel "$1" "$2" "$3" "$work/shot.png"; }  # pixel WINDOW X Y
# True once that pixel compares to a colour as = or != says, within the deadline.
until_pixel() { x_until_pixel "$1" "$2" "$3" "$work/shot.png" "$4" "$5"; }  # until_pixel WINDOW X Y OP COLOUR

play_tree() {
  local tree=$1 name=$2
  local share=$tree/share/games/pelun3
  echo "== playing $name ($tree)"
  chmod -R a-w "$tree"
  tree_list "$tree" >"$work/before-$name.txt"

  # The first start makes the records folder with the clean records.
  local home records window status
  home=$(new_home)
  records=$home/.local/share/pelun3
  start_game "$tree" "$home" HOME="$home"
  window=$(find_window 'ver1[.]0')
  check "$name: the window opens" [ -n "$window" ]
  [ -n "$window" ] || { cat "$home/game.log"; return; }
  check "$name: the first start copies my.dat" cmp -s "$share/dat/my.dat" "$records/my.dat"
  check "$name: the first start copies ex.dat" cmp -s "$share/dat/ex.dat" "$records/ex.dat"
  check "$name: the records folder is private" [ "$(stat -c %a "$records")" = 700 ]
  check "$name: the window's class is the desktop entry's StartupWMClass" bash -c \
    "xprop -id $window WM_CLASS | grep -q '\"pelun3\", \"pelun3\"' && grep -qx 'StartupWMClass=pelun3' '$desktop'"
  check "$name: the window's icon name is ペルン3" bash -c \
    "xprop -id $window _NET_WM_ICON_NAME | grep -q '= \"ペルン3\"'"
  check "$name: the caption stays the design's" bash -c \
    "xprop -id $window _NET_WM_NAME | grep -q 'ペルンペルンポルカモルカ３ !!　ver1.0'"

  # A close writes ex.dat into the records folder.
  rm -f "$records/ex.dat"
  "$close_window" "$window"
  wait_for_end
  check "$name: closing ends the game with status 0" [ "$status" -eq 0 ]
  check "$name: the close writes ex.dat in the records folder" bash -c \
    "[ \"\$(tr -cd '\n' < '$records/ex.dat' | wc -c)\" -eq 9 ]"

  # A second start keeps the player's records.
  printf 'PLAYER\r\n' | cat - <(tail -n +2 "$records/my.dat") >"$home/my.dat.new"
  cp "$home/my.dat.new" "$records/my.dat"
  cp "$records/my.dat" "$home/my.dat.kept"
  cp "$records/ex.dat" "$home/ex.dat.kept"
  start_game "$tree" "$home" HOME="$home"
  window=$(find_window 'ver1[.]0')
  check "$name: the second start opens the window" [ -n "$window" ]
  check "$name: the second start keeps my.dat" cmp -s "$home/my.dat.kept" "$records/my.dat"
  "$close_window" "$window"
  wait_for_end
  check "$name: the second close ends the game" [ "$status" -eq 0 ]
  check "$name: ex.dat stays whole" cmp -s "$home/ex.dat.kept" "$records/ex.dat"
  check "$name: nothing is written into the start folder" [ -z "$(ls -A "$home/cwd")" ]

  # XDG_DATA_HOME moves the records; -reverse does not mirror the window.
  home=$(new_home)
  start_game "$tree" "$home" HOME="$home" XDG_DATA_HOME="$home/data" -- -reverse
  window=$(find_window 'ver1[.]0')
  check "$name: with XDG_DATA_HOME the records are there" test -f "$home/data/pelun3/my.dat"
  check "$name: with XDG_DATA_HOME nothing goes to ~/.local" test ! -e "$home/.local"
  # The status panel (0, 0, 160) stands on the right, the picture on the left,
  # from the first paint on.
  check "$name: -reverse keeps the layout left to right" until_pixel "$window" 440 190 = "0,0,160"
  "$close_window" "$window"
  wait_for_end
  check "$name: with -reverse the game ends with status 0" [ "$status" -eq 0 ]

  # --no-flash and PELUN3_NO_FLASH: the title shakes without black frames.
  local option black
  for option in "--no-flash" "PELUN3_NO_FLASH=1"; do
    home=$(new_home)
    if [ "$option" = "--no-flash" ]; then
      start_game "$tree" "$home" HOME="$home" -- --no-flash
    else
      start_game "$tree" "$home" HOME="$home" "$option"
    fi
    window=$(find_window 'ver1[.]0')
    # Black until the first paint; once the title shows, never again.
    until_pixel "$window" 136 100 != "0,0,0" || true
    black=0
    for _ in $(seq 30); do
      [ "$(pixel "$window" 136 100)" = "0,0,0" ] && black=$((black + 1))
    done
    check "$name: $option shows no black title frame ($black of 30 black)" [ "$black" -eq 0 ]
    "$close_window" "$window"
    wait_for_end
    check "$name: with $option the game ends with status 0" [ "$status" -eq 0 ]
  done

  # No data folder at all (no HOME), or a file in its place: the I/O error
  # box, then the window all the same; the close cannot write ex.dat, so it
  # is refused with the same box and the window stays until it is ended.
  local box setup
  for setup in "no HOME" "a file in the folder's place"; do
    home=$(new_home)
    if [ "$setup" = "no HOME" ]; then
      start_game "$tree" "$home"
    else
      mkdir -p "$home/.local/share"
      echo "in the way" >"$home/.local/share/pelun3"
      [ ${#as_player[@]} -eq 0 ] || chown -R nobody:nogroup "$home"
      start_game "$tree" "$home" HOME="$home"
    fi
    box=$(find_window '"ペルン3"')
    check "$name, $setup: the error box opens" [ -n "$box" ]
    [ -z "$box" ] || "$close_window" "$box"
    window=$(find_window 'ver1[.]0')
    check "$name, $setup: the window opens after the box" [ -n "$window" ]
    [ -z "$window" ] || "$close_window" "$window"
    box=$(find_window '"ペルン3"')
    check "$name, $setup: the close is refused with the error box" [ -n "$box" ]
    check "$name, $setup: the game plays on" kill -0 "$game_pid"
    kill "$game_pid" 2>/dev/null || true
    wait_for_end
    check "$name, $setup: the game ended by the signal, not by a crash" [ "$status" -eq 143 ]
    check "$name, $setup: nothing is written into the start folder" [ -z "$(ls -A "$home/cwd")" ]
    if [ "$setup" = "a file in the folder's place" ]; then
      check "$name, $setup: the file stays" grep -qx "in the way" "$home/.local/share/pelun3"
    fi
  done

  tree_list "$tree" >"$work/after-$name.txt"
  if diff -u "$work/before-$name.txt" "$work/after-$name.txt"; then
    pass "$name: the install tree is unchanged byte for byte"
  else
    fail "$name: the install tree changed"
  fi
}

play_tree "$installed" "cmake --install"
# The unpacked package lies elsewhere than /usr: it must find its data all
# the same.
play_tree "$unpacked/usr" "dpkg-deb -x"

# --- Under Wayland ----------------------------------------------------------
# weston's headless backend with a module of ours (tests/install) that reports
# the compositor's view of every window on SIGUSR1, asks each to take another
# size on SIGWINCH and closes each on SIGUSR2. The game talks Wayland only
# (QT_QPA_PLATFORM=wayland, no DISPLAY) and logs its requests
# (WAYLAND_DEBUG=1); Qt's own title bar is left out, so that the window's
# geometry is the game's client area.
wayland_size=454x348  # the window design's fixed size
reports() {  # how many reports the compositor has written
  local count
  count=$(grep -c '^end$' "$weston_report" 2>/dev/null) || true
  echo "${count:-0}"
}
weston_toplevels() {  # prints the compositor's windows of the game
  local before
  before=$(reports)
  kill -USR1 "$weston_pid"
  for _ in $(seq 50); do [ "$(reports)" -gt "$before" ] && break; sleep 0.1; done
  awk -v n="$before" '/^end$/ {reports++; next} reports == n' "$weston_report" 2>/dev/null |
    grep " pid=$game_pid " || true
}
wait_until() {  # wait_until COMMAND...: true once COMMAND is, within 30 s
  local deadline=$(( SECONDS + 30 ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" && return 0
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}
play_wayland() {
  local tree=$1
  echo "== under Wayland ($tree)"
  local module=$work/weston_toplevels.so
  # shellcheck disable=SC2046  # pkg-config prints words
  cc -shared -fPIC -O2 -Wall -o "$module" tests/install/weston_toplevels.c \
    $(pkg-config --cflags --libs libweston-10 libweston-desktop-10)
  local home records runtime window
  home=$(new_home)
  runtime=$home/runtime
  mkdir -m 700 "$runtime"
  [ ${#as_player[@]} -eq 0 ] || chown nobody:nogroup "$runtime"
  weston_report=$home/toplevels.txt
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
      WESTON_TOPLEVELS_REPORT="$weston_report" "${as_player[@]}" \
      weston --backend=headless-backend.so --socket=pelun3-wayland --width=1024 --height=768 \
      --idle-time=0 --modules="$module" >"$home/weston.log" 2>&1 &
  weston_pid=$!
  pids+=("$weston_pid")
  # weston makes its socket before it loads the modules, and until ours has
  # taken SIGUSR1 that signal ends weston: wait for the module's own line.
  module_loaded() { grep -q 'weston_toplevels: SIGUSR1 reports' "$home/weston.log"; }
  check "Wayland: weston loads the module" x_until module_loaded
  records=$home/.local/share/pelun3
  start_game "$tree" "$home" HOME="$home" DISPLAY= XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=pelun3-wayland QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
    WAYLAND_DEBUG=1
  window_mapped() { weston_toplevels | grep -q "size=[1-9]"; }
  wait_until window_mapped || true
  window=$(weston_toplevels)
  echo "the compositor sees: ${window:-no window}"
  check "Wayland: the window opens" [ -n "$window" ]
  check "Wayland: its app id is pelun3" grep -q '^app_id=pelun3 ' <<<"$window"
  check "Wayland: its size is $wayland_size" grep -q " size=$wayland_size\$" <<<"$window"
  check "Wayland: the game asks for a fixed size" bash -c \
    "grep -q 'set_min_size(${wayland_size/x/, })' '$home/game.log' &&
     grep -q 'set_max_size(${wayland_size/x/, })' '$home/game.log'"
  # Asked for 800 x 600, the window answers with its own size.
  kill -WINCH "$weston_pid"
  # The answer counts once the compositor has taken it: the frame callback
  # sent with the first commit after the acknowledgement is done only when
  # weston has applied that commit, so a size committed late is still seen.
  resize_answered() {
    awk '/configure\(800, 600/ { asked = 1 }
         asked && /ack_configure/ { acked = 1 }
         acked && id == "" && /frame\(new id wl_callback@/ {
           id = $0; sub(/.*wl_callback@/, "", id); sub(/\).*/, "", id)
         }
         id != "" && index($0, "wl_callback@" id ".done") { done = 1 }
         END { exit !done }' "$home/game.log"
  }
  wait_until resize_answered || true
  window=$(weston_toplevels)
  check "Wayland: asked for 800x600, the window keeps $wayland_size" \
    grep -q " size=$wayland_size\$" <<<"$window"
  # A close from the compositor ends the game and writes ex.dat.
  rm -f "$records/ex.dat"
  kill -USR2 "$weston_pid"
  wait_for_end
  check "Wayland: the compositor's close ends the game with status 0" [ "$status" -eq 0 ]
  check "Wayland: the close writes ex.dat" bash -c \
    "[ \"\$(tr -cd '\n' < '$records/ex.dat' | wc -c)\" -eq 9 ]"
  kill "$weston_pid" 2>/dev/null || true
}
play_wayland "$unpacked/usr"

# --- The ranking server's package -----------------------------------------
echo "== the ranking server's package"
ranking_deb=$(ls "$work"/package/pelun3-ranking_*.deb)
dpkg-deb --info "$ranking_deb"
check "two server package builds are byte for byte the same" \
  cmp "$ranking_deb" "$work/package-again/$(basename "$ranking_deb")"
lintian --fail-on error,warning --display-info --show-overrides --tag-display-limit 0 \
  "$ranking_deb" >"$work/ranking-lintian.log" 2>&1 && status=0 || status=$?
grep -v '^running with root privileges' "$work/ranking-lintian.log" || true
check "lintian on the server package: no error, no warning" [ "$status" -eq 0 ]
ranking_tree=$work/ranking-unpacked
dpkg-deb -x "$ranking_deb" "$ranking_tree"
check "hardening-check: the packaged server" hardening "$ranking_tree/usr/bin/pelun3-ranking"
check "the server package holds no Qt" bash -c \
  "! dpkg-deb --field '$ranking_deb' Depends | grep -qi qt"
unit=$ranking_tree/usr/lib/systemd/system/pelun3-ranking.service
for setting in DynamicUser=yes StateDirectory=pelun3-ranking ProtectSystem=strict ProtectHome=yes \
  NoNewPrivileges=yes CapabilityBoundingSet=; do
  check "the service sets $setting" grep -qx "$setting" "$unit"
done
exposure=$(systemd-analyze security --offline=yes --root="$ranking_tree" pelun3-ranking.service \
  2>/dev/null | sed -n 's/.*Overall exposure level for pelun3-ranking.service: \([0-9.]*\).*/\1/p')
check "systemd-analyze security: exposure ${exposure:-unknown} is at most 2.0" \
  awk -v e="$exposure" 'BEGIN { exit !(e != "" && e + 0 <= 2.0) }'
# The unpacked server finds its tables relative to itself, makes its
# database and answers on the loopback address.
ranking_home=$work/ranking-home
mkdir -p "$ranking_home"
[ ${#as_player[@]} -eq 0 ] || chown nobody:nogroup "$ranking_home"
HOME=$ranking_home XDG_DATA_HOME= "${as_player[@]}" "$ranking_tree/usr/bin/pelun3-ranking" \
  --listen 127.0.0.1:0 >"$work/ranking.log" 2>&1 &
ranking_pid=$!
pids+=("$ranking_pid")
ranking_url=
for _ in $(seq 1 100); do
  ranking_url=$(sed -n 's|^pelun3-ranking: serving \(http://[^ ]*\) .*|\1|p' "$work/ranking.log")
  [ -n "$ranking_url" ] && break
  kill -0 "$ranking_pid" 2>/dev/null || break
  sleep 0.1
done
check "the unpacked server starts ($(head -n 1 "$work/ranking.log"))" [ -n "$ranking_url" ]
check "the unpacked server answers /healthz" bash -c "curl -fsS '${ranking_url}healthz' | grep -q ok"
check "the unpacked server serves the page" bash -c "curl -fsS '$ranking_url' | grep -q '<!DOCTYPE html>'"
check "the unpacked server made its database in ~/.local/share" \
  [ -f "$ranking_home/.local/share/pelun3-ranking/ranking.sqlite" ]
kill "$ranking_pid"
wait "$ranking_pid" && status=0 || status=$?
check "SIGTERM stops the server with status 0" [ "$status" -eq 0 ]

# The README's uninstall of a CMake install: the manifest lists every file.
chmod -R u+w "$installed"
xargs -d '\n' rm -f <"$build/install_manifest.txt"
check "the install manifest removes every installed file" [ -z "$(find "$installed" ! -type d)" ]

echo "install check: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
