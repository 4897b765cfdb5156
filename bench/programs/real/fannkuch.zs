' Fannkuch-redux: for every permutation of 0..N-1, in the order of the counting
' scheme, flip the first k + 1 items while the first item k is not 0; prints the
' checksum (the flip counts added with alternating signs) and the most flips.
' main holds only the functions: every other name is local to a call.

fannkuch(n) {
  perm1 = []
  i = 0
  repeat (n) { perm1:append(i); i += 1 }
  perm[n].int(0)
  count[n].int(0)
  maxFlips = 0
  checksum = 0
  sign = 1
  r = n
  repeat {
    while (r <> 1) {
      count[r - 1] = r
      r -= 1
    }
    perm = perm1
    flips = 0
    k = perm[0]
    while (k <> 0) {
      i = 0
      j = k
      while (i < j) {
        t = perm[i]
        perm[i] = perm[j]
        perm[j] = t
        i += 1
        j -= 1
      }
      flips += 1
      k = perm[0]
    }
    if (flips > maxFlips) { maxFlips = flips }
    checksum += sign * flips
    sign = -sign
    repeat {
      if (r == n) { return [checksum, maxFlips] }
      perm0 = perm1[0]
      i = 0
      while (i < r) {
        perm1[i] = perm1[i + 1]
        i += 1
      }
      perm1[r] = perm0
      count[r] -= 1
      if (count[r] > 0) { break }
      r += 1
    }
  }
}

run(n.int) {
  found = fannkuch(n)
  output found[0], "Pfannkuchen(" << n << ") = " << found[1]
}

run(system\arguments[0] if (system\arguments:count) else ("9"))
