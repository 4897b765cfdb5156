' a method that deletes, through a pointer, the group whose member its result is assigned to (misaligned member access at list.cpp:37)
fuel = 40
armed = 0
grp { a = 1; b = [2]; sub { b = 3; c = "c" } }
p1 = @grp
c0 {
  _new() { fuel -= 1; this\n = [1, 3] }
  _def() { fuel -= 1; if (armed) { swap(grp\a, x1) } }
  poke(a) { fuel -= 1; if (armed) { delete (p1) }; return this }
}
x0.c0([1])
armed = 1
grp\sub\b = x0:poke(q1)
