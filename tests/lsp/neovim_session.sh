#!/bin/sh
# neovim_session.sh - runs Neovim headless with the editor files of
# editors/vim against the language server on a sample script. Skipped (77)
# when Neovim is not installed.
# Usage: neovim_session.sh ZELMAR_LSP SOURCE_DIR
set -eu
command -v nvim >/dev/null 2>&1 || { echo "nvim is not installed: skipped"; exit 77; }
server=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/tests/lsp/samples/editing.zs" "$work/"
export ZELMAR_LSP="$server" SAMPLE_FOLDER="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache"
# No user configuration: only the project's files on the runtime path.
timeout 60 nvim --headless --clean -u NONE -i NONE \
  --cmd "set runtimepath^=$source_dir/editors/vim" --cmd "filetype plugin on" --cmd "syntax on" \
  -c "luafile $source_dir/tests/lsp/neovim_session.lua" </dev/null
echo "Neovim: diagnostics, hover and completion as expected"
