#!/usr/bin/env bash
# Times the programs of bench/programs/real (nbody, spectralnorm, fannkuch,
# binarytrees, mandelbrot, sieve, wordfreq, objects) in Zelmar and in Python 3,
# Lua 5.4 and Tcl 8.6, checking that all four print the same lines. Prints per
# program Zelmar's median CPU time, the medians of its run-by-run ratios to the
# others, and each one's peak memory (max RSS). The work is done by
# bench/real_benchmarks.py; see there for the details.
# Usage: bench/run-real-benchmarks.sh [--quick] [runs] [program...]
#   runs      rounds of the four (default 5)
#   --quick   each program once at a small size, only checking the outputs agree
# ZELMAR=path/to/zelmar picks another build than build/zelmar.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"

need=()
command -v lua5.4 >/dev/null || need+=(lua5.4)
command -v tclsh >/dev/null || need+=(tcl)
[ -x /usr/bin/python3 ] || need+=(python3)
[ -x /usr/bin/time ] || need+=(time)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}" >/dev/null
fi

if [ -z "${ZELMAR:-}" ] && [ ! -x "$root/build/zelmar" ]; then
  "$root/scripts/build-release.sh" >/dev/null
fi
export ZELMAR="${ZELMAR:-$root/build/zelmar}"

exec /usr/bin/python3 "$here/real_benchmarks.py" "$@"
