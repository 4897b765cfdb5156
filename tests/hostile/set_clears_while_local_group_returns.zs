' _set and _del that clear groups and delete members while a scripted call's group is given back (heap-buffer-overflow in GiveBackLocalGroup < CallScripted)
fuel = 100
armed = 0
c0 {
  _new() { fuel -= 1; this\n = [1, 2] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; pop rr; if (armed) { delete this\m, grp\sub\b; o0:clear }; return rr }
}
c2 {
  _new() { fuel -= 1; if (armed) { delete x1\n, q0[0] } }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { output classOf(execute("setRef(rr, v0)")); p0:clear }; return rr }
  _del() { fuel -= 1; if (armed) { v0.var = this\n; this = dup(x0) } }
}
x0.c0([1])
x1 = c2(1)
armed = 1
repeat (1) {
  x1.c0(2.5)
}
