#!/bin/sh
# man_page_forms.sh - every command-line form that `zelmar --help` lists has
# its entry in the manual page zelmar(1), so the page does not fall behind the
# program.
# Usage: man_page_forms.sh ZELMAR MAN_PAGE
# Exit status 77 (skipped) when man is not installed.
set -eu
program="$1"
page="$2"
command -v man >/dev/null 2>&1 || { echo "skipped: man is not installed"; exit 77; }

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
missing=""
# The forms are the first words of the help's indented lines ("  -e TEXT ...").
for form in $("$program" --help | awk '/^  [^ ]/ { print $1 }'); do
  if [ "$form" = without ]; then
    printf '%s\n' "$text" | grep -qi 'without arguments' || missing="$missing (no arguments)"
  else
    # An entry of OPTIONS starts its line with the form, as the help does.
    printf '%s\n' "$text" | grep -qE "^ +$(printf '%s' "$form" | sed 's/[.[\*^$]/\\&/g')( |,|$)" ||
      missing="$missing $form"
  fi
done
[ -z "$missing" ] || { echo "zelmar(1) lacks the forms:$missing"; exit 1; }
echo "zelmar(1) has every form of zelmar --help"
