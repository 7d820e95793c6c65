#!/usr/bin/env bash
# Fails when a C or C++ file of the tree is not laid out as the committed
# .clang-format says. The whole tree is kept formatted, so every tracked file
# is checked, and a changed line that is not formatted is found wherever it
# is. The files are checked in parallel; the run takes seconds.
#   bash scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || bash scripts/install-deps.sh

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list_files() { git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp'; }
else
  list_files() {
    find . \( -path './build*' -o -path ./.git \) -prune -o -type f \
      \( -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -print0
  }
fi

# --dry-run --Werror prints every line that would change and fails on it.
if ! list_files | xargs -0 -r -n 16 -P "$(nproc)" clang-format --dry-run --Werror --style=file; then
  echo "Some lines are not formatted: run clang-format -i on the files named above." >&2
  exit 1
fi
echo "every C and C++ file is formatted"
