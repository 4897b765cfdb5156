#!/bin/sh
# debian_packages.sh - builds the Debian packages from a copy of the sources
# (the checkout stays clean), lints them, checks what each one holds, installs
# them and runs what they installed (installed_checks.sh).
#
# Installing, two ways: the packages are unpacked into a folder and run from
# there, the library found through LD_LIBRARY_PATH; and, as root with mount
# namespaces and overlays at hand, installed with dpkg -i into a throwaway
# copy-on-write view of this system (an overlay over / in a private mount
# namespace, entered with chroot), so their dependencies, maintainer scripts
# and triggers run as on a real system, at the real paths, and nothing of it
# outlives the test (overlay_install.sh).
# Usage: debian_packages.sh SOURCE_DIR
# Exit status 77 (skipped) when the Debian packaging tools are missing.
set -eu
source_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

for tool in dpkg-buildpackage dh lintian desktop-file-validate nm c++filt; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

fail() { echo "$*"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zelmar_deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
unset LD_LIBRARY_PATH

# The copy: the files git knows (edits included), or the tree less its builds.
copy="$work/zelmar"
mkdir "$copy"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$copy"
else
  (cd "$source_dir" && tar --exclude-vcs --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - .) |
    tar -xf - -C "$copy"
fi

version=$(dpkg-parsechangelog -l "$copy/debian/changelog" -S Version)
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -le 4 ] || jobs=4
(cd "$copy" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc) > "$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log"; fail "dpkg-buildpackage failed"; }
changes="$work/zelmar_${version}_$arch.changes"
[ -f "$changes" ] || fail "no $changes"

# Lintian: errors fail (status 1), warnings are shown; 2 is lintian's own failure.
status=0
lintian --pedantic --fail-on error "$changes" > "$work/lintian.log" 2>&1 || status=$?
grep '^[EW]: ' "$work/lintian.log" || true
[ "$status" -ne 2 ] || fail "lintian did not run: $(cat "$work/lintian.log")"
[ "$status" -eq 0 ] && ! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"

# What each package holds: a path (a regular expression) per package.
ma="usr/lib/$multiarch"
deb() { echo "$work/${1}_${version}_$2.deb"; }
while read -r package package_arch path; do
  dpkg-deb -c "$(deb "$package" "$package_arch")" | awk '{ print $6 }' | sed 's|^\./||' | grep -qx "$path" ||
    fail "$package does not hold $path"
done <<TABLE
libzelmar5 $arch $ma/libzelmar\.so\.5
libzelmar5 $arch $ma/libzelmar\.so\.5\.10\.0
libzelmar5 $arch $ma/zelmar/Libraries/regex\.so
libzelmar5 $arch $ma/zelmar/Libraries/filePath\.so
libzelmar5 $arch $ma/zelmar/Libraries/text\.so
libzelmar5 $arch $ma/zelmar/Libraries/collections\.so
libzelmar5 $arch $ma/zelmar/Libraries/numbers\.so
libzelmar5 $arch $ma/zelmar/Libraries/time\.so
libzelmar5 $arch $ma/zelmar/Libraries/os\.so
libzelmar5-gui $arch $ma/zelmar/libzelmar-gui\.so
zelmar-common all usr/share/zelmar/Help/std\.txt
zelmar-common all usr/share/zelmar/Tutorials/English/start\.txt
zelmar-common all usr/share/zelmar/Data/Options\.txt
zelmar-common all usr/share/zelmar/Libraries/regex\.txt
zelmar-common all usr/share/zelmar/Libraries/text\.txt
zelmar-common all usr/share/zelmar/Libraries/collections\.txt
zelmar-common all usr/share/zelmar/Libraries/numbers\.txt
zelmar-common all usr/share/zelmar/Libraries/time\.txt
zelmar-common all usr/share/zelmar/Libraries/os\.txt
libzelmar-dev $arch usr/include/zelmar\.h
libzelmar-dev $arch $ma/libzelmar\.so
libzelmar-dev $arch $ma/pkgconfig/zelmar\.pc
libzelmar-dev $arch $ma/cmake/Zelmar/ZelmarConfig\.cmake
zelmar $arch usr/bin/zelmar
zelmar $arch usr/bin/helpeditor
zelmar $arch usr/bin/zelmar-lsp
zelmar $arch usr/share/man/man1/zelmar-lsp\.1\.gz
zelmar $arch usr/share/vim/vimfiles/syntax/zelmar\.vim
zelmar $arch usr/share/nvim/site/lua/zelmar\.lua
zelmar $arch usr/share/man/man1/zelmar\.1\.gz
zelmar $arch usr/share/man/man1/helpeditor\.1\.gz
zelmar $arch usr/share/applications/zelmar-helpeditor\.desktop
TABLE
if [ -f "$source_dir/include/zelmar.hpp" ]; then
  dpkg-deb -c "$(deb libzelmar-dev "$arch")" | grep -q ' \./usr/include/zelmar\.hpp$' || fail "libzelmar-dev lacks zelmar.hpp"
fi

# Unpacked, for the checks of the files themselves.
root="$work/root"
for file in "$work"/*.deb; do
  case "$file" in *-dbgsym_*) ;; *) dpkg-deb -x "$file" "$root" ;; esac
done
elf_in_share=$(find "$root/usr/share" -type f -exec sh -c \
  'for f; do [ "$(head -c 4 "$f" | od -An -c | tr -d " ")" = "177ELF" ] && echo "$f"; done; true' sh {} +)
[ -z "$elf_in_share" ] || fail "ELF files in share: $elf_in_share"
gui="$root/$ma/zelmar/libzelmar-gui.so"
symbols=$(nm -D --defined-only "$gui" | awk '{ print $NF }')
[ "$symbols" = "ZelmarGuiDialogs" ] || fail "libzelmar-gui.so exports more than its entry:
$(printf '%s\n' "$symbols" | c++filt)"
! objdump -p "$gui" | grep -q SONAME || fail "the dialogs module has a soname"
desktop-file-validate "$root/usr/share/applications/zelmar-helpeditor.desktop" || fail "the desktop entry is not valid"
for page in zelmar helpeditor; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page(1): $warnings"
done

# The run-time checks, with what they build from.
checks="$work/checks"
mkdir -p "$checks/host"
cp "$here/statements_host.c" "$here/installed_checks.sh" "$checks/"
cp "$source_dir/examples/host/host.c" "$source_dir/examples/host/host.cpp" \
  "$source_dir/examples/host/CMakeLists.txt" "$checks/host/"

# Unpacked, the tree runs where it lies (nothing in it names /usr).
cp -r "$checks" "$work/unpacked-checks"
LD_LIBRARY_PATH="$root/$ma" sh "$checks/installed_checks.sh" "$root" "$multiarch" "$work/unpacked-checks"
echo "unpacked and run from $root"
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  status=0
  unshare -m --propagation private sh "$here/overlay_install.sh" "$work" "$multiarch" || status=$?
  [ "$status" -ne 3 ] || echo "no overlay of / here: the packages were not installed with dpkg"
  [ "$status" -eq 3 ] || [ "$status" -eq 0 ] || fail "installing into an overlay of this system failed"
else
  echo "not root or no mount namespaces: the packages were not installed with dpkg"
fi
echo "packages built, linted and installed"
