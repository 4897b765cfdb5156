#!/bin/sh
# exports_covered.sh - every export of the public header is called by some host
# test, and function_table.c lists them in the header's order.
# Usage: exports_covered.sh HEADER HOST_TEST_DIR
header="$1"
dir="$2"
names=$(grep -o 'ZELMAR_API [^(]*(' "$header" | grep -o 'Zelmar[A-Za-z0-9_]*($' | tr -d '(')
if [ -z "$names" ]; then
  echo "no exports found in $header"
  exit 1
fi
# function_table.c names every export to take its address, so it does not count.
tests=$(ls "$dir"/*.c | grep -v '/function_table\.c$')
status=0
for name in $names; do
  if ! grep -q "\\b$name\\b" $tests; then
    echo "no host test calls $name"
    status=1
  fi
done
# The table holds every export but ZelmarFunctionTable itself, in header order;
# the exports declared after the "Beyond the 125" heading stay out of it.
tabled=$(sed '/==== Beyond the 125/q' "$header" | grep -o 'ZELMAR_API [^(]*(' | grep -o 'Zelmar[A-Za-z0-9_]*($' | tr -d '(')
expected=$(echo "$tabled" | grep -v '^ZelmarFunctionTable$')
listed=$(sed -n '/expected\[\] = {/,/^};/p' "$dir/function_table.c" | grep -o 'Zelmar[A-Za-z0-9_]*' |
  grep -v '^ZelmarRoutine$')
if [ "$expected" != "$listed" ]; then
  echo "function_table.c does not list the exports in the order of $(basename "$header")"
  status=1
fi
exit $status
