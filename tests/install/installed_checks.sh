#!/bin/sh
# installed_checks.sh - runs what the Debian packages installed under ROOT
# ("" for a system the packages were installed into): the zelmar program, a
# host built with pkg-config and one built with find_package, each finding the
# plug-ins and the dialogs module in the library's private folder and the
# resources in share/zelmar.
# Usage: installed_checks.sh ROOT MULTIARCH WORK
# WORK holds statements_host.c and the example host (host/) and takes the builds.
set -eu
root="$1"
multiarch="$2"
work="$3"
libdir="$root/usr/lib/$multiarch"
zelmar="$root/usr/bin/zelmar"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() { echo "installed: $*"; exit 1; }
cd "$work"

# The program: its version, a text, and an import of a plug-in (library side:
# the program links the run-time in, so it finds its folders from bin/).
[ "$("$zelmar" --version)" = "Zelmar 5.10" ] || fail "zelmar --version"
out=$("$zelmar" -e 'output 6 * 7' 2>&1) || fail "zelmar -e: $out"
[ "$out" = ">>> : 42" ] || fail "zelmar -e printed: $out"
printf 'import("regex")\noutput regex\\search("b+", "abbbc")\n' > plugin.zs
out=$("$zelmar" plugin.zs 2>&1) || fail "zelmar's import: $out"
[ "$out" = ">>> : bbb" ] || fail "zelmar's import printed: $out"
# The plug-in's help comes from share/zelmar/Libraries, the code from lib.
out=$(printf 'import("regex")\n.about\nregex\\search\nend\n' | "$zelmar" 2>&1) || fail "Console-IDE: $out"
case "$out" in
  *"search(pattern, text): the first part of the text that matches"*) ;;
  *) fail "the Console-IDE found no help of the plug-in: $out" ;;
esac

# A host compiled against the installed header, linked by pkg-config.
export PKG_CONFIG_PATH="$libdir/pkgconfig"
cc statements_host.c $(pkg-config --cflags --libs zelmar) -o statements_host ||
  fail "a host does not build with pkg-config"
out=$(./statements_host 'import("regex")' 'regex\search("b+", "abbbc")' 2>&1) || fail "a host's import: $out"
[ "$out" = "bbb" ] || fail "a host's import gave: $out"

# The dialogs module is loaded from the private folder, by the library and by
# the program alike, once a display is named; this one does not answer, so
# the box is asked in the console and takes its first button.
module="$libdir/zelmar/libzelmar-gui.so"
[ -f "$module" ] || fail "no $module"
message_box() {
  rm -f ld.*
  out=$(DISPLAY=:9871 LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$@" < /dev/null 2>&1) ||
    fail "$1 with a display named: $out"
  case "$out" in *1) ;; *) fail "$1: the message box gave: $out" ;; esac
  # The way to the module is the one the code took (from bin/ for the program).
  grep -q "file=[^ ]*/zelmar/libzelmar-gui.so \[0\]; *dynamically loaded" ld.* || fail "$1 did not load $module"
}
message_box ./statements_host 'std\system\message("t", "x", 0)'
message_box "$zelmar" -e 'output std\system\message("t", "x", 0)'

# A host built with find_package(Zelmar).
cmake -S host -B host-build -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null || fail "find_package(Zelmar)"
cmake --build host-build >/dev/null || fail "the example host does not build with CMake"
out=$(host-build/host 2>&1) || fail "the example host: $out"
printf '%s\n' "$out" | grep -qx 'area(6, 7) = 42' || fail "the example host printed: $out"
# Its C++ twin, with the installed zelmar.hpp.
out=$(host-build/host_cxx 2>&1) || fail "the example host in C++: $out"
printf '%s\n' "$out" | grep -qx 'area(6, 7) = 42' || fail "the example host in C++ printed: $out"
echo "installed packages run"
