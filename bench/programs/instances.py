class Item:
    def __init__(self, v):
        self.v = v

    def twice(self):
        return self.v * 2

def main():
    total = 0
    for i in range(1, 100001):
        total += Item(i).twice()
    print(total)

main()
