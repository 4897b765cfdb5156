#!/bin/sh
# doc_names.sh ROOT - the guides to the inside name what is there: every
# backticked path in docs/internals/*.md and CONTRIBUTING.md (`src/eval/plans.cpp`,
# `core/token.h` taken from src/, `tests/scripts/*.txt` as a pattern), every
# path in their commands (lines indented by four blanks) and every bare
# source file name (`lexer.cpp`, somewhere in the tree) must exist,
# and every backticked identifier (`ResolvePath`, `kFastPaths`,
# `SetScriptCaller()`) must occur in the sources, the tests or the build
# files. Lists what is missing, each with the guide that names it.
root=${1:?usage: doc_names.sh ROOT}
cd "$root" || exit 1
status=0
docs="CONTRIBUTING.md $(ls docs/internals/*.md)"
code="src include apps plugins tests cmake bench scripts examples debian .ci CMakeLists.txt test.sh"

# The backticked spans of a guide, one a line (a span does not cross lines).
spans() { grep -o '`[^`]*`' "$1" | tr -d '`'; }
# The words of its commands, the lines indented by four blanks.
command_words() { grep -E '^    ' "$1" | tr -s ' \t' '\n'; }

for doc in $docs; do
  # Paths: words and patterns joined by slashes. Build folders are made by
  # the build, absolute paths are the machine's: neither is checked.
  for path in $({ spans "$doc"; command_words "$doc"; } | sed 's|^\./||' |
                grep -E '^[A-Za-z0-9_.*-]+(/[A-Za-z0-9_.*-]+)*/?$' | grep / | grep -vE '^build'); do
    found=0
    for base in . src; do
      for match in $base/$path; do
        [ -e "$match" ] && found=1
      done
    done
    [ $found = 1 ] || { echo "$doc: no file or folder $path"; status=1; }
  done
  # Bare file names of the sources and scripts (`lexer.cpp`): somewhere in the tree.
  for file in $(spans "$doc" | grep -E '^[A-Za-z0-9_-]+\.(cpp|h|c|hpp|sh|py|md|cmake)$' | sort -u); do
    [ -n "$(find $code docs *.md -name "$file" -print -quit)" ] || { echo "$doc: no file $file"; status=1; }
  done
  # Identifiers: a name with a capital or an underscore in it (plain words such
  # as `main` or `std` are the language's), optionally with "()" or a scope.
  for name in $(spans "$doc" | grep -E '^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*(\(\))?$' |
                grep -E '[A-Z_]' | sed 's/()$//; s/.*:://' | sort -u); do
    grep -rqw -- "$name" $code || { echo "$doc: $name occurs nowhere in the code"; status=1; }
  done
done
exit $status
