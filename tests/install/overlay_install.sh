#!/bin/sh
# overlay_install.sh - installs the packages in WORK with dpkg into a
# copy-on-write view of this system and runs installed_checks.sh there, then
# purges them and looks for anything they left. Run as root inside a private
# mount namespace (unshare -m), so that every mount made here ends with it and
# the system itself is never written.
# Usage: overlay_install.sh WORK MULTIARCH
# WORK holds the .deb files and checks/ (installed_checks.sh and its sources).
# Exit status 3, before anything is installed, when no overlay can be mounted.
set -eu
work="$1"
multiarch="$2"
ma="usr/lib/$multiarch"
fail() { echo "$*"; exit 1; }

# The changes go to a tmpfs; / is the overlay's read-only lower layer. Mounts
# below / (such as a tmpfs on /tmp) are not seen through it: what the checks
# need is copied in.
layers="$work/layers"
mkdir "$layers"
system="$layers/system"
{ mount -t tmpfs zelmar-packages "$layers" && mkdir "$layers/upper" "$layers/scratch" "$system" &&
  mount -t overlay overlay -o "lowerdir=/,upperdir=$layers/upper,workdir=$layers/scratch" "$system"; } 2>/dev/null ||
  exit 3
mount --rbind /dev "$system/dev"
mount --rbind /proc "$system/proc"
mkdir "$system/zelmar-check"
cp -r "$work/checks/." "$system/zelmar-check/"
packages=""
for file in "$work"/*.deb; do
  case "$file" in *-dbgsym_*) continue ;; esac
  cp "$file" "$system/zelmar-check/"
  packages="$packages /zelmar-check/${file##*/}"
done
in_system() { chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

# shellcheck disable=SC2086
in_system dpkg -i $packages > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
in_system sh /zelmar-check/installed_checks.sh "" "$multiarch" /zelmar-check

in_system dpkg --purge zelmar libzelmar-dev libzelmar5-gui libzelmar5 zelmar-common > "$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg --purge failed"; }
for left in usr/share/zelmar "$ma/zelmar" "$ma/libzelmar.so.5" usr/bin/zelmar usr/share/man/man1/zelmar.1.gz; do
  [ ! -e "$system/$left" ] || fail "left after purging: /$left"
done
echo "installed with dpkg into an overlay of this system, run, and purged"
