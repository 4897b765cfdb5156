#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
# Lua 5.4 and Tcl are for the test that runs bench/programs/real in all four languages;
# the Debian packaging tools for the test that builds, lints and installs the packages;
# valgrind checks that a host's shutdown leaves nothing behind.
set -euo pipefail
packages=(build-essential cmake googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
          libedit-dev pkg-config chromium qt6-base-dev xvfb python3 lua5.4 tcl
          debhelper dpkg-dev fakeroot lintian desktop-file-utils valgrind
          # Test only: the "tidy" and "format" tests.
          clang-tidy clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi
