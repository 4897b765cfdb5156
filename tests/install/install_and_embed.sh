#!/bin/sh
# install_and_embed.sh - installs the build into a temporary prefix, checks the
# installed tree, and builds and runs the example host against it once with
# pkg-config and once with find_package, in C and in C++.
# Usage: install_and_embed.sh BUILD_DIR EXAMPLE_DIR LIBDIR HOME_FROM_LIBDIR CMAKE
set -eu
build="$1"
example="$2"
libdir="$3"
home_from_libdir="$4"
cmake="$5"
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/zelmar_install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$*"; exit 1; }
for file in "$libdir/libzelmar.so.5.10.0" "$libdir/libzelmar.so.5" "$libdir/libzelmar.so" \
            include/zelmar.h include/zelmar.hpp bin/zelmar "$libdir/pkgconfig/zelmar.pc" \
            "$libdir/cmake/Zelmar/ZelmarConfig.cmake" "$libdir/cmake/Zelmar/ZelmarConfigVersion.cmake"; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
soname=$(objdump -p "$prefix/$libdir/libzelmar.so.5.10.0" | awk '/SONAME/ { print $2 }')
[ "$soname" = "libzelmar.so.5" ] || fail "soname is $soname"

# The installed library reaches share/zelmar from its own folder, the way the
# library looks for its home.
home=$(cd "$prefix/$libdir/$home_from_libdir" 2>/dev/null && pwd -P) || fail "no home beside the library"
[ "$home" = "$(cd "$prefix/share/zelmar" && pwd -P)" ] || fail "the library's home is $home"
[ -d "$home/Help" ] && [ -d "$home/Data" ] || fail "Help or Data missing in $home"
grep -q -a -F "$home_from_libdir" "$prefix/$libdir/libzelmar.so.5.10.0" ||
  fail "the library does not look for its home at $home_from_libdir"

# Native code lies in the library's private folder, never in share; the
# plug-ins' help stays in share/zelmar/Libraries. The test plug-ins of the
# build are not installed.
modules="$prefix/$libdir/zelmar"
for file in "$modules/Libraries/regex.so" "$modules/Libraries/filePath.so" \
            share/zelmar/Libraries/regex.txt share/zelmar/Libraries/filePath.txt; do
  case "$file" in /*) ;; *) file="$prefix/$file" ;; esac
  [ -e "$file" ] || fail "not installed: $file"
done
if [ -e "$build/libzelmar-gui.so" ]; then
  [ -e "$modules/libzelmar-gui.so" ] || fail "the dialogs module is not in $modules"
  [ ! -e "$prefix/$libdir/libzelmar-gui.so" ] || fail "the dialogs module is in the public library folder"
fi
[ -z "$(find "$prefix/share" -name '*.so*')" ] || fail "native code in share: $(find "$prefix/share" -name '*.so*')"
[ ! -e "$prefix/share/zelmar/Libraries/test" ] && [ ! -e "$modules/Libraries/test" ] || fail "test plug-ins installed"
printf 'import("regex")\noutput regex\\search("b+", "abbbc")\n' > "$work/plugin.zs"
# Started through PATH, as users do: argv[0] then names no folder.
found=$(cd "$work" && PATH="$prefix/bin:$PATH" LD_LIBRARY_PATH="$prefix/$libdir" zelmar plugin.zs 2>&1) ||
  fail "import: $found"
[ "$found" = ">>> : bbb" ] || fail "the installed program's import gave: $found"
expected="$work/expected.txt"
cat > "$expected" <<'TEXT'
>>> : scripts and hosts
area(6, 7) = 42
as expected: Division by zero
In function: "integer\_div"
greeting: scripts and hosts
TEXT

run_host() {
  LD_LIBRARY_PATH="$prefix/$libdir" "$1" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "$1 failed"; }
  sed 's/\r$//' "$work/out.txt" | diff "$expected" - || fail "$1 printed something else"
}

# pkg-config, from the .pc file of the prefix.
cflags_libs=$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs zelmar)
cc "$example/host.c" $cflags_libs -o "$work/host_pkgconfig"
run_host "$work/host_pkgconfig"
c++ -std=c++17 "$example/host.cpp" $cflags_libs -o "$work/host_cxx_pkgconfig"
run_host "$work/host_cxx_pkgconfig"

# The installed library, not only the program, finds the plug-ins.
cc "$here/statements_host.c" $cflags_libs -o "$work/statements_host"
found=$(cd "$work" && LD_LIBRARY_PATH="$prefix/$libdir" ./statements_host 'import("regex")' \
  'regex\search("b+", "abbbc")' 2>&1) || fail "a host's import: $found"
[ "$found" = "bbb" ] || fail "a host's import gave: $found"

# find_package(Zelmar), from CMAKE_PREFIX_PATH.
"$cmake" -S "$example" -B "$work/build" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
"$cmake" --build "$work/build" >/dev/null
run_host "$work/build/host"
run_host "$work/build/host_cxx"
echo "installed, and the example hosts in C and C++ built both ways run"
