#!/usr/bin/env bash
# Builds the benchmarks and prints one Markdown table of every measurement:
# the rules on a null window, the replay checker on a full run beside the
# rules' own cost, the whole game process against a bare Qt
# window, the typing schedule of the real window and the sound latency.
# The window runs on an X server of its own, as the tests' windows do (Xvfb
# picks a free display and tells it, tests/window/x_display.sh), and the
# sound on SDL's dummy driver.
#
#   bash bench/run.sh                 # prints the table
#   bash bench/run.sh --update-doc    # and writes it into docs/performance.md
#
# PELUN3_BENCH_ROUNDS (3) and PELUN3_BENCH_SECONDS (10) set the rounds and
# the span of the whole-process comparison; PELUN3_BENCH_BUILD the build
# folder (build-bench). What the programs say besides the table goes to
# bench.log in the build folder, the table itself to bench-table.md there;
# --update-doc puts it between the table's two marker lines in
# docs/performance.md, which is the only way that table changes.
set -euo pipefail
cd "$(dirname "$0")/.."

update_doc=false
case "${1:-}" in
  --update-doc) update_doc=true ;;
  "") ;;
  *) echo "usage: bash bench/run.sh [--update-doc]" >&2; exit 2 ;;
esac

build=${PELUN3_BENCH_BUILD:-build-bench}
rounds=${PELUN3_BENCH_ROUNDS:-3}
seconds=${PELUN3_BENCH_SECONDS:-10}

bin=$build/bench
log=$build/bench.log
table=$build/bench-table.md
mkdir -p "$build"
: >"$log"
load_before=$(cut -d' ' -f1 /proc/loadavg)
if ! { cmake -S . -B "$build" -DPELUN3_BENCH=ON -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build" -j2 --target pelun3 pelun3_core_bench pelun3_replay_bench \
         pelun3_process_compare pelun3_reference_window \
         pelun3_floor_window pelun3_game_driver pelun3_typing_bench pelun3_sound_latency; } >>"$log" 2>&1; then
  echo "The benchmarks did not build; see $log" >&2
  exit 1
fi
export SDL_AUDIODRIVER=dummy
# Qt asks for a runtime folder of its own and complains without one.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# Runs a command on a 1280 x 1024 screen of 24 bits that nothing else uses,
# and names the server's process to it (PELUN3_BENCH_X_SERVER): the server
# is the other child of x_display.sh.
on_own_display() {
  bash tests/window/x_display.sh 1280x1024x24 bash -c \
    'PELUN3_BENCH_X_SERVER=$(pgrep -P "$PPID" -x Xvfb || true) exec "$@"' on_own_display "$@"
}

# One row of the table for a Google Benchmark case: the median CPU time of
# five repetitions, in microseconds.
core_row() {
  local csv=$1 name=$2 measure=$3 target=$4 limit_us=$5
  awk -F, -v name="\"$name" -v measure="$measure" -v target="$target" -v limit="$limit_us" '
    index($1, name "_median\"") == 1 {
      us = $4 / ($5 == "us" ? 1 : 1000)
      verdict = limit == "" ? "—" : (us <= limit ? "met" : "**missed**")
      printf "| %s | %.2f µs | — | %s | %s | — |\n", measure, us, target, verdict
    }' "$csv"
}

# The table, printed and kept in $table.
{
  echo "| Measure | pelun3 | Yardstick | Target | Verdict | Floor of the stack |"
  echo "|---|---|---|---|---|---|"

  core_csv=$(mktemp)
  "$bin/pelun3_core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$core_csv" 2>>"$log"
  core_row "$core_csv" BM_RefreshStatus '`RefreshStatus` of a run in progress, null window' 'at most 5 µs' 5
  core_row "$core_csv" BM_AdventureTurn '`bouken_bClick`, one whole adventure turn, null window' 'none set' ''
  rm -f "$core_csv"
  "$bin/pelun3_replay_bench" 51 "$build/game/pelun3" 2>>"$log"

  on_own_display "$bin/pelun3_process_compare" "$rounds" "$seconds" "$bin/pelun3_reference_window" \
    "$bin/pelun3_floor_window" "$bin/pelun3_game_driver" 2>>"$log"
  on_own_display "$bin/pelun3_typing_bench" 5 2>>"$log"
  "$bin/pelun3_sound_latency" 10 "$build"/game/dat/*.wav 2>>"$log"
} | tee "$table"

if $update_doc; then
  doc=docs/performance.md
  begin='<!-- bench/run.sh --update-doc writes the table from here -->'
  end='<!-- to here -->'
  grep -qxF "$begin" "$doc" && grep -qxF "$end" "$doc" || {
    echo "$doc has no table markers" >&2
    exit 1
  }
  {
    echo
    echo "One run of \`bench/run.sh\` on $(date -u +%Y-%m-%d), $rounds rounds of $seconds s, on $(nproc) cores" \
      "with a load average of $load_before when it began."
    echo
    cat "$table"
    echo
  } >"$table.doc"
  awk -v begin="$begin" -v end="$end" -v table="$table.doc" '
    $0 == begin { print; while ((getline line < table) > 0) print line; skipping = 1; next }
    $0 == end { skipping = 0 }
    !skipping { print }' "$doc" >"$doc.new"
  mv "$doc.new" "$doc"
  rm -f "$table.doc"
  echo "The table is in $doc." >&2
fi
