#!/usr/bin/env bash
# Builds the ranking's load benchmark and runs it on SQLite and on a private
# PostgreSQL cluster (tests/server/postgresql_cluster.sh), printing one
# Markdown table. Everything it sends goes to its own server on 127.0.0.1;
# each run stops after its runs are sent or PELUN3_BENCH_SECONDS (60).
#
#   bash bench/ranking.sh
#
# PELUN3_BENCH_RUNS (300), PELUN3_BENCH_CLIENTS (16), PELUN3_BENCH_BUILD
# (build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PELUN3_BENCH_BUILD:-build-bench}
runs=${PELUN3_BENCH_RUNS:-300}
clients=${PELUN3_BENCH_CLIENTS:-16}
seconds=${PELUN3_BENCH_SECONDS:-60}
cmake -S . -B "$build" -DPELUN3_BENCH=ON -DPELUN3_SERVER=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target pelun3_ranking_load game_tables >/dev/null
bench=$build/bench/pelun3_ranking_load
state=$(mktemp /tmp/pelun3-bench-cluster.XXXXXX)
trap 'bash tests/server/postgresql_cluster.sh stop "$state"' EXIT
bash tests/server/postgresql_cluster.sh start "$state" >&2
socket=$(sed -n 1p "$state")
user=$(sed -n 2p "$state")

echo "| Database | Load | Verified runs/s | Per verification slot | p50 | p99 | Page requests/s under load | Floor: the checker alone | Per slot ÷ floor |"
echo "|---|---|---|---|---|---|---|---|---|"
"$bench" --database sqlite --runs "$runs" --clients "$clients" --seconds "$seconds"
"$bench" --database "postgresql:///postgres?host=$socket&user=$user" --runs "$runs" \
  --clients "$clients" --seconds "$seconds"
