# The Mandelbrot set on an N x N grid over [-1.5, 0.5] x [-1, 1]: a point is in
# the set when 50 steps of z = z * z + c leave |z| <= 2; prints how many are.
import sys


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 840
    inside = 0
    for y in range(n):
        ci = 2.0 * y / n - 1.0
        for x in range(n):
            cr = 2.0 * x / n - 1.5
            zr = 0.0
            zi = 0.0
            tr = 0.0
            ti = 0.0
            i = 0
            while i < 50 and tr + ti <= 4.0:
                zi = 2.0 * zr * zi + ci
                zr = tr - ti + cr
                tr = zr * zr
                ti = zi * zi
                i += 1
            if tr + ti <= 4.0:
                inside += 1
    print("%d x %d: %d points in the set" % (n, n, inside))


main()
