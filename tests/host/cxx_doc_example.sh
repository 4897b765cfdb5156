#!/bin/sh
# cxx_doc_example.sh - the C++ example of the embedding guide is the example
# host the suite builds and runs, word for word.
# Usage: cxx_doc_example.sh GUIDE SOURCE
guide="$1"
source="$2"
shown=$(awk '/^## C\+\+$/ { section = 1 } section && /^```cpp$/ { inside = 1; next }
             inside && /^```$/ { exit } inside { print }' "$guide")
if [ "$shown" != "$(cat "$source")" ]; then
  echo "the C++ example of $guide differs from $source:"
  printf "%s\n" "$shown" | diff - "$source"
  exit 1
fi
