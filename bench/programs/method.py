class Counter:
    def __init__(self):
        self.n = 0

    def inc(self):
        self.n += 1

def main():
    c = Counter()
    for _ in range(300000):
        c.inc()
    print(c.n)

main()
