' a _del that aims a reference at the value being freed (heap-use-after-free in UnpinValue < ShareInto)
fuel = 100
armed = 1
o0.object
r0.ref = o0\m
p1 = @grp
c0 {
  _new() { fuel -= 1; if (armed) { p1-- } }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { execute("c0(#qxyz#q)") }; return this\m }
  _del() { fuel -= 1; if (armed) { setRef(r0, this) } }
}
x1 = c0(1)
