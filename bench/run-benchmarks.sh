#!/usr/bin/env bash
# Times each program of bench/programs in Zelmar and in its peers (Lua 5.4,
# Tcl 8.6, Python 3), side by side in one run, and prints our time, the ratios
# and each one's peak memory (max RSS in KB, from one more run under
# /usr/bin/time). Then times a large generated script, Zelmar only, run from
# its source and from its token file.
# Usage: bench/run-benchmarks.sh [runs]   (default 5; the median run counts)
# ZELMAR=path/to/zelmar picks another build than build/zelmar.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
runs="${1:-5}"

need=()
command -v lua5.4 >/dev/null || need+=(lua5.4)
command -v tclsh >/dev/null || need+=(tcl)
[ -x /usr/bin/python3 ] || need+=(python3)
[ -x /usr/bin/time ] || need+=(time)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}" >/dev/null
fi

zelmar="${ZELMAR:-$root/build/zelmar}"
if [ ! -x "$zelmar" ] && [ -z "${ZELMAR:-}" ]; then
  "$root/scripts/build-release.sh" >/dev/null
fi

# Wall time of one run of a command, in milliseconds.
run_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Median wall time of `runs` runs of a command, in milliseconds.
median_ms() {
  local times=()
  for _ in $(seq "$runs"); do times+=("$(run_ms "$@")"); done
  median "${times[@]}"
}

# Peak memory (max RSS, KB) of one run of a command.
peak_kb() {
  local out
  out=$(mktemp)
  /usr/bin/time -f %M -o "$out" "$@" >/dev/null
  tail -n 1 "$out"
  rm -f "$out"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) b = 1; printf "%.2f", a / b }'; }

row="%-10s %10s %10s %10s %10s %8s %8s %8s %10s %10s %10s %10s\n"
printf "$row" benchmark zelmar_ms lua_ms tcl_ms python_ms x_lua x_tcl x_python \
  zelmar_kb lua_kb tcl_kb python_kb
for program in "$here"/programs/*.zs; do
  name=$(basename "$program" .zs)
  zc=("$zelmar" "$program")
  lc=(lua5.4 "$here/programs/$name.lua")
  tc=(tclsh "$here/programs/$name.tcl")
  pc=(/usr/bin/python3 "$here/programs/$name.py")
  # The four take turns, run by run, so that a slow spell of the machine
  # falls on all of them alike; each one's median counts.
  z_runs=(); l_runs=(); t_runs=(); p_runs=()
  for _ in $(seq "$runs"); do
    z_runs+=("$(run_ms "${zc[@]}")"); l_runs+=("$(run_ms "${lc[@]}")")
    t_runs+=("$(run_ms "${tc[@]}")"); p_runs+=("$(run_ms "${pc[@]}")")
  done
  z=$(median "${z_runs[@]}"); l=$(median "${l_runs[@]}"); t=$(median "${t_runs[@]}"); p=$(median "${p_runs[@]}")
  printf "$row" "$name" "$z" "$l" "$t" "$p" \
    "$(ratio "$z" "$l")" "$(ratio "$z" "$t")" "$(ratio "$z" "$p")" \
    "$(peak_kb "${zc[@]}")" "$(peak_kb "${lc[@]}")" "$(peak_kb "${tc[@]}")" "$(peak_kb "${pc[@]}")"
done

# A large generated script, Zelmar only: from its source, and from the token
# file COMPILE writes of it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/gen-large-script.py" "$work/large.zs"
compile_ms=$(median_ms "$zelmar" COMPILE "$work/large.zs" "$work/large.zrt")
echo
echo "large generated script ($(wc -l < "$work/large.zs") lines), Zelmar only:"
printf "%-12s %10s %10s\n" run zelmar_ms zelmar_kb
printf "%-12s %10s %10s\n" source "$(median_ms "$zelmar" "$work/large.zs")" "$(peak_kb "$zelmar" "$work/large.zs")"
printf "%-12s %10s %10s\n" compile "$compile_ms" "$(peak_kb "$zelmar" COMPILE "$work/large.zs" "$work/large.zrt")"
printf "%-12s %10s %10s\n" token_file "$(median_ms "$zelmar" "$work/large.zrt")" "$(peak_kb "$zelmar" "$work/large.zrt")"
