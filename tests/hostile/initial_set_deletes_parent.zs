' a variable whose initial value's _set deletes the object it is defined in
' expect error: The object of a definition was deleted while it was made: "n"
fuel = 100
armed = 0
q0 = [2.5, [1]]
q1[2, 2]
o0.object
p1 = @o0
v0.var
c1 {
  _new() { fuel -= 1; if (armed) { delete v0 } }
  _def() { fuel -= 1; if (armed) { q0:remove(1, 0) } }
  _set() { fuel -= 1; if (armed) { delete (p1) }; return 1 }
}
q0:appendValue(c1, [1])
q1:appendRef(q0)
armed = 1
o0\n = q1
