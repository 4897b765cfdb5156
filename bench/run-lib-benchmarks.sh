#!/usr/bin/env bash
# Times the programs of bench/programs/lib (the plug-ins' work: sorting,
# dictionaries, ...) in Zelmar and in Python 3, and prints the CPU-time
# ratios of the measured work as the medians of paired, alternating runs.
# The work is done by bench/lib_benchmarks.py; see there for the details.
# Usage: bench/run-lib-benchmarks.sh [runs] [benchmark...]
# ZELMAR=path/to/zelmar picks another build than build/zelmar.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"

if [ ! -x /usr/bin/python3 ]; then
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq python3 >/dev/null
fi

if [ -z "${ZELMAR:-}" ] && [ ! -x "$root/build/zelmar" ]; then
  "$root/scripts/build-release.sh" >/dev/null
fi
export ZELMAR="${ZELMAR:-$root/build/zelmar}"

exec /usr/bin/python3 "$here/lib_benchmarks.py" "$@"
