#!/usr/bin/env bash
# Builds the optimised library and programs in build/ with profile feedback.
# The first time, an instrumented build (build-train/) runs the training
# programs, scripts of the kinds people write (calls, loops, methods, lists:
# the small benchmarks, the examples and scripts/training/, whose programs
# take the paths the small ones do not: numbers in instances, quads,
# recursion over trees);
# the build in build/ is then optimised by what they did. Later builds reuse
# that profile: delete build-train/ to train again. Training needs nothing
# beyond what building needs (scripts/install-deps.sh --build).
# Usage: scripts/build-release.sh [--programs] [cmake build arguments...]
#   --programs  the library and programs without the tests and benchmarks,
#               which need the test packages (./zelmar.sh); a build/ that
#               already has its tests keeps them. Otherwise all of it (./test.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
train="$root/build-train"
profile="$train/profile"
jobs=$(nproc 2>/dev/null || echo 2)

suite=(-DZELMAR_TESTS=ON -DZELMAR_BENCH=ON)
if [ "${1:-}" = "--programs" ]; then
  shift
  suite=(-DZELMAR_TESTS=OFF -DZELMAR_BENCH=OFF)
  grep -qs '^ZELMAR_TESTS:BOOL=ON$' "$build/CMakeCache.txt" && suite=()
fi

if [ ! -f "$profile/trained" ]; then
  rm -rf "$profile"
  cmake -S "$root" -B "$train" -DCMAKE_BUILD_TYPE=Release -DZELMAR_TESTS=OFF -DZELMAR_BENCH=OFF \
    -DZELMAR_PROFILE=generate -DZELMAR_PROFILE_DIR="$profile" >/dev/null
  cmake --build "$train" -j "$jobs" --target zelmar_app >/dev/null
  # A program that fails only trains less; the build goes on.
  # The small programs run three times: their paths (a call, a method, a
  # loop) weigh as much as the longer paths of the larger ones.
  for program in "$root"/bench/programs/*.zs "$root"/bench/programs/*.zs "$root"/bench/programs/*.zs \
    "$root"/examples/*.zs "$root"/scripts/training/*.zs; do
    "$train/zelmar" "$program" >/dev/null || echo "training run failed: $program" >&2
  done
  touch "$profile/trained"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release "${suite[@]}" \
  -DZELMAR_PROFILE=use -DZELMAR_PROFILE_DIR="$profile" >/dev/null
cmake --build "$build" -j "$jobs" "$@"
