item {
  _new() { this\v = 0 }
  _def() { pop this\v }
  twice() { return this\v * 2 }
}
total = 0.q
i = 0
repeat (100000) { i += 1; total += item(i):twice() }
output total
