#!/usr/bin/env python3
"""Shrink a failing program while it keeps failing the same way.

  reduce.py [--binary build-asan/zelmar] PROGRAM.zs OUT.zs

Drops whole blocks and runs of lines, then single statements of one-line bodies (split at
"; "), then arguments and list items, for as long as the run still gives the
same signature as the original (the kind of report and its top frames).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import run  # noqa: E402


def signature(binary, text, folder):
    path = os.path.join(folder, "candidate.zs")
    with open(path, "w") as f:
        f.write(text)
    try:
        done = subprocess.run([binary, path], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, env=run.ENVIRONMENT, timeout=10, cwd=folder)
        verdict = run.classify(done.returncode, done.stderr.decode("utf-8", "replace"), False)
    except subprocess.TimeoutExpired:
        verdict = run.classify(-9, "", True)
    return verdict[0] if verdict else None


def drop_lines(lines, keeps):
    chunk = max(1, len(lines) // 2)
    while chunk >= 1:
        i = 0
        while i < len(lines):
            candidate = lines[:i] + lines[i + chunk:]
            if candidate and keeps(candidate):
                lines = candidate
            else:
                i += chunk
        chunk //= 2
    return lines


def drop_blocks(lines, keeps):
    """Drop a line that opens a block together with the lines up to its end."""
    i = 0
    while i < len(lines):
        if lines[i].rstrip().endswith("{"):
            depth, j = 0, i
            while j < len(lines):
                depth += lines[j].count("{") - lines[j].count("}")
                if depth <= 0:
                    break
                j += 1
            candidate = lines[:i] + lines[j + 1:]
            if candidate and keeps(candidate):
                lines = candidate
                continue
        i += 1
    return lines


def drop_pieces(lines, keeps, splitter, joiner):
    """Within each line, drop pieces cut by the splitter one at a time."""
    for n in range(len(lines)):
        changed = True
        while changed:
            changed = False
            pieces = re.split(splitter, lines[n])
            for k in range(len(pieces)):
                if len(pieces) < 2:
                    break
                candidate_line = joiner.join(pieces[:k] + pieces[k + 1:])
                candidate = lines[:n] + [candidate_line] + lines[n + 1:]
                if keeps(candidate):
                    lines = candidate
                    changed = True
                    break
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default=os.path.join(run.ROOT, "build-asan", "zelmar"))
    parser.add_argument("program")
    parser.add_argument("out")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    with open(args.program) as f:
        lines = f.read().splitlines()
    with tempfile.TemporaryDirectory() as folder:
        wanted = signature(binary, "\n".join(lines) + "\n", folder)
        if wanted is None:
            sys.exit("the program does not fail")
        print("signature:", wanted)

        def keeps(candidate):
            return signature(binary, "\n".join(candidate) + "\n", folder) == wanted

        before = None
        while before != lines:
            before = list(lines)
            lines = drop_blocks(lines, keeps)
            lines = drop_lines(lines, keeps)
            lines = drop_pieces(lines, keeps, r"; ", "; ")
            lines = drop_pieces(lines, keeps, r", ", ", ")
    with open(args.out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("%d lines" % len(lines))


if __name__ == "__main__":
    main()
