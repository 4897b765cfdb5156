def main():
    values = list(range(1, 1001))
    s = 0
    for _ in range(1000):
        for x in values:
            s += x
    print(s)

main()
