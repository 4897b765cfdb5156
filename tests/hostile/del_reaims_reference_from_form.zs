' _form and _del that re-aim a reference at the value being freed while a queue is printed (heap-use-after-free in PinValue < ShareInto)
fuel = 100
q0 = [0, 0]
q1 = [[1], "a"]
r0.ref = g0
p0 = @q0
c1 {
  _new() { fuel -= 1; this\k = @g0 }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; return this\n }
  _form() { fuel -= 1; if (armed) { q1:appendValue(c2, 3); r0 = p0 }; return "c" << this\n:count }
  _del() { fuel -= 1; if (armed) { v0.var = p1; setRef(r0, this) } }
}
c2 {
  _def() { fuel -= 1; if (armed) { p0-- } }
}
q0:appendValue(c1, "s")
armed = 1
for (o0, q0[0]) { q0 = [] }
q0:appendValue(c1, 1)
output q0
