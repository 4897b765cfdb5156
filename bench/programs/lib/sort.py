"""Sorting 1,000,000 integers: the same work and checksum as sort.zs."""
import sys


def run(mode, n):
    q = []
    x = 12345
    for i in range(n):
        x = (x * 1103515245 + 12345) % 2147483648
        q.append(x % 1000000000)
    if mode == "sort":
        q = sorted(q)
    total = 0
    for i in range(0, n, 1000):
        total += q[i] * (i % 7 + 1)
    print(mode, len(q), total)


run(sys.argv[1] if len(sys.argv) > 1 else "sort", int(sys.argv[2]) if len(sys.argv) > 2 else 1000000)
