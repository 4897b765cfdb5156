' a _del that deletes a reference and globals while a method call still runs on them (heap-buffer-overflow in GiveBackLocalGroup < CallScripted)
fuel = 100
armed = 0
r0.ref = g0
c0 {
  _new() { fuel -= 1; if (armed) { q1 = [] } }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; return this\m }
  _del() { fuel -= 1; if (armed) { q1[2] = x1:poke(execute("x1")); delete r0 } }
  poke(a) { fuel -= 1; if (armed) { delete g0, x0; output q1 - [0] }; return this }
}
x0.c0(0)
x1 = c0(1)
armed = 1
x0:poke((x1:poke(1) < x0\m))
