#!/usr/bin/env bash
# Builds the library as a WebAssembly module into build-web/ (zelmar.js,
# zelmar.wasm, and the script tests' runner for node), installing Debian's
# emscripten and node when they are missing. Arguments go to the build step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
missing=()
command -v em++ >/dev/null || missing+=(emscripten)
command -v node >/dev/null || missing+=(nodejs)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# emscripten's tools need Debian's node modules (acorn), which a node from
# elsewhere does not look for by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
build="${ZELMAR_WEB_BUILD:-$root/build-web}"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${ZELMAR_WEB_JOBS:-4}" "$@"
