' a _set that deletes the queue given as argument through a pointer and removes its items (heap-use-after-free in CopyList < Set)
fuel = 100
q1[2, 2]
grp { a = 1; sub { b = 3; c = "c" } }
p1 = @g1
c0 {
  _new() { fuel -= 1; this\n = [1, 3] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; rr.ref = pop; if (armed) { delete (p1); q1:remove(2, 0) }; return this\n }
}
x0.c0(2)
q1:appendRef(x0)
f0(a, d) {
}
armed = 1
f0(q1, grp\a)
