#!/usr/bin/env bash
# Starts the built game as a player's desktop would, on the X server of
# its own: a second copy on the same records must show one box and end
# without touching a file, while a copy on another folder plays beside the
# first; and each signal with which a desktop ends a session (TERM, HUP, INT,
# QUIT) must end the game after writing ex.dat, as its close would; a broken
# pipe for its stderr and a file-size limit only make writes fail.
#
#   x_display.sh 800x600x24 bash sessions_check.sh GAME_DIR CLOSE_WINDOW
#
# Every wait ends at a deadline that scales with the build (x_session.sh).
set -euo pipefail

game_dir=$1
close_window=$2

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
x_require_tools xwininfo

fail() {
  echo "FAIL: $*"
  echo "--- the games' output:"
  for log in "$work"/*.log; do echo "$log:"; cat "$log"; done
  echo "--- the X server's window tree:"
  xwininfo -root -tree 2>&1 || true
  exit 1
}

# A game folder of its own: the executable with dat/ and cg/ beside it.
make_folder() {
  mkdir -p "$work/$1"
  cp -r "$game_dir/pelun3" "$game_dir/dat" "$game_dir/cg" "$work/$1/"
}

# Starts the game of folder $1 with its output in $2.log, on the sound driver
# $3 (SDL's dummy one unless named); sets $pid.
start_game() {
  env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER="${3:-dummy}" "$work/$1/pelun3" >"$work/$2.log" 2>&1 &
  pid=$!
  pids+=("$pid")
}

# The game windows that stand on the screen.
shown_game_windows() { x_viewable_windows 'ver1[.]0'; }
game_windows() { shown_game_windows | wc -l; }
at_least_game_windows() { [ "$(game_windows)" -ge "$1" ]; }

# Waits until $1 game windows stand, or fails with $2.
wait_for_game_windows() { x_until at_least_game_windows "$1" || fail "$2"; }

# Every file of a folder with its checksum, and its names with their times.
snapshot() { (cd "$work/$1" && find . -print0 | sort -z | xargs -0 stat -c '%n %s %Y %Z' && find . -type f -print0 | sort -z | xargs -0 sha1sum); }

make_folder one
make_folder two

start_game one first
first=$pid
wait_for_game_windows 1 "the first game's window did not appear"
first_window=$(shown_game_windows)
before=$(snapshot one)

# A second copy on the same records: one box and no window, then an end
# with an error status once the box is closed, with every file as it was.
# It has no sound device either, and the box it shows is the one that says
# the game is running already: the box about the sound would come first and
# the copy would not end when it was closed.
sleep 1  # a file touched now would show in its times
start_game one second no-such-driver
box=$(x_find_window '"ペルン3"' "$pid")
[ -n "$box" ] || fail "no box told that the game is already running"
[ "$(game_windows)" -eq 1 ] || fail "the second copy opened a window beside the first"
"$close_window" "$box"
x_wait_for_end "$pid"
[ "$status" -ne 124 ] || fail "the second copy did not end when its box was closed"
if grep -q "playing without sound" "$work/second.log"; then
  fail "the second copy asked for a sound device before it found the first running"
fi
[ "$status" -ne 0 ] || fail "the second copy ended with status 0"
[ "$before" = "$(snapshot one)" ] || fail "the second copy touched a file of the first's folder"
echo "a second copy on the same records told so and ended with status $status"

# Another folder plays side by side, and closes as usual.
start_game two beside
wait_for_game_windows 2 "a game on another folder did not open beside the first"
window=$(shown_game_windows | grep -v "^$first_window\$")
"$close_window" "$window"
x_wait_for_end "$pid"
[ "$status" -eq 0 ] || fail "the game on another folder ended with status $status"
echo "a game on another folder played beside the first"

# Each ending signal: ex.dat is written anew (removed once the window
# stands) and the game ends with the shell's status for that signal.
pid=$first
for signal in TERM HUP INT QUIT; do
  if [ "$signal" != TERM ]; then
    start_game one "signal-$signal"
    wait_for_game_windows 1 "the game did not open before SIG$signal"
  fi
  rm -f "$work/one/dat/ex.dat"
  kill -s "$signal" "$pid"
  x_wait_for_end "$pid"
  [ "$status" -ne 124 ] || fail "SIG$signal did not end the game"
  expected=$(( 128 + $(kill -l "$signal") ))
  [ "$status" -eq "$expected" ] || fail "SIG$signal ended the game with status $status, not $expected"
  [ -f "$work/one/dat/ex.dat" ] || fail "SIG$signal ended the game without writing ex.dat"
  lines=$(tr -cd '\n' < "$work/one/dat/ex.dat" | wc -c)
  [ "$lines" -eq 9 ] || fail "after SIG$signal ex.dat has $lines lines, not 9"
  echo "SIG$signal wrote ex.dat and ended the game with status $status"
done

# A standard error that nobody reads any more (a pipe whose reader went away,
# as after `| head` or a launcher's log that closed): the game's next line
# there, the one that says it plays without sound, fails with EPIPE and the
# game goes on to the box that says the same.
mkfifo "$work/stderr"
exec 7<>"$work/stderr"
env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=no-such-driver "$work/one/pelun3" \
  >"$work/broken-pipe.log" 2>"$work/stderr" 7<&- &
pid=$!
pids+=("$pid")
exec 7<&-
box=$(x_find_window '"ペルン3"' "$pid")
[ -n "$box" ] || { x_wait_for_end "$pid"; fail "with its stderr a broken pipe the game ended with status $status"; }
rm -f "$work/one/dat/ex.dat"
kill -s TERM "$pid"
x_wait_for_end "$pid"
[ "$status" -eq 143 ] || fail "with its stderr a broken pipe, SIGTERM ended the game with status $status"
[ -f "$work/one/dat/ex.dat" ] || fail "with its stderr a broken pipe the game did not write ex.dat"
echo "a broken pipe for stderr failed its writes and the game played on"

# A closed standard error (a launcher that starts the game with 2>&-): the
# next file the game opened would take its number, so a line meant for stderr
# (here the one that says it plays without sound) would go into the X
# server's socket or a record. The game goes on to its box and ends as
# SIGTERM asks, its records whole.
env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=no-such-driver "$work/one/pelun3" \
  >"$work/closed-stderr.log" 2>&- &
pid=$!
pids+=("$pid")
box=$(x_find_window '"ペルン3"' "$pid")
[ -n "$box" ] || { x_wait_for_end "$pid"; fail "with its stderr closed the game ended with status $status"; }
rm -f "$work/one/dat/ex.dat"
kill -s TERM "$pid"
x_wait_for_end "$pid"
[ "$status" -eq 143 ] || fail "with its stderr closed, SIGTERM ended the game with status $status"
lines=$(tr -cd '\n' < "$work/one/dat/ex.dat" | wc -c)
[ "$lines" -eq 9 ] || fail "with its stderr closed ex.dat has $lines lines, not 9"
echo "a closed stderr took none of the game's files and the game played on"

# A file-size limit (ulimit -f): the write that crosses it fails with EFBIG,
# I/O error 27, rather than end the game. With no room for a byte, the
# signal's write of ex.dat fails, leaves the file as it was and is told on
# stderr, read through a pipe that the limit does not touch.
achievements=$(sha1sum < "$work/one/dat/ex.dat")
mkfifo "$work/limited-output"
cat "$work/limited-output" >"$work/file-size-limit.log" &
pids+=("$!")
(ulimit -f 0 && exec env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$work/one/pelun3" \
  >"$work/limited-output" 2>&1) &
pid=$!
pids+=("$pid")
wait_for_game_windows 1 "the game did not open under a file-size limit"
kill -s TERM "$pid"
x_wait_for_end "$pid"
[ "$status" -eq 143 ] || fail "under a file-size limit SIGTERM ended the game with status $status"
[ "$achievements" = "$(sha1sum < "$work/one/dat/ex.dat")" ] || fail "under a file-size limit of 0 ex.dat changed"
x_until grep -q "(27)" "$work/file-size-limit.log" || fail "the failed write of ex.dat was not told"
echo "under a file-size limit the write of ex.dat failed with error 27 and the game ended as SIGTERM asks"
echo "PASS"
