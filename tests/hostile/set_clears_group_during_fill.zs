' a _set that clears, through execute, the group of a variable while fill copies into a queue (heap-use-after-free in ClearList < Set)
fuel = 100
armed = 0
q0 = [3, 2]
q1[2, 2]
o0.object
grp { a = 1; sub { b = 3; c = "c" } }
r0.ref = q0
p1 = @grp
c0 {
  _new() { fuel -= 1; if (armed) { o0:rename("x0") } }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { execute("p1:clear") }; return this\m }
}
x0.c0(3)
q0:appendValue(c0, [1])
armed = 1
q1:fill(x0)
swap(grp\a, r0)
