#!/usr/bin/env bash
# Compares Tokenize with `luac5.4 -p` (Lua's lexer, parser and code generator)
# on generated programs of the same shape and size, about 1 MB each. Prints
# both times and their ratio (below 1: we are faster): whole processes that
# read the file, start up, tokenize or parse and release everything; then the
# same work inside one process (Tokenize, and Lua's load() of the text).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v luac5.4 >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y lua5.4 >/dev/null 2>&1 ||
    { $sudo apt-get update >/dev/null && $sudo apt-get install -y lua5.4 >/dev/null; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build=build-bench
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZELMAR_BENCH=ON -DZELMAR_TESTS=OFF &&
       cmake --build "$build" --target lex_bench -j2; } >"$work/build.log" 2>&1; then
  cat "$work/build.log"
  exit 1
fi
bench="$build/bench/lex_bench"
inprocess=$("$bench" --size 1048576 --zelmar-out "$work/bench.zs" --lua-out "$work/bench.lua")
echo "Sizes: $(stat -c %s "$work/bench.zs") bytes of Zelmar, $(stat -c %s "$work/bench.lua") bytes of Lua"

# The best wall time of n runs of a command, in milliseconds.
best_of() {
  local n=$1; shift
  local best=""
  for _ in $(seq "$n"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    local ms=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.3f", us / 1000 }'
}

ours=$(best_of 10 "$bench" --file "$work/bench.zs")
luac=$(best_of 10 luac5.4 -p "$work/bench.lua")
echo "Whole processes (read the file, start up, tokenize / parse), best of 10:"
echo "  zelmar Tokenize: $ours ms"
echo "  luac5.4 -p:      $luac ms"
awk -v a="$ours" -v b="$luac" 'BEGIN { printf "  ratio zelmar/luac: %.2f\n", a / b }'

echo "Inside one process (no start-up, no file reading, no release):"
echo "  zelmar $inprocess"
cat > "$work/load.lua" <<'LUA'
local f = assert(io.open(arg[1], "rb")); local s = f:read("a"); f:close()
local first, best
for i = 1, 10 do
  local t = os.clock(); local chunk = assert(load(s)); local d = os.clock() - t
  chunk = nil; collectgarbage()
  first = first or d
  if not best or d < best then best = d end
end
print(string.format("first run %.3f ms, best of 10 %.3f ms", first * 1e3, best * 1e3))
LUA
echo "  lua5.4 load(): $(lua5.4 "$work/load.lua" "$work/bench.lua")"
