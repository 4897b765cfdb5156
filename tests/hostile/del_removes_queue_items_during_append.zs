' an item's _del that removes items of the queue appendValue is adding to (heap-use-after-free in Unlink < RemoveItem)
fuel = 40
armed = 0
q0 = [1, "s"]
c0 {
  _def() { fuel -= 1; if (armed) { swap(this\n, this\m) } }
  _del() { fuel -= 1; if (armed) { q0:remove(2, 1); q1:fill(1) } }
}
q0:appendValue(c0, 2.5)
armed = 1
repeat (1) {
  q0:appendValue(c0, 2)
}
