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
# And the services do ask: each refusing file names its flag.
status=0
for pair in builtins/class_file_stream.cpp:SandboxFiles builtins/class_program.cpp:SandboxPrograms \
            builtins/std_import.cpp:SandboxPlugins builtins/std_execute.cpp:SandboxExecuteFile \
            api/preprocessor.cpp:SandboxIncludes builtins/std_system.cpp:SandboxDialogs \
            console/html_command.cpp:SandboxDocuments; do
  file=${pair%%:*}
  flag=${pair#*:}
  grep -q "RefusedInSandbox($flag" "$src/$file" || { echo "$file does not ask for $flag"; status=1; }
done
exit $status
