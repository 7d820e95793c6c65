#!/usr/bin/env bash
# The ranking page in a real browser: headless Chromium loads it from the
# seeded server and the document it built must hold every name as text (a
# name made of markup is no element), with no script. Given a second
# argument, also saves a screenshot of the page there (docs/ranking-page.png),
# of a window WIDTH,HEIGHT (default a phone's 420,900).
#   chromium_page_check.sh SEEDED_SERVER [SCREENSHOT.png [WIDTH,HEIGHT]]
set -euo pipefail
server=$1
screenshot=${2:-}
window=${3:-420,900}
work=$(mktemp -d /tmp/pelun3-chromium.XXXXXX)
"$server" >"$work/address" &
server_pid=$!
trap 'kill $server_pid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do
  [ -s "$work/address" ] && break
  sleep 0.1
done
url=$(head -n 1 "$work/address")
[ -n "$url" ] || { echo "FAIL: the seeded server did not start"; exit 1; }

flags=(--headless --disable-gpu --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$work/profile"
       --lang=ja)
[ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
timeout 120 chromium "${flags[@]}" --dump-dom "$url" >"$work/dom.html" 2>"$work/chromium.log" ||
  { cat "$work/chromium.log"; echo "FAIL: chromium did not load $url"; exit 1; }

failures=0
expect() {  # expect WHAT grep-arguments...
  local what=$1
  shift
  if grep -q "$@" "$work/dom.html"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
refuse() {
  local what=$1
  shift
  if grep -q "$@" "$work/dom.html"; then echo "FAIL: $what"; failures=$((failures + 1)); else echo "ok: $what"; fi
}
expect "a Japanese name is text" -F '>ペルン<'
expect "a half-width kana name is text" -F '>ﾎﾟﾙｶ<'
expect "the titles are text" -F '【勇者ﾍﾟﾙﾝﾍﾟﾙﾝ】【黄金王ｻﾞﾙﾊﾞﾛｽ】'
expect "a name of markup is text" -F '&lt;i&gt;x&lt;/i&gt;'
refuse "a name of markup made no element" -F '<i>x</i>'
refuse "the page holds no script" -i '<script'
expect "the first row links its replay" -F 'href="/runs/1.replay"'

if [ -n "$screenshot" ]; then
  timeout 120 chromium "${flags[@]}" --hide-scrollbars --window-size="$window" \
    --screenshot="$screenshot" "$url" >/dev/null 2>>"$work/chromium.log" ||
    { cat "$work/chromium.log"; echo "FAIL: no screenshot"; exit 1; }
  echo "screenshot: $screenshot"
fi
[ "$failures" -eq 0 ]
