#!/bin/sh
# Builds the playground into web/playground/dist/: the run-time module
# (scripts/build-web.sh), the page's script bundled with esbuild, the worker,
# the service worker and the menu of examples. Serve dist/ as static files.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
"$root/scripts/build-web.sh" --target zelmar >/dev/null
# The module is where build-web.sh put it (ZELMAR_WEB_BUILD names another folder).
build="${ZELMAR_WEB_BUILD:-$root/build-web}"
cd "$here"
[ -d node_modules/@codemirror/view ] && [ -d node_modules/esbuild ] || npm install --no-audit --no-fund >/dev/null
mkdir -p dist
npx esbuild src/main.js --bundle --minify --format=iife --target=es2020 --outfile=dist/main.js --log-level=warning
cp src/index.html src/style.css src/sw.js src/worker.js "$build/zelmar.js" "$build/zelmar.wasm" dist/
node make-examples.mjs "$root" dist/examples.json
