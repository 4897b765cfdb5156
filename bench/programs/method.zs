counter {
  _new() { this\n = 0 }
  inc() { this\n += 1 }
}
c.counter
repeat (300000) { c:inc() }
output c\n
