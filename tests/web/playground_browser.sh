#!/bin/sh
# Builds the playground (web/playground/build.sh) and runs its tests in
# headless Chromium. Skipped (77) when emscripten, node, npm or Chromium is
# missing.
set -eu
root="$1"
for tool in em++ node npm; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
[ -x "${CHROMIUM:-/usr/bin/chromium}" ] || { echo "Chromium is not installed"; exit 77; }
"$root/web/playground/build.sh" >/dev/null 2>&1 || { echo "the playground did not build"; exit 1; }
cd "$root/web/playground"
exec node --test test/playground.test.mjs
