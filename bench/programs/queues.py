def main():
    v = []
    for i in range(100000):
        v.append(i)
    total = 0
    for i in range(100000):
        total += v[i]
    print(len(v))
    print(total)

main()
