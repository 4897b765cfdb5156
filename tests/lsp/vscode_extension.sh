#!/bin/sh
# vscode_extension.sh - the VS Code extension: its TextMate grammar run with
# vscode-textmate and vscode-oniguruma over the sample scripts, every
# character compared with the class the HTML generator gives it (from the
# server's semantic tokens); then the .vsix packaged and its contents checked.
# Installs the npm packages in a copy of the extension. Skipped (77) without
# node and npm.
# Usage: vscode_extension.sh ZELMAR_LSP SOURCE_DIR
set -eu
command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || { echo "node or npm missing: skipped"; exit 77; }
server=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$source_dir/editors/vscode" "$work/extension"
rm -rf "$work/extension/node_modules"
cd "$work/extension"
npm install --no-audit --no-fund --loglevel=error >/dev/null
node test/grammar_test.js "$server" "$source_dir"/tests/lsp/samples/*.zs "$source_dir/examples/tour.zs"

sh "$source_dir/editors/vscode/build-vsix.sh" "$work" >/dev/null
contents=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
  "$work/zelmar-5.10.0.vsix")
for file in extension/package.json extension/extension.js extension/language-configuration.json \
            extension/syntaxes/zelmar.tmLanguage.json extension/node_modules/vscode-languageclient/package.json; do
  printf '%s\n' "$contents" | grep -qx "$file" || { echo "FAIL: the .vsix lacks $file"; exit 1; }
done
for part in extension/test/ extension/node_modules/@vscode/vsce/ extension/node_modules/vscode-textmate/; do
  ! printf '%s\n' "$contents" | grep -q "^$part" || { echo "FAIL: the .vsix holds $part"; exit 1; }
done
echo "the .vsix holds the extension, its grammar and its client"
