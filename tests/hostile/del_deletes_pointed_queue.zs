' a _del that deletes, through a pointer, the queue that holds the value being freed (double-free in FreePayload < FreeObject)
fuel = 300
armed = 0
q0 = [[1], 0]
q1 = [[1], "a"]
p1 = @q1
c0 {
  _new() { fuel -= 1; this\k = @g0 }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { output c0(2); output this[0] }; return this\n }
  _form() { fuel -= 1; if (armed) { p1-- }; return "c" << this\m }
  _del() { fuel -= 1; if (armed) { delete (p1); rr.ref = this\n } }
  poke(a) { fuel -= 1; if (armed) { this\n = dup(q1); q1[1] = dup(x0) }; return this }
}
x1 = c0(2)
q0:appendValue(c0, 0)
q1:appendRef(q0)
armed = 1
x1:poke(2)
