' an argument expression that deletes, through execute, the values the call pops (heap-use-after-free in TakeArgument < PopArgumentInto)
fuel = 100
q1[2, 2]
c0 {
  _new() { fuel -= 1; this\k = @g0 }
  _def() { fuel -= 1; this\j = rr }
}
x0.c0(2.5)
q1:appendRef(g0)
f0(d, b) {
}
if (f0(x0\m, execute("delete g0, x0\m"))) { r0 = q0[0] } else { x1\n = dup(x0) }
