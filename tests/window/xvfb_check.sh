#!/usr/bin/env bash
# Starts the game from a copy of its folder on the X server of x_display.sh and
# checks that its window opens centred with a 454 x 348 client area, then
# closes it as the close box does, which has to write ex.dat. With a third
# argument it also saves a screenshot of the title screen there. Started with
# --no-flash, its title never shows a black frame. Last, without a usable
# sound output the game has to say so in one box over its window and then
# play silent, and with --no-sound it plays silent without a box.
#
#   x_display.sh 800x600x24 xvfb_check.sh GAME_DIR CLOSE_WINDOW [SHOT.png]
#
# Every wait ends at a deadline that scales with the build (x_session.sh). A
# failure prints the game's own output and the X server's window tree.
set -euo pipefail

game_dir=$1
close_window=$2
screenshot=${3:-}

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$game_dir/pelun3" "$game_dir/dat" "$game_dir/cg" "$work/"

# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
x_require_tools xwininfo import convert

fail() {
  echo "FAIL: $*"
  echo "--- the game's output:"
  cat "$work"/game*.log 2>/dev/null || true
  echo "--- the X server's window tree:"
  xwininfo -root -tree 2>&1 || true
  exit 1
}

# The game always opens on this X server, whatever platform the caller's
# environment names: start_game LOG [VARIABLE=VALUE...] [-- OPTIONS...]
start_game() {
  local log=$1 assignments=()
  shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do assignments+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  env QT_QPA_PLATFORM=xcb "${assignments[@]}" "$work/pelun3" "$@" >"$work/$log" 2>&1 &
  pid=$!
}

start_game game.log SDL_AUDIODRIVER=dummy

find_window() { x_find_window "$1" "$pid"; }

# Waits for the game to end and sets $status to its exit code.
wait_for_end() {
  x_wait_for_end "$pid"
  [ "$status" -ne 124 ] || fail "the game did not end when its window was closed"
  pid=
}

window=$(find_window 'ver1[.]0')
[ -n "$window" ] || fail "the game window did not appear"

# One number of xwininfo's report, e.g. field "Width" -id "$window".
field() {
  local name=$1
  shift
  xwininfo "$@" | awk -F: -v name="$name" '$1 ~ "^ *" name "$" {gsub(/ /, "", $2); print $2}'
}
width=$(field "Width" -id "$window")
height=$(field "Height" -id "$window")
x=$(field "Absolute upper-left X" -id "$window")
y=$(field "Absolute upper-left Y" -id "$window")
screen_w=$(field "Width" -root)
screen_h=$(field "Height" -root)
echo "window $window: ${width}x${height} at $x,$y on a ${screen_w}x${screen_h} screen"
[ "$width" -eq 454 ] && [ "$height" -eq 348 ] || fail "the client area is not 454 x 348"
expected_x=$(( (screen_w - 454) / 2 ))
expected_y=$(( (screen_h - 348) / 2 ))
if [ $(( x - expected_x )) -lt -1 ] || [ $(( x - expected_x )) -gt 1 ] ||
   [ $(( y - expected_y )) -lt -1 ] || [ $(( y - expected_y )) -gt 1 ]; then
  fail "the window is not centred (expected about $expected_x,$expected_y)"
fi

if [ -n "$screenshot" ]; then
  # The title flickers: keep the first shot that shows the title picture.
  sleep 0.5
  for _ in $(seq 40); do
    import -window root -crop "454x348+$x+$y" +repage "$work/shot.png"
    centre=$(convert "$work/shot.png" -format '%[fx:int(255*p{136,100}.r)+int(255*p{136,100}.g)+int(255*p{136,100}.b)]' info:)
    [ "$centre" -gt 0 ] && break
    sleep 0.05
  done
  cp "$work/shot.png" "$screenshot"
  echo "screenshot saved to $screenshot"
fi

# The load is over once the window stands; the close must write ex.dat anew.
rm -f "$work/dat/ex.dat"
"$close_window" "$window"
wait_for_end
[ "$status" -eq 0 ] || fail "the game ended with status $status"
[ -f "$work/dat/ex.dat" ] || fail "closing did not write ex.dat"
lines=$(tr -cd '\n' < "$work/dat/ex.dat" | wc -c)
[ "$lines" -eq 9 ] || fail "ex.dat has $lines lines, not 9"

# --no-flash as the player gives it: a picture of the title in every shot,
# never the black frame between two placements.
start_game game-no-flash.log SDL_AUDIODRIVER=dummy -- --no-flash
window=$(find_window 'ver1[.]0')
[ -n "$window" ] || fail "the game window did not appear with --no-flash"
# Black until the first paint; once the title shows, never again.
x_until_pixel "$window" 136 100 "$work/shot.png" != "0,0,0" || fail "with --no-flash the title never showed"
black=0
for _ in $(seq 30); do
  import -window "$window" "$work/shot.png"
  pixel=$(convert "$work/shot.png" -format '%[fx:int(255*p{136,100}.r)],%[fx:int(255*p{136,100}.g)],%[fx:int(255*p{136,100}.b)]' info:)
  [ "$pixel" = "0,0,0" ] && black=$((black + 1))
done
echo "--no-flash: $black of 30 shots black"
[ "$black" -eq 0 ] || fail "with --no-flash the title flashed black ($black of 30 shots)"
"$close_window" "$window"
wait_for_end
[ "$status" -eq 0 ] || fail "with --no-flash the game ended with status $status"

# Closes the game's window and expects a clean end.
close_game() {
  "$close_window" "$1"
  wait_for_end
  [ "$status" -eq 0 ] || fail "the game ended with status $status $2"
}

# No sound output: a box over the window, which the sound device starts
# after, and once it is answered the game plays silent.
start_game game-without-sound.log SDL_AUDIODRIVER=no-such-driver
box=$(find_window '"ペルン3"')
[ -n "$box" ] || fail "no box told that there is no sound output"
window=$(find_window 'ver1[.]0')
[ -n "$window" ] || fail "the box about the sound came without the game window"
"$close_window" "$box"
no_box() { [ -z "$(x_viewable_windows '"ペルン3"')" ]; }
x_until no_box || fail "the box about the sound did not close"
kill -0 "$pid" 2>/dev/null || fail "the game did not go on without sound after the box"
grep -q "playing without sound" "$work/game-without-sound.log" ||
  fail "standard error does not tell why the game is silent"
close_game "$window" "without sound output"

# --no-sound: no device is asked for, so the missing driver shows no box.
start_game game-no-sound.log SDL_AUDIODRIVER=no-such-driver -- --no-sound
window=$(find_window 'ver1[.]0')
[ -n "$window" ] || fail "the game window did not open with --no-sound"
if xwininfo -root -tree | grep -q '"ペルン3"'; then
  fail "a box opened with --no-sound"
fi
close_game "$window" "with --no-sound"
echo "PASS"
