' a _del that replaces a queue and appends a reference to the value being freed (heap-use-after-free in UnpinValue < ReleaseRecordLinks)
fuel = 300
armed = 1
q1 = [[1], "a"]
c0 {
  _new() { fuel -= 1; if (armed) { p0 = @v0 } }
  _def() { fuel -= 1; this\j = rr }
  _del() { fuel -= 1; if (armed) { q1:appendValue(c0, 3); q1 = []; q1:appendRef(this) } }
}
x1 = c0(1)
