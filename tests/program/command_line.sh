#!/bin/sh
# command_line.sh - the zelmar program's command-line forms as a user types
# them: what each writes (standard output and error together) and its exit
# status, from a table of cases run in command_line/.
# Usage: command_line.sh ZELMAR
set -u
zelmar="$1"
cd "$(dirname "$0")/command_line" || exit 1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check NAME STATUS EXPECTED -- COMMAND...: runs the command with no display
# and compares its output and status.
check() {
  name="$1" status="$2" expected="$3"
  shift 4
  actual=$(env -u DISPLAY -u WAYLAND_DISPLAY "$@" 2>&1 < /dev/null)
  got=$?
  if [ "$actual" != "$expected" ] || [ "$got" != "$status" ]; then
    printf '%s: status %s (expected %s)\n--- expected\n%s\n--- actual\n%s\n' \
      "$name" "$got" "$status" "$expected" "$actual"
    failures=$((failures + 1))
  fi
}

nl='
'
check "utf8 file, #! line, arguments" 0 ">>> : héllo 5${nl}>>> : [one, two words, é]" -- \
  "$zelmar" utf8.zs one "two words" é
check "latin1 file byte for byte" 0 ">>> : héllo 5" -- "$zelmar" latin1.zs
check "utf8 outside latin1" 1 'A character of the file is not in Latin-1: U+20AC in line 2 of "euro.zs"' -- \
  "$zelmar" euro.zs
check "exit status of the script's choice" 4 ">>> : before" -- "$zelmar" status.zs 4
check "exit 0 ends the run" 0 ">>> : before" -- "$zelmar" status.zs 0
check "error with its places" 1 "The class don't contains a method: \"var\\_fAdd\"
In function: \"integer\\_add\"
In function: \"check\"
  at deep.zs:2
  at deep.zs:2 calling \"integer\\_add\"
  at deep.zs:5 calling \"check\"" -- "$zelmar" deep.zs
check "-e runs a text with arguments" 0 ">>> : 3 [a, b]" -- \
  "$zelmar" -e 'output 1 + 2 << " " << system\arguments' a b
check "-e error names the text" 1 "Operator not found: \"+*\"
  at <text>:1" -- "$zelmar" -e '1 +* 2'
check "- reads standard input" 0 ">>> : 6 [x]" -- \
  sh -c "printf 'a = 2\\noutput a * 3 << \" \" << system\\\\arguments\\n' | \"$zelmar\" - x"
check "- error names stdin and its line" 1 "Object not found: \"queue\\nothing\"
  at <stdin>:2" -- sh -c "printf 'a = 1\\n[1]:nothing\\n' | \"$zelmar\" -"
check "CHECK of a clean file says nothing" 0 "" -- "$zelmar" CHECK clean.zs latin1.zs
check "CHECK names each file's error and line" 1 "unclosed.zs:2: 1 bracket is not closed
unclosed.zs:2: 1 bracket is not closed
in source file: \"unclosed.zs\"
  at includes.zs:2 including \"unclosed.zs\"
missing.zs: File not found: \"missing.zs\"" -- "$zelmar" CHECK clean.zs unclosed.zs includes.zs missing.zs
check "CHECK runs no statement" 0 "" -- "$zelmar" CHECK status.zs
check "an unknown option" 2 "$("$zelmar" --help)" -- "$zelmar" --frobnicate
check "-e without a text" 2 "$("$zelmar" --help)" -- "$zelmar" -e

# A token file keeps no lines: its errors name the file alone.
"$zelmar" COMPILE deep.zs "$work/deep.zrt" || failures=$((failures + 1))
check "token file error names the file" 1 "The class don't contains a method: \"var\\_fAdd\"
In function: \"integer\\_add\"
In function: \"check\"
  at $work/deep.zrt
  at $work/deep.zrt calling \"integer\\_add\"
  at $work/deep.zrt calling \"check\"" -- "$zelmar" "$work/deep.zrt"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
