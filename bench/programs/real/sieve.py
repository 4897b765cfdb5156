# The sieve of Eratosthenes over a list of N flags; prints how many primes lie
# below N, and the largest of them. i * i < n is tested as i <= (n - 1) / i,
# which cannot overflow 32 bits.
import sys


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 10000000
    flags = [1] * n
    count = 0
    largest = 0
    i = 2
    while i < n:
        if flags[i]:
            count += 1
            largest = i
            if i <= (n - 1) // i:
                j = i * i
                while j < n:
                    flags[j] = 0
                    j += i
        i += 1
    print("primes below %d: %d, the largest %d" % (n, count, largest))


main()
