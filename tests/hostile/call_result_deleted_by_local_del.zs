' a call hands back a global's own record, and freeing the call's locals runs a
' _del that deletes that global: the result is held until the locals are gone
armed = 0
q0 = [3, "s"]
c1 {
  _new() { this\m = 1 }
  _def() { }
  _set() { }
  _eq() { rr.ref = pop; return (this\m == rr) }
  _del() { if (armed) { delete q0[0] } }
}
x1.object
q0:appendValue(c1, [1])
f0(b) {
  return q0
}
armed = 1
x1\n = f0(q0 - [0])
