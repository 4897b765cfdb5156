#!/bin/sh
# install_deps.sh ROOT - the dependency sets of scripts/install-deps.sh: the
# build set holds no test-only package, ./zelmar.sh asks for the build set and
# ./test.sh for the test set, and an installation is quiet unless it fails.
# apt-get, dpkg-query and sudo are stand-ins on PATH; nothing is installed.
root=${1:?usage: install_deps.sh ROOT}
deps="$root/scripts/install-deps.sh"
status=0
fail() { echo "FAIL: $*"; status=1; }

build=$("$deps" --list build) || fail "--list build failed"
tests=$("$deps" --list test) || fail "--list test failed"
[ -n "$build" ] || fail "the build set is empty"
[ -n "$tests" ] || fail "the test set is empty"
[ "$("$deps" --list all)" = "$build
$tests" ] || fail "--list all is not the build set and the test set"

# Packages only the suite uses, as patterns of package names.
for pattern in 'gtest' 'googletest' 'benchmark' '^clang' 'libclang' 'chromium' 'xvfb' \
               '^lua' '^tcl' 'valgrind' 'debhelper' '^dpkg-dev$' 'fakeroot' 'lintian' \
               'desktop-file-utils' '^python3' '^pkg-config$' '^pkgconf$'; do
  hit=$(printf '%s\n' "$build" | grep -E "$pattern") && fail "test-only package in the build set: $hit"
done
for p in $build; do
  printf '%s\n' "$tests" | grep -qx "$p" && fail "$p is in both sets"
done

# How the two entry points call the scripts.
calls=$(grep -o 'install-deps\.sh[^>&|;]*' "$root/zelmar.sh" | sed 's/ *$//' | sort -u)
[ "$calls" = 'install-deps.sh" --build' ] || fail "zelmar.sh installs other than the build set: $calls"
calls=$(grep -o 'build-release\.sh[^>&|;]*' "$root/zelmar.sh" | sed 's/ *$//' | sort -u)
[ "$calls" = 'build-release.sh" --programs' ] || fail "zelmar.sh builds other than the programs: $calls"
grep -q '^\./scripts/install-deps\.sh --test$' "$root/test.sh" || fail "test.sh does not install the test set"

# A scratch project holding the script; stand-ins for the package tools.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/install-deps.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/scripts" "$scratch/bin"
cp "$deps" "$scratch/scripts/"
# dpkg-query: installed only what INSTALLED names.
cat >"$scratch/bin/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
case " $INSTALLED " in *" $last "*) printf 'install ok installed' ;; *) exit 1 ;; esac
STUB
# apt-get: records its arguments, talks on both streams, fails when APT_FAIL is set.
cat >"$scratch/bin/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$APT_CALLS"
echo "Reading package lists... $1"
echo "W: noise on stderr" >&2
[ "$1" = install ] && [ -n "$APT_FAIL" ] && { echo "E: Unable to locate package"; exit 100; }
exit 0
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$scratch/bin/sudo"
chmod +x "$scratch/bin/"*
export APT_CALLS="$scratch/calls"

# run NAME EXPECTED_STATUS INSTALLED APT_FAIL ARGS...: runs the scratch script.
run() {
  name=$1 expected=$2; INSTALLED=$3 APT_FAIL=$4; shift 4
  export INSTALLED APT_FAIL
  rm -f "$APT_CALLS" "$scratch/out" "$scratch/err"
  PATH="$scratch/bin:$PATH" "$scratch/scripts/install-deps.sh" "$@" >"$scratch/out" 2>"$scratch/err"
  got=$?
  [ "$got" -eq "$expected" ] || fail "$name: status $got, expected $expected"
  [ -s "$scratch/out" ] && fail "$name: wrote to stdout: $(cat "$scratch/out")"
  return 0
}
one_line() { printf '%s' "$*" | tr '\n' ' ' | sed 's/ $//'; }
calls() { [ -f "$APT_CALLS" ] && cat "$APT_CALLS"; }

# Nothing missing: silent, apt never asked.
run "all installed" 0 "$(one_line "$build $tests")" "" --test
[ -s "$scratch/err" ] && fail "all installed: wrote to stderr: $(cat "$scratch/err")"
[ -z "$(calls)" ] || fail "all installed: apt-get called: $(calls)"

# A fresh machine's build set: one notice, apt's output kept in the log.
run "fresh build" 0 "" "" --build
n=$(printf '%s\n' "$build" | wc -l)
[ "$(cat "$scratch/err")" = "Installing build dependencies ($n packages)..." ] ||
  fail "fresh build: stderr is not the one notice: $(cat "$scratch/err")"
[ "$(calls)" = "apt-get update -qq
apt-get install -y -qq $(one_line "$build")" ] || fail "fresh build: apt-get calls: $(calls)"
grep -q "noise on stderr" "$scratch/build/install-deps.log" || fail "fresh build: apt's output is not in the log"

# The test set with one build package missing: only the missing are asked for.
first=$(printf '%s\n' "$build" | head -n 1)
rest=$(printf '%s\n' "$build" | tail -n +2)
run "one missing" 0 "$(one_line "$rest $tests")" "" --test
[ "$(cat "$scratch/err")" = "Installing test dependencies (1 packages)..." ] ||
  fail "one missing: stderr: $(cat "$scratch/err")"
[ "$(calls | tail -n 1)" = "apt-get install -y -qq $first" ] || fail "one missing: apt-get calls: $(calls)"

# The default is the whole set, as CI needs.
run "default" 0 "" ""
[ "$(calls | tail -n 1)" = "apt-get install -y -qq $(one_line "$build $tests")" ] ||
  fail "default: apt-get calls: $(calls)"

# A failed installation fails and shows apt's output.
run "apt fails" 1 "" 1 --build
grep -q "E: Unable to locate package" "$scratch/err" || fail "apt fails: apt's output not shown: $(cat "$scratch/err")"

# Bad arguments: usage and status 2, nothing installed.
for args in "--bogus" "--list" "--list nothing" "--build extra"; do
  # shellcheck disable=SC2086
  run "arguments $args" 2 "" "" $args
  [ -z "$(calls)" ] || fail "arguments $args: apt-get called"
done
exit $status
