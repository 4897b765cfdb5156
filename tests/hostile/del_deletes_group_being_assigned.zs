' a _del that deletes the group holding the member being assigned (double-free in FreePayload < FreeObject)
fuel = 40
q1 = [[1], "a"]
grp { a = 1; b = [2]; sub { b = 3; c = "c" } }
c1 {
  _new() { fuel -= 1; this\m = 1; this\n = [1, 2] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; return rr }
  _del() { fuel -= 1; if (armed) { q1:prepend(g2); delete this\m, grp } }
}
x1 = c1(2.5)
armed = 1
grp\sub\b = dup(x1)
