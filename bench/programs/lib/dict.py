"""Dictionary sets and gets: the same work and checksum as dict.zs."""
import sys


def run(mode, n):
    d = {}
    total = 0
    if mode == "empty":
        for i in range(n):
            pass
        for i in range(n):
            total += i
    else:
        for i in range(n):
            d[i] = i
        for i in range(n):
            total += d.get(i, 0)
    print(mode, n, total)


run(sys.argv[1] if len(sys.argv) > 1 else "ops", int(sys.argv[2]) if len(sys.argv) > 2 else 1000000)
