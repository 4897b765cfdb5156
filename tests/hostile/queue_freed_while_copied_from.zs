' a queue copied item by item is freed by the _set of an item being copied: its
' list stays with the copy until the copy is done
armed = 0
q0 = [1]
o0.object
r0.ref = q0
c0 {
  _new() { if (armed) { setRef(r0, this) } }
  _def() { this\j = rr }
  _set() { if (armed) { output c0("s"); delete q0[0], this\n }; return this\n }
}
q0:appendValue(c0, 0)
armed = 1
w2 = 0
while (w2 < 3) { w2 += 1; o0\k = r0; o0 = 2 }
