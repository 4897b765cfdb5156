import math

def main():
    positive = g = n = 0
    word = "Benchmark"
    for i in range(1, 50001):
        if math.sin(i) > 0:
            positive += 1
        g += math.gcd(i, 360)
        n += len(word.upper())
    print(positive)
    print(g)
    print(n)

main()
