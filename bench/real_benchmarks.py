"""Runs the programs of bench/programs/real in Zelmar, Python 3, Lua 5.4 and
Tcl 8.6, checks that the four print the same lines, and reports Zelmar's CPU
time, its ratios to the others and each one's peak memory.

bench/run-real-benchmarks.sh installs the interpreters and builds Zelmar,
then runs this with the same arguments:

    real_benchmarks.py [--quick] [RUNS] [PROGRAM...]

RUNS (default 5) rounds are run; in each the four run one after the other, in
turns that reverse from round to round, so that each pair runs close together
and neither always first. Times are the CPU time (user + system) of the child
process from wait4; a ratio is the median of the ratios of the rounds. Peak
memory is the largest max RSS of the runs, as /usr/bin/time reports it: the
max RSS that wait4 gives counts the memory of the forked Python that became
the child, so a small program would seem to take as much as this one. --quick
runs each program once at a small size and only checks that the outputs agree.

Zelmar marks each output line with ">>> : "; the mark is taken off before the
lines are compared. Any run that fails, and any difference, ends the run with
status 1.
"""
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = os.path.join(HERE, "programs", "real")

# Each program with its size for the timed runs (the program's own default,
# sized so that Python takes about a second here) and for --quick.
SIZES = {
    "nbody": (400000, 1000),
    "spectralnorm": (550, 40),
    "fannkuch": (9, 6),
    "binarytrees": (16, 6),
    "mandelbrot": (840, 60),
    "sieve": (10000000, 30000),
    "wordfreq": (1700000, 3000),
    "objects": (2200000, 20000),
}

LANGUAGES = ["zelmar", "python", "lua", "tcl"]
EXTENSIONS = {"zelmar": "zs", "python": "py", "lua": "lua", "tcl": "tcl"}
MARK = ">>> : "


def commands():
    zelmar = os.environ.get("ZELMAR") or os.path.join(os.path.dirname(HERE), "build", "zelmar")
    return {
        "zelmar": [zelmar],
        "python": ["/usr/bin/python3"],
        "lua": ["lua5.4"],
        "tcl": ["tclsh"],
    }


class RunFailed(Exception):
    pass


def run_once(command, out_path, memory):
    """Runs the command with its output in out_path; gives the CPU seconds of
    the child and, when memory is asked for, its max RSS in KB. The command
    then runs under /usr/bin/time, whose own CPU time is a few hundred
    microseconds: wait4 counts the program's, which time waits for, with it."""
    mem_path = out_path + ".mem"
    if memory:
        command = ["/usr/bin/time", "-f", "%M", "-o", mem_path] + command
    with open(out_path, "wb") as out, open(out_path + ".err", "wb") as err:
        proc = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        with open(out_path, "rb") as f:
            text = f.read().decode("latin-1")
        with open(out_path + ".err", "rb") as f:
            text += f.read().decode("latin-1")
        raise RunFailed("%s exited with status %d:\n%s" % (" ".join(command), proc.returncode, text))
    peak = None
    if memory:
        with open(mem_path) as f:
            peak = int(f.read().split()[-1])
    return usage.ru_utime + usage.ru_stime, peak


def read_lines(path, language):
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").splitlines()
    if language == "zelmar":
        unmarked = []
        for line in lines:
            if not line.startswith(MARK):
                raise RunFailed("Zelmar printed a line without its output mark: %r" % line)
            unmarked.append(line[len(MARK):])
        lines = unmarked
    return lines


def check_same(name, outputs):
    """Fails when the languages' lines differ; gives the lines."""
    reference = outputs["python"]
    for language in LANGUAGES:
        if outputs[language] != reference:
            report = ["%s: the outputs differ" % name]
            for other in LANGUAGES:
                report.append("  %s:" % other)
                report.extend("    " + line for line in outputs[other])
            raise RunFailed("\n".join(report))
    if not reference:
        raise RunFailed("%s: no output" % name)
    return reference


def one_round(name, size, order, work, memory):
    cmds = commands()
    times, peaks, outputs = {}, {}, {}
    for language in order:
        source = os.path.join(PROGRAMS, "%s.%s" % (name, EXTENSIONS[language]))
        out_path = os.path.join(work, "%s.%s.out" % (name, language))
        times[language], peaks[language] = run_once(cmds[language] + [source, str(size)], out_path, memory)
        outputs[language] = read_lines(out_path, language)
    return times, peaks, check_same(name, outputs)


def quick(names, work):
    for name in names:
        size = SIZES[name][1]
        lines = one_round(name, size, LANGUAGES, work, False)[2]
        print("%-13s N=%-6d the four agree: %s" % (name, size, " | ".join(lines)))
    print("%d programs, the four languages agree on each" % len(names))


def ratio(a, b):
    return a / b if b > 0 else float("inf")


def timed(names, runs, work):
    row = "%-13s %9s %9s %8s %8s %8s %10s %10s %10s %10s"
    print(row % ("program", "N", "zelmar_s", "x_python", "x_lua", "x_tcl",
                 "zelmar_kb", "python_kb", "lua_kb", "tcl_kb"))
    sys.stdout.flush()
    for name in names:
        size = SIZES[name][0]
        rounds = []
        for r in range(runs):
            order = LANGUAGES if r % 2 == 0 else LANGUAGES[::-1]
            rounds.append(one_round(name, size, order, work, True))
        times = {lang: [t[lang] for t, _, _ in rounds] for lang in LANGUAGES}
        peaks = {lang: max(m[lang] for _, m, _ in rounds) for lang in LANGUAGES}
        x = {lang: statistics.median(ratio(z, o) for z, o in zip(times["zelmar"], times[lang]))
             for lang in ("python", "lua", "tcl")}
        print(row % (name, size, "%.3f" % statistics.median(times["zelmar"]),
                     "%.2f" % x["python"], "%.2f" % x["lua"], "%.2f" % x["tcl"],
                     peaks["zelmar"], peaks["python"], peaks["lua"], peaks["tcl"]))
        sys.stdout.flush()
    print()
    print("zelmar_s: Zelmar's median CPU time (user + system) of %d runs; x_LANG: the median of" % runs)
    print("Zelmar's time over LANG's, run by run; *_kb: the peak max RSS. All outputs agreed.")


def main(argv):
    quick_mode = False
    runs = 5
    names = []
    for arg in argv:
        if arg == "--quick":
            quick_mode = True
        elif arg.isdigit():
            runs = int(arg)
        elif arg in SIZES:
            names.append(arg)
        else:
            sys.stderr.write("usage: run-real-benchmarks.sh [--quick] [RUNS] [PROGRAM...]\n"
                             "programs: %s\n" % " ".join(SIZES))
            return 2
    if runs < 1:
        sys.stderr.write("RUNS must be at least 1\n")
        return 2
    names = names or list(SIZES)
    with tempfile.TemporaryDirectory() as work:
        try:
            if quick_mode:
                quick(names, work)
            else:
                timed(names, runs, work)
        except RunFailed as failure:
            sys.stdout.flush()
            sys.stderr.write("FAILED: %s\n" % failure)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
