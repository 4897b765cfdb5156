#!/bin/sh
# build-vsix.sh - packages the VS Code extension as a .vsix with the npm
# tooling, in a copy of this folder so the sources stay clean.
# Usage: editors/vscode/build-vsix.sh [OUT_DIR]   (default: the current folder)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "${1:-.}" && pwd)
command -v npm >/dev/null 2>&1 || { echo "build-vsix.sh: npm is needed (Debian: npm)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$here/." "$work/"
rm -rf "$work/node_modules" "$work"/*.vsix
cd "$work"
npm install --no-audit --no-fund --loglevel=error >/dev/null
npx vsce package --allow-missing-repository --out "$out/zelmar-5.10.0.vsix" >/dev/null
echo "$out/zelmar-5.10.0.vsix"
