#!/bin/sh
# html.sh - "zelmar HTML SOURCE PAGE" as a user runs it: the page of a sample
# script byte for byte, and exit status 1 with a message when the source can
# not be read or the page can not be written.
# Usage: html.sh ZELMAR
set -eu
zelmar="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$zelmar" HTML "$here/html/sample.zs" "$work/sample.html" || fail "sample not written"
cmp "$here/html/sample.html" "$work/sample.html" || fail "sample page differs"

status=0
"$zelmar" HTML "$work/missing.zs" "$work/missing.html" 2> "$work/err" || status=$?
[ "$status" = 1 ] || fail "missing source: exit status $status"
grep -q "File not found: \"$work/missing.zs\"" "$work/err" || fail "missing source: $(cat "$work/err")"
[ ! -e "$work/missing.html" ] || fail "missing source: a page was written"

status=0
"$zelmar" HTML "$here/html/sample.zs" "$work/no/such/page.html" 2> "$work/err" || status=$?
[ "$status" = 1 ] || fail "unwritable page: exit status $status"
grep -q "Cannot write the HTML file: \"$work/no/such/page.html\"" "$work/err" || fail "unwritable page: $(cat "$work/err")"
echo ok
