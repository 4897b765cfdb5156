' a _set that swaps the queue being copied into with another (heap-use-after-free in CopyList < Set)
fuel = 40
q0 = [2.5, "s"]
c0 {
  _new() { fuel -= 1; this\n = [1, 2] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (fuel < 0) { return 0 }; rr.ref = pop; if (armed) { swap(this\n, q0); rr.ref = g0 }; return this }
}
x0.c0(2)
q0:appendValue(c0, [1])
armed = 1
x0 = "t"
