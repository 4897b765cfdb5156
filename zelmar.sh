#!/usr/bin/env bash
# Installs what is missing, builds, and runs a script (or opens the Console-IDE).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh" >&2
"$here/scripts/build-release.sh" >/dev/null
exec "$here/build/zelmar" "$@"
