#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs the whole test suite there; the first error of either
# sanitizer, or a leak, fails the run. The standard library's own checks are on
# too, so an index past the end of a std::array or std::string table stops the
# run as well (AddressSanitizer cannot see inside one object).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
root=$PWD
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUN3_SANITIZE=ON -DPELUN3_WERROR=ON \
  -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS
cmake --build build-asan -j"$jobs"

export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
# A test that hangs fails after ten minutes (unless it names its own limit).
ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 600
