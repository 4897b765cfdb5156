#!/usr/bin/env bash
# Installs what building and running need when it is missing, builds, and runs
# a script (or opens the Console-IDE). Only the script's own output appears:
# the installation and the build keep theirs in build/ and show it when they fail.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh" --build >/dev/null
mkdir -p "$here/build"
log="$here/build/build.log"
if ! "$here/scripts/build-release.sh" --programs >"$log" 2>&1 </dev/null; then
  cat "$log" >&2
  echo "The build failed (log: $log)" >&2
  exit 1
fi
exec "$here/build/zelmar" "$@"
