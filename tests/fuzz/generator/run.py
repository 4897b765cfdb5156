#!/usr/bin/env python3
"""Run generated programs against a zelmar binary and report the faults.

  run.py [--binary build-asan/zelmar] [--start 1] [--count 500]
         [--timeout 10] [--jobs 2] [--scratch /tmp/zelmar-generator]
         [--compare build-plain/zelmar]

Build the binary with the sanitizers first:
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZELMAR_SANITIZE=ON -DZELMAR_BENCH=OFF
  cmake --build build-asan -j2
A long run for developers is the same with more seeds, e.g.
  tests/fuzz/generator/run.py --start 100000 --count 20000 --scratch /tmp/gen

A program fails when the process dies by a signal, a sanitizer reports
anything, the exit status is neither 0 nor 1, or it runs past the timeout
(every generated loop is bounded, so that is a hang). With --compare, each
program is run by that binary too (a build with the fast paths off, say), and
one whose output, errors or exit status differ between the two fails as well:
every fast path must give what the full way gives. Each failing program is
kept in the scratch folder as <seed>.zs with its report in <seed>.err;
failures are grouped by the kind of report and its top frames. The exit
status is 1 when anything failed.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ENVIRONMENT = dict(os.environ,
                   ASAN_OPTIONS="detect_leaks=1:abort_on_error=1",
                   UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1")

FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ in (.+?) (\S+?):(\d+)(?::\d+)?$")
SANITIZER_ERROR = re.compile(r"ERROR: (\w+Sanitizer): ([\w-]+)")
UB_ERROR = re.compile(r"^(\S+?):(\d+):\d+: runtime error: (.*)$")


def short_function(name):
    """The function's name without its parameters and namespaces."""
    name = re.sub(r"[(<].*", "", name)
    return name.split("::")[-1] or name


def own_frames(lines, count=4):
    """The first frames of the report that lie in this system's sources."""
    frames = []
    for line in lines:
        m = FRAME.match(line)
        if not m:
            continue
        path = m.group(2)
        if "/src/" not in path and "/apps/" not in path or "sanitizer" in path:
            continue
        # The allocator's own frames say nothing about where a leak comes from.
        if os.path.basename(path) in ("heap.cpp", "heap.h"):
            continue
        function = short_function(m.group(1))
        # Frames of the native call plumbing are the same for every method.
        if function in ("operator", "SurviveShortage", "CallNative"):
            continue
        frames.append("%s@%s:%s" % (function, os.path.basename(path), m.group(3)))
        if len(frames) == count:
            break
    return frames


def classify(returncode, stderr, timed_out):
    """None for a sound run, else (signature, first report line)."""
    lines = stderr.splitlines()
    for line in lines:
        m = SANITIZER_ERROR.search(line)
        if m:
            frames = own_frames(lines[lines.index(line):])
            # The signature names functions only: line numbers move with edits.
            return ("%s %s %s" % (m.group(1), m.group(2), " < ".join(f.split("@")[0] for f in frames)),
                    line.strip() + ("  [" + ", ".join(frames) + "]" if frames else ""))
        m = UB_ERROR.match(line)
        if m:
            kind = re.sub(r"[-0-9x]+|'[^']*'", "N", m.group(3))[:60]
            where = "%s:%s" % (os.path.basename(m.group(1)), m.group(2))
            return ("UBSan %s %s" % (where, kind), line.strip())
    if timed_out:
        return ("timeout", "no end within the timeout")
    if returncode < 0:
        return ("signal %d" % -returncode, "killed by signal %d" % -returncode)
    if "Sanitizer" in stderr or "runtime error" in stderr:
        first = next(l for l in lines if "Sanitizer" in l or "runtime error" in l)
        return ("sanitizer " + first[:60], first.strip())
    if returncode not in (0, 1):
        return ("exit %d" % returncode, "exit status %d" % returncode)
    return None


def run_program(binary, path, timeout, scratch):
    """(exit status, output, errors, timed out) of one run."""
    try:
        done = subprocess.run([binary, path], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=ENVIRONMENT, timeout=timeout, cwd=scratch)
        return (done.returncode, done.stdout.decode("utf-8", "replace"),
                done.stderr.decode("utf-8", "replace"), False)
    except subprocess.TimeoutExpired as e:
        return -9, "", (e.stderr or b"").decode("utf-8", "replace"), True


RECURSION = "Recursion too deep"


def difference(first, second):
    """The first line where two runs' output or errors differ, or None. Two
    runs stopped by the recursion guard are alike: where the native stack
    runs out depends on each build's frames, so the calls left differ."""
    if RECURSION in first[2] and RECURSION in second[2]:
        return None
    if first[0] != second[0]:
        return "exit status %d against %d" % (first[0], second[0])
    for a, b in ((first[1], second[1]), (first[2], second[2])):
        if a != b:
            la, lb = a.splitlines(), b.splitlines()
            for x, y in zip(la + [""] * len(lb), lb + [""] * len(la)):
                if x != y:
                    return "%r against %r" % (x, y)
    return None


def run_one(binary, seed, timeout, scratch, compare=None):
    text = generate.generate(seed)
    path = os.path.join(scratch, "work-%d.zs" % seed)
    with open(path, "w") as f:
        f.write(text)
    run = run_program(binary, path, timeout, scratch)
    returncode, stderr, timed_out = run[0], run[2], run[3]
    verdict = classify(returncode, stderr, timed_out)
    if verdict is None and compare:
        other = run_program(compare, path, timeout, scratch)
        differs = None if other[3] else difference(run, other)
        if differs:
            verdict = ("differs from " + os.path.basename(os.path.dirname(compare)), differs)
            stderr += "\n--- the compared binary differs: " + differs + "\n"
    if verdict is None:
        os.remove(path)
        return seed, None
    os.replace(path, os.path.join(scratch, "%d.zs" % seed))
    with open(os.path.join(scratch, "%d.err" % seed), "w") as f:
        f.write(stderr)
    return seed, verdict


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build-asan", "zelmar"))
    parser.add_argument("--start", type=int, default=1)
    parser.add_argument("--count", type=int, default=500)
    parser.add_argument("--timeout", type=float, default=10)
    parser.add_argument("--jobs", type=int, default=2, choices=[1, 2])
    parser.add_argument("--scratch", default="/tmp/zelmar-generator")
    parser.add_argument("--compare", help="a second binary whose runs must give the same")
    args = parser.parse_args()
    compare = os.path.abspath(args.compare) if args.compare else None
    binary = os.path.abspath(args.binary)
    if not os.access(binary, os.X_OK):
        sys.exit("no zelmar binary at " + binary)
    scratch = os.path.abspath(args.scratch)
    os.makedirs(scratch, exist_ok=True)

    began = time.monotonic()
    groups = {}
    seeds = range(args.start, args.start + args.count)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for seed, verdict in pool.map(lambda s: run_one(binary, s, args.timeout, scratch, compare), seeds):
            if verdict:
                groups.setdefault(verdict[0], []).append((seed, verdict[1]))

    failures = sum(len(g) for g in groups.values())
    print("programs run: %d (seeds %d..%d), failing: %d, distinct: %d, %.0f s" % (
        args.count, args.start, args.start + args.count - 1, failures, len(groups), time.monotonic() - began))
    for signature, cases in sorted(groups.items(), key=lambda g: -len(g[1])):
        seed, first = cases[0]
        print("\n%d x %s\n  seeds: %s\n  %s" % (len(cases), signature,
                                             " ".join(str(s) for s, _ in cases[:12]), first))
    if failures:
        print("\nfailing programs and reports kept in " + scratch)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
