' The sieve of Eratosthenes over a queue of N flags; prints how many primes lie
' below N, and the largest of them. i * i < n is tested as i <= (n - 1) / i,
' which cannot overflow 32 bits.
' main holds only the function: every other name is local to the call.

run(n.int) {
  flags[n].int(1)
  count = 0
  largest = 0
  i = 2
  while (i < n) {
    if (flags[i]) {
      count += 1
      largest = i
      if (i <= (n - 1) / i) {
        j = i * i
        while (j < n) {
          flags[j] = 0
          j += i
        }
      }
    }
    i += 1
  }
  output "primes below " << n << ": " << count << ", the largest " << largest
}

run(system\arguments[0] if (system\arguments:count) else ("10000000"))
