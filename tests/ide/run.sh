#!/bin/sh
# run.sh - drives the Console-IDE of the zelmar program through a pipe: NAME.in
# is what the user types, NAME.out what the console shows (standard output and
# standard error) followed by the exit status. It runs in a fresh folder that
# holds a copy of files/, so scripts there can be run and compiled. An input
# named without_program*.in runs a copy of the program under another name in a
# folder of its own, so that no console host program is found beside it.
# Usage: run.sh ZELMAR NAME.in
set -eu
zelmar="$1"
input="$2"
here="$(cd "$(dirname "$input")" && pwd)"
base="$here/$(basename "$input" .in)"
work=$(mktemp -d)
actual=$(mktemp)
trap 'rm -rf "$work" "$actual"' EXIT
cp -R "$here/files/." "$work"
case "$(basename "$input")" in
without_program*)
  mkdir "$work/alone"
  cp "$zelmar" "$work/alone/ide"
  zelmar="$work/alone/ide"
  ;;
esac
status=0
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$zelmar" < "$base.in") > "$actual" 2>&1 || status=$?
echo "exit status $status" >> "$actual"
diff -u "$base.out" "$actual"
