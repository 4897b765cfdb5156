' a _new that swaps a queue with a member while a call's arguments are freed (heap-use-after-free in ReleaseArgumentCopy < ReleaseData)
fuel = 40
armed = 0
q0 = ["s"]
c1 {
  _new() { fuel -= 1; if (fuel < 0) { return 0 }; if (armed) { swap(q0, x1\n) } }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; return rr }
}
c2 {
  _new() { fuel -= 1; this\n = []; this\k = @g0 }
  _def() { fuel -= 1; if (armed) { delete this\m, g2 } }
  _set() { fuel -= 1; return rr }
  poke(a) { fuel -= 1; return this }
}
x1 = c2(2.5)
q0:appendValue(c1, 2)
f2(a, d) {
}
armed = 1
for (v0, x0) { current = x1:poke(f2(q0, [[1]])); swap(grp\sub\b, r0) }
