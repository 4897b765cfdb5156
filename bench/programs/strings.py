def main():
    s = ""
    for _ in range(100000):
        s += "x,"
    t = s.replace(",", "; ")
    print(len(s))
    print(len(t))
    print(t.count(";"))

main()
