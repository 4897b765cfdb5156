' a _del that appends to a queue while a _set replaces it by an empty one (heap-use-after-free in Set < CallSpecial1)
fuel = 40
armed = 1
q0 = [[1], 2]
r0.ref = q0
c0 {
  _new() { fuel -= 1; this\k = @g0 }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { q0 = [] }; return 1 }
  _del() { fuel -= 1; if (armed) { q0:appendValue(c0, 1); r0 = p1; output c0(1) } }
}
x1 = c0(1)
