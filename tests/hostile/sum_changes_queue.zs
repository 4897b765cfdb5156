' sum whose item class _add removes the queue's items
c {
  _new() { }
  _def() { }
  _set() { }
  _add() { q:remove(0, 1, 2); this }
}
q.queue
q:appendValue(c)
q:appendValue(c)
q:appendValue(c)
q:sum
