#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each one for a
# bounded time (FUZZ_SECONDS, 60 by default) from the seed corpus in
# fuzz/corpus/, printing the executions of every target. New inputs go to
# build-fuzz/fuzz-corpus/, crashing inputs to build-fuzz/fuzz-crashes/; any
# crash fails the run. docs/reliability.md says how to fuzz for longer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds=${FUZZ_SECONDS:-60}
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
build=build-fuzz

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELUN3_FUZZ=ON -DPELUN3_WINDOW=OFF
cmake --build "$build" -j"$jobs" --target fuzzers

declare -A extra=(
  [text_lines]=""
  [load_data]="-dict=fuzz/load_data.dict -max_len=16384"
  [cp932]=""
  [bmp]=""
  [wave]=""
  [replay]="-max_len=16384"
)
failed=()
for target in text_lines load_data cp932 bmp wave replay; do
  corpus=$build/fuzz-corpus/$target
  crashes=$build/fuzz-crashes/$target
  log=$build/fuzz-$target.log
  mkdir -p "$corpus" "$crashes"
  # shellcheck disable=SC2086  # the extra flags are words
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$crashes/" ${extra[$target]} \
       "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    result=ok
  else
    result="CRASH (see $log and $crashes)"
    failed+=("$target")
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  echo "fuzz_$target: ${executions:-?} executions in ${seconds} s, $result"
done
[ ${#failed[@]} -eq 0 ] || { echo "crashed: ${failed[*]}"; exit 1; }
