' an item's _del that appends to the queue being cleared (leak allocated in AppendItem < Insert)
fuel = 40
armed = 0
q0 = ["s"]
c0 {
  _def() { fuel -= 1; if (armed) { this\m += this[2] } }
  _del() { fuel -= 1; if (armed) { q0:appendValue(c1, 2.5); o0:rename("q1") } }
}
c1 {
  _new() { fuel -= 1; this\n = [1, 2] }
  _def() { fuel -= 1; this\j = rr }
}
q0:appendValue(c0, 0)
armed = 1
q0 = []
