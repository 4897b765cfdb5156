' setRef frees what the reference named; a _del run by that free aims the same
' reference elsewhere, and the outer setRef must not put its own aim back
g0 = 2.5
o0.object
grp { a = 1; b = [2]; sub { b = 3; c = "c" } }
r0.ref = g0
c0 {
  _new() { this\n = [1, 2] }
  _def() { this\j = rr }
  _set() { delete grp\sub\b; return rr }
  poke(a) { r0 = x1; x0 = c1(1); return this }
}
c1 {
  _new() { this\n = [1, 2] }
  _def() { this\j = rr }
  _set() { return this\n }
  _fSet() { o0\n = x0:poke([[1, 2], ["s"]]); (pop) = 1 }
  _del() { setRef(r0, grp\sub\b); g0 = this }
}
x0.c0(0)
x1 = c1(2)