' Training: a ledger of accounts in cents (quads), interest and fees by
' month, a pseudo-random stream of postings, and totals.

account {
  _new() { this\cents = 0.q; this\posts = 0 }
  _def() { pop this\cents }
  _set() { other.ref = pop; this\cents = other\cents; this\posts = other\posts; return this }
  post(amount) {
    if (amount < 0 and this\cents + amount < -100000) { return 0 }
    this\cents += amount
    this\posts += 1
    return 1
  }
  month(rate) {
    if (this\cents > 0) { this\cents = this\cents + this\cents * rate / 10000 } else { this\cents -= 250 }
  }
}

run(days) {
  book = []
  n = 0
  while (n < 30) {
    book:append(account(n * 1000.q))
    n += 1
  }
  seed = 7.q
  refused = 0
  a.ref = book[0]
  d = 0
  while (d < days) {
    seed = seed * 48271
    seed -= seed / 2147483647 * 2147483647
    which = (seed / 1024) as int
    at = which - which / 30 * 30
    setRef(a, book[at])
    amount = which - which / 2000 * 2000 - 1000
    if (a:post(amount) == 0) { refused += 1 }
    if (d - d / 500 * 500 == 0) {
      n = 0
      while (n < 30) {
        book[n]:month(12)
        n += 1
      }
    }
    d += 1
  }
  total = 0.q
  n = 0
  while (n < 30) {
    total += book[n]\cents
    n += 1
  }
  output "total " << total << ", refused " << refused << " in " << d << " days"
}

run(200000)
