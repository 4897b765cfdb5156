#!/bin/sh
# Runs the script tests through the WebAssembly build in node: builds it into
# $2 (scripts/build-web.sh) and runs its test runner there. Skipped (77) when
# emscripten or node is missing. The cases that start programs or import
# plug-ins are left out: neither exists in a browser. So is the one that
# prints 0/0, whose NaN carries the processor's sign (x86 sets it, WebAssembly
# does not).
set -eu
root="$1"
build="$2"
command -v em++ >/dev/null 2>&1 || { echo "emscripten is not installed"; exit 77; }
command -v node >/dev/null 2>&1 || { echo "node is not installed"; exit 77; }
ZELMAR_WEB_BUILD="$build" "$root/scripts/build-web.sh" --target web_script_tests >/dev/null
cd "$build"
exec node web_script_tests.js \
  --gtest_filter='-*/import_*:*/plugin_*:*/started_programs_*:*/plans_expressions_in_parentheses_as_operands*'
