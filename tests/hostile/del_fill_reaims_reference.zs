' a _del run by fill that re-aims a reference at a member of the value being replaced (heap-use-after-free in ReleaseData < FreeWithDel)
fuel = 300
armed = 1
q1[3].int(2)
c0 {
  _new() { fuel -= 1; this\n = [1, 3] }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; return 1 }
  _del() { fuel -= 1; if (armed) { rr.ref = p0; q1:fill(x1); setRef(rr, x1\n) } }
}
x1 = c0(2.5)
for (q0[0], grp) { current = c0("s") ** q0:count }
