# What the scripts that play the game on an X server share: the waits for a
# window and for the end of the game, and the game's random start. Each wait
# ends at a deadline of PELUN3_TIME_SCALE (1 by default) times ten seconds, so
# a slow build (the sanitizers) or a busy machine waits longer instead of
# failing. Sourced by tests/window/x_display.sh, tests/window/xvfb_check.sh and
# scripts/install-check.sh.

x_wait_seconds=$(( 10 * ${PELUN3_TIME_SCALE:-1} ))

# Ends the script unless every tool it names is installed: on a developer's
# machine the check steps aside (status 77, a skip for CTest); in CI it must run.
x_require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      [ -n "${CI:-}" ] && { echo "FAIL: $tool is not installed"; exit 1; }
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}

# A game started from here draws from a seed the test run chose, never from
# the time of day.
export PELUN3_SEED=${PELUN3_SEED:-20}

# Prints the ids of the windows whose line in the tree matches $1 and that
# stand on the screen. A window is in the tree from the moment it is made,
# before it is placed and mapped, and a closed one (or a box's parent window,
# made without being shown) may stand there unmapped: only a viewable one
# counts.
x_viewable_windows() {
  local id
  for id in $(xwininfo -root -tree | awk -v pattern="$1" '$0 ~ pattern {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
  done
  return 0
}

# Prints the id of the first viewable window whose line in the tree matches
# $1, or nothing once process $2 has ended or the deadline has passed.
x_find_window() {
  local pattern=$1 pid=$2 found deadline=$(( SECONDS + x_wait_seconds ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    found=$(x_viewable_windows "$pattern" | head -n 1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
}

# True once COMMAND [ARGUMENTS...] is, false if it is not by the deadline.
x_until() {
  local deadline=$(( SECONDS + x_wait_seconds ))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The colour of one pixel of window $1 at $2,$3 as "R,G,B", from a
# screenshot saved as $4.
x_pixel() {
  import -window "$1" "$4" 2>/dev/null &&
    convert "$4" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# True once that pixel (x_pixel's arguments) compares to colour $6 as $5
# says, = or !=: a window shows black until the game first paints it, so a
# look at a window just found waits for its paint.
x_until_pixel() { x_until x_pixel_compares "$@"; }
x_pixel_compares() {
  local colour
  colour=$(x_pixel "$1" "$2" "$3" "$4") && [ -n "$colour" ] && [ "$colour" "$5" "$6" ]
}

# Waits for process $1, a child of this shell, to end and sets $status to its
# exit status, or to 124 when it is still running at the deadline.
x_wait_for_end() {
  local pid=$1 deadline=$(( SECONDS + x_wait_seconds ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    status=124
    return
  fi
  status=0
  wait "$pid" || status=$?
}
