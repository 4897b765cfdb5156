"""Times the programs of bench/programs/lib, each in Zelmar and Python 3, and
reports Zelmar's CPU time against Python's for the work each one measures.

bench/run-lib-benchmarks.sh builds Zelmar when needed and runs this:

    lib_benchmarks.py [RUNS] [BENCHMARK...]

Each benchmark is a program run in two modes: a base mode that only does the
work around what is measured (making the data, the loop itself) and a full
mode that does the measured work too. The time of the measured work is the
CPU time (user + system, from wait4) of the full run less that of the base
run. In each of RUNS rounds (default 5) the four runs go one after the other,
in an order that reverses from round to round, so that each pair runs close
together; the ratio is the median of the rounds' ratios. Both languages must
print the same line in each mode (Zelmar's ">>> : " mark taken off).

Teammates add their benchmarks to BENCHMARKS.
"""
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = os.path.join(HERE, "programs", "lib")
MARK = ">>> : "

# name: (program, base mode, full mode, size, operations measured, target ratio)
BENCHMARKS = {
    "sort": ("sort", "make", "sort", 1000000, 1, 3.0),
    "dictionary": ("dict", "empty", "ops", 1000000, 2000000, 2.0),
    "split_join": ("text_split_join", "make", "full", 210000, 1, 2.0),
}


def timed(command):
    """Runs a command; its CPU seconds (user + system) and its output."""
    pid = os.fork()
    if pid == 0:
        out = os.open(os.path.join("/tmp", "lib_bench_%d.out" % os.getpid()), os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
        os.dup2(out, 1)
        os.execv(command[0], command)
    _, status, usage = os.wait4(pid, 0)
    path = os.path.join("/tmp", "lib_bench_%d.out" % pid)
    with open(path, errors="replace") as f:
        line = f.read().strip().replace(MARK, "")
    os.unlink(path)
    if status != 0:
        raise SystemExit("failed: " + " ".join(command))
    return usage.ru_utime + usage.ru_stime, line


def commands(program, mode, size):
    zelmar = os.environ.get("ZELMAR") or os.path.join(os.path.dirname(HERE), "build", "zelmar")
    return {
        "zelmar": [zelmar, os.path.join(PROGRAMS, program + ".zs"), mode, str(size)],
        "python": ["/usr/bin/python3", os.path.join(PROGRAMS, program + ".py"), mode, str(size)],
    }


def measure(name, rounds):
    program, base, full, size, operations, target = BENCHMARKS[name]
    runs = [(language, mode) for language in ("zelmar", "python") for mode in (base, full)]
    times = {run: [] for run in runs}
    for r in range(rounds):
        for language, mode in (runs if r % 2 == 0 else list(reversed(runs))):
            seconds, line = timed(commands(program, mode, size)[language])
            times[(language, mode)].append((seconds, line))
    for mode in (base, full):
        lines = {times[(language, mode)][0][1] for language in ("zelmar", "python")}
        if len(lines) != 1:
            raise SystemExit("%s %s: the outputs differ: %s" % (name, mode, sorted(lines)))
    net = {language: [times[(language, full)][r][0] - times[(language, base)][r][0] for r in range(rounds)]
           for language in ("zelmar", "python")}
    ratios = [z / p for z, p in zip(net["zelmar"], net["python"]) if p > 0]
    gross = [times[("zelmar", full)][r][0] / times[("python", full)][r][0] for r in range(rounds)]
    z, p = statistics.median(net["zelmar"]), statistics.median(net["python"])
    print("%s (%d runs): Zelmar %.3f s, Python %.3f s net of the base mode" % (name, rounds, z, p))
    if operations > 1:
        print("  per operation: Zelmar %.0f ns, Python %.0f ns" % (z / operations * 1e9, p / operations * 1e9))
        zf = statistics.median(t for t, _ in times[("zelmar", full)])
        pf = statistics.median(t for t, _ in times[("python", full)])
        print("  per operation with the loop: Zelmar %.0f ns, Python %.0f ns" %
              (zf / operations * 1e9, pf / operations * 1e9))
    print("  ratio %.2f net (target at most %.1f), %.2f of the whole runs" %
          (statistics.median(ratios), target, statistics.median(gross)))


def main(arguments):
    rounds = int(arguments[0]) if arguments and arguments[0].isdigit() else 5
    names = [a for a in arguments if not a.isdigit()] or list(BENCHMARKS)
    for name in names:
        if name not in BENCHMARKS:
            raise SystemExit("no benchmark " + name)
        measure(name, rounds)


if __name__ == "__main__":
    main(sys.argv[1:])
