' an item's _del that removes items of and deletes the queue being freed
c {
  _new() { }
  _def() { }
  _del() { q:remove(0, 1); delete q }
}
q.queue
q:appendValue(c)
q:appendValue(c)
q = []
q:appendValue(c)
delete q
