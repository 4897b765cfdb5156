' a _del that appends to a queue while for's body replaces it (misaligned member access at class_queue.cpp:398)
fuel = 300
armed = 1
q1[2, 2]
grp { a = 1; sub { b = 3; c = "c" } }
p1 = @grp\sub\b
c0 {
  _new() { fuel -= 1; this\n = [1, 2] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { p0 = @q1; p1:rename("q1") }; return this\n }
  _del() { fuel -= 1; if (armed) { q1:appendValue(c0, "s"); execute("x1\k = q1:average") } }
}
x1 = c0(0)
for (q1[1], grp) { q1 = []; x0\m = [[1, 2], [2.5]] }
