' a _new that deletes the variable being converted to its class (heap-use-after-free in AssignedDirectly < SetValue)
fuel = 100
g0 = { 1 + 2 }
c0 {
  _new() { fuel -= 1; this\n = [1, 2] }
  _def() { fuel -= 1; this\j = rr }
}
c1 {
  _new() { fuel -= 1; if (armed) { delete g0, x0 } }
}
x0.c0("s")
armed = 1
x0.c1(2.5)
