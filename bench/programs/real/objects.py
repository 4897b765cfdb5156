# Objects: a bank of 100 accounts of three kinds (checking, savings, loan), each
# kind with its own deposit, withdraw, month_end and value methods, takes N
# operations drawn by a linear congruential generator: deposits, withdrawals
# and transfers, and a month's end every 1000 operations. Prints the sum of the
# values, a sum weighted by the account's number and the refused operations.
# Amounts are integer cents, never negative where they are divided.
import sys


class Lcg:
    def __init__(self, seed):
        self.seed = seed

    # The next number, from 0 to 32767.
    def next(self):
        self.seed = (self.seed * 1103515245 + 12345) % 2147483648
        return self.seed // 65536


class Checking:
    def __init__(self, balance):
        self.balance = balance

    def deposit(self, amount):
        self.balance += amount

    # An overdraft of up to 500.00 is allowed.
    def withdraw(self, amount):
        if amount > self.balance + 50000:
            return False
        self.balance -= amount
        return True

    def month_end(self):
        if self.balance < 0:
            self.balance -= 1500
        elif self.balance < 100000:
            self.balance -= 200

    def value(self):
        return self.balance


class Savings:
    def __init__(self, balance):
        self.balance = balance
        self.withdrawals = 0

    def deposit(self, amount):
        self.balance += amount

    # At most six withdrawals a month, never below zero.
    def withdraw(self, amount):
        if amount > self.balance or self.withdrawals == 6:
            return False
        self.balance -= amount
        self.withdrawals += 1
        return True

    def month_end(self):
        self.balance += self.balance * 25 // 10000
        self.withdrawals = 0

    def value(self):
        return self.balance


class Loan:
    def __init__(self, owed):
        self.owed = owed

    # A deposit pays the loan back.
    def deposit(self, amount):
        if amount >= self.owed:
            self.owed = 0
        else:
            self.owed -= amount

    # A withdrawal borrows more, up to 50,000.00.
    def withdraw(self, amount):
        if self.owed + amount > 5000000:
            return False
        self.owed += amount
        return True

    def month_end(self):
        self.owed += self.owed * 75 // 10000

    def value(self):
        return -self.owed


class Bank:
    def __init__(self):
        self.accounts = []
        self.refused = 0
        for i in range(100):
            kind = i % 3
            if kind == 0:
                self.accounts.append(Checking(10000 + i * 100))
            elif kind == 1:
                self.accounts.append(Savings(50000 + i * 100))
            else:
                self.accounts.append(Loan(200000 + i * 100))

    def deposit(self, k, amount):
        self.accounts[k].deposit(amount)

    def withdraw(self, k, amount):
        if not self.accounts[k].withdraw(amount):
            self.refused += 1

    def transfer(self, k, m, amount):
        if self.accounts[k].withdraw(amount):
            self.accounts[m].deposit(amount)
        else:
            self.refused += 1

    def month_end(self):
        for a in self.accounts:
            a.month_end()

    def total(self):
        t = 0
        for a in self.accounts:
            t += a.value()
        return t

    def weighted(self):
        t = 0
        for i in range(len(self.accounts)):
            t += (i + 1) * self.accounts[i].value()
        return t


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 2200000
    rng = Lcg(7)
    bank = Bank()
    days = 0
    for _ in range(n):
        r = rng.next()
        k = r % 100
        op = r // 100 % 4
        amount = 100 + rng.next() % 5000
        if op < 2:
            bank.deposit(k, amount)
        elif op == 2:
            bank.withdraw(k, amount)
        else:
            bank.transfer(k, rng.next() % 100, amount)
        days += 1
        if days == 1000:
            bank.month_end()
            days = 0
    print("total: %d" % bank.total())
    print("weighted: %d" % bank.weighted())
    print("refused: %d" % bank.refused)


main()
