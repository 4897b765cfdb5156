' a fill whose item _del and _set fill the same queue again (leak allocated in NewValueRecord < CreateClassValue)
fuel = 40
g2 = "text"
q0 = [3, "s", 2.5]
o0.object
r0.ref = q0
c0 {
  _new() { fuel -= 1; this\n = [1, 2] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; return rr }
  _del() { fuel -= 1; if (fuel < 0) { return 0 }; if (armed) { q0:appendValue(c2, "s"); q1:fill([1]) } }
  poke(a) { fuel -= 1; if (armed) { x0 = c0(1); grp\k = 3 }; return this }
}
c1 {
  _new() { fuel -= 1; this\n = [1, 2] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { o0:rename("m"); q0:fill(x1) }; return this\m }
  _del() { fuel -= 1; if (armed) { delete x0, this\n } }
}
c2 {
  _new() { fuel -= 1; this\n = [1, 3] }
  _def() { fuel -= 1; if (armed) { r0 = dup(g2) } }
}
x0.c0("s")
x1 = c0(2)
q0:appendValue(c1, 0)
armed = 1
x1:poke(q1)
