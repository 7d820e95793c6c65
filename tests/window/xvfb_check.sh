#!/usr/bin/env bash
# Starts the game from a copy of its folder on the X server of xvfb-run and
# checks that its window opens centred with a 454 x 348 client area, then
# closes it as the close box does, which has to write ex.dat. With a third
# argument it also saves a screenshot of the title screen there. Last, without
# a usable sound output the game has to say so in a box and end with an error.
#
#   xvfb-run -a -s "-screen 0 800x600x24" xvfb_check.sh GAME_DIR CLOSE_WINDOW [SHOT.png]
set -euo pipefail

game_dir=$1
close_window=$2
screenshot=${3:-}

for tool in xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$game_dir/pelun3" "$game_dir/dat" "$game_dir/cg" "$work/"

SDL_AUDIODRIVER=dummy "$work/pelun3" &
pid=$!

# The id of the first top-level window whose line in the tree matches $1.
find_window() {
  local found=
  for _ in $(seq 100); do
    found=$(xwininfo -root -tree | awk -v pattern="$1" '$0 ~ pattern {print $1; exit}')
    [ -n "$found" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$found"
}

# Waits up to ten seconds for the game to end and sets $status to its exit code.
wait_for_end() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the game did not end when its window was closed"
    exit 1
  fi
  status=0
  wait "$pid" || status=$?
  pid=
}

window=$(find_window 'ver1[.]0')
[ -n "$window" ] || { echo "FAIL: the game window did not appear"; exit 1; }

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
[ "$width" -eq 454 ] && [ "$height" -eq 348 ] ||
  { echo "FAIL: the client area is not 454 x 348"; exit 1; }
expected_x=$(( (screen_w - 454) / 2 ))
expected_y=$(( (screen_h - 348) / 2 ))
if [ $(( x - expected_x )) -lt -1 ] || [ $(( x - expected_x )) -gt 1 ] ||
   [ $(( y - expected_y )) -lt -1 ] || [ $(( y - expected_y )) -gt 1 ]; then
  echo "FAIL: the window is not centred (expected about $expected_x,$expected_y)"
  exit 1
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
[ "$status" -eq 0 ] || { echo "FAIL: the game ended with status $status"; exit 1; }
[ -f "$work/dat/ex.dat" ] || { echo "FAIL: closing did not write ex.dat"; exit 1; }
lines=$(tr -cd '\n' < "$work/dat/ex.dat" | wc -c)
[ "$lines" -eq 9 ] || { echo "FAIL: ex.dat has $lines lines, not 9"; exit 1; }

# No sound output: a box instead of the window, and an error status once it is closed.
SDL_AUDIODRIVER=no-such-driver "$work/pelun3" &
pid=$!
box=$(find_window '"ペルン3"')
[ -n "$box" ] || { echo "FAIL: no box told that there is no sound output"; exit 1; }
if xwininfo -root -tree | grep -q 'ver1[.]0'; then
  echo "FAIL: the game window opened without sound output"
  exit 1
fi
"$close_window" "$box"
wait_for_end
[ "$status" -ne 0 ] || { echo "FAIL: the game ended with status 0 without sound output"; exit 1; }
echo "PASS"
