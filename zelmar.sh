#!/usr/bin/env bash
# Installs what is missing, builds, and runs a script (or opens the Console-IDE).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh" >&2
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
exec "$here/build/zelmar" "$@"
