#!/bin/sh
# doc_example.sh DOC SOURCE PROGRAM - a host example of the guide is the one
# the suite compiles: DOC holds SOURCE verbatim in a C or C++ block, followed by
# what PROGRAM (built from it, run here) prints, each line indented by four
# blanks.
# Usage: doc_example.sh DOC SOURCE PROGRAM
doc=${1:?usage: doc_example.sh DOC SOURCE PROGRAM}
source=${2:?}
program=${3:?}
printed=$("$program") || { echo "$program failed"; exit 1; }
# An error's lines are joined by CR LF; the page shows them as lines.
printed=$(printf '%s\n' "$printed" | tr -d '\r')
# The block's language follows the source: C, or C++ for a .cpp file.
fence=c
case "$source" in *.cpp) fence=cpp ;; esac
expected=$( { echo '```'"$fence"; cat "$source"; echo '```'; echo; echo 'It prints:'; echo;
              printf '%s\n' "$printed" | sed 's/^/    /'; } )
# Both texts whole, compared as one string each.
# (through the environment: awk would read the backslashes of -v as escapes)
if ! want="$expected" awk 'BEGIN { RS = "\001" } { if (index($0, ENVIRON["want"])) found = 1 }
                           END { exit !found }' "$doc"; then
  echo "$(basename "$doc") does not hold $(basename "$source") and its output as the suite builds and runs it:"
  printf '%s\n' "$expected"
  exit 1
fi
