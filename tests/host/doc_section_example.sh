#!/bin/sh
# doc_section_example.sh - the C example of a section of docs/embedding.md is a host
# test's source word for word.
# Usage: doc_section_example.sh GUIDE "SECTION HEADING" SOURCE
guide="$1"
heading="$2"
source="$3"
block=$(awk -v heading="$heading" '
  $0 == heading { inside = 1; next }
  inside && /^## / { exit }
  inside && $0 == "```c" { copying = 1; next }
  copying && $0 == "```" { exit }
  copying { print }
' "$guide")
if [ -z "$block" ]; then
  echo "no C example under \"$heading\" in $guide"
  exit 1
fi
if [ "$block" != "$(cat "$source")" ]; then
  echo "the example under \"$heading\" differs from $source:"
  printf '%s\n' "$block" | diff - "$source"
  exit 1
fi
