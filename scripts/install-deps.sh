#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing; the one
# place that names them.
#
# Usage: scripts/install-deps.sh [--build | --test]
#        scripts/install-deps.sh --list build|test|all
#   --build  what building and running the library and programs need
#            (./zelmar.sh): a compiler, CMake, libedit, Qt 6 for the help
#            editor and the dialogs module, and the JSON library of the
#            language server
#   --test   that and what the whole suite needs besides (./test.sh, CI); the default
#   --list   prints a set's package names, one a line, and installs nothing
#
# Quiet unless something fails: a missing set is announced in one line on
# stderr; apt's output goes to build/install-deps.log and is shown only when
# the installation fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

build_packages=(build-essential cmake libedit-dev qt6-base-dev nlohmann-json3-dev)
# GoogleTest and Google Benchmark for the unit tests; clang and its runtime
# for the fuzz targets; chromium renders the HTML output in a unit test, Xvfb
# gives a display; pkg-config for the tests that embed the installed library;
# Python runs the program generator and the benchmark drivers; Lua 5.4 and Tcl
# are for the test that runs bench/programs/real in all four languages; the
# Debian packaging tools for the test that builds, lints and installs the
# packages; valgrind checks that a host's shutdown leaves nothing behind;
# Neovim runs headless against the language server in the editor tests;
# clang-tidy and clang-format for the tidy and format tests.
test_packages=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
               chromium xvfb pkg-config python3 lua5.4 tcl
               debhelper dpkg-dev fakeroot lintian desktop-file-utils valgrind neovim
               clang-tidy clang-format)
# The VS Code extension's tests and packaging use node and npm; a node
# already on the path is kept.
command -v npm >/dev/null 2>&1 || test_packages+=(nodejs npm)

usage() {
  echo "usage: $0 [--build | --test] | --list build|test|all" >&2
  exit 2
}

# list SET: the package names of SET, one a line.
list() {
  case "$1" in
    build) printf '%s\n' "${build_packages[@]}" ;;
    test) printf '%s\n' "${test_packages[@]}" ;;
    all) printf '%s\n' "${build_packages[@]}" "${test_packages[@]}" ;;
    *) usage ;;
  esac
}

# install WHAT PACKAGES...: installs those of PACKAGES not installed yet.
install() {
  local what="$1" p
  shift
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing $what dependencies (${#missing[@]} packages)..." >&2
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  mkdir -p "$root/build"
  local log="$root/build/install-deps.log"
  echo "packages: ${missing[*]}" >"$log"
  if ! { "${sudo_cmd[@]}" apt-get update -qq &&
         "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } \
       >>"$log" 2>&1 </dev/null; then
    cat "$log" >&2
    echo "Installing the $what dependencies failed (log: $log)" >&2
    exit 1
  fi
}

case "${1:---test}" in
  --build) [ $# -le 1 ] || usage; install build "${build_packages[@]}" ;;
  --test) [ $# -le 1 ] || usage; install test "${build_packages[@]}" "${test_packages[@]}" ;;
  --list) [ $# -eq 2 ] || usage; list "$2" ;;
  *) usage ;;
esac
