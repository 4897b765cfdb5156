' a method call whose result is assigned to a member of a group the call deletes
fuel = 300
armed = 0
grp { a = 1; sub { b = 3; c = "c" } }
c0 {
  _new() { fuel -= 1; this\n = [1, 2] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { delete (p1); q1:sum }; return this\m }
  poke(a) { fuel -= 1; if (armed) { delete grp, p0; q1:sum }; return this }
}
x0.c0([1])
x1 = c0(0)
armed = 1
grp\m = x0:poke(x1:poke({ 1 + 2 }))
