#!/bin/sh
# sandbox_off_hot_path.sh SRC - the sandbox costs running code nothing: only
# the services it refuses ask it, never the evaluator, the lexer or the core
# that every statement, token and call goes through. Lists each file that
# asks it from there.
src=${1:?usage: sandbox_off_hot_path.sh SRC}
[ -f "$src/core/sandbox.h" ] || { echo "no $src/core/sandbox.h"; exit 1; }
found=$(grep -rlE 'core/sandbox\.h|RefusedInSandbox|SandboxFlags' "$src/eval" "$src/frontend" "$src/core" \
          --include='*.h' --include='*.cpp' | grep -vE '/core/sandbox\.(h|cpp)$')
if [ -n "$found" ]; then
  echo "the sandbox is asked on the hot path in:"
  echo "$found"
  exit 1
fi
# The functions of plug-ins that reach outside are refused by the guard they
# are made with, never by a test on the call path that every call would pay:
# outside the records that make them, core and the evaluator never read the
# mark.
found=$(grep -rl 'outsideEntry' "$src/eval" "$src/frontend" "$src/core" \
          --include='*.h' --include='*.cpp' | grep -vE '/core/object\.(h|cpp)$')
if [ -n "$found" ]; then
  echo "the guard of outside calls is tested on the call path in:"
  echo "$found"
  exit 1
fi
# And the services do ask: each refusing file names its flag.
status=0
for pair in builtins/class_file_stream.cpp:SandboxFiles builtins/class_program.cpp:SandboxPrograms \
            builtins/std_import.cpp:SandboxPlugins builtins/std_execute.cpp:SandboxExecuteFile \
            api/preprocessor.cpp:SandboxIncludes builtins/std_system.cpp:SandboxDialogs \
            console/html_command.cpp:SandboxDocuments builtins/outside_calls.cpp:SandboxSystem; do
  file=${pair%%:*}
  flag=${pair#*:}
  grep -q "RefusedInSandbox($flag" "$src/$file" || { echo "$file does not ask for $flag"; status=1; }
done
exit $status
