' _new and _def that delete through a pointer and swap the headers of the queue appendValue adds to (heap-buffer-overflow in AppendItem < Insert)
fuel = 300
q1 = [[1], "a"]
p1 = @g1
c0 {
  _new() { fuel -= 1; this\n = []; if (armed) { delete (p1) } }
  _def() { fuel -= 1; if (armed) { swapH(this\n[0], q1) } }
}
armed = 1
q1:appendValue(c0, 0)
