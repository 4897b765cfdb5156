#!/bin/sh
# valgrind.sh - runs a host test under valgrind's leak checker: any leak, of
# any kind (still reachable too), or any memory error fails it. Exits 77
# (skipped) when valgrind is not installed.
# Usage: valgrind.sh PROGRAM
if ! command -v valgrind >/dev/null 2>&1; then
  echo "valgrind is not installed"
  exit 77
fi
exec valgrind --quiet --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all \
  --error-exitcode=1 "$@"
