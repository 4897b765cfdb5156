' average whose item class _add deletes the queue
' expect error: The object is in use and can not be deleted: "q"
c {
  _new() { }
  _def() { }
  _set() { }
  _add() { delete q; this }
}
q.queue
q:appendValue(c)
q:appendValue(c)
q:average
