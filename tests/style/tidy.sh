#!/bin/sh
# tidy.sh SOURCE BUILD - runs clang-tidy by SOURCE/.clang-tidy over the
# project's own sources in src/, apps/ and plugins/, as BUILD compiled them
# (its compile_commands.json); any finding fails. Compiler warnings are left
# to the compiler (-w): the build itself makes them errors.
# Usage: tidy.sh SOURCE BUILD
source=${1:?usage: tidy.sh SOURCE BUILD}
build=${2:?usage: tidy.sh SOURCE BUILD}
if ! command -v run-clang-tidy >/dev/null; then
  echo "run-clang-tidy is not installed (scripts/install-deps.sh installs clang-tidy)"
  exit 1
fi
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json"; exit 1; }
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
# run-clang-tidy exits non-zero when a check finds something or a file fails to parse.
if run-clang-tidy -p "$build" -j 4 -quiet -extra-arg=-w "^$source/(src|apps|plugins)/" >"$log" 2>&1; then
  exit 0
fi
grep -E 'error:|warning:' "$log" || cat "$log"
exit 1
