#!/bin/sh
# includes.sh SRC - every layer of the library includes only itself, the layers
# below it and platform: core <- frontend <- eval <- builtins <- api <- console;
# platform includes nothing of ours. Lists each include that breaks the order.
src=${1:?usage: includes.sh SRC}
status=0
below=""
for layer in core frontend eval builtins api console platform; do
  if [ "$layer" = platform ]; then
    allowed="platform"
  else
    below="$below $layer"
    allowed="$below platform"
  fi
  [ -d "$src/$layer" ] || { echo "no folder $src/$layer"; exit 1; }
  # Quoted includes with a folder: "folder/name.h".
  found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$src/$layer" \
            --include='*.h' --include='*.cpp')
  [ -n "$found" ] || continue
  while IFS= read -r hit; do
    folder=$(printf '%s\n' "$hit" | sed -E 's/^[^"]*"([^"/]+)\/.*/\1/')
    case " $allowed " in
      *" $folder "*) ;;
      *) echo "$layer reaches up to $folder: ${hit#"$src/"}"; status=1 ;;
    esac
  done <<HITS
$found
HITS
done
exit $status
