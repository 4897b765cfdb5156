#!/bin/sh
# exported_names.sh - the library's dynamic symbols are the Zelmar* exports of
# the public header and nothing else. Usage: exported_names.sh LIBRARY HEADER
library="$1"
header="$2"
names=$(nm -D --defined-only "$library" | awk '{ print $NF }')
if [ -z "$names" ]; then
  echo "no defined dynamic symbols in $library"
  exit 1
fi
status=0
for name in $names; do
  case "$name" in
    Zelmar*) ;;
    *) echo "exported but not a Zelmar name: $name"; status=1; continue ;;
  esac
  if ! grep -q "[ *]$name(" "$header"; then
    echo "exported but not declared in $(basename "$header"): $name"
    status=1
  fi
done
exit $status
