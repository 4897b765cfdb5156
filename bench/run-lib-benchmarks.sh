#!/usr/bin/env bash
# Times the plug-ins' benchmarks (bench/programs/lib/) against Python 3 and
# prints each CPU-time ratio (median of paired, alternating runs).
# Usage: bench/run-lib-benchmarks.sh [runs] [name...]   (default 7 runs)
# ZELMAR=path/to/zelmar picks another build than build/zelmar.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runs="${1:-7}"
shift || true
exec python3 "$here/lib_benchmarks.py" --runs "$runs" "$@"
