#!/usr/bin/env bash
# pelun3-ranking as a program: its help, version and refusals of a wrong
# command line, a database or tables it cannot open, each with its exit
# status; then a start on a free loopback port with a fresh HOME, where it
# makes its SQLite file, answers, and stops with status 0 at SIGTERM.
#   server_program_check.sh PELUN3_RANKING
set -uo pipefail
server=$1
work=$(mktemp -d /tmp/pelun3-ranking-program.XXXXXX)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
check() {  # check WHAT COMMAND...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
status_of() { "$@" >"$work/out" 2>"$work/err"; echo $?; }

check "--help exits 0 with the usage" bash -c \
  "[ \"\$('$server' --help | head -n 1 | cut -c1-21)\" = 'usage: pelun3-ranking' ]"
check "--version names the version" bash -c "'$server' --version | grep -q '^pelun3-ranking [0-9]'"
check "an unknown option exits 2" [ "$(status_of "$server" --fast)" -eq 2 ]
check "it says which option" grep -q "unknown option '--fast'" "$work/err"
check "a wrong address exits 2" [ "$(status_of "$server" --listen 8080)" -eq 2 ]
check "a database of no known kind exits 1" \
  [ "$(status_of "$server" --database mysql://x --listen 127.0.0.1:0)" -eq 1 ]
check "it says so" grep -q "sqlite:PATH or postgresql://" "$work/err"
mkdir "$work/file-here"
touch "$work/file-here/file"
check "a database it cannot open exits 1" \
  [ "$(status_of "$server" --database "sqlite:$work/file-here/file/r.sqlite" --listen 127.0.0.1:0)" -eq 1 ]
check "missing tables exit 1" \
  [ "$(status_of "$server" --data "$work/none" --database "sqlite:$work/r.sqlite" --listen 127.0.0.1:0)" -eq 1 ]
check "it names the folder" grep -q "$work/none" "$work/err"

mkdir "$work/home"
HOME=$work/home XDG_DATA_HOME= "$server" --listen 127.0.0.1:0 >"$work/log" 2>&1 &
pid=$!
url=
for _ in $(seq 1 100); do
  url=$(sed -n 's|^pelun3-ranking: serving \(http://[^ ]*\) .*|\1|p' "$work/log")
  [ -n "$url" ] && break
  sleep 0.1
done
check "it starts on a free port ($url)" [ -n "$url" ]
check "it answers /healthz" bash -c "curl -fsS '${url}healthz' | grep -q ok"
check "it made its database in ~/.local/share" \
  [ -f "$work/home/.local/share/pelun3-ranking/ranking.sqlite" ]
kill -TERM "$pid"
wait "$pid"
status=$?
pid=
check "SIGTERM stops it with status 0" [ "$status" -eq 0 ]
[ "$failures" -eq 0 ]
