' a _new that removes the queue items swap is handed (heap-use-after-free in TakeArgument < PopValueAddress)
fuel = 100
armed = 1
q0 = [3, 2.5]
grp { a = 1; b = [2]; sub { b = 3; c = "c" } }
c0 {
  _new() { fuel -= 1; this\m = 1; if (armed) { q0:remove(0, 2) } }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; rr.ref = pop; if (armed) { output -this\m << "q0"; p0 = @x1 }; return this\m }
}
x1 = c0([1])
q0:appendValue(c0, 2.5)
swap(grp\sub\b, q0[0])
