#!/usr/bin/env python3
"""Times the library plug-ins' benchmark programs (bench/programs/lib/) in
Zelmar and Python 3 and prints the CPU-time ratio of each, the median of
paired runs that alternate which language goes first.

A benchmark may have "make" programs that do only the preparation (building
the input); their time is taken off both sides, so that the ratio is that of
the operations themselves. Both languages must print the same checksum.

Usage: lib_benchmarks.py [--runs N] [--zelmar PATH] [NAME...]
"""
import argparse
import os
import re
import resource
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
PROGRAMS = os.path.join(HERE, "programs", "lib")

# name: (program, its make-only twin or None, the target ratio)
BENCHMARKS = {
    "text_split_join": ("text_split_join", "text_split_join_make", 2.0),
}


def cpu_seconds(command):
    """Runs the command; gives the user + system CPU time it used and its output."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit("%s failed:\n%s" % (" ".join(command), done.stderr.decode(errors="replace")))
    used = (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)
    return used, done.stdout.decode(errors="replace")


def checksum(output):
    """The numbers a program printed, whatever the console's line marks."""
    return re.findall(r"-?\d+(?:\.\d+)?", output.replace(">>> :", " "))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--zelmar", default=os.environ.get("ZELMAR", os.path.join(ROOT, "build", "zelmar")))
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    print("%-20s %10s %10s %8s %8s" % ("benchmark", "zelmar_s", "python_s", "ratio", "target"))
    for name in args.names or sorted(BENCHMARKS):
        program, make, target = BENCHMARKS[name]
        runs = {
            "z": [args.zelmar, os.path.join(PROGRAMS, program + ".zs")],
            "p": [sys.executable, os.path.join(PROGRAMS, program + ".py")],
        }
        if make:
            runs["zm"] = [args.zelmar, os.path.join(PROGRAMS, make + ".zs")]
            runs["pm"] = [sys.executable, os.path.join(PROGRAMS, make + ".py")]
        ratios, zelmar_times, python_times = [], [], []
        for round_ in range(args.runs):
            order = sorted(runs) if round_ % 2 == 0 else sorted(runs, reverse=True)
            took, outputs = {}, {}
            for key in order:
                took[key], outputs[key] = cpu_seconds(runs[key])
            if checksum(outputs["z"]) != checksum(outputs["p"]):
                sys.exit("%s: the checksums differ: %s / %s" % (name, outputs["z"], outputs["p"]))
            z = took["z"] - took.get("zm", 0.0)
            p = took["p"] - took.get("pm", 0.0)
            zelmar_times.append(z)
            python_times.append(p)
            ratios.append(z / p if p > 0 else float("inf"))
        print("%-20s %10.3f %10.3f %8.2f %8.2f" % (name, statistics.median(zelmar_times),
                                                  statistics.median(python_times),
                                                  statistics.median(ratios), target))


if __name__ == "__main__":
    main()
