#!/usr/bin/env bash
# Lays out the project's C and C++ sources by .clang-format, in place; with
# --check it changes nothing and fails naming each file that differs (the
# "format" test). The host examples the embedding guide quotes verbatim
# (tests/host/*_example.c) keep the guide's layout and are left out.
# Usage: scripts/format.sh [--check]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(find src apps plugins tests include bench -type f \
  \( -name '*.c' -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) \
  ! -path 'tests/host/*_example.c' | sort)
if [ "${1:-}" = "--check" ]; then
  clang-format --style=file --dry-run --Werror "${files[@]}"
else
  clang-format --style=file -i "${files[@]}"
fi
