#!/usr/bin/env bash
# Times each program of bench/programs in Zelmar and in its peers (Lua 5.4,
# Tcl 8.6, Python 3), side by side in one run, and prints our time and the ratios.
# Usage: bench/run-benchmarks.sh [runs]   (default 5; the best run counts)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
runs="${1:-5}"

need=()
command -v lua5.4 >/dev/null || need+=(lua5.4)
command -v tclsh >/dev/null || need+=(tcl)
[ -x /usr/bin/python3 ] || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}" >/dev/null
fi

zelmar="$root/build/zelmar"
if [ ! -x "$zelmar" ]; then
  "$root/scripts/build-release.sh" >/dev/null
fi

# Best wall time of `runs` runs of a command, in milliseconds.
best_ms() {
  local best=""
  for _ in $(seq "$runs"); do
    local start end ms
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) b = 1; printf "%.2f", a / b }'; }

printf "%-10s %10s %10s %10s %10s %8s %8s %8s\n" benchmark zelmar_ms lua_ms tcl_ms python_ms x_lua x_tcl x_python
for program in "$here"/programs/*.zs; do
  name=$(basename "$program" .zs)
  z=$(best_ms "$zelmar" "$program")
  l=$(best_ms lua5.4 "$here/programs/$name.lua")
  t=$(best_ms tclsh "$here/programs/$name.tcl")
  p=$(best_ms /usr/bin/python3 "$here/programs/$name.py")
  printf "%-10s %10s %10s %10s %10s %8s %8s %8s\n" "$name" "$z" "$l" "$t" "$p" \
    "$(ratio "$z" "$l")" "$(ratio "$z" "$t")" "$(ratio "$z" "$p")"
done
