' Objects: a bank of 100 accounts of three kinds (checking, savings, loan), each
' kind with its own deposit, withdraw, monthEnd and value methods, takes N
' operations drawn by a linear congruential generator: deposits, withdrawals
' and transfers, and a month's end every 1000 operations. Prints the sum of the
' values, a sum weighted by the account's number and the refused operations.
' Amounts are integer cents, never negative where they are divided.
' main holds only the functions and the classes: every other name is local.

lcg {
  _new() { this\seed = 0.q }
  _def() { pop this\seed }
  ' The next number, from 0 to 32767.
  next() {
    this\seed = this\seed * 1103515245 + 12345
    this\seed -= this\seed / 2147483648 * 2147483648
    return (this\seed / 65536) as int
  }
}

checking {
  _new() { this\balance = 0.q }
  _def() { pop this\balance }
  _set() { other.ref = pop; this\balance = other\balance; return this }
  deposit(amount) { this\balance += amount }
  ' An overdraft of up to 500.00 is allowed.
  withdraw(amount) {
    if (amount > this\balance + 50000) { return 0 }
    this\balance -= amount
    return 1
  }
  monthEnd() {
    if (this\balance < 0) { this\balance -= 1500 } elseIf (this\balance < 100000) { this\balance -= 200 }
  }
  value() { return this\balance }
}

savings {
  _new() { this\balance = 0.q; this\withdrawals = 0 }
  _def() { pop this\balance }
  _set() {
    other.ref = pop
    this\balance = other\balance
    this\withdrawals = other\withdrawals
    return this
  }
  deposit(amount) { this\balance += amount }
  ' At most six withdrawals a month, never below zero.
  withdraw(amount) {
    if (amount > this\balance or this\withdrawals == 6) { return 0 }
    this\balance -= amount
    this\withdrawals += 1
    return 1
  }
  monthEnd() {
    this\balance += this\balance * 25 / 10000
    this\withdrawals = 0
  }
  value() { return this\balance }
}

loan {
  _new() { this\owed = 0.q }
  _def() { pop this\owed }
  _set() { other.ref = pop; this\owed = other\owed; return this }
  ' A deposit pays the loan back.
  deposit(amount) {
    if (amount >= this\owed) { this\owed = 0 } else { this\owed -= amount }
  }
  ' A withdrawal borrows more, up to 50,000.00.
  withdraw(amount) {
    if (this\owed + amount > 5000000) { return 0 }
    this\owed += amount
    return 1
  }
  monthEnd() { this\owed += this\owed * 75 / 10000 }
  value() { return -this\owed }
}

bank {
  _new() {
    this\accounts = []
    this\refused = 0
    i = 0
    repeat (100) {
      kind = i - i / 3 * 3
      if (kind == 0) {
        this\accounts:append(checking(10000 + i * 100))
      } elseIf (kind == 1) {
        this\accounts:append(savings(50000 + i * 100))
      } else {
        this\accounts:append(loan(200000 + i * 100))
      }
      i += 1
    }
  }
  deposit(k, amount) { this\accounts[k]:deposit(amount) }
  withdraw(k, amount) {
    if (Not this\accounts[k]:withdraw(amount)) { this\refused += 1 }
  }
  transfer(k, m, amount) {
    if (this\accounts[k]:withdraw(amount)) {
      this\accounts[m]:deposit(amount)
    } else {
      this\refused += 1
    }
  }
  monthEnd() {
    i = 0
    repeat (this\accounts:count) {
      this\accounts[i]:monthEnd()
      i += 1
    }
  }
  total() {
    t = 0.q
    i = 0
    repeat (this\accounts:count) {
      t += this\accounts[i]:value()
      i += 1
    }
    return t
  }
  weighted() {
    t = 0.q
    i = 0
    repeat (this\accounts:count) {
      t += (i + 1) * this\accounts[i]:value()
      i += 1
    }
    return t
  }
}

run(n.int) {
  rng.lcg(7)
  accounts.bank
  days = 0
  repeat (n) {
    r = rng:next()
    k = r - r / 100 * 100
    op = r / 100
    op -= op / 4 * 4
    amount = rng:next()
    amount = 100 + amount - amount / 5000 * 5000
    if (op < 2) {
      accounts:deposit(k, amount)
    } elseIf (op == 2) {
      accounts:withdraw(k, amount)
    } else {
      m = rng:next()
      accounts:transfer(k, m - m / 100 * 100, amount)
    }
    days += 1
    if (days == 1000) {
      accounts:monthEnd()
      days = 0
    }
  }
  output "total: " << accounts:total(), "weighted: " << accounts:weighted(),
    "refused: " << accounts\refused
}

run(system\arguments[0] if (system\arguments:count) else ("2200000"))
