check(x) {
  return x + nothing
}

check(1)
