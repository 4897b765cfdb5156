' fill and sum whose item _del appends to and deletes in the queue being filled (heap-buffer-overflow in Fill < Call)
fuel = 100
armed = 0
q0 = [2.5]
c0 {
  _new() { fuel -= 1; if (armed) { setRef(r1, p0) } }
  _def() { fuel -= 1; if (armed) { p1++ } }
  _del() { fuel -= 1; if (armed) { q0:append(x0\m); delete this\m, x0\m } }
}
x0.c0("s")
q0:appendValue(c0, 2)
armed = 1
w1 = 0
while (w1 < 2) { w1 += 1; q0:fill(x1); q0:sum }
