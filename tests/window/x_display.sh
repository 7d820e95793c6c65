#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb picks a free display number
# itself and tells it (-displayfd), and the command starts only once that
# server answers. The server ends with the command, whose status is returned.
#
#   x_display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENTS...]
set -euo pipefail

screen=$1
shift

# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Without -noreset the server resets whenever its last client leaves, and a
# game started in that moment (the next start of a check) cannot connect.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!

no_server() {
  echo "x_display: $*"
  cat "$work/xvfb.log"
  exit 1
}

# The number comes as one whole line once the server listens.
deadline=$(( SECONDS + x_wait_seconds ))
until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
  kill -0 "$server" 2>/dev/null || no_server "Xvfb ended before it told its display"
  [ "$SECONDS" -lt "$deadline" ] || no_server "Xvfb told no display within ${x_wait_seconds} s"
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"
unset XAUTHORITY
until xdpyinfo >/dev/null 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || no_server "$DISPLAY did not answer within ${x_wait_seconds} s"
  sleep 0.05
done

status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
  echo "--- the X server's log ($DISPLAY):"
  cat "$work/xvfb.log"
fi
exit "$status"
