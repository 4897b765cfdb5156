' a _del that aims a reference at the dying value while a method call takes its local group (heap-use-after-free in PinValue < ShareInto)
fuel = 40
armed = 0
q1[2, 2]
r0.ref = g2
p0 = @grp
c0 {
  _new() { fuel -= 1; this\k = @g0 }
  _def() { fuel -= 1; if (armed) { output x0:poke(this\n) } }
  _set() { fuel -= 1; return this }
  _del() { fuel -= 1; if (armed) { setRef(r0, this); q1:appendValue(c2, 2.5) } }
  poke(a) { fuel -= 1; if (armed) { q1:fill([1]); p0-- }; return this }
}
c1 {
  _new() { fuel -= 1; this\n = [1, 3] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { q0:appendRef(this); this\m = dup(x1) }; return rr }
}
x0.c0(1)
x1 = c1(3)
armed = 1
w1 = 0
while (w1 < 1) { w1 += 1; x1\k = c0(2.5); r0 = o0 }
