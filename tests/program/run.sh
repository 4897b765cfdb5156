#!/bin/sh
# run.sh - runs the zelmar program on one script as a user would, its standard
# input from NAME.in (or nothing), and compares what it writes (standard output
# and standard error) and its exit status with NAME.out.
# Usage: run.sh ZELMAR NAME.zs
set -eu
zelmar="$1"
script="$2"
base="${script%.zs}"
input=/dev/null
[ -f "$base.in" ] && input="$base.in"
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
status=0
(cd "$(dirname "$script")" && env -u DISPLAY -u WAYLAND_DISPLAY "$zelmar" "$(basename "$script")" < "$input") > "$actual" 2>&1 || status=$?
echo "exit status $status" >> "$actual"
diff -u "$base.out" "$actual"
