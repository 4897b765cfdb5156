#!/usr/bin/env bash
# Installs what is missing, builds the library three times (release; release
# with every fast path off; with the address and undefined-behaviour
# sanitizers), and runs every test of each.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh --test

jobs=$(nproc 2>/dev/null || echo 2)

# The optimised build, with profile feedback: build/libzelmar.so and the programs.
./scripts/build-release.sh
ctest --test-dir build --output-on-failure -j "$jobs"

# The whole suite again with every fast path and index for speed turned off:
# each must give what the full way gives.
cmake -S . -B build-plain -DCMAKE_BUILD_TYPE=Release -DZELMAR_FAST_PATHS=OFF -DZELMAR_BENCH=OFF >/dev/null
cmake --build build-plain -j "$jobs"
ctest --test-dir build-plain --output-on-failure -j "$jobs"
# Generated programs, each run by both builds: their output, errors and exit
# status must be the same.
python3 tests/fuzz/generator/run.py --binary build/zelmar --compare build-plain/zelmar \
  --start 1 --count 3000 --jobs 2 --scratch "${TMPDIR:-/tmp}/zelmar-compare"

# The whole suite again under the sanitizers, leak detection on.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZELMAR_SANITIZE=ON -DZELMAR_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
